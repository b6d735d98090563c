<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>No se encuentra el archivo de datos: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>Nivel</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>Esperando la carga...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>Nivel %d: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ Aciertos: %d/%d  Fallos: %d  Tasa de éxito: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>¡Nivel %d superado!</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>Éxito</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Fallido</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>Puntos: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>Aciertos: %d  Fallos: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>Tasa de éxito: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>¡Todos los niveles superados!</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>Siguiente nivel: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>Reintentar: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>La pelota de entrenamiento de cuerpo completo usa la cámara para seguir todo tu cuerpo.</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Error al cargar</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>Nivel %d
%@</translation>
        </message>
    </context>
</TS>
