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
            <translation>Controles</translation>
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
        <message>
            <source>打开隐私设置</source>
            <translation>Abrir la configuración de privacidad</translation>
        </message>
        <message>
            <source>保持低头 1 秒开始 (%d%%)</source>
            <translation>Mantén la cabeza baja 1 segundo para empezar (%d%%)</translation>
        </message>
        <message>
            <source>轻轻低头并保持 1 秒也可开始</source>
            <translation>También puedes empezar bajando la cabeza suavemente y manteniéndola 1 segundo</translation>
        </message>
        <message>
            <source>检测到低头，正在启动...</source>
            <translation>Cabeza baja detectada, iniciando...</translation>
        </message>
        <message>
            <source>校准完成，准备开始练习</source>
            <translation>Calibración completada, prepárate para practicar</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的头控 3D 训练模块，帮助你更好地进行颈部运动：

• 原理：通过头部转动触发棋盘的上、下、左、右滑动，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于减轻长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>Un módulo de entrenamiento 3D controlado con la cabeza, diseñado según principios del ejercicio, que te ayuda a mover mejor el cuello:

• Cómo funciona: al girar la cabeza, el tablero se desliza hacia arriba, abajo, la izquierda o la derecha, lo que guía la columna cervical en movimientos activos de flexión, extensión y rotación en varias direcciones y activa los músculos estabilizadores profundos del cuello.
• Posibles beneficios: puede ayudar a aliviar el dolor, la fatiga y las molestias de cuello y hombros asociados a mirar hacia abajo durante mucho tiempo o a estar sentado trabajando o estudiando.
• Para quién: personas que pasan muchas horas sentadas en el trabajo, estudiantes que pasan mucho tiempo en el escritorio, quienes miran a menudo el móvil, entre otros.

Esta aplicación es una ayuda para el ejercicio, no un dispositivo médico, y no ofrece diagnóstico ni tratamiento médico. Si tienes molestias en el cuello, antecedentes de lesiones o dudas sobre tu salud, consulta a un médico cualificado.</translation>
        </message>
    </context>
</TS>
