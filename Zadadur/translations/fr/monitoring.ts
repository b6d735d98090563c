<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>AirPods 监测未启动</source>
            <translation>La surveillance par AirPods n'est pas lancée</translation>
        </message>
        <message>
            <source>当前设备或耳机不支持头部姿态传感器</source>
            <translation>Cet appareil ou ces écouteurs n'ont pas de capteur de posture de la tête</translation>
        </message>
        <message>
            <source>需要授权蓝牙访问</source>
            <translation>L'accès au Bluetooth nécessite votre autorisation</translation>
        </message>
        <message>
            <source>蓝牙权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>L'accès au Bluetooth a été refusé. Autorisez-le dans les paramètres de votre environnement de bureau</translation>
        </message>
        <message>
            <source>蓝牙访问受系统限制</source>
            <translation>L'accès au Bluetooth est restreint par le système</translation>
        </message>
        <message>
            <source>运动数据权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>L'accès aux données de mouvement a été refusé. Autorisez-le dans les paramètres de votre environnement de bureau</translation>
        </message>
        <message>
            <source>运动数据访问受系统限制</source>
            <translation>L'accès aux données de mouvement est restreint par le système</translation>
        </message>
        <message>
            <source>请连接支持动态头部追踪的 AirPods</source>
            <translation>Connectez des AirPods compatibles avec le suivi dynamique de la tête</translation>
        </message>
        <message>
            <source>AirPods 已连接，请保持平视以完成校准</source>
            <translation>AirPods connectés. Continuez à regarder droit devant pour terminer le calibrage</translation>
        </message>
        <message>
            <source>请保持自然平视，然后点击校准 AirPods</source>
            <translation>Regardez naturellement droit devant, puis cliquez sur « Calibrer les AirPods »</translation>
        </message>
        <message>
            <source>正在使用 AirPods 监测头部姿态</source>
            <translation>Surveillance de la posture de la tête avec les AirPods</translation>
        </message>
        <message>
            <source>AirPods 已断开连接</source>
            <translation>AirPods déconnectés</translation>
        </message>
        <message>
            <source>操作无法完成。（%@错误%d。）</source>
            <translation>L'opération n'a pas pu aboutir. (Erreur %@ %d.)</translation>
        </message>
        <message>
            <source>平视 · 左</source>
            <translation>Droit · Gauche</translation>
        </message>
        <message>
            <source>平视 · 中</source>
            <translation>Droit · Centre</translation>
        </message>
        <message>
            <source>平视 · 右</source>
            <translation>Droit · Droite</translation>
        </message>
        <message>
            <source>检测不到头部</source>
            <translation>Aucune tête détectée</translation>
        </message>
        <message>
            <source>请调整姿势或光线</source>
            <translation>Ajustez votre posture ou l'éclairage</translation>
        </message>
        <message>
            <source>抬头 · 左</source>
            <translation>Tête levée · Gauche</translation>
        </message>
        <message>
            <source>抬头 · 右</source>
            <translation>Tête levée · Droite</translation>
        </message>
        <message>
            <source>轻微低头 (&lt;10%)</source>
            <translation>Légèrement baissée (&lt;10%)</translation>
        </message>
        <message>
            <source>中度低头 (10-20%)</source>
            <translation>Modérément baissée (10-20%)</translation>
        </message>
        <message>
            <source>保持警觉，注意改善姿态</source>
            <translation>Restez attentif et améliorez votre posture</translation>
        </message>
        <message>
            <source>严重低头 (&gt;20%)</source>
            <translation>Fortement baissée (&gt;20%)</translation>
        </message>
        <message>
            <source>请迅速抬头，避免颈椎受压</source>
            <translation>Relevez la tête maintenant pour soulager votre cou</translation>
        </message>
        <message>
            <source>摄像头</source>
            <translation>Caméra</translation>
        </message>
        <message>
            <source>AirPods</source>
            <translation>AirPods</translation>
        </message>
        <message>
            <source>基于摄像头在本机识别头部姿态，不上传视频。</source>
            <translation>Reconnaît la posture de votre tête avec la caméra sur cet ordinateur ; aucune vidéo n'est envoyée.</translation>
        </message>
        <message>
            <source>使用 AirPods 运动传感器并自动补偿漂移；摄像头辅助纠偏可选。</source>
            <translation>Utilise les capteurs de mouvement des AirPods et compense la dérive automatiquement ; la correction assistée par caméra est facultative.</translation>
        </message>
        <message>
            <source>保存会话数据失败：</source>
            <translation>Impossible d'enregistrer les données de la séance : </translation>
        </message>
        <message>
            <source>未选择摄像头</source>
            <translation>Aucune caméra sélectionnée</translation>
        </message>
        <message>
            <source>无摄像头</source>
            <translation>Pas de caméra</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>Aucune caméra utilisable trouvée</translation>
        </message>
        <message>
            <source>未检测到摄像头</source>
            <translation>Aucune caméra trouvée</translation>
        </message>
        <message>
            <source>未检测到头部，请调整坐姿、距离或光线。</source>
            <translation>Aucune tête détectée. Ajustez votre posture, la distance ou l'éclairage.</translation>
        </message>
        <message>
            <source>AirPods 未连接，请连接 AirPods，或者切换到摄像头方式</source>
            <translation>Les AirPods ne sont pas connectés. Connectez vos AirPods ou passez à la caméra.</translation>
        </message>
        <message>
            <source>蓝牙权限尚未授权</source>
            <translation>Autorisation Bluetooth pas encore accordée</translation>
        </message>
        <message>
            <source>蓝牙权限已关闭</source>
            <translation>Autorisation Bluetooth désactivée</translation>
        </message>
        <message>
            <source>蓝牙权限受限</source>
            <translation>Autorisation Bluetooth restreinte</translation>
        </message>
        <message>
            <source>未连接运动传感器</source>
            <translation>Aucun capteur de mouvement connecté</translation>
        </message>
        <message>
            <source>运动传感器可用</source>
            <translation>Capteur de mouvement disponible</translation>
        </message>
        <message>
            <source>等待运动传感器数据</source>
            <translation>En attente des données du capteur de mouvement</translation>
        </message>
        <message>
            <source>校准时请保持头部稳定</source>
            <translation>Gardez la tête immobile pendant le calibrage</translation>
        </message>
        <message>
            <source>正在等待 AirPods 运动传感器数据</source>
            <translation>En attente des données des capteurs de mouvement des AirPods</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Ouvrir les paramètres Bluetooth</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>Cette fonction reconnaît votre posture avec la caméra. Autorisez l'accès à la caméra.</translation>
        </message>
        <message>
            <source>受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。</source>
            <translation>Le système restreint l'accès à la caméra. Vérifiez les restrictions d'accès aux appareils du système.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>L'accès à la caméra a été refusé. Réactivez-le dans Paramètres › Confidentialité › Caméra de votre bureau, ou vérifiez les droits d'accès du périphérique caméra.</translation>
        </message>
        <message>
            <source>已获授权，可开始监测。</source>
            <translation>Accès accordé. Vous pouvez lancer la surveillance.</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>État de l'autorisation de la caméra inconnu</translation>
        </message>
        <message>
            <source>颈椎健康监测</source>
            <translation>Surveillance de la santé cervicale</translation>
        </message>
        <message>
            <source>健康监测</source>
            <translation>Surveillance santé</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>严重低头</source>
            <translation>Cou très penché</translation>
        </message>
        <message>
            <source>中度低头</source>
            <translation>Cou modérément penché</translation>
        </message>
        <message>
            <source>AirPods 未连接</source>
            <translation>AirPods non connectés</translation>
        </message>
        <message>
            <source>AirPods 已连接</source>
            <translation>AirPods connectés</translation>
        </message>
        <message>
            <source>开始监测</source>
            <translation>Lancer la surveillance</translation>
        </message>
        <message>
            <source>停止监测</source>
            <translation>Arrêter la surveillance</translation>
        </message>
        <message>
            <source>会话未被保存：%@</source>
            <translation>La séance n'est pas enregistrée : %@</translation>
        </message>
        <message>
            <source>摄像头没有画面，请检查摄像头或视频文件能否使用。</source>
            <translation>La caméra ne fournit aucune image ; vérifiez que la caméra ou le fichier vidéo fonctionne.</translation>
        </message>
        <message>
            <source>轻微低头</source>
            <translation>Légèrement baissée</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>Autoriser l'accès à la caméra</translation>
        </message>
        <message>
            <source>查看设置</source>
            <translation>Voir les paramètres</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>Ouvrir les paramètres</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>Ouvrir les paramètres</translation>
        </message>
        <message>
            <source>运动传感器监测中</source>
            <translation>Surveillance par capteur de mouvement</translation>
        </message>
        <message>
            <source>重新校准</source>
            <translation>Recalibrer</translation>
        </message>
        <message>
            <source>校准 AirPods</source>
            <translation>Calibrer les AirPods</translation>
        </message>
        <message>
            <source>选择监测方式后即可开始实时监测颈椎姿态</source>
            <translation>Choisissez un mode de surveillance pour suivre la posture de votre cou en direct</translation>
        </message>
        <message>
            <source>正在根据你的姿态实时更新长颈鹿示意图</source>
            <translation>La girafe suit votre posture en direct</translation>
        </message>
        <message>
            <source>摄像头模式在本机识别头部姿态；AirPods 模式基于耳机运动传感器。</source>
            <translation>Le mode caméra reconnaît la posture de votre tête sur cet ordinateur ; le mode AirPods utilise les capteurs de mouvement des écouteurs.</translation>
        </message>
        <message>
            <source>开始 AirPods 监测后，请保持自然平视并完成校准。</source>
            <translation>Après avoir lancé la surveillance par AirPods, regardez naturellement droit devant et terminez le calibrage.</translation>
        </message>
        <message>
            <source>AirPods 会自动吸收缓慢漂移；可开启摄像头辅助纠偏来提高回正精度。</source>
            <translation>Les AirPods absorbent automatiquement la dérive lente ; activez la correction assistée par caméra pour un « droit devant » plus précis.</translation>
        </message>
        <message>
            <source>所有识别均在本机完成，不会上传视频或运动数据。</source>
            <translation>Toute la reconnaissance se fait sur cet ordinateur ; aucune vidéo ni donnée de mouvement n'est envoyée.</translation>
        </message>
        <message>
            <source>不要让颈部长时间保持同一个姿势，例如久坐在办公桌前时。</source>
            <translation>Évitez de garder le cou dans la même position longtemps, par exemple assis à un bureau.</translation>
        </message>
        <message>
            <source>使用智能手机的时间越长，疼痛和疲劳越明显。这项研究为合适的使用时长提供了数据。建议保持正确姿势，并安排至少 20 分钟的休息。</source>
            <translation>La douleur et la fatigue augmentaient avec la durée d'utilisation du smartphone. L'étude fournit des données sur une durée d'utilisation appropriée. Une posture correcte et des pauses d'au moins 20 minutes sont recommandées.</translation>
        </message>
        <message>
            <source>在虚拟课堂活动中长时间保持同一姿势会加大颈部角度偏差和身体不适，所用设备的类型会影响其程度。</source>
            <translation>Garder la même posture pendant des activités de classe virtuelle augmente l'écart de l'angle du cou et l'inconfort physique, et le type d'appareil en change l'ampleur.</translation>
        </message>
        <message>
            <source>工作站应让人以平衡的姿势坐着，并合理安排视觉任务，使头部与身体保持竖直对齐。</source>
            <translation>Un poste de travail doit permettre de s'asseoir dans une position équilibrée et placer les tâches visuelles de façon que la tête reste alignée verticalement au-dessus du corps.</translation>
        </message>
        <message>
            <source>选择监测方式</source>
            <translation>Choisir le mode de surveillance</translation>
        </message>
        <message>
            <source>选择后可在监测页面中随时切换</source>
            <translation>Vous pouvez changer à tout moment sur l'écran de surveillance</translation>
        </message>
        <message>
            <source>摄像头监测</source>
            <translation>Surveillance par caméra</translation>
        </message>
        <message>
            <source>识别颈椎姿态</source>
            <translation>Reconnaît la posture de votre cou</translation>
        </message>
        <message>
            <source>使用摄像头</source>
            <translation>Utiliser la caméra</translation>
        </message>
        <message>
            <source>AirPods 监测</source>
            <translation>Surveillance par AirPods</translation>
        </message>
        <message>
            <source>读取头部运动传感器</source>
            <translation>Lit les capteurs de mouvement de la tête</translation>
        </message>
        <message>
            <source>使用 AirPods</source>
            <translation>Utiliser les AirPods</translation>
        </message>
        <message>
            <source>不要向左转头</source>
            <translation>Ne tournez pas à gauche</translation>
        </message>
        <message>
            <source>不要向右转头</source>
            <translation>Ne tournez pas à droite</translation>
        </message>
        <message>
            <source>不要低头</source>
            <translation>Ne baissez pas les yeux</translation>
        </message>
        <message>
            <source>不要抬头</source>
            <translation>Ne levez pas les yeux</translation>
        </message>
        <message>
            <source>请保持自然姿态，正视前方</source>
            <translation>Gardez une posture naturelle et regardez droit devant</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>Correction assistée par caméra</translation>
        </message>
        <message>
            <source>已使用视觉正前方校正 AirPods Yaw</source>
            <translation>La vue de face de la caméra corrige le lacet des AirPods</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 限速漂移补偿</source>
            <translation>Compensation de dérive par AirPods seuls, à vitesse limitée</translation>
        </message>
        <message>
            <source>开始校准</source>
            <translation>Lancer le calibrage</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>En attente de la connexion des AirPods</translation>
        </message>
        <message>
            <source>选择摄像头</source>
            <translation>Choisir une caméra</translation>
        </message>
        <message>
            <source>刷新摄像头列表</source>
            <translation>Actualiser la liste des caméras</translation>
        </message>
        <message>
            <source>摄像头操控</source>
            <translation>Contrôle par caméra</translation>
        </message>
        <message>
            <source>AirPods 操控</source>
            <translation>Contrôle par AirPods</translation>
        </message>
        <message>
            <source>切换操控方式</source>
            <translation>Changer de mode de contrôle</translation>
        </message>
        <message>
            <source>切换摄像头或 Airpods 操控</source>
            <translation>Basculer entre le contrôle par caméra et par AirPods</translation>
        </message>
        <message>
            <source>实时姿态</source>
            <translation>Posture en direct</translation>
        </message>
        <message>
            <source>AirPods 运动传感器</source>
            <translation>Capteur de mouvement des AirPods</translation>
        </message>
        <message>
            <source>颈椎姿态识别中</source>
            <translation>Reconnaissance de la posture du cou</translation>
        </message>
        <message>
            <source>准备开始</source>
            <translation>Prêt à commencer</translation>
        </message>
        <message>
            <source>正在建立姿态基线</source>
            <translation>Établissement de la posture de référence</translation>
        </message>
        <message>
            <source>监测设置</source>
            <translation>Réglages de surveillance</translation>
        </message>
        <message>
            <source>监测方式</source>
            <translation>Mode de surveillance</translation>
        </message>
        <message>
            <source>摄像头选择</source>
            <translation>Caméra</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>Accès à la caméra</translation>
        </message>
        <message>
            <source>摄像头状态</source>
            <translation>État de la caméra</translation>
        </message>
        <message>
            <source>识别状态</source>
            <translation>État de la reconnaissance</translation>
        </message>
        <message>
            <source>使用说明</source>
            <translation>Mode d'emploi</translation>
        </message>
        <message>
            <source>本次监测</source>
            <translation>Cette séance</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>Tête levée</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>Regard droit</translation>
        </message>
        <message>
            <source>参考文献</source>
            <translation>Références</translation>
        </message>
        <message>
            <source>为什么要关注颈椎姿态？以下是权威来源的观点。</source>
            <translation>Pourquoi la posture du cou compte-t-elle ? Voici ce qu'en disent des sources reconnues.</translation>
        </message>
        <message>
            <source>查看原文</source>
            <translation>Lire l'original</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>La correction assistée par caméra est activée</translation>
        </message>
        <message>
            <source>纯 AirPods 漂移补偿已开启</source>
            <translation>La compensation de dérive par AirPods seuls est activée</translation>
        </message>
        <message>
            <source>需要相机权限</source>
            <translation>Accès à la caméra nécessaire</translation>
        </message>
        <message>
            <source>返回选择监测方式</source>
            <translation>Retour au mode de surveillance</translation>
        </message>
        <message>
            <source>需要授权访问运动数据</source>
            <translation>L'accès aux données de mouvement nécessite votre autorisation</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Ouvrir les paramètres de confidentialité</translation>
        </message>
        <message>
            <source>FaceTime 摄像头</source>
            <translation>Caméra FaceTime</translation>
        </message>
        <message>
            <source>iSight 摄像头</source>
            <translation>Caméra iSight</translation>
        </message>
        <message>
            <source>内置摄像头</source>
            <translation>Caméra intégrée</translation>
        </message>
        <message>
            <source>外置摄像头</source>
            <translation>Caméra externe</translation>
        </message>
        <message>
            <source>抬头</source>
            <comment>instruction</comment>
            <translation>Regardez en haut</translation>
        </message>
    </context>
</TS>
