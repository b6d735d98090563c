<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>摄像头异常，请用鼠标重开</source>
            <translation>Problema na câmera: reinicie com o mouse</translation>
        </message>
        <message>
            <source>正在连接手势摄像头…</source>
            <translation>Conectando a câmera de gestos…</translation>
        </message>
        <message>
            <source>请抬手，让手掌完整进入画面</source>
            <translation>Levante a mão para que a palma inteira apareça</translation>
        </message>
        <message>
            <source>已检测到手部 · 移动手控制光标</source>
            <translation>Mão detectada · mova a mão para mover o ponteiro</translation>
        </message>
        <message>
            <source>保持手部位置…</source>
            <translation>Mantenha a mão parada…</translation>
        </message>
        <message>
            <source>将 👆 移到按钮上，停留 3 秒</source>
            <translation>Mova 👆 até o botão e mantenha por 3 segundos</translation>
        </message>
        <message>
            <source>%lld × %lld</source>
            <translation>%lld × %lld</translation>
        </message>
        <message>
            <source>Width %lld, height %lld</source>
            <translation>Largura %lld, altura %lld</translation>
        </message>
        <message>
            <source>Resize camera preview</source>
            <translation>Redimensionar a prévia da câmera</translation>
        </message>
        <message>
            <source>Drag to resize camera preview</source>
            <translation>Arraste para redimensionar a prévia da câmera</translation>
        </message>
        <message>
            <source>返回体感操控</source>
            <translation>Voltar ao controle por movimento</translation>
        </message>
        <message>
            <source>游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。</source>
            <translation>A página do jogo parou de responder ou encontrou um erro. Tente novamente; os detalhes estão no registro.</translation>
        </message>
    </context>
</TS>
