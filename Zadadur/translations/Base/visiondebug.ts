<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待启动</source>
            <translation>Waiting to start</translation>
        </message>
        <message>
            <source>等待摄像头权限</source>
            <translation>Waiting for camera permission</translation>
        </message>
        <message>
            <source>摄像头权限不可用</source>
            <translation>Camera permission unavailable</translation>
        </message>
        <message>
            <source>等待 2D 人体姿态</source>
            <translation>Waiting for a 2D body pose</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>Stopped</translation>
        </message>
        <message>
            <source>未识别到人体</source>
            <translation>No body detected</translation>
        </message>
        <message>
            <source>2D 骨架可用 · 全身关键点可见</source>
            <translation>2D skeleton ready · whole body visible</translation>
        </message>
        <message>
            <source>请确保手腕和脚踝完整入镜</source>
            <translation>Make sure your wrists and ankles are fully in the picture</translation>
        </message>
        <message>
            <source>2D Vision 错误：%@</source>
            <translation>2D Vision error: %@</translation>
        </message>
        <message>
            <source>缺少 2D 调试资源：%@</source>
            <translation>Missing 2D diagnostics resource: %@</translation>
        </message>
        <message>
            <source>2D 页面加载失败：%@</source>
            <translation>The 2D page failed to load: %@</translation>
        </message>
        <message>
            <source>2D 画布进程已终止</source>
            <translation>The 2D canvas process has ended</translation>
        </message>
        <message>
            <source>2D 页面未能确认二维画布</source>
            <translation>The 2D page could not confirm its 2D canvas</translation>
        </message>
        <message>
            <source>2D 页面错误 [%@]：%@</source>
            <translation>2D page error [%@]: %@</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>Unknown error</translation>
        </message>
        <message>
            <source>更新 2D 画布显示设置失败：%@</source>
            <translation>Failed to update the 2D canvas display settings: %@</translation>
        </message>
        <message>
            <source>更新 2D 关键点画布失败：%@</source>
            <translation>Failed to update the 2D keypoint canvas: %@</translation>
        </message>
    </context>
</TS>
