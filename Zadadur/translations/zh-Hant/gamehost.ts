<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>摄像头异常，请用鼠标重开</source>
            <translation>攝影機異常，請用滑鼠重開</translation>
        </message>
        <message>
            <source>正在连接手势摄像头…</source>
            <translation>正在連線手勢攝影機…</translation>
        </message>
        <message>
            <source>请抬手，让手掌完整进入画面</source>
            <translation>請抬手，讓手掌完整進入畫面</translation>
        </message>
        <message>
            <source>已检测到手部 · 移动手控制光标</source>
            <translation>已偵測到手部 · 移動手控制游標</translation>
        </message>
        <message>
            <source>保持手部位置…</source>
            <translation>保持手部位置…</translation>
        </message>
        <message>
            <source>将 👆 移到按钮上，停留 3 秒</source>
            <translation>將 👆 移到按鈕上，停留 3 秒</translation>
        </message>
        <message>
            <source>%lld × %lld</source>
            <translation>%lld × %lld</translation>
        </message>
        <message>
            <source>Width %lld, height %lld</source>
            <translation>寬 %lld，高 %lld</translation>
        </message>
        <message>
            <source>Resize camera preview</source>
            <translation>調整攝影機預覽大小</translation>
        </message>
        <message>
            <source>Drag to resize camera preview</source>
            <translation>拖曳以調整攝影機預覽大小</translation>
        </message>
        <message>
            <source>返回体感操控</source>
            <translation>返回體感操控</translation>
        </message>
        <message>
            <source>游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。</source>
            <translation>遊戲畫面沒有回應或發生錯誤。請重試；詳細原因已記錄到日誌。</translation>
        </message>
    </context>
</TS>
