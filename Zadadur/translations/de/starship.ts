<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>平视</source>
            <translation>Geradeaus</translation>
        </message>
        <message>
            <source>左转</source>
            <translation>Links drehen</translation>
        </message>
        <message>
            <source>右转</source>
            <translation>Rechts drehen</translation>
        </message>
        <message>
            <source>低头</source>
            <translation>Nach unten schauen</translation>
        </message>
        <message>
            <source>检测中...</source>
            <translation>Erkennung läuft …</translation>
        </message>
        <message>
            <source>燃料舱</source>
            <translation>Treibstoffkapsel</translation>
        </message>
        <message>
            <source>生命舱</source>
            <translation>Lebenserhaltungskapsel</translation>
        </message>
        <message>
            <source>能量核</source>
            <translation>Energiekern</translation>
        </message>
        <message>
            <source>等待头部检测...</source>
            <translation>Warte auf Kopferkennung …</translation>
        </message>
        <message>
            <source>等待检测头部</source>
            <translation>Warte, bis Ihr Kopf erkannt wird</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>Pausiert</translation>
        </message>
        <message>
            <source>继续游戏</source>
            <translation>Spiel fortsetzen</translation>
        </message>
        <message>
            <source>驾驶舱视角</source>
            <translation>Cockpitansicht</translation>
        </message>
        <message>
            <source>自由视图</source>
            <translation>Freie Ansicht</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth-Einstellungen öffnen</translation>
        </message>
        <message>
            <source>训练完成</source>
            <translation>Training abgeschlossen</translation>
        </message>
        <message>
            <source>全部补给已完成</source>
            <translation>Alle Vorräte eingesammelt</translation>
        </message>
        <message>
            <source>补给 %d：%@ %@</source>
            <translation>Nachschub %d: %@ %@</translation>
        </message>
        <message>
            <source>视角 横向 %.0f 纵向 %.0f 深度 %.0f</source>
            <translation>Ansicht x %.0f y %.0f Tiefe %.0f</translation>
        </message>
        <message>
            <source>视角 偏航 %.0f° 俯仰 %.0f° 横滚 %.0f°</source>
            <translation>Ansicht Gieren %.0f° Nicken %.0f° Rollen %.0f°</translation>
        </message>
        <message>
            <source>撞上陨石</source>
            <translation>Von einem Meteor getroffen</translation>
        </message>
        <message>
            <source>燃料耗尽</source>
            <translation>Kein Treibstoff mehr</translation>
        </message>
        <message>
            <source>方向锁定，抢到补给就能续航</source>
            <translation>Richtung erfasst: Schnappen Sie sich den Nachschub, um weiterzufliegen</translation>
        </message>
        <message>
            <source>方向偏离，错过补给会损失燃料</source>
            <translation>Vom Kurs abgekommen: Verpasster Nachschub kostet Treibstoff</translation>
        </message>
        <message>
            <source>撞上陨石，航行终止</source>
            <translation>Von einem Meteor getroffen: Flug beendet</translation>
        </message>
        <message>
            <source>采集%@，燃料 %d%%</source>
            <translation>%@ eingesammelt, Treibstoff %d%%</translation>
        </message>
        <message>
            <source>错过补给，燃料剩余 %d%%</source>
            <translation>Nachschub verpasst, noch %d%% Treibstoff</translation>
        </message>
        <message>
            <source>请授权前置摄像头以继续。</source>
            <translation>Bitte erlauben Sie den Kamerazugriff, um fortzufahren.</translation>
        </message>
        <message>
            <source>未获得相机权限</source>
            <translation>Keine Kameraberechtigung</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>Status der Kameraberechtigung unbekannt</translation>
        </message>
        <message>
            <source>检测到头部 偏航 %.1f° 俯仰 %.1f°</source>
            <translation>Kopf erkannt, Gieren %.1f° Nicken %.1f°</translation>
        </message>
        <message>
            <source>请保持头部在画面内</source>
            <translation>Halten Sie den Kopf im Bild</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>Kein Kopf erkannt</translation>
        </message>
        <message>
            <source>相机异常：</source>
            <translation>Kamerafehler:</translation>
        </message>
        <message>
            <source>校准完成，开始控制</source>
            <translation>Kalibriert: Steuern Sie los</translation>
        </message>
        <message>
            <source>请在桌面环境的隐私设置中允许摄像头访问，或检查摄像头设备的访问权限，以开启辅助纠偏。当前仍可使用 AirPods 操控。</source>
            <translation>Erlauben Sie den Kamerazugriff in den Datenschutzeinstellungen Ihrer Desktop-Umgebung oder prüfen Sie die Zugriffsrechte des Kamerageräts, um die unterstützte Korrektur einzuschalten. Mit den AirPods können Sie weiterhin steuern.</translation>
        </message>
        <message>
            <source>当前 AirPods 输入不支持摄像头辅助纠偏</source>
            <translation>Diese AirPods-Eingabe unterstützt keine kameragestützte Korrektur</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>Keine nutzbare Kamera gefunden</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>Kameragestützte Korrektur</translation>
        </message>
        <message>
            <source>打开摄像头设置</source>
            <translation>Kameraeinstellungen öffnen</translation>
        </message>
        <message>
            <source>好</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>关闭摄像头辅助纠偏</source>
            <translation>Kameragestützte Korrektur ausschalten</translation>
        </message>
        <message>
            <source>开启摄像头辅助纠偏</source>
            <translation>Kameragestützte Korrektur einschalten</translation>
        </message>
        <message>
            <source>已开启</source>
            <translation>An</translation>
        </message>
        <message>
            <source>已关闭</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>使用摄像头校正 AirPods 左右偏移</source>
            <translation>Die Kamera korrigiert die Links-rechts-Drift der AirPods</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 漂移补偿</source>
            <translation>Nur AirPods-Driftkorrektur aktiv</translation>
        </message>
        <message>
            <source>隐藏摄像头预览</source>
            <translation>Kameravorschau ausblenden</translation>
        </message>
        <message>
            <source>显示摄像头预览</source>
            <translation>Kameravorschau zeigen</translation>
        </message>
        <message>
            <source>任务失败</source>
            <translation>Mission gescheitert</translation>
        </message>
        <message>
            <source>保持平视并校准</source>
            <translation>Geradeaus schauen und kalibrieren</translation>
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
            <translation>Ansicht wechseln</translation>
        </message>
        <message>
            <source>改用摄像头</source>
            <translation>Stattdessen die Kamera verwenden</translation>
        </message>
        <message>
            <source>星舰场景加载失败</source>
            <translation>Die Raumschiffszene konnte nicht geladen werden</translation>
        </message>
        <message>
            <source>漏过</source>
            <translation>Verpasst</translation>
        </message>
        <message>
            <source>燃料</source>
            <translation>Treibstoff</translation>
        </message>
        <message>
            <source>相机权限被拒绝，无法开始教学。请前往设置授予权限。</source>
            <translation>Der Kamerazugriff wurde verweigert, daher kann die Einführung nicht starten. Erteilen Sie den Zugriff in den Einstellungen.</translation>
        </message>
        <message>
            <source>稳定</source>
            <translation>Stabilität</translation>
        </message>
        <message>
            <source>补给</source>
            <translation>Nachschub</translation>
        </message>
        <message>
            <source>补给航线完成</source>
            <translation>Nachschubroute abgeschlossen</translation>
        </message>
        <message>
            <source>请重新开始，再次尝试。</source>
            <translation>Starten Sie neu und versuchen Sie es noch einmal.</translation>
        </message>
        <message>
            <source>连击</source>
            <translation>Combo</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>速度</source>
            <translation>Tempo</translation>
        </message>
        <message>
            <source>采集</source>
            <translation>Eingesammelt</translation>
        </message>
        <message>
            <source>里程</source>
            <translation>Strecke</translation>
        </message>
        <message>
            <source>里程：%.1f 公里</source>
            <translation>Strecke: %.1f km</translation>
        </message>
        <message>
            <source>重新开始</source>
            <translation>Neu starten</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>Erneut versuchen</translation>
        </message>
        <message>
            <source>飞行数据</source>
            <translation>Flugdaten</translation>
        </message>
        <message>
            <source>完成教学后，平视保持 1 秒即可开始</source>
            <translation>Schauen Sie nach der Einführung 1 Sekunde geradeaus, um zu starten</translation>
        </message>
        <message>
            <source>已获授权，可开始新手教学。</source>
            <translation>Zugriff erteilt. Sie können mit der Einführung beginnen.</translation>
        </message>
        <message>
            <source>Look Forward</source>
            <translation>Geradeaus schauen</translation>
        </message>
        <message>
            <source>Look Left</source>
            <translation>Nach links schauen</translation>
        </message>
        <message>
            <source>Look Right</source>
            <translation>Nach rechts schauen</translation>
        </message>
        <message>
            <source>Look Down</source>
            <translation>Nach unten schauen</translation>
        </message>
        <message>
            <source>Hold</source>
            <translation>Halten</translation>
        </message>
        <message>
            <source>AirPods 已校准，等待头部动作</source>
            <translation>AirPods kalibriert, warte auf Kopfbewegung</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods kalibriert</translation>
        </message>
        <message>
            <source>检测到头部 yaw %.1f° pitch %.1f°</source>
            <translation>Kopf erkannt, Gieren %.1f° Nicken %.1f°</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>AirPods-Eingabe: %@</translation>
        </message>
        <message>
            <source>保持平视 1 秒开始 (%d%%)</source>
            <translation>1 Sekunde geradeaus schauen, um zu starten (%d%%)</translation>
        </message>
        <message>
            <source>检测到平视保持，正在启动...</source>
            <translation>Geradeausblick erkannt, Start …</translation>
        </message>
        <message>
            <source>已完成所有步骤，随时可以开始。</source>
            <translation>Alle Schritte erledigt. Sie können jederzeit starten.</translation>
        </message>
        <message>
            <source>平视并保持 1 秒也可开始</source>
            <translation>Sie können auch starten, indem Sie 1 Sekunde geradeaus schauen</translation>
        </message>
        <message>
            <source>步骤 %d/%d：请%@并保持 1 秒</source>
            <translation>Schritt %d/%d: %@ und 1 Sekunde halten</translation>
        </message>
        <message>
            <source>请先授予相机权限</source>
            <translation>Bitte erteilen Sie zuerst den Kamerazugriff</translation>
        </message>
        <message>
            <source>校准完成，准备开始</source>
            <translation>Kalibrierung abgeschlossen, startbereit</translation>
        </message>
        <message>
            <source>键盘调试</source>
            <translation>Tastatur-Debug</translation>
        </message>
        <message>
            <source>新手教学</source>
            <translation>Einführung</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>Übung starten</translation>
        </message>
        <message>
            <source>重新查看新手教学</source>
            <translation>Einführung erneut ansehen</translation>
        </message>
        <message>
            <source>已完成</source>
            <translation>Erledigt</translation>
        </message>
        <message>
            <source>正在进行</source>
            <translation>Läuft</translation>
        </message>
        <message>
            <source>等待检测</source>
            <translation>Warte auf Erkennung</translation>
        </message>
        <message>
            <source>进行中</source>
            <translation>Läuft</translation>
        </message>
        <message>
            <source>未开始</source>
            <translation>Nicht begonnen</translation>
        </message>
        <message>
            <source>选择后可在游戏中随时切换</source>
            <translation>Sie können während des Spiels jederzeit wechseln</translation>
        </message>
        <message>
            <source>识别头部姿态</source>
            <translation>Erkennt die Kopfhaltung</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的颈部训练模块，在轻度颈部运动的同时完成专注和策略练习：

