<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待人体姿态...</source>
            <translation>في انتظار وضعية الجسم…</translation>
        </message>
        <message>
            <source>自然站立准备</source>
            <translation>قف بشكل طبيعي لتستعد</translation>
        </message>
        <message>
            <source>开始跑酷</source>
            <translation>ابدأ الجري</translation>
        </message>
        <message>
            <source>自然站立校准中</source>
            <translation>المعايرة: قف بشكل طبيعي</translation>
        </message>
        <message>
            <source>自然站立校准中...</source>
            <translation>المعايرة: قف بشكل طبيعي…</translation>
        </message>
        <message>
            <source>未检测到人体姿态</source>
            <translation>لم يتم اكتشاف وضعية الجسم</translation>
        </message>
        <message>
            <source>画面恢复后继续</source>
            <translation>يُستأنف الجري عند عودتك إلى الصورة</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>يُستأنف الجري عند عودة وضعية الرأس</translation>
        </message>
        <message>
            <source>等待有效 AirPods 头部姿态</source>
            <translation>في انتظار وضعية رأس صالحة من AirPods</translation>
        </message>
        <message>
            <source>向左变道</source>
            <translation>انتقل إلى المسار الأيسر</translation>
        </message>
        <message>
            <source>向右变道</source>
            <translation>انتقل إلى المسار الأيمن</translation>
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
            <source>完成深圳马拉松 42.195 km</source>
            <translation>أنهيت ماراثون شنتشن، 42.195 km</translation>
        </message>
        <message>
            <source>跑酷终止</source>
            <translation>انتهى الجري</translation>
        </message>
        <message>
            <source>撞上横杆</source>
            <translation>اصطدمت بعارضة علوية</translation>
        </message>
        <message>
            <source>撞上低栏</source>
            <translation>اصطدمت بحاجز منخفض</translation>
        </message>
        <message>
            <source>需要%@，当前是%@</source>
            <translation>المطلوب: %@. ما فعلته: %@</translation>
        </message>
        <message>
            <source>冲出跑道</source>
            <translation>خرجت عن المضمار</translation>
        </message>
        <message>
            <source>障碍 %@</source>
            <translation>العوائق %@</translation>
        </message>
        <message>
            <source>请授权摄像头以识别全身姿态。</source>
            <translation>اسمح بالوصول إلى الكاميرا ليتم التعرّف على وضعية جسمك كاملًا.</translation>
        </message>
        <message>
            <source>相机权限不可用，请在桌面环境的设置中允许访问。</source>
            <translation>الكاميرا غير متاحة. اسمح بالوصول إليها في إعدادات سطح المكتب.</translation>
        </message>
        <message>
            <source>已授权</source>
            <translation>مسموح</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>حالة إذن الكاميرا غير معروفة</translation>
        </message>
        <message>
            <source>动作锁定：%@</source>
            <translation>الحركة مقفلة: %@</translation>
        </message>
        <message>
            <source>AirPods 动作：%@</source>
            <translation>حركة AirPods: %@</translation>
        </message>
        <message>
            <source>自动化动作：%@</source>
            <translation>حركة آلية: %@</translation>
        </message>
        <message>
            <source>自动化输入：%@</source>
            <translation>إدخال آلي: %@</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>متوقف مؤقتًا</translation>
        </message>
        <message>
            <source>等待选择操控方式</source>
            <translation>في انتظار اختيار طريقة التحكم</translation>
        </message>
        <message>
            <source>请选择摄像头或 AirPods</source>
            <translation>اختر الكاميرا أو AirPods</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>متوقف</translation>
        </message>
        <message>
            <source>请让肩部和髋部完整入镜，站稳片刻以启用跳跃</source>
            <translation>أبقِ كتفيك ووركيك في الصورة وقف ثابتًا لحظة لتفعيل القفز</translation>
        </message>
        <message>
            <source>体感输入：向左变道</source>
            <translation>إدخال الجسم: انتقال إلى المسار الأيسر</translation>
        </message>
        <message>
            <source>体感输入：向右变道</source>
            <translation>إدخال الجسم: انتقال إلى المسار الأيمن</translation>
        </message>
        <message>
            <source>站立已确认</source>
            <translation>تم تأكيد الوقوف</translation>
        </message>
        <message>
            <source>站立检测中</source>
            <translation>جارٍ التحقق من الوقوف</translation>
        </message>
        <message>
            <source>体感输入：跳跃</source>
            <translation>إدخال الجسم: قفز</translation>
        </message>
        <message>
            <source>体感输入：下蹲</source>
            <translation>إدخال الجسم: انخفاض</translation>
        </message>
        <message>
            <source>摆动跑步</source>
            <translation>حرّك ذراعيك واجرِ</translation>
        </message>
        <message>
            <source>站立，角色已停止</source>
            <translation>واقف: توقف العدّاء</translation>
        </message>
        <message>
            <source>动作冷却中</source>
            <translation>الحركة في فترة تهدئة</translation>
        </message>
        <message>
            <source>继续跑酷</source>
            <translation>واصل الجري</translation>
        </message>
        <message>
            <source>摄像头尚未就绪</source>
            <translation>الكاميرا ليست جاهزة بعد</translation>
        </message>
        <message>
            <source>相机异常：%@</source>
            <translation>خطأ في الكاميرا: %@</translation>
        </message>
        <message>
            <source>左右操控已镜像</source>
            <translation>التحكم يمينًا ويسارًا معكوس</translation>
        </message>
        <message>
            <source>左右操控默认方向</source>
            <translation>التحكم يمينًا ويسارًا بالاتجاه الافتراضي</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>تمت معايرة AirPods</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>لم يتم اكتشاف وضعية الرأس من AirPods</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>إدخال AirPods: %@</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>خطأ في AirPods: %@</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>فتح إعدادات Bluetooth</translation>
        </message>
        <message>
            <source>已切换为纯 AirPods 漂移补偿</source>
            <translation>تم التبديل إلى تعويض الانحراف بـ AirPods وحدها</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>التصحيح بمساعدة الكاميرا مفعّل</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>لم يتم العثور على كاميرا صالحة</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>تصحيح لوحة المفاتيح · الكاميرا متوقفة</translation>
        </message>
        <message>
            <source>按住 W 跑步，按住 Shift 加速巡览</source>
            <translation>اضغط مع الاستمرار على W للجري، وعلى Shift للتنقّل السريع</translation>
        </message>
        <message>
            <source>体感模式需要相机权限</source>
            <translation>التحكم بالحركة يحتاج إلى الوصول إلى الكاميرا</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>فتح إعدادات الخصوصية</translation>
        </message>
        <message>
            <source>PAUSE</source>
            <translation>إيقاف مؤقت</translation>
        </message>
        <message>
            <source>RUN</source>
            <translation>جري</translation>
        </message>
        <message>
            <source>FALL</source>
            <translation>سقوط</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>توقف</translation>
        </message>
        <message>
            <source>原地摆臂、抬膝开始跑步 · 左右倾斜变道</source>
            <translation>حرّك ذراعيك وارفع ركبتيك في مكانك لتجري · مِل يمينًا أو يسارًا لتغيير المسار</translation>
        </message>
        <message>
            <source>前方：</source>
            <translation>أمامك: </translation>
        </message>
        <message>
            <source>保持节奏</source>
            <translation>حافظ على الإيقاع</translation>
        </message>
        <message>
            <source>站立</source>
            <translation>واقف</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>جارٍ الاكتشاف</translation>
        </message>
        <message>
            <source>跑酷场景加载失败</source>
            <translation>تعذّر تحميل مشهد الجري</translation>
        </message>
        <message>
            <source>MARATHON FINISHED</source>
            <translation>اكتمل الماراثون</translation>
        </message>
        <message>
            <source>RUN FAILED</source>
            <translation>فشل الجري</translation>
        </message>
        <message>
            <source>得分</source>
            <translation>النتيجة</translation>
        </message>
        <message>
            <source>距离</source>
            <translation>المسافة</translation>
        </message>
        <message>
            <source>通过</source>
            <translation>تم اجتيازها</translation>
        </message>
        <message>
            <source>zavir</source>
            <translation>zavir</translation>
        </message>
        <message>
            <source>跑步数据</source>
            <translation>بيانات الجري</translation>
        </message>
        <message>
            <source>通过障碍</source>
            <translation>العوائق المجتازة</translation>
        </message>
        <message>
            <source>左右倾斜变道 · 摆臂抬膝跑步 · 双脚同步跳起 · 静止即停</source>
            <translation>مِل لتغيير المسار · حرّك ذراعيك وارفع ركبتيك لتجري · اقفز بكلتا القدمين معًا · قف ثابتًا لتتوقف</translation>
        </message>
        <message>
            <source>头部姿态变道、跳跃和下蹲 · 固定巡航速度</source>
            <translation>غيّر المسار واقفز وانخفض بحركة رأسك · سرعة ثابتة</translation>
        </message>
    </context>
</TS>
