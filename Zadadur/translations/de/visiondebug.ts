<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待启动</source>
            <translation>Warte auf den Start</translation>
        </message>
        <message>
            <source>等待摄像头权限</source>
            <translation>Warte auf Kameraberechtigung</translation>
        </message>
        <message>
            <source>摄像头权限不可用</source>
            <translation>Kameraberechtigung nicht verfügbar</translation>
        </message>
        <message>
            <source>等待 2D 人体姿态</source>
            <translation>Warte auf eine 2D-Körperhaltung</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>Gestoppt</translation>
        </message>
        <message>
            <source>未识别到人体</source>
            <translation>Kein Körper erkannt</translation>
        </message>
        <message>
            <source>2D 骨架可用 · 全身关键点可见</source>
            <translation>2D-Skelett bereit · ganzer Körper sichtbar</translation>
        </message>
        <message>
            <source>请确保手腕和脚踝完整入镜</source>
            <translation>Achten Sie darauf, dass Handgelenke und Knöchel ganz im Bild sind</translation>
        </message>
        <message>
            <source>2D Vision 错误：%@</source>
            <translation>2D-Vision-Fehler: %@</translation>
        </message>
        <message>
            <source>缺少 2D 调试资源：%@</source>
            <translation>Fehlende 2D-Diagnoseressource: %@</translation>
        </message>
        <message>
            <source>2D 页面加载失败：%@</source>
            <translation>Die 2D-Seite konnte nicht geladen werden: %@</translation>
        </message>
        <message>
            <source>2D 画布进程已终止</source>
            <translation>Der Prozess der 2D-Zeichenfläche wurde beendet</translation>
        </message>
        <message>
            <source>2D 页面未能确认二维画布</source>
            <translation>Die 2D-Seite konnte ihre 2D-Zeichenfläche nicht bestätigen</translation>
        </message>
        <message>
            <source>2D 页面错误 [%@]：%@</source>
            <translation>Fehler der 2D-Seite [%@]: %@</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>Unbekannter Fehler</translation>
        </message>
        <message>
            <source>更新 2D 画布显示设置失败：%@</source>
            <translation>Anzeigeeinstellungen der 2D-Zeichenfläche konnten nicht aktualisiert werden: %@</translation>
        </message>
        <message>
            <source>更新 2D 关键点画布失败：%@</source>
            <translation>Zeichenfläche der 2D-Körperpunkte konnte nicht aktualisiert werden: %@</translation>
        </message>
        <message>
            <source>2D 关键点 %d/%d</source>
            <translation>2D-Körperpunkte %d/%d</translation>
        </message>
        <message>
            <source>置信度 %.0f%%</source>
            <translation>Konfidenz %.0f%%</translation>
        </message>
        <message>
            <source>骨盆</source>
            <translation>Becken</translation>
        </message>
        <message>
            <source>颈部</source>
            <translation>Hals</translation>
        </message>
        <message>
            <source>鼻尖</source>
            <translation>Nase</translation>
        </message>
        <message>
            <source>左眼</source>
            <translation>Linkes Auge</translation>
        </message>
        <message>
            <source>右眼</source>
            <translation>Rechtes Auge</translation>
        </message>
        <message>
            <source>左耳</source>
            <translation>Linkes Ohr</translation>
        </message>
        <message>
            <source>右耳</source>
            <translation>Rechtes Ohr</translation>
        </message>
        <message>
            <source>左肩</source>
            <translation>Linke Schulter</translation>
        </message>
        <message>
            <source>右肩</source>
            <translation>Rechte Schulter</translation>
        </message>
        <message>
            <source>左肘</source>
            <translation>Linker Ellbogen</translation>
        </message>
        <message>
            <source>右肘</source>
            <translation>Rechter Ellbogen</translation>
        </message>
        <message>
            <source>左腕</source>
            <translation>Linkes Handgelenk</translation>
        </message>
        <message>
            <source>右腕</source>
            <translation>Rechtes Handgelenk</translation>
        </message>
        <message>
            <source>左髋</source>
            <translation>Linke Hüfte</translation>
        </message>
        <message>
            <source>右髋</source>
            <translation>Rechte Hüfte</translation>
        </message>
        <message>
            <source>左膝</source>
            <translation>Linkes Knie</translation>
        </message>
        <message>
            <source>右膝</source>
            <translation>Rechtes Knie</translation>
        </message>
        <message>
            <source>左踝</source>
            <translation>Linker Knöchel</translation>
        </message>
        <message>
            <source>右踝</source>
            <translation>Rechter Knöchel</translation>
        </message>
        <message>
            <source>--     --     --</source>
            <translation>--     --     --</translation>
        </message>
        <message>
            <source>等待姿态输入</source>
            <translation>Warte auf Haltungsdaten</translation>
        </message>
        <message>
            <source>自然站立，校准中 %d/20</source>
            <translation>Natürlich stehen, Kalibrierung %d/20</translation>
        </message>
        <message>
            <source>身体位置暂不可用，转向已释放</source>
            <translation>Körperposition gerade nicht verfügbar, Lenkung freigegeben</translation>
        </message>
        <message>
            <source>请自然站立，露出肩部和髋部完成校准</source>
            <translation>Stehen Sie natürlich, Schultern und Hüfte sichtbar, um zu kalibrieren</translation>
        </message>
        <message>
            <source>双向同时越线，转向回中</source>
            <translation>Beide Seiten überschritten, Lenkung zurück zur Mitte</translation>
        </message>
        <message>
            <source>已越线，等待持续确认</source>
            <translation>Überschritten, warte auf Bestätigung</translation>
        </message>
        <message>
            <source>跳跃</source>
            <translation>Springen</translation>
        </message>
        <message>
            <source>下蹲</source>
            <translation>Ducken</translation>
        </message>
        <message>
            <source>居中 / 无动作</source>
            <translation>Mitte / keine Aktion</translation>
        </message>
        <message>
            <source>%@不可用</source>
            <translation>%@ nicht verfügbar</translation>
        </message>
        <message>
            <source>%@已越线</source>
            <translation>%@ überschritten</translation>
        </message>
        <message>
            <source>%@未越线</source>
            <translation>%@ nicht überschritten</translation>
        </message>
        <message>
            <source>（估算）</source>
            <translation> (geschätzt)</translation>
        </message>
        <message>
            <source>（低置信）</source>
            <translation> (geringe Konfidenz)</translation>
        </message>
        <message>
            <source>中线：等待定位</source>
            <translation>Mittellinie: wird gesucht</translation>
        </message>
        <message>
            <source>中线：双髋</source>
            <translation>Mittellinie: beide Hüften</translation>
        </message>
        <message>
            <source>中线：骨盆关键点</source>
            <translation>Mittellinie: Beckenpunkt</translation>
        </message>
        <message>
            <source>中线：单侧髋部推算</source>
            <translation>Mittellinie: aus einer Hüfte abgeleitet</translation>
        </message>
        <message>
            <source>中线：短时追踪估算</source>
            <translation>Mittellinie: kurzzeitige Schätzung aus der Verfolgung</translation>
        </message>
        <message>
            <source>%@ · 转向使用 ≥ 20%% 的连续稳定点；肘腕估算最多 0.3 秒 · 校准和跳跃使用 ≥ 50%% 的实测点</source>
            <translation>%@ · Die Lenkung nutzt stabile Punkte ab 20 %%; Ellbogen und Handgelenke werden höchstens 0,3 s geschätzt · Kalibrierung und Sprünge nutzen gemessene Punkte ab 50 %%</translation>
        </message>
        <message>
            <source>%@：%@ · %@</source>
            <translation>%@: %@ · %@</translation>
        </message>
        <message>
            <source>左转条件</source>
            <translation>Linksdrehung</translation>
        </message>
        <message>
            <source>右转条件</source>
            <translation>Rechtsdrehung</translation>
        </message>
        <message>
            <source>MediaPipe 2D 骨架调试</source>
            <translation>MediaPipe-2D-Skelettdiagnose</translation>
        </message>
        <message>
            <source>等待摄像头</source>
            <translation>Warte auf eine Kamera</translation>
        </message>
        <message>
            <source>返回训练模块</source>
            <translation>Zurück zum Training</translation>
        </message>
        <message>
            <source>标签</source>
            <translation>Beschriftungen</translation>
        </message>
        <message>
            <source>显示二维画布上的关节名称</source>
            <translation>Gelenknamen auf der 2D-Zeichenfläche zeigen</translation>
        </message>
        <message>
            <source>坐标</source>
            <translation>Koordinaten</translation>
        </message>
        <message>
            <source>显示 MediaPipe 归一化坐标和单点置信度</source>
            <translation>Normalisierte MediaPipe-Koordinaten und Konfidenz je Gelenk zeigen</translation>
        </message>
        <message>
            <source>镜像参照</source>
            <translation>Spiegelreferenz</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>Spiegelt nur das Kamerareferenzbild links; die 2D-Koordinaten bleiben unverändert</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>Spiegelt nur das Kamerareferenzbild rechts; die 2D-Koordinaten bleiben unverändert</translation>
        </message>
        <message>
            <source>暂停 2D Vision</source>
            <translation>2D Vision pausieren</translation>
        </message>
        <message>
            <source>继续 2D Vision</source>
            <translation>2D Vision fortsetzen</translation>
        </message>
        <message>
            <source>滑雪操控判定</source>
            <translation>Entscheidung der Skisteuerung</translation>
        </message>
        <message>
            <source>左右镜像：开</source>
            <translation>Links/rechts spiegeln: an</translation>
        </message>
        <message>
            <source>左右镜像：关</source>
            <translation>Links/rechts spiegeln: aus</translation>
        </message>
        <message>
            <source>与滑雪游戏的镜像操控相同；只反转输出方向，不改变原始骨架</source>
            <translation>Wie die gespiegelte Steuerung im Skispiel; nur die Ausgaberichtung wird umgekehrt, das Skelett bleibt unverändert</translation>
        </message>
        <message>
            <source>已触发</source>
            <translation>Ausgelöst</translation>
        </message>
        <message>
            <source>未触发</source>
            <translation>Nicht ausgelöst</translation>
        </message>
        <message>
            <source>摄像头参照画面</source>
            <translation>Kamerareferenz</translation>
        </message>
        <message>
            <source>左侧不绘制任何关键点</source>
            <translation>Links werden keine Körperpunkte gezeichnet</translation>
        </message>
        <message>
            <source>右侧不绘制任何关键点</source>
            <translation>Rechts werden keine Körperpunkte gezeichnet</translation>
        </message>
        <message>
            <source>归一化图像坐标</source>
            <translation>Normalisierte Bildkoordinaten</translation>
        </message>
        <message>
            <source>x / y / conf</source>
            <translation>x / y / conf</translation>
        </message>
        <message>
            <source>中轴/头部</source>
            <translation>Mittellinie/Kopf</translation>
        </message>
        <message>
            <source>身体左侧</source>
            <translation>Linke Körperseite</translation>
        </message>
        <message>
            <source>身体右侧</source>
            <translation>Rechte Körperseite</translation>
        </message>
        <message>
            <source>右侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>Das Skelett rechts zeigt in dieselbe Richtung wie das Kamerabild und ist maßstabsgetreu; die Tabelle zeigt die Rohwerte von MediaPipe; gezeichnet werden Körperpunkte mit einer Konfidenz ≥ 20 %</translation>
        </message>
        <message>
            <source>左侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>Das Skelett links zeigt in dieselbe Richtung wie das Kamerabild und ist maßstabsgetreu; die Tabelle zeigt die Rohwerte von MediaPipe; gezeichnet werden Körperpunkte mit einer Konfidenz ≥ 20 %</translation>
        </message>
        <message>
            <source>需要摄像头权限</source>
            <translation>Kameraberechtigung erforderlich</translation>
        </message>
        <message>
            <source>2D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>Die 2D-Vision-Diagnose analysiert das Kamerabild nur auf diesem Computer, um Körperpunkte und das Skelett anzuzeigen.</translation>
        </message>
        <message>
            <source>允许使用摄像头</source>
            <translation>Kamerazugriff erlauben</translation>
        </message>
        <message>
            <source>打开系统设置</source>
            <translation>Systemeinstellungen öffnen</translation>
        </message>
        <message>
            <source>等待 3D 人体姿态</source>
            <translation>Warte auf eine 3D-Körperhaltung</translation>
        </message>
        <message>
            <source>未识别到完整人体</source>
            <translation>Kein vollständiger Körper erkannt</translation>
        </message>
        <message>
            <source>请后退，确保头、手腕和脚踝完整入镜</source>
            <translation>Treten Sie zurück, damit Kopf, Handgelenke und Knöchel ganz im Bild sind</translation>
        </message>
        <message>
            <source>3D 骨架可用 · 入镜状态未知</source>
            <translation>3D-Skelett bereit · Bildausschnitt unbekannt</translation>
        </message>
        <message>
            <source>3D 骨架完整 · 全身入镜</source>
            <translation>3D-Skelett vollständig · ganzer Körper sichtbar</translation>
        </message>
        <message>
            <source>3D 骨架部分可用</source>
            <translation>3D-Skelett teilweise verfügbar</translation>
        </message>
        <message>
            <source>3D Vision 错误：%@</source>
            <translation>3D-Vision-Fehler: %@</translation>
        </message>
        <message>
            <source>缺少 3D 调试资源：%@</source>
            <translation>Fehlende 3D-Diagnoseressource: %@</translation>
        </message>
        <message>
            <source>3D 页面加载失败：%@</source>
            <translation>Die 3D-Seite konnte nicht geladen werden: %@</translation>
        </message>
        <message>
            <source>3D WebGL 进程已终止</source>
            <translation>Der 3D-WebGL-Prozess wurde beendet</translation>
        </message>
        <message>
            <source>3D 页面未能确认 WebGL 资源</source>
            <translation>Die 3D-Seite konnte ihre WebGL-Ressourcen nicht bestätigen</translation>
        </message>
        <message>
            <source>3D 页面错误 [%@]：%@</source>
            <translation>Fehler der 3D-Seite [%@]: %@</translation>
        </message>
        <message>
            <source>更新 3D 显示设置失败：%@</source>
            <translation>3D-Anzeigeeinstellungen konnten nicht aktualisiert werden: %@</translation>
        </message>
        <message>
            <source>重置 3D 视角失败：%@</source>
            <translation>3D-Ansicht konnte nicht zurückgesetzt werden: %@</translation>
        </message>
        <message>
            <source>更新 3D 骨架失败：%@</source>
            <translation>3D-Skelett konnte nicht aktualisiert werden: %@</translation>
        </message>
        <message>
            <source>3D 关键点 %d/%d</source>
            <translation>3D-Körperpunkte %d/%d</translation>
        </message>
        <message>
            <source>全身已进入安全区域</source>
            <translation>Ganzer Körper im sicheren Bereich</translation>
        </message>
        <message>
            <source>四肢接近或超出画面边缘</source>
            <translation>Gliedmaßen nahe am oder außerhalb des Bildrands</translation>
        </message>
        <message>
            <source>无法检查全身入镜状态</source>
            <translation>Es kann nicht geprüft werden, ob der ganze Körper im Bild ist</translation>
        </message>
        <message>
            <source>脊柱</source>
            <translation>Wirbelsäule</translation>
        </message>
        <message>
            <source>肩中心</source>
            <translation>Schultermitte</translation>
        </message>
        <message>
            <source>头中心</source>
            <translation>Kopfmitte</translation>
        </message>
        <message>
            <source>头顶</source>
            <translation>Scheitel</translation>
        </message>
        <message>
            <source>3D Vision 骨架调试</source>
            <translation>3D-Vision-Skelettdiagnose</translation>
        </message>
        <message>
            <source>显示关节名称和深度</source>
            <translation>Gelenknamen und Tiefen anzeigen</translation>
        </message>
        <message>
            <source>显示 3D 关节坐标面板</source>
            <translation>3D-Gelenkkoordinaten anzeigen</translation>
        </message>
        <message>
            <source>相机位置</source>
            <translation>Kameraposition</translation>
        </message>
        <message>
            <source>使用 cameraOriginMatrix 显示摄像机相对骨盆的位置</source>
            <translation>Zeigt mit cameraOriginMatrix die Position der Kamera relativ zum Becken</translation>
        </message>
        <message>
            <source>镜像预览</source>
            <translation>Vorschau spiegeln</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改三维坐标</source>
            <translation>Spiegelt nur das linke Kamerabild zur Orientierung, die 3D-Koordinaten bleiben unverändert</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改三维坐标</source>
            <translation>Spiegelt nur das rechte Kamerabild zur Orientierung, die 3D-Koordinaten bleiben unverändert</translation>
        </message>
        <message>
            <source>重置 Three.js 观察视角</source>
            <translation>Three.js-Ansicht zurücksetzen</translation>
        </message>
        <message>
            <source>暂停 3D Vision</source>
            <translation>3D Vision pausieren</translation>
        </message>
        <message>
            <source>继续 3D Vision</source>
            <translation>3D Vision fortsetzen</translation>
        </message>
        <message>
            <source>无 2D Vision · 入镜检查来自 3D 结果投影</source>
            <translation>Kein 2D Vision · die Bildausschnittprüfung stammt aus der Projektion des 3D-Ergebnisses</translation>
        </message>
        <message>
            <source>骨盆根坐标（米）</source>
            <translation>Koordinaten relativ zum Becken (m)</translation>
        </message>
        <message>
            <source>x / y / z</source>
            <translation>x / y / z</translation>
        </message>
        <message>
            <source>骨盆距相机</source>
            <translation>Becken zur Kamera</translation>
        </message>
        <message>
            <source>中轴</source>
            <translation>Mittelachse</translation>
        </message>
        <message>
            <source>右侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>Das Skelett rechts verwendet die 3D-Gelenkpositionen direkt: Becken als Ursprung, Einheit Meter; die gelbe Kamera verwendet allein cameraOriginMatrix</translation>
        </message>
        <message>
            <source>左侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>Das Skelett links verwendet die 3D-Gelenkpositionen direkt: Becken als Ursprung, Einheit Meter; die gelbe Kamera verwendet allein cameraOriginMatrix</translation>
        </message>
        <message>
            <source>3D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>Die 3D-Vision-Diagnose analysiert das Kamerabild nur auf diesem Computer, um Körperpunkte und Skelett anzuzeigen.</translation>
        </message>
    </context>
</TS>
