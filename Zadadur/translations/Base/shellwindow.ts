<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Zadadur</name>
    <message>
        <source>严重低头</source>
        <translation>SEVERE NECK BEND</translation>
    </message>
    <message>
        <source>颈椎前倾过大</source>
        <translation>Your neck leans too far forward</translation>
    </message>
    <message>
        <source>立即调整坐姿，放松肩颈</source>
        <translation>Sit up now and relax your neck and shoulders</translation>
    </message>
    <message>
        <source>中度低头</source>
        <translation>MODERATE NECK BEND</translation>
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
    <message>
        <source>AirPods 状态未知</source>
        <translation>AirPods status unknown</translation>
    </message>
    <message>
        <source>AirPods 状态不可用</source>
        <translation>AirPods status unavailable</translation>
    </message>
    <message>
        <source>AirPods 未连接</source>
        <translation>AirPods not connected</translation>
    </message>
    <message>
        <source>AirPods 已连接</source>
        <translation>AirPods connected</translation>
    </message>
    <message>
        <source>关闭 Zadadur？</source>
        <translation>Close Zadadur?</translation>
    </message>
    <message>
        <source>你可以保留灵动岛在后台继续运行，或者完全退出应用。</source>
        <translation>You can keep the floating panel running in the background, or quit the app completely.</translation>
    </message>
    <message>
        <source>保留灵动岛</source>
        <translation>Keep Floating Panel</translation>
    </message>
    <message>
        <source>完全退出</source>
        <translation>Quit Completely</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>开始监测</source>
        <translation>Start Monitoring</translation>
    </message>
    <message>
        <source>停止监测</source>
        <translation>Stop Monitoring</translation>
    </message>
</context>
</TS>
