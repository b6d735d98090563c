<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>Zadadur</name>
        <message>
            <source>平视</source>
            <translation>Looking straight</translation>
        </message>
        <message>
            <source>左转</source>
            <translation>Turn left</translation>
        </message>
        <message>
            <source>右转</source>
            <translation>Turn right</translation>
        </message>
        <message>
            <source>低头</source>
            <translation>Look down</translation>
        </message>
        <message>
            <source>检测中...</source>
            <translation>Detecting...</translation>
        </message>
        <message>
            <source>燃料舱</source>
            <translation>Fuel pod</translation>
        </message>
        <message>
            <source>生命舱</source>
            <translation>Life-support pod</translation>
        </message>
        <message>
            <source>能量核</source>
            <translation>Energy core</translation>
        </message>
        <message>
            <source>等待头部检测...</source>
            <translation>Waiting for head detection...</translation>
        </message>
        <message>
            <source>等待检测头部</source>
            <translation>Waiting to detect your head</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>Paused</translation>
        </message>
        <message>
            <source>继续游戏</source>
            <translation>Resume game</translation>
        </message>
        <message>
            <source>驾驶舱视角</source>
            <translation>Cockpit view</translation>
        </message>
        <message>
            <source>自由视图</source>
            <translation>Free view</translation>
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
            <source>训练完成</source>
            <translation>Training complete</translation>
        </message>
        <message>
            <source>全部补给已完成</source>
            <translation>All supplies done</translation>
        </message>
        <message>
            <source>补给 %d：%@ %@</source>
            <translation>Supply %d: %@ %@</translation>
        </message>
        <message>
            <source>视角 横向 %.0f 纵向 %.0f 深度 %.0f</source>
            <translation>View x %.0f y %.0f depth %.0f</translation>
        </message>
        <message>
            <source>视角 偏航 %.0f° 俯仰 %.0f° 横滚 %.0f°</source>
            <translation>View yaw %.0f° pitch %.0f° roll %.0f°</translation>
        </message>
        <message>
            <source>撞上陨石</source>
            <translation>Hit a meteor</translation>
        </message>
        <message>
            <source>燃料耗尽</source>
            <translation>Out of fuel</translation>
        </message>
        <message>
            <source>方向锁定，抢到补给就能续航</source>
            <translation>Direction locked: grab the supply to keep flying</translation>
        </message>
        <message>
            <source>方向偏离，错过补给会损失燃料</source>
            <translation>Off course: missing the supply costs fuel</translation>
        </message>
        <message>
            <source>撞上陨石，航行终止</source>
            <translation>Hit a meteor: flight over</translation>
        </message>
        <message>
            <source>采集%@，燃料 %d%%</source>
            <translation>Collected %@, fuel %d%%</translation>
        </message>
        <message>
            <source>错过补给，燃料剩余 %d%%</source>
            <translation>Supply missed, %d%% fuel left</translation>
        </message>
        <message>
            <source>请授权前置摄像头以继续。</source>
            <translation>Please allow camera access to continue.</translation>
        </message>
        <message>
            <source>未获得相机权限</source>
            <translation>No camera permission</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>Unknown camera permission status</translation>
        </message>
        <message>
            <source>检测到头部 偏航 %.1f° 俯仰 %.1f°</source>
            <translation>Head detected, yaw %.1f° pitch %.1f°</translation>
        </message>
        <message>
            <source>请保持头部在画面内</source>
            <translation>Keep your head in the picture</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>No head detected</translation>
        </message>
        <message>
            <source>相机异常：</source>
            <translation>Camera error:</translation>
        </message>
        <message>
            <source>校准完成，开始控制</source>
            <translation>Calibrated: start steering</translation>
        </message>
        <message>
            <source>请在桌面环境的隐私设置中允许摄像头访问，或检查摄像头设备的访问权限，以开启辅助纠偏。当前仍可使用 AirPods 操控。</source>
            <translation>Allow camera access in your desktop's privacy settings, or check the access rights of the camera device, to turn on the assisted correction. You can still steer with AirPods.</translation>
        </message>
        <message>
            <source>当前 AirPods 输入不支持摄像头辅助纠偏</source>
            <translation>This AirPods input does not support camera-assisted correction</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>No usable camera found</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>Camera-Assisted Correction</translation>
        </message>
        <message>
            <source>打开摄像头设置</source>
            <translation>Open Camera Settings</translation>
        </message>
        <message>
            <source>好</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>关闭摄像头辅助纠偏</source>
            <translation>Turn off camera-assisted correction</translation>
        </message>
        <message>
            <source>开启摄像头辅助纠偏</source>
            <translation>Turn on camera-assisted correction</translation>
        </message>
        <message>
            <source>已开启</source>
            <translation>On</translation>
        </message>
        <message>
            <source>已关闭</source>
            <translation>Off</translation>
        </message>
        <message>
            <source>使用摄像头校正 AirPods 左右偏移</source>
            <translation>The camera corrects the AirPods' left-right drift</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 漂移补偿</source>
            <translation>Using AirPods drift compensation only</translation>
        </message>
        <message>
            <source>隐藏摄像头预览</source>
            <translation>Hide Camera Preview</translation>
        </message>
        <message>
            <source>显示摄像头预览</source>
            <translation>Show Camera Preview</translation>
        </message>
        <message>
            <source>任务失败</source>
            <translation>Mission failed</translation>
        </message>
        <message>
            <source>保持平视并校准</source>
            <translation>Look straight ahead and calibrate</translation>
        </message>
        <message>
            <source>公里</source>
            <translation>km</translation>
        </message>
        <message>
            <source>公里/小时</source>
            <translation>km/h</translation>
        </message>
        <message>
            <source>切换视角</source>
            <translation>Switch view</translation>
        </message>
        <message>
            <source>改用摄像头</source>
            <translation>Use the camera instead</translation>
        </message>
        <message>
            <source>星舰场景加载失败</source>
            <translation>Starship scene failed to load</translation>
        </message>
        <message>
            <source>漏过</source>
            <translation>Missed</translation>
        </message>
        <message>
            <source>燃料</source>
            <translation>Fuel</translation>
        </message>
        <message>
            <source>相机权限被拒绝，无法开始教学。请前往设置授予权限。</source>
            <translation>Camera access was denied, so the tutorial cannot start. Grant access in Settings.</translation>
        </message>
        <message>
            <source>稳定</source>
            <translation>Stability</translation>
        </message>
        <message>
            <source>补给</source>
            <translation>Supplies</translation>
        </message>
        <message>
            <source>补给航线完成</source>
            <translation>Supply route complete</translation>
        </message>
        <message>
            <source>请重新开始，再次尝试。</source>
            <translation>Start again and try once more.</translation>
        </message>
        <message>
            <source>连击</source>
            <translation>Combo</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>速度</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>采集</source>
            <translation>Collected</translation>
        </message>
        <message>
            <source>里程</source>
            <translation>Distance</translation>
        </message>
        <message>
            <source>里程：%.1f 公里</source>
            <translation>Distance: %.1f km</translation>
        </message>
        <message>
            <source>重新开始</source>
            <translation>Restart</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>Retry</translation>
        </message>
        <message>
            <source>飞行数据</source>
            <translation>Flight data</translation>
        </message>
        <message>
            <source>完成教学后，平视保持 1 秒即可开始</source>
            <translation>After the tutorial, look straight ahead for 1 second to start</translation>
        </message>
        <message>
            <source>已获授权，可开始新手教学。</source>
            <translation>Access granted. You can start the tutorial.</translation>
        </message>
        <message>
            <source>Look Forward</source>
            <translation>Look Forward</translation>
        </message>
        <message>
            <source>Look Left</source>
            <translation>Look Left</translation>
        </message>
        <message>
            <source>Look Right</source>
            <translation>Look Right</translation>
        </message>
        <message>
            <source>Look Down</source>
            <translation>Look Down</translation>
        </message>
        <message>
            <source>Hold</source>
            <translation>Hold</translation>
        </message>
        <message>
            <source>AirPods 已校准，等待头部动作</source>
            <translation>AirPods calibrated, waiting for head movement</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods calibrated</translation>
        </message>
        <message>
            <source>检测到头部 yaw %.1f° pitch %.1f°</source>
            <translation>Head detected yaw %.1f° pitch %.1f°</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>AirPods input: %@</translation>
        </message>
        <message>
            <source>保持平视 1 秒开始 (%d%%)</source>
            <translation>Look straight ahead for 1 second to start (%d%%)</translation>
        </message>
        <message>
            <source>检测到平视保持，正在启动...</source>
            <translation>Straight-ahead hold detected, starting...</translation>
        </message>
        <message>
            <source>已完成所有步骤，随时可以开始。</source>
            <translation>All steps done. You can start at any time.</translation>
        </message>
        <message>
            <source>平视并保持 1 秒也可开始</source>
            <translation>You can also start by looking straight ahead for 1 second</translation>
        </message>
        <message>
            <source>步骤 %d/%d：请%@并保持 1 秒</source>
            <translation>Step %d/%d: %@ and hold for 1 second</translation>
        </message>
        <message>
            <source>请先授予相机权限</source>
            <translation>Please grant camera access first</translation>
        </message>
        <message>
            <source>校准完成，准备开始</source>
            <translation>Calibration complete, ready to start</translation>
        </message>
        <message>
            <source>键盘调试</source>
            <translation>Keyboard Debug</translation>
        </message>
        <message>
            <source>新手教学</source>
            <translation>Tutorial</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>Start Practice</translation>
        </message>
        <message>
            <source>重新查看新手教学</source>
            <translation>Review the Tutorial</translation>
        </message>
        <message>
            <source>已完成</source>
            <translation>Completed</translation>
        </message>
        <message>
            <source>正在进行</source>
            <translation>In progress</translation>
        </message>
        <message>
            <source>等待检测</source>
            <translation>Waiting for detection</translation>
        </message>
        <message>
            <source>进行中</source>
            <translation>In Progress</translation>
        </message>
        <message>
            <source>未开始</source>
            <translation>Not Started</translation>
        </message>
        <message>
            <source>选择后可在游戏中随时切换</source>
            <translation>You can switch at any time during the game</translation>
        </message>
        <message>
            <source>识别头部姿态</source>
            <translation>Recognizes head posture</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的颈部训练模块，在轻度颈部运动的同时完成专注和策略练习：

