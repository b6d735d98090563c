<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>平视</source>
            <translation>Olhando para a frente</translation>
        </message>
        <message>
            <source>左转</source>
            <translation>Virar à esquerda</translation>
        </message>
        <message>
            <source>右转</source>
            <translation>Virar à direita</translation>
        </message>
        <message>
            <source>低头</source>
            <translation>Olhar para baixo</translation>
        </message>
        <message>
            <source>检测中...</source>
            <translation>Detectando...</translation>
        </message>
        <message>
            <source>燃料舱</source>
            <translation>Cápsula de combustível</translation>
        </message>
        <message>
            <source>生命舱</source>
            <translation>Cápsula de suporte à vida</translation>
        </message>
        <message>
            <source>能量核</source>
            <translation>Núcleo de energia</translation>
        </message>
        <message>
            <source>等待头部检测...</source>
            <translation>Aguardando a detecção da cabeça...</translation>
        </message>
        <message>
            <source>等待检测头部</source>
            <translation>Aguardando detectar sua cabeça</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>Pausado</translation>
        </message>
        <message>
            <source>继续游戏</source>
            <translation>Retomar o jogo</translation>
        </message>
        <message>
            <source>驾驶舱视角</source>
            <translation>Visão da cabine</translation>
        </message>
        <message>
            <source>自由视图</source>
            <translation>Visão livre</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Abrir as configurações de Bluetooth</translation>
        </message>
        <message>
            <source>训练完成</source>
            <translation>Treino concluído</translation>
        </message>
        <message>
            <source>全部补给已完成</source>
            <translation>Todos os suprimentos coletados</translation>
        </message>
        <message>
            <source>补给 %d：%@ %@</source>
            <translation>Suprimento %d: %@ %@</translation>
        </message>
        <message>
            <source>视角 横向 %.0f 纵向 %.0f 深度 %.0f</source>
            <translation>Visão x %.0f y %.0f profundidade %.0f</translation>
        </message>
        <message>
            <source>视角 偏航 %.0f° 俯仰 %.0f° 横滚 %.0f°</source>
            <translation>Visão guinada %.0f° arfagem %.0f° rolagem %.0f°</translation>
        </message>
        <message>
            <source>撞上陨石</source>
            <translation>Atingido por um meteoro</translation>
        </message>
        <message>
            <source>燃料耗尽</source>
            <translation>Sem combustível</translation>
        </message>
        <message>
            <source>方向锁定，抢到补给就能续航</source>
            <translation>Direção travada: pegue o suprimento para continuar voando</translation>
        </message>
        <message>
            <source>方向偏离，错过补给会损失燃料</source>
            <translation>Fora do curso: perder o suprimento custa combustível</translation>
        </message>
        <message>
            <source>撞上陨石，航行终止</source>
            <translation>Atingido por um meteoro: voo encerrado</translation>
        </message>
        <message>
            <source>采集%@，燃料 %d%%</source>
            <translation>%@ coletado, combustível %d%%</translation>
        </message>
        <message>
            <source>错过补给，燃料剩余 %d%%</source>
            <translation>Suprimento perdido, restam %d%% de combustível</translation>
        </message>
        <message>
            <source>请授权前置摄像头以继续。</source>
            <translation>Permita o acesso à câmera para continuar.</translation>
        </message>
        <message>
            <source>未获得相机权限</source>
            <translation>Sem permissão da câmera</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>Status da permissão da câmera desconhecido</translation>
        </message>
        <message>
            <source>检测到头部 偏航 %.1f° 俯仰 %.1f°</source>
            <translation>Cabeça detectada, guinada %.1f° arfagem %.1f°</translation>
        </message>
        <message>
            <source>请保持头部在画面内</source>
            <translation>Mantenha a cabeça na imagem</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>Nenhuma cabeça detectada</translation>
        </message>
        <message>
            <source>相机异常：</source>
            <translation>Erro da câmera:</translation>
        </message>
        <message>
            <source>校准完成，开始控制</source>
            <translation>Calibrado: comece a pilotar</translation>
        </message>
        <message>
            <source>请在桌面环境的隐私设置中允许摄像头访问，或检查摄像头设备的访问权限，以开启辅助纠偏。当前仍可使用 AirPods 操控。</source>
            <translation>Permita o acesso à câmera nas configurações de privacidade do seu desktop, ou verifique as permissões de acesso do dispositivo de câmera, para ativar a correção assistida. Você ainda pode pilotar com os AirPods.</translation>
        </message>
        <message>
            <source>当前 AirPods 输入不支持摄像头辅助纠偏</source>
            <translation>Esta entrada dos AirPods não suporta a correção assistida pela câmera</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>Nenhuma câmera utilizável encontrada</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>Correção assistida pela câmera</translation>
        </message>
        <message>
            <source>打开摄像头设置</source>
            <translation>Abrir as configurações da câmera</translation>
        </message>
        <message>
            <source>好</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>关闭摄像头辅助纠偏</source>
            <translation>Desativar a correção assistida pela câmera</translation>
        </message>
        <message>
            <source>开启摄像头辅助纠偏</source>
            <translation>Ativar a correção assistida pela câmera</translation>
        </message>
        <message>
            <source>已开启</source>
            <translation>Ativada</translation>
        </message>
        <message>
            <source>已关闭</source>
            <translation>Desativada</translation>
        </message>
        <message>
            <source>使用摄像头校正 AirPods 左右偏移</source>
            <translation>A câmera corrige o desvio lateral dos AirPods</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 漂移补偿</source>
            <translation>Usando só a compensação de desvio dos AirPods</translation>
        </message>
        <message>
            <source>隐藏摄像头预览</source>
            <translation>Ocultar a prévia da câmera</translation>
        </message>
        <message>
            <source>显示摄像头预览</source>
            <translation>Mostrar a prévia da câmera</translation>
        </message>
        <message>
            <source>任务失败</source>
            <translation>Missão fracassada</translation>
        </message>
        <message>
            <source>保持平视并校准</source>
            <translation>Olhe para a frente e calibre</translation>
        </message>
        <message>
            <source>公里</source>
            <translation>km</translation>
        </message>
        <message>
            <source>公里/小时</source>
            <translation>km/h</translation>
        </message>
        <message>
            <source>切换视角</source>
            <translation>Trocar visão</translation>
        </message>
        <message>
            <source>改用摄像头</source>
            <translation>Usar a câmera em vez disso</translation>
        </message>
        <message>
            <source>星舰场景加载失败</source>
            <translation>Não foi possível carregar a cena da nave</translation>
        </message>
        <message>
            <source>漏过</source>
            <translation>Perdidos</translation>
        </message>
        <message>
            <source>燃料</source>
            <translation>Combustível</translation>
        </message>
        <message>
            <source>相机权限被拒绝，无法开始教学。请前往设置授予权限。</source>
            <translation>O acesso à câmera foi negado, então o tutorial não pode começar. Conceda o acesso em Configurações.</translation>
        </message>
        <message>
            <source>稳定</source>
            <translation>Estabilidade</translation>
        </message>
        <message>
            <source>补给</source>
            <translation>Suprimentos</translation>
        </message>
        <message>
            <source>补给航线完成</source>
            <translation>Rota de suprimentos concluída</translation>
        </message>
        <message>
            <source>请重新开始，再次尝试。</source>
            <translation>Recomece e tente outra vez.</translation>
        </message>
        <message>
            <source>连击</source>
            <translation>Combo</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>速度</source>
            <translation>Velocidade</translation>
        </message>
        <message>
            <source>采集</source>
            <translation>Coletados</translation>
        </message>
        <message>
            <source>里程</source>
            <translation>Distância</translation>
        </message>
        <message>
            <source>里程：%.1f 公里</source>
            <translation>Distância: %.1f km</translation>
        </message>
        <message>
            <source>重新开始</source>
            <translation>Recomeçar</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>Tentar de novo</translation>
        </message>
        <message>
            <source>飞行数据</source>
            <translation>Dados de voo</translation>
        </message>
        <message>
            <source>完成教学后，平视保持 1 秒即可开始</source>
            <translation>Depois do tutorial, olhe para a frente por 1 segundo para começar</translation>
        </message>
        <message>
            <source>已获授权，可开始新手教学。</source>
            <translation>Acesso concedido. Você já pode começar o tutorial.</translation>
        </message>
        <message>
            <source>Look Forward</source>
            <translation>Olhe para a frente</translation>
        </message>
        <message>
            <source>Look Left</source>
            <translation>Olhe para a esquerda</translation>
        </message>
        <message>
            <source>Look Right</source>
            <translation>Olhe para a direita</translation>
        </message>
        <message>
            <source>Look Down</source>
            <translation>Olhe para baixo</translation>
        </message>
        <message>
            <source>Hold</source>
            <translation>Segure</translation>
        </message>
        <message>
            <source>AirPods 已校准，等待头部动作</source>
            <translation>AirPods calibrados, aguardando movimento da cabeça</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods calibrados</translation>
        </message>
        <message>
            <source>检测到头部 yaw %.1f° pitch %.1f°</source>
            <translation>Cabeça detectada yaw %.1f° pitch %.1f°</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>Entrada dos AirPods: %@</translation>
        </message>
        <message>
            <source>保持平视 1 秒开始 (%d%%)</source>
            <translation>Olhe para a frente por 1 segundo para começar (%d%%)</translation>
        </message>
        <message>
            <source>检测到平视保持，正在启动...</source>
            <translation>Olhar para a frente detectado, iniciando...</translation>
        </message>
        <message>
            <source>已完成所有步骤，随时可以开始。</source>
            <translation>Todas as etapas concluídas. Você pode começar quando quiser.</translation>
        </message>
        <message>
            <source>平视并保持 1 秒也可开始</source>
            <translation>Você também pode começar olhando para a frente por 1 segundo</translation>
        </message>
        <message>
            <source>步骤 %d/%d：请%@并保持 1 秒</source>
            <translation>Etapa %d/%d: %@ e segure por 1 segundo</translation>
        </message>
        <message>
            <source>请先授予相机权限</source>
            <translation>Conceda primeiro o acesso à câmera</translation>
        </message>
        <message>
            <source>校准完成，准备开始</source>
            <translation>Calibração concluída, pronto para começar</translation>
        </message>
        <message>
            <source>键盘调试</source>
            <translation>Depuração por teclado</translation>
        </message>
        <message>
            <source>新手教学</source>
            <translation>Tutorial</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>Começar a praticar</translation>
        </message>
        <message>
            <source>重新查看新手教学</source>
            <translation>Rever o tutorial</translation>
        </message>
        <message>
            <source>已完成</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>正在进行</source>
            <translation>Em andamento</translation>
        </message>
        <message>
            <source>等待检测</source>
            <translation>Aguardando detecção</translation>
        </message>
        <message>
            <source>进行中</source>
            <translation>Em andamento</translation>
        </message>
        <message>
            <source>未开始</source>
            <translation>Não iniciado</translation>
        </message>
        <message>
            <source>选择后可在游戏中随时切换</source>
            <translation>Você pode trocar a qualquer momento durante o jogo</translation>
        </message>
        <message>
            <source>识别头部姿态</source>
            <translation>Reconhece a postura da cabeça</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的颈部训练模块，在轻度颈部运动的同时完成专注和策略练习：

