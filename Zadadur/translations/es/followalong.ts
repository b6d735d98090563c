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
            <source>pose 数据解析失败：</source>
            <translation>No se pudieron leer los datos de la pose: </translation>
        </message>
        <message>
            <source>视频无法播放：</source>
            <translation>No se puede reproducir el vídeo: </translation>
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
            <source>缩放</source>
            <translation>Tamaño</translation>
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
    </context>
</TS>
