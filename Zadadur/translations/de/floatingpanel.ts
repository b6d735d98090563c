<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>颈椎前倾过大</source>
            <translation>Nacken zu weit nach vorn</translation>
        </message>
        <message>
            <source>立即调整坐姿，放松肩颈</source>
            <translation>Jetzt aufrecht sitzen, Nacken und Schultern lockern</translation>
        </message>
        <message>
            <source>请抬头回正</source>
            <translation>Heben Sie den Kopf wieder an</translation>
        </message>
        <message>
            <source>保持视线平视前方</source>
            <translation>Halten Sie den Blick geradeaus</translation>
        </message>
        <message>
            <source>监测中</source>
            <translation>ÜBERWACHUNG</translation>
        </message>
        <message>
            <source>姿态良好</source>
            <translation>Gute Haltung</translation>
        </message>
        <message>
            <source>继续保持</source>
            <translation>Weiter so</translation>
        </message>
        <message>
            <source>点击下方按钮开始</source>
            <translation>Klicken Sie unten auf die Schaltfläche, um zu beginnen</translation>
        </message>
    </context>
</TS>
