<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>请全身入镜</source>
            <translation>Encuadra todo tu cuerpo</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内并保持开始</source>
            <translation>Mueve cualquiera de tus muñecas dentro del círculo y mantenla para empezar</translation>
        </message>
        <message>
            <source>无法计算身高：请确保识别到眼睛和脚踝</source>
            <translation>No se puede medir tu estatura: asegúrate de que se vean los ojos y los tobillos</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内开始</source>
            <translation>Mueve cualquiera de tus muñecas dentro del círculo para empezar</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>No se pudieron leer los datos de la pose.</translation>
        </message>
        <message>
            <source>视频无法播放。</source>
            <translation>No se puede reproducir el vídeo.</translation>
        </message>
        <message>
            <source>请全身入镜
将任意手腕移动到圆圈内并保持开始</source>
            <translation>Encuadra todo tu cuerpo
Mueve cualquiera de tus muñecas dentro del círculo y mantenla para empezar</translation>
        </message>
        <message>
            <source>+%lld</source>
            <translation>+%lld</translation>
        </message>
        <message>
            <source>Score: %lld</source>
            <translation>Puntos: %lld</translation>
        </message>
        <message>
            <source>COMBO ×%lld</source>
            <translation>COMBO ×%lld</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>Mostrar vista previa</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>Ocultar vista previa</translation>
        </message>
        <message>
            <source>摄像头预览</source>
            <translation>Vista previa de la cámara</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Error al cargar</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>连击 ×%lld</source>
            <translation>Combo ×%lld</translation>
        </message>
        <message>
            <source>Dance 视频跟练需要使用相机识别全身动作。</source>
            <translation>El entrenamiento con vídeo de Dance necesita la cámara para reconocer todo tu cuerpo.</translation>
        </message>
        <message>
            <source>Kung Fu 视频跟练需要使用相机识别全身动作。</source>
            <translation>El entrenamiento con vídeo de Kung Fu necesita la cámara para reconocer todo tu cuerpo.</translation>
        </message>
        <message>
            <source>Work out 视频跟练需要使用相机识别全身动作。</source>
            <translation>El entrenamiento con vídeo de Work out necesita la cámara para reconocer todo tu cuerpo.</translation>
        </message>
        <message>
            <source>关卡选择</source>
            <translation>Elige un nivel</translation>
        </message>
        <message>
            <source>导入视频</source>
            <translation>Importar vídeo</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>删除关卡</source>
            <translation>Eliminar nivel</translation>
        </message>
        <message>
            <source>选择要导入的视频</source>
            <translation>Elige un vídeo para importar</translation>
        </message>
        <message>
            <source>视频</source>
            <translation>Vídeos</translation>
        </message>
        <message>
            <source>视频导入与分析</source>
            <translation>Importación y análisis de vídeo</translation>
        </message>
        <message>
            <source>准备中…</source>
            <translation>Preparando…</translation>
        </message>
        <message numerus="yes">
            <source>已处理 %d 帧</source>
            <translation>
                <numerusform>%d fotograma procesado</numerusform>
                <numerusform>%d fotogramas procesados</numerusform>
            </translation>
        </message>
        <message>
            <source>第 %d / %d 帧</source>
            <translation>Fotograma %d de %d</translation>
        </message>
        <message>
            <source>已用时 %@</source>
            <translation>Tiempo transcurrido: %@</translation>
        </message>
        <message>
            <source>正在分析视频中的人体关键点……</source>
            <translation>Analizando los puntos clave del cuerpo en el vídeo…</translation>
        </message>
        <message>
            <source>⚠️ 分析进行中，退出 Zadadur 将中止分析</source>
            <translation>⚠️ Análisis en curso; si sales de Zadadur, se interrumpirá</translation>
        </message>
        <message>
            <source>导入成功</source>
            <translation>Importación correcta</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>Reintentar</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>无法准备视频：</source>
            <translation>No se pudo preparar el vídeo: </translation>
        </message>
        <message>
            <source>存储失败：</source>
            <translation>No se pudo guardar: </translation>
        </message>
        <message>
            <source>分析失败：</source>
            <translation>Error en el análisis: </translation>
        </message>
        <message>
            <source>无法读取视频文件。请确认文件未损坏且格式受支持。</source>
            <translation>No se puede leer el archivo de vídeo. Comprueba que el archivo no esté dañado y que su formato sea compatible.</translation>
        </message>
        <message>
            <source>视觉分析功能不可用。</source>
            <translation>El análisis visual no está disponible.</translation>
        </message>
        <message>
            <source>视频中未检测到人物。请使用包含人体动作的视频。</source>
            <translation>No se detectó ninguna persona en el vídeo. Usa un vídeo que muestre movimientos del cuerpo.</translation>
        </message>
        <message>
            <source>所选项目不是普通文件。</source>
            <translation>El elemento elegido no es un archivo normal.</translation>
        </message>
        <message>
            <source>无法写入文件。</source>
            <translation>No se pudo escribir un archivo.</translation>
        </message>
        <message>
            <source>未知错误。</source>
            <translation>Error desconocido.</translation>
        </message>
        <message>
            <source>无法复制视频文件。</source>
            <translation>No se pudo copiar el archivo de vídeo.</translation>
        </message>
        <message>
            <source>无法写入关卡信息。</source>
            <translation>No se pudo escribir la información del nivel.</translation>
        </message>
        <message>
            <source>无法写入姿态数据。</source>
            <translation>No se pudieron escribir los datos de la pose.</translation>
        </message>
        <message>
            <source>不支持此视频文件的扩展名。</source>
            <translation>No se admite la extensión de este archivo de vídeo.</translation>
        </message>
        <message>
            <source>找不到关卡。</source>
            <translation>No se encuentra el nivel.</translation>
        </message>
        <message>
            <source>马步冲拳</source>
            <translation>Puñetazos en posición de jinete</translation>
        </message>
        <message>
            <source>上格下挡</source>
            <translation>Bloqueos alto y bajo</translation>
        </message>
        <message>
            <source>侧踢组合</source>
            <translation>Combinación de patadas laterales</translation>
        </message>
        <message>
            <source>开合跳</source>
            <translation>Saltos de tijera</translation>
        </message>
        <message>
            <source>深蹲</source>
            <translation>Sentadillas</translation>
        </message>
        <message>
            <source>举臂</source>
            <translation>Elevaciones de brazos</translation>
        </message>
        <message>
            <source>视频太长：按此视频的帧率，自定义关卡最长可容纳 %lld 分钟的视频。请剪短后再导入。</source>
            <translation>El vídeo es demasiado largo: con la velocidad de fotogramas de este vídeo, un nivel personalizado admite como máximo %lld minutos de vídeo. Acórtalo e impórtalo de nuevo.</translation>
        </message>
        <message>
            <source>视频画面太大，无法分析。请使用画面不超过 4096×4096 像素的视频。</source>
            <translation>La imagen del vídeo es demasiado grande para analizarla. Usa un vídeo de como máximo 4096×4096 píxeles.</translation>
        </message>
        <message>
            <source>视频文件不完整：只能读取其中的一部分。请使用完整的视频文件。</source>
            <translation>El archivo de vídeo está incompleto: solo se puede leer una parte. Usa el archivo de vídeo completo.</translation>
        </message>
        <message>
            <source>正在载入关卡…</source>
            <translation>Cargando el nivel…</translation>
        </message>
        <message>
            <source>完成</source>
            <comment>step completed</comment>
            <translation>Hecho</translation>
        </message>
    </context>
</TS>
