<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待启动</source>
            <translation>في انتظار البدء</translation>
        </message>
        <message>
            <source>等待摄像头权限</source>
            <translation>في انتظار إذن الكاميرا</translation>
        </message>
        <message>
            <source>摄像头权限不可用</source>
            <translation>إذن الكاميرا غير متاح</translation>
        </message>
        <message>
            <source>等待 2D 人体姿态</source>
            <translation>في انتظار وضعية جسم ثنائية الأبعاد</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>متوقف</translation>
        </message>
        <message>
            <source>未识别到人体</source>
            <translation>لم يتم اكتشاف جسم</translation>
        </message>
        <message>
            <source>2D 骨架可用 · 全身关键点可见</source>
            <translation>الهيكل ثنائي الأبعاد جاهز · الجسم كله ظاهر</translation>
        </message>
        <message>
            <source>请确保手腕和脚踝完整入镜</source>
            <translation>تأكد من ظهور معصميك وكاحليك كاملة في الصورة</translation>
        </message>
        <message>
            <source>2D Vision 错误：%@</source>
            <translation>خطأ في 2D Vision: %@</translation>
        </message>
        <message>
            <source>缺少 2D 调试资源：%@</source>
            <translation>مورد تشخيص 2D مفقود: %@</translation>
        </message>
        <message>
            <source>2D 页面加载失败：%@</source>
            <translation>تعذّر تحميل صفحة 2D: %@</translation>
        </message>
        <message>
            <source>2D 画布进程已终止</source>
            <translation>انتهت عملية لوحة الرسم 2D</translation>
        </message>
        <message>
            <source>2D 页面未能确认二维画布</source>
            <translation>تعذّر على صفحة 2D تأكيد لوحة الرسم 2D</translation>
        </message>
        <message>
            <source>2D 页面错误 [%@]：%@</source>
            <translation>خطأ في صفحة 2D [%@]: %@</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>خطأ غير معروف</translation>
        </message>
        <message>
            <source>更新 2D 画布显示设置失败：%@</source>
            <translation>تعذّر تحديث إعدادات عرض لوحة الرسم 2D: %@</translation>
        </message>
        <message>
            <source>更新 2D 关键点画布失败：%@</source>
            <translation>تعذّر تحديث لوحة نقاط 2D: %@</translation>
        </message>
        <message>
            <source>2D 关键点 %d/%d</source>
            <translation>نقاط 2D %d/%d</translation>
        </message>
        <message>
            <source>置信度 %.0f%%</source>
            <translation>الثقة %.0f%%</translation>
        </message>
        <message>
            <source>骨盆</source>
            <translation>الحوض</translation>
        </message>
        <message>
            <source>颈部</source>
            <translation>الرقبة</translation>
        </message>
        <message>
            <source>鼻尖</source>
            <translation>الأنف</translation>
        </message>
        <message>
            <source>左眼</source>
            <translation>العين اليسرى</translation>
        </message>
        <message>
            <source>右眼</source>
            <translation>العين اليمنى</translation>
        </message>
        <message>
            <source>左耳</source>
            <translation>الأذن اليسرى</translation>
        </message>
        <message>
            <source>右耳</source>
            <translation>الأذن اليمنى</translation>
        </message>
        <message>
            <source>左肩</source>
            <translation>الكتف الأيسر</translation>
        </message>
        <message>
            <source>右肩</source>
            <translation>الكتف الأيمن</translation>
        </message>
        <message>
            <source>左肘</source>
            <translation>المرفق الأيسر</translation>
        </message>
        <message>
            <source>右肘</source>
            <translation>المرفق الأيمن</translation>
        </message>
        <message>
            <source>左腕</source>
            <translation>المعصم الأيسر</translation>
        </message>
        <message>
            <source>右腕</source>
            <translation>المعصم الأيمن</translation>
        </message>
        <message>
            <source>左髋</source>
            <translation>الورك الأيسر</translation>
        </message>
        <message>
            <source>右髋</source>
            <translation>الورك الأيمن</translation>
        </message>
        <message>
            <source>左膝</source>
            <translation>الركبة اليسرى</translation>
        </message>
        <message>
            <source>右膝</source>
            <translation>الركبة اليمنى</translation>
        </message>
        <message>
            <source>左踝</source>
            <translation>الكاحل الأيسر</translation>
        </message>
        <message>
            <source>右踝</source>
            <translation>الكاحل الأيمن</translation>
        </message>
        <message>
            <source>--     --     --</source>
            <translation>--     --     --</translation>
        </message>
        <message>
            <source>等待姿态输入</source>
            <translation>في انتظار إدخال الوضعية</translation>
        </message>
        <message>
            <source>自然站立，校准中 %d/20</source>
            <translation>قف بشكل طبيعي، المعايرة %d/20</translation>
        </message>
        <message>
            <source>身体位置暂不可用，转向已释放</source>
            <translation>موضع الجسم غير متاح حاليًا، تم تحرير التوجيه</translation>
        </message>
        <message>
            <source>请自然站立，露出肩部和髋部完成校准</source>
            <translation>قف بشكل طبيعي مع ظهور كتفيك ووركيك لإجراء المعايرة</translation>
        </message>
        <message>
            <source>双向同时越线，转向回中</source>
            <translation>تم تجاوز الخط من الجانبين، يعود التوجيه إلى الوسط</translation>
        </message>
        <message>
            <source>已越线，等待持续确认</source>
            <translation>تم تجاوز الخط، في انتظار تأكيد الاستمرار</translation>
        </message>
        <message>
            <source>跳跃</source>
            <translation>اقفز</translation>
        </message>
        <message>
            <source>下蹲</source>
            <translation>انخفض</translation>
        </message>
        <message>
            <source>居中 / 无动作</source>
            <translation>الوسط / لا حركة</translation>
        </message>
        <message>
            <source>%@不可用</source>
            <translation>%@ غير متاح</translation>
        </message>
        <message>
            <source>%@已越线</source>
            <translation>%@ تجاوز الخط</translation>
        </message>
        <message>
            <source>%@未越线</source>
            <translation>%@ لم يتجاوز الخط</translation>
        </message>
        <message>
            <source>（估算）</source>
            <translation> (تقديري)</translation>
        </message>
        <message>
            <source>（低置信）</source>
            <translation> (ثقة منخفضة)</translation>
        </message>
        <message>
            <source>中线：等待定位</source>
            <translation>خط المنتصف: جارٍ التحديد</translation>
        </message>
        <message>
            <source>中线：双髋</source>
            <translation>خط المنتصف: الوركان</translation>
        </message>
        <message>
            <source>中线：骨盆关键点</source>
            <translation>خط المنتصف: نقطة الحوض</translation>
        </message>
        <message>
            <source>中线：单侧髋部推算</source>
            <translation>خط المنتصف: مستنتج من ورك واحد</translation>
        </message>
        <message>
            <source>中线：短时追踪估算</source>
            <translation>خط المنتصف: تقدير من تتبّع قصير</translation>
        </message>
        <message>
            <source>%@ · 转向使用 ≥ 20%% 的连续稳定点；肘腕估算最多 0.3 秒 · 校准和跳跃使用 ≥ 50%% 的实测点</source>
            <translation>%@ · يستخدم التوجيه نقاطًا ثابتة بثقة ≥ 20%%؛ ويُقدَّر المرفقان والمعصمان 0.3 s على الأكثر · تستخدم المعايرة والقفز نقاطًا مقيسة بثقة ≥ 50%%</translation>
        </message>
        <message>
            <source>%@：%@ · %@</source>
            <translation>%@: %@ · %@</translation>
        </message>
        <message>
            <source>左转条件</source>
            <translation>شرط الانعطاف لليسار</translation>
        </message>
        <message>
            <source>右转条件</source>
            <translation>شرط الانعطاف لليمين</translation>
        </message>
        <message>
            <source>MediaPipe 2D 骨架调试</source>
            <translation>تشخيص هيكل MediaPipe ثنائي الأبعاد</translation>
        </message>
        <message>
            <source>等待摄像头</source>
            <translation>في انتظار كاميرا</translation>
        </message>
        <message>
            <source>返回训练模块</source>
            <translation>العودة إلى التدريب</translation>
        </message>
        <message>
            <source>标签</source>
            <translation>التسميات</translation>
        </message>
        <message>
            <source>显示二维画布上的关节名称</source>
            <translation>إظهار أسماء المفاصل على لوحة الرسم 2D</translation>
        </message>
        <message>
            <source>坐标</source>
            <translation>الإحداثيات</translation>
        </message>
        <message>
            <source>显示 MediaPipe 归一化坐标和单点置信度</source>
            <translation>إظهار إحداثيات MediaPipe المعيارية ودرجة الثقة لكل مفصل</translation>
        </message>
        <message>
            <source>镜像参照</source>
            <translation>مرجع معكوس</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>يعكس صورة الكاميرا المرجعية على اليسار فقط؛ تبقى إحداثيات 2D كما هي</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>يعكس صورة الكاميرا المرجعية على اليمين فقط؛ تبقى إحداثيات 2D كما هي</translation>
        </message>
        <message>
            <source>暂停 2D Vision</source>
            <translation>إيقاف 2D Vision مؤقتًا</translation>
        </message>
        <message>
            <source>继续 2D Vision</source>
            <translation>استئناف 2D Vision</translation>
        </message>
        <message>
            <source>滑雪操控判定</source>
            <translation>قرار التحكم في التزلج</translation>
        </message>
        <message>
            <source>左右镜像：开</source>
            <translation>عكس اليسار/اليمين: مفعّل</translation>
        </message>
        <message>
            <source>左右镜像：关</source>
            <translation>عكس اليسار/اليمين: متوقف</translation>
        </message>
        <message>
            <source>与滑雪游戏的镜像操控相同；只反转输出方向，不改变原始骨架</source>
            <translation>مثل التحكم المعكوس في لعبة التزلج؛ يُعكس اتجاه المخرجات فقط ولا يتغيّر الهيكل</translation>
        </message>
        <message>
            <source>已触发</source>
            <translation>مُفعَّل</translation>
        </message>
        <message>
            <source>未触发</source>
            <translation>غير مُفعَّل</translation>
        </message>
        <message>
            <source>摄像头参照画面</source>
            <translation>مرجع الكاميرا</translation>
        </message>
        <message>
            <source>左侧不绘制任何关键点</source>
            <translation>لا تُرسم أي نقاط على اليسار</translation>
        </message>
        <message>
            <source>右侧不绘制任何关键点</source>
            <translation>لا تُرسم أي نقاط على اليمين</translation>
        </message>
        <message>
            <source>归一化图像坐标</source>
            <translation>إحداثيات الصورة المعيارية</translation>
        </message>
        <message>
            <source>x / y / conf</source>
            <translation>x / y / conf</translation>
        </message>
        <message>
            <source>中轴/头部</source>
            <translation>خط المنتصف/الرأس</translation>
        </message>
        <message>
            <source>身体左侧</source>
            <translation>الجانب الأيسر من الجسم</translation>
        </message>
        <message>
            <source>身体右侧</source>
            <translation>الجانب الأيمن من الجسم</translation>
        </message>
        <message>
            <source>右侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>يظهر الهيكل على اليمين بنفس اتجاه صورة الكاميرا وبنفس النسبة؛ يعرض الجدول قيم MediaPipe الأصلية؛ وتُرسم النقاط ذات الثقة ≥ 20%</translation>
        </message>
        <message>
            <source>左侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>يظهر الهيكل على اليسار بنفس اتجاه صورة الكاميرا وبنفس النسبة؛ يعرض الجدول قيم MediaPipe الأصلية؛ وتُرسم النقاط ذات الثقة ≥ 20%</translation>
        </message>
        <message>
            <source>需要摄像头权限</source>
            <translation>يلزم إذن الكاميرا</translation>
        </message>
        <message>
            <source>2D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>يحلّل تشخيص 2D Vision صورة الكاميرا على هذا الحاسوب فقط لإظهار نقاط الجسم والهيكل.</translation>
        </message>
        <message>
            <source>允许使用摄像头</source>
            <translation>السماح بالوصول إلى الكاميرا</translation>
        </message>
        <message>
            <source>打开系统设置</source>
            <translation>فتح إعدادات النظام</translation>
        </message>
        <message>
            <source>等待 3D 人体姿态</source>
            <translation>في انتظار وضعية جسم ثلاثية الأبعاد</translation>
        </message>
        <message>
            <source>未识别到完整人体</source>
            <translation>لم يتم التعرّف على الجسم كاملًا</translation>
        </message>
        <message>
            <source>请后退，确保头、手腕和脚踝完整入镜</source>
            <translation>تراجع للخلف حتى يظهر رأسك ومعصماك وكاحلاك كاملة في الصورة</translation>
        </message>
        <message>
            <source>3D 骨架可用 · 入镜状态未知</source>
            <translation>الهيكل ثلاثي الأبعاد جاهز · حالة الظهور في الإطار غير معروفة</translation>
        </message>
        <message>
            <source>3D 骨架完整 · 全身入镜</source>
            <translation>الهيكل ثلاثي الأبعاد كامل · الجسم كله في الصورة</translation>
        </message>
        <message>
            <source>3D 骨架部分可用</source>
            <translation>الهيكل ثلاثي الأبعاد متاح جزئيًا</translation>
        </message>
        <message>
            <source>3D Vision 错误：%@</source>
            <translation>خطأ في 3D Vision: %@</translation>
        </message>
        <message>
            <source>缺少 3D 调试资源：%@</source>
            <translation>مورد تشخيص 3D مفقود: %@</translation>
        </message>
        <message>
            <source>3D 页面加载失败：%@</source>
            <translation>تعذّر تحميل صفحة 3D: %@</translation>
        </message>
        <message>
            <source>3D WebGL 进程已终止</source>
            <translation>انتهت عملية WebGL ثلاثية الأبعاد</translation>
        </message>
        <message>
            <source>3D 页面未能确认 WebGL 资源</source>
            <translation>تعذّر على صفحة 3D تأكيد موارد WebGL</translation>
        </message>
        <message>
            <source>3D 页面错误 [%@]：%@</source>
            <translation>خطأ في صفحة 3D [%@]: %@</translation>
        </message>
        <message>
            <source>更新 3D 显示设置失败：%@</source>
            <translation>تعذّر تحديث إعدادات العرض ثلاثي الأبعاد: %@</translation>
        </message>
        <message>
            <source>重置 3D 视角失败：%@</source>
            <translation>تعذّرت إعادة ضبط العرض ثلاثي الأبعاد: %@</translation>
        </message>
        <message>
            <source>更新 3D 骨架失败：%@</source>
            <translation>تعذّر تحديث الهيكل ثلاثي الأبعاد: %@</translation>
        </message>
        <message>
            <source>3D 关键点 %d/%d</source>
            <translation>نقاط 3D الرئيسية %d/%d</translation>
        </message>
        <message>
            <source>全身已进入安全区域</source>
            <translation>الجسم كله داخل المنطقة الآمنة</translation>
        </message>
        <message>
            <source>四肢接近或超出画面边缘</source>
            <translation>الأطراف قريبة من حافة الصورة أو خارجها</translation>
        </message>
        <message>
            <source>无法检查全身入镜状态</source>
            <translation>لا يمكن التحقق من ظهور الجسم كله في الصورة</translation>
        </message>
        <message>
            <source>脊柱</source>
            <translation>العمود الفقري</translation>
        </message>
        <message>
            <source>肩中心</source>
            <translation>مركز الكتفين</translation>
        </message>
        <message>
            <source>头中心</source>
            <translation>مركز الرأس</translation>
        </message>
        <message>
            <source>头顶</source>
            <translation>قمة الرأس</translation>
        </message>
        <message>
            <source>3D Vision 骨架调试</source>
            <translation>تشخيص هيكل 3D Vision</translation>
        </message>
        <message>
            <source>显示关节名称和深度</source>
            <translation>إظهار أسماء المفاصل وأعماقها</translation>
        </message>
        <message>
            <source>显示 3D 关节坐标面板</source>
            <translation>إظهار لوحة إحداثيات المفاصل ثلاثية الأبعاد</translation>
        </message>
        <message>
            <source>相机位置</source>
            <translation>موضع الكاميرا</translation>
        </message>
        <message>
            <source>使用 cameraOriginMatrix 显示摄像机相对骨盆的位置</source>
            <translation>يعرض موضع الكاميرا بالنسبة إلى الحوض باستخدام cameraOriginMatrix</translation>
        </message>
        <message>
            <source>镜像预览</source>
            <translation>معاينة معكوسة</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改三维坐标</source>
            <translation>يعكس صورة الكاميرا المرجعية على اليسار فقط، دون تغيير الإحداثيات ثلاثية الأبعاد</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改三维坐标</source>
            <translation>يعكس صورة الكاميرا المرجعية على اليمين فقط، دون تغيير الإحداثيات ثلاثية الأبعاد</translation>
        </message>
        <message>
            <source>重置 Three.js 观察视角</source>
            <translation>إعادة ضبط عرض Three.js</translation>
        </message>
        <message>
            <source>暂停 3D Vision</source>
            <translation>إيقاف 3D Vision مؤقتًا</translation>
        </message>
        <message>
            <source>继续 3D Vision</source>
            <translation>متابعة 3D Vision</translation>
        </message>
        <message>
            <source>无 2D Vision · 入镜检查来自 3D 结果投影</source>
            <translation>لا يوجد 2D Vision · فحص الظهور في الإطار مأخوذ من إسقاط نتيجة 3D</translation>
        </message>
        <message>
            <source>骨盆根坐标（米）</source>
            <translation>إحداثيات منسوبة إلى الحوض (م)</translation>
        </message>
        <message>
            <source>x / y / z</source>
            <translation>x / y / z</translation>
        </message>
        <message>
            <source>骨盆距相机</source>
            <translation>المسافة من الحوض إلى الكاميرا</translation>
        </message>
        <message>
            <source>中轴</source>
            <translation>المحور الأوسط</translation>
        </message>
        <message>
            <source>右侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>يستخدم الهيكل على اليمين مواضع المفاصل ثلاثية الأبعاد مباشرةً: الحوض هو نقطة الأصل والوحدة هي المتر؛ وتستخدم الكاميرا الصفراء cameraOriginMatrix وحده</translation>
        </message>
        <message>
            <source>左侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>يستخدم الهيكل على اليسار مواضع المفاصل ثلاثية الأبعاد مباشرةً: الحوض هو نقطة الأصل والوحدة هي المتر؛ وتستخدم الكاميرا الصفراء cameraOriginMatrix وحده</translation>
        </message>
        <message>
            <source>3D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>يحلّل تشخيص 3D Vision صورة الكاميرا على هذا الكمبيوتر فقط، لعرض نقاط الجسم الرئيسية والهيكل.</translation>
        </message>
    </context>
</TS>
