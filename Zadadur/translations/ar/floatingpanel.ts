<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>颈椎前倾过大</source>
            <translation>رقبتك مائلة إلى الأمام أكثر من اللازم</translation>
        </message>
        <message>
            <source>立即调整坐姿，放松肩颈</source>
            <translation>اجلس باستقامة الآن وأرخِ رقبتك وكتفيك</translation>
        </message>
        <message>
            <source>请抬头回正</source>
            <translation>ارفع رأسك مجددًا</translation>
        </message>
        <message>
            <source>保持视线平视前方</source>
            <translation>أبقِ نظرك مستقيمًا إلى الأمام</translation>
        </message>
        <message>
            <source>监测中</source>
            <translation>المراقبة جارية</translation>
        </message>
        <message>
            <source>姿态良好</source>
            <translation>وضعية جيدة</translation>
        </message>
        <message>
            <source>继续保持</source>
            <translation>استمر هكذا</translation>
        </message>
        <message>
            <source>点击下方按钮开始</source>
            <translation>اضغط الزر أدناه للبدء</translation>
        </message>
    </context>
</TS>
