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
            <source>动作数据无法读取。</source>
            <translation>Não foi possível ler os dados de pose.</translation>
        </message>
        <message>
            <source>视频无法播放。</source>
            <translation>Não é possível reproduzir o vídeo.</translation>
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
        <message>
            <source>关卡选择</source>
            <translation>Escolha um nível</translation>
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
            <translation>Excluir nível</translation>
        </message>
        <message>
            <source>选择要导入的视频</source>
            <translation>Escolha um vídeo para importar</translation>
        </message>
        <message>
            <source>视频</source>
            <translation>Vídeos</translation>
        </message>
        <message>
            <source>视频导入与分析</source>
            <translation>Importação e análise de vídeo</translation>
        </message>
        <message>
            <source>准备中…</source>
            <translation>Preparando…</translation>
        </message>
        <message numerus="yes">
            <source>已处理 %d 帧</source>
            <translation>
                <numerusform>%d quadro processado</numerusform>
                <numerusform>%d quadros processados</numerusform>
            </translation>
        </message>
        <message>
            <source>第 %d / %d 帧</source>
            <translation>Quadro %d de %d</translation>
        </message>
        <message>
            <source>已用时 %@</source>
            <translation>Tempo decorrido: %@</translation>
        </message>
        <message>
            <source>正在分析视频中的人体关键点……</source>
            <translation>Analisando os pontos-chave do corpo no vídeo…</translation>
        </message>
        <message>
            <source>⚠️ 分析进行中，退出 Zadadur 将中止分析</source>
            <translation>⚠️ Análise em andamento; sair do Zadadur vai interrompê-la</translation>
        </message>
        <message>
            <source>导入成功</source>
            <translation>Importação concluída</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>Feito</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>Tentar de novo</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>无法准备视频：</source>
            <translation>Não foi possível preparar o vídeo: </translation>
        </message>
        <message>
            <source>存储失败：</source>
            <translation>Não foi possível salvar: </translation>
        </message>
        <message>
            <source>分析失败：</source>
            <translation>Falha na análise: </translation>
        </message>
        <message>
            <source>无法读取视频文件。请确认文件未损坏且格式受支持。</source>
            <translation>Não é possível ler o arquivo de vídeo. Verifique se ele não está danificado e se o formato é compatível.</translation>
        </message>
        <message>
            <source>视觉分析功能不可用。</source>
            <translation>A análise visual não está disponível.</translation>
        </message>
        <message>
            <source>视频中未检测到人物。请使用包含人体动作的视频。</source>
            <translation>Nenhuma pessoa foi encontrada no vídeo. Use um vídeo que mostre movimentos do corpo.</translation>
        </message>
        <message>
            <source>所选项目不是普通文件。</source>
            <translation>O item escolhido não é um arquivo comum.</translation>
        </message>
        <message>
            <source>无法写入文件。</source>
            <translation>Não foi possível gravar um arquivo.</translation>
        </message>
        <message>
            <source>未知错误。</source>
            <translation>Erro desconhecido.</translation>
        </message>
        <message>
            <source>无法复制视频文件。</source>
            <translation>Não foi possível copiar o arquivo de vídeo.</translation>
        </message>
        <message>
            <source>无法写入关卡信息。</source>
            <translation>Não foi possível gravar as informações do nível.</translation>
        </message>
        <message>
            <source>无法写入姿态数据。</source>
            <translation>Não foi possível gravar os dados de pose.</translation>
        </message>
        <message>
            <source>不支持此视频文件的扩展名。</source>
            <translation>A extensão deste arquivo de vídeo não é compatível.</translation>
        </message>
        <message>
            <source>找不到关卡。</source>
            <translation>O nível não foi encontrado.</translation>
        </message>
        <message>
            <source>马步冲拳</source>
            <translation>Socos na base do cavaleiro</translation>
        </message>
        <message>
            <source>上格下挡</source>
            <translation>Defesas alta e baixa</translation>
        </message>
        <message>
            <source>侧踢组合</source>
            <translation>Combinação de chutes laterais</translation>
        </message>
        <message>
            <source>开合跳</source>
            <translation>Polichinelos</translation>
        </message>
        <message>
            <source>深蹲</source>
            <translation>Agachamentos</translation>
        </message>
        <message>
            <source>举臂</source>
            <translation>Elevação dos braços</translation>
        </message>
        <message>
            <source>视频太长：按此视频的帧率，自定义关卡最长可容纳 %lld 分钟的视频。请剪短后再导入。</source>
            <translation>O vídeo é longo demais: na taxa de quadros deste vídeo, um nível personalizado comporta no máximo %lld minutos de vídeo. Encurte-o e importe-o novamente.</translation>
        </message>
        <message>
            <source>视频画面太大，无法分析。请使用画面不超过 4096×4096 像素的视频。</source>
            <translation>A imagem do vídeo é grande demais para ser analisada. Use um vídeo com no máximo 4096×4096 pixels.</translation>
        </message>
        <message>
            <source>视频文件不完整：只能读取其中的一部分。请使用完整的视频文件。</source>
            <translation>O arquivo de vídeo está incompleto: só é possível ler parte dele. Use o arquivo de vídeo completo.</translation>
        </message>
        <message>
            <source>正在载入关卡…</source>
            <translation>Carregando o nível…</translation>
        </message>
        <message>
            <source>完成</source>
            <comment>step completed</comment>
            <translation>Feito</translation>
        </message>
    </context>
</TS>
