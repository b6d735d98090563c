<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>摄像头异常，请用鼠标重开</source>
            <translation>Kameraproblem: Mit der Maus neu starten</translation>
        </message>
        <message>
            <source>正在连接手势摄像头…</source>
            <translation>Gestenkamera wird verbunden …</translation>
        </message>
        <message>
            <source>请抬手，让手掌完整进入画面</source>
            <translation>Heben Sie die Hand, sodass die ganze Handfläche im Bild ist</translation>
        </message>
        <message>
            <source>已检测到手部 · 移动手控制光标</source>
            <translation>Hand erkannt · Bewegen Sie die Hand, um den Zeiger zu steuern</translation>
        </message>
        <message>
            <source>保持手部位置…</source>
            <translation>Hand ruhig halten …</translation>
        </message>
        <message>
            <source>将 👆 移到按钮上，停留 3 秒</source>
            <translation>Bewegen Sie 👆 auf die Schaltfläche und halten Sie ihn 3 Sekunden dort</translation>
        </message>
        <message>
            <source>%lld × %lld</source>
            <translation>%lld × %lld</translation>
        </message>
        <message>
            <source>Width %lld, height %lld</source>
            <translation>Breite %lld, Höhe %lld</translation>
        </message>
        <message>
            <source>Resize camera preview</source>
            <translation>Größe der Kameravorschau ändern</translation>
        </message>
        <message>
            <source>Drag to resize camera preview</source>
            <translation>Ziehen, um die Größe der Kameravorschau zu ändern</translation>
        </message>
        <message>
            <source>返回体感操控</source>
            <translation>Zurück zur Bewegungssteuerung</translation>
        </message>
        <message>
            <source>游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。</source>
            <translation>Die Spielseite reagiert nicht mehr oder hatte einen Fehler. Versuchen Sie es erneut; die Einzelheiten stehen im Protokoll.</translation>
        </message>
    </context>
</TS>
