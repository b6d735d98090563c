<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>摄像头异常，请用鼠标重开</source>
            <translation>Problema con la cámara: reinicia con el ratón</translation>
        </message>
        <message>
            <source>正在连接手势摄像头…</source>
            <translation>Conectando la cámara de gestos…</translation>
        </message>
        <message>
            <source>请抬手，让手掌完整进入画面</source>
            <translation>Levanta la mano para que se vea toda la palma</translation>
        </message>
        <message>
            <source>已检测到手部 · 移动手控制光标</source>
            <translation>Mano detectada · mueve la mano para mover el puntero</translation>
        </message>
        <message>
            <source>保持手部位置…</source>
            <translation>Mantén la mano ahí…</translation>
        </message>
        <message>
            <source>将 👆 移到按钮上，停留 3 秒</source>
            <translation>Mueve 👆 sobre el botón y mantenlo 3 segundos</translation>
        </message>
        <message>
            <source>%lld × %lld</source>
            <translation>%lld × %lld</translation>
        </message>
        <message>
            <source>Width %lld, height %lld</source>
            <translation>Ancho %lld, alto %lld</translation>
        </message>
        <message>
            <source>Resize camera preview</source>
            <translation>Cambiar el tamaño de la vista previa de la cámara</translation>
        </message>
        <message>
            <source>Drag to resize camera preview</source>
            <translation>Arrastra para cambiar el tamaño de la vista previa de la cámara</translation>
        </message>
        <message>
            <source>返回体感操控</source>
            <translation>Volver al control por movimiento</translation>
        </message>
        <message>
            <source>游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。</source>
            <translation>La página del juego dejó de responder o tuvo un error. Vuelve a intentarlo; los detalles están en el registro.</translation>
        </message>
    </context>
</TS>
