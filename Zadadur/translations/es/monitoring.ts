<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>AirPods 监测未启动</source>
            <translation>La monitorización con AirPods no está en marcha</translation>
        </message>
        <message>
            <source>当前设备或耳机不支持头部姿态传感器</source>
            <translation>Este dispositivo o estos auriculares no tienen sensor de postura de la cabeza</translation>
        </message>
        <message>
            <source>需要授权蓝牙访问</source>
            <translation>El acceso a Bluetooth necesita tu permiso</translation>
        </message>
        <message>
            <source>蓝牙权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>Se denegó el acceso a Bluetooth. Permítelo en la configuración de tu entorno de escritorio</translation>
        </message>
        <message>
            <source>蓝牙访问受系统限制</source>
            <translation>El sistema restringe el acceso a Bluetooth</translation>
        </message>
        <message>
            <source>运动数据权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>Se denegó el acceso a los datos de movimiento. Permítelo en la configuración de tu entorno de escritorio</translation>
        </message>
        <message>
            <source>运动数据访问受系统限制</source>
            <translation>El sistema restringe el acceso a los datos de movimiento</translation>
        </message>
        <message>
            <source>请连接支持动态头部追踪的 AirPods</source>
            <translation>Conecta unos AirPods compatibles con el seguimiento dinámico de la cabeza</translation>
        </message>
        <message>
            <source>AirPods 已连接，请保持平视以完成校准</source>
            <translation>AirPods conectados. Sigue mirando al frente para terminar la calibración</translation>
        </message>
        <message>
            <source>请保持自然平视，然后点击校准 AirPods</source>
            <translation>Mira al frente con naturalidad y luego haz clic en «Calibrar AirPods»</translation>
        </message>
        <message>
            <source>正在使用 AirPods 监测头部姿态</source>
            <translation>Monitorizando la postura de la cabeza con los AirPods</translation>
        </message>
        <message>
            <source>AirPods 已断开连接</source>
            <translation>AirPods desconectados</translation>
        </message>
        <message>
            <source>操作无法完成。（%@错误%d。）</source>
            <translation>No se pudo completar la operación. (Error %@ %d.)</translation>
        </message>
        <message>
            <source>平视 · 左</source>
            <translation>Al frente · Izquierda</translation>
        </message>
        <message>
            <source>平视 · 中</source>
            <translation>Al frente · Centro</translation>
        </message>
        <message>
            <source>平视 · 右</source>
            <translation>Al frente · Derecha</translation>
        </message>
        <message>
            <source>检测不到头部</source>
            <translation>No se detecta la cabeza</translation>
        </message>
        <message>
            <source>请调整姿势或光线</source>
            <translation>Ajusta tu postura o la iluminación</translation>
        </message>
        <message>
            <source>抬头 · 左</source>
            <translation>Cabeza arriba · Izquierda</translation>
        </message>
        <message>
            <source>抬头 · 右</source>
            <translation>Cabeza arriba · Derecha</translation>
        </message>
        <message>
            <source>轻微低头 (&lt;10%)</source>
            <translation>Ligeramente hacia abajo (&lt;10%)</translation>
        </message>
        <message>
            <source>中度低头 (10-20%)</source>
            <translation>Moderadamente hacia abajo (10-20%)</translation>
        </message>
        <message>
            <source>保持警觉，注意改善姿态</source>
            <translation>Mantente atento y mejora tu postura</translation>
        </message>
        <message>
            <source>严重低头 (&gt;20%)</source>
            <translation>Muy hacia abajo (&gt;20%)</translation>
        </message>
        <message>
            <source>请迅速抬头，避免颈椎受压</source>
            <translation>Levanta la cabeza ahora para descargar el cuello</translation>
        </message>
        <message>
            <source>摄像头</source>
            <translation>Cámara</translation>
        </message>
        <message>
            <source>AirPods</source>
            <translation>AirPods</translation>
        </message>
        <message>
            <source>基于摄像头在本机识别头部姿态，不上传视频。</source>
            <translation>Reconoce la postura de tu cabeza con la cámara en este ordenador; no se sube ningún vídeo.</translation>
        </message>
        <message>
            <source>使用 AirPods 运动传感器并自动补偿漂移；摄像头辅助纠偏可选。</source>
            <translation>Usa los sensores de movimiento de los AirPods y compensa la deriva automáticamente; la corrección asistida por cámara es opcional.</translation>
        </message>
        <message>
            <source>保存会话数据失败：</source>
            <translation>No se pudieron guardar los datos de la sesión: </translation>
        </message>
        <message>
            <source>未选择摄像头</source>
            <translation>No hay ninguna cámara seleccionada</translation>
        </message>
        <message>
            <source>无摄像头</source>
            <translation>Sin cámara</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>No se encontró ninguna cámara utilizable</translation>
        </message>
        <message>
            <source>未检测到摄像头</source>
            <translation>No se encontró ninguna cámara</translation>
        </message>
        <message>
            <source>未检测到头部，请调整坐姿、距离或光线。</source>
            <translation>No se detecta la cabeza. Ajusta tu postura, la distancia o la iluminación.</translation>
        </message>
        <message>
            <source>AirPods 未连接，请连接 AirPods，或者切换到摄像头方式</source>
            <translation>Los AirPods no están conectados. Conecta tus AirPods o cambia a la cámara.</translation>
        </message>
        <message>
            <source>蓝牙权限尚未授权</source>
            <translation>Aún no se ha concedido el permiso de Bluetooth</translation>
        </message>
        <message>
            <source>蓝牙权限已关闭</source>
            <translation>El permiso de Bluetooth está desactivado</translation>
        </message>
        <message>
            <source>蓝牙权限受限</source>
            <translation>El permiso de Bluetooth está restringido</translation>
        </message>
        <message>
            <source>未连接运动传感器</source>
            <translation>No hay ningún sensor de movimiento conectado</translation>
        </message>
        <message>
            <source>运动传感器可用</source>
            <translation>Sensor de movimiento disponible</translation>
        </message>
        <message>
            <source>等待运动传感器数据</source>
            <translation>Esperando datos del sensor de movimiento</translation>
        </message>
        <message>
            <source>校准时请保持头部稳定</source>
            <translation>Mantén la cabeza quieta durante la calibración</translation>
        </message>
        <message>
            <source>正在等待 AirPods 运动传感器数据</source>
            <translation>Esperando datos del sensor de movimiento de los AirPods</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Abrir la configuración de Bluetooth</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>Esta función usa la cámara para reconocer tu postura. Permite el acceso a la cámara.</translation>
        </message>
        <message>
            <source>受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。</source>
            <translation>El sistema restringe el acceso a la cámara. Revisa las restricciones de acceso a dispositivos del sistema.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>Se denegó el acceso a la cámara. Vuelve a activarlo en Configuración › Privacidad › Cámara de tu escritorio o revisa los permisos de acceso del dispositivo de cámara.</translation>
        </message>
        <message>
            <source>已获授权，可开始监测。</source>
            <translation>Acceso concedido. Ya puedes empezar a monitorizar.</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>Estado del permiso de la cámara desconocido</translation>
        </message>
        <message>
            <source>颈椎健康监测</source>
            <translation>Monitorización de la salud cervical</translation>
        </message>
        <message>
            <source>健康监测</source>
            <translation>Monitorización de salud</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>严重低头</source>
            <translation>Cuello muy inclinado</translation>
        </message>
        <message>
            <source>中度低头</source>
            <translation>Cuello moderadamente inclinado</translation>
        </message>
        <message>
            <source>AirPods 未连接</source>
            <translation>AirPods no conectados</translation>
        </message>
        <message>
            <source>AirPods 已连接</source>
            <translation>AirPods conectados</translation>
        </message>
        <message>
            <source>开始监测</source>
            <translation>Iniciar monitorización</translation>
        </message>
        <message>
            <source>停止监测</source>
            <translation>Detener monitorización</translation>
        </message>
        <message>
            <source>会话未被保存：%@</source>
            <translation>La sesión no se está guardando: %@</translation>
        </message>
        <message>
            <source>摄像头没有画面，请检查摄像头或视频文件能否使用。</source>
            <translation>La cámara no da imagen; comprueba que la cámara o el archivo de vídeo funcionan.</translation>
        </message>
        <message>
            <source>轻微低头</source>
            <translation>Ligeramente hacia abajo</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>Permitir el acceso a la cámara</translation>
        </message>
        <message>
            <source>查看设置</source>
            <translation>Ver configuración</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>Abrir configuración</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>Abrir configuración</translation>
        </message>
        <message>
            <source>运动传感器监测中</source>
            <translation>Monitorización con sensor de movimiento</translation>
        </message>
        <message>
            <source>重新校准</source>
            <translation>Volver a calibrar</translation>
        </message>
        <message>
            <source>校准 AirPods</source>
            <translation>Calibrar AirPods</translation>
        </message>
        <message>
            <source>选择监测方式后即可开始实时监测颈椎姿态</source>
            <translation>Elige un método de monitorización para seguir la postura de tu cuello en directo</translation>
        </message>
        <message>
            <source>正在根据你的姿态实时更新长颈鹿示意图</source>
            <translation>La jirafa sigue tu postura en directo</translation>
        </message>
        <message>
            <source>摄像头模式在本机识别头部姿态；AirPods 模式基于耳机运动传感器。</source>
            <translation>El modo cámara reconoce la postura de tu cabeza en este ordenador; el modo AirPods usa los sensores de movimiento de los auriculares.</translation>
        </message>
        <message>
            <source>开始 AirPods 监测后，请保持自然平视并完成校准。</source>
            <translation>Después de iniciar la monitorización con AirPods, mira al frente con naturalidad y completa la calibración.</translation>
        </message>
        <message>
            <source>AirPods 会自动吸收缓慢漂移；可开启摄像头辅助纠偏来提高回正精度。</source>
            <translation>Los AirPods absorben la deriva lenta automáticamente; activa la corrección asistida por cámara para un frente más preciso.</translation>
        </message>
        <message>
            <source>所有识别均在本机完成，不会上传视频或运动数据。</source>
            <translation>Todo el reconocimiento se hace en este ordenador; no se sube ningún vídeo ni dato de movimiento.</translation>
        </message>
        <message>
            <source>不要让颈部长时间保持同一个姿势，例如久坐在办公桌前时。</source>
            <translation>No mantengas el cuello en la misma posición durante mucho tiempo, por ejemplo cuando pasas horas sentado al escritorio.</translation>
        </message>
        <message>
            <source>使用智能手机的时间越长，疼痛和疲劳越明显。这项研究为合适的使用时长提供了数据。建议保持正确姿势，并安排至少 20 分钟的休息。</source>
            <translation>El dolor y la fatiga aumentaron con el uso prolongado del teléfono. El estudio aporta datos sobre una duración de uso adecuada. Se recomiendan una postura correcta y pausas de al menos 20 minutos.</translation>
        </message>
        <message>
            <source>在虚拟课堂活动中长时间保持同一姿势会加大颈部角度偏差和身体不适，所用设备的类型会影响其程度。</source>
            <translation>Mantener una misma postura durante las actividades de clase virtual aumenta la desviación del ángulo del cuello y las molestias corporales, y el tipo de dispositivo influye en cuánto.</translation>
        </message>
        <message>
            <source>工作站应让人以平衡的姿势坐着，并合理安排视觉任务，使头部与身体保持竖直对齐。</source>
            <translation>Un puesto de trabajo debe permitir sentarse en una postura equilibrada y situar las tareas visuales de modo que la cabeza quede alineada verticalmente sobre el cuerpo.</translation>
        </message>
        <message>
            <source>选择监测方式</source>
            <translation>Elige cómo monitorizar</translation>
        </message>
        <message>
            <source>选择后可在监测页面中随时切换</source>
            <translation>Puedes cambiarlo en cualquier momento en la pantalla de monitorización</translation>
        </message>
        <message>
            <source>摄像头监测</source>
            <translation>Monitorización con cámara</translation>
        </message>
        <message>
            <source>识别颈椎姿态</source>
            <translation>Reconoce la postura de tu cuello</translation>
        </message>
        <message>
            <source>使用摄像头</source>
            <translation>Usar la cámara</translation>
        </message>
        <message>
            <source>AirPods 监测</source>
            <translation>Monitorización con AirPods</translation>
        </message>
        <message>
            <source>读取头部运动传感器</source>
            <translation>Lee los sensores de movimiento de la cabeza</translation>
        </message>
        <message>
            <source>使用 AirPods</source>
            <translation>Usar AirPods</translation>
        </message>
        <message>
            <source>不要向左转头</source>
            <translation>No gires a la izquierda</translation>
        </message>
        <message>
            <source>不要向右转头</source>
            <translation>No gires a la derecha</translation>
        </message>
        <message>
            <source>不要低头</source>
            <translation>No mires hacia abajo</translation>
        </message>
        <message>
            <source>不要抬头</source>
            <translation>No mires hacia arriba</translation>
        </message>
        <message>
            <source>请保持自然姿态，正视前方</source>
            <translation>Mantén una postura natural y mira al frente</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>Corrección asistida por cámara</translation>
        </message>
        <message>
            <source>已使用视觉正前方校正 AirPods Yaw</source>
            <translation>La vista frontal de la cámara corrige la guiñada de los AirPods</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 限速漂移补偿</source>
            <translation>Usando compensación de deriva solo con AirPods, con velocidad limitada</translation>
        </message>
        <message>
            <source>开始校准</source>
            <translation>Iniciar calibración</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>Esperando a que se conecten los AirPods</translation>
        </message>
        <message>
            <source>选择摄像头</source>
            <translation>Elegir cámara</translation>
        </message>
        <message>
            <source>刷新摄像头列表</source>
            <translation>Actualizar la lista de cámaras</translation>
        </message>
        <message>
            <source>摄像头操控</source>
            <translation>Control con cámara</translation>
        </message>
        <message>
            <source>AirPods 操控</source>
            <translation>Control con AirPods</translation>
        </message>
        <message>
            <source>切换操控方式</source>
            <translation>Cambiar el método de control</translation>
        </message>
        <message>
            <source>切换摄像头或 Airpods 操控</source>
            <translation>Cambiar entre control con cámara y con AirPods</translation>
        </message>
        <message>
            <source>实时姿态</source>
            <translation>Postura en directo</translation>
        </message>
        <message>
            <source>AirPods 运动传感器</source>
            <translation>Sensor de movimiento de los AirPods</translation>
        </message>
        <message>
            <source>颈椎姿态识别中</source>
            <translation>Reconociendo la postura del cuello</translation>
        </message>
        <message>
            <source>准备开始</source>
            <translation>Listo para empezar</translation>
        </message>
        <message>
            <source>正在建立姿态基线</source>
            <translation>Estableciendo la postura de referencia</translation>
        </message>
        <message>
            <source>监测设置</source>
            <translation>Ajustes de monitorización</translation>
        </message>
        <message>
            <source>监测方式</source>
            <translation>Método de monitorización</translation>
        </message>
        <message>
            <source>摄像头选择</source>
            <translation>Cámara</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>Acceso a la cámara</translation>
        </message>
        <message>
            <source>摄像头状态</source>
            <translation>Estado de la cámara</translation>
        </message>
        <message>
            <source>识别状态</source>
            <translation>Estado del reconocimiento</translation>
        </message>
        <message>
            <source>使用说明</source>
            <translation>Cómo usarlo</translation>
        </message>
        <message>
            <source>本次监测</source>
            <translation>Esta sesión</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>Mirando arriba</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>Mirando al frente</translation>
        </message>
        <message>
            <source>参考文献</source>
            <translation>Referencias</translation>
        </message>
        <message>
            <source>为什么要关注颈椎姿态？以下是权威来源的观点。</source>
            <translation>¿Por qué importa la postura del cuello? Esto dicen fuentes de referencia.</translation>
        </message>
        <message>
            <source>查看原文</source>
            <translation>Leer el original</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>La corrección asistida por cámara está activada</translation>
        </message>
        <message>
            <source>纯 AirPods 漂移补偿已开启</source>
            <translation>La compensación de deriva solo con AirPods está activada</translation>
        </message>
        <message>
            <source>需要相机权限</source>
            <translation>Se necesita acceso a la cámara</translation>
        </message>
        <message>
            <source>返回选择监测方式</source>
            <translation>Volver al método de monitorización</translation>
        </message>
        <message>
            <source>需要授权访问运动数据</source>
            <translation>El acceso a los datos de movimiento necesita tu permiso</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Abrir la configuración de privacidad</translation>
        </message>
        <message>
            <source>FaceTime 摄像头</source>
            <translation>Cámara FaceTime</translation>
        </message>
        <message>
            <source>iSight 摄像头</source>
            <translation>Cámara iSight</translation>
        </message>
        <message>
            <source>内置摄像头</source>
            <translation>Cámara integrada</translation>
        </message>
        <message>
            <source>外置摄像头</source>
            <translation>Cámara externa</translation>
        </message>
        <message>
            <source>抬头</source>
            <comment>instruction</comment>
            <translation>Mira arriba</translation>
        </message>
    </context>
</TS>
