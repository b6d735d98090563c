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
            <translation>Controls</translation>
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
        <message>
            <source>保持低头 1 秒开始 (%d%%)</source>
            <translation>Keep your head down for 1 second to start (%d%%)</translation>
        </message>
        <message>
            <source>轻轻低头并保持 1 秒也可开始</source>
            <translation>You can also start by gently lowering your head for 1 second</translation>
        </message>
        <message>
            <source>检测到低头，正在启动...</source>
            <translation>Head down detected, starting...</translation>
        </message>
        <message>
            <source>校准完成，准备开始练习</source>
            <translation>Calibrated. Get ready to practise</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的头控 3D 训练模块，帮助你更好地进行颈部运动：

• 原理：通过头部转动触发棋盘的上、下、左、右滑动，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于减轻长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>A head-controlled 3D training module built on exercise principles that helps you move your neck better:

• How it works: turning your head slides the board up, down, left or right, guiding the cervical spine through active flexion, extension and rotation in many directions and activating the deep stabilising muscles of the neck.
• Possible benefits: may help ease neck and shoulder aches, fatigue and discomfort that come with looking down for long periods or sitting at a desk for work or study.
• Who it is for: people who sit at work for long hours, students who spend long hours at a desk, people who often look down at their phones, and others.

This app is an exercise aid, not a medical device, and provides no medical diagnosis or treatment. If you have neck discomfort, a history of injury or health concerns, please consult a qualified physician.</translation>
        </message>
    </context>
</TS>
