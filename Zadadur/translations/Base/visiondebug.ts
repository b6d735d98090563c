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
        <message>
            <source>2D 关键点 %d/%d</source>
            <translation>2D keypoints %d/%d</translation>
        </message>
        <message>
            <source>置信度 %.0f%%</source>
            <translation>Confidence %.0f%%</translation>
        </message>
        <message>
            <source>骨盆</source>
            <translation>Pelvis</translation>
        </message>
        <message>
            <source>颈部</source>
            <translation>Neck</translation>
        </message>
        <message>
            <source>鼻尖</source>
            <translation>Nose</translation>
        </message>
        <message>
            <source>左眼</source>
            <translation>Left eye</translation>
        </message>
        <message>
            <source>右眼</source>
            <translation>Right eye</translation>
        </message>
        <message>
            <source>左耳</source>
            <translation>Left ear</translation>
        </message>
        <message>
            <source>右耳</source>
            <translation>Right ear</translation>
        </message>
        <message>
            <source>左肩</source>
            <translation>Left shoulder</translation>
        </message>
        <message>
            <source>右肩</source>
            <translation>Right shoulder</translation>
        </message>
        <message>
            <source>左肘</source>
            <translation>Left elbow</translation>
        </message>
        <message>
            <source>右肘</source>
            <translation>Right elbow</translation>
        </message>
        <message>
            <source>左腕</source>
            <translation>Left wrist</translation>
        </message>
        <message>
            <source>右腕</source>
            <translation>Right wrist</translation>
        </message>
        <message>
            <source>左髋</source>
            <translation>Left hip</translation>
        </message>
        <message>
            <source>右髋</source>
            <translation>Right hip</translation>
        </message>
        <message>
            <source>左膝</source>
            <translation>Left knee</translation>
        </message>
        <message>
            <source>右膝</source>
            <translation>Right knee</translation>
        </message>
        <message>
            <source>左踝</source>
            <translation>Left ankle</translation>
        </message>
        <message>
            <source>右踝</source>
            <translation>Right ankle</translation>
        </message>
        <message>
            <source>--     --     --</source>
            <translation>--     --     --</translation>
        </message>
        <message>
            <source>等待姿态输入</source>
            <translation>Waiting for pose input</translation>
        </message>
        <message>
            <source>自然站立，校准中 %d/20</source>
            <translation>Stand naturally, calibrating %d/20</translation>
        </message>
        <message>
            <source>身体位置暂不可用，转向已释放</source>
            <translation>Body position unavailable for now, steering released</translation>
        </message>
        <message>
            <source>请自然站立，露出肩部和髋部完成校准</source>
            <translation>Stand naturally with your shoulders and hips in view to calibrate</translation>
        </message>
        <message>
            <source>双向同时越线，转向回中</source>
            <translation>Crossed on both sides, steering back to centre</translation>
        </message>
        <message>
            <source>已越线，等待持续确认</source>
            <translation>Crossed, waiting for it to hold</translation>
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
            <source>居中 / 无动作</source>
            <translation>Centre / no action</translation>
        </message>
        <message>
            <source>%@不可用</source>
            <translation>%@ unavailable</translation>
        </message>
        <message>
            <source>%@已越线</source>
            <translation>%@ crossed</translation>
        </message>
        <message>
            <source>%@未越线</source>
            <translation>%@ not crossed</translation>
        </message>
        <message>
            <source>（估算）</source>
            <translation> (estimated)</translation>
        </message>
        <message>
            <source>（低置信）</source>
            <translation> (low confidence)</translation>
        </message>
        <message>
            <source>中线：等待定位</source>
            <translation>Midline: locating</translation>
        </message>
        <message>
            <source>中线：双髋</source>
            <translation>Midline: both hips</translation>
        </message>
        <message>
            <source>中线：骨盆关键点</source>
            <translation>Midline: pelvis keypoint</translation>
        </message>
        <message>
            <source>中线：单侧髋部推算</source>
            <translation>Midline: inferred from one hip</translation>
        </message>
        <message>
            <source>中线：短时追踪估算</source>
            <translation>Midline: short-term tracking estimate</translation>
        </message>
        <message>
            <source>%@ · 转向使用 ≥ 20%% 的连续稳定点；肘腕估算最多 0.3 秒 · 校准和跳跃使用 ≥ 50%% 的实测点</source>
            <translation>%@ · Steering uses steady points of ≥ 20%%; elbows and wrists are estimated for at most 0.3 s · Calibration and jumps use measured points of ≥ 50%%</translation>
        </message>
        <message>
            <source>%@：%@ · %@</source>
            <translation>%@: %@ · %@</translation>
        </message>
        <message>
            <source>左转条件</source>
            <translation>Left turn</translation>
        </message>
        <message>
            <source>右转条件</source>
            <translation>Right turn</translation>
        </message>
        <message>
            <source>MediaPipe 2D 骨架调试</source>
            <translation>MediaPipe 2D Skeleton Diagnostics</translation>
        </message>
        <message>
            <source>等待摄像头</source>
            <translation>Waiting for a camera</translation>
        </message>
        <message>
            <source>返回训练模块</source>
            <translation>Back to training</translation>
        </message>
        <message>
            <source>标签</source>
            <translation>Labels</translation>
        </message>
        <message>
            <source>显示二维画布上的关节名称</source>
            <translation>Show joint names on the 2D canvas</translation>
        </message>
        <message>
            <source>坐标</source>
            <translation>Coordinates</translation>
        </message>
        <message>
            <source>显示 MediaPipe 归一化坐标和单点置信度</source>
            <translation>Show MediaPipe normalized coordinates and per-joint confidence</translation>
        </message>
        <message>
            <source>镜像参照</source>
            <translation>Mirror reference</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>Mirrors only the camera reference on the left; the 2D coordinates stay as they are</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>Mirrors only the camera reference on the right; the 2D coordinates stay as they are</translation>
        </message>
        <message>
            <source>暂停 2D Vision</source>
            <translation>Pause 2D Vision</translation>
        </message>
        <message>
            <source>继续 2D Vision</source>
            <translation>Resume 2D Vision</translation>
        </message>
        <message>
            <source>滑雪操控判定</source>
            <translation>Ski control decision</translation>
        </message>
        <message>
            <source>左右镜像：开</source>
            <translation>Mirror left/right: on</translation>
        </message>
        <message>
            <source>左右镜像：关</source>
            <translation>Mirror left/right: off</translation>
        </message>
        <message>
            <source>与滑雪游戏的镜像操控相同；只反转输出方向，不改变原始骨架</source>
            <translation>The same as the Ski game's mirrored controls; only the output direction is reversed, the skeleton is unchanged</translation>
        </message>
        <message>
            <source>已触发</source>
            <translation>Triggered</translation>
        </message>
        <message>
            <source>未触发</source>
            <translation>Not triggered</translation>
        </message>
        <message>
            <source>摄像头参照画面</source>
            <translation>Camera reference</translation>
        </message>
        <message>
            <source>左侧不绘制任何关键点</source>
            <translation>No keypoints are drawn on the left</translation>
        </message>
        <message>
            <source>右侧不绘制任何关键点</source>
            <translation>No keypoints are drawn on the right</translation>
        </message>
        <message>
            <source>归一化图像坐标</source>
            <translation>Normalized image coordinates</translation>
        </message>
        <message>
            <source>x / y / conf</source>
            <translation>x / y / conf</translation>
        </message>
        <message>
            <source>中轴/头部</source>
            <translation>Midline/head</translation>
        </message>
        <message>
            <source>身体左侧</source>
            <translation>Body's left side</translation>
        </message>
        <message>
            <source>身体右侧</source>
            <translation>Body's right side</translation>
        </message>
        <message>
            <source>右侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>The skeleton on the right faces the same way as the camera picture, in proportion; the table shows MediaPipe's raw values; keypoints of confidence ≥ 20% are drawn</translation>
        </message>
        <message>
            <source>左侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>The skeleton on the left faces the same way as the camera picture, in proportion; the table shows MediaPipe's raw values; keypoints of confidence ≥ 20% are drawn</translation>
        </message>
        <message>
            <source>需要摄像头权限</source>
            <translation>Camera permission needed</translation>
        </message>
        <message>
            <source>2D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>2D Vision Diagnostics analyses the camera picture on this computer only, to show body keypoints and the skeleton.</translation>
        </message>
        <message>
            <source>允许使用摄像头</source>
            <translation>Allow camera access</translation>
        </message>
        <message>
            <source>打开系统设置</source>
            <translation>Open System Settings</translation>
        </message>
        <message>
            <source>等待 3D 人体姿态</source>
            <translation>Waiting for a 3D body pose</translation>
        </message>
        <message>
            <source>未识别到完整人体</source>
            <translation>No complete body recognized</translation>
        </message>
        <message>
            <source>请后退，确保头、手腕和脚踝完整入镜</source>
            <translation>Step back so that your head, wrists and ankles are fully in the picture</translation>
        </message>
        <message>
            <source>3D 骨架可用 · 入镜状态未知</source>
            <translation>3D skeleton ready · framing unknown</translation>
        </message>
        <message>
            <source>3D 骨架完整 · 全身入镜</source>
            <translation>3D skeleton complete · whole body in the picture</translation>
        </message>
        <message>
            <source>3D 骨架部分可用</source>
            <translation>3D skeleton partly available</translation>
        </message>
        <message>
            <source>3D Vision 错误：%@</source>
            <translation>3D Vision error: %@</translation>
        </message>
        <message>
            <source>缺少 3D 调试资源：%@</source>
            <translation>Missing 3D diagnostics resource: %@</translation>
        </message>
        <message>
            <source>3D 页面加载失败：%@</source>
            <translation>The 3D page failed to load: %@</translation>
        </message>
        <message>
            <source>3D WebGL 进程已终止</source>
            <translation>The 3D WebGL process has ended</translation>
        </message>
        <message>
            <source>3D 页面未能确认 WebGL 资源</source>
            <translation>The 3D page could not confirm its WebGL resources</translation>
        </message>
        <message>
            <source>3D 页面错误 [%@]：%@</source>
            <translation>3D page error [%@]: %@</translation>
        </message>
        <message>
            <source>更新 3D 显示设置失败：%@</source>
            <translation>Failed to update the 3D display settings: %@</translation>
        </message>
        <message>
            <source>重置 3D 视角失败：%@</source>
            <translation>Failed to reset the 3D view: %@</translation>
        </message>
        <message>
            <source>更新 3D 骨架失败：%@</source>
            <translation>Failed to update the 3D skeleton: %@</translation>
        </message>
        <message>
            <source>3D 关键点 %d/%d</source>
            <translation>3D keypoints %d/%d</translation>
        </message>
        <message>
            <source>全身已进入安全区域</source>
            <translation>Whole body inside the safe area</translation>
        </message>
        <message>
            <source>四肢接近或超出画面边缘</source>
            <translation>Limbs are near or beyond the picture's edge</translation>
        </message>
        <message>
            <source>无法检查全身入镜状态</source>
            <translation>Cannot check whether the whole body is in the picture</translation>
        </message>
        <message>
            <source>脊柱</source>
            <translation>Spine</translation>
        </message>
        <message>
            <source>肩中心</source>
            <translation>Shoulder centre</translation>
        </message>
        <message>
            <source>头中心</source>
            <translation>Head centre</translation>
        </message>
        <message>
            <source>头顶</source>
            <translation>Top of head</translation>
        </message>
        <message>
            <source>3D Vision 骨架调试</source>
            <translation>3D Vision Skeleton Diagnostics</translation>
        </message>
        <message>
            <source>显示关节名称和深度</source>
            <translation>Show joint names and depths</translation>
        </message>
        <message>
            <source>显示 3D 关节坐标面板</source>
            <translation>Show the 3D joint coordinates panel</translation>
        </message>
        <message>
            <source>相机位置</source>
            <translation>Camera position</translation>
        </message>
        <message>
            <source>使用 cameraOriginMatrix 显示摄像机相对骨盆的位置</source>
            <translation>Shows the camera's position relative to the pelvis, from cameraOriginMatrix</translation>
        </message>
        <message>
            <source>镜像预览</source>
            <translation>Mirror preview</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改三维坐标</source>
            <translation>Mirrors only the camera reference on the left; the 3D coordinates stay as they are</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改三维坐标</source>
            <translation>Mirrors only the camera reference on the right; the 3D coordinates stay as they are</translation>
        </message>
        <message>
            <source>重置 Three.js 观察视角</source>
            <translation>Reset the Three.js view</translation>
        </message>
        <message>
            <source>暂停 3D Vision</source>
            <translation>Pause 3D Vision</translation>
        </message>
        <message>
            <source>继续 3D Vision</source>
            <translation>Resume 3D Vision</translation>
        </message>
        <message>
            <source>无 2D Vision · 入镜检查来自 3D 结果投影</source>
            <translation>No 2D Vision · the framing check comes from the projected 3D result</translation>
        </message>
        <message>
            <source>骨盆根坐标（米）</source>
            <translation>Pelvis-rooted coordinates (m)</translation>
        </message>
        <message>
            <source>x / y / z</source>
            <translation>x / y / z</translation>
        </message>
        <message>
            <source>骨盆距相机</source>
            <translation>Pelvis to camera</translation>
        </message>
        <message>
            <source>中轴</source>
            <translation>Midline</translation>
        </message>
        <message>
            <source>右侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>The skeleton on the right uses the 3D joint positions as they are: pelvis at the origin, in metres; the yellow camera uses cameraOriginMatrix alone</translation>
        </message>
        <message>
            <source>左侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>The skeleton on the left uses the 3D joint positions as they are: pelvis at the origin, in metres; the yellow camera uses cameraOriginMatrix alone</translation>
        </message>
        <message>
            <source>3D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>3D Vision Diagnostics analyses the camera picture on this computer only, to show body keypoints and the skeleton.</translation>
        </message>
    </context>
</TS>
