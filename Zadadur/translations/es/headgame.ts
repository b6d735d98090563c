<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>%@操控</source>
            <translation>Control con %@</translation>
        </message>
        <message>
            <source>请按提示完成新手教学。</source>
            <translation>Sigue las indicaciones para completar el tutorial.</translation>
        </message>
        <message>
            <source>无法访问摄像头</source>
            <translation>No se puede acceder a la cámara</translation>
        </message>
        <message>
            <source>摄像头输入创建失败</source>
            <translation>No se pudo crear la entrada de la cámara</translation>
        </message>
        <message>
            <source>人脸检测失败</source>
            <translation>Falló la detección de rostros</translation>
        </message>
        <message>
            <source>检测错误: %@</source>
            <translation>Error de detección: %@</translation>
        </message>
    </context>
</TS>
