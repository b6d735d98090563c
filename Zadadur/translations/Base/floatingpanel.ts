<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>颈椎前倾过大</source>
            <translation>Your neck leans too far forward</translation>
        </message>
        <message>
            <source>立即调整坐姿，放松肩颈</source>
            <translation>Sit up now and relax your neck and shoulders</translation>
        </message>
        <message>
            <source>请抬头回正</source>
            <translation>Lift your head back up</translation>
        </message>
        <message>
            <source>保持视线平视前方</source>
            <translation>Keep your eyes level</translation>
        </message>
        <message>
            <source>监测中</source>
            <translation>MONITORING</translation>
        </message>
        <message>
            <source>姿态良好</source>
            <translation>Good posture</translation>
        </message>
        <message>
            <source>继续保持</source>
            <translation>Keep it up</translation>
        </message>
        <message>
            <source>点击下方按钮开始</source>
            <translation>Press the button below to start</translation>
        </message>
    </context>
</TS>
