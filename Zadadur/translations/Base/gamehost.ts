<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>摄像头异常，请用鼠标重开</source>
            <translation>Camera problem: restart with the mouse</translation>
        </message>
        <message>
            <source>正在连接手势摄像头…</source>
            <translation>Connecting the gesture camera…</translation>
        </message>
        <message>
            <source>请抬手，让手掌完整进入画面</source>
            <translation>Raise your hand so your whole palm is in view</translation>
        </message>
        <message>
            <source>已检测到手部 · 移动手控制光标</source>
            <translation>Hand detected · move your hand to move the pointer</translation>
        </message>
        <message>
            <source>保持手部位置…</source>
            <translation>Hold your hand there…</translation>
        </message>
        <message>
            <source>将 👆 移到按钮上，停留 3 秒</source>
            <translation>Move 👆 onto the button and hold it there for 3 seconds</translation>
        </message>
        <message>
            <source>%lld × %lld</source>
            <translation>%lld × %lld</translation>
        </message>
        <message>
            <source>Width %lld, height %lld</source>
            <translation>Width %lld, height %lld</translation>
        </message>
        <message>
            <source>Resize camera preview</source>
            <translation>Resize camera preview</translation>
        </message>
        <message>
            <source>Drag to resize camera preview</source>
            <translation>Drag to resize camera preview</translation>
        </message>
        <message>
            <source>返回体感操控</source>
            <translation>Back to Motion Control</translation>
        </message>
        <message>
            <source>游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。</source>
            <translation>The game's page stopped responding or ran into an error. Try again; the details are in the log.</translation>
        </message>
    </context>
</TS>
