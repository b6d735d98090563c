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
            <source>打开隐私设置</source>
            <translation>Open Privacy Settings</translation>
        </message>
        <message>
            <source>请前往桌面环境的设置开启摄像头权限。</source>
            <translation>Please turn on camera access in your desktop's settings.</translation>
        </message>
        <message>
            <source>合成十二生肖需要相机权限来捕捉头部动作。</source>
            <translation>Zodiac Merge needs camera access to follow your head movements.</translation>
        </message>
        <message>
            <source>头部操作 · 合成十二生肖</source>
            <translation>Head Control · Zodiac Merge</translation>
        </message>
        <message>
            <source>操作指南</source>
            <translation>How to Play</translation>
        </message>
        <message>
            <source>如何玩
⬆️：抬头并保持 2 秒
👈：向左转头并保持 2 秒
👉：向右转头并保持 2 秒
⬇️：轻轻低头并保持 2 秒</source>
            <translation>How to play
⬆️: Raise your head and hold for 2 seconds
👈: Turn your head left and hold for 2 seconds
👉: Turn your head right and hold for 2 seconds
⬇️: Lower your head gently and hold for 2 seconds</translation>
        </message>
        <message>
            <source>当前分数</source>
            <translation>Score</translation>
        </message>
        <message>
            <source>最高分数</source>
            <translation>Best Score</translation>
        </message>
        <message>
            <source>头部保持在画面内即可开始操控</source>
            <translation>Keep your head in the picture to start playing</translation>
        </message>
        <message>
            <source>音效</source>
            <translation>Sound Effects</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>Hide Preview</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>Show Preview</translation>
        </message>
        <message>
            <source>切换摄像头</source>
            <translation>Switch Camera</translation>
        </message>
        <message>
            <source>恭喜</source>
            <translation>Congratulations</translation>
        </message>
        <message>
            <source>你唤醒了十二生肖的极致力量！</source>
            <translation>You have awakened the full power of the twelve zodiac animals!</translation>
        </message>
        <message>
            <source>游戏结束</source>
            <translation>Game Over</translation>
        </message>
        <message>
            <source>棋盘已满，练习再来一次吧。</source>
            <translation>The board is full. Practise once more!</translation>
        </message>
    </context>
</TS>
