<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>摄像头异常，请用鼠标重开</source>
            <translation>カメラに問題があります。マウスで再起動してください</translation>
        </message>
        <message>
            <source>正在连接手势摄像头…</source>
            <translation>ジェスチャー用カメラに接続中…</translation>
        </message>
        <message>
            <source>请抬手，让手掌完整进入画面</source>
            <translation>手を上げて、手のひら全体を画面に入れてください</translation>
        </message>
        <message>
            <source>已检测到手部 · 移动手控制光标</source>
            <translation>手を検出しました · 手を動かしてポインターを操作</translation>
        </message>
        <message>
            <source>保持手部位置…</source>
            <translation>手をそのまま保持…</translation>
        </message>
        <message>
            <source>将 👆 移到按钮上，停留 3 秒</source>
            <translation>👆 をボタンに重ねて 3 秒間保持してください</translation>
        </message>
        <message>
            <source>%lld × %lld</source>
            <translation>%lld × %lld</translation>
        </message>
        <message>
            <source>Width %lld, height %lld</source>
            <translation>幅 %lld、高さ %lld</translation>
        </message>
        <message>
            <source>Resize camera preview</source>
            <translation>カメラプレビューのサイズを変更</translation>
        </message>
        <message>
            <source>Drag to resize camera preview</source>
            <translation>ドラッグしてカメラプレビューのサイズを変更</translation>
        </message>
        <message>
            <source>返回体感操控</source>
            <translation>モーション操作に戻る</translation>
        </message>
        <message>
            <source>游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。</source>
            <translation>ゲーム画面が応答しなくなったか、エラーが発生しました。もう一度お試しください。詳細はログに記録されています。</translation>
        </message>
    </context>
</TS>
