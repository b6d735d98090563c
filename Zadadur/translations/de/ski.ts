<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>Ski Scene Failed to Load</source>
            <translation>Skiszene konnte nicht geladen werden</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Retry and Start New Run</source>
            <translation>Erneut versuchen und neue Abfahrt starten</translation>
        </message>
        <message>
            <source>Camera Access Required</source>
            <translation>Kamerazugriff erforderlich</translation>
        </message>
        <message>
            <source>Use AirPods</source>
            <translation>AirPods verwenden</translation>
        </message>
        <message>
            <source>Allow Camera</source>
            <translation>Kamera erlauben</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Einstellungen öffnen</translation>
        </message>
        <message>
            <source>Hit a tree</source>
            <translation>Gegen einen Baum gefahren</translation>
        </message>
        <message>
            <source>Hit a rock</source>
            <translation>Gegen einen Felsen gefahren</translation>
        </message>
        <message>
            <source>Hit the gate</source>
            <translation>Gegen das Tor gefahren</translation>
        </message>
        <message>
            <source>Hit a fallen log</source>
            <translation>Gegen einen umgestürzten Stamm gefahren</translation>
        </message>
        <message>
            <source>Left the course</source>
            <translation>Von der Piste abgekommen</translation>
        </message>
        <message>
            <source>Run over</source>
            <translation>Abfahrt beendet</translation>
        </message>
        <message>
            <source>Waiting for control selection</source>
            <translation>Warte auf die Wahl der Steuerung</translation>
        </message>
        <message>
            <source>Choose Camera or AirPods</source>
            <translation>Wählen Sie Kamera oder AirPods</translation>
        </message>
        <message>
            <source>Face the camera and stand naturally with arms uncrossed to calibrate…</source>
            <translation>Stellen Sie sich natürlich vor die Kamera, die Arme nicht verschränkt, um zu kalibrieren …</translation>
        </message>
        <message>
            <source>Keyboard debug · Camera off</source>
            <translation>Tastatur-Debug · Kamera aus</translation>
        </message>
        <message>
            <source>AirPods calibrated</source>
            <translation>AirPods kalibriert</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Pausiert</translation>
        </message>
        <message>
            <source>Getting back up…</source>
            <translation>Aufstehen …</translation>
        </message>
        <message>
            <source>Ski patrol rescue in progress…</source>
            <translation>Die Pistenrettung ist unterwegs …</translation>
        </message>
        <message>
            <source>No body pose detected. The game will resume when tracking returns.</source>
            <translation>Keine Körperhaltung erkannt. Das Spiel geht weiter, sobald die Verfolgung wieder klappt.</translation>
        </message>
        <message>
            <source>Stand naturally with arms uncrossed to calibrate 2D controls…</source>
            <translation>Stehen Sie natürlich, die Arme nicht verschränkt, um die 2D-Steuerung zu kalibrieren …</translation>
        </message>
        <message>
            <source>Keep your pelvis and an arm visible</source>
            <translation>Halten Sie Becken und einen Arm im Bild</translation>
        </message>
        <message>
            <source>Stand facing the camera with your shoulders and hips visible</source>
            <translation>Stellen Sie sich mit dem Gesicht zur Kamera, Schultern und Hüfte im Bild</translation>
        </message>
        <message>
            <source>Stand naturally and return your arms to the center</source>
            <translation>Stehen Sie natürlich und nehmen Sie die Arme zurück in die Mitte</translation>
        </message>
        <message>
            <source>Body input: Jump</source>
            <translation>Körpereingabe: Sprung</translation>
        </message>
        <message>
            <source>Body input: Full squat</source>
            <translation>Körpereingabe: Tiefe Hocke</translation>
        </message>
        <message>
            <source>Body input: Centered</source>
            <translation>Körpereingabe: Mitte</translation>
        </message>
        <message>
            <source>Body input: Turn left</source>
            <translation>Körpereingabe: Links drehen</translation>
        </message>
        <message>
            <source>Body input: Turn right</source>
            <translation>Körpereingabe: Rechts drehen</translation>
        </message>
        <message>
            <source>No AirPods head pose detected</source>
            <translation>Keine AirPods-Kopfhaltung erkannt</translation>
        </message>
        <message>
            <source>AirPods: holding left turn</source>
            <translation>AirPods: Linksdrehung gehalten</translation>
        </message>
        <message>
            <source>AirPods: holding right turn</source>
            <translation>AirPods: Rechtsdrehung gehalten</translation>
        </message>
        <message>
            <source>AirPods tilt: centered</source>
            <translation>AirPods-Neigung: Mitte</translation>
        </message>
        <message>
            <source>AirPods input: %@</source>
            <translation>AirPods-Eingabe: %@</translation>
        </message>
        <message>
            <source>level, facing left</source>
            <translation>gerade, nach links gewandt</translation>
        </message>
        <message>
            <source>level and centered</source>
            <translation>gerade und mittig</translation>
        </message>
        <message>
            <source>level, facing right</source>
            <translation>gerade, nach rechts gewandt</translation>
        </message>
        <message>
            <source>head not detected</source>
            <translation>Kopf nicht erkannt</translation>
        </message>
        <message>
            <source>looking up and left</source>
            <translation>Blick nach oben links</translation>
        </message>
        <message>
            <source>looking up and right</source>
            <translation>Blick nach oben rechts</translation>
        </message>
        <message>
            <source>slight downward tilt</source>
            <translation>leicht nach unten geneigt</translation>
        </message>
        <message>
            <source>moderate downward tilt</source>
            <translation>mäßig nach unten geneigt</translation>
        </message>
        <message>
            <source>steep downward tilt</source>
            <translation>stark nach unten geneigt</translation>
        </message>
        <message>
            <source>Camera error: %@</source>
            <translation>Kamerafehler: %@</translation>
        </message>
        <message>
            <source>AirPods error: %@</source>
            <translation>AirPods-Fehler: %@</translation>
        </message>
        <message>
            <source>AirPods monitoring has not started</source>
            <translation>AirPods-Überwachung hat noch nicht begonnen</translation>
        </message>
        <message>
            <source>This device or headset does not support head tracking</source>
            <translation>Dieses Gerät oder dieses Headset unterstützt kein Head-Tracking</translation>
        </message>
        <message>
            <source>Bluetooth access is required</source>
            <translation>Bluetooth-Zugriff ist erforderlich</translation>
        </message>
        <message>
            <source>Bluetooth access was denied. Enable it in your desktop's settings.</source>
            <translation>Bluetooth-Zugriff wurde verweigert. Schalten Sie ihn in den Einstellungen Ihrer Desktop-Umgebung ein.</translation>
        </message>
        <message>
            <source>Bluetooth access is restricted by the system</source>
            <translation>Bluetooth-Zugriff ist vom System eingeschränkt</translation>
        </message>
        <message>
            <source>Motion access was denied. Enable it in your desktop's settings.</source>
            <translation>Zugriff auf Bewegungsdaten wurde verweigert. Schalten Sie ihn in den Einstellungen Ihrer Desktop-Umgebung ein.</translation>
        </message>
        <message>
            <source>Motion access is restricted by the system</source>
            <translation>Zugriff auf Bewegungsdaten ist vom System eingeschränkt</translation>
        </message>
        <message>
            <source>Connect AirPods that support dynamic head tracking</source>
            <translation>Verbinden Sie AirPods, die dynamisches Head-Tracking unterstützen</translation>
        </message>
        <message>
            <source>AirPods connected. Look straight ahead to calibrate.</source>
            <translation>AirPods verbunden. Schauen Sie zum Kalibrieren geradeaus.</translation>
        </message>
        <message>
            <source>Look straight ahead, then select Calibrate AirPods</source>
            <translation>Schauen Sie geradeaus und wählen Sie dann „AirPods kalibrieren“</translation>
        </message>
        <message>
            <source>AirPods head tracking is active</source>
            <translation>AirPods-Head-Tracking ist aktiv</translation>
        </message>
        <message>
            <source>AirPods disconnected</source>
            <translation>AirPods getrennt</translation>
        </message>
        <message>
            <source>Camera access granted</source>
            <translation>Kamerazugriff erteilt</translation>
        </message>
        <message>
            <source>Allow camera access to detect body rotation and full-body movements on this computer.</source>
            <translation>Erlauben Sie den Kamerazugriff, damit Körperdrehungen und Ganzkörperbewegungen auf diesem Computer erkannt werden.</translation>
        </message>
        <message>
            <source>Camera access is unavailable. Enable it in your desktop's settings, or check the access rights of the camera device.</source>
            <translation>Kein Kamerazugriff. Schalten Sie ihn in den Einstellungen Ihrer Desktop-Umgebung ein oder prüfen Sie die Zugriffsrechte des Kamerageräts.</translation>
        </message>
        <message>
            <source>Unknown camera permission status</source>
            <translation>Status der Kameraberechtigung unbekannt</translation>
        </message>
        <message>
            <source>Using AirPods-only drift compensation</source>
            <translation>Reine AirPods-Driftkorrektur aktiv</translation>
        </message>
        <message>
            <source>Motion Skiing</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>Open Bluetooth Settings</source>
            <translation>Bluetooth-Einstellungen öffnen</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>交换方向</source>
            <translation>Richtungen tauschen</translation>
        </message>
        <message>
            <source>选择纠偏摄像头</source>
            <translation>Kamera für die Korrektur</translation>
        </message>
        <message>
            <source>2D 人体姿态 · 转身转向 · 完全下蹲</source>
            <translation>2D-Körperhaltung · Drehen zum Lenken · Tiefe Hocke</translation>
        </message>
        <message>
            <source>请站在摄像头前，确保全身都在画面内。</source>
            <translation>Stellen Sie sich vor die Kamera, sodass Ihr ganzer Körper im Bild ist.</translation>
        </message>
        <message>
            <source>选择操控方式</source>
            <translation>Steuerung wählen</translation>
        </message>
        <message>
            <source>选择操控方式，完成校准后开始滑雪</source>
            <translation>Wählen Sie die Steuerung und kalibrieren Sie, um loszufahren</translation>
        </message>
        <message>
            <source>转动上半身转向 · 跳跃 · 完全下蹲</source>
            <translation>Oberkörper drehen zum Lenken · Springen · Tiefe Hocke</translation>
        </message>
        <message>
            <source>侧倾转向 · 抬头跳跃 · 低头蹲滑</source>
            <translation>Neigen zum Lenken · Hochschauen zum Springen · Runterschauen für die Hocke</translation>
        </message>
        <message>
            <source>Motion data access is required</source>
            <translation>Zugriff auf Bewegungsdaten ist erforderlich</translation>
        </message>
        <message>
            <source>Open Privacy Settings</source>
            <translation>Datenschutzeinstellungen öffnen</translation>
        </message>
    </context>
</TS>
