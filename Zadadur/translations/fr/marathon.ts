<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待人体姿态...</source>
            <translation>En attente de la posture du corps…</translation>
        </message>
        <message>
            <source>自然站立准备</source>
            <translation>Tenez-vous debout naturellement pour vous préparer</translation>
        </message>
        <message>
            <source>开始跑酷</source>
            <translation>Commencer à courir</translation>
        </message>
        <message>
            <source>自然站立校准中</source>
            <translation>Calibrage : tenez-vous debout naturellement</translation>
        </message>
        <message>
            <source>自然站立校准中...</source>
            <translation>Calibrage : tenez-vous debout naturellement…</translation>
        </message>
        <message>
            <source>未检测到人体姿态</source>
            <translation>Aucune posture du corps détectée</translation>
        </message>
        <message>
            <source>画面恢复后继续</source>
            <translation>La course reprend dès que vous revenez dans l'image</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>La course reprend dès que la posture de la tête revient</translation>
        </message>
        <message>
            <source>等待有效 AirPods 头部姿态</source>
            <translation>En attente d'une posture de tête valide des AirPods</translation>
        </message>
        <message>
            <source>向左变道</source>
            <translation>Passer dans le couloir de gauche</translation>
        </message>
        <message>
            <source>向右变道</source>
            <translation>Passer dans le couloir de droite</translation>
        </message>
        <message>
            <source>跳跃</source>
            <translation>Sauter</translation>
        </message>
        <message>
            <source>下蹲</source>
            <translation>S'accroupir</translation>
        </message>
        <message>
            <source>完成深圳马拉松 42.195 km</source>
            <translation>Marathon de Shenzhen terminé : 42,195 km</translation>
        </message>
        <message>
            <source>跑酷终止</source>
            <translation>Course terminée</translation>
        </message>
        <message>
            <source>撞上横杆</source>
            <translation>Heurté une barre haute</translation>
        </message>
        <message>
            <source>撞上低栏</source>
            <translation>Heurté une haie basse</translation>
        </message>
        <message>
            <source>需要%@，当前是%@</source>
            <translation>Il fallait : %@. Vous avez fait : %@</translation>
        </message>
        <message>
            <source>冲出跑道</source>
            <translation>Sorti de la piste</translation>
        </message>
        <message>
            <source>障碍 %@</source>
            <translation>Obstacles %@</translation>
        </message>
        <message>
            <source>请授权摄像头以识别全身姿态。</source>
            <translation>Autorisez l'accès à la caméra pour que la posture de tout votre corps soit reconnue.</translation>
        </message>
        <message>
            <source>相机权限不可用，请在桌面环境的设置中允许访问。</source>
            <translation>La caméra n'est pas disponible. Autorisez-la dans les paramètres de votre environnement de bureau.</translation>
        </message>
        <message>
            <source>已授权</source>
            <translation>Autorisé</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>État de l'autorisation de la caméra inconnu</translation>
        </message>
        <message>
            <source>动作锁定：%@</source>
            <translation>Action verrouillée : %@</translation>
        </message>
        <message>
            <source>AirPods 动作：%@</source>
            <translation>Action AirPods : %@</translation>
        </message>
        <message>
            <source>自动化动作：%@</source>
            <translation>Action automatisée : %@</translation>
        </message>
        <message>
            <source>自动化输入：%@</source>
            <translation>Entrée automatisée : %@</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>En pause</translation>
        </message>
        <message>
            <source>等待选择操控方式</source>
            <translation>En attente du choix des commandes</translation>
        </message>
        <message>
            <source>请选择摄像头或 AirPods</source>
            <translation>Choisissez la caméra ou les AirPods</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>Arrêté</translation>
        </message>
        <message>
            <source>请让肩部和髋部完整入镜，站稳片刻以启用跳跃</source>
            <translation>Gardez les épaules et les hanches dans l'image et restez immobile un instant pour activer le saut</translation>
        </message>
        <message>
            <source>体感输入：向左变道</source>
            <translation>Entrée corporelle : couloir de gauche</translation>
        </message>
        <message>
            <source>体感输入：向右变道</source>
            <translation>Entrée corporelle : couloir de droite</translation>
        </message>
        <message>
            <source>站立已确认</source>
            <translation>Position debout confirmée</translation>
        </message>
        <message>
            <source>站立检测中</source>
            <translation>Vérification de la position debout</translation>
        </message>
        <message>
            <source>体感输入：跳跃</source>
            <translation>Entrée corporelle : saut</translation>
        </message>
        <message>
            <source>体感输入：下蹲</source>
            <translation>Entrée corporelle : accroupi</translation>
        </message>
        <message>
            <source>摆动跑步</source>
            <translation>Balancez les bras et courez</translation>
        </message>
        <message>
            <source>站立，角色已停止</source>
            <translation>Debout : le coureur s'est arrêté</translation>
        </message>
        <message>
            <source>动作冷却中</source>
            <translation>Action en recharge</translation>
        </message>
        <message>
            <source>继续跑酷</source>
            <translation>Continuez à courir</translation>
        </message>
        <message>
            <source>摄像头尚未就绪</source>
            <translation>La caméra n'est pas encore prête</translation>
        </message>
        <message>
            <source>相机异常：%@</source>
            <translation>Erreur de caméra : %@</translation>
        </message>
        <message>
            <source>左右操控已镜像</source>
            <translation>Commandes gauche/droite inversées</translation>
        </message>
        <message>
            <source>左右操控默认方向</source>
            <translation>Commandes gauche/droite dans le sens par défaut</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods calibrés</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>Aucune posture de tête détectée par les AirPods</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>Entrée AirPods : %@</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>Erreur AirPods : %@</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Ouvrir les paramètres Bluetooth</translation>
        </message>
        <message>
            <source>已切换为纯 AirPods 漂移补偿</source>
            <translation>Passage à la compensation de dérive par AirPods seuls</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>La correction assistée par caméra est activée</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>Aucune caméra utilisable trouvée</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>Débogage clavier · Caméra éteinte</translation>
        </message>
        <message>
            <source>按住 W 跑步，按住 Shift 加速巡览</source>
            <translation>Maintenez W pour courir, Maj pour parcourir la scène rapidement</translation>
        </message>
        <message>
            <source>体感模式需要相机权限</source>
            <translation>Le contrôle par mouvement a besoin de l'accès à la caméra</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Ouvrir les paramètres de confidentialité</translation>
        </message>
        <message>
            <source>PAUSE</source>
            <translation>PAUSE</translation>
        </message>
        <message>
            <source>RUN</source>
            <translation>COURSE</translation>
        </message>
        <message>
            <source>FALL</source>
            <translation>CHUTE</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>STOP</translation>
        </message>
        <message>
            <source>原地摆臂、抬膝开始跑步 · 左右倾斜变道</source>
            <translation>Balancez les bras et levez les genoux sur place pour courir · Penchez-vous à gauche ou à droite pour changer de couloir</translation>
        </message>
        <message>
            <source>前方：</source>
            <translation>Devant : </translation>
        </message>
        <message>
            <source>保持节奏</source>
            <translation>Gardez le rythme</translation>
        </message>
        <message>
            <source>站立</source>
            <translation>Debout</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>Détection</translation>
        </message>
        <message>
            <source>跑酷场景加载失败</source>
            <translation>Impossible de charger la scène de course</translation>
        </message>
        <message>
            <source>MARATHON FINISHED</source>
            <translation>MARATHON TERMINÉ</translation>
        </message>
        <message>
            <source>RUN FAILED</source>
            <translation>COURSE ÉCHOUÉE</translation>
        </message>
        <message>
            <source>得分</source>
            <translation>Score</translation>
        </message>
        <message>
            <source>距离</source>
            <translation>Distance</translation>
        </message>
        <message>
            <source>通过</source>
            <translation>Franchis</translation>
        </message>
        <message>
            <source>zavir</source>
            <translation>zavir</translation>
        </message>
        <message>
            <source>跑步数据</source>
            <translation>Données de course</translation>
        </message>
        <message>
            <source>通过障碍</source>
            <translation>Obstacles franchis</translation>
        </message>
        <message>
            <source>左右倾斜变道 · 摆臂抬膝跑步 · 双脚同步跳起 · 静止即停</source>
            <translation>Penchez-vous pour changer de couloir · Balancez les bras et levez les genoux pour courir · Sautez à pieds joints · Restez immobile pour vous arrêter</translation>
        </message>
        <message>
            <source>头部姿态变道、跳跃和下蹲 · 固定巡航速度</source>
            <translation>Changez de couloir, sautez et accroupissez-vous avec la tête · Vitesse de croisière constante</translation>
        </message>
    </context>
</TS>
