<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>使用摄像头或 AirPods 实时评估颈椎姿态并保留统计记录。</source>
            <translation>Evalúa la postura de tu cuello en tiempo real con la cámara o los AirPods y guarda un registro.</translation>
        </message>
        <message>
            <source>训练</source>
            <translation>Entrenamiento</translation>
        </message>
        <message>
            <source>让康复训练更有趣，让坚持变得更容易</source>
            <translation>Haz que la rehabilitación sea más divertida y que mantenerla sea más fácil</translation>
        </message>
        <message>
            <source>统计分析</source>
            <translation>Estadísticas</translation>
        </message>
        <message>
            <source>查看姿态监测的单次、当天、周和月统计。</source>
            <translation>Consulta las estadísticas de postura por sesión, día, semana y mes.</translation>
        </message>
        <message>
            <source>调整系统主题并查看应用信息。</source>
            <translation>Ajusta el tema y consulta la información de la app.</translation>
        </message>
        <message>
            <source>头控星舰</source>
            <translation>Head Starship</translation>
        </message>
        <message>
            <source>通过头部动作驾驶星舰穿越障碍，完成多方向颈部活动训练。</source>
            <translation>Pilota una nave espacial entre obstáculos con movimientos de la cabeza y entrena el cuello en todas las direcciones.</translation>
        </message>
        <message>
            <source>颈椎活动</source>
            <translation>Movilidad del cuello</translation>
        </message>
        <message>
            <source>合成十二生肖</source>
            <translation>Zodiac Merge</translation>
        </message>
        <message>
            <source>基于头部方向控制棋盘滑动，融合认知与颈椎训练。</source>
            <translation>Desliza el tablero girando la cabeza y combina entrenamiento cognitivo y cervical.</translation>
        </message>
        <message>
            <source>沿深圳马拉松路线跑步：左右倾斜变道，摆臂抬膝控制速度，跳跃和下蹲避障。支持键盘调试。</source>
            <translation>Corre la ruta del Maratón de Shenzhen: inclínate a izquierda o derecha para cambiar de carril, balancea los brazos y levanta las rodillas para controlar la velocidad, salta y agáchate para esquivar obstáculos. Admite depuración por teclado.</translation>
        </message>
        <message>
            <source>全身运动</source>
            <translation>Cuerpo completo</translation>
        </message>
        <message>
            <source>体感滑雪</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>通过身体转动、跳跃和下蹲，在 3D 山地雪道中畅享滑雪，也可使用 AirPods 头部追踪进行控制。</source>
            <translation>Gira, salta y agáchate para esquiar por laderas de montaña en 3D, o controla con el seguimiento de la cabeza de los AirPods.</translation>
        </message>
        <message>
            <source>平衡训练</source>
            <translation>Equilibrio</translation>
        </message>
        <message>
            <source>3D Vision 调试</source>
            <translation>Depuración de 3D Vision</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 3D 人体关键点、骨架连线和相机坐标，不启动游戏。</source>
            <translation>Muestra los puntos corporales 3D de MediaPipe, las conexiones del esqueleto y las coordenadas de la cámara, sin iniciar ningún juego.</translation>
        </message>
        <message>
            <source>开发调试</source>
            <translation>Desarrollo</translation>
        </message>
        <message>
            <source>3D 姿态</source>
            <translation>Pose 3D</translation>
        </message>
        <message>
            <source>2D Vision 调试</source>
            <translation>Depuración de 2D Vision</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 2D 人体关键点、骨架连线和单点置信度，不启动游戏。</source>
            <translation>Muestra los puntos corporales 2D de MediaPipe, las conexiones del esqueleto y la confianza de cada punto, sin iniciar ningún juego.</translation>
        </message>
        <message>
            <source>2D 姿态</source>
            <translation>Pose 2D</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>Pelota de entrenamiento de cuerpo completo</translation>
        </message>
        <message>
            <source>结合体感识别与 3D 场景互动的运动锻炼模块，引导全身大幅度主动活动。</source>
            <translation>Un módulo de ejercicio que combina la detección de movimiento con una escena 3D interactiva para guiar movimientos amplios y activos de todo el cuerpo.</translation>
        </message>
        <message>
            <source>协调性</source>
            <translation>Coordinación</translation>
        </message>
        <message>
            <source>Dance（视频跟练）</source>
            <translation>Dance (entrenamiento con vídeo)</translation>
        </message>
        <message>
            <source>播放舞蹈视频并记录动作匹配度。</source>
            <translation>Reproduce vídeos de baile y registra cuánto coinciden tus movimientos.</translation>
        </message>
        <message>
            <source>燃脂</source>
            <translation>Quema de grasa</translation>
        </message>
        <message>
            <source>节奏感</source>
            <translation>Ritmo</translation>
        </message>
        <message>
            <source>Kung Fu（功夫）</source>
            <translation>Kung Fu</translation>
        </message>
        <message>
            <source>跟练中华武术动作，提升协调与柔韧。</source>
            <translation>Sigue movimientos de artes marciales chinas para mejorar la coordinación y la flexibilidad.</translation>
        </message>
        <message>
            <source>武术</source>
            <translation>Artes marciales</translation>
        </message>
        <message>
            <source>Work out（健身）</source>
            <translation>Work out (fitness)</translation>
        </message>
        <message>
            <source>跟练燃脂与 HIT 训练，提升心肺与力量。</source>
            <translation>Sigue entrenamientos de quema de grasa y HIIT para ganar resistencia y fuerza.</translation>
        </message>
        <message>
            <source>力量</source>
            <translation>Fuerza</translation>
        </message>
        <message>
            <source>大号 · 1×</source>
            <translation>Grande · 1×</translation>
        </message>
        <message>
            <source>特大 · 1.5×</source>
            <translation>Extragrande · 1,5×</translation>
        </message>
        <message>
            <source>最大 · 2×</source>
            <translation>Máximo · 2×</translation>
        </message>
        <message>
            <source>大屏显示</source>
            <translation>Tamaño de visualización</translation>
        </message>
        <message>
            <source>使用更大的字号、图标和控件；内容按窗口空间重新排版</source>
            <translation>Usa texto, iconos y controles más grandes; el contenido se reorganiza para ajustarse a la ventana</translation>
        </message>
        <message>
            <source>浅色</source>
            <translation>Claro</translation>
        </message>
        <message>
            <source>深色</source>
            <translation>Oscuro</translation>
        </message>
        <message>
            <source>外观会随桌面环境的颜色设置自动切换。</source>
            <translation>La apariencia sigue automáticamente el ajuste de color del escritorio.</translation>
        </message>
        <message>
            <source>始终使用浅色外观。</source>
            <translation>Usar siempre la apariencia clara.</translation>
        </message>
        <message>
            <source>始终使用深色外观。</source>
            <translation>Usar siempre la apariencia oscura.</translation>
        </message>
        <message>
            <source>调整 Zadadur 的外观和偏好。</source>
            <translation>Ajusta la apariencia y las preferencias de Zadadur.</translation>
        </message>
        <message>
            <source>大屏与远距离使用</source>
            <translation>Pantallas grandes y visualización a distancia</translation>
        </message>
        <message>
            <source>大号（1×）相当于原先的「电视 · 远距离」，特大为它的 1.5 倍，最大为它的 2 倍。字号、图标和按钮使用实际尺寸重新排版。</source>
            <translation>Grande (1×) equivale al antiguo tamaño «TV · Distancia»; Extragrande es 1,5 veces y Máximo 2 veces ese tamaño. Texto, iconos y botones se reorganizan a su tamaño real.</translation>
        </message>
        <message>
            <source>建议使用全屏。空间不足时，卡片会换行，较长内容可以滚动。三档尺寸均以当前窗口的大号尺寸为基准。</source>
            <translation>Se recomienda la pantalla completa. Si falta espacio, las tarjetas pasan a la línea siguiente y el contenido largo se desplaza. Los tres tamaños parten del tamaño Grande de la ventana actual.</translation>
        </message>
        <message>
            <source>外观</source>
            <translation>Apariencia</translation>
        </message>
        <message>
            <source>系统主题</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>选择“跟随系统”会使用桌面环境的首选语言。手动选择后，重启应用即可完整应用语言。</source>
            <translation>«Según el sistema» usa el idioma preferido del escritorio. Después de elegir un idioma, reinicia la app para aplicarlo en todas partes.</translation>
        </message>
        <message>
            <source>关于 Zadadur</source>
            <translation>Acerca de Zadadur</translation>
        </message>
        <message>
            <source>专注脊柱健康</source>
            <translation>Centrada en la salud de la columna</translation>
        </message>
        <message>
            <source>分享应用</source>
            <translation>Compartir la app</translation>
        </message>
        <message>
            <source>© 2026 Zadadur 团队。保留所有权利。</source>
            <translation>© 2026 el equipo de Zadadur. Todos los derechos reservados.</translation>
        </message>
        <message>
            <source>分享文字已拷贝到剪贴板</source>
            <translation>Texto para compartir copiado al portapapeles</translation>
        </message>
        <message>
            <source>我发现了一个很棒的脊柱健康应用 Zadadur - 监测姿态、引导训练，一起来试试吧！</source>
            <translation>He encontrado una app genial para la salud de la columna, Zadadur: vigila tu postura y guía tu entrenamiento. ¡Pruébala!</translation>
        </message>
        <message>
            <source>隐藏 Zadadur</source>
            <translation>Ocultar Zadadur</translation>
        </message>
        <message>
            <source>全部显示</source>
            <translation>Mostrar todo</translation>
        </message>
        <message>
            <source>退出 Zadadur</source>
            <translation>Salir de Zadadur</translation>
        </message>
        <message>
            <source>关闭窗口</source>
            <translation>Cerrar ventana</translation>
        </message>
        <message>
            <source>编辑</source>
            <translation>Edición</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>拷贝</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>全选</source>
            <translation>Seleccionar todo</translation>
        </message>
        <message>
            <source>显示</source>
            <translation>Visualización</translation>
        </message>
        <message>
            <source>进入全屏</source>
            <translation>Pantalla completa</translation>
        </message>
        <message>
            <source>窗口</source>
            <translation>Ventana</translation>
        </message>
        <message>
            <source>最小化</source>
            <translation>Minimizar</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>全部置于前面</source>
            <translation>Traer todo al frente</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>AirPods 状态未知</source>
            <translation>Estado de los AirPods desconocido</translation>
        </message>
        <message>
            <source>AirPods 状态不可用</source>
            <translation>Estado de los AirPods no disponible</translation>
        </message>
        <message>
            <source>关闭 Zadadur？</source>
            <translation>¿Cerrar Zadadur?</translation>
        </message>
        <message>
            <source>你可以保留灵动岛在后台继续运行，或者完全退出应用。</source>
            <translation>Puedes dejar el panel flotante funcionando en segundo plano o salir de la app por completo.</translation>
        </message>
        <message>
            <source>保留灵动岛</source>
            <translation>Mantener el panel flotante</translation>
        </message>
        <message>
            <source>完全退出</source>
            <translation>Salir por completo</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>缩放</source>
            <comment>scaling switch</comment>
            <translation>Tamaño</translation>
        </message>
    </context>
</TS>
