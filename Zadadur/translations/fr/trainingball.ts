<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>Fichier de données introuvable : %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>Niveau</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>En attente du chargement...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>Niveau %d : %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ Touchés : %d/%d  Manqués : %d  Taux de réussite : %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>Niveau %d réussi !</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>Réussi</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Échoué</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>Score : %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>Touchés : %d  Manqués : %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>Taux de réussite : %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>Tous les niveaux réussis !</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>Niveau suivant : %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>Réessayer : %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>Le ballon d'entraînement corps entier utilise la caméra pour suivre tout votre corps.</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Échec du chargement</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>Niveau %d
%@</translation>
        </message>
        <message>
            <source>请站在屏幕前 2 米左右，确保全身在画面中</source>
            <translation>Placez-vous à environ 2 mètres de l'écran, tout le corps dans l'image</translation>
        </message>
        <message>
            <source>全部完成，点击开始</source>
            <translation>Tout est prêt, touchez pour commencer</translation>
        </message>
        <message>
            <source>左手碰触左上圆</source>
            <translation>Touchez le cercle en haut à gauche avec la main gauche</translation>
        </message>
        <message>
            <source>右手碰触右上圆</source>
            <translation>Touchez le cercle en haut à droite avec la main droite</translation>
        </message>
        <message>
            <source>右脚碰触右下圆</source>
            <translation>Touchez le cercle en bas à droite avec le pied droit</translation>
        </message>
        <message>
            <source>左脚碰触左下圆</source>
            <translation>Touchez le cercle en bas à gauche avec le pied gauche</translation>
        </message>
        <message>
            <source>双手同时触碰上方两个圆</source>
            <translation>Touchez en même temps les deux cercles du haut avec les deux mains</translation>
        </message>
        <message>
            <source>双脚同时触碰下方两个圆</source>
            <translation>Touchez en même temps les deux cercles du bas avec les deux pieds</translation>
        </message>
        <message>
            <source>请将%@移动到绿色圆形</source>
            <translation>Placez votre %@ sur le cercle vert</translation>
        </message>
        <message>
            <source>完成！继续：%@</source>
            <translation>Terminé ! Suivant : %@</translation>
        </message>
        <message>
            <source>左手</source>
            <translation>main gauche</translation>
        </message>
        <message>
            <source>右手</source>
            <translation>main droite</translation>
        </message>
        <message>
            <source>右脚</source>
            <translation>pied droit</translation>
        </message>
        <message>
            <source>左脚</source>
            <translation>pied gauche</translation>
        </message>
        <message>
            <source>开始游戏</source>
            <translation>Commencer la partie</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>Ballon d'entraînement corps entier</translation>
        </message>
        <message>
            <source>这是一款结合体感识别与 3D 场景互动的运动锻炼模块，让运动变得有趣。

• 原理：通过摄像头捕捉全身动作，驱动角色采集小球，引导颈肩、躯干与四肢做出大幅度的主动活动。
• 可能获益：改善身体协调性，缓解久坐带来的颈背僵硬，提升核心力量。
• 适用人群：久坐办公族、缺乏运动人群、需要全身协调训练的用户。</source>
            <translation>Un module d'exercice qui associe la reconnaissance des mouvements à une scène 3D interactive pour rendre le sport amusant.

• Principe : la caméra capte les mouvements de tout votre corps, qui guident le personnage pour ramasser les balles et entraînent le cou, les épaules, le tronc et les membres dans de grands mouvements actifs.
• Bienfaits possibles : meilleure coordination du corps, moins de raideur dans le cou et le dos due à la position assise prolongée, un tronc plus fort.
• Pour qui : les personnes qui travaillent assises, celles qui bougent trop peu et toute personne qui souhaite entraîner la coordination de tout le corps.</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>Accès à la caméra</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>Cette fonction reconnaît votre posture avec la caméra. Autorisez l'accès à la caméra.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>L'accès à la caméra a été refusé. Réactivez-le dans Paramètres › Confidentialité › Caméra de votre bureau, ou vérifiez les droits d'accès du périphérique caméra.</translation>
        </message>
        <message>
            <source>权限状态未知</source>
            <translation>État de l'autorisation inconnu</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>Ouvrir les paramètres</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>Autoriser l'accès à la caméra</translation>
        </message>
        <message>
            <source>开始前请确认：
• 把摄像头固定在合适位置
• 站立距离屏幕 1.5~2 米，保证全身入镜
• 保持室内明亮，避免背光</source>
            <translation>Avant de commencer, vérifiez que :
• la caméra est fixée à un bon endroit
• vous vous tenez à 1,5–2 mètres de l'écran, tout le corps dans l'image
• la pièce est bien éclairée et vous n'êtes pas à contre-jour</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>Commencer l'entraînement</translation>
        </message>
        <message>
            <source>开始新手引导</source>
            <translation>Lancer le tutoriel</translation>
        </message>
        <message>
            <source>重新学习</source>
            <translation>Revoir le tutoriel</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>Impossible de lire les données de pose.</translation>
        </message>
    </context>
</TS>
