<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>使用摄像头或 AirPods 实时评估颈椎姿态并保留统计记录。</source>
            <translation>Évaluez la posture de votre cou en temps réel avec la caméra ou les AirPods et gardez-en une trace.</translation>
        </message>
        <message>
            <source>训练</source>
            <translation>Entraînement</translation>
        </message>
        <message>
            <source>让康复训练更有趣，让坚持变得更容易</source>
            <translation>Rendre la rééducation plus ludique et la persévérance plus facile</translation>
        </message>
        <message>
            <source>统计分析</source>
            <translation>Statistiques</translation>
        </message>
        <message>
            <source>查看姿态监测的单次、当天、周和月统计。</source>
            <translation>Consultez les statistiques de posture par séance, jour, semaine et mois.</translation>
        </message>
        <message>
            <source>调整系统主题并查看应用信息。</source>
            <translation>Réglez le thème et consultez les informations de l'app.</translation>
        </message>
        <message>
            <source>头控星舰</source>
            <translation>Head Starship</translation>
        </message>
        <message>
            <source>通过头部动作驾驶星舰穿越障碍，完成多方向颈部活动训练。</source>
            <translation>Pilotez un vaisseau à travers les obstacles avec les mouvements de la tête et entraînez votre cou dans toutes les directions.</translation>
        </message>
        <message>
            <source>颈椎活动</source>
            <translation>Mobilité du cou</translation>
        </message>
        <message>
            <source>合成十二生肖</source>
            <translation>Zodiac Merge</translation>
        </message>
        <message>
            <source>基于头部方向控制棋盘滑动，融合认知与颈椎训练。</source>
            <translation>Faites glisser le plateau en tournant la tête : entraînement cognitif et cervical à la fois.</translation>
        </message>
        <message>
            <source>沿深圳马拉松路线跑步：左右倾斜变道，摆臂抬膝控制速度，跳跃和下蹲避障。支持键盘调试。</source>
            <translation>Courez le parcours du marathon de Shenzhen : penchez-vous à gauche ou à droite pour changer de couloir, balancez les bras et levez les genoux pour régler la vitesse, sautez et accroupissez-vous pour éviter les obstacles. Débogage au clavier disponible.</translation>
        </message>
        <message>
            <source>全身运动</source>
            <translation>Corps entier</translation>
        </message>
        <message>
            <source>体感滑雪</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>通过身体转动、跳跃和下蹲，在 3D 山地雪道中畅享滑雪，也可使用 AirPods 头部追踪进行控制。</source>
            <translation>Tournez, sautez et accroupissez-vous pour dévaler des pentes de montagne en 3D, ou dirigez avec le suivi de la tête des AirPods.</translation>
        </message>
        <message>
            <source>平衡训练</source>
            <translation>Équilibre</translation>
        </message>
        <message>
            <source>3D Vision 调试</source>
            <translation>Débogage 3D Vision</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 3D 人体关键点、骨架连线和相机坐标，不启动游戏。</source>
            <translation>Affiche les points du corps 3D de MediaPipe, les liaisons du squelette et les coordonnées caméra, sans lancer de jeu.</translation>
        </message>
        <message>
            <source>开发调试</source>
            <translation>Développement</translation>
        </message>
        <message>
            <source>3D 姿态</source>
            <translation>Pose 3D</translation>
        </message>
        <message>
            <source>2D Vision 调试</source>
            <translation>Débogage 2D Vision</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 2D 人体关键点、骨架连线和单点置信度，不启动游戏。</source>
            <translation>Affiche les points du corps 2D de MediaPipe, les liaisons du squelette et la confiance de chaque point, sans lancer de jeu.</translation>
        </message>
        <message>
            <source>2D 姿态</source>
            <translation>Pose 2D</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>Ballon d'entraînement corps entier</translation>
        </message>
        <message>
            <source>结合体感识别与 3D 场景互动的运动锻炼模块，引导全身大幅度主动活动。</source>
            <translation>Un module d'exercice qui associe détection de mouvement et scène 3D interactive pour guider de grands mouvements actifs de tout le corps.</translation>
        </message>
        <message>
            <source>协调性</source>
            <translation>Coordination</translation>
        </message>
        <message>
            <source>Dance（视频跟练）</source>
            <translation>Dance (entraînement vidéo)</translation>
        </message>
        <message>
            <source>播放舞蹈视频并记录动作匹配度。</source>
            <translation>Lit des vidéos de danse et enregistre à quel point vos mouvements correspondent.</translation>
        </message>
        <message>
            <source>燃脂</source>
            <translation>Brûle-graisse</translation>
        </message>
        <message>
            <source>节奏感</source>
            <translation>Sens du rythme</translation>
        </message>
        <message>
            <source>Kung Fu（功夫）</source>
            <translation>Kung Fu</translation>
        </message>
        <message>
            <source>跟练中华武术动作，提升协调与柔韧。</source>
            <translation>Suivez des mouvements d'arts martiaux chinois pour gagner en coordination et en souplesse.</translation>
        </message>
        <message>
            <source>武术</source>
            <translation>Arts martiaux</translation>
        </message>
        <message>
            <source>Work out（健身）</source>
            <translation>Work out (fitness)</translation>
        </message>
        <message>
            <source>跟练燃脂与 HIT 训练，提升心肺与力量。</source>
            <translation>Suivez des séances brûle-graisse et HIIT pour développer endurance et force.</translation>
        </message>
        <message>
            <source>力量</source>
            <translation>Force</translation>
        </message>
        <message>
            <source>大号 · 1×</source>
            <translation>Grand · 1×</translation>
        </message>
        <message>
            <source>特大 · 1.5×</source>
            <translation>Très grand · 1,5×</translation>
        </message>
        <message>
            <source>最大 · 2×</source>
            <translation>Maximal · 2×</translation>
        </message>
        <message>
            <source>大屏显示</source>
            <translation>Taille d'affichage</translation>
        </message>
        <message>
            <source>使用更大的字号、图标和控件；内容按窗口空间重新排版</source>
            <translation>Utiliser un texte, des icônes et des commandes plus grands ; le contenu se réorganise selon la fenêtre</translation>
        </message>
        <message>
            <source>浅色</source>
            <translation>Clair</translation>
        </message>
        <message>
            <source>深色</source>
            <translation>Sombre</translation>
        </message>
        <message>
            <source>外观会随桌面环境的颜色设置自动切换。</source>
            <translation>L'apparence suit automatiquement le réglage de couleur du bureau.</translation>
        </message>
        <message>
            <source>始终使用浅色外观。</source>
            <translation>Toujours utiliser l'apparence claire.</translation>
        </message>
        <message>
            <source>始终使用深色外观。</source>
            <translation>Toujours utiliser l'apparence sombre.</translation>
        </message>
        <message>
            <source>调整 Zadadur 的外观和偏好。</source>
            <translation>Réglez l'apparence et les préférences de Zadadur.</translation>
        </message>
        <message>
            <source>大屏与远距离使用</source>
            <translation>Grands écrans et vision à distance</translation>
        </message>
        <message>
            <source>大号（1×）相当于原先的「电视 · 远距离」，特大为它的 1.5 倍，最大为它的 2 倍。字号、图标和按钮使用实际尺寸重新排版。</source>
            <translation>Grand (1×) correspond à l'ancienne taille « TV · À distance » ; Très grand fait 1,5 fois et Maximal 2 fois cette taille. Texte, icônes et boutons sont réorganisés à leur taille réelle.</translation>
        </message>
        <message>
            <source>建议使用全屏。空间不足时，卡片会换行，较长内容可以滚动。三档尺寸均以当前窗口的大号尺寸为基准。</source>
            <translation>Le plein écran est recommandé. Quand la place manque, les cartes passent à la ligne et les contenus longs défilent. Les trois tailles partent de la taille Grand de la fenêtre actuelle.</translation>
        </message>
        <message>
            <source>外观</source>
            <translation>Apparence</translation>
        </message>
        <message>
            <source>系统主题</source>
            <translation>Thème</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>选择“跟随系统”会使用桌面环境的首选语言。手动选择后，重启应用即可完整应用语言。</source>
            <translation>« Suivre le système » utilise la langue préférée du bureau. Après avoir choisi une langue, redémarrez l'app pour l'appliquer partout.</translation>
        </message>
        <message>
            <source>关于 Zadadur</source>
            <translation>À propos de Zadadur</translation>
        </message>
        <message>
            <source>专注脊柱健康</source>
            <translation>Au service de la santé du dos</translation>
        </message>
        <message>
            <source>分享应用</source>
            <translation>Partager l'app</translation>
        </message>
        <message>
            <source>© 2026 Zadadur 团队。保留所有权利。</source>
            <translation>© 2026 l'équipe Zadadur. Tous droits réservés.</translation>
        </message>
        <message>
            <source>分享文字已拷贝到剪贴板</source>
            <translation>Texte de partage copié dans le presse-papiers</translation>
        </message>
        <message>
            <source>我发现了一个很棒的脊柱健康应用 Zadadur - 监测姿态、引导训练，一起来试试吧！</source>
            <translation>J'ai trouvé une super app pour la santé du dos, Zadadur : elle surveille votre posture et guide votre entraînement. Essayez-la !</translation>
        </message>
        <message>
            <source>隐藏 Zadadur</source>
            <translation>Masquer Zadadur</translation>
        </message>
        <message>
            <source>全部显示</source>
            <translation>Tout afficher</translation>
        </message>
        <message>
            <source>退出 Zadadur</source>
            <translation>Quitter Zadadur</translation>
        </message>
        <message>
            <source>关闭窗口</source>
            <translation>Fermer la fenêtre</translation>
        </message>
        <message>
            <source>编辑</source>
            <translation>Édition</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>拷贝</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>全选</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message>
            <source>显示</source>
            <translation>Présentation</translation>
        </message>
        <message>
            <source>进入全屏</source>
            <translation>Passer en plein écran</translation>
        </message>
        <message>
            <source>窗口</source>
            <translation>Fenêtre</translation>
        </message>
        <message>
            <source>最小化</source>
            <translation>Réduire</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>全部置于前面</source>
            <translation>Tout ramener au premier plan</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>AirPods 状态未知</source>
            <translation>État des AirPods inconnu</translation>
        </message>
        <message>
            <source>AirPods 状态不可用</source>
            <translation>État des AirPods indisponible</translation>
        </message>
        <message>
            <source>关闭 Zadadur？</source>
            <translation>Fermer Zadadur ?</translation>
        </message>
        <message>
            <source>你可以保留灵动岛在后台继续运行，或者完全退出应用。</source>
            <translation>Vous pouvez laisser le panneau flottant tourner en arrière-plan ou quitter complètement l'app.</translation>
        </message>
        <message>
            <source>保留灵动岛</source>
            <translation>Garder le panneau flottant</translation>
        </message>
        <message>
            <source>完全退出</source>
            <translation>Quitter complètement</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>缩放</source>
            <comment>scaling switch</comment>
            <translation>Taille</translation>
        </message>
    </context>
</TS>
