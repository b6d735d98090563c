<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>准备就绪，开始合成吧！</source>
            <translation>جاهز. ابدأ الدمج!</translation>
        </message>
        <message>
            <source>AirPods 已校准，可以开始操控</source>
            <translation>تمت معايرة AirPods. يمكنك البدء باللعب</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>صِل AirPods وعايرها</translation>
        </message>
        <message>
            <source>等待相机权限...</source>
            <translation>في انتظار إذن الكاميرا...</translation>
        </message>
        <message>
            <source>请在桌面环境的设置中允许访问摄像头</source>
            <translation>يُرجى السماح بالوصول إلى الكاميرا في إعدادات سطح المكتب</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>لم يتم اكتشاف الرأس</translation>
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
            <source>AirPods 异常</source>
            <translation>خطأ في AirPods</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>فتح إعدادات Bluetooth</translation>
        </message>
        <message>
            <source>请前往桌面环境的设置开启摄像头权限。</source>
            <translation>يُرجى تشغيل الوصول إلى الكاميرا في إعدادات سطح المكتب.</translation>
        </message>
        <message>
            <source>合成十二生肖需要相机权限来捕捉头部动作。</source>
            <translation>تحتاج Zodiac Merge إلى الوصول إلى الكاميرا لتتبّع حركات رأسك.</translation>
        </message>
        <message>
            <source>头部操作 · 合成十二生肖</source>
            <translation>التحكم بالرأس · Zodiac Merge</translation>
        </message>
        <message>
            <source>操作指南</source>
            <translation>عناصر التحكم</translation>
        </message>
        <message>
            <source>如何玩
⬆️：抬头并保持 2 秒
👈：向左转头并保持 2 秒
👉：向右转头并保持 2 秒
⬇️：轻轻低头并保持 2 秒</source>
            <translation>طريقة اللعب
⬆️: ارفع رأسك وأبقِه ثانيتين
👈: أدر رأسك إلى اليسار وأبقِه ثانيتين
👉: أدر رأسك إلى اليمين وأبقِه ثانيتين
⬇️: اخفض رأسك برفق وأبقِه ثانيتين</translation>
        </message>
        <message>
            <source>当前分数</source>
            <translation>النتيجة الحالية</translation>
        </message>
        <message>
            <source>最高分数</source>
            <translation>أفضل نتيجة</translation>
        </message>
        <message>
            <source>头部保持在画面内即可开始操控</source>
            <translation>أبقِ رأسك داخل الصورة لتبدأ اللعب</translation>
        </message>
        <message>
            <source>音效</source>
            <translation>المؤثرات الصوتية</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>إخفاء المعاينة</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>إظهار المعاينة</translation>
        </message>
        <message>
            <source>切换摄像头</source>
            <translation>تبديل الكاميرا</translation>
        </message>
        <message>
            <source>恭喜</source>
            <translation>تهانينا</translation>
        </message>
        <message>
            <source>你唤醒了十二生肖的极致力量！</source>
            <translation>لقد أيقظت القوة الكاملة للأبراج الصينية الاثني عشر!</translation>
        </message>
        <message>
            <source>游戏结束</source>
            <translation>انتهت اللعبة</translation>
        </message>
        <message>
            <source>棋盘已满，练习再来一次吧。</source>
            <translation>امتلأت اللوحة. تدرّب مرة أخرى!</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>فتح إعدادات الخصوصية</translation>
        </message>
        <message>
            <source>保持低头 1 秒开始 (%d%%)</source>
            <translation>أبقِ رأسك منخفضًا لمدة ثانية واحدة للبدء (%d%%)</translation>
        </message>
        <message>
            <source>轻轻低头并保持 1 秒也可开始</source>
            <translation>يمكنك أيضًا البدء بخفض رأسك برفق وإبقائه لمدة ثانية واحدة</translation>
        </message>
        <message>
            <source>检测到低头，正在启动...</source>
            <translation>تم اكتشاف خفض الرأس، جارٍ البدء...</translation>
        </message>
        <message>
            <source>校准完成，准备开始练习</source>
            <translation>اكتملت المعايرة، استعد للتمرين</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的头控 3D 训练模块，帮助你更好地进行颈部运动：

• 原理：通过头部转动触发棋盘的上、下、左、右滑动，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于减轻长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>وحدة تدريب ثلاثية الأبعاد يُتحكَّم بها بالرأس، مصمَّمة وفق مبادئ التمارين الحركية لتساعدك على تحريك رقبتك بشكل أفضل:

• طريقة العمل: يؤدي تحريك الرأس إلى انزلاق اللوحة لأعلى أو لأسفل أو لليسار أو لليمين، مما يوجّه الفقرات العنقية إلى حركات نشطة في اتجاهات متعددة مثل الثني والبسط والدوران، وينشّط العضلات العميقة المثبّتة للرقبة.
• الفوائد المحتملة: قد يساعد على تخفيف ألم الرقبة والكتفين والتعب والانزعاج المرتبط بخفض الرأس لفترات طويلة أو الجلوس الطويل للعمل أو الدراسة.
• لمن تناسب: العاملون الذين يجلسون لساعات طويلة، والطلاب الذين يقضون وقتًا طويلًا على المكتب، ومن ينظرون كثيرًا إلى هواتفهم وغيرهم.

هذا التطبيق أداة مساعدة للتمارين، وليس جهازًا طبيًا، ولا يقدّم تشخيصًا أو علاجًا طبيًا. إذا كنت تعاني من انزعاج في الرقبة أو لديك تاريخ إصابة أو مخاوف صحية، فيُرجى استشارة طبيب مختص.</translation>
        </message>
    </context>
</TS>
