<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>使用摄像头或 AirPods 实时评估颈椎姿态并保留统计记录。</source>
            <translation>قيّم وضعية رقبتك مباشرة بالكاميرا أو AirPods واحتفظ بسجل لها.</translation>
        </message>
        <message>
            <source>训练</source>
            <translation>التدريب</translation>
        </message>
        <message>
            <source>让康复训练更有趣，让坚持变得更容易</source>
            <translation>اجعل تمارين إعادة التأهيل أمتع والمواظبة عليها أسهل</translation>
        </message>
        <message>
            <source>统计分析</source>
            <translation>الإحصاءات</translation>
        </message>
        <message>
            <source>查看姿态监测的单次、当天、周和月统计。</source>
            <translation>اعرض إحصاءات مراقبة الوضعية لكل جلسة ويوم وأسبوع وشهر.</translation>
        </message>
        <message>
            <source>调整系统主题并查看应用信息。</source>
            <translation>اضبط السمة واعرض معلومات التطبيق.</translation>
        </message>
        <message>
            <source>头控星舰</source>
            <translation>Head Starship</translation>
        </message>
        <message>
            <source>通过头部动作驾驶星舰穿越障碍，完成多方向颈部活动训练。</source>
            <translation>قُد مركبة فضائية عبر العوائق بحركات رأسك، ودرّب رقبتك في كل الاتجاهات.</translation>
        </message>
        <message>
            <source>颈椎活动</source>
            <translation>مرونة الرقبة</translation>
        </message>
        <message>
            <source>合成十二生肖</source>
            <translation>Zodiac Merge</translation>
        </message>
        <message>
            <source>基于头部方向控制棋盘滑动，融合认知与颈椎训练。</source>
            <translation>حرّك اللوحة بإدارة رأسك، لتجمع بين تدريب الذهن وتدريب الرقبة.</translation>
        </message>
        <message>
            <source>沿深圳马拉松路线跑步：左右倾斜变道，摆臂抬膝控制速度，跳跃和下蹲避障。支持键盘调试。</source>
            <translation>اجرِ على مسار ماراثون شنتشن: مِل يسارًا أو يمينًا لتغيير المسار، وحرّك ذراعيك وارفع ركبتيك للتحكم في السرعة، واقفز وانخفض لتفادي العوائق. يدعم التصحيح بلوحة المفاتيح.</translation>
        </message>
        <message>
            <source>全身运动</source>
            <translation>الجسم كله</translation>
        </message>
        <message>
            <source>体感滑雪</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>通过身体转动、跳跃和下蹲，在 3D 山地雪道中畅享滑雪，也可使用 AirPods 头部追踪进行控制。</source>
            <translation>استدر واقفز وانخفض لتتزلج على منحدرات جبلية ثلاثية الأبعاد، أو تحكّم بتتبّع الرأس في AirPods.</translation>
        </message>
        <message>
            <source>平衡训练</source>
            <translation>التوازن</translation>
        </message>
        <message>
            <source>3D Vision 调试</source>
            <translation>تصحيح 3D Vision</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 3D 人体关键点、骨架连线和相机坐标，不启动游戏。</source>
            <translation>اعرض نقاط الجسم ثلاثية الأبعاد من MediaPipe ووصلات الهيكل وإحداثيات الكاميرا كما تراها الكاميرا، دون بدء لعبة.</translation>
        </message>
        <message>
            <source>开发调试</source>
            <translation>للمطوّرين</translation>
        </message>
        <message>
            <source>3D 姿态</source>
            <translation>وضعية 3D</translation>
        </message>
        <message>
            <source>2D Vision 调试</source>
            <translation>تصحيح 2D Vision</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 2D 人体关键点、骨架连线和单点置信度，不启动游戏。</source>
            <translation>اعرض نقاط الجسم ثنائية الأبعاد من MediaPipe ووصلات الهيكل ودرجة الثقة لكل نقطة كما تراها الكاميرا، دون بدء لعبة.</translation>
        </message>
        <message>
            <source>2D 姿态</source>
            <translation>وضعية 2D</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>كرة التدريب لكامل الجسم</translation>
        </message>
        <message>
            <source>结合体感识别与 3D 场景互动的运动锻炼模块，引导全身大幅度主动活动。</source>
            <translation>وحدة تمارين تجمع بين استشعار الحركة ومشهد ثلاثي الأبعاد تفاعلي لتوجيه حركات واسعة ونشطة للجسم كله.</translation>
        </message>
        <message>
            <source>协调性</source>
            <translation>التناسق</translation>
        </message>
        <message>
            <source>Dance（视频跟练）</source>
            <translation>Dance (تمرين مع الفيديو)</translation>
        </message>
        <message>
            <source>播放舞蹈视频并记录动作匹配度。</source>
            <translation>يشغّل فيديوهات رقص ويسجّل مدى تطابق حركاتك.</translation>
        </message>
        <message>
            <source>燃脂</source>
            <translation>حرق الدهون</translation>
        </message>
        <message>
            <source>节奏感</source>
            <translation>الإيقاع</translation>
        </message>
        <message>
            <source>Kung Fu（功夫）</source>
            <translation>Kung Fu (الكونغ فو)</translation>
        </message>
        <message>
            <source>跟练中华武术动作，提升协调与柔韧。</source>
            <translation>تابع حركات فنون القتال الصينية لتحسين التناسق والمرونة.</translation>
        </message>
        <message>
            <source>武术</source>
            <translation>فنون القتال</translation>
        </message>
        <message>
            <source>Work out（健身）</source>
            <translation>Work out (اللياقة)</translation>
        </message>
        <message>
            <source>跟练燃脂与 HIT 训练，提升心肺与力量。</source>
            <translation>تابع تمارين حرق الدهون وHIIT لتقوية التحمّل والقوة.</translation>
        </message>
        <message>
            <source>力量</source>
            <translation>القوة</translation>
        </message>
        <message>
            <source>大号 · 1×</source>
            <translation>كبير · 1×</translation>
        </message>
        <message>
            <source>特大 · 1.5×</source>
            <translation>كبير جدًا · 1.5×</translation>
        </message>
        <message>
            <source>最大 · 2×</source>
            <translation>الأكبر · 2×</translation>
        </message>
        <message>
            <source>大屏显示</source>
            <translation>حجم العرض</translation>
        </message>
        <message>
            <source>使用更大的字号、图标和控件；内容按窗口空间重新排版</source>
            <translation>استخدم نصوصًا وأيقونات وعناصر تحكم أكبر؛ يُعاد ترتيب المحتوى ليلائم النافذة</translation>
        </message>
        <message>
            <source>浅色</source>
            <translation>فاتح</translation>
        </message>
        <message>
            <source>深色</source>
            <translation>داكن</translation>
        </message>
        <message>
            <source>外观会随桌面环境的颜色设置自动切换。</source>
            <translation>يتبع المظهر إعداد الألوان في سطح المكتب تلقائيًا.</translation>
        </message>
        <message>
            <source>始终使用浅色外观。</source>
            <translation>استخدم المظهر الفاتح دائمًا.</translation>
        </message>
        <message>
            <source>始终使用深色外观。</source>
            <translation>استخدم المظهر الداكن دائمًا.</translation>
        </message>
        <message>
            <source>调整 Zadadur 的外观和偏好。</source>
            <translation>اضبط مظهر Zadadur وتفضيلاته.</translation>
        </message>
        <message>
            <source>大屏与远距离使用</source>
            <translation>الشاشات الكبيرة والمشاهدة عن بُعد</translation>
        </message>
        <message>
            <source>大号（1×）相当于原先的「电视 · 远距离」，特大为它的 1.5 倍，最大为它的 2 倍。字号、图标和按钮使用实际尺寸重新排版。</source>
            <translation>الحجم الكبير (1×) يطابق حجم «التلفاز · عن بُعد» السابق؛ والكبير جدًا 1.5 ضعفه، والأكبر ضعفاه. يُعاد ترتيب النصوص والأيقونات والأزرار بحجمها الفعلي.</translation>
        </message>
        <message>
            <source>建议使用全屏。空间不足时，卡片会换行，较长内容可以滚动。三档尺寸均以当前窗口的大号尺寸为基准。</source>
            <translation>يُنصح بملء الشاشة. عند ضيق المساحة تنتقل البطاقات إلى سطر جديد ويمكن تمرير المحتوى الأطول. تعتمد الأحجام الثلاثة على الحجم الكبير للنافذة الحالية.</translation>
        </message>
        <message>
            <source>外观</source>
            <translation>المظهر</translation>
        </message>
        <message>
            <source>系统主题</source>
            <translation>السمة</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <source>选择“跟随系统”会使用桌面环境的首选语言。手动选择后，重启应用即可完整应用语言。</source>
            <translation>يستخدم «حسب النظام» اللغة المفضّلة في سطح المكتب. بعد اختيار لغة، أعد تشغيل التطبيق لتطبيقها في كل مكان.</translation>
        </message>
        <message>
            <source>关于 Zadadur</source>
            <translation>حول Zadadur</translation>
        </message>
        <message>
            <source>专注脊柱健康</source>
            <translation>نهتم بصحة العمود الفقري</translation>
        </message>
        <message>
            <source>分享应用</source>
            <translation>مشاركة التطبيق</translation>
        </message>
        <message>
            <source>© 2026 Zadadur 团队。保留所有权利。</source>
            <translation>© 2026 فريق Zadadur. جميع الحقوق محفوظة.</translation>
        </message>
        <message>
            <source>分享文字已拷贝到剪贴板</source>
            <translation>تم نسخ نص المشاركة إلى الحافظة</translation>
        </message>
        <message>
            <source>我发现了一个很棒的脊柱健康应用 Zadadur - 监测姿态、引导训练，一起来试试吧！</source>
            <translation>وجدت تطبيقًا رائعًا لصحة العمود الفقري، Zadadur: يراقب وضعيتك ويوجّه تدريبك. جرّبه!</translation>
        </message>
        <message>
            <source>隐藏 Zadadur</source>
            <translation>إخفاء Zadadur</translation>
        </message>
        <message>
            <source>全部显示</source>
            <translation>إظهار الكل</translation>
        </message>
        <message>
            <source>退出 Zadadur</source>
            <translation>إنهاء Zadadur</translation>
        </message>
        <message>
            <source>关闭窗口</source>
            <translation>إغلاق النافذة</translation>
        </message>
        <message>
            <source>编辑</source>
            <translation>تحرير</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>قص</translation>
        </message>
        <message>
            <source>拷贝</source>
            <translation>نسخ</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>لصق</translation>
        </message>
        <message>
            <source>全选</source>
            <translation>تحديد الكل</translation>
        </message>
        <message>
            <source>显示</source>
            <translation>عرض</translation>
        </message>
        <message>
            <source>进入全屏</source>
            <translation>الدخول إلى ملء الشاشة</translation>
        </message>
        <message>
            <source>窗口</source>
            <translation>نافذة</translation>
        </message>
        <message>
            <source>最小化</source>
            <translation>تصغير</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>تكبير/تصغير</translation>
        </message>
        <message>
            <source>全部置于前面</source>
            <translation>إحضار الكل إلى الأمام</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>AirPods 状态未知</source>
            <translation>حالة AirPods غير معروفة</translation>
        </message>
        <message>
            <source>AirPods 状态不可用</source>
            <translation>حالة AirPods غير متاحة</translation>
        </message>
        <message>
            <source>关闭 Zadadur？</source>
            <translation>إغلاق Zadadur؟</translation>
        </message>
        <message>
            <source>你可以保留灵动岛在后台继续运行，或者完全退出应用。</source>
            <translation>يمكنك إبقاء اللوحة العائمة تعمل في الخلفية، أو إنهاء التطبيق تمامًا.</translation>
        </message>
        <message>
            <source>保留灵动岛</source>
            <translation>إبقاء اللوحة العائمة</translation>
        </message>
        <message>
            <source>完全退出</source>
            <translation>إنهاء تمامًا</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>缩放</source>
            <comment>scaling switch</comment>
            <translation>الحجم</translation>
        </message>
    </context>
</TS>
