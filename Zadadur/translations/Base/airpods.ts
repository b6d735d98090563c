<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Zadadur</name>
    <message>
        <source>AirPods 监测未启动</source>
        <translation>AirPods monitoring is not running</translation>
    </message>
    <message>
        <source>当前设备或耳机不支持头部姿态传感器</source>
        <translation>This device or these headphones have no head-pose sensor</translation>
    </message>
    <message>
        <source>需要授权蓝牙访问</source>
        <translation>Bluetooth access needs your permission</translation>
    </message>
    <message>
        <source>蓝牙权限已被拒绝，请在桌面环境的设置中开启</source>
        <translation>Bluetooth access was denied. Please allow it in your desktop's settings</translation>
    </message>
    <message>
        <source>蓝牙访问受系统限制</source>
        <translation>Bluetooth access is restricted by the system</translation>
    </message>
    <message>
        <source>需要授权运动与健身数据访问</source>
        <translation>Access to motion and fitness data needs your permission</translation>
    </message>
    <message>
        <source>运动数据权限已被拒绝，请在桌面环境的设置中开启</source>
        <translation>Motion data access was denied. Please allow it in your desktop's settings</translation>
    </message>
    <message>
        <source>运动数据访问受系统限制</source>
        <translation>Motion data access is restricted by the system</translation>
    </message>
    <message>
        <source>请连接支持动态头部追踪的 AirPods</source>
        <translation>Please connect AirPods that support dynamic head tracking</translation>
    </message>
    <message>
        <source>AirPods 已连接，请保持平视以完成校准</source>
        <translation>AirPods connected. Keep looking straight ahead to finish calibration</translation>
    </message>
    <message>
        <source>请保持自然平视，然后点击校准 AirPods</source>
        <translation>Look straight ahead naturally, then click Calibrate AirPods</translation>
    </message>
    <message>
        <source>正在使用 AirPods 监测头部姿态</source>
        <translation>Monitoring head posture with AirPods</translation>
    </message>
    <message>
        <source>AirPods 已断开连接</source>
        <translation>AirPods disconnected</translation>
    </message>
</context>
</TS>
