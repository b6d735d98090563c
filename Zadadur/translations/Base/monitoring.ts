<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>AirPods 监测未启动</source>
            <translation>AirPods monitoring is not running</translation>
        </message>
        <message>
            <source>当前设备或耳机不支持头部姿态传感器</source>
            <translation>This device or these headphones have no head-pose sensor</translation>
        </message>
        <message>
            <source>需要授权蓝牙访问</source>
            <translation>Bluetooth access needs your permission</translation>
        </message>
        <message>
            <source>蓝牙权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>Bluetooth access was denied. Please allow it in your desktop's settings</translation>
        </message>
        <message>
            <source>蓝牙访问受系统限制</source>
            <translation>Bluetooth access is restricted by the system</translation>
        </message>
        <message>
            <source>需要授权访问运动数据</source>
            <translation>Access to motion data needs your permission</translation>
        </message>
        <message>
            <source>运动数据权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>Motion data access was denied. Please allow it in your desktop's settings</translation>
        </message>
        <message>
            <source>运动数据访问受系统限制</source>
            <translation>Motion data access is restricted by the system</translation>
        </message>
        <message>
            <source>请连接支持动态头部追踪的 AirPods</source>
            <translation>Please connect AirPods that support dynamic head tracking</translation>
        </message>
        <message>
            <source>AirPods 已连接，请保持平视以完成校准</source>
            <translation>AirPods connected. Keep looking straight ahead to finish calibration</translation>
        </message>
        <message>
            <source>请保持自然平视，然后点击校准 AirPods</source>
            <translation>Look straight ahead naturally, then click Calibrate AirPods</translation>
        </message>
        <message>
            <source>正在使用 AirPods 监测头部姿态</source>
            <translation>Monitoring head posture with AirPods</translation>
        </message>
        <message>
            <source>AirPods 已断开连接</source>
            <translation>AirPods disconnected</translation>
        </message>
        <message>
            <source>操作无法完成。（%@错误%d。）</source>
            <translation>The operation couldn’t be completed. (%@ error %d.)</translation>
        </message>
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
            <source>未选择摄像头</source>
            <translation>No camera selected</translation>
        </message>
        <message>
            <source>无摄像头</source>
            <translation>No camera</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>No usable camera found</translation>
        </message>
        <message>
            <source>未检测到摄像头</source>
            <translation>No camera found</translation>
        </message>
        <message>
            <source>未检测到头部，请调整坐姿、距离或光线。</source>
            <translation>No head detected. Please adjust your posture, distance or lighting.</translation>
        </message>
        <message>
            <source>AirPods 未连接，请连接 AirPods，或者切换到摄像头方式</source>
            <translation>AirPods are not connected. Please connect your AirPods or switch to the camera.</translation>
        </message>
        <message>
            <source>蓝牙权限尚未授权</source>
            <translation>Bluetooth permission not granted yet</translation>
        </message>
        <message>
            <source>蓝牙权限已关闭</source>
            <translation>Bluetooth permission is off</translation>
        </message>
        <message>
            <source>蓝牙权限受限</source>
            <translation>Bluetooth permission is restricted</translation>
        </message>
        <message>
            <source>未连接运动传感器</source>
            <translation>No motion sensor connected</translation>
        </message>
        <message>
            <source>运动传感器可用</source>
            <translation>Motion sensor available</translation>
        </message>
        <message>
            <source>等待运动传感器数据</source>
            <translation>Waiting for motion sensor data</translation>
        </message>
        <message>
            <source>校准时请保持头部稳定</source>
            <translation>Keep your head still while calibrating</translation>
        </message>
        <message>
            <source>正在等待 AirPods 运动传感器数据</source>
            <translation>Waiting for AirPods motion sensor data</translation>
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
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>This feature uses the camera to recognise your posture. Please allow camera access.</translation>
        </message>
        <message>
            <source>受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。</source>
            <translation>The system restricts camera access. Please check the system's device access restrictions.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>Camera access was denied. Please turn it back on under Settings › Privacy › Camera in your desktop, or check the access rights of the camera device.</translation>
        </message>
        <message>
            <source>已获授权，可开始监测。</source>
            <translation>Access granted. You can start monitoring.</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>Unknown camera permission status</translation>
        </message>
        <message>
            <source>颈椎健康监测</source>
            <translation>Neck Health Monitoring</translation>
        </message>
        <message>
            <source>健康监测</source>
            <translation>Health Monitoring</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>严重低头</source>
            <translation>Severe Neck Bend</translation>
        </message>
        <message>
            <source>中度低头</source>
            <translation>Moderate Neck Bend</translation>
        </message>
        <message>
            <source>AirPods 未连接</source>
            <translation>AirPods not connected</translation>
        </message>
        <message>
            <source>AirPods 已连接</source>
            <translation>AirPods connected</translation>
        </message>
        <message>
            <source>开始监测</source>
            <translation>Start Monitoring</translation>
        </message>
        <message>
            <source>停止监测</source>
            <translation>Stop Monitoring</translation>
        </message>
        <message>
            <source>会话未被保存：%@</source>
            <translation>The session is not being stored: %@</translation>
        </message>
        <message>
            <source>摄像头没有画面，请检查摄像头或视频文件能否使用。</source>
            <translation>The camera delivers no picture; check that the camera or the video file works.</translation>
        </message>
        <message>
            <source>轻微低头</source>
            <translation>Slightly Down</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>Allow Camera Access</translation>
        </message>
        <message>
            <source>查看设置</source>
            <translation>View Settings</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>Open Settings</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>Open Settings</translation>
        </message>
        <message>
            <source>运动传感器监测中</source>
            <translation>Motion sensor monitoring</translation>
        </message>
        <message>
            <source>重新校准</source>
            <translation>Recalibrate</translation>
        </message>
        <message>
            <source>校准 AirPods</source>
            <translation>Calibrate AirPods</translation>
        </message>
        <message>
            <source>选择监测方式后即可开始实时监测颈椎姿态</source>
            <translation>Choose a monitoring method to start watching your neck posture live</translation>
        </message>
        <message>
            <source>正在根据你的姿态实时更新长颈鹿示意图</source>
            <translation>The giraffe follows your posture live</translation>
        </message>
        <message>
            <source>摄像头模式在本机识别头部姿态；AirPods 模式基于耳机运动传感器。</source>
            <translation>Camera mode recognizes your head pose on this computer; AirPods mode uses the earbuds' motion sensors.</translation>
        </message>
        <message>
            <source>开始 AirPods 监测后，请保持自然平视并完成校准。</source>
            <translation>After starting AirPods monitoring, look straight ahead naturally and complete the calibration.</translation>
        </message>
        <message>
            <source>AirPods 会自动吸收缓慢漂移；可开启摄像头辅助纠偏来提高回正精度。</source>
            <translation>AirPods absorb slow drift automatically; turn on camera-assisted correction for a more precise straight-ahead.</translation>
        </message>
        <message>
            <source>所有识别均在本机完成，不会上传视频或运动数据。</source>
            <translation>All recognition happens on this computer; no video or motion data is uploaded.</translation>
        </message>
        <message>
            <source>不要让颈部长时间保持同一个姿势，例如久坐在办公桌前时。</source>
            <translation>Avoid keeping your neck in one position for a long time, for example while sitting at a desk.</translation>
        </message>
        <message>
            <source>使用智能手机的时间越长，疼痛和疲劳越明显。这项研究为合适的使用时长提供了数据。建议保持正确姿势，并安排至少 20 分钟的休息。</source>
            <translation>Pain and fatigue grew with longer smartphone use. The study gives data on a proper duration of use. Correct posture and breaks of at least 20 minutes are recommended.</translation>
        </message>
        <message>
            <source>在虚拟课堂活动中长时间保持同一姿势会加大颈部角度偏差和身体不适，所用设备的类型会影响其程度。</source>
            <translation>Holding one posture during virtual-classroom activities increases the neck-angle deviation and body discomfort, and the kind of device changes how much.</translation>
        </message>
        <message>
            <source>工作站应让人以平衡的姿势坐着，并合理安排视觉任务，使头部与身体保持竖直对齐。</source>
            <translation>A workstation should let you sit in a balanced position and place visual tasks so that your head stays vertically aligned over your body.</translation>
        </message>
        <message>
            <source>选择监测方式</source>
            <translation>Choose How to Monitor</translation>
        </message>
        <message>
            <source>选择后可在监测页面中随时切换</source>
            <translation>You can switch at any time on the monitoring screen</translation>
        </message>
        <message>
            <source>摄像头监测</source>
            <translation>Camera Monitoring</translation>
        </message>
        <message>
            <source>识别颈椎姿态</source>
            <translation>Recognizes your neck posture</translation>
        </message>
        <message>
            <source>使用摄像头</source>
            <translation>Use the Camera</translation>
        </message>
        <message>
            <source>AirPods 监测</source>
            <translation>AirPods Monitoring</translation>
        </message>
        <message>
            <source>读取头部运动传感器</source>
            <translation>Reads the head motion sensors</translation>
        </message>
        <message>
            <source>使用 AirPods</source>
            <translation>Use AirPods</translation>
        </message>
        <message>
            <source>不要向左转头</source>
            <translation>Don't turn left</translation>
        </message>
        <message>
            <source>不要向右转头</source>
            <translation>Don't turn right</translation>
        </message>
        <message>
            <source>不要低头</source>
            <translation>Don't look down</translation>
        </message>
        <message>
            <source>不要抬头</source>
            <translation>Don't look up</translation>
        </message>
        <message>
            <source>请保持自然姿态，正视前方</source>
            <translation>Keep a natural posture and look straight ahead</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>Camera-Assisted Correction</translation>
        </message>
        <message>
            <source>已使用视觉正前方校正 AirPods Yaw</source>
            <translation>The camera's straight-ahead view corrects the AirPods yaw</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 限速漂移补偿</source>
            <translation>Using AirPods-only, rate-limited drift compensation</translation>
        </message>
        <message>
            <source>开始校准</source>
            <translation>Start Calibration</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>Waiting for AirPods to connect</translation>
        </message>
        <message>
            <source>选择摄像头</source>
            <translation>Choose Camera</translation>
        </message>
        <message>
            <source>刷新摄像头列表</source>
            <translation>Refresh Camera List</translation>
        </message>
        <message>
            <source>摄像头操控</source>
            <translation>Camera Control</translation>
        </message>
        <message>
            <source>AirPods 操控</source>
            <translation>AirPods Control</translation>
        </message>
        <message>
            <source>切换操控方式</source>
            <translation>Switch Control Method</translation>
        </message>
        <message>
            <source>切换摄像头或 Airpods 操控</source>
            <translation>Switch between camera and AirPods control</translation>
        </message>
        <message>
            <source>实时姿态</source>
            <translation>Live posture</translation>
        </message>
        <message>
            <source>AirPods 运动传感器</source>
            <translation>AirPods motion sensor</translation>
        </message>
        <message>
            <source>颈椎姿态识别中</source>
            <translation>Recognising neck posture</translation>
        </message>
        <message>
            <source>准备开始</source>
            <translation>Ready to start</translation>
        </message>
        <message>
            <source>正在建立姿态基线</source>
            <translation>Establishing posture baseline</translation>
        </message>
        <message>
            <source>监测设置</source>
            <translation>Monitoring settings</translation>
        </message>
        <message>
            <source>监测方式</source>
            <translation>Monitoring method</translation>
        </message>
        <message>
            <source>摄像头选择</source>
            <translation>Camera</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>Camera access</translation>
        </message>
        <message>
            <source>摄像头状态</source>
            <translation>Camera status</translation>
        </message>
        <message>
            <source>识别状态</source>
            <translation>Recognition status</translation>
        </message>
        <message>
            <source>使用说明</source>
            <translation>How to use</translation>
        </message>
        <message>
            <source>本次监测</source>
            <translation>This session</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>Looking up</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>Looking straight</translation>
        </message>
        <message>
            <source>参考文献</source>
            <translation>References</translation>
        </message>
        <message>
            <source>为什么要关注颈椎姿态？以下是权威来源的观点。</source>
            <translation>Why does neck posture matter? Here is what authoritative sources say.</translation>
        </message>
        <message>
            <source>查看原文</source>
            <translation>Read the original</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>Camera-assisted correction is on</translation>
        </message>
        <message>
            <source>纯 AirPods 漂移补偿已开启</source>
            <translation>AirPods-only drift compensation is on</translation>
        </message>
        <message>
            <source>需要相机权限</source>
            <translation>Camera access needed</translation>
        </message>
        <message>
            <source>返回选择监测方式</source>
            <translation>Back to Monitoring Method</translation>
        </message>
        <message>
            <source>FaceTime 摄像头</source>
            <translation>FaceTime camera</translation>
        </message>
        <message>
            <source>iSight 摄像头</source>
            <translation>iSight camera</translation>
        </message>
        <message>
            <source>内置摄像头</source>
            <translation>Built-in camera</translation>
        </message>
        <message>
            <source>外置摄像头</source>
            <translation>External camera</translation>
        </message>
        <message>
            <source>抬头</source>
            <comment>instruction</comment>
            <translation>Look Up</translation>
        </message>
    </context>
</TS>
