<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Zadadur</name>
    <message>
        <source>未选择摄像头</source>
        <translation>No camera selected</translation>
    </message>
    <message>
        <source>无摄像头</source>
        <translation>No camera</translation>
    </message>
    <message>
        <source>未检测到可用摄像头</source>
        <translation>No usable camera found</translation>
    </message>
    <message>
        <source>未检测到摄像头</source>
        <translation>No camera found</translation>
    </message>
    <message>
        <source>未检测到头部，请调整坐姿、距离或光线。</source>
        <translation>No head detected. Please adjust your posture, distance or lighting.</translation>
    </message>
    <message>
        <source>AirPods 未连接，请连接 AirPods，或者切换到摄像头方式</source>
        <translation>AirPods are not connected. Please connect your AirPods or switch to the camera.</translation>
    </message>
    <message>
        <source>蓝牙权限尚未授权</source>
        <translation>Bluetooth permission not granted yet</translation>
    </message>
    <message>
        <source>蓝牙权限已关闭</source>
        <translation>Bluetooth permission is off</translation>
    </message>
    <message>
        <source>蓝牙权限受限</source>
        <translation>Bluetooth permission is restricted</translation>
    </message>
    <message>
        <source>未连接运动传感器</source>
        <translation>No motion sensor connected</translation>
    </message>
    <message>
        <source>运动传感器可用</source>
        <translation>Motion sensor available</translation>
    </message>
    <message>
        <source>等待运动传感器数据</source>
        <translation>Waiting for motion sensor data</translation>
    </message>
    <message>
        <source>校准时请保持头部稳定</source>
        <translation>Keep your head still while calibrating</translation>
    </message>
    <message>
        <source>正在等待 AirPods 运动传感器数据</source>
        <translation>Waiting for AirPods motion sensor data</translation>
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
        <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
        <translation>This feature uses the camera to recognise your posture. Please allow camera access.</translation>
    </message>
    <message>
        <source>受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。</source>
        <translation>The system restricts camera access. Please check the system's device access restrictions.</translation>
    </message>
    <message>
        <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
        <translation>Camera access was denied. Please turn it back on under Settings › Privacy › Camera in your desktop, or check the access rights of the camera device.</translation>
    </message>
    <message>
        <source>已获授权，可开始监测。</source>
        <translation>Access granted. You can start monitoring.</translation>
    </message>
    <message>
        <source>相机权限状态未知</source>
        <translation>Camera permission status unknown</translation>
    </message>
</context>
</TS>
