<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>请全身入镜</source>
            <translation>Enquadre o corpo inteiro</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内并保持开始</source>
            <translation>Mova qualquer um dos pulsos para dentro do círculo e mantenha para começar</translation>
        </message>
        <message>
            <source>无法计算身高：请确保识别到眼睛和脚踝</source>
            <translation>Não foi possível medir sua altura: verifique se os olhos e os tornozelos estão visíveis</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内开始</source>
            <translation>Mova qualquer um dos pulsos para dentro do círculo para começar</translation>
        </message>
        <message>
            <source>pose 数据解析失败：</source>
            <translation>Não foi possível ler os dados de pose: </translation>
        </message>
        <message>
            <source>视频无法播放：</source>
            <translation>Não é possível reproduzir o vídeo: </translation>
        </message>
        <message>
            <source>请全身入镜
将任意手腕移动到圆圈内并保持开始</source>
            <translation>Enquadre o corpo inteiro
Mova qualquer um dos pulsos para dentro do círculo e mantenha para começar</translation>
        </message>
        <message>
            <source>+%lld</source>
            <translation>+%lld</translation>
        </message>
        <message>
            <source>Score: %lld</source>
            <translation>Pontos: %lld</translation>
        </message>
        <message>
            <source>COMBO ×%lld</source>
            <translation>COMBO ×%lld</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>Tamanho</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>Mostrar prévia</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>Ocultar prévia</translation>
        </message>
        <message>
            <source>摄像头预览</source>
            <translation>Prévia da câmera</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Falha ao carregar</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>连击 ×%lld</source>
            <translation>Combo ×%lld</translation>
        </message>
        <message>
            <source>Dance 视频跟练需要使用相机识别全身动作。</source>
            <translation>O treino com vídeo de Dance precisa da câmera para reconhecer seu corpo inteiro.</translation>
        </message>
        <message>
            <source>Kung Fu 视频跟练需要使用相机识别全身动作。</source>
            <translation>O treino com vídeo de Kung Fu precisa da câmera para reconhecer seu corpo inteiro.</translation>
        </message>
        <message>
            <source>Work out 视频跟练需要使用相机识别全身动作。</source>
            <translation>O treino com vídeo de Work out precisa da câmera para reconhecer seu corpo inteiro.</translation>
        </message>
    </context>
</TS>
