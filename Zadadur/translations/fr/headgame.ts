<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>%@操控</source>
            <translation>Contrôle par %@</translation>
        </message>
        <message>
            <source>请按提示完成新手教学。</source>
            <translation>Suivez les instructions pour terminer le tutoriel.</translation>
        </message>
        <message>
            <source>无法访问摄像头</source>
            <translation>Impossible d'accéder à la caméra</translation>
        </message>
        <message>
            <source>摄像头输入创建失败</source>
            <translation>Impossible de créer l'entrée de la caméra</translation>
        </message>
        <message>
            <source>人脸检测失败</source>
            <translation>Échec de la détection du visage</translation>
        </message>
        <message>
            <source>检测错误: %@</source>
            <translation>Erreur de détection : %@</translation>
        </message>
    </context>
</TS>
