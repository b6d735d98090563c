<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>Ski Scene Failed to Load</source>
            <translation>スキーシーンを読み込めませんでした</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>終了</translation>
        </message>
        <message>
            <source>Retry and Start New Run</source>
            <translation>リトライして新しいランを開始</translation>
        </message>
        <message>
            <source>Camera Access Required</source>
            <translation>カメラへのアクセスが必要です</translation>
        </message>
        <message>
            <source>Use AirPods</source>
            <translation>AirPods を使う</translation>
        </message>
        <message>
            <source>Allow Camera</source>
            <translation>カメラを許可</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>設定を開く</translation>
        </message>
        <message>
            <source>Hit a tree</source>
            <translation>木にぶつかりました</translation>
        </message>
        <message>
            <source>Hit a rock</source>
            <translation>岩にぶつかりました</translation>
        </message>
        <message>
            <source>Hit the gate</source>
            <translation>ゲートにぶつかりました</translation>
        </message>
        <message>
            <source>Hit a fallen log</source>
            <translation>倒木にぶつかりました</translation>
        </message>
        <message>
            <source>Left the course</source>
            <translation>コースから外れました</translation>
        </message>
        <message>
            <source>Run over</source>
            <translation>ラン終了</translation>
        </message>
        <message>
            <source>Waiting for control selection</source>
            <translation>操作方法の選択を待っています</translation>
        </message>
        <message>
            <source>Choose Camera or AirPods</source>
            <translation>カメラまたは AirPods を選択してください</translation>
        </message>
        <message>
            <source>Face the camera and stand naturally with arms uncrossed to calibrate…</source>
            <translation>カメラに向かって自然に立ち、腕を組まずにキャリブレーションしてください…</translation>
        </message>
        <message>
            <source>Keyboard debug · Camera off</source>
            <translation>キーボードデバッグ · カメラオフ</translation>
        </message>
        <message>
            <source>AirPods calibrated</source>
            <translation>AirPods のキャリブレーション完了</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>一時停止中</translation>
        </message>
        <message>
            <source>Getting back up…</source>
            <translation>起き上がっています…</translation>
        </message>
        <message>
            <source>Ski patrol rescue in progress…</source>
            <translation>スキーパトロールが救助中…</translation>
        </message>
        <message>
            <source>No body pose detected. The game will resume when tracking returns.</source>
            <translation>身体のポーズが検出されません。トラッキングが戻るとゲームが再開します。</translation>
        </message>
        <message>
            <source>Stand naturally with arms uncrossed to calibrate 2D controls…</source>
            <translation>自然に立ち、腕を組まずに 2D 操作をキャリブレーションしてください…</translation>
        </message>
        <message>
            <source>Keep your pelvis and an arm visible</source>
            <translation>骨盤と片腕を画面に入れてください</translation>
        </message>
        <message>
            <source>Stand facing the camera with your shoulders and hips visible</source>
            <translation>カメラに向かって立ち、肩と腰を画面に入れてください</translation>
        </message>
        <message>
            <source>Stand naturally and return your arms to the center</source>
            <translation>自然に立ち、腕を体の中央に戻してください</translation>
        </message>
        <message>
            <source>Body input: Jump</source>
            <translation>モーション入力：ジャンプ</translation>
        </message>
        <message>
            <source>Body input: Full squat</source>
            <translation>モーション入力：フルスクワット</translation>
        </message>
        <message>
            <source>Body input: Centered</source>
            <translation>モーション入力：中央</translation>
        </message>
        <message>
            <source>Body input: Turn left</source>
            <translation>モーション入力：左ターン</translation>
        </message>
        <message>
            <source>Body input: Turn right</source>
            <translation>モーション入力：右ターン</translation>
        </message>
        <message>
            <source>No AirPods head pose detected</source>
            <translation>AirPods の頭部姿勢が検出されません</translation>
        </message>
        <message>
            <source>AirPods: holding left turn</source>
            <translation>AirPods：左ターンを保持中</translation>
        </message>
        <message>
            <source>AirPods: holding right turn</source>
            <translation>AirPods：右ターンを保持中</translation>
        </message>
        <message>
            <source>AirPods tilt: centered</source>
            <translation>AirPods の傾き：中央</translation>
        </message>
        <message>
            <source>AirPods input: %@</source>
            <translation>AirPods 入力：%@</translation>
        </message>
        <message>
            <source>level, facing left</source>
            <translation>水平、左向き</translation>
        </message>
        <message>
            <source>level and centered</source>
            <translation>水平で中央</translation>
        </message>
        <message>
            <source>level, facing right</source>
            <translation>水平、右向き</translation>
        </message>
        <message>
            <source>head not detected</source>
            <translation>頭が検出されません</translation>
        </message>
        <message>
            <source>looking up and left</source>
            <translation>左上を見ています</translation>
        </message>
        <message>
            <source>looking up and right</source>
            <translation>右上を見ています</translation>
        </message>
        <message>
            <source>slight downward tilt</source>
            <translation>軽いうつむき</translation>
        </message>
        <message>
            <source>moderate downward tilt</source>
            <translation>中程度のうつむき</translation>
        </message>
        <message>
            <source>steep downward tilt</source>
            <translation>深いうつむき</translation>
        </message>
        <message>
            <source>Camera error: %@</source>
            <translation>カメラエラー：%@</translation>
        </message>
        <message>
            <source>AirPods error: %@</source>
            <translation>AirPods エラー：%@</translation>
        </message>
        <message>
            <source>AirPods monitoring has not started</source>
            <translation>AirPods のモニタリングはまだ開始されていません</translation>
        </message>
        <message>
            <source>This device or headset does not support head tracking</source>
            <translation>このデバイスまたはヘッドセットはヘッドトラッキングに対応していません</translation>
        </message>
        <message>
            <source>Bluetooth access is required</source>
            <translation>Bluetooth へのアクセスが必要です</translation>
        </message>
        <message>
            <source>Bluetooth access was denied. Enable it in your desktop's settings.</source>
            <translation>Bluetooth へのアクセスが拒否されました。デスクトップ環境の設定でオンにしてください。</translation>
        </message>
        <message>
            <source>Bluetooth access is restricted by the system</source>
            <translation>Bluetooth へのアクセスはシステムにより制限されています</translation>
        </message>
        <message>
            <source>Motion access was denied. Enable it in your desktop's settings.</source>
            <translation>モーションへのアクセスが拒否されました。デスクトップ環境の設定でオンにしてください。</translation>
        </message>
        <message>
            <source>Motion access is restricted by the system</source>
            <translation>モーションへのアクセスはシステムにより制限されています</translation>
        </message>
        <message>
            <source>Connect AirPods that support dynamic head tracking</source>
            <translation>ダイナミックヘッドトラッキング対応の AirPods を接続してください</translation>
        </message>
        <message>
            <source>AirPods connected. Look straight ahead to calibrate.</source>
            <translation>AirPods が接続されました。まっすぐ前を見てキャリブレーションしてください。</translation>
        </message>
        <message>
            <source>Look straight ahead, then select Calibrate AirPods</source>
            <translation>まっすぐ前を見てから「AirPods をキャリブレーション」を選んでください</translation>
        </message>
        <message>
            <source>AirPods head tracking is active</source>
            <translation>AirPods のヘッドトラッキングが有効です</translation>
        </message>
        <message>
            <source>AirPods disconnected</source>
            <translation>AirPods の接続が切れました</translation>
        </message>
        <message>
            <source>Camera access granted</source>
            <translation>カメラへのアクセスが許可されました</translation>
        </message>
        <message>
            <source>Allow camera access to detect body rotation and full-body movements on this computer.</source>
            <translation>体の回転と全身の動きをこのコンピューター上で検出するため、カメラへのアクセスを許可してください。</translation>
        </message>
        <message>
            <source>Camera access is unavailable. Enable it in your desktop's settings, or check the access rights of the camera device.</source>
            <translation>カメラを使用できません。デスクトップ環境の設定でオンにするか、カメラデバイスのアクセス権を確認してください。</translation>
        </message>
        <message>
            <source>Unknown camera permission status</source>
            <translation>カメラの許可状態が不明です</translation>
        </message>
        <message>
            <source>Using AirPods-only drift compensation</source>
            <translation>AirPods のみのドリフト補正を使用中</translation>
        </message>
        <message>
            <source>Motion Skiing</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>Open Bluetooth Settings</source>
            <translation>Bluetooth 設定を開く</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>終了</translation>
        </message>
        <message>
            <source>交换方向</source>
            <translation>方向を入れ替え</translation>
        </message>
        <message>
            <source>选择纠偏摄像头</source>
            <translation>補正用カメラ</translation>
        </message>
        <message>
            <source>2D 人体姿态 · 转身转向 · 完全下蹲</source>
            <translation>2D ボディポーズ · 体をひねって操作 · フルスクワット</translation>
        </message>
        <message>
            <source>请站在摄像头前，确保全身都在画面内。</source>
            <translation>カメラの前に立ち、全身が画面に入るようにしてください。</translation>
        </message>
        <message>
            <source>选择操控方式</source>
            <translation>操作方法を選択</translation>
        </message>
        <message>
            <source>选择操控方式，完成校准后开始滑雪</source>
            <translation>操作方法を選んでキャリブレーションすると滑り始めます</translation>
        </message>
        <message>
            <source>转动上半身转向 · 跳跃 · 完全下蹲</source>
            <translation>上半身をひねって操作 · ジャンプ · フルスクワット</translation>
        </message>
        <message>
            <source>侧倾转向 · 抬头跳跃 · 低头蹲滑</source>
            <translation>傾けて操作 · 見上げてジャンプ · うつむいてクラウチング</translation>
        </message>
        <message>
            <source>Motion data access is required</source>
            <translation>モーションデータへのアクセスが必要です</translation>
        </message>
        <message>
            <source>Open Privacy Settings</source>
            <translation>プライバシー設定を開く</translation>
        </message>
    </context>
</TS>
