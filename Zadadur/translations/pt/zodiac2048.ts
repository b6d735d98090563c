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
            <translation>Controles</translation>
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
        <message>
            <source>打开隐私设置</source>
            <translation>Abrir as configurações de privacidade</translation>
        </message>
        <message>
            <source>保持低头 1 秒开始 (%d%%)</source>
            <translation>Mantenha a cabeça abaixada por 1 segundo para começar (%d%%)</translation>
        </message>
        <message>
            <source>轻轻低头并保持 1 秒也可开始</source>
            <translation>Você também pode começar abaixando levemente a cabeça por 1 segundo</translation>
        </message>
        <message>
            <source>检测到低头，正在启动...</source>
            <translation>Cabeça abaixada detectada, iniciando...</translation>
        </message>
        <message>
            <source>校准完成，准备开始练习</source>
            <translation>Calibrado. Prepare-se para praticar</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的头控 3D 训练模块，帮助你更好地进行颈部运动：

• 原理：通过头部转动触发棋盘的上、下、左、右滑动，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于减轻长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>Um módulo de treino 3D controlado pela cabeça, criado com base em princípios de exercício, que ajuda você a movimentar melhor o pescoço:

• Como funciona: virar a cabeça desliza o tabuleiro para cima, para baixo, para a esquerda ou para a direita, levando a coluna cervical a movimentos ativos de flexão, extensão e rotação em várias direções e ativando os músculos estabilizadores profundos do pescoço.
• Possíveis benefícios: pode ajudar a aliviar dores, cansaço e desconforto no pescoço e nos ombros ligados a olhar para baixo por muito tempo ou a passar longas horas sentado trabalhando ou estudando.
• Para quem: pessoas que passam muitas horas sentadas no trabalho, estudantes que passam muito tempo curvados sobre a mesa, quem olha para o celular com frequência, entre outros.

Este app é um auxílio ao exercício, não um dispositivo médico, e não oferece diagnóstico nem tratamento médico. Se você tiver desconforto no pescoço, histórico de lesões ou preocupações com a saúde, consulte um médico qualificado.</translation>
        </message>
    </context>
</TS>
