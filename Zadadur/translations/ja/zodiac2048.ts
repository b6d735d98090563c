<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>准备就绪，开始合成吧！</source>
            <translation>準備完了。合成を始めましょう！</translation>
        </message>
        <message>
            <source>AirPods 已校准，可以开始操控</source>
            <translation>AirPods のキャリブレーション完了。操作を始められます</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>AirPods を接続してキャリブレーションしてください</translation>
        </message>
        <message>
            <source>等待相机权限...</source>
            <translation>カメラの許可を待っています...</translation>
        </message>
        <message>
            <source>请在桌面环境的设置中允许访问摄像头</source>
            <translation>デスクトップ環境の設定でカメラへのアクセスを許可してください</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>頭が検出されません</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>AirPods の頭部姿勢が検出されません</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>AirPods 入力：%@</translation>
        </message>
        <message>
            <source>AirPods 异常</source>
            <translation>AirPods エラー</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth 設定を開く</translation>
        </message>
        <message>
            <source>打开运动与健身设置</source>
            <translation>モーションとフィットネスの設定を開く</translation>
        </message>
        <message>
            <source>请前往桌面环境的设置开启摄像头权限。</source>
            <translation>デスクトップ環境の設定でカメラへのアクセスをオンにしてください。</translation>
        </message>
        <message>
            <source>合成十二生肖需要相机权限来捕捉头部动作。</source>
            <translation>Zodiac Merge では、頭の動きを捉えるためにカメラへのアクセスが必要です。</translation>
        </message>
        <message>
            <source>头部操作 · 合成十二生肖</source>
            <translation>頭部操作 · Zodiac Merge</translation>
        </message>
        <message>
            <source>操作指南</source>
            <translation>遊び方</translation>
        </message>
        <message>
            <source>如何玩
⬆️：抬头并保持 2 秒
👈：向左转头并保持 2 秒
👉：向右转头并保持 2 秒
⬇️：轻轻低头并保持 2 秒</source>
            <translation>遊び方
⬆️：顔を上げて 2 秒保持
👈：頭を左に向けて 2 秒保持
👉：頭を右に向けて 2 秒保持
⬇️：軽くうつむいて 2 秒保持</translation>
        </message>
        <message>
            <source>当前分数</source>
            <translation>現在のスコア</translation>
        </message>
        <message>
            <source>最高分数</source>
            <translation>ベストスコア</translation>
        </message>
        <message>
            <source>头部保持在画面内即可开始操控</source>
            <translation>頭が画面に入っていれば操作を始められます</translation>
        </message>
        <message>
            <source>音效</source>
            <translation>効果音</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>プレビューを隠す</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>プレビューを表示</translation>
        </message>
        <message>
            <source>切换摄像头</source>
            <translation>カメラを切り替え</translation>
        </message>
        <message>
            <source>恭喜</source>
            <translation>おめでとうございます</translation>
        </message>
        <message>
            <source>你唤醒了十二生肖的极致力量！</source>
            <translation>十二支の究極の力を目覚めさせました！</translation>
        </message>
        <message>
            <source>游戏结束</source>
            <translation>ゲームオーバー</translation>
        </message>
        <message>
            <source>棋盘已满，练习再来一次吧。</source>
            <translation>盤面がいっぱいです。もう一度練習しましょう。</translation>
        </message>
    </context>
</TS>
