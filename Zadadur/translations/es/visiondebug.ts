<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待启动</source>
            <translation>Esperando para empezar</translation>
        </message>
        <message>
            <source>等待摄像头权限</source>
            <translation>Esperando el permiso de la cámara</translation>
        </message>
        <message>
            <source>摄像头权限不可用</source>
            <translation>Permiso de cámara no disponible</translation>
        </message>
        <message>
            <source>等待 2D 人体姿态</source>
            <translation>Esperando una pose corporal 2D</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>Detenido</translation>
        </message>
        <message>
            <source>未识别到人体</source>
            <translation>No se detecta ningún cuerpo</translation>
        </message>
        <message>
            <source>2D 骨架可用 · 全身关键点可见</source>
            <translation>Esqueleto 2D listo · todo el cuerpo visible</translation>
        </message>
        <message>
            <source>请确保手腕和脚踝完整入镜</source>
            <translation>Asegúrate de que las muñecas y los tobillos estén completamente en la imagen</translation>
        </message>
        <message>
            <source>2D Vision 错误：%@</source>
            <translation>Error de 2D Vision: %@</translation>
        </message>
        <message>
            <source>缺少 2D 调试资源：%@</source>
            <translation>Falta un recurso de diagnóstico 2D: %@</translation>
        </message>
        <message>
            <source>2D 页面加载失败：%@</source>
            <translation>No se pudo cargar la página 2D: %@</translation>
        </message>
        <message>
            <source>2D 画布进程已终止</source>
            <translation>El proceso del lienzo 2D ha terminado</translation>
        </message>
        <message>
            <source>2D 页面未能确认二维画布</source>
            <translation>La página 2D no pudo confirmar su lienzo 2D</translation>
        </message>
        <message>
            <source>2D 页面错误 [%@]：%@</source>
            <translation>Error de la página 2D [%@]: %@</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>Error desconocido</translation>
        </message>
        <message>
            <source>更新 2D 画布显示设置失败：%@</source>
            <translation>No se pudieron actualizar los ajustes de visualización del lienzo 2D: %@</translation>
        </message>
        <message>
            <source>更新 2D 关键点画布失败：%@</source>
            <translation>No se pudo actualizar el lienzo de puntos 2D: %@</translation>
        </message>
        <message>
            <source>2D 关键点 %d/%d</source>
            <translation>Puntos 2D %d/%d</translation>
        </message>
        <message>
            <source>置信度 %.0f%%</source>
            <translation>Confianza %.0f%%</translation>
        </message>
        <message>
            <source>骨盆</source>
            <translation>Pelvis</translation>
        </message>
        <message>
            <source>颈部</source>
            <translation>Cuello</translation>
        </message>
        <message>
            <source>鼻尖</source>
            <translation>Nariz</translation>
        </message>
        <message>
            <source>左眼</source>
            <translation>Ojo izquierdo</translation>
        </message>
        <message>
            <source>右眼</source>
            <translation>Ojo derecho</translation>
        </message>
        <message>
            <source>左耳</source>
            <translation>Oreja izquierda</translation>
        </message>
        <message>
            <source>右耳</source>
            <translation>Oreja derecha</translation>
        </message>
        <message>
            <source>左肩</source>
            <translation>Hombro izquierdo</translation>
        </message>
        <message>
            <source>右肩</source>
            <translation>Hombro derecho</translation>
        </message>
        <message>
            <source>左肘</source>
            <translation>Codo izquierdo</translation>
        </message>
        <message>
            <source>右肘</source>
            <translation>Codo derecho</translation>
        </message>
        <message>
            <source>左腕</source>
            <translation>Muñeca izquierda</translation>
        </message>
        <message>
            <source>右腕</source>
            <translation>Muñeca derecha</translation>
        </message>
        <message>
            <source>左髋</source>
            <translation>Cadera izquierda</translation>
        </message>
        <message>
            <source>右髋</source>
            <translation>Cadera derecha</translation>
        </message>
        <message>
            <source>左膝</source>
            <translation>Rodilla izquierda</translation>
        </message>
        <message>
            <source>右膝</source>
            <translation>Rodilla derecha</translation>
        </message>
        <message>
            <source>左踝</source>
            <translation>Tobillo izquierdo</translation>
        </message>
        <message>
            <source>右踝</source>
            <translation>Tobillo derecho</translation>
        </message>
        <message>
            <source>--     --     --</source>
            <translation>--     --     --</translation>
        </message>
        <message>
            <source>等待姿态输入</source>
            <translation>Esperando datos de postura</translation>
        </message>
        <message>
            <source>自然站立，校准中 %d/20</source>
            <translation>Quédate de pie con naturalidad, calibrando %d/20</translation>
        </message>
        <message>
            <source>身体位置暂不可用，转向已释放</source>
            <translation>Posición del cuerpo no disponible por ahora, dirección liberada</translation>
        </message>
        <message>
            <source>请自然站立，露出肩部和髋部完成校准</source>
            <translation>Quédate de pie con naturalidad con los hombros y las caderas a la vista para calibrar</translation>
        </message>
        <message>
            <source>双向同时越线，转向回中</source>
            <translation>Cruce por ambos lados, la dirección vuelve al centro</translation>
        </message>
        <message>
            <source>已越线，等待持续确认</source>
            <translation>Cruzado, esperando a que se mantenga</translation>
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
            <source>居中 / 无动作</source>
            <translation>Centro / sin acción</translation>
        </message>
        <message>
            <source>%@不可用</source>
            <translation>%@ no disponible</translation>
        </message>
        <message>
            <source>%@已越线</source>
            <translation>%@ cruzado</translation>
        </message>
        <message>
            <source>%@未越线</source>
            <translation>%@ sin cruzar</translation>
        </message>
        <message>
            <source>（估算）</source>
            <translation> (estimado)</translation>
        </message>
        <message>
            <source>（低置信）</source>
            <translation> (baja confianza)</translation>
        </message>
        <message>
            <source>中线：等待定位</source>
            <translation>Línea media: localizando</translation>
        </message>
        <message>
            <source>中线：双髋</source>
            <translation>Línea media: ambas caderas</translation>
        </message>
        <message>
            <source>中线：骨盆关键点</source>
            <translation>Línea media: punto de la pelvis</translation>
        </message>
        <message>
            <source>中线：单侧髋部推算</source>
            <translation>Línea media: deducida de una cadera</translation>
        </message>
        <message>
            <source>中线：短时追踪估算</source>
            <translation>Línea media: estimación por seguimiento breve</translation>
        </message>
        <message>
            <source>%@ · 转向使用 ≥ 20%% 的连续稳定点；肘腕估算最多 0.3 秒 · 校准和跳跃使用 ≥ 50%% 的实测点</source>
            <translation>%@ · La dirección usa puntos estables de ≥ 20%%; codos y muñecas se estiman como máximo 0,3 s · La calibración y los saltos usan puntos medidos de ≥ 50%%</translation>
        </message>
        <message>
            <source>%@：%@ · %@</source>
            <translation>%@: %@ · %@</translation>
        </message>
        <message>
            <source>左转条件</source>
            <translation>Giro a la izquierda</translation>
        </message>
        <message>
            <source>右转条件</source>
            <translation>Giro a la derecha</translation>
        </message>
        <message>
            <source>MediaPipe 2D 骨架调试</source>
            <translation>Diagnóstico del esqueleto 2D de MediaPipe</translation>
        </message>
        <message>
            <source>等待摄像头</source>
            <translation>Esperando una cámara</translation>
        </message>
        <message>
            <source>返回训练模块</source>
            <translation>Volver al entrenamiento</translation>
        </message>
        <message>
            <source>标签</source>
            <translation>Etiquetas</translation>
        </message>
        <message>
            <source>显示二维画布上的关节名称</source>
            <translation>Mostrar los nombres de las articulaciones en el lienzo 2D</translation>
        </message>
        <message>
            <source>坐标</source>
            <translation>Coordenadas</translation>
        </message>
        <message>
            <source>显示 MediaPipe 归一化坐标和单点置信度</source>
            <translation>Mostrar las coordenadas normalizadas de MediaPipe y la confianza de cada articulación</translation>
        </message>
        <message>
            <source>镜像参照</source>
            <translation>Referencia en espejo</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>Refleja solo la referencia de la cámara de la izquierda; las coordenadas 2D no cambian</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>Refleja solo la referencia de la cámara de la derecha; las coordenadas 2D no cambian</translation>
        </message>
        <message>
            <source>暂停 2D Vision</source>
            <translation>Pausar 2D Vision</translation>
        </message>
        <message>
            <source>继续 2D Vision</source>
            <translation>Reanudar 2D Vision</translation>
        </message>
        <message>
            <source>滑雪操控判定</source>
            <translation>Decisión del control de esquí</translation>
        </message>
        <message>
            <source>左右镜像：开</source>
            <translation>Espejo izquierda/derecha: activado</translation>
        </message>
        <message>
            <source>左右镜像：关</source>
            <translation>Espejo izquierda/derecha: desactivado</translation>
        </message>
        <message>
            <source>与滑雪游戏的镜像操控相同；只反转输出方向，不改变原始骨架</source>
            <translation>Igual que los controles en espejo del juego de esquí; solo se invierte la dirección de salida, el esqueleto no cambia</translation>
        </message>
        <message>
            <source>已触发</source>
            <translation>Activado</translation>
        </message>
        <message>
            <source>未触发</source>
            <translation>No activado</translation>
        </message>
        <message>
            <source>摄像头参照画面</source>
            <translation>Referencia de la cámara</translation>
        </message>
        <message>
            <source>左侧不绘制任何关键点</source>
            <translation>No se dibujan puntos a la izquierda</translation>
        </message>
        <message>
            <source>右侧不绘制任何关键点</source>
            <translation>No se dibujan puntos a la derecha</translation>
        </message>
        <message>
            <source>归一化图像坐标</source>
            <translation>Coordenadas de imagen normalizadas</translation>
        </message>
        <message>
            <source>x / y / conf</source>
            <translation>x / y / conf</translation>
        </message>
        <message>
            <source>中轴/头部</source>
            <translation>Línea media/cabeza</translation>
        </message>
        <message>
            <source>身体左侧</source>
            <translation>Lado izquierdo del cuerpo</translation>
        </message>
        <message>
            <source>身体右侧</source>
            <translation>Lado derecho del cuerpo</translation>
        </message>
        <message>
            <source>右侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>El esqueleto de la derecha mira hacia el mismo lado que la imagen de la cámara, en proporción; la tabla muestra los valores brutos de MediaPipe; se dibujan los puntos con confianza ≥ 20%</translation>
        </message>
        <message>
            <source>左侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>El esqueleto de la izquierda mira hacia el mismo lado que la imagen de la cámara, en proporción; la tabla muestra los valores brutos de MediaPipe; se dibujan los puntos con confianza ≥ 20%</translation>
        </message>
        <message>
            <source>需要摄像头权限</source>
            <translation>Se necesita permiso de cámara</translation>
        </message>
        <message>
            <source>2D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>El diagnóstico de 2D Vision analiza la imagen de la cámara solo en este ordenador para mostrar los puntos del cuerpo y el esqueleto.</translation>
        </message>
        <message>
            <source>允许使用摄像头</source>
            <translation>Permitir el acceso a la cámara</translation>
        </message>
        <message>
            <source>打开系统设置</source>
            <translation>Abrir la configuración del sistema</translation>
        </message>
        <message>
            <source>等待 3D 人体姿态</source>
            <translation>Esperando una pose corporal 3D</translation>
        </message>
        <message>
            <source>未识别到完整人体</source>
            <translation>No se reconoce el cuerpo completo</translation>
        </message>
        <message>
            <source>请后退，确保头、手腕和脚踝完整入镜</source>
            <translation>Retrocede para que la cabeza, las muñecas y los tobillos estén completamente en la imagen</translation>
        </message>
        <message>
            <source>3D 骨架可用 · 入镜状态未知</source>
            <translation>Esqueleto 3D disponible · encuadre desconocido</translation>
        </message>
        <message>
            <source>3D 骨架完整 · 全身入镜</source>
            <translation>Esqueleto 3D completo · todo el cuerpo en la imagen</translation>
        </message>
        <message>
            <source>3D 骨架部分可用</source>
            <translation>Esqueleto 3D disponible en parte</translation>
        </message>
        <message>
            <source>3D Vision 错误：%@</source>
            <translation>Error de 3D Vision: %@</translation>
        </message>
        <message>
            <source>缺少 3D 调试资源：%@</source>
            <translation>Falta un recurso de diagnóstico 3D: %@</translation>
        </message>
        <message>
            <source>3D 页面加载失败：%@</source>
            <translation>No se pudo cargar la página 3D: %@</translation>
        </message>
        <message>
            <source>3D WebGL 进程已终止</source>
            <translation>El proceso WebGL 3D ha terminado</translation>
        </message>
        <message>
            <source>3D 页面未能确认 WebGL 资源</source>
            <translation>La página 3D no pudo confirmar sus recursos WebGL</translation>
        </message>
        <message>
            <source>3D 页面错误 [%@]：%@</source>
            <translation>Error de la página 3D [%@]: %@</translation>
        </message>
        <message>
            <source>更新 3D 显示设置失败：%@</source>
            <translation>No se pudo actualizar la configuración de la vista 3D: %@</translation>
        </message>
        <message>
            <source>重置 3D 视角失败：%@</source>
            <translation>No se pudo restablecer la vista 3D: %@</translation>
        </message>
        <message>
            <source>更新 3D 骨架失败：%@</source>
            <translation>No se pudo actualizar el esqueleto 3D: %@</translation>
        </message>
        <message>
            <source>3D 关键点 %d/%d</source>
            <translation>Puntos clave 3D %d/%d</translation>
        </message>
        <message>
            <source>全身已进入安全区域</source>
            <translation>Todo el cuerpo dentro de la zona segura</translation>
        </message>
        <message>
            <source>四肢接近或超出画面边缘</source>
            <translation>Las extremidades están cerca del borde de la imagen o fuera de él</translation>
        </message>
        <message>
            <source>无法检查全身入镜状态</source>
            <translation>No se puede comprobar si todo el cuerpo está en la imagen</translation>
        </message>
        <message>
            <source>脊柱</source>
            <translation>Columna</translation>
        </message>
        <message>
            <source>肩中心</source>
            <translation>Centro de los hombros</translation>
        </message>
        <message>
            <source>头中心</source>
            <translation>Centro de la cabeza</translation>
        </message>
        <message>
            <source>头顶</source>
            <translation>Coronilla</translation>
        </message>
        <message>
            <source>3D Vision 骨架调试</source>
            <translation>Diagnóstico del esqueleto de 3D Vision</translation>
        </message>
        <message>
            <source>显示关节名称和深度</source>
            <translation>Mostrar nombres y profundidades de las articulaciones</translation>
        </message>
        <message>
            <source>显示 3D 关节坐标面板</source>
            <translation>Mostrar el panel de coordenadas 3D de las articulaciones</translation>
        </message>
        <message>
            <source>相机位置</source>
            <translation>Posición de la cámara</translation>
        </message>
        <message>
            <source>使用 cameraOriginMatrix 显示摄像机相对骨盆的位置</source>
            <translation>Muestra la posición de la cámara respecto a la pelvis, a partir de cameraOriginMatrix</translation>
        </message>
        <message>
            <source>镜像预览</source>
            <translation>Vista previa en espejo</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改三维坐标</source>
            <translation>Refleja solo la imagen de referencia de la cámara a la izquierda; no cambia las coordenadas 3D</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改三维坐标</source>
            <translation>Refleja solo la imagen de referencia de la cámara a la derecha; no cambia las coordenadas 3D</translation>
        </message>
        <message>
            <source>重置 Three.js 观察视角</source>
            <translation>Restablecer la vista de Three.js</translation>
        </message>
        <message>
            <source>暂停 3D Vision</source>
            <translation>Pausar 3D Vision</translation>
        </message>
        <message>
            <source>继续 3D Vision</source>
            <translation>Reanudar 3D Vision</translation>
        </message>
        <message>
            <source>无 2D Vision · 入镜检查来自 3D 结果投影</source>
            <translation>Sin 2D Vision · la comprobación del encuadre proviene de la proyección del resultado 3D</translation>
        </message>
        <message>
            <source>骨盆根坐标（米）</source>
            <translation>Coordenadas con origen en la pelvis (m)</translation>
        </message>
        <message>
            <source>x / y / z</source>
            <translation>x / y / z</translation>
        </message>
        <message>
            <source>骨盆距相机</source>
            <translation>Pelvis a cámara</translation>
        </message>
        <message>
            <source>中轴</source>
            <translation>Eje central</translation>
        </message>
        <message>
            <source>右侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>El esqueleto de la derecha usa directamente las posiciones 3D de las articulaciones: la pelvis es el origen y la unidad es el metro; la cámara amarilla usa solo cameraOriginMatrix</translation>
        </message>
        <message>
            <source>左侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>El esqueleto de la izquierda usa directamente las posiciones 3D de las articulaciones: la pelvis es el origen y la unidad es el metro; la cámara amarilla usa solo cameraOriginMatrix</translation>
        </message>
        <message>
            <source>3D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>El diagnóstico de 3D Vision analiza la imagen de la cámara solo en este ordenador para mostrar los puntos clave del cuerpo y el esqueleto.</translation>
        </message>
    </context>
</TS>
