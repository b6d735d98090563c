<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Zadadur</name>
    <message>
        <source>平视 · 左</source>
        <translation>Straight · Left</translation>
    </message>
    <message>
        <source>平视 · 中</source>
        <translation>Straight · Center</translation>
    </message>
    <message>
        <source>平视 · 右</source>
        <translation>Straight · Right</translation>
    </message>
    <message>
        <source>检测不到头部</source>
        <translation>No Head Detected</translation>
    </message>
    <message>
        <source>请调整姿势或光线</source>
        <translation>Please adjust your posture or the lighting</translation>
    </message>
    <message>
        <source>抬头 · 左</source>
        <translation>Head Up · Left</translation>
    </message>
    <message>
        <source>抬头 · 右</source>
        <translation>Head Up · Right</translation>
    </message>
    <message>
        <source>轻微低头 (&lt;10%)</source>
        <translation>Slightly Down (&lt;10%)</translation>
    </message>
    <message>
        <source>中度低头 (10-20%)</source>
        <translation>Moderately Down (10-20%)</translation>
    </message>
    <message>
        <source>保持警觉，注意改善姿态</source>
        <translation>Stay alert and improve your posture</translation>
    </message>
    <message>
        <source>严重低头 (&gt;20%)</source>
        <translation>Severely Down (&gt;20%)</translation>
    </message>
    <message>
        <source>请迅速抬头，避免颈椎受压</source>
        <translation>Raise your head now to take the load off your neck</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>AirPods</source>
        <translation>AirPods</translation>
    </message>
    <message>
        <source>基于摄像头在本机识别头部姿态，不上传视频。</source>
        <translation>Recognizes your head posture on this computer with the camera; no video is uploaded.</translation>
    </message>
    <message>
        <source>使用 AirPods 运动传感器并自动补偿漂移；摄像头辅助纠偏可选。</source>
        <translation>Uses the AirPods motion sensors and compensates drift automatically; camera-assisted correction is optional.</translation>
    </message>
    <message>
        <source>保存会话数据失败：</source>
        <translation>Failed to save session data: </translation>
    </message>
    <message>
        <source>无法打开会话数据库：%@</source>
        <translation>Cannot open the session database: %@</translation>
    </message>
    <message>
        <source>会话数据库操作失败：%@</source>
        <translation>Session database error: %@</translation>
    </message>
    <message>
        <source>会话记录文件无法读取，已移至 %@；新的会话将记录在新文件中。</source>
        <translation>The session history file could not be read and was moved to %@; new sessions are recorded in a new file.</translation>
    </message>
</context>
</TS>
