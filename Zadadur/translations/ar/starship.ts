<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>平视</source>
            <translation>النظر للأمام</translation>
        </message>
        <message>
            <source>左转</source>
            <translation>استدر يسارًا</translation>
        </message>
        <message>
            <source>右转</source>
            <translation>استدر يمينًا</translation>
        </message>
        <message>
            <source>低头</source>
            <translation>انظر لأسفل</translation>
        </message>
        <message>
            <source>检测中...</source>
            <translation>جارٍ الاكتشاف...</translation>
        </message>
        <message>
            <source>燃料舱</source>
            <translation>كبسولة وقود</translation>
        </message>
        <message>
            <source>生命舱</source>
            <translation>كبسولة دعم الحياة</translation>
        </message>
        <message>
            <source>能量核</source>
            <translation>نواة طاقة</translation>
        </message>
        <message>
            <source>等待头部检测...</source>
            <translation>في انتظار اكتشاف الرأس...</translation>
        </message>
        <message>
            <source>等待检测头部</source>
            <translation>في انتظار اكتشاف رأسك</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>متوقف مؤقتًا</translation>
        </message>
        <message>
            <source>继续游戏</source>
            <translation>استئناف اللعبة</translation>
        </message>
        <message>
            <source>驾驶舱视角</source>
            <translation>منظور قمرة القيادة</translation>
        </message>
        <message>
            <source>自由视图</source>
            <translation>منظور حر</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>فتح إعدادات Bluetooth</translation>
        </message>
        <message>
            <source>训练完成</source>
            <translation>اكتمل التدريب</translation>
        </message>
        <message>
            <source>全部补给已完成</source>
            <translation>اكتملت كل الإمدادات</translation>
        </message>
        <message>
            <source>补给 %d：%@ %@</source>
            <translation>الإمداد %d: %@ %@</translation>
        </message>
        <message>
            <source>视角 横向 %.0f 纵向 %.0f 深度 %.0f</source>
            <translation>المنظور x %.0f y %.0f العمق %.0f</translation>
        </message>
        <message>
            <source>视角 偏航 %.0f° 俯仰 %.0f° 横滚 %.0f°</source>
            <translation>المنظور انعراج %.0f° ميل %.0f° دوران %.0f°</translation>
        </message>
        <message>
            <source>撞上陨石</source>
            <translation>اصطدام بنيزك</translation>
        </message>
        <message>
            <source>燃料耗尽</source>
            <translation>نفد الوقود</translation>
        </message>
        <message>
            <source>方向锁定，抢到补给就能续航</source>
            <translation>الاتجاه مقفل: التقط الإمداد لتواصل الطيران</translation>
        </message>
        <message>
            <source>方向偏离，错过补给会损失燃料</source>
            <translation>خارج المسار: تفويت الإمداد يكلّفك وقودًا</translation>
        </message>
        <message>
            <source>撞上陨石，航行终止</source>
            <translation>اصطدام بنيزك: انتهت الرحلة</translation>
        </message>
        <message>
            <source>采集%@，燃料 %d%%</source>
            <translation>جُمع %@، الوقود %d%%</translation>
        </message>
        <message>
            <source>错过补给，燃料剩余 %d%%</source>
            <translation>فاتك الإمداد، بقي %d%% من الوقود</translation>
        </message>
        <message>
            <source>请授权前置摄像头以继续。</source>
            <translation>يُرجى السماح بالوصول إلى الكاميرا للمتابعة.</translation>
        </message>
        <message>
            <source>未获得相机权限</source>
            <translation>لا يوجد إذن للكاميرا</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>حالة إذن الكاميرا غير معروفة</translation>
        </message>
        <message>
            <source>检测到头部 偏航 %.1f° 俯仰 %.1f°</source>
            <translation>تم اكتشاف الرأس، انعراج %.1f° ميل %.1f°</translation>
        </message>
        <message>
            <source>请保持头部在画面内</source>
            <translation>أبقِ رأسك داخل الصورة</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>لم يتم اكتشاف الرأس</translation>
        </message>
        <message>
            <source>相机异常：</source>
            <translation>خطأ في الكاميرا:</translation>
        </message>
        <message>
            <source>校准完成，开始控制</source>
            <translation>تمت المعايرة: ابدأ التوجيه</translation>
        </message>
        <message>
            <source>请在桌面环境的隐私设置中允许摄像头访问，或检查摄像头设备的访问权限，以开启辅助纠偏。当前仍可使用 AirPods 操控。</source>
            <translation>اسمح بالوصول إلى الكاميرا في إعدادات الخصوصية في سطح المكتب، أو تحقّق من صلاحيات الوصول إلى جهاز الكاميرا، لتفعيل التصحيح المساعد. لا يزال بإمكانك التوجيه باستخدام AirPods.</translation>
        </message>
        <message>
            <source>当前 AirPods 输入不支持摄像头辅助纠偏</source>
            <translation>إدخال AirPods هذا لا يدعم التصحيح بمساعدة الكاميرا</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>لم يتم العثور على كاميرا صالحة</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>التصحيح بمساعدة الكاميرا</translation>
        </message>
        <message>
            <source>打开摄像头设置</source>
            <translation>فتح إعدادات الكاميرا</translation>
        </message>
        <message>
            <source>好</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>关闭摄像头辅助纠偏</source>
            <translation>إيقاف التصحيح بمساعدة الكاميرا</translation>
        </message>
        <message>
            <source>开启摄像头辅助纠偏</source>
            <translation>تشغيل التصحيح بمساعدة الكاميرا</translation>
        </message>
        <message>
            <source>已开启</source>
            <translation>مفعّل</translation>
        </message>
        <message>
            <source>已关闭</source>
            <translation>متوقف</translation>
        </message>
        <message>
            <source>使用摄像头校正 AirPods 左右偏移</source>
            <translation>تصحّح الكاميرا انحراف AirPods يمينًا ويسارًا</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 漂移补偿</source>
            <translation>يُستخدم تعويض الانحراف بـ AirPods وحدها</translation>
        </message>
        <message>
            <source>隐藏摄像头预览</source>
            <translation>إخفاء معاينة الكاميرا</translation>
        </message>
        <message>
            <source>显示摄像头预览</source>
            <translation>إظهار معاينة الكاميرا</translation>
        </message>
        <message>
            <source>任务失败</source>
            <translation>فشلت المهمة</translation>
        </message>
        <message>
            <source>保持平视并校准</source>
            <translation>انظر إلى الأمام مباشرة وأجرِ المعايرة</translation>
        </message>
        <message>
            <source>公里</source>
            <translation>km</translation>
        </message>
        <message>
            <source>公里/小时</source>
            <translation>km/h</translation>
        </message>
        <message>
            <source>切换视角</source>
            <translation>تبديل المنظور</translation>
        </message>
        <message>
            <source>改用摄像头</source>
            <translation>استخدم الكاميرا بدلًا من ذلك</translation>
        </message>
        <message>
            <source>星舰场景加载失败</source>
            <translation>تعذّر تحميل مشهد المركبة الفضائية</translation>
        </message>
        <message>
            <source>漏过</source>
            <translation>فائتة</translation>
        </message>
        <message>
            <source>燃料</source>
            <translation>الوقود</translation>
        </message>
        <message>
            <source>相机权限被拒绝，无法开始教学。请前往设置授予权限。</source>
            <translation>تم رفض الوصول إلى الكاميرا، لذا لا يمكن بدء الدرس التعليمي. امنح الإذن من الإعدادات.</translation>
        </message>
        <message>
            <source>稳定</source>
            <translation>الثبات</translation>
        </message>
        <message>
            <source>补给</source>
            <translation>الإمدادات</translation>
        </message>
        <message>
            <source>补给航线完成</source>
            <translation>اكتمل مسار الإمداد</translation>
        </message>
        <message>
            <source>请重新开始，再次尝试。</source>
            <translation>ابدأ من جديد وحاول مرة أخرى.</translation>
        </message>
        <message>
            <source>连击</source>
            <translation>سلسلة</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>خروج</translation>
        </message>
        <message>
            <source>速度</source>
            <translation>السرعة</translation>
        </message>
        <message>
            <source>采集</source>
            <translation>تم جمعها</translation>
        </message>
        <message>
            <source>里程</source>
            <translation>المسافة</translation>
        </message>
        <message>
            <source>里程：%.1f 公里</source>
            <translation>المسافة: %.1f km</translation>
        </message>
        <message>
            <source>重新开始</source>
            <translation>إعادة البدء</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>إعادة المحاولة</translation>
        </message>
        <message>
            <source>飞行数据</source>
            <translation>بيانات الرحلة</translation>
        </message>
        <message>
            <source>完成教学后，平视保持 1 秒即可开始</source>
            <translation>بعد الدرس التعليمي، انظر إلى الأمام ثانية واحدة لتبدأ</translation>
        </message>
        <message>
            <source>已获授权，可开始新手教学。</source>
            <translation>تم منح الإذن. يمكنك بدء الدرس التعليمي.</translation>
        </message>
        <message>
            <source>Look Forward</source>
            <translation>انظر إلى الأمام</translation>
        </message>
        <message>
            <source>Look Left</source>
            <translation>انظر يسارًا</translation>
        </message>
        <message>
            <source>Look Right</source>
            <translation>انظر يمينًا</translation>
        </message>
        <message>
            <source>Look Down</source>
            <translation>انظر لأسفل</translation>
        </message>
        <message>
            <source>Hold</source>
            <translation>اثبت</translation>
        </message>
        <message>
            <source>AirPods 已校准，等待头部动作</source>
            <translation>تمت معايرة AirPods، في انتظار حركة الرأس</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>تمت معايرة AirPods</translation>
        </message>
        <message>
            <source>检测到头部 yaw %.1f° pitch %.1f°</source>
            <translation>تم اكتشاف الرأس yaw %.1f° pitch %.1f°</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>إدخال AirPods: %@</translation>
        </message>
        <message>
            <source>保持平视 1 秒开始 (%d%%)</source>
            <translation>انظر إلى الأمام ثانية واحدة لتبدأ (%d%%)</translation>
        </message>
        <message>
            <source>检测到平视保持，正在启动...</source>
            <translation>تم اكتشاف الثبات على النظر للأمام، جارٍ البدء...</translation>
        </message>
        <message>
            <source>已完成所有步骤，随时可以开始。</source>
            <translation>اكتملت كل الخطوات. يمكنك البدء في أي وقت.</translation>
        </message>
        <message>
            <source>平视并保持 1 秒也可开始</source>
            <translation>يمكنك البدء أيضًا بالنظر إلى الأمام ثانية واحدة</translation>
        </message>
        <message>
            <source>步骤 %d/%d：请%@并保持 1 秒</source>
            <translation>الخطوة %d/%d: %@ واثبت ثانية واحدة</translation>
        </message>
        <message>
            <source>请先授予相机权限</source>
            <translation>يُرجى منح الوصول إلى الكاميرا أولًا</translation>
        </message>
        <message>
            <source>校准完成，准备开始</source>
            <translation>اكتملت المعايرة، جاهز للبدء</translation>
        </message>
        <message>
            <source>键盘调试</source>
            <translation>تصحيح لوحة المفاتيح</translation>
        </message>
        <message>
            <source>新手教学</source>
            <translation>الدرس التعليمي</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>ابدأ التمرين</translation>
        </message>
        <message>
            <source>重新查看新手教学</source>
            <translation>مراجعة الدرس التعليمي</translation>
        </message>
        <message>
            <source>已完成</source>
            <translation>مكتملة</translation>
        </message>
        <message>
            <source>正在进行</source>
            <translation>جارية</translation>
        </message>
        <message>
            <source>等待检测</source>
            <translation>في انتظار الاكتشاف</translation>
        </message>
        <message>
            <source>进行中</source>
            <translation>قيد التنفيذ</translation>
        </message>
        <message>
            <source>未开始</source>
            <translation>لم تبدأ</translation>
        </message>
        <message>
            <source>选择后可在游戏中随时切换</source>
            <translation>يمكنك التبديل في أي وقت أثناء اللعب</translation>
        </message>
        <message>
            <source>识别头部姿态</source>
            <translation>يتعرّف على وضعية الرأس</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的颈部训练模块，在轻度颈部运动的同时完成专注和策略练习：

