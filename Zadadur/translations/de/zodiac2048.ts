<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>准备就绪，开始合成吧！</source>
            <translation>Bereit. Los geht's mit dem Verbinden!</translation>
        </message>
        <message>
            <source>AirPods 已校准，可以开始操控</source>
            <translation>AirPods kalibriert. Sie können loslegen</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>Verbinden und kalibrieren Sie Ihre AirPods</translation>
        </message>
        <message>
            <source>等待相机权限...</source>
            <translation>Warte auf Kameraberechtigung …</translation>
        </message>
        <message>
            <source>请在桌面环境的设置中允许访问摄像头</source>
            <translation>Bitte erlauben Sie den Kamerazugriff in den Einstellungen Ihrer Desktop-Umgebung</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>Kein Kopf erkannt</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>Keine AirPods-Kopfhaltung erkannt</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>AirPods-Eingabe: %@</translation>
        </message>
        <message>
            <source>AirPods 异常</source>
            <translation>AirPods-Fehler</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth-Einstellungen öffnen</translation>
        </message>
        <message>
            <source>请前往桌面环境的设置开启摄像头权限。</source>
            <translation>Bitte schalten Sie den Kamerazugriff in den Einstellungen Ihrer Desktop-Umgebung ein.</translation>
        </message>
        <message>
            <source>合成十二生肖需要相机权限来捕捉头部动作。</source>
            <translation>Zodiac Merge braucht Kamerazugriff, um Ihren Kopfbewegungen zu folgen.</translation>
        </message>
        <message>
            <source>头部操作 · 合成十二生肖</source>
            <translation>Kopfsteuerung · Zodiac Merge</translation>
        </message>
        <message>
            <source>操作指南</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>如何玩
⬆️：抬头并保持 2 秒
👈：向左转头并保持 2 秒
👉：向右转头并保持 2 秒
⬇️：轻轻低头并保持 2 秒</source>
            <translation>So wird gespielt
⬆️: Kopf heben und 2 Sekunden halten
👈: Kopf nach links drehen und 2 Sekunden halten
👉: Kopf nach rechts drehen und 2 Sekunden halten
⬇️: Kopf leicht senken und 2 Sekunden halten</translation>
        </message>
        <message>
            <source>当前分数</source>
            <translation>Punktestand</translation>
        </message>
        <message>
            <source>最高分数</source>
            <translation>Bestleistung</translation>
        </message>
        <message>
            <source>头部保持在画面内即可开始操控</source>
            <translation>Halten Sie den Kopf im Bild, um zu spielen</translation>
        </message>
        <message>
            <source>音效</source>
            <translation>Soundeffekte</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>Vorschau ausblenden</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>Vorschau zeigen</translation>
        </message>
        <message>
            <source>切换摄像头</source>
            <translation>Kamera wechseln</translation>
        </message>
        <message>
            <source>恭喜</source>
            <translation>Glückwunsch</translation>
        </message>
        <message>
            <source>你唤醒了十二生肖的极致力量！</source>
            <translation>Sie haben die volle Kraft der zwölf Tierkreiszeichen erweckt!</translation>
        </message>
        <message>
            <source>游戏结束</source>
            <translation>Spiel vorbei</translation>
        </message>
        <message>
            <source>棋盘已满，练习再来一次吧。</source>
            <translation>Das Spielfeld ist voll. Übung macht den Meister – gleich noch einmal!</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Datenschutzeinstellungen öffnen</translation>
        </message>
        <message>
            <source>保持低头 1 秒开始 (%d%%)</source>
            <translation>Kopf 1 Sekunde gesenkt halten, um zu starten (%d%%)</translation>
        </message>
        <message>
            <source>轻轻低头并保持 1 秒也可开始</source>
            <translation>Sie können auch starten, indem Sie den Kopf sanft senken und 1 Sekunde so halten</translation>
        </message>
        <message>
            <source>检测到低头，正在启动...</source>
            <translation>Gesenkter Kopf erkannt, Start läuft ...</translation>
        </message>
        <message>
            <source>校准完成，准备开始练习</source>
            <translation>Kalibrierung abgeschlossen – bereit zum Üben</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的头控 3D 训练模块，帮助你更好地进行颈部运动：

• 原理：通过头部转动触发棋盘的上、下、左、右滑动，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于减轻长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>Ein kopfgesteuertes 3D-Trainingsmodul nach bewegungstherapeutischen Grundsätzen, das Ihnen hilft, Ihren Nacken besser zu bewegen:

• So funktioniert es: Kopfdrehungen schieben das Spielfeld nach oben, unten, links oder rechts. So wird die Halswirbelsäule aktiv in viele Richtungen gebeugt, gestreckt und gedreht, und die tiefe stabilisierende Nackenmuskulatur wird aktiviert.
• Möglicher Nutzen: kann helfen, Verspannungen, Ermüdung und Beschwerden in Nacken und Schultern zu lindern, die durch langes Nach-unten-Schauen oder Sitzen bei Arbeit oder Studium entstehen.
• Für wen: Menschen, die bei der Arbeit lange sitzen, Lernende, die viele Stunden am Schreibtisch verbringen, Menschen, die oft auf ihr Handy schauen, und andere.

Diese App ist ein Trainingshilfsmittel, kein Medizinprodukt, und bietet keine medizinische Diagnose oder Behandlung. Wenn Sie Nackenbeschwerden, frühere Verletzungen oder gesundheitliche Bedenken haben, wenden Sie sich bitte an eine Ärztin oder einen Arzt.</translation>
        </message>
    </context>
</TS>
