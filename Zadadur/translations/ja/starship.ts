<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>平视</source>
            <translation>正面</translation>
        </message>
        <message>
            <source>左转</source>
            <translation>左を向く</translation>
        </message>
        <message>
            <source>右转</source>
            <translation>右を向く</translation>
        </message>
        <message>
            <source>低头</source>
            <translation>下を見る</translation>
        </message>
        <message>
            <source>检测中...</source>
            <translation>検出中...</translation>
        </message>
        <message>
            <source>燃料舱</source>
            <translation>燃料ポッド</translation>
        </message>
        <message>
            <source>生命舱</source>
            <translation>生命維持ポッド</translation>
        </message>
        <message>
            <source>能量核</source>
            <translation>エネルギーコア</translation>
        </message>
        <message>
            <source>等待头部检测...</source>
            <translation>頭の検出を待っています...</translation>
        </message>
        <message>
            <source>等待检测头部</source>
            <translation>頭の検出を待っています</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>一時停止中</translation>
        </message>
        <message>
            <source>继续游戏</source>
            <translation>ゲームを再開</translation>
        </message>
        <message>
            <source>驾驶舱视角</source>
            <translation>コックピット視点</translation>
        </message>
        <message>
            <source>自由视图</source>
            <translation>フリービュー</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth 設定を開く</translation>
        </message>
        <message>
            <source>训练完成</source>
            <translation>トレーニング完了</translation>
        </message>
        <message>
            <source>全部补给已完成</source>
            <translation>すべての補給が完了</translation>
        </message>
        <message>
            <source>补给 %d：%@ %@</source>
            <translation>補給 %d：%@ %@</translation>
        </message>
        <message>
            <source>视角 横向 %.0f 纵向 %.0f 深度 %.0f</source>
            <translation>視点 横 %.0f 縦 %.0f 奥行き %.0f</translation>
        </message>
        <message>
            <source>视角 偏航 %.0f° 俯仰 %.0f° 横滚 %.0f°</source>
            <translation>視点 ヨー %.0f° ピッチ %.0f° ロール %.0f°</translation>
        </message>
        <message>
            <source>撞上陨石</source>
            <translation>隕石に衝突</translation>
        </message>
        <message>
            <source>燃料耗尽</source>
            <translation>燃料切れ</translation>
        </message>
        <message>
            <source>方向锁定，抢到补给就能续航</source>
            <translation>方向をロックしました。補給を取れば飛行を続けられます</translation>
        </message>
        <message>
            <source>方向偏离，错过补给会损失燃料</source>
            <translation>コースを外れています。補給を逃すと燃料を失います</translation>
        </message>
        <message>
            <source>撞上陨石，航行终止</source>
            <translation>隕石に衝突し、飛行終了</translation>
        </message>
        <message>
            <source>采集%@，燃料 %d%%</source>
            <translation>%@ を回収、燃料 %d%%</translation>
        </message>
        <message>
            <source>错过补给，燃料剩余 %d%%</source>
            <translation>補給を逃しました。残り燃料 %d%%</translation>
        </message>
        <message>
            <source>请授权前置摄像头以继续。</source>
            <translation>続けるにはカメラへのアクセスを許可してください。</translation>
        </message>
        <message>
            <source>未获得相机权限</source>
            <translation>カメラの許可がありません</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>カメラの許可状態が不明です</translation>
        </message>
        <message>
            <source>检测到头部 偏航 %.1f° 俯仰 %.1f°</source>
            <translation>頭を検出 ヨー %.1f° ピッチ %.1f°</translation>
        </message>
        <message>
            <source>请保持头部在画面内</source>
            <translation>頭を画面内に保ってください</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>頭が検出されません</translation>
        </message>
        <message>
            <source>相机异常：</source>
            <translation>カメラエラー：</translation>
        </message>
        <message>
            <source>校准完成，开始控制</source>
            <translation>キャリブレーション完了、操縦開始</translation>
        </message>
        <message>
            <source>请在桌面环境的隐私设置中允许摄像头访问，或检查摄像头设备的访问权限，以开启辅助纠偏。当前仍可使用 AirPods 操控。</source>
            <translation>補助補正をオンにするには、デスクトップ環境のプライバシー設定でカメラへのアクセスを許可するか、カメラデバイスのアクセス権を確認してください。AirPods での操縦は引き続き可能です。</translation>
        </message>
        <message>
            <source>当前 AirPods 输入不支持摄像头辅助纠偏</source>
            <translation>この AirPods 入力はカメラ補助補正に対応していません</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>使用できるカメラが見つかりません</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>カメラ補助補正</translation>
        </message>
        <message>
            <source>打开摄像头设置</source>
            <translation>カメラ設定を開く</translation>
        </message>
        <message>
            <source>好</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>关闭摄像头辅助纠偏</source>
            <translation>カメラ補助補正をオフにする</translation>
        </message>
        <message>
            <source>开启摄像头辅助纠偏</source>
            <translation>カメラ補助補正をオンにする</translation>
        </message>
        <message>
            <source>已开启</source>
            <translation>オン</translation>
        </message>
        <message>
            <source>已关闭</source>
            <translation>オフ</translation>
        </message>
        <message>
            <source>使用摄像头校正 AirPods 左右偏移</source>
            <translation>カメラで AirPods の左右のずれを補正します</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 漂移补偿</source>
            <translation>AirPods のみのドリフト補正を使用中</translation>
        </message>
        <message>
            <source>隐藏摄像头预览</source>
            <translation>カメラプレビューを隠す</translation>
        </message>
        <message>
            <source>显示摄像头预览</source>
            <translation>カメラプレビューを表示</translation>
        </message>
        <message>
            <source>任务失败</source>
            <translation>ミッション失敗</translation>
        </message>
        <message>
            <source>保持平视并校准</source>
            <translation>まっすぐ前を見てキャリブレーション</translation>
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
            <translation>視点を切り替え</translation>
        </message>
        <message>
            <source>改用摄像头</source>
            <translation>代わりにカメラを使う</translation>
        </message>
        <message>
            <source>星舰场景加载失败</source>
            <translation>宇宙船シーンを読み込めませんでした</translation>
        </message>
        <message>
            <source>漏过</source>
            <translation>ミス</translation>
        </message>
        <message>
            <source>燃料</source>
            <translation>燃料</translation>
        </message>
        <message>
            <source>相机权限被拒绝，无法开始教学。请前往设置授予权限。</source>
            <translation>カメラへのアクセスが拒否されたため、チュートリアルを開始できません。設定でアクセスを許可してください。</translation>
        </message>
        <message>
            <source>稳定</source>
            <translation>安定性</translation>
        </message>
        <message>
            <source>补给</source>
            <translation>補給</translation>
        </message>
        <message>
            <source>补给航线完成</source>
            <translation>補給ルート完了</translation>
        </message>
        <message>
            <source>请重新开始，再次尝试。</source>
            <translation>もう一度最初から挑戦しましょう。</translation>
        </message>
        <message>
            <source>连击</source>
            <translation>コンボ</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>終了</translation>
        </message>
        <message>
            <source>速度</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>采集</source>
            <translation>回収</translation>
        </message>
        <message>
            <source>里程</source>
            <translation>距離</translation>
        </message>
        <message>
            <source>里程：%.1f 公里</source>
            <translation>距離：%.1f km</translation>
        </message>
        <message>
            <source>重新开始</source>
            <translation>リスタート</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>再試行</translation>
        </message>
        <message>
            <source>飞行数据</source>
            <translation>フライトデータ</translation>
        </message>
        <message>
            <source>完成教学后，平视保持 1 秒即可开始</source>
            <translation>チュートリアルの後、まっすぐ前を 1 秒見ると開始します</translation>
        </message>
        <message>
            <source>已获授权，可开始新手教学。</source>
            <translation>許可されました。チュートリアルを開始できます。</translation>
        </message>
        <message>
            <source>Look Forward</source>
            <translation>正面を見る</translation>
        </message>
        <message>
            <source>Look Left</source>
            <translation>左を見る</translation>
        </message>
        <message>
            <source>Look Right</source>
            <translation>右を見る</translation>
        </message>
        <message>
            <source>Look Down</source>
            <translation>下を見る</translation>
        </message>
        <message>
            <source>Hold</source>
            <translation>保持</translation>
        </message>
        <message>
            <source>AirPods 已校准，等待头部动作</source>
            <translation>AirPods のキャリブレーション完了、頭の動きを待っています</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods のキャリブレーション完了</translation>
        </message>
        <message>
            <source>检测到头部 yaw %.1f° pitch %.1f°</source>
            <translation>頭を検出 yaw %.1f° pitch %.1f°</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>AirPods 入力：%@</translation>
        </message>
        <message>
            <source>保持平视 1 秒开始 (%d%%)</source>
            <translation>まっすぐ前を 1 秒見ると開始 (%d%%)</translation>
        </message>
        <message>
            <source>检测到平视保持，正在启动...</source>
            <translation>正面の保持を検出、開始中...</translation>
        </message>
        <message>
            <source>已完成所有步骤，随时可以开始。</source>
            <translation>すべてのステップが完了しました。いつでも開始できます。</translation>
        </message>
        <message>
            <source>平视并保持 1 秒也可开始</source>
            <translation>まっすぐ前を 1 秒見ても開始できます</translation>
        </message>
        <message>
            <source>步骤 %d/%d：请%@并保持 1 秒</source>
            <translation>ステップ %d/%d：%@、そのまま 1 秒保持</translation>
        </message>
        <message>
            <source>请先授予相机权限</source>
            <translation>先にカメラへのアクセスを許可してください</translation>
        </message>
        <message>
            <source>校准完成，准备开始</source>
            <translation>キャリブレーション完了、開始の準備ができました</translation>
        </message>
        <message>
            <source>键盘调试</source>
            <translation>キーボードデバッグ</translation>
        </message>
        <message>
            <source>新手教学</source>
            <translation>チュートリアル</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>練習を開始</translation>
        </message>
        <message>
            <source>重新查看新手教学</source>
            <translation>チュートリアルをもう一度見る</translation>
        </message>
        <message>
            <source>已完成</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>正在进行</source>
            <translation>実行中</translation>
        </message>
        <message>
            <source>等待检测</source>
            <translation>検出待ち</translation>
        </message>
        <message>
            <source>进行中</source>
            <translation>進行中</translation>
        </message>
        <message>
            <source>未开始</source>
            <translation>未開始</translation>
        </message>
        <message>
            <source>选择后可在游戏中随时切换</source>
            <translation>ゲーム中いつでも切り替えられます</translation>
        </message>
        <message>
            <source>识别头部姿态</source>
            <translation>頭の姿勢を認識</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的颈部训练模块，在轻度颈部运动的同时完成专注和策略练习：

