<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待启动</source>
            <translation>En attente du démarrage</translation>
        </message>
        <message>
            <source>等待摄像头权限</source>
            <translation>En attente de l'autorisation de la caméra</translation>
        </message>
        <message>
            <source>摄像头权限不可用</source>
            <translation>Autorisation de la caméra indisponible</translation>
        </message>
        <message>
            <source>等待 2D 人体姿态</source>
            <translation>En attente d'une pose du corps 2D</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>Arrêté</translation>
        </message>
        <message>
            <source>未识别到人体</source>
            <translation>Aucun corps détecté</translation>
        </message>
        <message>
            <source>2D 骨架可用 · 全身关键点可见</source>
            <translation>Squelette 2D prêt · corps entier visible</translation>
        </message>
        <message>
            <source>请确保手腕和脚踝完整入镜</source>
            <translation>Vérifiez que vos poignets et vos chevilles sont entièrement dans l'image</translation>
        </message>
        <message>
            <source>2D Vision 错误：%@</source>
            <translation>Erreur 2D Vision : %@</translation>
        </message>
        <message>
            <source>缺少 2D 调试资源：%@</source>
            <translation>Ressource de diagnostic 2D manquante : %@</translation>
        </message>
        <message>
            <source>2D 页面加载失败：%@</source>
            <translation>Impossible de charger la page 2D : %@</translation>
        </message>
        <message>
            <source>2D 画布进程已终止</source>
            <translation>Le processus du canevas 2D s'est arrêté</translation>
        </message>
        <message>
            <source>2D 页面未能确认二维画布</source>
            <translation>La page 2D n'a pas pu confirmer son canevas 2D</translation>
        </message>
        <message>
            <source>2D 页面错误 [%@]：%@</source>
            <translation>Erreur de la page 2D [%@] : %@</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>Erreur inconnue</translation>
        </message>
        <message>
            <source>更新 2D 画布显示设置失败：%@</source>
            <translation>Impossible de mettre à jour les réglages d'affichage du canevas 2D : %@</translation>
        </message>
        <message>
            <source>更新 2D 关键点画布失败：%@</source>
            <translation>Impossible de mettre à jour le canevas des points 2D : %@</translation>
        </message>
        <message>
            <source>2D 关键点 %d/%d</source>
            <translation>Points 2D %d/%d</translation>
        </message>
        <message>
            <source>置信度 %.0f%%</source>
            <translation>Confiance %.0f%%</translation>
        </message>
        <message>
            <source>骨盆</source>
            <translation>Bassin</translation>
        </message>
        <message>
            <source>颈部</source>
            <translation>Cou</translation>
        </message>
        <message>
            <source>鼻尖</source>
            <translation>Nez</translation>
        </message>
        <message>
            <source>左眼</source>
            <translation>Œil gauche</translation>
        </message>
        <message>
            <source>右眼</source>
            <translation>Œil droit</translation>
        </message>
        <message>
            <source>左耳</source>
            <translation>Oreille gauche</translation>
        </message>
        <message>
            <source>右耳</source>
            <translation>Oreille droite</translation>
        </message>
        <message>
            <source>左肩</source>
            <translation>Épaule gauche</translation>
        </message>
        <message>
            <source>右肩</source>
            <translation>Épaule droite</translation>
        </message>
        <message>
            <source>左肘</source>
            <translation>Coude gauche</translation>
        </message>
        <message>
            <source>右肘</source>
            <translation>Coude droit</translation>
        </message>
        <message>
            <source>左腕</source>
            <translation>Poignet gauche</translation>
        </message>
        <message>
            <source>右腕</source>
            <translation>Poignet droit</translation>
        </message>
        <message>
            <source>左髋</source>
            <translation>Hanche gauche</translation>
        </message>
        <message>
            <source>右髋</source>
            <translation>Hanche droite</translation>
        </message>
        <message>
            <source>左膝</source>
            <translation>Genou gauche</translation>
        </message>
        <message>
            <source>右膝</source>
            <translation>Genou droit</translation>
        </message>
        <message>
            <source>左踝</source>
            <translation>Cheville gauche</translation>
        </message>
        <message>
            <source>右踝</source>
            <translation>Cheville droite</translation>
        </message>
        <message>
            <source>--     --     --</source>
            <translation>--     --     --</translation>
        </message>
        <message>
            <source>等待姿态输入</source>
            <translation>En attente de données de posture</translation>
        </message>
        <message>
            <source>自然站立，校准中 %d/20</source>
            <translation>Tenez-vous debout naturellement, calibrage %d/20</translation>
        </message>
        <message>
            <source>身体位置暂不可用，转向已释放</source>
            <translation>Position du corps indisponible pour l'instant, direction relâchée</translation>
        </message>
        <message>
            <source>请自然站立，露出肩部和髋部完成校准</source>
            <translation>Tenez-vous debout naturellement, épaules et hanches visibles, pour le calibrage</translation>
        </message>
        <message>
            <source>双向同时越线，转向回中</source>
            <translation>Franchissement des deux côtés, retour de la direction au centre</translation>
        </message>
        <message>
            <source>已越线，等待持续确认</source>
            <translation>Franchi, en attente de confirmation</translation>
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
            <source>居中 / 无动作</source>
            <translation>Centre / aucune action</translation>
        </message>
        <message>
            <source>%@不可用</source>
            <translation>%@ indisponible</translation>
        </message>
        <message>
            <source>%@已越线</source>
            <translation>%@ franchi</translation>
        </message>
        <message>
            <source>%@未越线</source>
            <translation>%@ non franchi</translation>
        </message>
        <message>
            <source>（估算）</source>
            <translation> (estimé)</translation>
        </message>
        <message>
            <source>（低置信）</source>
            <translation> (confiance faible)</translation>
        </message>
        <message>
            <source>中线：等待定位</source>
            <translation>Ligne médiane : localisation</translation>
        </message>
        <message>
            <source>中线：双髋</source>
            <translation>Ligne médiane : deux hanches</translation>
        </message>
        <message>
            <source>中线：骨盆关键点</source>
            <translation>Ligne médiane : point du bassin</translation>
        </message>
        <message>
            <source>中线：单侧髋部推算</source>
            <translation>Ligne médiane : déduite d'une hanche</translation>
        </message>
        <message>
            <source>中线：短时追踪估算</source>
            <translation>Ligne médiane : estimation par suivi court</translation>
        </message>
        <message>
            <source>%@ · 转向使用 ≥ 20%% 的连续稳定点；肘腕估算最多 0.3 秒 · 校准和跳跃使用 ≥ 50%% 的实测点</source>
            <translation>%@ · La direction utilise des points stables ≥ 20 %% ; coudes et poignets estimés 0,3 s au plus · Le calibrage et les sauts utilisent des points mesurés ≥ 50 %%</translation>
        </message>
        <message>
            <source>%@：%@ · %@</source>
            <translation>%@ : %@ · %@</translation>
        </message>
        <message>
            <source>左转条件</source>
            <translation>Virage à gauche</translation>
        </message>
        <message>
            <source>右转条件</source>
            <translation>Virage à droite</translation>
        </message>
        <message>
            <source>MediaPipe 2D 骨架调试</source>
            <translation>Diagnostic du squelette 2D MediaPipe</translation>
        </message>
        <message>
            <source>等待摄像头</source>
            <translation>En attente d'une caméra</translation>
        </message>
        <message>
            <source>返回训练模块</source>
            <translation>Retour à l'entraînement</translation>
        </message>
        <message>
            <source>标签</source>
            <translation>Étiquettes</translation>
        </message>
        <message>
            <source>显示二维画布上的关节名称</source>
            <translation>Afficher le nom des articulations sur le canevas 2D</translation>
        </message>
        <message>
            <source>坐标</source>
            <translation>Coordonnées</translation>
        </message>
        <message>
            <source>显示 MediaPipe 归一化坐标和单点置信度</source>
            <translation>Afficher les coordonnées normalisées MediaPipe et la confiance de chaque articulation</translation>
        </message>
        <message>
            <source>镜像参照</source>
            <translation>Référence en miroir</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>Ne retourne que la référence caméra à gauche ; les coordonnées 2D restent inchangées</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>Ne retourne que la référence caméra à droite ; les coordonnées 2D restent inchangées</translation>
        </message>
        <message>
            <source>暂停 2D Vision</source>
            <translation>Mettre 2D Vision en pause</translation>
        </message>
        <message>
            <source>继续 2D Vision</source>
            <translation>Reprendre 2D Vision</translation>
        </message>
        <message>
            <source>滑雪操控判定</source>
            <translation>Décision des commandes de ski</translation>
        </message>
        <message>
            <source>左右镜像：开</source>
            <translation>Miroir gauche/droite : activé</translation>
        </message>
        <message>
            <source>左右镜像：关</source>
            <translation>Miroir gauche/droite : désactivé</translation>
        </message>
        <message>
            <source>与滑雪游戏的镜像操控相同；只反转输出方向，不改变原始骨架</source>
            <translation>Comme les commandes en miroir du jeu de ski ; seule la direction de sortie est inversée, le squelette reste inchangé</translation>
        </message>
        <message>
            <source>已触发</source>
            <translation>Déclenché</translation>
        </message>
        <message>
            <source>未触发</source>
            <translation>Non déclenché</translation>
        </message>
        <message>
            <source>摄像头参照画面</source>
            <translation>Référence caméra</translation>
        </message>
        <message>
            <source>左侧不绘制任何关键点</source>
            <translation>Aucun point n'est dessiné à gauche</translation>
        </message>
        <message>
            <source>右侧不绘制任何关键点</source>
            <translation>Aucun point n'est dessiné à droite</translation>
        </message>
        <message>
            <source>归一化图像坐标</source>
            <translation>Coordonnées d'image normalisées</translation>
        </message>
        <message>
            <source>x / y / conf</source>
            <translation>x / y / conf</translation>
        </message>
        <message>
            <source>中轴/头部</source>
            <translation>Ligne médiane/tête</translation>
        </message>
        <message>
            <source>身体左侧</source>
            <translation>Côté gauche du corps</translation>
        </message>
        <message>
            <source>身体右侧</source>
            <translation>Côté droit du corps</translation>
        </message>
        <message>
            <source>右侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>Le squelette de droite est orienté comme l'image de la caméra, à l'échelle ; le tableau montre les valeurs brutes de MediaPipe ; seuls apparaissent les points de confiance ≥ 20 %</translation>
        </message>
        <message>
            <source>左侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>Le squelette de gauche est orienté comme l'image de la caméra, à l'échelle ; le tableau montre les valeurs brutes de MediaPipe ; seuls apparaissent les points de confiance ≥ 20 %</translation>
        </message>
        <message>
            <source>需要摄像头权限</source>
            <translation>Autorisation de la caméra nécessaire</translation>
        </message>
        <message>
            <source>2D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>Le diagnostic 2D Vision analyse l'image de la caméra uniquement sur cet ordinateur pour afficher les points du corps et le squelette.</translation>
        </message>
        <message>
            <source>允许使用摄像头</source>
            <translation>Autoriser l'accès à la caméra</translation>
        </message>
        <message>
            <source>打开系统设置</source>
            <translation>Ouvrir les paramètres du système</translation>
        </message>
        <message>
            <source>等待 3D 人体姿态</source>
            <translation>En attente d'une pose du corps 3D</translation>
        </message>
        <message>
            <source>未识别到完整人体</source>
            <translation>Aucun corps complet détecté</translation>
        </message>
        <message>
            <source>请后退，确保头、手腕和脚踝完整入镜</source>
            <translation>Reculez pour que votre tête, vos poignets et vos chevilles soient entièrement dans l'image</translation>
        </message>
        <message>
            <source>3D 骨架可用 · 入镜状态未知</source>
            <translation>Squelette 3D prêt · cadrage inconnu</translation>
        </message>
        <message>
            <source>3D 骨架完整 · 全身入镜</source>
            <translation>Squelette 3D complet · corps entier dans l'image</translation>
        </message>
        <message>
            <source>3D 骨架部分可用</source>
            <translation>Squelette 3D partiellement disponible</translation>
        </message>
        <message>
            <source>3D Vision 错误：%@</source>
            <translation>Erreur 3D Vision : %@</translation>
        </message>
        <message>
            <source>缺少 3D 调试资源：%@</source>
            <translation>Ressource de diagnostic 3D manquante : %@</translation>
        </message>
        <message>
            <source>3D 页面加载失败：%@</source>
            <translation>Impossible de charger la page 3D : %@</translation>
        </message>
        <message>
            <source>3D WebGL 进程已终止</source>
            <translation>Le processus WebGL 3D s'est arrêté</translation>
        </message>
        <message>
            <source>3D 页面未能确认 WebGL 资源</source>
            <translation>La page 3D n'a pas pu confirmer ses ressources WebGL</translation>
        </message>
        <message>
            <source>3D 页面错误 [%@]：%@</source>
            <translation>Erreur de la page 3D [%@] : %@</translation>
        </message>
        <message>
            <source>更新 3D 显示设置失败：%@</source>
            <translation>Impossible de mettre à jour les réglages d'affichage 3D : %@</translation>
        </message>
        <message>
            <source>重置 3D 视角失败：%@</source>
            <translation>Impossible de réinitialiser la vue 3D : %@</translation>
        </message>
        <message>
            <source>更新 3D 骨架失败：%@</source>
            <translation>Impossible de mettre à jour le squelette 3D : %@</translation>
        </message>
        <message>
            <source>3D 关键点 %d/%d</source>
            <translation>Points clés 3D %d/%d</translation>
        </message>
        <message>
            <source>全身已进入安全区域</source>
            <translation>Corps entier dans la zone sûre</translation>
        </message>
        <message>
            <source>四肢接近或超出画面边缘</source>
            <translation>Des membres sont près du bord de l'image ou au-delà</translation>
        </message>
        <message>
            <source>无法检查全身入镜状态</source>
            <translation>Impossible de vérifier si le corps entier est dans l'image</translation>
        </message>
        <message>
            <source>脊柱</source>
            <translation>Colonne vertébrale</translation>
        </message>
        <message>
            <source>肩中心</source>
            <translation>Centre des épaules</translation>
        </message>
        <message>
            <source>头中心</source>
            <translation>Centre de la tête</translation>
        </message>
        <message>
            <source>头顶</source>
            <translation>Sommet de la tête</translation>
        </message>
        <message>
            <source>3D Vision 骨架调试</source>
            <translation>Diagnostic du squelette 3D Vision</translation>
        </message>
        <message>
            <source>显示关节名称和深度</source>
            <translation>Afficher le nom et la profondeur des articulations</translation>
        </message>
        <message>
            <source>显示 3D 关节坐标面板</source>
            <translation>Afficher le panneau des coordonnées 3D des articulations</translation>
        </message>
        <message>
            <source>相机位置</source>
            <translation>Position de la caméra</translation>
        </message>
        <message>
            <source>使用 cameraOriginMatrix 显示摄像机相对骨盆的位置</source>
            <translation>Affiche la position de la caméra par rapport au bassin, d'après cameraOriginMatrix</translation>
        </message>
        <message>
            <source>镜像预览</source>
            <translation>Aperçu en miroir</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改三维坐标</source>
            <translation>Ne retourne que la référence caméra à gauche ; les coordonnées 3D restent inchangées</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改三维坐标</source>
            <translation>Ne retourne que la référence caméra à droite ; les coordonnées 3D restent inchangées</translation>
        </message>
        <message>
            <source>重置 Three.js 观察视角</source>
            <translation>Réinitialiser la vue Three.js</translation>
        </message>
        <message>
            <source>暂停 3D Vision</source>
            <translation>Mettre 3D Vision en pause</translation>
        </message>
        <message>
            <source>继续 3D Vision</source>
            <translation>Reprendre 3D Vision</translation>
        </message>
        <message>
            <source>无 2D Vision · 入镜检查来自 3D 结果投影</source>
            <translation>Pas de 2D Vision · le contrôle du cadrage vient du résultat 3D projeté</translation>
        </message>
        <message>
            <source>骨盆根坐标（米）</source>
            <translation>Coordonnées centrées sur le bassin (m)</translation>
        </message>
        <message>
            <source>x / y / z</source>
            <translation>x / y / z</translation>
        </message>
        <message>
            <source>骨盆距相机</source>
            <translation>Bassin – caméra</translation>
        </message>
        <message>
            <source>中轴</source>
            <translation>Axe central</translation>
        </message>
        <message>
            <source>右侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>Le squelette de droite utilise directement les positions 3D des articulations : bassin à l'origine, en mètres ; la caméra jaune utilise uniquement cameraOriginMatrix</translation>
        </message>
        <message>
            <source>左侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>Le squelette de gauche utilise directement les positions 3D des articulations : bassin à l'origine, en mètres ; la caméra jaune utilise uniquement cameraOriginMatrix</translation>
        </message>
        <message>
            <source>3D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>Le diagnostic 3D Vision analyse l'image de la caméra uniquement sur cet ordinateur, pour afficher les points clés du corps et le squelette.</translation>
        </message>
    </context>
</TS>
