<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
    <context>
        <name>Zadadur</name>
        <message>
            <source>Ski Scene Failed to Load</source>
            <translation>滑雪场景加载失败</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>Retry and Start New Run</source>
            <translation>重试并开始新一局</translation>
        </message>
        <message>
            <source>Camera Access Required</source>
            <translation>需要相机权限</translation>
        </message>
        <message>
            <source>Use AirPods</source>
            <translation>使用 AirPods</translation>
        </message>
        <message>
            <source>Allow Camera</source>
            <translation>允许使用相机</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>打开设置</translation>
        </message>
        <message>
            <source>Hit a tree</source>
            <translation>撞到了树</translation>
        </message>
        <message>
            <source>Hit a rock</source>
            <translation>撞到了岩石</translation>
        </message>
        <message>
            <source>Hit the gate</source>
            <translation>撞到了拱门</translation>
        </message>
        <message>
            <source>Hit a fallen log</source>
            <translation>撞到了倒木</translation>
        </message>
        <message>
            <source>Left the course</source>
            <translation>冲出了赛道</translation>
        </message>
        <message>
            <source>Run over</source>
            <translation>本局结束</translation>
        </message>
    </context>
</TS>
