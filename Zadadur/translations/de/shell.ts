<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>使用摄像头或 AirPods 实时评估颈椎姿态并保留统计记录。</source>
            <translation>Bewerten Sie Ihre Nackenhaltung in Echtzeit mit der Kamera oder den AirPods und behalten Sie sie im Blick.</translation>
        </message>
        <message>
            <source>训练</source>
            <translation>Training</translation>
        </message>
        <message>
            <source>让康复训练更有趣，让坚持变得更容易</source>
            <translation>Reha-Training, das Spaß macht und bei dem Dranbleiben leichter fällt</translation>
        </message>
        <message>
            <source>统计分析</source>
            <translation>Statistik</translation>
        </message>
        <message>
            <source>查看姿态监测的单次、当天、周和月统计。</source>
            <translation>Haltungsstatistik pro Sitzung, Tag, Woche und Monat ansehen.</translation>
        </message>
        <message>
            <source>调整系统主题并查看应用信息。</source>
            <translation>Design anpassen und Informationen zur App ansehen.</translation>
        </message>
        <message>
            <source>头控星舰</source>
            <translation>Head Starship</translation>
        </message>
        <message>
            <source>通过头部动作驾驶星舰穿越障碍，完成多方向颈部活动训练。</source>
            <translation>Steuern Sie ein Raumschiff mit Kopfbewegungen durch Hindernisse und trainieren Sie Ihren Nacken in alle Richtungen.</translation>
        </message>
        <message>
            <source>颈椎活动</source>
            <translation>Nackenbeweglichkeit</translation>
        </message>
        <message>
            <source>合成十二生肖</source>
            <translation>Zodiac Merge</translation>
        </message>
        <message>
            <source>基于头部方向控制棋盘滑动，融合认知与颈椎训练。</source>
            <translation>Schieben Sie das Spielfeld durch Kopfdrehungen – Denk- und Nackentraining in einem.</translation>
        </message>
        <message>
            <source>沿深圳马拉松路线跑步：左右倾斜变道，摆臂抬膝控制速度，跳跃和下蹲避障。支持键盘调试。</source>
            <translation>Laufen Sie die Route des Shenzhen-Marathons: zur Seite neigen, um die Spur zu wechseln, Arme schwingen und Knie heben für das Tempo, springen und in die Hocke gehen, um Hindernissen auszuweichen. Tastatur-Debugging wird unterstützt.</translation>
        </message>
        <message>
            <source>全身运动</source>
            <translation>Ganzkörper</translation>
        </message>
        <message>
            <source>体感滑雪</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>通过身体转动、跳跃和下蹲，在 3D 山地雪道中畅享滑雪，也可使用 AirPods 头部追踪进行控制。</source>
            <translation>Drehen, springen und in die Hocke gehen, um 3D-Berghänge hinunterzufahren – oder mit dem Head-Tracking der AirPods steuern.</translation>
        </message>
        <message>
            <source>平衡训练</source>
            <translation>Gleichgewicht</translation>
        </message>
        <message>
            <source>3D Vision 调试</source>
            <translation>3D-Vision-Diagnose</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 3D 人体关键点、骨架连线和相机坐标，不启动游戏。</source>
            <translation>Die 3D-Körperpunkte von MediaPipe, Skelettverbindungen und Kamerakoordinaten im Kamerabild ansehen, ohne ein Spiel zu starten.</translation>
        </message>
        <message>
            <source>开发调试</source>
            <translation>Entwicklung</translation>
        </message>
        <message>
            <source>3D 姿态</source>
            <translation>3D-Pose</translation>
        </message>
        <message>
            <source>2D Vision 调试</source>
            <translation>2D-Vision-Diagnose</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 2D 人体关键点、骨架连线和单点置信度，不启动游戏。</source>
            <translation>Die 2D-Körperpunkte von MediaPipe, Skelettverbindungen und die Konfidenz je Punkt im Kamerabild ansehen, ohne ein Spiel zu starten.</translation>
        </message>
        <message>
            <source>2D 姿态</source>
            <translation>2D-Pose</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>Ganzkörper-Trainingsball</translation>
        </message>
        <message>
            <source>结合体感识别与 3D 场景互动的运动锻炼模块，引导全身大幅度主动活动。</source>
            <translation>Ein Bewegungsmodul, das Bewegungserkennung mit einer interaktiven 3D-Szene verbindet und zu großen, aktiven Ganzkörperbewegungen anleitet.</translation>
        </message>
        <message>
            <source>协调性</source>
            <translation>Koordination</translation>
        </message>
        <message>
            <source>Dance（视频跟练）</source>
            <translation>Dance (Video zum Mitmachen)</translation>
        </message>
        <message>
            <source>播放舞蹈视频并记录动作匹配度。</source>
            <translation>Spielt Tanzvideos ab und hält fest, wie gut Ihre Bewegungen passen.</translation>
        </message>
        <message>
            <source>燃脂</source>
            <translation>Fettverbrennung</translation>
        </message>
        <message>
            <source>节奏感</source>
            <translation>Rhythmusgefühl</translation>
        </message>
        <message>
            <source>Kung Fu（功夫）</source>
            <translation>Kung Fu</translation>
        </message>
        <message>
            <source>跟练中华武术动作，提升协调与柔韧。</source>
            <translation>Machen Sie Bewegungen der chinesischen Kampfkunst mit – für Koordination und Beweglichkeit.</translation>
        </message>
        <message>
            <source>武术</source>
            <translation>Kampfkunst</translation>
        </message>
        <message>
            <source>Work out（健身）</source>
            <translation>Workout</translation>
        </message>
        <message>
            <source>跟练燃脂与 HIT 训练，提升心肺与力量。</source>
            <translation>Machen Sie Fettverbrennungs- und HIIT-Workouts mit – für Ausdauer und Kraft.</translation>
        </message>
        <message>
            <source>力量</source>
            <translation>Kraft</translation>
        </message>
        <message>
            <source>大号 · 1×</source>
            <translation>Groß · 1×</translation>
        </message>
        <message>
            <source>特大 · 1.5×</source>
            <translation>Sehr groß · 1,5×</translation>
        </message>
        <message>
            <source>最大 · 2×</source>
            <translation>Am größten · 2×</translation>
        </message>
        <message>
            <source>大屏显示</source>
            <translation>Anzeigegröße</translation>
        </message>
        <message>
            <source>使用更大的字号、图标和控件；内容按窗口空间重新排版</source>
            <translation>Größere Schrift, Symbole und Bedienelemente verwenden; Inhalte werden passend zum Fenster neu angeordnet</translation>
        </message>
        <message>
            <source>浅色</source>
            <translation>Hell</translation>
        </message>
        <message>
            <source>深色</source>
            <translation>Dunkel</translation>
        </message>
        <message>
            <source>外观会随桌面环境的颜色设置自动切换。</source>
            <translation>Das Erscheinungsbild folgt automatisch der Farbeinstellung der Desktop-Umgebung.</translation>
        </message>
        <message>
            <source>始终使用浅色外观。</source>
            <translation>Immer das helle Erscheinungsbild verwenden.</translation>
        </message>
        <message>
            <source>始终使用深色外观。</source>
            <translation>Immer das dunkle Erscheinungsbild verwenden.</translation>
        </message>
        <message>
            <source>调整 Zadadur 的外观和偏好。</source>
            <translation>Erscheinungsbild und Einstellungen von Zadadur anpassen.</translation>
        </message>
        <message>
            <source>大屏与远距离使用</source>
            <translation>Große Bildschirme und Betrachtung aus der Ferne</translation>
        </message>
        <message>
            <source>大号（1×）相当于原先的「电视 · 远距离」，特大为它的 1.5 倍，最大为它的 2 倍。字号、图标和按钮使用实际尺寸重新排版。</source>
            <translation>Groß (1×) entspricht der früheren Größe „TV · Ferne“; Sehr groß ist 1,5-mal und Am größten 2-mal so groß. Schrift, Symbole und Schaltflächen werden in ihrer tatsächlichen Größe neu angeordnet.</translation>
        </message>
        <message>
            <source>建议使用全屏。空间不足时，卡片会换行，较长内容可以滚动。三档尺寸均以当前窗口的大号尺寸为基准。</source>
            <translation>Vollbild wird empfohlen. Wenn der Platz knapp wird, brechen Karten um und längere Inhalte lassen sich scrollen. Alle drei Größen gehen von der Größe „Groß“ für das aktuelle Fenster aus.</translation>
        </message>
        <message>
            <source>外观</source>
            <translation>Erscheinungsbild</translation>
        </message>
        <message>
            <source>系统主题</source>
            <translation>Design</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>选择“跟随系统”会使用桌面环境的首选语言。手动选择后，重启应用即可完整应用语言。</source>
            <translation>„Systemsprache“ verwendet die bevorzugte Sprache der Desktop-Umgebung. Starten Sie die App nach der Wahl einer Sprache neu, damit sie überall gilt.</translation>
        </message>
        <message>
            <source>关于 Zadadur</source>
            <translation>Über Zadadur</translation>
        </message>
        <message>
            <source>专注脊柱健康</source>
            <translation>Für einen gesunden Rücken</translation>
        </message>
        <message>
            <source>分享应用</source>
            <translation>App teilen</translation>
        </message>
        <message>
            <source>© 2026 Zadadur 团队。保留所有权利。</source>
            <translation>© 2026 das Zadadur-Team. Alle Rechte vorbehalten.</translation>
        </message>
        <message>
            <source>分享文字已拷贝到剪贴板</source>
            <translation>Text zum Teilen in die Zwischenablage kopiert</translation>
        </message>
        <message>
            <source>我发现了一个很棒的脊柱健康应用 Zadadur - 监测姿态、引导训练，一起来试试吧！</source>
            <translation>Ich habe eine tolle App für die Wirbelsäulengesundheit entdeckt: Zadadur überwacht die Haltung und leitet das Training an. Probier sie aus!</translation>
        </message>
        <message>
            <source>隐藏 Zadadur</source>
            <translation>Zadadur ausblenden</translation>
        </message>
        <message>
            <source>全部显示</source>
            <translation>Alle einblenden</translation>
        </message>
        <message>
            <source>退出 Zadadur</source>
            <translation>Zadadur beenden</translation>
        </message>
        <message>
            <source>关闭窗口</source>
            <translation>Fenster schließen</translation>
        </message>
        <message>
            <source>编辑</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>拷贝</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>全选</source>
            <translation>Alles auswählen</translation>
        </message>
        <message>
            <source>显示</source>
            <translation>Ansicht</translation>
        </message>
        <message>
            <source>进入全屏</source>
            <translation>Vollbild</translation>
        </message>
        <message>
            <source>窗口</source>
            <translation>Fenster</translation>
        </message>
        <message>
            <source>最小化</source>
            <translation>Minimieren</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>Zoomen</translation>
        </message>
        <message>
            <source>全部置于前面</source>
            <translation>Alle nach vorne bringen</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>AirPods 状态未知</source>
            <translation>AirPods-Status unbekannt</translation>
        </message>
        <message>
            <source>AirPods 状态不可用</source>
            <translation>AirPods-Status nicht verfügbar</translation>
        </message>
        <message>
            <source>关闭 Zadadur？</source>
            <translation>Zadadur schließen?</translation>
        </message>
        <message>
            <source>你可以保留灵动岛在后台继续运行，或者完全退出应用。</source>
            <translation>Sie können das schwebende Fenster im Hintergrund weiterlaufen lassen oder die App ganz beenden.</translation>
        </message>
        <message>
            <source>保留灵动岛</source>
            <translation>Schwebendes Fenster behalten</translation>
        </message>
        <message>
            <source>完全退出</source>
            <translation>Ganz beenden</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>缩放</source>
            <comment>scaling switch</comment>
            <translation>Größe</translation>
        </message>
    </context>
</TS>