• 原理：通过头部转动来驾驶星舰穿越障碍物，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于缓解长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>運動の考え方に基づいて作られた首のトレーニングモジュールです。首を軽く動かしながら、集中力と戦略の練習ができます。

• しくみ：頭を動かして宇宙船を操縦し、障害物をくぐり抜けます。首を曲げる・反らす・ひねるなど多方向の能動的な運動を促し、首の深層にある安定筋群を働かせます。
• 期待できる効果：長時間うつむく姿勢、デスクワークや勉強に伴う首や肩のこり、疲れ、不快感の軽減に役立つ可能性があります。
• 対象：長時間座って仕事をする人、机に向かって長く勉強する人、よくうつむいてスマートフォンを見る人など。

本アプリは運動をサポートするツールであり、医療機器ではなく、医学的な診断や治療を提供するものではありません。首に不快感がある場合、けがの既往がある場合、健康に不安がある場合は、専門の医師にご相談ください。</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>プライバシー設定を開く</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>AirPods の頭部姿勢が検出されません</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>頭の姿勢が戻ると再開します</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>AirPods エラー：%@</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>キーボードデバッグ · カメラオフ</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>AirPods の接続を待っています</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>AirPods を接続してキャリブレーションしてください</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>検出中</translation>
        </message>
        <message>
            <source>向左</source>
            <translation>左</translation>
        </message>
        <message>
            <source>向右</source>
            <translation>右</translation>
        </message>
        <message>
            <source>当前 %@ · %@</source>
            <translation>現在 %@ · %@</translation>
        </message>
        <message>
            <source>左转</source>
            <comment>ski turn</comment>
            <translation>左ターン</translation>
        </message>
        <message>
            <source>右转</source>
            <comment>ski turn</comment>
            <translation>右ターン</translation>
        </message>
    </context>
</TS>
