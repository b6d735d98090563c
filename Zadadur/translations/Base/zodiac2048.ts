<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>Zadadur</name>
        <message>
            <source>准备就绪，开始合成吧！</source>
            <translation>Ready. Start merging!</translation>
        </message>
        <message>
            <source>AirPods 已校准，可以开始操控</source>
            <translation>AirPods calibrated. You can start playing</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>Connect and calibrate your AirPods</translation>
        </message>
        <message>
            <source>等待相机权限...</source>
            <translation>Waiting for camera permission...</translation>
        </message>
        <message>
            <source>请在桌面环境的设置中允许访问摄像头</source>
            <translation>Please allow camera access in your desktop's settings</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>No head detected</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>No AirPods head pose detected</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>AirPods input: %@</translation>
        </message>
        <message>
            <source>AirPods 异常</source>
            <translation>AirPods error</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Open Bluetooth Settings</translation>
        </message>
        <message>
            <source>打开运动与健身设置</source>
            <translation>Open Motion &amp; Fitness Settings</translation>
        </message>
        <message>
            <source>请前往桌面环境的设置开启摄像头权限。</source>
            <translation>Please turn on camera access in your desktop's settings.</translation>
        </message>
        <message>
            <source>合成十二生肖需要相机权限来捕捉头部动作。</source>
            <translation>Zodiac Merge needs camera access to follow your head movements.</translation>
        </message>
    </context>
</TS>
