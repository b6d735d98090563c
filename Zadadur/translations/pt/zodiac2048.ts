<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>准备就绪，开始合成吧！</source>
            <translation>Tudo pronto. Comece a combinar!</translation>
        </message>
        <message>
            <source>AirPods 已校准，可以开始操控</source>
            <translation>AirPods calibrados. Você já pode jogar</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>Conecte e calibre seus AirPods</translation>
        </message>
        <message>
            <source>等待相机权限...</source>
            <translation>Aguardando a permissão da câmera...</translation>
        </message>
        <message>
            <source>请在桌面环境的设置中允许访问摄像头</source>
            <translation>Permita o acesso à câmera nas configurações do seu ambiente de desktop</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>Nenhuma cabeça detectada</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>Nenhuma postura de cabeça dos AirPods detectada</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>Entrada dos AirPods: %@</translation>
        </message>
        <message>
            <source>AirPods 异常</source>
            <translation>Erro dos AirPods</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Abrir as configurações de Bluetooth</translation>
        </message>
        <message>
            <source>打开运动与健身设置</source>
            <translation>Abrir as configurações de Movimento e condicionamento</translation>
        </message>
        <message>
            <source>请前往桌面环境的设置开启摄像头权限。</source>
            <translation>Ative o acesso à câmera nas configurações do seu ambiente de desktop.</translation>
        </message>
        <message>
            <source>合成十二生肖需要相机权限来捕捉头部动作。</source>
            <translation>Zodiac Merge precisa de acesso à câmera para acompanhar os movimentos da sua cabeça.</translation>
        </message>
        <message>
            <source>头部操作 · 合成十二生肖</source>
            <translation>Controle pela cabeça · Zodiac Merge</translation>
        </message>
        <message>
            <source>操作指南</source>
            <translation>Como jogar</translation>
        </message>
        <message>
            <source>如何玩
⬆️：抬头并保持 2 秒
👈：向左转头并保持 2 秒
👉：向右转头并保持 2 秒
⬇️：轻轻低头并保持 2 秒</source>
            <translation>Como jogar
⬆️: levante a cabeça e segure por 2 segundos
👈: vire a cabeça para a esquerda e segure por 2 segundos
👉: vire a cabeça para a direita e segure por 2 segundos
⬇️: abaixe a cabeça com suavidade e segure por 2 segundos</translation>
        </message>
        <message>
            <source>当前分数</source>
            <translation>Pontuação</translation>
        </message>
        <message>
            <source>最高分数</source>
            <translation>Melhor pontuação</translation>
        </message>
        <message>
            <source>头部保持在画面内即可开始操控</source>
            <translation>Mantenha a cabeça na imagem para começar a jogar</translation>
        </message>
        <message>
            <source>音效</source>
            <translation>Efeitos sonoros</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>Ocultar prévia</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>Mostrar prévia</translation>
        </message>
        <message>
            <source>切换摄像头</source>
            <translation>Trocar de câmera</translation>
        </message>
        <message>
            <source>恭喜</source>
            <translation>Parabéns</translation>
        </message>
        <message>
            <source>你唤醒了十二生肖的极致力量！</source>
            <translation>Você despertou todo o poder dos doze animais do zodíaco!</translation>
        </message>
        <message>
            <source>游戏结束</source>
            <translation>Fim de jogo</translation>
        </message>
        <message>
            <source>棋盘已满，练习再来一次吧。</source>
            <translation>O tabuleiro está cheio. Pratique mais uma vez!</translation>
        </message>
    </context>
</TS>
