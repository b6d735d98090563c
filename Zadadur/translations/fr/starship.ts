<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>平视</source>
            <translation>Regard droit</translation>
        </message>
        <message>
            <source>左转</source>
            <translation>Tourner à gauche</translation>
        </message>
        <message>
            <source>右转</source>
            <translation>Tourner à droite</translation>
        </message>
        <message>
            <source>低头</source>
            <translation>Regarder en bas</translation>
        </message>
        <message>
            <source>检测中...</source>
            <translation>Détection...</translation>
        </message>
        <message>
            <source>燃料舱</source>
            <translation>Capsule de carburant</translation>
        </message>
        <message>
            <source>生命舱</source>
            <translation>Capsule de survie</translation>
        </message>
        <message>
            <source>能量核</source>
            <translation>Noyau d'énergie</translation>
        </message>
        <message>
            <source>等待头部检测...</source>
            <translation>En attente de la détection de la tête...</translation>
        </message>
        <message>
            <source>等待检测头部</source>
            <translation>En attente de la détection de votre tête</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>En pause</translation>
        </message>
        <message>
            <source>继续游戏</source>
            <translation>Reprendre la partie</translation>
        </message>
        <message>
            <source>驾驶舱视角</source>
            <translation>Vue cockpit</translation>
        </message>
        <message>
            <source>自由视图</source>
            <translation>Vue libre</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Ouvrir les paramètres Bluetooth</translation>
        </message>
        <message>
            <source>训练完成</source>
            <translation>Entraînement terminé</translation>
        </message>
        <message>
            <source>全部补给已完成</source>
            <translation>Tous les ravitaillements effectués</translation>
        </message>
        <message>
            <source>补给 %d：%@ %@</source>
            <translation>Ravitaillement %d : %@ %@</translation>
        </message>
        <message>
            <source>视角 横向 %.0f 纵向 %.0f 深度 %.0f</source>
            <translation>Vue x %.0f y %.0f profondeur %.0f</translation>
        </message>
        <message>
            <source>视角 偏航 %.0f° 俯仰 %.0f° 横滚 %.0f°</source>
            <translation>Vue lacet %.0f° tangage %.0f° roulis %.0f°</translation>
        </message>
        <message>
            <source>撞上陨石</source>
            <translation>Percuté par une météorite</translation>
        </message>
        <message>
            <source>燃料耗尽</source>
            <translation>Plus de carburant</translation>
        </message>
        <message>
            <source>方向锁定，抢到补给就能续航</source>
            <translation>Direction verrouillée : attrapez le ravitaillement pour continuer à voler</translation>
        </message>
        <message>
            <source>方向偏离，错过补给会损失燃料</source>
            <translation>Hors trajectoire : manquer le ravitaillement coûte du carburant</translation>
        </message>
        <message>
            <source>撞上陨石，航行终止</source>
            <translation>Percuté par une météorite : vol terminé</translation>
        </message>
        <message>
            <source>采集%@，燃料 %d%%</source>
            <translation>%@ récupéré, carburant %d%%</translation>
        </message>
        <message>
            <source>错过补给，燃料剩余 %d%%</source>
            <translation>Ravitaillement manqué, il reste %d%% de carburant</translation>
        </message>
        <message>
            <source>请授权前置摄像头以继续。</source>
            <translation>Autorisez l'accès à la caméra pour continuer.</translation>
        </message>
        <message>
            <source>未获得相机权限</source>
            <translation>Pas d'autorisation de caméra</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>État de l'autorisation de la caméra inconnu</translation>
        </message>
        <message>
            <source>检测到头部 偏航 %.1f° 俯仰 %.1f°</source>
            <translation>Tête détectée, lacet %.1f° tangage %.1f°</translation>
        </message>
        <message>
            <source>请保持头部在画面内</source>
            <translation>Gardez la tête dans l'image</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>Aucune tête détectée</translation>
        </message>
        <message>
            <source>相机异常：</source>
            <translation>Erreur de caméra :</translation>
        </message>
        <message>
            <source>校准完成，开始控制</source>
            <translation>Calibré : commencez à piloter</translation>
        </message>
        <message>
            <source>请在桌面环境的隐私设置中允许摄像头访问，或检查摄像头设备的访问权限，以开启辅助纠偏。当前仍可使用 AirPods 操控。</source>
            <translation>Autorisez l'accès à la caméra dans les paramètres de confidentialité de votre bureau, ou vérifiez les droits d'accès du périphérique caméra, pour activer la correction assistée. Vous pouvez toujours piloter avec les AirPods.</translation>
        </message>
        <message>
            <source>当前 AirPods 输入不支持摄像头辅助纠偏</source>
            <translation>Cette entrée AirPods ne prend pas en charge la correction assistée par caméra</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>Aucune caméra utilisable trouvée</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>Correction assistée par caméra</translation>
        </message>
        <message>
            <source>打开摄像头设置</source>
            <translation>Ouvrir les paramètres de la caméra</translation>
        </message>
        <message>
            <source>好</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>关闭摄像头辅助纠偏</source>
            <translation>Désactiver la correction assistée par caméra</translation>
        </message>
        <message>
            <source>开启摄像头辅助纠偏</source>
            <translation>Activer la correction assistée par caméra</translation>
        </message>
        <message>
            <source>已开启</source>
            <translation>Activée</translation>
        </message>
        <message>
            <source>已关闭</source>
            <translation>Désactivée</translation>
        </message>
        <message>
            <source>使用摄像头校正 AirPods 左右偏移</source>
            <translation>La caméra corrige la dérive gauche-droite des AirPods</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 漂移补偿</source>
            <translation>Compensation de dérive par AirPods seuls</translation>
        </message>
        <message>
            <source>隐藏摄像头预览</source>
            <translation>Masquer l'aperçu de la caméra</translation>
        </message>
        <message>
            <source>显示摄像头预览</source>
            <translation>Afficher l'aperçu de la caméra</translation>
        </message>
        <message>
            <source>任务失败</source>
            <translation>Mission échouée</translation>
        </message>
        <message>
            <source>保持平视并校准</source>
            <translation>Regardez droit devant et calibrez</translation>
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
            <translation>Changer de vue</translation>
        </message>
        <message>
            <source>改用摄像头</source>
            <translation>Utiliser plutôt la caméra</translation>
        </message>
        <message>
            <source>星舰场景加载失败</source>
            <translation>Impossible de charger la scène du vaisseau</translation>
        </message>
        <message>
            <source>漏过</source>
            <translation>Manqués</translation>
        </message>
        <message>
            <source>燃料</source>
            <translation>Carburant</translation>
        </message>
        <message>
            <source>相机权限被拒绝，无法开始教学。请前往设置授予权限。</source>
            <translation>L'accès à la caméra a été refusé, le tutoriel ne peut donc pas commencer. Accordez l'accès dans les Paramètres.</translation>
        </message>
        <message>
            <source>稳定</source>
            <translation>Stabilité</translation>
        </message>
        <message>
            <source>补给</source>
            <translation>Ravitaillements</translation>
        </message>
        <message>
            <source>补给航线完成</source>
            <translation>Route de ravitaillement terminée</translation>
        </message>
        <message>
            <source>请重新开始，再次尝试。</source>
            <translation>Recommencez et réessayez.</translation>
        </message>
        <message>
            <source>连击</source>
            <translation>Combo</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>速度</source>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>采集</source>
            <translation>Récupérés</translation>
        </message>
        <message>
            <source>里程</source>
            <translation>Distance</translation>
        </message>
        <message>
            <source>里程：%.1f 公里</source>
            <translation>Distance : %.1f km</translation>
        </message>
        <message>
            <source>重新开始</source>
            <translation>Recommencer</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>Réessayer</translation>
        </message>
        <message>
            <source>飞行数据</source>
            <translation>Données de vol</translation>
        </message>
        <message>
            <source>完成教学后，平视保持 1 秒即可开始</source>
            <translation>Après le tutoriel, regardez droit devant 1 seconde pour commencer</translation>
        </message>
        <message>
            <source>已获授权，可开始新手教学。</source>
            <translation>Accès accordé. Vous pouvez commencer le tutoriel.</translation>
        </message>
        <message>
            <source>Look Forward</source>
            <translation>Regardez devant</translation>
        </message>
        <message>
            <source>Look Left</source>
            <translation>Regardez à gauche</translation>
        </message>
        <message>
            <source>Look Right</source>
            <translation>Regardez à droite</translation>
        </message>
        <message>
            <source>Look Down</source>
            <translation>Regardez en bas</translation>
        </message>
        <message>
            <source>Hold</source>
            <translation>Tenez</translation>
        </message>
        <message>
            <source>AirPods 已校准，等待头部动作</source>
            <translation>AirPods calibrés, en attente d'un mouvement de tête</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods calibrés</translation>
        </message>
        <message>
            <source>检测到头部 yaw %.1f° pitch %.1f°</source>
            <translation>Tête détectée yaw %.1f° pitch %.1f°</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>Entrée AirPods : %@</translation>
        </message>
        <message>
            <source>保持平视 1 秒开始 (%d%%)</source>
            <translation>Regardez droit devant 1 seconde pour commencer (%d%%)</translation>
        </message>
        <message>
            <source>检测到平视保持，正在启动...</source>
            <translation>Regard droit devant détecté, démarrage...</translation>
        </message>
        <message>
            <source>已完成所有步骤，随时可以开始。</source>
            <translation>Toutes les étapes sont terminées. Vous pouvez commencer à tout moment.</translation>
        </message>
        <message>
            <source>平视并保持 1 秒也可开始</source>
            <translation>Vous pouvez aussi commencer en regardant droit devant 1 seconde</translation>
        </message>
        <message>
            <source>步骤 %d/%d：请%@并保持 1 秒</source>
            <translation>Étape %d/%d : %@ et tenez 1 seconde</translation>
        </message>
        <message>
            <source>请先授予相机权限</source>
            <translation>Accordez d'abord l'accès à la caméra</translation>
        </message>
        <message>
            <source>校准完成，准备开始</source>
            <translation>Calibrage terminé, prêt à commencer</translation>
        </message>
        <message>
            <source>键盘调试</source>
            <translation>Débogage clavier</translation>
        </message>
        <message>
            <source>新手教学</source>
            <translation>Tutoriel</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>Commencer l'entraînement</translation>
        </message>
        <message>
            <source>重新查看新手教学</source>
            <translation>Revoir le tutoriel</translation>
        </message>
        <message>
            <source>已完成</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>正在进行</source>
            <translation>En cours</translation>
        </message>
        <message>
            <source>等待检测</source>
            <translation>En attente de détection</translation>
        </message>
        <message>
            <source>进行中</source>
            <translation>En cours</translation>
        </message>
        <message>
            <source>未开始</source>
            <translation>Pas commencé</translation>
        </message>
        <message>
            <source>选择后可在游戏中随时切换</source>
            <translation>Vous pouvez changer à tout moment pendant la partie</translation>
        </message>
        <message>
            <source>识别头部姿态</source>
            <translation>Reconnaît la posture de la tête</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的颈部训练模块，在轻度颈部运动的同时完成专注和策略练习：

