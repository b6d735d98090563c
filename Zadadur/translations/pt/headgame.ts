<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>%@操控</source>
            <translation>Controle por %@</translation>
        </message>
        <message>
            <source>请按提示完成新手教学。</source>
            <translation>Siga as instruções para concluir o tutorial.</translation>
        </message>
        <message>
            <source>无法访问摄像头</source>
            <translation>Não é possível acessar a câmera</translation>
        </message>
        <message>
            <source>摄像头输入创建失败</source>
            <translation>Não foi possível criar a entrada da câmera</translation>
        </message>
        <message>
            <source>人脸检测失败</source>
            <translation>Falha na detecção de rosto</translation>
        </message>
        <message>
            <source>检测错误: %@</source>
            <translation>Erro de detecção: %@</translation>
        </message>
    </context>
</TS>
