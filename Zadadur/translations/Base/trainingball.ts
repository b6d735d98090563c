<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>Data file not found: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>Level</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>Waiting to load...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>Level %d: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ Hits: %d/%d  Missed: %d  Success rate: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>Level %d passed!</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>Success</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Failed</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>Score: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>Hits: %d  Missed: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>Success rate: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>All levels passed!</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>Next level: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>Retry: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>The full-body training ball uses the camera to follow your whole body.</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Failed to Load</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>Level %d
%@</translation>
        </message>
        <message>
            <source>请站在屏幕前 2 米左右，确保全身在画面中</source>
            <translation>Stand about 2 meters in front of the screen with your whole body in the picture</translation>
        </message>
        <message>
            <source>全部完成，点击开始</source>
            <translation>All done, tap to start</translation>
        </message>
        <message>
            <source>左手碰触左上圆</source>
            <translation>Touch the upper-left circle with your left hand</translation>
        </message>
        <message>
            <source>右手碰触右上圆</source>
            <translation>Touch the upper-right circle with your right hand</translation>
        </message>
        <message>
            <source>右脚碰触右下圆</source>
            <translation>Touch the lower-right circle with your right foot</translation>
        </message>
        <message>
            <source>左脚碰触左下圆</source>
            <translation>Touch the lower-left circle with your left foot</translation>
        </message>
        <message>
            <source>双手同时触碰上方两个圆</source>
            <translation>Touch both upper circles with both hands at once</translation>
        </message>
        <message>
            <source>双脚同时触碰下方两个圆</source>
            <translation>Touch both lower circles with both feet at once</translation>
        </message>
        <message>
            <source>请将%@移动到绿色圆形</source>
            <translation>Move your %@ onto the green circle</translation>
        </message>
        <message>
            <source>完成！继续：%@</source>
            <translation>Done! Next: %@</translation>
        </message>
        <message>
            <source>左手</source>
            <translation>left hand</translation>
        </message>
        <message>
            <source>右手</source>
            <translation>right hand</translation>
        </message>
        <message>
            <source>右脚</source>
            <translation>right foot</translation>
        </message>
        <message>
            <source>左脚</source>
            <translation>left foot</translation>
        </message>
        <message>
            <source>开始游戏</source>
            <translation>Start Game</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>Full-Body Training Ball</translation>
        </message>
        <message>
            <source>这是一款结合体感识别与 3D 场景互动的运动锻炼模块，让运动变得有趣。

• 原理：通过摄像头捕捉全身动作，驱动角色采集小球，引导颈肩、躯干与四肢做出大幅度的主动活动。
• 可能获益：改善身体协调性，缓解久坐带来的颈背僵硬，提升核心力量。
• 适用人群：久坐办公族、缺乏运动人群、需要全身协调训练的用户。</source>
            <translation>An exercise module that combines motion recognition with an interactive 3D scene to make exercise fun.

• How it works: the camera captures your whole-body movements, which steer the character to collect balls and lead your neck, shoulders, trunk and limbs through large active movements.
• Possible benefits: better body coordination, less neck and back stiffness from long sitting, a stronger core.
• Who it is for: office workers who sit a lot, people who move too little, anyone who wants whole-body coordination training.</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>Camera access</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>This feature uses the camera to recognise your posture. Please allow camera access.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>Camera access was denied. Please turn it back on under Settings › Privacy › Camera in your desktop, or check the access rights of the camera device.</translation>
        </message>
        <message>
            <source>权限状态未知</source>
            <translation>Permission status unknown</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>Open Settings</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>Allow Camera Access</translation>
        </message>
        <message>
            <source>开始前请确认：
• 把摄像头固定在合适位置
• 站立距离屏幕 1.5~2 米，保证全身入镜
• 保持室内明亮，避免背光</source>
            <translation>Before you start, make sure that:
• the camera is fixed in a good position
• you stand 1.5–2 meters from the screen with your whole body in the picture
• the room is bright and you are not backlit</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>Start Practice</translation>
        </message>
        <message>
            <source>开始新手引导</source>
            <translation>Start the Tutorial</translation>
        </message>
        <message>
            <source>重新学习</source>
            <translation>Learn Again</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>Couldn't read the pose data.</translation>
        </message>
    </context>
</TS>