• 原理：通过头部转动来驾驶星舰穿越障碍物，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于缓解长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>Um módulo de treino do pescoço baseado em princípios do exercício: pratique foco e estratégia enquanto movimenta o pescoço com suavidade.

• Como funciona: vire a cabeça para pilotar a nave entre obstáculos, levando a coluna cervical a movimentos ativos de flexão, extensão e rotação em várias direções e ativando os músculos estabilizadores profundos do pescoço.
• Possíveis benefícios: pode ajudar a aliviar rigidez, cansaço e desconforto no pescoço e nos ombros causados por olhar para baixo por muito tempo, trabalho de escritório ou estudo.
• Para quem: pessoas que passam muitas horas sentadas à mesa, estudantes que estudam curvados sobre a mesa e quem olha para o celular com frequência.

Este app é um auxílio ao exercício, não um dispositivo médico, e não oferece diagnóstico nem tratamento médico. Se você tiver desconforto no pescoço, histórico de lesões ou preocupações com a saúde, consulte um profissional de saúde.</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Abrir as configurações de privacidade</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>Nenhuma postura de cabeça dos AirPods detectada</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>A corrida continua quando a postura da cabeça voltar</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>Erro dos AirPods: %@</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>Depuração por teclado · Câmera desligada</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>Aguardando a conexão dos AirPods</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>Conecte e calibre seus AirPods</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>Detectando</translation>
        </message>
        <message>
            <source>向左</source>
            <translation>Esquerda</translation>
        </message>
        <message>
            <source>向右</source>
            <translation>Direita</translation>
        </message>
        <message>
            <source>当前 %@ · %@</source>
            <translation>Atual: %@ · %@</translation>
        </message>
        <message>
            <source>左转</source>
            <comment>ski turn</comment>
            <translation>Virar à esquerda</translation>
        </message>
        <message>
            <source>右转</source>
            <comment>ski turn</comment>
            <translation>Virar à direita</translation>
        </message>
    </context>
</TS>
