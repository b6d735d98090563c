<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待人体姿态...</source>
            <translation>Aguardando a postura do corpo…</translation>
        </message>
        <message>
            <source>自然站立准备</source>
            <translation>Fique em pé naturalmente para se preparar</translation>
        </message>
        <message>
            <source>开始跑酷</source>
            <translation>Começar a correr</translation>
        </message>
        <message>
            <source>自然站立校准中</source>
            <translation>Calibrando: fique em pé naturalmente</translation>
        </message>
        <message>
            <source>自然站立校准中...</source>
            <translation>Calibrando: fique em pé naturalmente…</translation>
        </message>
        <message>
            <source>未检测到人体姿态</source>
            <translation>Nenhuma postura do corpo detectada</translation>
        </message>
        <message>
            <source>画面恢复后继续</source>
            <translation>A corrida continua quando você voltar à imagem</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>A corrida continua quando a postura da cabeça voltar</translation>
        </message>
        <message>
            <source>等待有效 AirPods 头部姿态</source>
            <translation>Aguardando uma postura de cabeça válida dos AirPods</translation>
        </message>
        <message>
            <source>向左变道</source>
            <translation>Mudar para a faixa da esquerda</translation>
        </message>
        <message>
            <source>向右变道</source>
            <translation>Mudar para a faixa da direita</translation>
        </message>
        <message>
            <source>跳跃</source>
            <translation>Pular</translation>
        </message>
        <message>
            <source>下蹲</source>
            <translation>Agachar</translation>
        </message>
        <message>
            <source>完成深圳马拉松 42.195 km</source>
            <translation>Maratona de Shenzhen concluída: 42,195 km</translation>
        </message>
        <message>
            <source>跑酷终止</source>
            <translation>Corrida encerrada</translation>
        </message>
        <message>
            <source>撞上横杆</source>
            <translation>Bateu numa barra alta</translation>
        </message>
        <message>
            <source>撞上低栏</source>
            <translation>Bateu num obstáculo baixo</translation>
        </message>
        <message>
            <source>需要%@，当前是%@</source>
            <translation>Era preciso: %@. Você fez: %@</translation>
        </message>
        <message>
            <source>冲出跑道</source>
            <translation>Saiu da pista</translation>
        </message>
        <message>
            <source>障碍 %@</source>
            <translation>Obstáculos %@</translation>
        </message>
        <message>
            <source>请授权摄像头以识别全身姿态。</source>
            <translation>Permita o acesso à câmera para que a postura do seu corpo inteiro seja reconhecida.</translation>
        </message>
        <message>
            <source>相机权限不可用，请在桌面环境的设置中允许访问。</source>
            <translation>A câmera não está disponível. Permita o acesso nas configurações do seu ambiente de desktop.</translation>
        </message>
        <message>
            <source>已授权</source>
            <translation>Autorizado</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>Status da permissão da câmera desconhecido</translation>
        </message>
        <message>
            <source>动作锁定：%@</source>
            <translation>Ação travada: %@</translation>
        </message>
        <message>
            <source>AirPods 动作：%@</source>
            <translation>Ação dos AirPods: %@</translation>
        </message>
        <message>
            <source>自动化动作：%@</source>
            <translation>Ação automatizada: %@</translation>
        </message>
        <message>
            <source>自动化输入：%@</source>
            <translation>Entrada automatizada: %@</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>Pausado</translation>
        </message>
        <message>
            <source>等待选择操控方式</source>
            <translation>Aguardando a escolha do controle</translation>
        </message>
        <message>
            <source>请选择摄像头或 AirPods</source>
            <translation>Escolha câmera ou AirPods</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>Parado</translation>
        </message>
        <message>
            <source>请让肩部和髋部完整入镜，站稳片刻以启用跳跃</source>
            <translation>Mantenha os ombros e os quadris na imagem e fique parado um instante para ativar o pulo</translation>
        </message>
        <message>
            <source>体感输入：向左变道</source>
            <translation>Entrada corporal: faixa da esquerda</translation>
        </message>
        <message>
            <source>体感输入：向右变道</source>
            <translation>Entrada corporal: faixa da direita</translation>
        </message>
        <message>
            <source>站立已确认</source>
            <translation>Postura em pé confirmada</translation>
        </message>
        <message>
            <source>站立检测中</source>
            <translation>Verificando a postura em pé</translation>
        </message>
        <message>
            <source>体感输入：跳跃</source>
            <translation>Entrada corporal: pulo</translation>
        </message>
        <message>
            <source>体感输入：下蹲</source>
            <translation>Entrada corporal: agachamento</translation>
        </message>
        <message>
            <source>摆动跑步</source>
            <translation>Balance os braços e corra</translation>
        </message>
        <message>
            <source>站立，角色已停止</source>
            <translation>Em pé: o corredor parou</translation>
        </message>
        <message>
            <source>动作冷却中</source>
            <translation>Ação em recarga</translation>
        </message>
        <message>
            <source>继续跑酷</source>
            <translation>Continue correndo</translation>
        </message>
        <message>
            <source>摄像头尚未就绪</source>
            <translation>A câmera ainda não está pronta</translation>
        </message>
        <message>
            <source>相机异常：%@</source>
            <translation>Erro da câmera: %@</translation>
        </message>
        <message>
            <source>左右操控已镜像</source>
            <translation>Controles esquerda/direita espelhados</translation>
        </message>
        <message>
            <source>左右操控默认方向</source>
            <translation>Controles esquerda/direita na direção padrão</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods calibrados</translation>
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
            <source>AirPods 异常：%@</source>
            <translation>Erro dos AirPods: %@</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Abrir as configurações de Bluetooth</translation>
        </message>
        <message>
            <source>已切换为纯 AirPods 漂移补偿</source>
            <translation>Mudou para compensação de desvio só com AirPods</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>A correção assistida pela câmera está ativada</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>Nenhuma câmera utilizável encontrada</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>Depuração por teclado · Câmera desligada</translation>
        </message>
        <message>
            <source>按住 W 跑步，按住 Shift 加速巡览</source>
            <translation>Segure W para correr e Shift para percorrer a cena rapidamente</translation>
        </message>
        <message>
            <source>体感模式需要相机权限</source>
            <translation>O controle por movimento precisa de acesso à câmera</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Abrir as configurações de privacidade</translation>
        </message>
        <message>
            <source>PAUSE</source>
            <translation>PAUSA</translation>
        </message>
        <message>
            <source>RUN</source>
            <translation>CORRIDA</translation>
        </message>
        <message>
            <source>FALL</source>
            <translation>QUEDA</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>PARADO</translation>
        </message>
        <message>
            <source>原地摆臂、抬膝开始跑步 · 左右倾斜变道</source>
            <translation>Balance os braços e levante os joelhos no lugar para correr · Incline-se para a esquerda ou para a direita para mudar de faixa</translation>
        </message>
        <message>
            <source>前方：</source>
            <translation>À frente: </translation>
        </message>
        <message>
            <source>保持节奏</source>
            <translation>Mantenha o ritmo</translation>
        </message>
        <message>
            <source>站立</source>
            <translation>Em pé</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>Detectando</translation>
        </message>
        <message>
            <source>跑酷场景加载失败</source>
            <translation>Falha ao carregar o cenário da corrida</translation>
        </message>
        <message>
            <source>MARATHON FINISHED</source>
            <translation>MARATONA CONCLUÍDA</translation>
        </message>
        <message>
            <source>RUN FAILED</source>
            <translation>CORRIDA FRACASSADA</translation>
        </message>
        <message>
            <source>得分</source>
            <translation>Pontos</translation>
        </message>
        <message>
            <source>距离</source>
            <translation>Distância</translation>
        </message>
        <message>
            <source>通过</source>
            <translation>Superados</translation>
        </message>
        <message>
            <source>zavir</source>
            <translation>zavir</translation>
        </message>
        <message>
            <source>跑步数据</source>
            <translation>Dados da corrida</translation>
        </message>
        <message>
            <source>通过障碍</source>
            <translation>Obstáculos superados</translation>
        </message>
        <message>
            <source>左右倾斜变道 · 摆臂抬膝跑步 · 双脚同步跳起 · 静止即停</source>
            <translation>Incline-se para mudar de faixa · Balance os braços e levante os joelhos para correr · Pule com os dois pés · Fique parado para parar</translation>
        </message>
        <message>
            <source>头部姿态变道、跳跃和下蹲 · 固定巡航速度</source>
            <translation>Mude de faixa, pule e agache com a cabeça · Velocidade de cruzeiro constante</translation>
        </message>
    </context>
</TS>