• 原理：通过头部转动来驾驶星舰穿越障碍物，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于缓解长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>وحدة لتدريب الرقبة مبنية على مبادئ التمرين: تدريب على التركيز والتخطيط بينما تحرّك رقبتك برفق.

• كيف تعمل: أدر رأسك لتقود المركبة الفضائية عبر العوائق، فتوجّه الفقرات العنقية إلى ثني وبسط ودوران نشط في عدة اتجاهات، وتنشّط العضلات العميقة المثبّتة للرقبة.
• الفوائد المحتملة: قد تساعد على تخفيف تيبّس الرقبة والكتفين والتعب والانزعاج الناتج عن خفض الرأس طويلًا أو العمل المكتبي أو الدراسة.
• لمن: من يجلسون إلى المكتب ساعات طويلة، والطلاب الذين يدرسون منحنين على المكتب، ومن ينظرون كثيرًا إلى هواتفهم.

هذا التطبيق أداة مساعدة على التمرين، وليس جهازًا طبيًا، ولا يقدّم تشخيصًا أو علاجًا طبيًا. إن كنت تعاني انزعاجًا في الرقبة أو لديك تاريخ إصابة أو مخاوف صحية، فيُرجى استشارة طبيب مختص.</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>فتح إعدادات الخصوصية</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>لم يتم اكتشاف وضعية الرأس من AirPods</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>يُستأنف الجري عند عودة وضعية الرأس</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>خطأ في AirPods: %@</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>تصحيح لوحة المفاتيح · الكاميرا متوقفة</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>في انتظار توصيل AirPods</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>صِل AirPods وعايرها</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>جارٍ الاكتشاف</translation>
        </message>
        <message>
            <source>向左</source>
            <translation>يسار</translation>
        </message>
        <message>
            <source>向右</source>
            <translation>يمين</translation>
        </message>
        <message>
            <source>当前 %@ · %@</source>
            <translation>الحالي: %@ · %@</translation>
        </message>
        <message>
            <source>左转</source>
            <comment>ski turn</comment>
            <translation>انعطاف لليسار</translation>
        </message>
        <message>
            <source>右转</source>
            <comment>ski turn</comment>
            <translation>انعطاف لليمين</translation>
        </message>
    </context>
</TS>
