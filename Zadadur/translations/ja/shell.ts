<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>使用摄像头或 AirPods 实时评估颈椎姿态并保留统计记录。</source>
            <translation>カメラまたは AirPods で首の姿勢をリアルタイムに評価し、記録を残します。</translation>
        </message>
        <message>
            <source>训练</source>
            <translation>トレーニング</translation>
        </message>
        <message>
            <source>让康复训练更有趣，让坚持变得更容易</source>
            <translation>リハビリをもっと楽しく、続けるのをもっと簡単に</translation>
        </message>
        <message>
            <source>统计分析</source>
            <translation>統計</translation>
        </message>
        <message>
            <source>查看姿态监测的单次、当天、周和月统计。</source>
            <translation>姿勢モニタリングのセッション別・日別・週別・月別の統計を表示します。</translation>
        </message>
        <message>
            <source>调整系统主题并查看应用信息。</source>
            <translation>テーマを調整し、アプリの情報を表示します。</translation>
        </message>
        <message>
            <source>头控星舰</source>
            <translation>Head Starship</translation>
        </message>
        <message>
            <source>通过头部动作驾驶星舰穿越障碍，完成多方向颈部活动训练。</source>
            <translation>頭の動きで宇宙船を操縦して障害物をくぐり抜け、首をあらゆる方向に動かすトレーニングをします。</translation>
        </message>
        <message>
            <source>颈椎活动</source>
            <translation>首の可動性</translation>
        </message>
        <message>
            <source>合成十二生肖</source>
            <translation>Zodiac Merge</translation>
        </message>
        <message>
            <source>基于头部方向控制棋盘滑动，融合认知与颈椎训练。</source>
            <translation>頭の向きで盤面をスライドさせ、認知トレーニングと首のトレーニングを組み合わせます。</translation>
        </message>
        <message>
            <source>沿深圳马拉松路线跑步：左右倾斜变道，摆臂抬膝控制速度，跳跃和下蹲避障。支持键盘调试。</source>
            <translation>深圳マラソンのコースを走ります：左右に傾いてレーン変更、腕を振り膝を上げてスピード調整、ジャンプとしゃがみで障害物を回避。キーボードでのデバッグにも対応。</translation>
        </message>
        <message>
            <source>全身运动</source>
            <translation>全身運動</translation>
        </message>
        <message>
            <source>体感滑雪</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>通过身体转动、跳跃和下蹲，在 3D 山地雪道中畅享滑雪，也可使用 AirPods 头部追踪进行控制。</source>
            <translation>体をひねり、ジャンプし、しゃがんで 3D の雪山を滑り降ります。AirPods のヘッドトラッキングでも操作できます。</translation>
        </message>
        <message>
            <source>平衡训练</source>
            <translation>バランス</translation>
        </message>
        <message>
            <source>3D Vision 调试</source>
            <translation>3D Vision デバッグ</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 3D 人体关键点、骨架连线和相机坐标，不启动游戏。</source>
            <translation>カメラ映像から MediaPipe の 3D 人体ランドマーク、骨格の接続、カメラ座標を表示します。ゲームは起動しません。</translation>
        </message>
        <message>
            <source>开发调试</source>
            <translation>開発者向け</translation>
        </message>
        <message>
            <source>3D 姿态</source>
            <translation>3D ポーズ</translation>
        </message>
        <message>
            <source>2D Vision 调试</source>
            <translation>2D Vision デバッグ</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 2D 人体关键点、骨架连线和单点置信度，不启动游戏。</source>
            <translation>カメラ映像から MediaPipe の 2D 人体ランドマーク、骨格の接続、点ごとの信頼度を表示します。ゲームは起動しません。</translation>
        </message>
        <message>
            <source>2D 姿态</source>
            <translation>2D ポーズ</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>全身トレーニングボール</translation>
        </message>
        <message>
            <source>结合体感识别与 3D 场景互动的运动锻炼模块，引导全身大幅度主动活动。</source>
            <translation>モーション認識と 3D シーンのインタラクションを組み合わせ、全身を大きく積極的に動かすよう導く運動モジュールです。</translation>
        </message>
        <message>
            <source>协调性</source>
            <translation>協調性</translation>
        </message>
        <message>
            <source>Dance（视频跟练）</source>
            <translation>Dance（動画トレーニング）</translation>
        </message>
        <message>
            <source>播放舞蹈视频并记录动作匹配度。</source>
            <translation>ダンス動画を再生し、動きの一致度を記録します。</translation>
        </message>
        <message>
            <source>燃脂</source>
            <translation>脂肪燃焼</translation>
        </message>
        <message>
            <source>节奏感</source>
            <translation>リズム感</translation>
        </message>
        <message>
            <source>Kung Fu（功夫）</source>
            <translation>Kung Fu（カンフー）</translation>
        </message>
        <message>
            <source>跟练中华武术动作，提升协调与柔韧。</source>
            <translation>中国武術の動きをまねて、協調性と柔軟性を高めます。</translation>
        </message>
        <message>
            <source>武术</source>
            <translation>武術</translation>
        </message>
        <message>
            <source>Work out（健身）</source>
            <translation>Work out（フィットネス）</translation>
        </message>
        <message>
            <source>跟练燃脂与 HIT 训练，提升心肺与力量。</source>
            <translation>脂肪燃焼と HIIT トレーニングを一緒に行い、心肺機能と筋力を高めます。</translation>
        </message>
        <message>
            <source>力量</source>
            <translation>筋力</translation>
        </message>
        <message>
            <source>大号 · 1×</source>
            <translation>大 · 1×</translation>
        </message>
        <message>
            <source>特大 · 1.5×</source>
            <translation>特大 · 1.5×</translation>
        </message>
        <message>
            <source>最大 · 2×</source>
            <translation>最大 · 2×</translation>
        </message>
        <message>
            <source>大屏显示</source>
            <translation>表示サイズ</translation>
        </message>
        <message>
            <source>使用更大的字号、图标和控件；内容按窗口空间重新排版</source>
            <translation>文字、アイコン、コントロールを大きくし、ウィンドウの広さに合わせて内容を再配置します</translation>
        </message>
        <message>
            <source>浅色</source>
            <translation>ライト</translation>
        </message>
        <message>
            <source>深色</source>
            <translation>ダーク</translation>
        </message>
        <message>
            <source>外观会随桌面环境的颜色设置自动切换。</source>
            <translation>外観はデスクトップ環境のカラー設定に合わせて自動で切り替わります。</translation>
        </message>
        <message>
            <source>始终使用浅色外观。</source>
            <translation>常にライトの外観を使用します。</translation>
        </message>
        <message>
            <source>始终使用深色外观。</source>
            <translation>常にダークの外観を使用します。</translation>
        </message>
        <message>
            <source>调整 Zadadur 的外观和偏好。</source>
            <translation>Zadadur の外観と環境設定を調整します。</translation>
        </message>
        <message>
            <source>大屏与远距离使用</source>
            <translation>大画面・離れた場所からの利用</translation>
        </message>
        <message>
            <source>大号（1×）相当于原先的「电视 · 远距离」，特大为它的 1.5 倍，最大为它的 2 倍。字号、图标和按钮使用实际尺寸重新排版。</source>
            <translation>大（1×）は以前の「テレビ · 遠距離」に相当し、特大はその 1.5 倍、最大は 2 倍です。文字、アイコン、ボタンは実際のサイズで再配置されます。</translation>
        </message>
        <message>
            <source>建议使用全屏。空间不足时，卡片会换行，较长内容可以滚动。三档尺寸均以当前窗口的大号尺寸为基准。</source>
            <translation>全画面表示をおすすめします。スペースが足りないとカードが折り返し、長い内容はスクロールできます。3 つのサイズはいずれも現在のウィンドウの「大」サイズが基準です。</translation>
        </message>
        <message>
            <source>外观</source>
            <translation>外観</translation>
        </message>
        <message>
            <source>系统主题</source>
            <translation>テーマ</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>选择“跟随系统”会使用桌面环境的首选语言。手动选择后，重启应用即可完整应用语言。</source>
            <translation>「システムに従う」を選ぶと、デスクトップ環境の優先言語を使います。言語を選んだ後、アプリを再起動するとすべてに反映されます。</translation>
        </message>
        <message>
            <source>关于 Zadadur</source>
            <translation>Zadadur について</translation>
        </message>
        <message>
            <source>专注脊柱健康</source>
            <translation>背骨の健康に集中</translation>
        </message>
        <message>
            <source>分享应用</source>
            <translation>アプリを共有</translation>
        </message>
        <message>
            <source>© 2026 Zadadur 团队。保留所有权利。</source>
            <translation>© 2026 Zadadur チーム。All rights reserved.</translation>
        </message>
        <message>
            <source>分享文字已拷贝到剪贴板</source>
            <translation>共有テキストをクリップボードにコピーしました</translation>
        </message>
        <message>
            <source>我发现了一个很棒的脊柱健康应用 Zadadur - 监测姿态、引导训练，一起来试试吧！</source>
            <translation>背骨の健康に役立つすてきなアプリ Zadadur を見つけました。姿勢を見守り、トレーニングをガイドしてくれます。ぜひ試してみて！</translation>
        </message>
        <message>
            <source>隐藏 Zadadur</source>
            <translation>Zadadur を隠す</translation>
        </message>
        <message>
            <source>全部显示</source>
            <translation>すべてを表示</translation>
        </message>
        <message>
            <source>退出 Zadadur</source>
            <translation>Zadadur を終了</translation>
        </message>
        <message>
            <source>关闭窗口</source>
            <translation>ウィンドウを閉じる</translation>
        </message>
        <message>
            <source>编辑</source>
            <translation>編集</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>カット</translation>
        </message>
        <message>
            <source>拷贝</source>
            <translation>コピー</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>ペースト</translation>
        </message>
        <message>
            <source>全选</source>
            <translation>すべてを選択</translation>
        </message>
        <message>
            <source>显示</source>
            <translation>表示</translation>
        </message>
        <message>
            <source>进入全屏</source>
            <translation>フルスクリーンにする</translation>
        </message>
        <message>
            <source>窗口</source>
            <translation>ウインドウ</translation>
        </message>
        <message>
            <source>最小化</source>
            <translation>最小化</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>拡大/縮小</translation>
        </message>
        <message>
            <source>全部置于前面</source>
            <translation>すべてを手前に移動</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>AirPods 状态未知</source>
            <translation>AirPods の状態が不明です</translation>
        </message>
        <message>
            <source>AirPods 状态不可用</source>
            <translation>AirPods の状態を取得できません</translation>
        </message>
        <message>
            <source>关闭 Zadadur？</source>
            <translation>Zadadur を閉じますか？</translation>
        </message>
        <message>
            <source>你可以保留灵动岛在后台继续运行，或者完全退出应用。</source>
            <translation>フローティングパネルをバックグラウンドで動かしたままにするか、アプリを完全に終了できます。</translation>
        </message>
        <message>
            <source>保留灵动岛</source>
            <translation>フローティングパネルを残す</translation>
        </message>
        <message>
            <source>完全退出</source>
            <translation>完全に終了</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>缩放</source>
            <comment>scaling switch</comment>
            <translation>サイズ</translation>
        </message>
    </context>
</TS>
