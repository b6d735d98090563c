<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待人体姿态...</source>
            <translation>Warte auf Körperhaltung …</translation>
        </message>
        <message>
            <source>自然站立准备</source>
            <translation>Natürlich hinstellen, um bereit zu sein</translation>
        </message>
        <message>
            <source>开始跑酷</source>
            <translation>Loslaufen</translation>
        </message>
        <message>
            <source>自然站立校准中</source>
            <translation>Kalibrierung: natürlich stehen</translation>
        </message>
        <message>
            <source>自然站立校准中...</source>
            <translation>Kalibrierung: natürlich stehen …</translation>
        </message>
        <message>
            <source>未检测到人体姿态</source>
            <translation>Keine Körperhaltung erkannt</translation>
        </message>
        <message>
            <source>画面恢复后继续</source>
            <translation>Es geht weiter, sobald Sie wieder im Bild sind</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>Es geht weiter, sobald die Kopfhaltung wieder erkannt wird</translation>
        </message>
        <message>
            <source>等待有效 AirPods 头部姿态</source>
            <translation>Warte auf eine gültige AirPods-Kopfhaltung</translation>
        </message>
        <message>
            <source>向左变道</source>
            <translation>Spur nach links wechseln</translation>
        </message>
        <message>
            <source>向右变道</source>
            <translation>Spur nach rechts wechseln</translation>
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
            <source>完成深圳马拉松 42.195 km</source>
            <translation>Shenzhen-Marathon geschafft: 42,195 km</translation>
        </message>
        <message>
            <source>跑酷终止</source>
            <translation>Lauf beendet</translation>
        </message>
        <message>
            <source>撞上横杆</source>
            <translation>Gegen eine Querstange gelaufen</translation>
        </message>
        <message>
            <source>撞上低栏</source>
            <translation>Gegen eine niedrige Hürde gelaufen</translation>
        </message>
        <message>
            <source>需要%@，当前是%@</source>
            <translation>Nötig: %@. Ihre Bewegung: %@</translation>
        </message>
        <message>
            <source>冲出跑道</source>
            <translation>Von der Strecke abgekommen</translation>
        </message>
        <message>
            <source>障碍 %@</source>
            <translation>Hindernisse %@</translation>
        </message>
        <message>
            <source>请授权摄像头以识别全身姿态。</source>
            <translation>Erlauben Sie den Kamerazugriff, damit Ihre Ganzkörperhaltung erkannt werden kann.</translation>
        </message>
        <message>
            <source>相机权限不可用，请在桌面环境的设置中允许访问。</source>
            <translation>Kein Kamerazugriff. Erlauben Sie ihn in den Einstellungen Ihrer Desktop-Umgebung.</translation>
        </message>
        <message>
            <source>已授权</source>
            <translation>Erlaubt</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>Status der Kameraberechtigung unbekannt</translation>
        </message>
        <message>
            <source>动作锁定：%@</source>
            <translation>Aktion gesperrt: %@</translation>
        </message>
        <message>
            <source>AirPods 动作：%@</source>
            <translation>AirPods-Aktion: %@</translation>
        </message>
        <message>
            <source>自动化动作：%@</source>
            <translation>Automatisierte Aktion: %@</translation>
        </message>
        <message>
            <source>自动化输入：%@</source>
            <translation>Automatisierte Eingabe: %@</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>Pausiert</translation>
        </message>
        <message>
            <source>等待选择操控方式</source>
            <translation>Warte auf die Wahl der Steuerung</translation>
        </message>
        <message>
            <source>请选择摄像头或 AirPods</source>
            <translation>Wählen Sie Kamera oder AirPods</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>Gestoppt</translation>
        </message>
        <message>
            <source>请让肩部和髋部完整入镜，站稳片刻以启用跳跃</source>
            <translation>Halten Sie Schultern und Hüfte im Bild und stehen Sie kurz still, um das Springen freizuschalten</translation>
        </message>
        <message>
            <source>体感输入：向左变道</source>
            <translation>Körpereingabe: Spur nach links</translation>
        </message>
        <message>
            <source>体感输入：向右变道</source>
            <translation>Körpereingabe: Spur nach rechts</translation>
        </message>
        <message>
            <source>站立已确认</source>
            <translation>Stand bestätigt</translation>
        </message>
        <message>
            <source>站立检测中</source>
            <translation>Stand wird geprüft</translation>
        </message>
        <message>
            <source>体感输入：跳跃</source>
            <translation>Körpereingabe: Springen</translation>
        </message>
        <message>
            <source>体感输入：下蹲</source>
            <translation>Körpereingabe: Ducken</translation>
        </message>
        <message>
            <source>摆动跑步</source>
            <translation>Arme schwingen und laufen</translation>
        </message>
        <message>
            <source>站立，角色已停止</source>
            <translation>Stillstand: Der Läufer hat angehalten</translation>
        </message>
        <message>
            <source>动作冷却中</source>
            <translation>Aktion lädt nach</translation>
        </message>
        <message>
            <source>继续跑酷</source>
            <translation>Weiterlaufen</translation>
        </message>
        <message>
            <source>摄像头尚未就绪</source>
            <translation>Die Kamera ist noch nicht bereit</translation>
        </message>
        <message>
            <source>相机异常：%@</source>
            <translation>Kamerafehler: %@</translation>
        </message>
        <message>
            <source>左右操控已镜像</source>
            <translation>Links und rechts gespiegelt</translation>
        </message>
        <message>
            <source>左右操控默认方向</source>
            <translation>Links und rechts in Standardrichtung</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods kalibriert</translation>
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
            <source>AirPods 异常：%@</source>
            <translation>AirPods-Fehler: %@</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth-Einstellungen öffnen</translation>
        </message>
        <message>
            <source>已切换为纯 AirPods 漂移补偿</source>
            <translation>Auf reine AirPods-Driftkorrektur umgestellt</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>Kameragestützte Korrektur ist an</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>Keine nutzbare Kamera gefunden</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>Tastatur-Debug · Kamera aus</translation>
        </message>
        <message>
            <source>按住 W 跑步，按住 Shift 加速巡览</source>
            <translation>W gedrückt halten zum Laufen, Umschalt gedrückt halten für schnellen Durchlauf</translation>
        </message>
        <message>
            <source>体感模式需要相机权限</source>
            <translation>Die Bewegungssteuerung braucht Kamerazugriff</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Datenschutzeinstellungen öffnen</translation>
        </message>
        <message>
            <source>PAUSE</source>
            <translation>PAUSE</translation>
        </message>
        <message>
            <source>RUN</source>
            <translation>LAUF</translation>
        </message>
        <message>
            <source>FALL</source>
            <translation>STURZ</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>STOPP</translation>
        </message>
        <message>
            <source>原地摆臂、抬膝开始跑步 · 左右倾斜变道</source>
            <translation>Arme schwingen und Knie heben, um zu laufen · Nach links oder rechts neigen, um die Spur zu wechseln</translation>
        </message>
        <message>
            <source>前方：</source>
            <translation>Voraus: </translation>
        </message>
        <message>
            <source>保持节奏</source>
            <translation>Tempo halten</translation>
        </message>
        <message>
            <source>站立</source>
            <translation>Stehen</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>Wird erkannt</translation>
        </message>
        <message>
            <source>跑酷场景加载失败</source>
            <translation>Die Laufszene konnte nicht geladen werden</translation>
        </message>
        <message>
            <source>MARATHON FINISHED</source>
            <translation>MARATHON GESCHAFFT</translation>
        </message>
        <message>
            <source>RUN FAILED</source>
            <translation>LAUF GESCHEITERT</translation>
        </message>
        <message>
            <source>得分</source>
            <translation>Punkte</translation>
        </message>
        <message>
            <source>距离</source>
            <translation>Strecke</translation>
        </message>
        <message>
            <source>通过</source>
            <translation>Geschafft</translation>
        </message>
        <message>
            <source>zavir</source>
            <translation>zavir</translation>
        </message>
        <message>
            <source>跑步数据</source>
            <translation>Laufdaten</translation>
        </message>
        <message>
            <source>通过障碍</source>
            <translation>Hindernisse geschafft</translation>
        </message>
        <message>
            <source>左右倾斜变道 · 摆臂抬膝跑步 · 双脚同步跳起 · 静止即停</source>
            <translation>Neigen zum Spurwechsel · Arme schwingen und Knie heben zum Laufen · Mit beiden Füßen springen · Stillstehen zum Anhalten</translation>
        </message>
        <message>
            <source>头部姿态变道、跳跃和下蹲 · 固定巡航速度</source>
            <translation>Spurwechsel, Springen und Ducken mit dem Kopf · Gleichmäßiges Reisetempo</translation>
        </message>
    </context>
</TS>
