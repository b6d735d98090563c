<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>データファイルが見つかりません: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>レベル</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>読み込み待ち...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>レベル %d: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ ヒット: %d/%d  ミス: %d  成功率: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>レベル %d クリア！</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>失敗</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>スコア: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>ヒット: %d  ミス: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>成功率: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>全レベルクリア！</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>次のレベル: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>リトライ: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>全身トレーニングボールでは、全身の動きを認識するためにカメラを使用します。</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>読み込みに失敗しました</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>レベル %d
%@</translation>
        </message>
        <message>
            <source>请站在屏幕前 2 米左右，确保全身在画面中</source>
            <translation>画面の前方約 2 メートルに立ち、全身が画面に入るようにしてください</translation>
        </message>
        <message>
            <source>全部完成，点击开始</source>
            <translation>すべて完了しました。タップして開始</translation>
        </message>
        <message>
            <source>左手碰触左上圆</source>
            <translation>左手で左上の円に触れる</translation>
        </message>
        <message>
            <source>右手碰触右上圆</source>
            <translation>右手で右上の円に触れる</translation>
        </message>
        <message>
            <source>右脚碰触右下圆</source>
            <translation>右足で右下の円に触れる</translation>
        </message>
        <message>
            <source>左脚碰触左下圆</source>
            <translation>左足で左下の円に触れる</translation>
        </message>
        <message>
            <source>双手同时触碰上方两个圆</source>
            <translation>両手で同時に上の 2 つの円に触れる</translation>
        </message>
        <message>
            <source>双脚同时触碰下方两个圆</source>
            <translation>両足で同時に下の 2 つの円に触れる</translation>
        </message>
        <message>
            <source>请将%@移动到绿色圆形</source>
            <translation>%@を緑の円まで動かしてください</translation>
        </message>
        <message>
            <source>完成！继续：%@</source>
            <translation>完了！次は：%@</translation>
        </message>
        <message>
            <source>左手</source>
            <translation>左手</translation>
        </message>
        <message>
            <source>右手</source>
            <translation>右手</translation>
        </message>
        <message>
            <source>右脚</source>
            <translation>右足</translation>
        </message>
        <message>
            <source>左脚</source>
            <translation>左足</translation>
        </message>
        <message>
            <source>开始游戏</source>
            <translation>ゲームを開始</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>全身トレーニングボール</translation>
        </message>
        <message>
            <source>这是一款结合体感识别与 3D 场景互动的运动锻炼模块，让运动变得有趣。

• 原理：通过摄像头捕捉全身动作，驱动角色采集小球，引导颈肩、躯干与四肢做出大幅度的主动活动。
• 可能获益：改善身体协调性，缓解久坐带来的颈背僵硬，提升核心力量。
• 适用人群：久坐办公族、缺乏运动人群、需要全身协调训练的用户。</source>
            <translation>モーション認識と 3D シーンでのインタラクションを組み合わせた運動モジュールで、運動を楽しいものにします。

• 仕組み：カメラで全身の動きをとらえ、キャラクターを動かしてボールを集めます。首・肩、体幹、手足を大きく能動的に動かすよう導きます。
• 期待できる効果：体の協調性の向上、長時間の座りっぱなしによる首や背中のこわばりの緩和、体幹の強化。
• 対象：座り仕事の多い方、運動不足の方、全身の協調トレーニングが必要な方。</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>カメラへのアクセス</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>この機能はカメラで姿勢を認識します。カメラへのアクセスを許可してください。</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>カメラへのアクセスが拒否されました。デスクトップ環境の「設定 › プライバシー › カメラ」で再度オンにするか、カメラデバイスのアクセス権を確認してください。</translation>
        </message>
        <message>
            <source>权限状态未知</source>
            <translation>許可の状態が不明です</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>設定を開く</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>カメラへのアクセスを許可</translation>
        </message>
        <message>
            <source>开始前请确认：
• 把摄像头固定在合适位置
• 站立距离屏幕 1.5~2 米，保证全身入镜
• 保持室内明亮，避免背光</source>
            <translation>開始前に確認してください：
• カメラを適切な位置に固定する
• 画面から 1.5～2 メートル離れて立ち、全身が映るようにする
• 室内を明るくし、逆光を避ける</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>練習を開始</translation>
        </message>
        <message>
            <source>开始新手引导</source>
            <translation>チュートリアルを開始</translation>
        </message>
        <message>
            <source>重新学习</source>
            <translation>もう一度学ぶ</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>ポーズデータを読み込めませんでした。</translation>
        </message>
    </context>
</TS>
