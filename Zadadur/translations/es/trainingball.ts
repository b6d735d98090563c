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
        <message>
            <source>请站在屏幕前 2 米左右，确保全身在画面中</source>
            <translation>Colócate a unos 2 metros delante de la pantalla, con todo el cuerpo en la imagen</translation>
        </message>
        <message>
            <source>全部完成，点击开始</source>
            <translation>Todo listo, toca para empezar</translation>
        </message>
        <message>
            <source>左手碰触左上圆</source>
            <translation>Toca el círculo superior izquierdo con la mano izquierda</translation>
        </message>
        <message>
            <source>右手碰触右上圆</source>
            <translation>Toca el círculo superior derecho con la mano derecha</translation>
        </message>
        <message>
            <source>右脚碰触右下圆</source>
            <translation>Toca el círculo inferior derecho con el pie derecho</translation>
        </message>
        <message>
            <source>左脚碰触左下圆</source>
            <translation>Toca el círculo inferior izquierdo con el pie izquierdo</translation>
        </message>
        <message>
            <source>双手同时触碰上方两个圆</source>
            <translation>Toca a la vez los dos círculos superiores con las dos manos</translation>
        </message>
        <message>
            <source>双脚同时触碰下方两个圆</source>
            <translation>Toca a la vez los dos círculos inferiores con los dos pies</translation>
        </message>
        <message>
            <source>请将%@移动到绿色圆形</source>
            <translation>Lleva %@ al círculo verde</translation>
        </message>
        <message>
            <source>完成！继续：%@</source>
            <translation>¡Hecho! Siguiente: %@</translation>
        </message>
        <message>
            <source>左手</source>
            <translation>la mano izquierda</translation>
        </message>
        <message>
            <source>右手</source>
            <translation>la mano derecha</translation>
        </message>
        <message>
            <source>右脚</source>
            <translation>el pie derecho</translation>
        </message>
        <message>
            <source>左脚</source>
            <translation>el pie izquierdo</translation>
        </message>
        <message>
            <source>开始游戏</source>
            <translation>Empezar el juego</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>Pelota de entrenamiento de cuerpo completo</translation>
        </message>
        <message>
            <source>这是一款结合体感识别与 3D 场景互动的运动锻炼模块，让运动变得有趣。

• 原理：通过摄像头捕捉全身动作，驱动角色采集小球，引导颈肩、躯干与四肢做出大幅度的主动活动。
• 可能获益：改善身体协调性，缓解久坐带来的颈背僵硬，提升核心力量。
• 适用人群：久坐办公族、缺乏运动人群、需要全身协调训练的用户。</source>
            <translation>Un módulo de ejercicio que combina el reconocimiento de movimiento con una escena 3D interactiva para que moverse sea divertido.

• Cómo funciona: la cámara capta los movimientos de todo tu cuerpo, que guían al personaje para recoger bolas y llevan el cuello, los hombros, el tronco y las extremidades a hacer movimientos activos amplios.
• Posibles beneficios: mejor coordinación corporal, menos rigidez de cuello y espalda por estar mucho tiempo sentado y un core más fuerte.
• Para quién: personas que trabajan sentadas en la oficina, personas que se mueven poco y quienes quieran entrenar la coordinación de todo el cuerpo.</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>Acceso a la cámara</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>Esta función usa la cámara para reconocer tu postura. Permite el acceso a la cámara.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>Se denegó el acceso a la cámara. Vuelve a activarlo en Configuración › Privacidad › Cámara de tu escritorio o revisa los permisos de acceso del dispositivo de cámara.</translation>
        </message>
        <message>
            <source>权限状态未知</source>
            <translation>Estado del permiso desconocido</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>Abrir configuración</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>Permitir el acceso a la cámara</translation>
        </message>
        <message>
            <source>开始前请确认：
• 把摄像头固定在合适位置
• 站立距离屏幕 1.5~2 米，保证全身入镜
• 保持室内明亮，避免背光</source>
            <translation>Antes de empezar, comprueba que:
• la cámara está fija en una posición adecuada
• estás de pie a 1,5–2 metros de la pantalla, con todo el cuerpo en la imagen
• la habitación está bien iluminada y no estás a contraluz</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>Empezar a practicar</translation>
        </message>
        <message>
            <source>开始新手引导</source>
            <translation>Empezar el tutorial</translation>
        </message>
        <message>
            <source>重新学习</source>
            <translation>Volver a aprender</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>No se pudieron leer los datos de la pose.</translation>
        </message>
    </context>
</TS>
