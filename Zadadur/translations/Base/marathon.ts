<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待人体姿态...</source>
            <translation>Waiting for body pose…</translation>
        </message>
        <message>
            <source>自然站立准备</source>
            <translation>Stand naturally to get ready</translation>
        </message>
        <message>
            <source>开始跑酷</source>
            <translation>Start running</translation>
        </message>
        <message>
            <source>自然站立校准中</source>
            <translation>Calibrating: stand naturally</translation>
        </message>
        <message>
            <source>自然站立校准中...</source>
            <translation>Calibrating: stand naturally…</translation>
        </message>
        <message>
            <source>未检测到人体姿态</source>
            <translation>No body pose detected</translation>
        </message>
        <message>
            <source>画面恢复后继续</source>
            <translation>The run resumes when you are back in the picture</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>The run resumes when the head pose returns</translation>
        </message>
        <message>
            <source>等待有效 AirPods 头部姿态</source>
            <translation>Waiting for a valid AirPods head pose</translation>
        </message>
        <message>
            <source>向左变道</source>
            <translation>Change lane left</translation>
        </message>
        <message>
            <source>向右变道</source>
            <translation>Change lane right</translation>
        </message>
        <message>
            <source>跳跃</source>
            <translation>Jump</translation>
        </message>
        <message>
            <source>下蹲</source>
            <translation>Crouch</translation>
        </message>
        <message>
            <source>完成深圳马拉松 42.195 km</source>
            <translation>Finished the Shenzhen Marathon, 42.195 km</translation>
        </message>
        <message>
            <source>跑酷终止</source>
            <translation>Run ended</translation>
        </message>
        <message>
            <source>撞上横杆</source>
            <translation>Hit an overhead bar</translation>
        </message>
        <message>
            <source>撞上低栏</source>
            <translation>Hit a low hurdle</translation>
        </message>
        <message>
            <source>需要%@，当前是%@</source>
            <translation>Needed: %@. You did: %@</translation>
        </message>
        <message>
            <source>冲出跑道</source>
            <translation>Ran off the track</translation>
        </message>
        <message>
            <source>障碍 %@</source>
            <translation>Obstacles %@</translation>
        </message>
        <message>
            <source>请授权摄像头以识别全身姿态。</source>
            <translation>Allow camera access so that your full-body pose can be recognized.</translation>
        </message>
        <message>
            <source>相机权限不可用，请在桌面环境的设置中允许访问。</source>
            <translation>Camera access is unavailable. Allow it in your desktop environment's settings.</translation>
        </message>
        <message>
            <source>已授权</source>
            <translation>Authorized</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>Unknown camera permission status</translation>
        </message>
        <message>
            <source>动作锁定：%@</source>
            <translation>Action locked: %@</translation>
        </message>
        <message>
            <source>AirPods 动作：%@</source>
            <translation>AirPods action: %@</translation>
        </message>
        <message>
            <source>自动化动作：%@</source>
            <translation>Automation action: %@</translation>
        </message>
        <message>
            <source>自动化输入：%@</source>
            <translation>Automation input: %@</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>Paused</translation>
        </message>
        <message>
            <source>等待选择操控方式</source>
            <translation>Waiting for a control choice</translation>
        </message>
        <message>
            <source>请选择摄像头或 AirPods</source>
            <translation>Choose Camera or AirPods</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>Stopped</translation>
        </message>
        <message>
            <source>请让肩部和髋部完整入镜，站稳片刻以启用跳跃</source>
            <translation>Keep your shoulders and hips in the picture and stand still a moment to enable jumping</translation>
        </message>
        <message>
            <source>体感输入：向左变道</source>
            <translation>Body input: change lane left</translation>
        </message>
        <message>
            <source>体感输入：向右变道</source>
            <translation>Body input: change lane right</translation>
        </message>
        <message>
            <source>站立已确认</source>
            <translation>Standing confirmed</translation>
        </message>
        <message>
            <source>站立检测中</source>
            <translation>Checking your stance</translation>
        </message>
        <message>
            <source>体感输入：跳跃</source>
            <translation>Body input: jump</translation>
        </message>
        <message>
            <source>体感输入：下蹲</source>
            <translation>Body input: crouch</translation>
        </message>
        <message>
            <source>摆动跑步</source>
            <translation>Swing your arms and run</translation>
        </message>
        <message>
            <source>站立，角色已停止</source>
            <translation>Standing: the runner has stopped</translation>
        </message>
        <message>
            <source>动作冷却中</source>
            <translation>Action cooling down</translation>
        </message>
        <message>
            <source>继续跑酷</source>
            <translation>Keep running</translation>
        </message>
        <message>
            <source>摄像头尚未就绪</source>
            <translation>The camera is not ready yet</translation>
        </message>
        <message>
            <source>相机异常：%@</source>
            <translation>Camera error: %@</translation>
        </message>
        <message>
            <source>左右操控已镜像</source>
            <translation>Left and right controls mirrored</translation>
        </message>
        <message>
            <source>左右操控默认方向</source>
            <translation>Left and right controls in the default direction</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods calibrated</translation>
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
            <source>AirPods 异常：%@</source>
            <translation>AirPods error: %@</translation>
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
            <source>已切换为纯 AirPods 漂移补偿</source>
            <translation>Switched to AirPods-only drift compensation</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>Camera-assisted correction is on</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>No usable camera found</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>Keyboard debug · Camera off</translation>
        </message>
        <message>
            <source>按住 W 跑步，按住 Shift 加速巡览</source>
            <translation>Hold W to run, hold Shift to speed through the scene</translation>
        </message>
        <message>
            <source>体感模式需要相机权限</source>
            <translation>Motion control needs camera access</translation>
        </message>
        <message>
            <source>PAUSE</source>
            <translation>PAUSE</translation>
        </message>
        <message>
            <source>RUN</source>
            <translation>RUN</translation>
        </message>
        <message>
            <source>FALL</source>
            <translation>FALL</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>STOP</translation>
        </message>
        <message>
            <source>原地摆臂、抬膝开始跑步 · 左右倾斜变道</source>
            <translation>Swing your arms and lift your knees to run · Lean left or right to change lanes</translation>
        </message>
        <message>
            <source>前方：</source>
            <translation>Ahead: </translation>
        </message>
        <message>
            <source>保持节奏</source>
            <translation>Keep the pace</translation>
        </message>
        <message>
            <source>站立</source>
            <translation>Standing</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>Detecting</translation>
        </message>
        <message>
            <source>跑酷场景加载失败</source>
            <translation>The run scene failed to load</translation>
        </message>
        <message>
            <source>MARATHON FINISHED</source>
            <translation>MARATHON FINISHED</translation>
        </message>
        <message>
            <source>RUN FAILED</source>
            <translation>RUN FAILED</translation>
        </message>
        <message>
            <source>得分</source>
            <translation>Score</translation>
        </message>
        <message>
            <source>距离</source>
            <translation>Distance</translation>
        </message>
        <message>
            <source>通过</source>
            <translation>Cleared</translation>
        </message>
        <message>
            <source>zavir</source>
            <translation>zavir</translation>
        </message>
        <message>
            <source>跑步数据</source>
            <translation>Run data</translation>
        </message>
        <message>
            <source>通过障碍</source>
            <translation>Obstacles cleared</translation>
        </message>
        <message>
            <source>左右倾斜变道 · 摆臂抬膝跑步 · 双脚同步跳起 · 静止即停</source>
            <translation>Lean to change lanes · Swing your arms and lift your knees to run · Jump with both feet · Stand still to stop</translation>
        </message>
        <message>
            <source>头部姿态变道、跳跃和下蹲 · 固定巡航速度</source>
            <translation>Change lanes, jump and crouch with your head · Steady cruising speed</translation>
        </message>
    </context>
</TS>
