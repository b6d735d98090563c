<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>Ski Scene Failed to Load</source>
            <translation>No se pudo cargar la escena de esquí</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Retry and Start New Run</source>
            <translation>Reintentar y empezar una nueva bajada</translation>
        </message>
        <message>
            <source>Camera Access Required</source>
            <translation>Se necesita acceso a la cámara</translation>
        </message>
        <message>
            <source>Use AirPods</source>
            <translation>Usar AirPods</translation>
        </message>
        <message>
            <source>Allow Camera</source>
            <translation>Permitir la cámara</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Abrir configuración</translation>
        </message>
        <message>
            <source>Hit a tree</source>
            <translation>Chocaste con un árbol</translation>
        </message>
        <message>
            <source>Hit a rock</source>
            <translation>Chocaste con una roca</translation>
        </message>
        <message>
            <source>Hit the gate</source>
            <translation>Chocaste con la puerta</translation>
        </message>
        <message>
            <source>Hit a fallen log</source>
            <translation>Chocaste con un tronco caído</translation>
        </message>
        <message>
            <source>Left the course</source>
            <translation>Te saliste de la pista</translation>
        </message>
        <message>
            <source>Run over</source>
            <translation>Bajada terminada</translation>
        </message>
        <message>
            <source>Waiting for control selection</source>
            <translation>Esperando que elijas el control</translation>
        </message>
        <message>
            <source>Choose Camera or AirPods</source>
            <translation>Elige cámara o AirPods</translation>
        </message>
        <message>
            <source>Face the camera and stand naturally with arms uncrossed to calibrate…</source>
            <translation>Ponte frente a la cámara con naturalidad y sin cruzar los brazos para calibrar…</translation>
        </message>
        <message>
            <source>Keyboard debug · Camera off</source>
            <translation>Depuración por teclado · Cámara apagada</translation>
        </message>
        <message>
            <source>AirPods calibrated</source>
            <translation>AirPods calibrados</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>En pausa</translation>
        </message>
        <message>
            <source>Getting back up…</source>
            <translation>Levantándote…</translation>
        </message>
        <message>
            <source>Ski patrol rescue in progress…</source>
            <translation>La patrulla de esquí está en camino…</translation>
        </message>
        <message>
            <source>No body pose detected. The game will resume when tracking returns.</source>
            <translation>No se detecta la postura del cuerpo. El juego seguirá cuando vuelva el seguimiento.</translation>
        </message>
        <message>
            <source>Stand naturally with arms uncrossed to calibrate 2D controls…</source>
            <translation>Quédate de pie con naturalidad y sin cruzar los brazos para calibrar los controles 2D…</translation>
        </message>
        <message>
            <source>Keep your pelvis and an arm visible</source>
            <translation>Mantén la pelvis y un brazo a la vista</translation>
        </message>
        <message>
            <source>Stand facing the camera with your shoulders and hips visible</source>
            <translation>Ponte de cara a la cámara con los hombros y las caderas a la vista</translation>
        </message>
        <message>
            <source>Stand naturally and return your arms to the center</source>
            <translation>Quédate de pie con naturalidad y vuelve a poner los brazos en el centro</translation>
        </message>
        <message>
            <source>Body input: Jump</source>
            <translation>Entrada corporal: salto</translation>
        </message>
        <message>
            <source>Body input: Full squat</source>
            <translation>Entrada corporal: sentadilla completa</translation>
        </message>
        <message>
            <source>Body input: Centered</source>
            <translation>Entrada corporal: centrado</translation>
        </message>
        <message>
            <source>Body input: Turn left</source>
            <translation>Entrada corporal: giro a la izquierda</translation>
        </message>
        <message>
            <source>Body input: Turn right</source>
            <translation>Entrada corporal: giro a la derecha</translation>
        </message>
        <message>
            <source>No AirPods head pose detected</source>
            <translation>No se detecta la postura de la cabeza de los AirPods</translation>
        </message>
        <message>
            <source>AirPods: holding left turn</source>
            <translation>AirPods: manteniendo el giro a la izquierda</translation>
        </message>
        <message>
            <source>AirPods: holding right turn</source>
            <translation>AirPods: manteniendo el giro a la derecha</translation>
        </message>
        <message>
            <source>AirPods tilt: centered</source>
            <translation>Inclinación de AirPods: centrada</translation>
        </message>
        <message>
            <source>AirPods input: %@</source>
            <translation>Entrada de AirPods: %@</translation>
        </message>
        <message>
            <source>level, facing left</source>
            <translation>nivelada, mirando a la izquierda</translation>
        </message>
        <message>
            <source>level and centered</source>
            <translation>nivelada y centrada</translation>
        </message>
        <message>
            <source>level, facing right</source>
            <translation>nivelada, mirando a la derecha</translation>
        </message>
        <message>
            <source>head not detected</source>
            <translation>cabeza no detectada</translation>
        </message>
        <message>
            <source>looking up and left</source>
            <translation>mirando arriba a la izquierda</translation>
        </message>
        <message>
            <source>looking up and right</source>
            <translation>mirando arriba a la derecha</translation>
        </message>
        <message>
            <source>slight downward tilt</source>
            <translation>ligera inclinación hacia abajo</translation>
        </message>
        <message>
            <source>moderate downward tilt</source>
            <translation>inclinación moderada hacia abajo</translation>
        </message>
        <message>
            <source>steep downward tilt</source>
            <translation>fuerte inclinación hacia abajo</translation>
        </message>
        <message>
            <source>Camera error: %@</source>
            <translation>Error de cámara: %@</translation>
        </message>
        <message>
            <source>AirPods error: %@</source>
            <translation>Error de AirPods: %@</translation>
        </message>
        <message>
            <source>AirPods monitoring has not started</source>
            <translation>La monitorización con AirPods aún no ha empezado</translation>
        </message>
        <message>
            <source>This device or headset does not support head tracking</source>
            <translation>Este dispositivo o estos auriculares no admiten el seguimiento de la cabeza</translation>
        </message>
        <message>
            <source>Bluetooth access is required</source>
            <translation>Se necesita acceso a Bluetooth</translation>
        </message>
        <message>
            <source>Bluetooth access was denied. Enable it in your desktop's settings.</source>
            <translation>Se denegó el acceso a Bluetooth. Actívalo en la configuración de tu escritorio.</translation>
        </message>
        <message>
            <source>Bluetooth access is restricted by the system</source>
            <translation>El sistema restringe el acceso a Bluetooth</translation>
        </message>
        <message>
            <source>Motion access was denied. Enable it in your desktop's settings.</source>
            <translation>Se denegó el acceso al movimiento. Actívalo en la configuración de tu escritorio.</translation>
        </message>
        <message>
            <source>Motion access is restricted by the system</source>
            <translation>El sistema restringe el acceso al movimiento</translation>
        </message>
        <message>
            <source>Connect AirPods that support dynamic head tracking</source>
            <translation>Conecta unos AirPods compatibles con el seguimiento dinámico de la cabeza</translation>
        </message>
        <message>
            <source>AirPods connected. Look straight ahead to calibrate.</source>
            <translation>AirPods conectados. Mira al frente para calibrar.</translation>
        </message>
        <message>
            <source>Look straight ahead, then select Calibrate AirPods</source>
            <translation>Mira al frente y luego elige «Calibrar AirPods»</translation>
        </message>
        <message>
            <source>AirPods head tracking is active</source>
            <translation>El seguimiento de la cabeza de los AirPods está activo</translation>
        </message>
        <message>
            <source>AirPods disconnected</source>
            <translation>AirPods desconectados</translation>
        </message>
        <message>
            <source>Camera access granted</source>
            <translation>Acceso a la cámara concedido</translation>
        </message>
        <message>
            <source>Allow camera access to detect body rotation and full-body movements on this computer.</source>
            <translation>Permite el acceso a la cámara para detectar la rotación del cuerpo y los movimientos de todo el cuerpo en este ordenador.</translation>
        </message>
        <message>
            <source>Camera access is unavailable. Enable it in your desktop's settings, or check the access rights of the camera device.</source>
            <translation>La cámara no está disponible. Actívala en la configuración de tu escritorio o revisa los permisos de acceso del dispositivo de cámara.</translation>
        </message>
        <message>
            <source>Unknown camera permission status</source>
            <translation>Estado del permiso de la cámara desconocido</translation>
        </message>
        <message>
            <source>Using AirPods-only drift compensation</source>
            <translation>Usando compensación de deriva solo con AirPods</translation>
        </message>
        <message>
            <source>Motion Skiing</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>Open Bluetooth Settings</source>
            <translation>Abrir la configuración de Bluetooth</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>交换方向</source>
            <translation>Intercambiar direcciones</translation>
        </message>
        <message>
            <source>选择纠偏摄像头</source>
            <translation>Cámara de corrección</translation>
        </message>
        <message>
            <source>2D 人体姿态 · 转身转向 · 完全下蹲</source>
            <translation>Pose corporal 2D · Girar para dirigir · Sentadilla completa</translation>
        </message>
        <message>
            <source>请站在摄像头前，确保全身都在画面内。</source>
            <translation>Ponte delante de la cámara con todo el cuerpo a la vista.</translation>
        </message>
        <message>
            <source>选择操控方式</source>
            <translation>Elegir controles</translation>
        </message>
        <message>
            <source>选择操控方式，完成校准后开始滑雪</source>
            <translation>Elige los controles y calibra para empezar a esquiar</translation>
        </message>
        <message>
            <source>转动上半身转向 · 跳跃 · 完全下蹲</source>
            <translation>Gira el tronco para dirigir · Salta · Sentadilla completa</translation>
        </message>
        <message>
            <source>侧倾转向 · 抬头跳跃 · 低头蹲滑</source>
            <translation>Inclínate para dirigir · Mira arriba para saltar · Mira abajo para agacharte</translation>
        </message>
        <message>
            <source>Motion data access is required</source>
            <translation>Se necesita acceso a los datos de movimiento</translation>
        </message>
        <message>
            <source>Open Privacy Settings</source>
            <translation>Abrir la configuración de privacidad</translation>
        </message>
    </context>
</TS>
