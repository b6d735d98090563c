<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>AirPods 监测未启动</source>
            <translation>AirPods-Überwachung läuft nicht</translation>
        </message>
        <message>
            <source>当前设备或耳机不支持头部姿态传感器</source>
            <translation>Dieses Gerät oder diese Kopfhörer haben keinen Kopfhaltungssensor</translation>
        </message>
        <message>
            <source>需要授权蓝牙访问</source>
            <translation>Bluetooth-Zugriff braucht Ihre Erlaubnis</translation>
        </message>
        <message>
            <source>蓝牙权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>Bluetooth-Zugriff wurde verweigert. Bitte erlauben Sie ihn in den Einstellungen Ihrer Desktop-Umgebung</translation>
        </message>
        <message>
            <source>蓝牙访问受系统限制</source>
            <translation>Bluetooth-Zugriff ist vom System eingeschränkt</translation>
        </message>
        <message>
            <source>运动数据权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>Zugriff auf Bewegungsdaten wurde verweigert. Bitte erlauben Sie ihn in den Einstellungen Ihrer Desktop-Umgebung</translation>
        </message>
        <message>
            <source>运动数据访问受系统限制</source>
            <translation>Zugriff auf Bewegungsdaten ist vom System eingeschränkt</translation>
        </message>
        <message>
            <source>请连接支持动态头部追踪的 AirPods</source>
            <translation>Bitte verbinden Sie AirPods, die dynamisches Head-Tracking unterstützen</translation>
        </message>
        <message>
            <source>AirPods 已连接，请保持平视以完成校准</source>
            <translation>AirPods verbunden. Schauen Sie geradeaus, um die Kalibrierung abzuschließen</translation>
        </message>
        <message>
            <source>请保持自然平视，然后点击校准 AirPods</source>
            <translation>Schauen Sie entspannt geradeaus und klicken Sie dann auf „AirPods kalibrieren“</translation>
        </message>
        <message>
            <source>正在使用 AirPods 监测头部姿态</source>
            <translation>Kopfhaltung wird mit AirPods überwacht</translation>
        </message>
        <message>
            <source>AirPods 已断开连接</source>
            <translation>AirPods getrennt</translation>
        </message>
        <message>
            <source>操作无法完成。（%@错误%d。）</source>
            <translation>Der Vorgang konnte nicht abgeschlossen werden. (%@ Fehler %d.)</translation>
        </message>
        <message>
            <source>平视 · 左</source>
            <translation>Geradeaus · Links</translation>
        </message>
        <message>
            <source>平视 · 中</source>
            <translation>Geradeaus · Mitte</translation>
        </message>
        <message>
            <source>平视 · 右</source>
            <translation>Geradeaus · Rechts</translation>
        </message>
        <message>
            <source>检测不到头部</source>
            <translation>Kein Kopf erkannt</translation>
        </message>
        <message>
            <source>请调整姿势或光线</source>
            <translation>Bitte ändern Sie Ihre Haltung oder die Beleuchtung</translation>
        </message>
        <message>
            <source>抬头 · 左</source>
            <translation>Kopf oben · Links</translation>
        </message>
        <message>
            <source>抬头 · 右</source>
            <translation>Kopf oben · Rechts</translation>
        </message>
        <message>
            <source>轻微低头 (&lt;10%)</source>
            <translation>Leicht gesenkt (&lt;10%)</translation>
        </message>
        <message>
            <source>中度低头 (10-20%)</source>
            <translation>Mäßig gesenkt (10-20%)</translation>
        </message>
        <message>
            <source>保持警觉，注意改善姿态</source>
            <translation>Bleiben Sie aufmerksam und verbessern Sie Ihre Haltung</translation>
        </message>
        <message>
            <source>严重低头 (&gt;20%)</source>
            <translation>Stark gesenkt (&gt;20%)</translation>
        </message>
        <message>
            <source>请迅速抬头，避免颈椎受压</source>
            <translation>Heben Sie jetzt den Kopf, um Ihren Nacken zu entlasten</translation>
        </message>
        <message>
            <source>摄像头</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>AirPods</source>
            <translation>AirPods</translation>
        </message>
        <message>
            <source>基于摄像头在本机识别头部姿态，不上传视频。</source>
            <translation>Erkennt Ihre Kopfhaltung mit der Kamera auf diesem Computer; es wird kein Video hochgeladen.</translation>
        </message>
        <message>
            <source>使用 AirPods 运动传感器并自动补偿漂移；摄像头辅助纠偏可选。</source>
            <translation>Nutzt die Bewegungssensoren der AirPods und gleicht Drift automatisch aus; kameragestützte Korrektur ist optional.</translation>
        </message>
        <message>
            <source>保存会话数据失败：</source>
            <translation>Sitzungsdaten konnten nicht gespeichert werden: </translation>
        </message>
        <message>
            <source>未选择摄像头</source>
            <translation>Keine Kamera ausgewählt</translation>
        </message>
        <message>
            <source>无摄像头</source>
            <translation>Keine Kamera</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>Keine nutzbare Kamera gefunden</translation>
        </message>
        <message>
            <source>未检测到摄像头</source>
            <translation>Keine Kamera gefunden</translation>
        </message>
        <message>
            <source>未检测到头部，请调整坐姿、距离或光线。</source>
            <translation>Kein Kopf erkannt. Bitte ändern Sie Haltung, Abstand oder Beleuchtung.</translation>
        </message>
        <message>
            <source>AirPods 未连接，请连接 AirPods，或者切换到摄像头方式</source>
            <translation>AirPods sind nicht verbunden. Bitte verbinden Sie Ihre AirPods oder wechseln Sie zur Kamera.</translation>
        </message>
        <message>
            <source>蓝牙权限尚未授权</source>
            <translation>Bluetooth-Berechtigung noch nicht erteilt</translation>
        </message>
        <message>
            <source>蓝牙权限已关闭</source>
            <translation>Bluetooth-Berechtigung ist aus</translation>
        </message>
        <message>
            <source>蓝牙权限受限</source>
            <translation>Bluetooth-Berechtigung ist eingeschränkt</translation>
        </message>
        <message>
            <source>未连接运动传感器</source>
            <translation>Kein Bewegungssensor verbunden</translation>
        </message>
        <message>
            <source>运动传感器可用</source>
            <translation>Bewegungssensor verfügbar</translation>
        </message>
        <message>
            <source>等待运动传感器数据</source>
            <translation>Warte auf Daten des Bewegungssensors</translation>
        </message>
        <message>
            <source>校准时请保持头部稳定</source>
            <translation>Halten Sie den Kopf während der Kalibrierung ruhig</translation>
        </message>
        <message>
            <source>正在等待 AirPods 运动传感器数据</source>
            <translation>Warte auf Daten der AirPods-Bewegungssensoren</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth-Einstellungen öffnen</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>Diese Funktion erkennt Ihre Haltung mit der Kamera. Bitte erlauben Sie den Kamerazugriff.</translation>
        </message>
        <message>
            <source>受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。</source>
            <translation>Das System schränkt den Kamerazugriff ein. Bitte prüfen Sie die Gerätezugriffsbeschränkungen des Systems.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>Der Kamerazugriff wurde verweigert. Schalten Sie ihn in Ihrer Desktop-Umgebung unter Einstellungen › Datenschutz › Kamera wieder ein oder prüfen Sie die Zugriffsrechte des Kamerageräts.</translation>
        </message>
        <message>
            <source>已获授权，可开始监测。</source>
            <translation>Zugriff erteilt. Sie können mit der Überwachung beginnen.</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>Status der Kameraberechtigung unbekannt</translation>
        </message>
        <message>
            <source>颈椎健康监测</source>
            <translation>Überwachung der Nackengesundheit</translation>
        </message>
        <message>
            <source>健康监测</source>
            <translation>Gesundheits-Überwachung</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>严重低头</source>
            <translation>Stark geneigter Nacken</translation>
        </message>
        <message>
            <source>中度低头</source>
            <translation>Mäßig geneigter Nacken</translation>
        </message>
        <message>
            <source>AirPods 未连接</source>
            <translation>AirPods getrennt</translation>
        </message>
        <message>
            <source>AirPods 已连接</source>
            <translation>AirPods verbunden</translation>
        </message>
        <message>
            <source>开始监测</source>
            <translation>Überwachung starten</translation>
        </message>
        <message>
            <source>停止监测</source>
            <translation>Überwachung beenden</translation>
        </message>
        <message>
            <source>会话未被保存：%@</source>
            <translation>Die Sitzung wird nicht gespeichert: %@</translation>
        </message>
        <message>
            <source>摄像头没有画面，请检查摄像头或视频文件能否使用。</source>
            <translation>Die Kamera liefert kein Bild; prüfen Sie, ob die Kamera oder die Videodatei funktioniert.</translation>
        </message>
        <message>
            <source>轻微低头</source>
            <translation>Leicht gesenkt</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>Kamerazugriff erlauben</translation>
        </message>
        <message>
            <source>查看设置</source>
            <translation>Einstellungen ansehen</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>Einstellungen öffnen</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>Einstellungen öffnen</translation>
        </message>
        <message>
            <source>运动传感器监测中</source>
            <translation>Überwachung per Bewegungssensor</translation>
        </message>
        <message>
            <source>重新校准</source>
            <translation>Neu kalibrieren</translation>
        </message>
        <message>
            <source>校准 AirPods</source>
            <translation>AirPods kalibrieren</translation>
        </message>
        <message>
            <source>选择监测方式后即可开始实时监测颈椎姿态</source>
            <translation>Wählen Sie eine Überwachungsart, um Ihre Nackenhaltung live zu verfolgen</translation>
        </message>
        <message>
            <source>正在根据你的姿态实时更新长颈鹿示意图</source>
            <translation>Die Giraffe folgt live Ihrer Haltung</translation>
        </message>
        <message>
            <source>摄像头模式在本机识别头部姿态；AirPods 模式基于耳机运动传感器。</source>
            <translation>Der Kameramodus erkennt Ihre Kopfhaltung auf diesem Computer; der AirPods-Modus nutzt die Bewegungssensoren der Ohrhörer.</translation>
        </message>
        <message>
            <source>开始 AirPods 监测后，请保持自然平视并完成校准。</source>
            <translation>Schauen Sie nach dem Start der AirPods-Überwachung entspannt geradeaus und schließen Sie die Kalibrierung ab.</translation>
        </message>
        <message>
            <source>AirPods 会自动吸收缓慢漂移；可开启摄像头辅助纠偏来提高回正精度。</source>
            <translation>AirPods gleichen langsame Drift automatisch aus; schalten Sie die kameragestützte Korrektur ein, um die Geradeaus-Position genauer zu treffen.</translation>
        </message>
        <message>
            <source>所有识别均在本机完成，不会上传视频或运动数据。</source>
            <translation>Die gesamte Erkennung läuft auf diesem Computer; es werden weder Videos noch Bewegungsdaten hochgeladen.</translation>
        </message>
        <message>
            <source>不要让颈部长时间保持同一个姿势，例如久坐在办公桌前时。</source>
            <translation>Halten Sie den Nacken nicht lange in derselben Position, etwa wenn Sie lange am Schreibtisch sitzen.</translation>
        </message>
        <message>
            <source>使用智能手机的时间越长，疼痛和疲劳越明显。这项研究为合适的使用时长提供了数据。建议保持正确姿势，并安排至少 20 分钟的休息。</source>
            <translation>Schmerzen und Ermüdung nahmen mit längerer Smartphone-Nutzung zu. Die Studie liefert Daten zu einer angemessenen Nutzungsdauer. Empfohlen werden eine korrekte Haltung und Pausen von mindestens 20 Minuten.</translation>
        </message>
        <message>
            <source>在虚拟课堂活动中长时间保持同一姿势会加大颈部角度偏差和身体不适，所用设备的类型会影响其程度。</source>
            <translation>Eine lang gehaltene Haltung bei Aktivitäten im virtuellen Unterricht vergrößert die Abweichung des Nackenwinkels und das körperliche Unbehagen; wie stark, hängt vom verwendeten Gerät ab.</translation>
        </message>
        <message>
            <source>工作站应让人以平衡的姿势坐着，并合理安排视觉任务，使头部与身体保持竖直对齐。</source>
            <translation>Ein Arbeitsplatz sollte ausgewogenes Sitzen ermöglichen und Sehaufgaben so anordnen, dass der Kopf senkrecht über dem Körper bleibt.</translation>
        </message>
        <message>
            <source>选择监测方式</source>
            <translation>Überwachungsart wählen</translation>
        </message>
        <message>
            <source>选择后可在监测页面中随时切换</source>
            <translation>Sie können jederzeit auf dem Überwachungsbildschirm wechseln</translation>
        </message>
        <message>
            <source>摄像头监测</source>
            <translation>Kameraüberwachung</translation>
        </message>
        <message>
            <source>识别颈椎姿态</source>
            <translation>Erkennt Ihre Nackenhaltung</translation>
        </message>
        <message>
            <source>使用摄像头</source>
            <translation>Kamera verwenden</translation>
        </message>
        <message>
            <source>AirPods 监测</source>
            <translation>AirPods-Überwachung</translation>
        </message>
        <message>
            <source>读取头部运动传感器</source>
            <translation>Liest die Kopfbewegungssensoren</translation>
        </message>
        <message>
            <source>使用 AirPods</source>
            <translation>AirPods verwenden</translation>
        </message>
        <message>
            <source>不要向左转头</source>
            <translation>Nicht nach links drehen</translation>
        </message>
        <message>
            <source>不要向右转头</source>
            <translation>Nicht nach rechts drehen</translation>
        </message>
        <message>
            <source>不要低头</source>
            <translation>Kopf nicht senken</translation>
        </message>
        <message>
            <source>不要抬头</source>
            <translation>Kopf nicht heben</translation>
        </message>
        <message>
            <source>请保持自然姿态，正视前方</source>
            <translation>Bleiben Sie in natürlicher Haltung und schauen Sie geradeaus</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>Kameragestützte Korrektur</translation>
        </message>
        <message>
            <source>已使用视觉正前方校正 AirPods Yaw</source>
            <translation>Die Geradeaus-Ansicht der Kamera korrigiert den Gierwinkel der AirPods</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 限速漂移补偿</source>
            <translation>Reine AirPods-Driftkorrektur mit begrenzter Rate aktiv</translation>
        </message>
        <message>
            <source>开始校准</source>
            <translation>Kalibrierung starten</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>Warte auf die Verbindung der AirPods</translation>
        </message>
        <message>
            <source>选择摄像头</source>
            <translation>Kamera wählen</translation>
        </message>
        <message>
            <source>刷新摄像头列表</source>
            <translation>Kameraliste aktualisieren</translation>
        </message>
        <message>
            <source>摄像头操控</source>
            <translation>Kamerasteuerung</translation>
        </message>
        <message>
            <source>AirPods 操控</source>
            <translation>AirPods-Steuerung</translation>
        </message>
        <message>
            <source>切换操控方式</source>
            <translation>Steuerung wechseln</translation>
        </message>
        <message>
            <source>切换摄像头或 Airpods 操控</source>
            <translation>Zwischen Kamera- und AirPods-Steuerung wechseln</translation>
        </message>
        <message>
            <source>实时姿态</source>
            <translation>Haltung live</translation>
        </message>
        <message>
            <source>AirPods 运动传感器</source>
            <translation>AirPods-Bewegungssensor</translation>
        </message>
        <message>
            <source>颈椎姿态识别中</source>
            <translation>Nackenhaltung wird erkannt</translation>
        </message>
        <message>
            <source>准备开始</source>
            <translation>Startbereit</translation>
        </message>
        <message>
            <source>正在建立姿态基线</source>
            <translation>Haltungsbasis wird ermittelt</translation>
        </message>
        <message>
            <source>监测设置</source>
            <translation>Einstellungen der Überwachung</translation>
        </message>
        <message>
            <source>监测方式</source>
            <translation>Überwachungsart</translation>
        </message>
        <message>
            <source>摄像头选择</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>Kamerazugriff</translation>
        </message>
        <message>
            <source>摄像头状态</source>
            <translation>Kamerastatus</translation>
        </message>
        <message>
            <source>识别状态</source>
            <translation>Erkennungsstatus</translation>
        </message>
        <message>
            <source>使用说明</source>
            <translation>Anleitung</translation>
        </message>
        <message>
            <source>本次监测</source>
            <translation>Diese Sitzung</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>Kopf oben</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>Geradeaus</translation>
        </message>
        <message>
            <source>参考文献</source>
            <translation>Quellen</translation>
        </message>
        <message>
            <source>为什么要关注颈椎姿态？以下是权威来源的观点。</source>
            <translation>Warum ist die Nackenhaltung wichtig? Das sagen anerkannte Quellen.</translation>
        </message>
        <message>
            <source>查看原文</source>
            <translation>Original lesen</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>Kameragestützte Korrektur ist an</translation>
        </message>
        <message>
            <source>纯 AirPods 漂移补偿已开启</source>
            <translation>Reine AirPods-Driftkorrektur ist an</translation>
        </message>
        <message>
            <source>需要相机权限</source>
            <translation>Kamerazugriff erforderlich</translation>
        </message>
        <message>
            <source>返回选择监测方式</source>
            <translation>Zurück zur Überwachungsart</translation>
        </message>
        <message>
            <source>需要授权访问运动数据</source>
            <translation>Zugriff auf Bewegungsdaten muss erlaubt werden</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Datenschutzeinstellungen öffnen</translation>
        </message>
        <message>
            <source>FaceTime 摄像头</source>
            <translation>FaceTime-Kamera</translation>
        </message>
        <message>
            <source>iSight 摄像头</source>
            <translation>iSight-Kamera</translation>
        </message>
        <message>
            <source>内置摄像头</source>
            <translation>Integrierte Kamera</translation>
        </message>
        <message>
            <source>外置摄像头</source>
            <translation>Externe Kamera</translation>
        </message>
        <message>
            <source>抬头</source>
            <comment>instruction</comment>
            <translation>Nach oben schauen</translation>
        </message>
    </context>
</TS>
