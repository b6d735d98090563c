<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>ملف البيانات غير موجود: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>المستوى</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>في انتظار التحميل...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>المستوى %d: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ الإصابات: %d/%d  الأخطاء: %d  نسبة النجاح: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>اجتزت المستوى %d!</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>نجاح</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>فشل</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>النتيجة: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>الإصابات: %d  الأخطاء: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>نسبة النجاح: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>اجتزت كل المستويات!</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>المستوى التالي: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>إعادة المحاولة: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>تستخدم كرة التدريب لكامل الجسم الكاميرا لتتبّع جسمك كله.</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>تعذّر التحميل</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>المستوى %d
%@</translation>
        </message>
        <message>
            <source>请站在屏幕前 2 米左右，确保全身在画面中</source>
            <translation>قف على بُعد مترين تقريبًا أمام الشاشة وتأكد من ظهور جسمك كله في الصورة</translation>
        </message>
        <message>
            <source>全部完成，点击开始</source>
            <translation>اكتمل كل شيء، انقر للبدء</translation>
        </message>
        <message>
            <source>左手碰触左上圆</source>
            <translation>المس الدائرة العلوية اليسرى بيدك اليسرى</translation>
        </message>
        <message>
            <source>右手碰触右上圆</source>
            <translation>المس الدائرة العلوية اليمنى بيدك اليمنى</translation>
        </message>
        <message>
            <source>右脚碰触右下圆</source>
            <translation>المس الدائرة السفلية اليمنى بقدمك اليمنى</translation>
        </message>
        <message>
            <source>左脚碰触左下圆</source>
            <translation>المس الدائرة السفلية اليسرى بقدمك اليسرى</translation>
        </message>
        <message>
            <source>双手同时触碰上方两个圆</source>
            <translation>المس الدائرتين العلويتين بكلتا يديك في الوقت نفسه</translation>
        </message>
        <message>
            <source>双脚同时触碰下方两个圆</source>
            <translation>المس الدائرتين السفليتين بكلتا قدميك في الوقت نفسه</translation>
        </message>
        <message>
            <source>请将%@移动到绿色圆形</source>
            <translation>يُرجى تحريك %@ إلى الدائرة الخضراء</translation>
        </message>
        <message>
            <source>完成！继续：%@</source>
            <translation>تم! التالي: %@</translation>
        </message>
        <message>
            <source>左手</source>
            <translation>اليد اليسرى</translation>
        </message>
        <message>
            <source>右手</source>
            <translation>اليد اليمنى</translation>
        </message>
        <message>
            <source>右脚</source>
            <translation>القدم اليمنى</translation>
        </message>
        <message>
            <source>左脚</source>
            <translation>القدم اليسرى</translation>
        </message>
        <message>
            <source>开始游戏</source>
            <translation>ابدأ اللعبة</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>كرة التدريب لكامل الجسم</translation>
        </message>
        <message>
            <source>这是一款结合体感识别与 3D 场景互动的运动锻炼模块，让运动变得有趣。

• 原理：通过摄像头捕捉全身动作，驱动角色采集小球，引导颈肩、躯干与四肢做出大幅度的主动活动。
• 可能获益：改善身体协调性，缓解久坐带来的颈背僵硬，提升核心力量。
• 适用人群：久坐办公族、缺乏运动人群、需要全身协调训练的用户。</source>
            <translation>وحدة تمارين تجمع بين استشعار الحركة والتفاعل مع مشهد ثلاثي الأبعاد لتجعل الرياضة ممتعة.

• طريقة العمل: تلتقط الكاميرا حركات جسمك كله لتحريك الشخصية وجمع الكرات، فتوجّه الرقبة والكتفين والجذع والأطراف إلى حركات نشطة واسعة.
• الفوائد المحتملة: تحسين تناسق الجسم، وتخفيف تيبّس الرقبة والظهر الناتج عن الجلوس الطويل، وتقوية عضلات الجذع.
• لمن تناسب: العاملون في المكاتب الذين يجلسون طويلًا، ومن يقلّ نشاطهم البدني، ومن يحتاجون إلى تدريب تناسق الجسم كله.</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>الوصول إلى الكاميرا</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>تستخدم هذه الميزة الكاميرا للتعرّف على وضعيتك. يُرجى السماح بالوصول إلى الكاميرا.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>تم رفض الوصول إلى الكاميرا. يُرجى إعادة تشغيله من الإعدادات › الخصوصية › الكاميرا في سطح المكتب، أو التحقق من صلاحيات الوصول إلى جهاز الكاميرا.</translation>
        </message>
        <message>
            <source>权限状态未知</source>
            <translation>حالة الإذن غير معروفة</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>فتح الإعدادات</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>السماح بالوصول إلى الكاميرا</translation>
        </message>
        <message>
            <source>开始前请确认：
• 把摄像头固定在合适位置
• 站立距离屏幕 1.5~2 米，保证全身入镜
• 保持室内明亮，避免背光</source>
            <translation>قبل البدء تأكد من:
• تثبيت الكاميرا في موضع مناسب
• الوقوف على بُعد 1.5–2 متر من الشاشة مع ظهور جسمك كله في الصورة
• إضاءة الغرفة جيدًا وتجنّب الإضاءة من الخلف</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>ابدأ التمرين</translation>
        </message>
        <message>
            <source>开始新手引导</source>
            <translation>ابدأ الدليل التعليمي</translation>
        </message>
        <message>
            <source>重新学习</source>
            <translation>تعلّم من جديد</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>تعذّرت قراءة بيانات الوضعية.</translation>
        </message>
    </context>
</TS>
