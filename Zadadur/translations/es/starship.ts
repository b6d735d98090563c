<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>平视</source>
            <translation>Mirando al frente</translation>
        </message>
        <message>
            <source>左转</source>
            <translation>Girar a la izquierda</translation>
        </message>
        <message>
            <source>右转</source>
            <translation>Girar a la derecha</translation>
        </message>
        <message>
            <source>低头</source>
            <translation>Mirar abajo</translation>
        </message>
        <message>
            <source>检测中...</source>
            <translation>Detectando...</translation>
        </message>
        <message>
            <source>燃料舱</source>
            <translation>Cápsula de combustible</translation>
        </message>
        <message>
            <source>生命舱</source>
            <translation>Cápsula de soporte vital</translation>
        </message>
        <message>
            <source>能量核</source>
            <translation>Núcleo de energía</translation>
        </message>
        <message>
            <source>等待头部检测...</source>
            <translation>Esperando la detección de la cabeza...</translation>
        </message>
        <message>
            <source>等待检测头部</source>
            <translation>Esperando detectar tu cabeza</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>En pausa</translation>
        </message>
        <message>
            <source>继续游戏</source>
            <translation>Reanudar el juego</translation>
        </message>
        <message>
            <source>驾驶舱视角</source>
            <translation>Vista de cabina</translation>
        </message>
        <message>
            <source>自由视图</source>
            <translation>Vista libre</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Abrir la configuración de Bluetooth</translation>
        </message>
        <message>
            <source>训练完成</source>
            <translation>Entrenamiento completado</translation>
        </message>
        <message>
            <source>全部补给已完成</source>
            <translation>Todos los suministros recogidos</translation>
        </message>
        <message>
            <source>补给 %d：%@ %@</source>
            <translation>Suministro %d: %@ %@</translation>
        </message>
        <message>
            <source>视角 横向 %.0f 纵向 %.0f 深度 %.0f</source>
            <translation>Vista x %.0f y %.0f profundidad %.0f</translation>
        </message>
        <message>
            <source>视角 偏航 %.0f° 俯仰 %.0f° 横滚 %.0f°</source>
            <translation>Vista guiñada %.0f° cabeceo %.0f° alabeo %.0f°</translation>
        </message>
        <message>
            <source>撞上陨石</source>
            <translation>Choque con un meteorito</translation>
        </message>
        <message>
            <source>燃料耗尽</source>
            <translation>Sin combustible</translation>
        </message>
        <message>
            <source>方向锁定，抢到补给就能续航</source>
            <translation>Dirección fijada: recoge el suministro para seguir volando</translation>
        </message>
        <message>
            <source>方向偏离，错过补给会损失燃料</source>
            <translation>Fuera de rumbo: perder el suministro cuesta combustible</translation>
        </message>
        <message>
            <source>撞上陨石，航行终止</source>
            <translation>Choque con un meteorito: vuelo terminado</translation>
        </message>
        <message>
            <source>采集%@，燃料 %d%%</source>
            <translation>%@ recogido, combustible %d%%</translation>
        </message>
        <message>
            <source>错过补给，燃料剩余 %d%%</source>
            <translation>Suministro perdido, queda %d%% de combustible</translation>
        </message>
        <message>
            <source>请授权前置摄像头以继续。</source>
            <translation>Permite el acceso a la cámara para continuar.</translation>
        </message>
        <message>
            <source>未获得相机权限</source>
            <translation>Sin permiso de cámara</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>Estado del permiso de la cámara desconocido</translation>
        </message>
        <message>
            <source>检测到头部 偏航 %.1f° 俯仰 %.1f°</source>
            <translation>Cabeza detectada, guiñada %.1f° cabeceo %.1f°</translation>
        </message>
        <message>
            <source>请保持头部在画面内</source>
            <translation>Mantén la cabeza en la imagen</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>No se detecta la cabeza</translation>
        </message>
        <message>
            <source>相机异常：</source>
            <translation>Error de cámara:</translation>
        </message>
        <message>
            <source>校准完成，开始控制</source>
            <translation>Calibrado: empieza a pilotar</translation>
        </message>
        <message>
            <source>请在桌面环境的隐私设置中允许摄像头访问，或检查摄像头设备的访问权限，以开启辅助纠偏。当前仍可使用 AirPods 操控。</source>
            <translation>Permite el acceso a la cámara en la configuración de privacidad de tu escritorio, o revisa los permisos de acceso del dispositivo de cámara, para activar la corrección asistida. Puedes seguir pilotando con los AirPods.</translation>
        </message>
        <message>
            <source>当前 AirPods 输入不支持摄像头辅助纠偏</source>
            <translation>Esta entrada de AirPods no admite la corrección asistida por cámara</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>No se encontró ninguna cámara utilizable</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>Corrección asistida por cámara</translation>
        </message>
        <message>
            <source>打开摄像头设置</source>
            <translation>Abrir la configuración de la cámara</translation>
        </message>
        <message>
            <source>好</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>关闭摄像头辅助纠偏</source>
            <translation>Desactivar la corrección asistida por cámara</translation>
        </message>
        <message>
            <source>开启摄像头辅助纠偏</source>
            <translation>Activar la corrección asistida por cámara</translation>
        </message>
        <message>
            <source>已开启</source>
            <translation>Activada</translation>
        </message>
        <message>
            <source>已关闭</source>
            <translation>Desactivada</translation>
        </message>
        <message>
            <source>使用摄像头校正 AirPods 左右偏移</source>
            <translation>La cámara corrige la deriva lateral de los AirPods</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 漂移补偿</source>
            <translation>Usando solo la compensación de deriva de los AirPods</translation>
        </message>
        <message>
            <source>隐藏摄像头预览</source>
            <translation>Ocultar la vista previa de la cámara</translation>
        </message>
        <message>
            <source>显示摄像头预览</source>
            <translation>Mostrar la vista previa de la cámara</translation>
        </message>
        <message>
            <source>任务失败</source>
            <translation>Misión fallida</translation>
        </message>
        <message>
            <source>保持平视并校准</source>
            <translation>Mira al frente y calibra</translation>
        </message>
        <message>
            <source>公里</source>
            <translation>km</translation>
        </message>
        <message>
            <source>公里/小时</source>
            <translation>km/h</translation>
        </message>
        <message>
            <source>切换视角</source>
            <translation>Cambiar vista</translation>
        </message>
        <message>
            <source>改用摄像头</source>
            <translation>Usar la cámara en su lugar</translation>
        </message>
        <message>
            <source>星舰场景加载失败</source>
            <translation>No se pudo cargar la escena de la nave</translation>
        </message>
        <message>
            <source>漏过</source>
            <translation>Perdidos</translation>
        </message>
        <message>
            <source>燃料</source>
            <translation>Combustible</translation>
        </message>
        <message>
            <source>相机权限被拒绝，无法开始教学。请前往设置授予权限。</source>
            <translation>Se denegó el acceso a la cámara, así que el tutorial no puede empezar. Concede el acceso en Configuración.</translation>
        </message>
        <message>
            <source>稳定</source>
            <translation>Estabilidad</translation>
        </message>
        <message>
            <source>补给</source>
            <translation>Suministros</translation>
        </message>
        <message>
            <source>补给航线完成</source>
            <translation>Ruta de suministro completada</translation>
        </message>
        <message>
            <source>请重新开始，再次尝试。</source>
            <translation>Vuelve a empezar e inténtalo otra vez.</translation>
        </message>
        <message>
            <source>连击</source>
            <translation>Combo</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>速度</source>
            <translation>Velocidad</translation>
        </message>
        <message>
            <source>采集</source>
            <translation>Recogidos</translation>
        </message>
        <message>
            <source>里程</source>
            <translation>Distancia</translation>
        </message>
        <message>
            <source>里程：%.1f 公里</source>
            <translation>Distancia: %.1f km</translation>
        </message>
        <message>
            <source>重新开始</source>
            <translation>Reiniciar</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>Reintentar</translation>
        </message>
        <message>
            <source>飞行数据</source>
            <translation>Datos de vuelo</translation>
        </message>
        <message>
            <source>完成教学后，平视保持 1 秒即可开始</source>
            <translation>Tras el tutorial, mira al frente 1 segundo para empezar</translation>
        </message>
        <message>
            <source>已获授权，可开始新手教学。</source>
            <translation>Acceso concedido. Ya puedes empezar el tutorial.</translation>
        </message>
        <message>
            <source>Look Forward</source>
            <translation>Mira al frente</translation>
        </message>
        <message>
            <source>Look Left</source>
            <translation>Mira a la izquierda</translation>
        </message>
        <message>
            <source>Look Right</source>
            <translation>Mira a la derecha</translation>
        </message>
        <message>
            <source>Look Down</source>
            <translation>Mira abajo</translation>
        </message>
        <message>
            <source>Hold</source>
            <translation>Mantén</translation>
        </message>
        <message>
            <source>AirPods 已校准，等待头部动作</source>
            <translation>AirPods calibrados, esperando el movimiento de la cabeza</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods calibrados</translation>
        </message>
        <message>
            <source>检测到头部 yaw %.1f° pitch %.1f°</source>
            <translation>Cabeza detectada yaw %.1f° pitch %.1f°</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>Entrada de AirPods: %@</translation>
        </message>
        <message>
            <source>保持平视 1 秒开始 (%d%%)</source>
            <translation>Mira al frente 1 segundo para empezar (%d%%)</translation>
        </message>
        <message>
            <source>检测到平视保持，正在启动...</source>
            <translation>Mirada al frente detectada, empezando...</translation>
        </message>
        <message>
            <source>已完成所有步骤，随时可以开始。</source>
            <translation>Todos los pasos completados. Puedes empezar cuando quieras.</translation>
        </message>
        <message>
            <source>平视并保持 1 秒也可开始</source>
            <translation>También puedes empezar mirando al frente 1 segundo</translation>
        </message>
        <message>
            <source>步骤 %d/%d：请%@并保持 1 秒</source>
            <translation>Paso %d/%d: %@ y mantén 1 segundo</translation>
        </message>
        <message>
            <source>请先授予相机权限</source>
            <translation>Primero concede el acceso a la cámara</translation>
        </message>
        <message>
            <source>校准完成，准备开始</source>
            <translation>Calibración completada, listo para empezar</translation>
        </message>
        <message>
            <source>键盘调试</source>
            <translation>Depuración por teclado</translation>
        </message>
        <message>
            <source>新手教学</source>
            <translation>Tutorial</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>Empezar a practicar</translation>
        </message>
        <message>
            <source>重新查看新手教学</source>
            <translation>Ver de nuevo el tutorial</translation>
        </message>
        <message>
            <source>已完成</source>
            <translation>Completado</translation>
        </message>
        <message>
            <source>正在进行</source>
            <translation>En curso</translation>
        </message>
        <message>
            <source>等待检测</source>
            <translation>Esperando detección</translation>
        </message>
        <message>
            <source>进行中</source>
            <translation>En curso</translation>
        </message>
        <message>
            <source>未开始</source>
            <translation>Sin empezar</translation>
        </message>
        <message>
            <source>选择后可在游戏中随时切换</source>
            <translation>Puedes cambiarlo en cualquier momento durante el juego</translation>
        </message>
        <message>
            <source>识别头部姿态</source>
            <translation>Reconoce la postura de la cabeza</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的颈部训练模块，在轻度颈部运动的同时完成专注和策略练习：

