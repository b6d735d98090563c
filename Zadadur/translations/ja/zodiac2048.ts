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
            <translation>操作ガイド</translation>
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
        <message>
            <source>打开隐私设置</source>
            <translation>プライバシー設定を開く</translation>
        </message>
        <message>
            <source>保持低头 1 秒开始 (%d%%)</source>
            <translation>頭を下げたまま 1 秒保つと開始 (%d%%)</translation>
        </message>
        <message>
            <source>轻轻低头并保持 1 秒也可开始</source>
            <translation>軽く頭を下げて 1 秒保っても開始できます</translation>
        </message>
        <message>
            <source>检测到低头，正在启动...</source>
            <translation>うつむきを検出しました。開始しています...</translation>
        </message>
        <message>
            <source>校准完成，准备开始练习</source>
            <translation>キャリブレーションが完了しました。練習の準備をしてください</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的头控 3D 训练模块，帮助你更好地进行颈部运动：

• 原理：通过头部转动触发棋盘的上、下、左、右滑动，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于减轻长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>運動の考え方に基づいて設計された、頭で操作する 3D トレーニングモジュールで、首の運動をよりよく行えるようにします：

• 仕組み：頭を動かすと盤面が上下左右にスライドし、頸椎の屈曲・伸展・回旋など多方向の能動的な動きを導き、首の深層にある安定筋群を活性化します。
• 期待できる効果：長時間のうつむき姿勢や、座りっぱなしの仕事・勉強に伴う首や肩のだるさ、疲れ、不快感の軽減に役立つ可能性があります。
• 対象：座り仕事の多い方、長時間机に向かって勉強する方、スマートフォンを見下ろすことが多い方など。

本アプリは運動補助ツールであり、医療機器ではなく、医療上の診断や治療は行いません。首の不調やけがの既往、健康上の不安がある場合は、専門の医師にご相談ください。</translation>
        </message>
    </context>
</TS>