• 原理：通过头部转动来驾驶星舰穿越障碍物，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于缓解长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>Ein Nackentrainingsmodul nach Prinzipien der Bewegungslehre: Konzentrations- und Strategieübung, während Sie Ihren Nacken sanft bewegen.

• So funktioniert es: Drehen Sie den Kopf, um das Raumschiff durch Hindernisse zu fliegen. Die Halswirbelsäule wird dabei aktiv in mehrere Richtungen gebeugt, gestreckt und gedreht, und die tiefe stabilisierende Nackenmuskulatur wird aktiviert.
• Möglicher Nutzen: kann Verspannungen, Ermüdung und Beschwerden in Nacken und Schultern lindern, die durch langes Nach-unten-Schauen, Schreibtischarbeit oder Lernen entstehen.
• Für wen: Menschen, die lange am Schreibtisch sitzen, Lernende, die viel über den Tisch gebeugt arbeiten, und alle, die oft nach unten auf ihr Handy schauen.

Diese App ist eine Bewegungshilfe, kein Medizinprodukt, und stellt keine medizinische Diagnose oder Behandlung bereit. Wenn Sie Nackenbeschwerden, frühere Verletzungen oder gesundheitliche Bedenken haben, wenden Sie sich bitte an eine medizinische Fachkraft.</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Datenschutzeinstellungen öffnen</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>Keine AirPods-Kopfhaltung erkannt</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>Es geht weiter, sobald die Kopfhaltung wieder erkannt wird</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>AirPods-Fehler: %@</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>Tastatur-Debug · Kamera aus</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>Warte auf die Verbindung der AirPods</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>Verbinden und kalibrieren Sie Ihre AirPods</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>Wird erkannt</translation>
        </message>
        <message>
            <source>向左</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>向右</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>当前 %@ · %@</source>
            <translation>Aktuell: %@ · %@</translation>
        </message>
        <message>
            <source>左转</source>
            <comment>ski turn</comment>
            <translation>Links drehen</translation>
        </message>
        <message>
            <source>右转</source>
            <comment>ski turn</comment>
            <translation>Rechts drehen</translation>
        </message>
    </context>
</TS>
