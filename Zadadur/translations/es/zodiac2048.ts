<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>准备就绪，开始合成吧！</source>
            <translation>Listo. ¡Empieza a combinar!</translation>
        </message>
        <message>
            <source>AirPods 已校准，可以开始操控</source>
            <translation>AirPods calibrados. Ya puedes jugar</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>Conecta y calibra tus AirPods</translation>
        </message>
        <message>
            <source>等待相机权限...</source>
            <translation>Esperando el permiso de la cámara...</translation>
        </message>
        <message>
            <source>请在桌面环境的设置中允许访问摄像头</source>
            <translation>Permite el acceso a la cámara en la configuración de tu entorno de escritorio</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>No se detecta la cabeza</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>No se detecta la postura de la cabeza de los AirPods</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>Entrada de AirPods: %@</translation>
        </message>
        <message>
            <source>AirPods 异常</source>
            <translation>Error de AirPods</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Abrir la configuración de Bluetooth</translation>
        </message>
        <message>
            <source>打开运动与健身设置</source>
            <translation>Abrir la configuración de Movimiento y forma física</translation>
        </message>
        <message>
            <source>请前往桌面环境的设置开启摄像头权限。</source>
            <translation>Activa el acceso a la cámara en la configuración de tu entorno de escritorio.</translation>
        </message>
        <message>
            <source>合成十二生肖需要相机权限来捕捉头部动作。</source>
            <translation>Zodiac Merge necesita acceso a la cámara para seguir los movimientos de tu cabeza.</translation>
        </message>
        <message>
            <source>头部操作 · 合成十二生肖</source>
            <translation>Control con la cabeza · Zodiac Merge</translation>
        </message>
        <message>
            <source>操作指南</source>
            <translation>Cómo jugar</translation>
        </message>
        <message>
            <source>如何玩
⬆️：抬头并保持 2 秒
👈：向左转头并保持 2 秒
👉：向右转头并保持 2 秒
⬇️：轻轻低头并保持 2 秒</source>
            <translation>Cómo jugar
⬆️: levanta la cabeza y mantenla 2 segundos
👈: gira la cabeza a la izquierda y mantenla 2 segundos
👉: gira la cabeza a la derecha y mantenla 2 segundos
⬇️: baja la cabeza suavemente y mantenla 2 segundos</translation>
        </message>
        <message>
            <source>当前分数</source>
            <translation>Puntuación</translation>
        </message>
        <message>
            <source>最高分数</source>
            <translation>Mejor puntuación</translation>
        </message>
        <message>
            <source>头部保持在画面内即可开始操控</source>
            <translation>Mantén la cabeza en la imagen para empezar a jugar</translation>
        </message>
        <message>
            <source>音效</source>
            <translation>Efectos de sonido</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>Ocultar vista previa</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>Mostrar vista previa</translation>
        </message>
        <message>
            <source>切换摄像头</source>
            <translation>Cambiar de cámara</translation>
        </message>
        <message>
            <source>恭喜</source>
            <translation>Enhorabuena</translation>
        </message>
        <message>
            <source>你唤醒了十二生肖的极致力量！</source>
            <translation>¡Has despertado todo el poder de los doce animales del zodiaco!</translation>
        </message>
        <message>
            <source>游戏结束</source>
            <translation>Fin del juego</translation>
        </message>
        <message>
            <source>棋盘已满，练习再来一次吧。</source>
            <translation>El tablero está lleno. ¡Practica una vez más!</translation>
        </message>
    </context>
</TS>
