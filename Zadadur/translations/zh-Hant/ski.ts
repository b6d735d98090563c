<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>Ski Scene Failed to Load</source>
            <translation>滑雪場景載入失敗</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>離開</translation>
        </message>
        <message>
            <source>Retry and Start New Run</source>
            <translation>重試並開始新一局</translation>
        </message>
        <message>
            <source>Camera Access Required</source>
            <translation>需要相機權限</translation>
        </message>
        <message>
            <source>Use AirPods</source>
            <translation>使用 AirPods</translation>
        </message>
        <message>
            <source>Allow Camera</source>
            <translation>允許使用相機</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>開啟設定</translation>
        </message>
        <message>
            <source>Hit a tree</source>
            <translation>撞到了樹</translation>
        </message>
        <message>
            <source>Hit a rock</source>
            <translation>撞到了岩石</translation>
        </message>
        <message>
            <source>Hit the gate</source>
            <translation>撞到了拱門</translation>
        </message>
        <message>
            <source>Hit a fallen log</source>
            <translation>撞到了倒木</translation>
        </message>
        <message>
            <source>Left the course</source>
            <translation>衝出了賽道</translation>
        </message>
        <message>
            <source>Run over</source>
            <translation>本局結束</translation>
        </message>
        <message>
            <source>Waiting for control selection</source>
            <translation>等待選擇控制方式</translation>
        </message>
        <message>
            <source>Choose Camera or AirPods</source>
            <translation>請選擇攝影機或 AirPods</translation>
        </message>
        <message>
            <source>Face the camera and stand naturally with arms uncrossed to calibrate…</source>
            <translation>請面向攝影機自然站立、雙臂不要交叉，以完成校正…</translation>
        </message>
        <message>
            <source>Keyboard debug · Camera off</source>
            <translation>鍵盤除錯 · 攝影機已關閉</translation>
        </message>
        <message>
            <source>AirPods calibrated</source>
            <translation>AirPods 已校正</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>已暫停</translation>
        </message>
        <message>
            <source>Getting back up…</source>
            <translation>正在重新站起…</translation>
        </message>
        <message>
            <source>Ski patrol rescue in progress…</source>
            <translation>滑雪巡邏隊正在救援…</translation>
        </message>
        <message>
            <source>No body pose detected. The game will resume when tracking returns.</source>
            <translation>未偵測到人體姿態。恢復追蹤後遊戲將繼續。</translation>
        </message>
        <message>
            <source>Stand naturally with arms uncrossed to calibrate 2D controls…</source>
            <translation>請自然站立、雙臂不要交叉，以校正 2D 控制…</translation>
        </message>
        <message>
            <source>Keep your pelvis and an arm visible</source>
            <translation>請保持骨盆和一隻手臂在畫面中</translation>
        </message>
        <message>
            <source>Stand facing the camera with your shoulders and hips visible</source>
            <translation>請面向攝影機站立，並讓肩膀和臀部入鏡</translation>
        </message>
        <message>
            <source>Stand naturally and return your arms to the center</source>
            <translation>請自然站立，並將雙臂收回到身體中間</translation>
        </message>
        <message>
            <source>Body input: Jump</source>
            <translation>身體輸入：跳躍</translation>
        </message>
        <message>
            <source>Body input: Full squat</source>
            <translation>身體輸入：深蹲</translation>
        </message>
        <message>
            <source>Body input: Centered</source>
            <translation>身體輸入：居中</translation>
        </message>
        <message>
            <source>Body input: Turn left</source>
            <translation>身體輸入：左轉</translation>
        </message>
        <message>
            <source>Body input: Turn right</source>
            <translation>身體輸入：右轉</translation>
        </message>
        <message>
            <source>No AirPods head pose detected</source>
            <translation>未偵測到 AirPods 頭部姿態</translation>
        </message>
        <message>
            <source>AirPods: holding left turn</source>
            <translation>AirPods：保持左轉</translation>
        </message>
        <message>
            <source>AirPods: holding right turn</source>
            <translation>AirPods：保持右轉</translation>
        </message>
        <message>
            <source>AirPods tilt: centered</source>
            <translation>AirPods 傾斜：居中</translation>
        </message>
        <message>
            <source>AirPods input: %@</source>
            <translation>AirPods 輸入：%@</translation>
        </message>
        <message>
            <source>level, facing left</source>
            <translation>水平，朝向左側</translation>
        </message>
        <message>
            <source>level and centered</source>
            <translation>水平且居中</translation>
        </message>
        <message>
            <source>level, facing right</source>
            <translation>水平，朝向右側</translation>
        </message>
        <message>
            <source>head not detected</source>
            <translation>未偵測到頭部</translation>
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
            <translation>輕微低頭</translation>
        </message>
        <message>
            <source>moderate downward tilt</source>
            <translation>中度低頭</translation>
        </message>
        <message>
            <source>steep downward tilt</source>
            <translation>嚴重低頭</translation>
        </message>
        <message>
            <source>Camera error: %@</source>
            <translation>攝影機錯誤：%@</translation>
        </message>
        <message>
            <source>AirPods error: %@</source>
            <translation>AirPods 錯誤：%@</translation>
        </message>
        <message>
            <source>AirPods monitoring has not started</source>
            <translation>AirPods 監測尚未開始</translation>
        </message>
        <message>
            <source>This device or headset does not support head tracking</source>
            <translation>此裝置或耳機不支援頭部追蹤</translation>
        </message>
        <message>
            <source>Bluetooth access is required</source>
            <translation>需要藍牙權限</translation>
        </message>
        <message>
            <source>Bluetooth access was denied. Enable it in your desktop's settings.</source>
            <translation>藍牙權限被拒絕。請在桌面系統的設定中開啟。</translation>
        </message>
        <message>
            <source>Bluetooth access is restricted by the system</source>
            <translation>藍牙權限受到系統限制</translation>
        </message>
        <message>
            <source>Motion access was denied. Enable it in your desktop's settings.</source>
            <translation>運動權限被拒絕。請在桌面系統的設定中開啟。</translation>
        </message>
        <message>
            <source>Motion access is restricted by the system</source>
            <translation>運動權限受到系統限制</translation>
        </message>
        <message>
            <source>Connect AirPods that support dynamic head tracking</source>
            <translation>請連線支援動態頭部追蹤的 AirPods</translation>
        </message>
        <message>
            <source>AirPods connected. Look straight ahead to calibrate.</source>
            <translation>AirPods 已連線。請平視前方以完成校正。</translation>
        </message>
        <message>
            <source>Look straight ahead, then select Calibrate AirPods</source>
            <translation>請平視前方，然後選擇「校正 AirPods」</translation>
        </message>
        <message>
            <source>AirPods head tracking is active</source>
            <translation>AirPods 頭部追蹤已啟用</translation>
        </message>
        <message>
            <source>AirPods disconnected</source>
            <translation>AirPods 已斷開連線</translation>
        </message>
        <message>
            <source>Camera access granted</source>
            <translation>已獲得攝影機權限</translation>
        </message>
        <message>
            <source>Allow camera access to detect body rotation and full-body movements on this computer.</source>
            <translation>允許存取攝影機，以便在這臺電腦上偵測身體轉動和全身動作。</translation>
        </message>
        <message>
            <source>Camera access is unavailable. Enable it in your desktop's settings, or check the access rights of the camera device.</source>
            <translation>無法使用攝影機。請在桌面系統的設定中開啟，或檢查攝影機裝置的存取權限。</translation>
        </message>
        <message>
            <source>Unknown camera permission status</source>
            <translation>未知的攝影機權限狀態</translation>
        </message>
        <message>
            <source>Using AirPods-only drift compensation</source>
            <translation>僅使用 AirPods 漂移補償</translation>
        </message>
        <message>
            <source>Motion Skiing</source>
            <translation>體感滑雪</translation>
        </message>
        <message>
            <source>Open Bluetooth Settings</source>
            <translation>開啟藍牙設定</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>離開</translation>
        </message>
        <message>
            <source>交换方向</source>
            <translation>交換方向</translation>
        </message>
        <message>
            <source>选择纠偏摄像头</source>
            <translation>選擇糾偏攝影機</translation>
        </message>
        <message>
            <source>2D 人体姿态 · 转身转向 · 完全下蹲</source>
            <translation>2D 人體姿態 · 轉身轉向 · 完全下蹲</translation>
        </message>
        <message>
            <source>请站在摄像头前，确保全身都在画面内。</source>
            <translation>請站在攝影機前，確保全身都在畫面內。</translation>
        </message>
        <message>
            <source>选择操控方式</source>
            <translation>選擇操控方式</translation>
        </message>
        <message>
            <source>选择操控方式，完成校准后开始滑雪</source>
            <translation>選擇操控方式，完成校正後開始滑雪</translation>
        </message>
        <message>
            <source>转动上半身转向 · 跳跃 · 完全下蹲</source>
            <translation>轉動上半身轉向 · 跳躍 · 完全下蹲</translation>
        </message>
        <message>
            <source>侧倾转向 · 抬头跳跃 · 低头蹲滑</source>
            <translation>側傾轉向 · 抬頭跳躍 · 低頭蹲滑</translation>
        </message>
        <message>
            <source>Motion data access is required</source>
            <translation>需要運動資料存取權限</translation>
        </message>
        <message>
            <source>Open Privacy Settings</source>
            <translation>開啟隱私權設定</translation>
        </message>
    </context>
</TS>
