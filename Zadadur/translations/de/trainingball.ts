<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>Datendatei nicht gefunden: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>Level</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>Wird geladen …</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>Level %d: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ Treffer: %d/%d  Verfehlt: %d  Erfolgsquote: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>Level %d geschafft!</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>Geschafft</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Nicht geschafft</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>Punkte: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>Treffer: %d  Verfehlt: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>Erfolgsquote: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>Alle Level geschafft!</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>Nächstes Level: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>Wiederholen: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>Der Ganzkörper-Trainingsball braucht die Kamera, um Ihrem ganzen Körper zu folgen.</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Laden fehlgeschlagen</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>Level %d
%@</translation>
        </message>
        <message>
            <source>请站在屏幕前 2 米左右，确保全身在画面中</source>
            <translation>Stellen Sie sich etwa 2 Meter vor den Bildschirm, sodass Ihr ganzer Körper im Bild ist</translation>
        </message>
        <message>
            <source>全部完成，点击开始</source>
            <translation>Alles erledigt – tippen Sie, um zu beginnen</translation>
        </message>
        <message>
            <source>左手碰触左上圆</source>
            <translation>Mit der linken Hand den Kreis oben links berühren</translation>
        </message>
        <message>
            <source>右手碰触右上圆</source>
            <translation>Mit der rechten Hand den Kreis oben rechts berühren</translation>
        </message>
        <message>
            <source>右脚碰触右下圆</source>
            <translation>Mit dem rechten Fuß den Kreis unten rechts berühren</translation>
        </message>
        <message>
            <source>左脚碰触左下圆</source>
            <translation>Mit dem linken Fuß den Kreis unten links berühren</translation>
        </message>
        <message>
            <source>双手同时触碰上方两个圆</source>
            <translation>Mit beiden Händen gleichzeitig die beiden oberen Kreise berühren</translation>
        </message>
        <message>
            <source>双脚同时触碰下方两个圆</source>
            <translation>Mit beiden Füßen gleichzeitig die beiden unteren Kreise berühren</translation>
        </message>
        <message>
            <source>请将%@移动到绿色圆形</source>
            <translation>Bewegen Sie %@ auf den grünen Kreis</translation>
        </message>
        <message>
            <source>完成！继续：%@</source>
            <translation>Geschafft! Weiter: %@</translation>
        </message>
        <message>
            <source>左手</source>
            <translation>die linke Hand</translation>
        </message>
        <message>
            <source>右手</source>
            <translation>die rechte Hand</translation>
        </message>
        <message>
            <source>右脚</source>
            <translation>den rechten Fuß</translation>
        </message>
        <message>
            <source>左脚</source>
            <translation>den linken Fuß</translation>
        </message>
        <message>
            <source>开始游戏</source>
            <translation>Spiel starten</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>Ganzkörper-Trainingsball</translation>
        </message>
        <message>
            <source>这是一款结合体感识别与 3D 场景互动的运动锻炼模块，让运动变得有趣。

• 原理：通过摄像头捕捉全身动作，驱动角色采集小球，引导颈肩、躯干与四肢做出大幅度的主动活动。
• 可能获益：改善身体协调性，缓解久坐带来的颈背僵硬，提升核心力量。
• 适用人群：久坐办公族、缺乏运动人群、需要全身协调训练的用户。</source>
            <translation>Ein Trainingsmodul, das Bewegungserkennung mit einer interaktiven 3D-Szene verbindet und Bewegung zum Vergnügen macht.

• So funktioniert es: Die Kamera erfasst Ihre Ganzkörperbewegungen. Damit steuern Sie die Figur, sammeln Bälle ein und führen Nacken, Schultern, Rumpf und Gliedmaßen durch große aktive Bewegungen.
• Möglicher Nutzen: bessere Körperkoordination, weniger Verspannungen in Nacken und Rücken durch langes Sitzen, eine kräftigere Rumpfmuskulatur.
• Für wen: Menschen, die im Büro viel sitzen, die sich zu wenig bewegen oder ihre Ganzkörperkoordination trainieren möchten.</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>Kamerazugriff</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>Diese Funktion erkennt Ihre Haltung mit der Kamera. Bitte erlauben Sie den Kamerazugriff.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>Der Kamerazugriff wurde verweigert. Schalten Sie ihn in Ihrer Desktop-Umgebung unter Einstellungen › Datenschutz › Kamera wieder ein oder prüfen Sie die Zugriffsrechte des Kamerageräts.</translation>
        </message>
        <message>
            <source>权限状态未知</source>
            <translation>Status der Berechtigung unbekannt</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>Einstellungen öffnen</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>Kamerazugriff erlauben</translation>
        </message>
        <message>
            <source>开始前请确认：
• 把摄像头固定在合适位置
• 站立距离屏幕 1.5~2 米，保证全身入镜
• 保持室内明亮，避免背光</source>
            <translation>Bitte prüfen Sie vor dem Start:
• Die Kamera ist an einer geeigneten Stelle fest angebracht
• Sie stehen 1,5–2 Meter vom Bildschirm entfernt, Ihr ganzer Körper ist im Bild
• Der Raum ist hell, und Sie stehen nicht im Gegenlicht</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>Übung starten</translation>
        </message>
        <message>
            <source>开始新手引导</source>
            <translation>Einführung starten</translation>
        </message>
        <message>
            <source>重新学习</source>
            <translation>Noch einmal lernen</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>Die Posendaten konnten nicht gelesen werden.</translation>
        </message>
    </context>
</TS>
