<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>AirPods 监测未启动</source>
            <translation>AirPods のモニタリングは開始されていません</translation>
        </message>
        <message>
            <source>当前设备或耳机不支持头部姿态传感器</source>
            <translation>このデバイスまたはイヤホンには頭部姿勢センサーがありません</translation>
        </message>
        <message>
            <source>需要授权蓝牙访问</source>
            <translation>Bluetooth へのアクセスには許可が必要です</translation>
        </message>
        <message>
            <source>蓝牙权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>Bluetooth へのアクセスが拒否されました。デスクトップ環境の設定で許可してください</translation>
        </message>
        <message>
            <source>蓝牙访问受系统限制</source>
            <translation>Bluetooth へのアクセスはシステムにより制限されています</translation>
        </message>
        <message>
            <source>运动数据权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>モーションデータへのアクセスが拒否されました。デスクトップ環境の設定で許可してください</translation>
        </message>
        <message>
            <source>运动数据访问受系统限制</source>
            <translation>モーションデータへのアクセスはシステムにより制限されています</translation>
        </message>
        <message>
            <source>请连接支持动态头部追踪的 AirPods</source>
            <translation>ダイナミックヘッドトラッキング対応の AirPods を接続してください</translation>
        </message>
        <message>
            <source>AirPods 已连接，请保持平视以完成校准</source>
            <translation>AirPods が接続されました。まっすぐ前を見てキャリブレーションを完了してください</translation>
        </message>
        <message>
            <source>请保持自然平视，然后点击校准 AirPods</source>
            <translation>自然にまっすぐ前を見てから「AirPods をキャリブレーション」をクリックしてください</translation>
        </message>
        <message>
            <source>正在使用 AirPods 监测头部姿态</source>
            <translation>AirPods で頭の姿勢をモニタリング中</translation>
        </message>
        <message>
            <source>AirPods 已断开连接</source>
            <translation>AirPods の接続が切れました</translation>
        </message>
        <message>
            <source>操作无法完成。（%@错误%d。）</source>
            <translation>操作を完了できませんでした。（%@ エラー %d。）</translation>
        </message>
        <message>
            <source>平视 · 左</source>
            <translation>正面 · 左</translation>
        </message>
        <message>
            <source>平视 · 中</source>
            <translation>正面 · 中央</translation>
        </message>
        <message>
            <source>平视 · 右</source>
            <translation>正面 · 右</translation>
        </message>
        <message>
            <source>检测不到头部</source>
            <translation>頭が検出されません</translation>
        </message>
        <message>
            <source>请调整姿势或光线</source>
            <translation>姿勢か照明を調整してください</translation>
        </message>
        <message>
            <source>抬头 · 左</source>
            <translation>上向き · 左</translation>
        </message>
        <message>
            <source>抬头 · 右</source>
            <translation>上向き · 右</translation>
        </message>
        <message>
            <source>轻微低头 (&lt;10%)</source>
            <translation>軽いうつむき (&lt;10%)</translation>
        </message>
        <message>
            <source>中度低头 (10-20%)</source>
            <translation>中程度のうつむき (10-20%)</translation>
        </message>
        <message>
            <source>保持警觉，注意改善姿态</source>
            <translation>注意して姿勢を改善しましょう</translation>
        </message>
        <message>
            <source>严重低头 (&gt;20%)</source>
            <translation>深いうつむき (&gt;20%)</translation>
        </message>
        <message>
            <source>请迅速抬头，避免颈椎受压</source>
            <translation>すぐに顔を上げて、首への負担を減らしましょう</translation>
        </message>
        <message>
            <source>摄像头</source>
            <translation>カメラ</translation>
        </message>
        <message>
            <source>AirPods</source>
            <translation>AirPods</translation>
        </message>
        <message>
            <source>基于摄像头在本机识别头部姿态，不上传视频。</source>
            <translation>カメラを使ってこのコンピューター上で頭の姿勢を認識します。動画はアップロードされません。</translation>
        </message>
        <message>
            <source>使用 AirPods 运动传感器并自动补偿漂移；摄像头辅助纠偏可选。</source>
            <translation>AirPods のモーションセンサーを使い、ドリフトを自動で補正します。カメラ補助補正も選べます。</translation>
        </message>
        <message>
            <source>保存会话数据失败：</source>
            <translation>セッションデータを保存できませんでした：</translation>
        </message>
        <message>
            <source>未选择摄像头</source>
            <translation>カメラが選択されていません</translation>
        </message>
        <message>
            <source>无摄像头</source>
            <translation>カメラなし</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>使用できるカメラが見つかりません</translation>
        </message>
        <message>
            <source>未检测到摄像头</source>
            <translation>カメラが見つかりません</translation>
        </message>
        <message>
            <source>未检测到头部，请调整坐姿、距离或光线。</source>
            <translation>頭が検出されません。姿勢、距離、照明を調整してください。</translation>
        </message>
        <message>
            <source>AirPods 未连接，请连接 AirPods，或者切换到摄像头方式</source>
            <translation>AirPods が接続されていません。AirPods を接続するか、カメラに切り替えてください</translation>
        </message>
        <message>
            <source>蓝牙权限尚未授权</source>
            <translation>Bluetooth の許可がまだありません</translation>
        </message>
        <message>
            <source>蓝牙权限已关闭</source>
            <translation>Bluetooth の許可がオフです</translation>
        </message>
        <message>
            <source>蓝牙权限受限</source>
            <translation>Bluetooth の許可が制限されています</translation>
        </message>
        <message>
            <source>未连接运动传感器</source>
            <translation>モーションセンサーが接続されていません</translation>
        </message>
        <message>
            <source>运动传感器可用</source>
            <translation>モーションセンサーを使用できます</translation>
        </message>
        <message>
            <source>等待运动传感器数据</source>
            <translation>モーションセンサーのデータを待っています</translation>
        </message>
        <message>
            <source>校准时请保持头部稳定</source>
            <translation>キャリブレーション中は頭を動かさないでください</translation>
        </message>
        <message>
            <source>正在等待 AirPods 运动传感器数据</source>
            <translation>AirPods のモーションセンサーのデータを待っています</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth 設定を開く</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>この機能はカメラで姿勢を認識します。カメラへのアクセスを許可してください。</translation>
        </message>
        <message>
            <source>受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。</source>
            <translation>システムによりカメラへのアクセスが制限されています。システムのデバイスアクセス制限を確認してください。</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>カメラへのアクセスが拒否されました。デスクトップ環境の「設定 › プライバシー › カメラ」で再度オンにするか、カメラデバイスのアクセス権を確認してください。</translation>
        </message>
        <message>
            <source>已获授权，可开始监测。</source>
            <translation>許可されました。モニタリングを開始できます。</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>カメラの許可状態が不明です</translation>
        </message>
        <message>
            <source>颈椎健康监测</source>
            <translation>首の健康モニタリング</translation>
        </message>
        <message>
            <source>健康监测</source>
            <translation>健康モニタリング</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>严重低头</source>
            <translation>深いうつむき</translation>
        </message>
        <message>
            <source>中度低头</source>
            <translation>中程度のうつむき</translation>
        </message>
        <message>
            <source>AirPods 未连接</source>
            <translation>AirPods 未接続</translation>
        </message>
        <message>
            <source>AirPods 已连接</source>
            <translation>AirPods 接続済み</translation>
        </message>
        <message>
            <source>开始监测</source>
            <translation>モニタリング開始</translation>
        </message>
        <message>
            <source>停止监测</source>
            <translation>モニタリング停止</translation>
        </message>
        <message>
            <source>会话未被保存：%@</source>
            <translation>セッションは保存されていません：%@</translation>
        </message>
        <message>
            <source>摄像头没有画面，请检查摄像头或视频文件能否使用。</source>
            <translation>カメラから映像が届きません。カメラまたは動画ファイルが使えるか確認してください。</translation>
        </message>
        <message>
            <source>轻微低头</source>
            <translation>軽いうつむき</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>カメラへのアクセスを許可</translation>
        </message>
        <message>
            <source>查看设置</source>
            <translation>設定を表示</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>設定を開く</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>設定を開く</translation>
        </message>
        <message>
            <source>运动传感器监测中</source>
            <translation>モーションセンサーでモニタリング中</translation>
        </message>
        <message>
            <source>重新校准</source>
            <translation>再キャリブレーション</translation>
        </message>
        <message>
            <source>校准 AirPods</source>
            <translation>AirPods をキャリブレーション</translation>
        </message>
        <message>
            <source>选择监测方式后即可开始实时监测颈椎姿态</source>
            <translation>モニタリング方法を選ぶと、首の姿勢をリアルタイムで見守ります</translation>
        </message>
        <message>
            <source>正在根据你的姿态实时更新长颈鹿示意图</source>
            <translation>キリンのイラストがあなたの姿勢にリアルタイムで合わせて動きます</translation>
        </message>
        <message>
            <source>摄像头模式在本机识别头部姿态；AirPods 模式基于耳机运动传感器。</source>
            <translation>カメラモードはこのコンピューター上で頭の姿勢を認識し、AirPods モードはイヤホンのモーションセンサーを使います。</translation>
        </message>
        <message>
            <source>开始 AirPods 监测后，请保持自然平视并完成校准。</source>
            <translation>AirPods のモニタリングを開始したら、自然にまっすぐ前を見てキャリブレーションを完了してください。</translation>
        </message>
        <message>
            <source>AirPods 会自动吸收缓慢漂移；可开启摄像头辅助纠偏来提高回正精度。</source>
            <translation>AirPods はゆっくりしたドリフトを自動で吸収します。カメラ補助補正をオンにすると、正面の精度が上がります。</translation>
        </message>
        <message>
            <source>所有识别均在本机完成，不会上传视频或运动数据。</source>
            <translation>認識はすべてこのコンピューター上で行われ、動画やモーションデータはアップロードされません。</translation>
        </message>
        <message>
            <source>不要让颈部长时间保持同一个姿势，例如久坐在办公桌前时。</source>
            <translation>デスクワークのときなど、首を長時間同じ姿勢に保たないようにしましょう。</translation>
        </message>
        <message>
            <source>使用智能手机的时间越长，疼痛和疲劳越明显。这项研究为合适的使用时长提供了数据。建议保持正确姿势，并安排至少 20 分钟的休息。</source>
            <translation>スマートフォンの使用時間が長いほど、痛みと疲労が強くなりました。この研究は適切な使用時間の目安となるデータを示しています。正しい姿勢と、少なくとも 20 分の休憩が推奨されます。</translation>
        </message>
        <message>
            <source>在虚拟课堂活动中长时间保持同一姿势会加大颈部角度偏差和身体不适，所用设备的类型会影响其程度。</source>
            <translation>オンライン授業中に同じ姿勢を長く続けると、首の角度のずれと身体の不快感が大きくなり、その程度は使う機器の種類によって変わります。</translation>
        </message>
        <message>
            <source>工作站应让人以平衡的姿势坐着，并合理安排视觉任务，使头部与身体保持竖直对齐。</source>
            <translation>作業環境は、バランスの取れた姿勢で座れるようにし、頭が身体の真上にまっすぐ来るよう視覚作業を配置すべきです。</translation>
        </message>
        <message>
            <source>选择监测方式</source>
            <translation>モニタリング方法を選択</translation>
        </message>
        <message>
            <source>选择后可在监测页面中随时切换</source>
            <translation>モニタリング画面でいつでも切り替えられます</translation>
        </message>
        <message>
            <source>摄像头监测</source>
            <translation>カメラでモニタリング</translation>
        </message>
        <message>
            <source>识别颈椎姿态</source>
            <translation>首の姿勢を認識</translation>
        </message>
        <message>
            <source>使用摄像头</source>
            <translation>カメラを使う</translation>
        </message>
        <message>
            <source>AirPods 监测</source>
            <translation>AirPods でモニタリング</translation>
        </message>
        <message>
            <source>读取头部运动传感器</source>
            <translation>頭部モーションセンサーを読み取り</translation>
        </message>
        <message>
            <source>使用 AirPods</source>
            <translation>AirPods を使う</translation>
        </message>
        <message>
            <source>不要向左转头</source>
            <translation>左を向かないで</translation>
        </message>
        <message>
            <source>不要向右转头</source>
            <translation>右を向かないで</translation>
        </message>
        <message>
            <source>不要低头</source>
            <translation>うつむかないで</translation>
        </message>
        <message>
            <source>不要抬头</source>
            <translation>見上げないで</translation>
        </message>
        <message>
            <source>请保持自然姿态，正视前方</source>
            <translation>自然な姿勢で、まっすぐ前を見てください</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>カメラ補助補正</translation>
        </message>
        <message>
            <source>已使用视觉正前方校正 AirPods Yaw</source>
            <translation>カメラの正面映像で AirPods のヨーを補正しています</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 限速漂移补偿</source>
            <translation>AirPods のみ（速度制限付き）のドリフト補正を使用中</translation>
        </message>
        <message>
            <source>开始校准</source>
            <translation>キャリブレーション開始</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>AirPods の接続を待っています</translation>
        </message>
        <message>
            <source>选择摄像头</source>
            <translation>カメラを選択</translation>
        </message>
        <message>
            <source>刷新摄像头列表</source>
            <translation>カメラ一覧を更新</translation>
        </message>
        <message>
            <source>摄像头操控</source>
            <translation>カメラ操作</translation>
        </message>
        <message>
            <source>AirPods 操控</source>
            <translation>AirPods 操作</translation>
        </message>
        <message>
            <source>切换操控方式</source>
            <translation>操作方法を切り替え</translation>
        </message>
        <message>
            <source>切换摄像头或 Airpods 操控</source>
            <translation>カメラ操作と AirPods 操作を切り替え</translation>
        </message>
        <message>
            <source>实时姿态</source>
            <translation>リアルタイムの姿勢</translation>
        </message>
        <message>
            <source>AirPods 运动传感器</source>
            <translation>AirPods モーションセンサー</translation>
        </message>
        <message>
            <source>颈椎姿态识别中</source>
            <translation>首の姿勢を認識中</translation>
        </message>
        <message>
            <source>准备开始</source>
            <translation>準備完了</translation>
        </message>
        <message>
            <source>正在建立姿态基线</source>
            <translation>姿勢の基準を作成中</translation>
        </message>
        <message>
            <source>监测设置</source>
            <translation>モニタリング設定</translation>
        </message>
        <message>
            <source>监测方式</source>
            <translation>モニタリング方法</translation>
        </message>
        <message>
            <source>摄像头选择</source>
            <translation>カメラ</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>カメラへのアクセス</translation>
        </message>
        <message>
            <source>摄像头状态</source>
            <translation>カメラの状態</translation>
        </message>
        <message>
            <source>识别状态</source>
            <translation>認識の状態</translation>
        </message>
        <message>
            <source>使用说明</source>
            <translation>使い方</translation>
        </message>
        <message>
            <source>本次监测</source>
            <translation>今回のセッション</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>上向き</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>正面</translation>
        </message>
        <message>
            <source>参考文献</source>
            <translation>参考文献</translation>
        </message>
        <message>
            <source>为什么要关注颈椎姿态？以下是权威来源的观点。</source>
            <translation>なぜ首の姿勢が大切なのでしょう？信頼できる情報源の見解を紹介します。</translation>
        </message>
        <message>
            <source>查看原文</source>
            <translation>原文を読む</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>カメラ補助補正がオンです</translation>
        </message>
        <message>
            <source>纯 AirPods 漂移补偿已开启</source>
            <translation>AirPods のみのドリフト補正がオンです</translation>
        </message>
        <message>
            <source>需要相机权限</source>
            <translation>カメラへのアクセスが必要です</translation>
        </message>
        <message>
            <source>返回选择监测方式</source>
            <translation>モニタリング方法の選択に戻る</translation>
        </message>
        <message>
            <source>需要授权访问运动数据</source>
            <translation>モーションデータへのアクセス許可が必要です</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>プライバシー設定を開く</translation>
        </message>
        <message>
            <source>FaceTime 摄像头</source>
            <translation>FaceTime カメラ</translation>
        </message>
        <message>
            <source>iSight 摄像头</source>
            <translation>iSight カメラ</translation>
        </message>
        <message>
            <source>内置摄像头</source>
            <translation>内蔵カメラ</translation>
        </message>
        <message>
            <source>外置摄像头</source>
            <translation>外付けカメラ</translation>
        </message>
        <message>
            <source>抬头</source>
            <comment>instruction</comment>
            <translation>上を見る</translation>
        </message>
    </context>
</TS>
