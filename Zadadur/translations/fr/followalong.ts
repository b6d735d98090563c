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
            <source>pose 数据解析失败：</source>
            <translation>Impossible de lire les données de pose : </translation>
        </message>
        <message>
            <source>视频无法播放：</source>
            <translation>Impossible de lire la vidéo : </translation>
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
            <source>缩放</source>
            <translation>Taille</translation>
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
    </context>
</TS>
