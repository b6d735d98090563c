<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>请全身入镜</source>
            <translation>Placez tout votre corps dans le cadre</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内并保持开始</source>
            <translation>Placez l'un de vos poignets dans le cercle et maintenez-le pour commencer</translation>
        </message>
        <message>
            <source>无法计算身高：请确保识别到眼睛和脚踝</source>
            <translation>Impossible de mesurer votre taille : vérifiez que vos yeux et vos chevilles sont visibles</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内开始</source>
            <translation>Placez l'un de vos poignets dans le cercle pour commencer</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>Impossible de lire les données de pose.</translation>
        </message>
        <message>
            <source>视频无法播放。</source>
            <translation>Impossible de lire la vidéo.</translation>
        </message>
        <message>
            <source>请全身入镜
将任意手腕移动到圆圈内并保持开始</source>
            <translation>Placez tout votre corps dans le cadre
Placez l'un de vos poignets dans le cercle et maintenez-le pour commencer</translation>
        </message>
        <message>
            <source>+%lld</source>
            <translation>+%lld</translation>
        </message>
        <message>
            <source>Score: %lld</source>
            <translation>Score : %lld</translation>
        </message>
        <message>
            <source>COMBO ×%lld</source>
            <translation>COMBO ×%lld</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>Afficher l'aperçu</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>Masquer l'aperçu</translation>
        </message>
        <message>
            <source>摄像头预览</source>
            <translation>Aperçu de la caméra</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Échec du chargement</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>连击 ×%lld</source>
            <translation>Combo ×%lld</translation>
        </message>
        <message>
            <source>Dance 视频跟练需要使用相机识别全身动作。</source>
            <translation>L'entraînement vidéo Dance a besoin de la caméra pour reconnaître tout votre corps.</translation>
        </message>
        <message>
            <source>Kung Fu 视频跟练需要使用相机识别全身动作。</source>
            <translation>L'entraînement vidéo Kung Fu a besoin de la caméra pour reconnaître tout votre corps.</translation>
        </message>
        <message>
            <source>Work out 视频跟练需要使用相机识别全身动作。</source>
            <translation>L'entraînement vidéo Work out a besoin de la caméra pour reconnaître tout votre corps.</translation>
        </message>
        <message>
            <source>关卡选择</source>
            <translation>Choisir un niveau</translation>
        </message>
        <message>
            <source>导入视频</source>
            <translation>Importer une vidéo</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>删除关卡</source>
            <translation>Supprimer le niveau</translation>
        </message>
        <message>
            <source>选择要导入的视频</source>
            <translation>Choisissez une vidéo à importer</translation>
        </message>
        <message>
            <source>视频</source>
            <translation>Vidéos</translation>
        </message>
        <message>
            <source>视频导入与分析</source>
            <translation>Import et analyse de vidéo</translation>
        </message>
        <message>
            <source>准备中…</source>
            <translation>Préparation…</translation>
        </message>
        <message numerus="yes">
            <source>已处理 %d 帧</source>
            <translation>
                <numerusform>%d image traitée</numerusform>
                <numerusform>%d images traitées</numerusform>
            </translation>
        </message>
        <message>
            <source>第 %d / %d 帧</source>
            <translation>Image %d sur %d</translation>
        </message>
        <message>
            <source>已用时 %@</source>
            <translation>Temps écoulé : %@</translation>
        </message>
        <message>
            <source>正在分析视频中的人体关键点……</source>
            <translation>Analyse des points clés du corps dans la vidéo…</translation>
        </message>
        <message>
            <source>⚠️ 分析进行中，退出 Zadadur 将中止分析</source>
            <translation>⚠️ Analyse en cours : quitter Zadadur l'interrompra</translation>
        </message>
        <message>
            <source>导入成功</source>
            <translation>Import réussi</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>Fait</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>Réessayer</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>无法准备视频：</source>
            <translation>Impossible de préparer la vidéo : </translation>
        </message>
        <message>
            <source>存储失败：</source>
            <translation>Impossible d'enregistrer : </translation>
        </message>
        <message>
            <source>分析失败：</source>
            <translation>Échec de l'analyse : </translation>
        </message>
        <message>
            <source>无法读取视频文件。请确认文件未损坏且格式受支持。</source>
            <translation>Impossible de lire le fichier vidéo. Vérifiez qu'il n'est pas endommagé et que son format est pris en charge.</translation>
        </message>
        <message>
            <source>视觉分析功能不可用。</source>
            <translation>L'analyse visuelle n'est pas disponible.</translation>
        </message>
        <message>
            <source>视频中未检测到人物。请使用包含人体动作的视频。</source>
            <translation>Aucune personne n'a été détectée dans la vidéo. Utilisez une vidéo qui montre des mouvements du corps.</translation>
        </message>
        <message>
            <source>所选项目不是普通文件。</source>
            <translation>L'élément choisi n'est pas un fichier ordinaire.</translation>
        </message>
        <message>
            <source>无法写入文件。</source>
            <translation>Impossible d'écrire un fichier.</translation>
        </message>
        <message>
            <source>未知错误。</source>
            <translation>Erreur inconnue.</translation>
        </message>
        <message>
            <source>无法复制视频文件。</source>
            <translation>Impossible de copier le fichier vidéo.</translation>
        </message>
        <message>
            <source>无法写入关卡信息。</source>
            <translation>Impossible d'enregistrer les informations du niveau.</translation>
        </message>
        <message>
            <source>无法写入姿态数据。</source>
            <translation>Impossible d'enregistrer les données de pose.</translation>
        </message>
        <message>
            <source>不支持此视频文件的扩展名。</source>
            <translation>L'extension de ce fichier vidéo n'est pas prise en charge.</translation>
        </message>
        <message>
            <source>找不到关卡。</source>
            <translation>Niveau introuvable.</translation>
        </message>
        <message>
            <source>马步冲拳</source>
            <translation>Coups de poing en posture du cavalier</translation>
        </message>
        <message>
            <source>上格下挡</source>
            <translation>Parades haute et basse</translation>
        </message>
        <message>
            <source>侧踢组合</source>
            <translation>Enchaînement de coups de pied latéraux</translation>
        </message>
        <message>
            <source>开合跳</source>
            <translation>Jumping jacks</translation>
        </message>
        <message>
            <source>深蹲</source>
            <translation>Squats</translation>
        </message>
        <message>
            <source>举臂</source>
            <translation>Élévations des bras</translation>
        </message>
        <message>
            <source>视频太长：按此视频的帧率，自定义关卡最长可容纳 %lld 分钟的视频。请剪短后再导入。</source>
            <translation>La vidéo est trop longue : à la fréquence d'images de cette vidéo, un niveau personnalisé contient au plus %lld minutes de vidéo. Raccourcissez-la puis importez-la à nouveau.</translation>
        </message>
        <message>
            <source>视频画面太大，无法分析。请使用画面不超过 4096×4096 像素的视频。</source>
            <translation>L'image de la vidéo est trop grande pour être analysée. Utilisez une vidéo d'au plus 4096×4096 pixels.</translation>
        </message>
        <message>
            <source>视频文件不完整：只能读取其中的一部分。请使用完整的视频文件。</source>
            <translation>Le fichier vidéo est incomplet : seule une partie peut en être lue. Utilisez le fichier vidéo complet.</translation>
        </message>
        <message>
            <source>正在载入关卡…</source>
            <translation>Chargement du niveau…</translation>
        </message>
        <message>
            <source>完成</source>
            <comment>step completed</comment>
            <translation>Fait</translation>
        </message>
    </context>
</TS>
