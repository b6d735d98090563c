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
            <source>打开运动与健身设置</source>
            <translation>فتح إعدادات الحركة واللياقة</translation>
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
            <translation>طريقة اللعب</translation>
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
    </context>
</TS>
