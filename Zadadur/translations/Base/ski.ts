<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>Zadadur</name>
        <message>
            <source>Ski Scene Failed to Load</source>
            <translation>Ski Scene Failed to Load</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Retry and Start New Run</source>
            <translation>Retry and Start New Run</translation>
        </message>
        <message>
            <source>Camera Access Required</source>
            <translation>Camera Access Required</translation>
        </message>
        <message>
            <source>Use AirPods</source>
            <translation>Use AirPods</translation>
        </message>
        <message>
            <source>Allow Camera</source>
            <translation>Allow Camera</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Open Settings</translation>
        </message>
        <message>
            <source>Hit a tree</source>
            <translation>Hit a tree</translation>
        </message>
        <message>
            <source>Hit a rock</source>
            <translation>Hit a rock</translation>
        </message>
        <message>
            <source>Hit the gate</source>
            <translation>Hit the gate</translation>
        </message>
        <message>
            <source>Hit a fallen log</source>
            <translation>Hit a fallen log</translation>
        </message>
        <message>
            <source>Left the course</source>
            <translation>Left the course</translation>
        </message>
        <message>
            <source>Run over</source>
            <translation>Run over</translation>
        </message>
        <message>
            <source>Waiting for control selection</source>
            <translation>Waiting for control selection</translation>
        </message>
        <message>
            <source>Choose Camera or AirPods</source>
            <translation>Choose Camera or AirPods</translation>
        </message>
        <message>
            <source>Face the camera and stand naturally with arms uncrossed to calibrate…</source>
            <translation>Face the camera and stand naturally with arms uncrossed to calibrate…</translation>
        </message>
        <message>
            <source>Keyboard debug · Camera off</source>
            <translation>Keyboard debug · Camera off</translation>
        </message>
        <message>
            <source>AirPods calibrated</source>
            <translation>AirPods calibrated</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Paused</translation>
        </message>
        <message>
            <source>Getting back up…</source>
            <translation>Getting back up…</translation>
        </message>
        <message>
            <source>Ski patrol rescue in progress…</source>
            <translation>Ski patrol rescue in progress…</translation>
        </message>
        <message>
            <source>No body pose detected. The game will resume when tracking returns.</source>
            <translation>No body pose detected. The game will resume when tracking returns.</translation>
        </message>
        <message>
            <source>Stand naturally with arms uncrossed to calibrate 2D controls…</source>
            <translation>Stand naturally with arms uncrossed to calibrate 2D controls…</translation>
        </message>
        <message>
            <source>Keep your pelvis and an arm visible</source>
            <translation>Keep your pelvis and an arm visible</translation>
        </message>
        <message>
            <source>Stand facing the camera with your shoulders and hips visible</source>
            <translation>Stand facing the camera with your shoulders and hips visible</translation>
        </message>
        <message>
            <source>Stand naturally and return your arms to the center</source>
            <translation>Stand naturally and return your arms to the center</translation>
        </message>
        <message>
            <source>Body input: Jump</source>
            <translation>Body input: Jump</translation>
        </message>
        <message>
            <source>Body input: Full squat</source>
            <translation>Body input: Full squat</translation>
        </message>
        <message>
            <source>Body input: Centered</source>
            <translation>Body input: Centered</translation>
        </message>
        <message>
            <source>Body input: Turn left</source>
            <translation>Body input: Turn left</translation>
        </message>
        <message>
            <source>Body input: Turn right</source>
            <translation>Body input: Turn right</translation>
        </message>
        <message>
            <source>No AirPods head pose detected</source>
            <translation>No AirPods head pose detected</translation>
        </message>
        <message>
            <source>AirPods: holding left turn</source>
            <translation>AirPods: holding left turn</translation>
        </message>
        <message>
            <source>AirPods: holding right turn</source>
            <translation>AirPods: holding right turn</translation>
        </message>
        <message>
            <source>AirPods tilt: centered</source>
            <translation>AirPods tilt: centered</translation>
        </message>
        <message>
            <source>AirPods input: %@</source>
            <translation>AirPods input: %@</translation>
        </message>
        <message>
            <source>level, facing left</source>
            <translation>level, facing left</translation>
        </message>
        <message>
            <source>level and centered</source>
            <translation>level and centered</translation>
        </message>
        <message>
            <source>level, facing right</source>
            <translation>level, facing right</translation>
        </message>
        <message>
            <source>head not detected</source>
            <translation>head not detected</translation>
        </message>
        <message>
            <source>looking up and left</source>
            <translation>looking up and left</translation>
        </message>
        <message>
            <source>looking up and right</source>
            <translation>looking up and right</translation>
        </message>
        <message>
            <source>slight downward tilt</source>
            <translation>slight downward tilt</translation>
        </message>
        <message>
            <source>moderate downward tilt</source>
            <translation>moderate downward tilt</translation>
        </message>
        <message>
            <source>steep downward tilt</source>
            <translation>steep downward tilt</translation>
        </message>
        <message>
            <source>Camera error: %@</source>
            <translation>Camera error: %@</translation>
        </message>
        <message>
            <source>AirPods error: %@</source>
            <translation>AirPods error: %@</translation>
        </message>
        <message>
            <source>AirPods monitoring has not started</source>
            <translation>AirPods monitoring has not started</translation>
        </message>
        <message>
            <source>This device or headset does not support head tracking</source>
            <translation>This device or headset does not support head tracking</translation>
        </message>
        <message>
            <source>Bluetooth access is required</source>
            <translation>Bluetooth access is required</translation>
        </message>
        <message>
            <source>Bluetooth access was denied. Enable it in your desktop's settings.</source>
            <translation>Bluetooth access was denied. Enable it in your desktop's settings.</translation>
        </message>
        <message>
            <source>Bluetooth access is restricted by the system</source>
            <translation>Bluetooth access is restricted by the system</translation>
        </message>
        <message>
            <source>Motion data access is required</source>
            <translation>Motion data access is required</translation>
        </message>
        <message>
            <source>Motion access was denied. Enable it in your desktop's settings.</source>
            <translation>Motion access was denied. Enable it in your desktop's settings.</translation>
        </message>
        <message>
            <source>Motion access is restricted by the system</source>
            <translation>Motion access is restricted by the system</translation>
        </message>
        <message>
            <source>Connect AirPods that support dynamic head tracking</source>
            <translation>Connect AirPods that support dynamic head tracking</translation>
        </message>
        <message>
            <source>AirPods connected. Look straight ahead to calibrate.</source>
            <translation>AirPods connected. Look straight ahead to calibrate.</translation>
        </message>
        <message>
            <source>Look straight ahead, then select Calibrate AirPods</source>
            <translation>Look straight ahead, then select Calibrate AirPods</translation>
        </message>
        <message>
            <source>AirPods head tracking is active</source>
            <translation>AirPods head tracking is active</translation>
        </message>
        <message>
            <source>AirPods disconnected</source>
            <translation>AirPods disconnected</translation>
        </message>
        <message>
            <source>Camera access granted</source>
            <translation>Camera access granted</translation>
        </message>
        <message>
            <source>Allow camera access to detect body rotation and full-body movements on this computer.</source>
            <translation>Allow camera access to detect body rotation and full-body movements on this computer.</translation>
        </message>
        <message>
            <source>Camera access is unavailable. Enable it in your desktop's settings, or check the access rights of the camera device.</source>
            <translation>Camera access is unavailable. Enable it in your desktop's settings, or check the access rights of the camera device.</translation>
        </message>
        <message>
            <source>Unknown camera permission status</source>
            <translation>Unknown camera permission status</translation>
        </message>
        <message>
            <source>Using AirPods-only drift compensation</source>
            <translation>Using AirPods-only drift compensation</translation>
        </message>
        <message>
            <source>Motion Skiing</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>Open Bluetooth Settings</source>
            <translation>Open Bluetooth Settings</translation>
        </message>
        <message>
            <source>Open Privacy Settings</source>
            <translation>Open Privacy Settings</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>交换方向</source>
            <translation>Swap Directions</translation>
        </message>
        <message>
            <source>选择纠偏摄像头</source>
            <translation>Correction Camera</translation>
        </message>
        <message>
            <source>2D 人体姿态 · 转身转向 · 完全下蹲</source>
            <translation>2D Body Pose · Turn to Steer · Full Squat</translation>
        </message>
        <message>
            <source>请站在摄像头前，确保全身都在画面内。</source>
            <translation>Stand in front of the camera with your whole body in view.</translation>
        </message>
        <message>
            <source>选择操控方式</source>
            <translation>Choose Controls</translation>
        </message>
        <message>
            <source>选择操控方式，完成校准后开始滑雪</source>
            <translation>Choose your controls and calibrate to start skiing</translation>
        </message>
        <message>
            <source>转动上半身转向 · 跳跃 · 完全下蹲</source>
            <translation>Turn your upper body to steer · Jump · Full squat</translation>
        </message>
        <message>
            <source>侧倾转向 · 抬头跳跃 · 低头蹲滑</source>
            <translation>Tilt to steer · Look up to jump · Look down to tuck</translation>
        </message>
    </context>
</TS>
