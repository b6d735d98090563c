<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待人体姿态...</source>
            <translation>Esperando la postura del cuerpo…</translation>
        </message>
        <message>
            <source>自然站立准备</source>
            <translation>Ponte de pie con naturalidad para prepararte</translation>
        </message>
        <message>
            <source>开始跑酷</source>
            <translation>Empezar a correr</translation>
        </message>
        <message>
            <source>自然站立校准中</source>
            <translation>Calibrando: quédate de pie con naturalidad</translation>
        </message>
        <message>
            <source>自然站立校准中...</source>
            <translation>Calibrando: quédate de pie con naturalidad…</translation>
        </message>
        <message>
            <source>未检测到人体姿态</source>
            <translation>No se detecta la postura del cuerpo</translation>
        </message>
        <message>
            <source>画面恢复后继续</source>
            <translation>La carrera sigue cuando vuelvas a estar en la imagen</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>La carrera sigue cuando vuelva la postura de la cabeza</translation>
        </message>
        <message>
            <source>等待有效 AirPods 头部姿态</source>
            <translation>Esperando una postura de cabeza válida de los AirPods</translation>
        </message>
        <message>
            <source>向左变道</source>
            <translation>Cambiar al carril izquierdo</translation>
        </message>
        <message>
            <source>向右变道</source>
            <translation>Cambiar al carril derecho</translation>
        </message>
        <message>
            <source>跳跃</source>
            <translation>Saltar</translation>
        </message>
        <message>
            <source>下蹲</source>
            <translation>Agacharse</translation>
        </message>
        <message>
            <source>完成深圳马拉松 42.195 km</source>
            <translation>Maratón de Shenzhen completado: 42,195 km</translation>
        </message>
        <message>
            <source>跑酷终止</source>
            <translation>Carrera terminada</translation>
        </message>
        <message>
            <source>撞上横杆</source>
            <translation>Chocaste con una barra alta</translation>
        </message>
        <message>
            <source>撞上低栏</source>
            <translation>Chocaste con una valla baja</translation>
        </message>
        <message>
            <source>需要%@，当前是%@</source>
            <translation>Se necesitaba: %@. Hiciste: %@</translation>
        </message>
        <message>
            <source>冲出跑道</source>
            <translation>Te saliste de la pista</translation>
        </message>
        <message>
            <source>障碍 %@</source>
            <translation>Obstáculos %@</translation>
        </message>
        <message>
            <source>请授权摄像头以识别全身姿态。</source>
            <translation>Permite el acceso a la cámara para que se reconozca la postura de todo tu cuerpo.</translation>
        </message>
        <message>
            <source>相机权限不可用，请在桌面环境的设置中允许访问。</source>
            <translation>La cámara no está disponible. Permite el acceso en la configuración de tu entorno de escritorio.</translation>
        </message>
        <message>
            <source>已授权</source>
            <translation>Autorizado</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>Estado del permiso de la cámara desconocido</translation>
        </message>
        <message>
            <source>动作锁定：%@</source>
            <translation>Acción bloqueada: %@</translation>
        </message>
        <message>
            <source>AirPods 动作：%@</source>
            <translation>Acción de AirPods: %@</translation>
        </message>
        <message>
            <source>自动化动作：%@</source>
            <translation>Acción automatizada: %@</translation>
        </message>
        <message>
            <source>自动化输入：%@</source>
            <translation>Entrada automatizada: %@</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>En pausa</translation>
        </message>
        <message>
            <source>等待选择操控方式</source>
            <translation>Esperando que elijas el control</translation>
        </message>
        <message>
            <source>请选择摄像头或 AirPods</source>
            <translation>Elige cámara o AirPods</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>Detenido</translation>
        </message>
        <message>
            <source>请让肩部和髋部完整入镜，站稳片刻以启用跳跃</source>
            <translation>Mantén los hombros y las caderas en la imagen y quédate quieto un momento para activar el salto</translation>
        </message>
        <message>
            <source>体感输入：向左变道</source>
            <translation>Entrada corporal: cambio al carril izquierdo</translation>
        </message>
        <message>
            <source>体感输入：向右变道</source>
            <translation>Entrada corporal: cambio al carril derecho</translation>
        </message>
        <message>
            <source>站立已确认</source>
            <translation>Postura de pie confirmada</translation>
        </message>
        <message>
            <source>站立检测中</source>
            <translation>Comprobando tu postura de pie</translation>
        </message>
        <message>
            <source>体感输入：跳跃</source>
            <translation>Entrada corporal: salto</translation>
        </message>
        <message>
            <source>体感输入：下蹲</source>
            <translation>Entrada corporal: agacharse</translation>
        </message>
        <message>
            <source>摆动跑步</source>
            <translation>Balancea los brazos y corre</translation>
        </message>
        <message>
            <source>站立，角色已停止</source>
            <translation>De pie: el corredor se ha detenido</translation>
        </message>
        <message>
            <source>动作冷却中</source>
            <translation>Acción en enfriamiento</translation>
        </message>
        <message>
            <source>继续跑酷</source>
            <translation>Sigue corriendo</translation>
        </message>
        <message>
            <source>摄像头尚未就绪</source>
            <translation>La cámara aún no está lista</translation>
        </message>
        <message>
            <source>相机异常：%@</source>
            <translation>Error de cámara: %@</translation>
        </message>
        <message>
            <source>左右操控已镜像</source>
            <translation>Controles izquierda/derecha invertidos</translation>
        </message>
        <message>
            <source>左右操控默认方向</source>
            <translation>Controles izquierda/derecha en la dirección predeterminada</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods calibrados</translation>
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
            <source>AirPods 异常：%@</source>
            <translation>Error de AirPods: %@</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Abrir la configuración de Bluetooth</translation>
        </message>
        <message>
            <source>已切换为纯 AirPods 漂移补偿</source>
            <translation>Se cambió a la compensación de deriva solo con AirPods</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>La corrección asistida por cámara está activada</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>No se encontró ninguna cámara utilizable</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>Depuración por teclado · Cámara apagada</translation>
        </message>
        <message>
            <source>按住 W 跑步，按住 Shift 加速巡览</source>
            <translation>Mantén pulsada W para correr y Mayús para recorrer la escena rápido</translation>
        </message>
        <message>
            <source>体感模式需要相机权限</source>
            <translation>El control por movimiento necesita acceso a la cámara</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Abrir la configuración de privacidad</translation>
        </message>
        <message>
            <source>PAUSE</source>
            <translation>PAUSA</translation>
        </message>
        <message>
            <source>RUN</source>
            <translation>CORRE</translation>
        </message>
        <message>
            <source>FALL</source>
            <translation>CAÍDA</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>ALTO</translation>
        </message>
        <message>
            <source>原地摆臂、抬膝开始跑步 · 左右倾斜变道</source>
            <translation>Balancea los brazos y levanta las rodillas en el sitio para correr · Inclínate a la izquierda o a la derecha para cambiar de carril</translation>
        </message>
        <message>
            <source>前方：</source>
            <translation>Más adelante: </translation>
        </message>
        <message>
            <source>保持节奏</source>
            <translation>Mantén el ritmo</translation>
        </message>
        <message>
            <source>站立</source>
            <translation>De pie</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>Detectando</translation>
        </message>
        <message>
            <source>跑酷场景加载失败</source>
            <translation>No se pudo cargar la escena de la carrera</translation>
        </message>
        <message>
            <source>MARATHON FINISHED</source>
            <translation>MARATÓN COMPLETADO</translation>
        </message>
        <message>
            <source>RUN FAILED</source>
            <translation>CARRERA FALLIDA</translation>
        </message>
        <message>
            <source>得分</source>
            <translation>Puntos</translation>
        </message>
        <message>
            <source>距离</source>
            <translation>Distancia</translation>
        </message>
        <message>
            <source>通过</source>
            <translation>Superados</translation>
        </message>
        <message>
            <source>zavir</source>
            <translation>zavir</translation>
        </message>
        <message>
            <source>跑步数据</source>
            <translation>Datos de la carrera</translation>
        </message>
        <message>
            <source>通过障碍</source>
            <translation>Obstáculos superados</translation>
        </message>
        <message>
            <source>左右倾斜变道 · 摆臂抬膝跑步 · 双脚同步跳起 · 静止即停</source>
            <translation>Inclínate para cambiar de carril · Balancea los brazos y levanta las rodillas para correr · Salta con los dos pies a la vez · Quédate quieto para parar</translation>
        </message>
        <message>
            <source>头部姿态变道、跳跃和下蹲 · 固定巡航速度</source>
            <translation>Cambia de carril, salta y agáchate con la cabeza · Velocidad de crucero constante</translation>
        </message>
    </context>
</TS>