• 原理：通过头部转动来驾驶星舰穿越障碍物，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于缓解长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>Un módulo de entrenamiento cervical basado en principios del ejercicio: practica la concentración y la estrategia mientras mueves el cuello con suavidad.

• Cómo funciona: gira la cabeza para pilotar la nave entre obstáculos, guiando la columna cervical por movimientos activos de flexión, extensión y rotación en varias direcciones y activando los músculos estabilizadores profundos del cuello.
• Posibles beneficios: puede ayudar a aliviar la rigidez, el cansancio y las molestias de cuello y hombros por mirar hacia abajo durante mucho tiempo, trabajar en un escritorio o estudiar.
• Para quién: personas que pasan muchas horas sentadas al escritorio, estudiantes que estudian inclinados sobre la mesa y quienes miran a menudo el móvil.

Esta app es una ayuda para el ejercicio, no un producto sanitario, y no ofrece diagnóstico ni tratamiento médico. Si tienes molestias en el cuello, antecedentes de lesiones o dudas sobre tu salud, consulta a un profesional sanitario.</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Abrir la configuración de privacidad</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>No se detecta la postura de la cabeza de los AirPods</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>La carrera sigue cuando vuelva la postura de la cabeza</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>Error de AirPods: %@</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>Depuración por teclado · Cámara apagada</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>Esperando a que se conecten los AirPods</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>Conecta y calibra tus AirPods</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>Detectando</translation>
        </message>
        <message>
            <source>向左</source>
            <translation>Izquierda</translation>
        </message>
        <message>
            <source>向右</source>
            <translation>Derecha</translation>
        </message>
        <message>
            <source>当前 %@ · %@</source>
            <translation>Actual: %@ · %@</translation>
        </message>
        <message>
            <source>左转</source>
            <comment>ski turn</comment>
            <translation>Girar a la izquierda</translation>
        </message>
        <message>
            <source>右转</source>
            <comment>ski turn</comment>
            <translation>Girar a la derecha</translation>
        </message>
    </context>
</TS>