• 原理：通过头部转动来驾驶星舰穿越障碍物，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于缓解长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>Un module d'entraînement du cou fondé sur les principes de l'exercice : concentration et stratégie pendant que vous bougez doucement le cou.

• Principe : tournez la tête pour piloter le vaisseau à travers les obstacles ; la colonne cervicale effectue des mouvements actifs de flexion, d'extension et de rotation dans plusieurs directions, et les muscles stabilisateurs profonds du cou sont sollicités.
• Bienfaits possibles : peut aider à soulager raideurs, fatigue et gêne du cou et des épaules liées au fait de regarder longtemps vers le bas, au travail de bureau ou aux études.
• Pour qui : les personnes assises longtemps à un bureau, les élèves penchés sur leur table et ceux qui regardent souvent leur téléphone.

Cette app est une aide à l'exercice, pas un dispositif médical, et ne fournit ni diagnostic ni traitement. En cas de gêne au cou, d'antécédents de blessure ou d'inquiétude pour votre santé, consultez un professionnel de santé.</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Ouvrir les paramètres de confidentialité</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>Aucune posture de tête détectée par les AirPods</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>La course reprend dès que la posture de la tête revient</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>Erreur AirPods : %@</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>Débogage clavier · Caméra éteinte</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>En attente de la connexion des AirPods</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>Connectez et calibrez vos AirPods</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>Détection</translation>
        </message>
        <message>
            <source>向左</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>向右</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>当前 %@ · %@</source>
            <translation>Actuel : %@ · %@</translation>
        </message>
        <message>
            <source>左转</source>
            <comment>ski turn</comment>
            <translation>Virage à gauche</translation>
        </message>
        <message>
            <source>右转</source>
            <comment>ski turn</comment>
            <translation>Virage à droite</translation>
        </message>
    </context>
</TS>
