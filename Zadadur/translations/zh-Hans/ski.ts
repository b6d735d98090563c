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
        <message>
            <source>Waiting for control selection</source>
            <translation>等待选择控制方式</translation>
        </message>
        <message>
            <source>Choose Camera or AirPods</source>
            <translation>请选择摄像头或 AirPods</translation>
        </message>
        <message>
            <source>Face the camera and stand naturally with arms uncrossed to calibrate…</source>
            <translation>请面向摄像头自然站立、双臂不要交叉，以完成校准…</translation>
        </message>
        <message>
            <source>Keyboard debug · Camera off</source>
            <translation>键盘调试 · 摄像头已关闭</translation>
        </message>
        <message>
            <source>AirPods calibrated</source>
            <translation>AirPods 已校准</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>已暂停</translation>
        </message>
        <message>
            <source>Getting back up…</source>
            <translation>正在重新站起…</translation>
        </message>
        <message>
            <source>Ski patrol rescue in progress…</source>
            <translation>滑雪巡逻队正在救援…</translation>
        </message>
        <message>
            <source>No body pose detected. The game will resume when tracking returns.</source>
            <translation>未检测到人体姿态。恢复追踪后游戏将继续。</translation>
        </message>
        <message>
            <source>Stand naturally with arms uncrossed to calibrate 2D controls…</source>
            <translation>请自然站立、双臂不要交叉，以校准 2D 控制…</translation>
        </message>
        <message>
            <source>Keep your pelvis and an arm visible</source>
            <translation>请保持骨盆和一只手臂在画面中</translation>
        </message>
        <message>
            <source>Stand facing the camera with your shoulders and hips visible</source>
            <translation>请面向摄像头站立，并让肩膀和臀部入镜</translation>
        </message>
        <message>
            <source>Stand naturally and return your arms to the center</source>
            <translation>请自然站立，并将双臂收回到身体中间</translation>
        </message>
        <message>
            <source>Body input: Jump</source>
            <translation>身体输入：跳跃</translation>
        </message>
        <message>
            <source>Body input: Full squat</source>
            <translation>身体输入：深蹲</translation>
        </message>
        <message>
            <source>Body input: Centered</source>
            <translation>身体输入：居中</translation>
        </message>
        <message>
            <source>Body input: Turn left</source>
            <translation>身体输入：左转</translation>
        </message>
        <message>
            <source>Body input: Turn right</source>
            <translation>身体输入：右转</translation>
        </message>
        <message>
            <source>No AirPods head pose detected</source>
            <translation>未检测到 AirPods 头部姿态</translation>
        </message>
        <message>
            <source>AirPods: holding left turn</source>
            <translation>AirPods：保持左转</translation>
        </message>
        <message>
            <source>AirPods: holding right turn</source>
            <translation>AirPods：保持右转</translation>
        </message>
        <message>
            <source>AirPods tilt: centered</source>
            <translation>AirPods 倾斜：居中</translation>
        </message>
        <message>
            <source>AirPods input: %@</source>
            <translation>AirPods 输入：%@</translation>
        </message>
        <message>
            <source>level, facing left</source>
            <translation>水平，朝向左侧</translation>
        </message>
        <message>
            <source>level and centered</source>
            <translation>水平且居中</translation>
        </message>
        <message>
            <source>level, facing right</source>
            <translation>水平，朝向右侧</translation>
        </message>
        <message>
            <source>head not detected</source>
            <translation>未检测到头部</translation>
        </message>
        <message>
            <source>looking up and left</source>
            <translation>向左上方看</translation>
        </message>
        <message>
            <source>looking up and right</source>
            <translation>向右上方看</translation>
        </message>
        <message>
            <source>slight downward tilt</source>
            <translation>轻微低头</translation>
        </message>
        <message>
            <source>moderate downward tilt</source>
            <translation>中度低头</translation>
        </message>
        <message>
            <source>steep downward tilt</source>
            <translation>严重低头</translation>
        </message>
        <message>
            <source>Camera error: %@</source>
            <translation>摄像头错误：%@</translation>
        </message>
        <message>
            <source>AirPods error: %@</source>
            <translation>AirPods 错误：%@</translation>
        </message>
        <message>
            <source>AirPods monitoring has not started</source>
            <translation>AirPods 监测尚未开始</translation>
        </message>
        <message>
            <source>This device or headset does not support head tracking</source>
            <translation>此设备或耳机不支持头部追踪</translation>
        </message>
        <message>
            <source>Bluetooth access is required</source>
            <translation>需要蓝牙权限</translation>
        </message>
        <message>
            <source>Bluetooth access was denied. Enable it in your desktop's settings.</source>
            <translation>蓝牙权限被拒绝。请在桌面系统的设置中开启。</translation>
        </message>
        <message>
            <source>Bluetooth access is restricted by the system</source>
            <translation>蓝牙权限受到系统限制</translation>
        </message>
        <message>
            <source>Motion data access is required</source>
            <translation>需要运动数据权限</translation>
        </message>
        <message>
            <source>Motion access was denied. Enable it in your desktop's settings.</source>
            <translation>运动权限被拒绝。请在桌面系统的设置中开启。</translation>
        </message>
        <message>
            <source>Motion access is restricted by the system</source>
            <translation>运动权限受到系统限制</translation>
        </message>
        <message>
            <source>Connect AirPods that support dynamic head tracking</source>
            <translation>请连接支持动态头部追踪的 AirPods</translation>
        </message>
        <message>
            <source>AirPods connected. Look straight ahead to calibrate.</source>
            <translation>AirPods 已连接。请平视前方以完成校准。</translation>
        </message>
        <message>
            <source>Look straight ahead, then select Calibrate AirPods</source>
            <translation>请平视前方，然后选择“校准 AirPods”</translation>
        </message>
        <message>
            <source>AirPods head tracking is active</source>
            <translation>AirPods 头部追踪已启用</translation>
        </message>
        <message>
            <source>AirPods disconnected</source>
            <translation>AirPods 已断开连接</translation>
        </message>
        <message>
            <source>Camera access granted</source>
            <translation>已获得摄像头权限</translation>
        </message>
        <message>
            <source>Allow camera access to detect body rotation and full-body movements on this computer.</source>
            <translation>允许访问摄像头，以便在这台电脑上检测身体转动和全身动作。</translation>
        </message>
        <message>
            <source>Camera access is unavailable. Enable it in your desktop's settings, or check the access rights of the camera device.</source>
            <translation>无法使用摄像头。请在桌面系统的设置中开启，或检查摄像头设备的访问权限。</translation>
        </message>
        <message>
            <source>Unknown camera permission status</source>
            <translation>未知的摄像头权限状态</translation>
        </message>
        <message>
            <source>Using AirPods-only drift compensation</source>
            <translation>仅使用 AirPods 漂移补偿</translation>
        </message>
        <message>
            <source>Motion Skiing</source>
            <translation>体感滑雪</translation>
        </message>
        <message>
            <source>Open Bluetooth Settings</source>
            <translation>打开蓝牙设置</translation>
        </message>
        <message>
            <source>Open Privacy Settings</source>
            <translation>打开隐私设置</translation>
        </message>
    </context>
</TS>