• 原理：通过头部转动来驾驶星舰穿越障碍物，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于缓解长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>A neck-training module built on exercise principles: focus and strategy practice while you gently move your neck.

• How it works: turn your head to fly the starship through obstacles, guiding the cervical spine through active flexion, extension and rotation in several directions and activating the deep neck stabilizers.
• Possible benefits: may help relieve neck and shoulder soreness, fatigue and discomfort from long periods of looking down, desk work or study.
• For: people who sit at a desk for long hours, students who study bent over a desk, and people who often look down at their phones.

This app is an exercise aid, not a medical device, and does not provide medical diagnosis or treatment. If you have neck discomfort, a history of injury or health concerns, please consult a medical professional.</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>No AirPods head pose detected</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>The run resumes when the head pose returns</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>AirPods error: %@</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>Keyboard debug · Camera off</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>Waiting for AirPods to connect</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>Connect and calibrate your AirPods</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>Detecting</translation>
        </message>
        <message>
            <source>向左</source>
            <translation>Left</translation>
        </message>
        <message>
            <source>向右</source>
            <translation>Right</translation>
        </message>
        <message>
            <source>当前 %@ · %@</source>
            <translation>Current: %@ · %@</translation>
        </message>
        <message>
            <source>左转</source>
            <comment>ski turn</comment>
            <translation>Turn left</translation>
        </message>
        <message>
            <source>右转</source>
            <comment>ski turn</comment>
            <translation>Turn right</translation>
        </message>
    </context>
</TS>
