<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>AirPods 监测未启动</source>
            <translation>O monitoramento com AirPods não está em execução</translation>
        </message>
        <message>
            <source>当前设备或耳机不支持头部姿态传感器</source>
            <translation>Este dispositivo ou estes fones não têm sensor de postura da cabeça</translation>
        </message>
        <message>
            <source>需要授权蓝牙访问</source>
            <translation>O acesso ao Bluetooth precisa da sua permissão</translation>
        </message>
        <message>
            <source>蓝牙权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>O acesso ao Bluetooth foi negado. Permita-o nas configurações do seu ambiente de desktop</translation>
        </message>
        <message>
            <source>蓝牙访问受系统限制</source>
            <translation>O acesso ao Bluetooth está restrito pelo sistema</translation>
        </message>
        <message>
            <source>运动数据权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>O acesso aos dados de movimento foi negado. Permita-o nas configurações do seu ambiente de desktop</translation>
        </message>
        <message>
            <source>运动数据访问受系统限制</source>
            <translation>O acesso aos dados de movimento está restrito pelo sistema</translation>
        </message>
        <message>
            <source>请连接支持动态头部追踪的 AirPods</source>
            <translation>Conecte AirPods compatíveis com o rastreamento dinâmico da cabeça</translation>
        </message>
        <message>
            <source>AirPods 已连接，请保持平视以完成校准</source>
            <translation>AirPods conectados. Continue olhando para a frente para concluir a calibração</translation>
        </message>
        <message>
            <source>请保持自然平视，然后点击校准 AirPods</source>
            <translation>Olhe para a frente naturalmente e clique em "Calibrar AirPods"</translation>
        </message>
        <message>
            <source>正在使用 AirPods 监测头部姿态</source>
            <translation>Monitorando a postura da cabeça com os AirPods</translation>
        </message>
        <message>
            <source>AirPods 已断开连接</source>
            <translation>AirPods desconectados</translation>
        </message>
        <message>
            <source>操作无法完成。（%@错误%d。）</source>
            <translation>Não foi possível concluir a operação. (Erro %@ %d.)</translation>
        </message>
        <message>
            <source>平视 · 左</source>
            <translation>Reto · Esquerda</translation>
        </message>
        <message>
            <source>平视 · 中</source>
            <translation>Reto · Centro</translation>
        </message>
        <message>
            <source>平视 · 右</source>
            <translation>Reto · Direita</translation>
        </message>
        <message>
            <source>检测不到头部</source>
            <translation>Nenhuma cabeça detectada</translation>
        </message>
        <message>
            <source>请调整姿势或光线</source>
            <translation>Ajuste sua postura ou a iluminação</translation>
        </message>
        <message>
            <source>抬头 · 左</source>
            <translation>Cabeça para cima · Esquerda</translation>
        </message>
        <message>
            <source>抬头 · 右</source>
            <translation>Cabeça para cima · Direita</translation>
        </message>
        <message>
            <source>轻微低头 (&lt;10%)</source>
            <translation>Levemente abaixada (&lt;10%)</translation>
        </message>
        <message>
            <source>中度低头 (10-20%)</source>
            <translation>Moderadamente abaixada (10-20%)</translation>
        </message>
        <message>
            <source>保持警觉，注意改善姿态</source>
            <translation>Fique atento e melhore sua postura</translation>
        </message>
        <message>
            <source>严重低头 (&gt;20%)</source>
            <translation>Muito abaixada (&gt;20%)</translation>
        </message>
        <message>
            <source>请迅速抬头，避免颈椎受压</source>
            <translation>Levante a cabeça agora para aliviar o pescoço</translation>
        </message>
        <message>
            <source>摄像头</source>
            <translation>Câmera</translation>
        </message>
        <message>
            <source>AirPods</source>
            <translation>AirPods</translation>
        </message>
        <message>
            <source>基于摄像头在本机识别头部姿态，不上传视频。</source>
            <translation>Reconhece a postura da sua cabeça com a câmera neste computador; nenhum vídeo é enviado.</translation>
        </message>
        <message>
            <source>使用 AirPods 运动传感器并自动补偿漂移；摄像头辅助纠偏可选。</source>
            <translation>Usa os sensores de movimento dos AirPods e compensa o desvio automaticamente; a correção assistida pela câmera é opcional.</translation>
        </message>
        <message>
            <source>保存会话数据失败：</source>
            <translation>Falha ao salvar os dados da sessão: </translation>
        </message>
        <message>
            <source>未选择摄像头</source>
            <translation>Nenhuma câmera selecionada</translation>
        </message>
        <message>
            <source>无摄像头</source>
            <translation>Sem câmera</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>Nenhuma câmera utilizável encontrada</translation>
        </message>
        <message>
            <source>未检测到摄像头</source>
            <translation>Nenhuma câmera encontrada</translation>
        </message>
        <message>
            <source>未检测到头部，请调整坐姿、距离或光线。</source>
            <translation>Nenhuma cabeça detectada. Ajuste sua postura, a distância ou a iluminação.</translation>
        </message>
        <message>
            <source>AirPods 未连接，请连接 AirPods，或者切换到摄像头方式</source>
            <translation>Os AirPods não estão conectados. Conecte seus AirPods ou mude para a câmera.</translation>
        </message>
        <message>
            <source>蓝牙权限尚未授权</source>
            <translation>A permissão de Bluetooth ainda não foi concedida</translation>
        </message>
        <message>
            <source>蓝牙权限已关闭</source>
            <translation>A permissão de Bluetooth está desativada</translation>
        </message>
        <message>
            <source>蓝牙权限受限</source>
            <translation>A permissão de Bluetooth está restrita</translation>
        </message>
        <message>
            <source>未连接运动传感器</source>
            <translation>Nenhum sensor de movimento conectado</translation>
        </message>
        <message>
            <source>运动传感器可用</source>
            <translation>Sensor de movimento disponível</translation>
        </message>
        <message>
            <source>等待运动传感器数据</source>
            <translation>Aguardando dados do sensor de movimento</translation>
        </message>
        <message>
            <source>校准时请保持头部稳定</source>
            <translation>Mantenha a cabeça parada durante a calibração</translation>
        </message>
        <message>
            <source>正在等待 AirPods 运动传感器数据</source>
            <translation>Aguardando dados do sensor de movimento dos AirPods</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Abrir as configurações de Bluetooth</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>Este recurso usa a câmera para reconhecer sua postura. Permita o acesso à câmera.</translation>
        </message>
        <message>
            <source>受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。</source>
            <translation>O sistema restringe o acesso à câmera. Verifique as restrições de acesso a dispositivos do sistema.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>O acesso à câmera foi negado. Ative-o de novo em Configurações › Privacidade › Câmera do seu desktop ou verifique as permissões de acesso do dispositivo de câmera.</translation>
        </message>
        <message>
            <source>已获授权，可开始监测。</source>
            <translation>Acesso concedido. Você já pode iniciar o monitoramento.</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>Status da permissão da câmera desconhecido</translation>
        </message>
        <message>
            <source>颈椎健康监测</source>
            <translation>Monitoramento da saúde do pescoço</translation>
        </message>
        <message>
            <source>健康监测</source>
            <translation>Monitoramento de saúde</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>严重低头</source>
            <translation>Pescoço muito inclinado</translation>
        </message>
        <message>
            <source>中度低头</source>
            <translation>Pescoço moderadamente inclinado</translation>
        </message>
        <message>
            <source>AirPods 未连接</source>
            <translation>AirPods não conectados</translation>
        </message>
        <message>
            <source>AirPods 已连接</source>
            <translation>AirPods conectados</translation>
        </message>
        <message>
            <source>开始监测</source>
            <translation>Iniciar monitoramento</translation>
        </message>
        <message>
            <source>停止监测</source>
            <translation>Parar monitoramento</translation>
        </message>
        <message>
            <source>会话未被保存：%@</source>
            <translation>A sessão não está sendo salva: %@</translation>
        </message>
        <message>
            <source>摄像头没有画面，请检查摄像头或视频文件能否使用。</source>
            <translation>A câmera não envia imagem; verifique se a câmera ou o arquivo de vídeo funciona.</translation>
        </message>
        <message>
            <source>轻微低头</source>
            <translation>Levemente abaixada</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>Permitir acesso à câmera</translation>
        </message>
        <message>
            <source>查看设置</source>
            <translation>Ver configurações</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>Abrir configurações</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>Abrir configurações</translation>
        </message>
        <message>
            <source>运动传感器监测中</source>
            <translation>Monitoramento pelo sensor de movimento</translation>
        </message>
        <message>
            <source>重新校准</source>
            <translation>Recalibrar</translation>
        </message>
        <message>
            <source>校准 AirPods</source>
            <translation>Calibrar AirPods</translation>
        </message>
        <message>
            <source>选择监测方式后即可开始实时监测颈椎姿态</source>
            <translation>Escolha uma forma de monitoramento para acompanhar a postura do pescoço ao vivo</translation>
        </message>
        <message>
            <source>正在根据你的姿态实时更新长颈鹿示意图</source>
            <translation>A girafa acompanha sua postura ao vivo</translation>
        </message>
        <message>
            <source>摄像头模式在本机识别头部姿态；AirPods 模式基于耳机运动传感器。</source>
            <translation>O modo câmera reconhece a postura da sua cabeça neste computador; o modo AirPods usa os sensores de movimento dos fones.</translation>
        </message>
        <message>
            <source>开始 AirPods 监测后，请保持自然平视并完成校准。</source>
            <translation>Depois de iniciar o monitoramento com AirPods, olhe para a frente naturalmente e conclua a calibração.</translation>
        </message>
        <message>
            <source>AirPods 会自动吸收缓慢漂移；可开启摄像头辅助纠偏来提高回正精度。</source>
            <translation>Os AirPods absorvem o desvio lento automaticamente; ative a correção assistida pela câmera para uma posição frontal mais precisa.</translation>
        </message>
        <message>
            <source>所有识别均在本机完成，不会上传视频或运动数据。</source>
            <translation>Todo o reconhecimento acontece neste computador; nenhum vídeo ou dado de movimento é enviado.</translation>
        </message>
        <message>
            <source>不要让颈部长时间保持同一个姿势，例如久坐在办公桌前时。</source>
            <translation>Não mantenha o pescoço na mesma posição por muito tempo, por exemplo quando fica sentado à mesa por horas.</translation>
        </message>
        <message>
            <source>使用智能手机的时间越长，疼痛和疲劳越明显。这项研究为合适的使用时长提供了数据。建议保持正确姿势，并安排至少 20 分钟的休息。</source>
            <translation>A dor e a fadiga aumentaram com o uso mais longo do smartphone. O estudo traz dados sobre um tempo de uso adequado. Recomendam-se postura correta e pausas de pelo menos 20 minutos.</translation>
        </message>
        <message>
            <source>在虚拟课堂活动中长时间保持同一姿势会加大颈部角度偏差和身体不适，所用设备的类型会影响其程度。</source>
            <translation>Manter a mesma postura durante atividades de aula virtual aumenta o desvio do ângulo do pescoço e o desconforto corporal, e o tipo de dispositivo muda o quanto.</translation>
        </message>
        <message>
            <source>工作站应让人以平衡的姿势坐着，并合理安排视觉任务，使头部与身体保持竖直对齐。</source>
            <translation>Uma estação de trabalho deve permitir sentar numa posição equilibrada e dispor as tarefas visuais de modo que a cabeça fique alinhada verticalmente sobre o corpo.</translation>
        </message>
        <message>
            <source>选择监测方式</source>
            <translation>Escolha como monitorar</translation>
        </message>
        <message>
            <source>选择后可在监测页面中随时切换</source>
            <translation>Você pode trocar a qualquer momento na tela de monitoramento</translation>
        </message>
        <message>
            <source>摄像头监测</source>
            <translation>Monitoramento pela câmera</translation>
        </message>
        <message>
            <source>识别颈椎姿态</source>
            <translation>Reconhece a postura do pescoço</translation>
        </message>
        <message>
            <source>使用摄像头</source>
            <translation>Usar a câmera</translation>
        </message>
        <message>
            <source>AirPods 监测</source>
            <translation>Monitoramento com AirPods</translation>
        </message>
        <message>
            <source>读取头部运动传感器</source>
            <translation>Lê os sensores de movimento da cabeça</translation>
        </message>
        <message>
            <source>使用 AirPods</source>
            <translation>Usar AirPods</translation>
        </message>
        <message>
            <source>不要向左转头</source>
            <translation>Não vire à esquerda</translation>
        </message>
        <message>
            <source>不要向右转头</source>
            <translation>Não vire à direita</translation>
        </message>
        <message>
            <source>不要低头</source>
            <translation>Não olhe para baixo</translation>
        </message>
        <message>
            <source>不要抬头</source>
            <translation>Não olhe para cima</translation>
        </message>
        <message>
            <source>请保持自然姿态，正视前方</source>
            <translation>Mantenha uma postura natural e olhe para a frente</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>Correção assistida pela câmera</translation>
        </message>
        <message>
            <source>已使用视觉正前方校正 AirPods Yaw</source>
            <translation>A visão frontal da câmera corrige a guinada dos AirPods</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 限速漂移补偿</source>
            <translation>Usando compensação de desvio só com AirPods, com taxa limitada</translation>
        </message>
        <message>
            <source>开始校准</source>
            <translation>Iniciar calibração</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>Aguardando a conexão dos AirPods</translation>
        </message>
        <message>
            <source>选择摄像头</source>
            <translation>Escolher câmera</translation>
        </message>
        <message>
            <source>刷新摄像头列表</source>
            <translation>Atualizar a lista de câmeras</translation>
        </message>
        <message>
            <source>摄像头操控</source>
            <translation>Controle pela câmera</translation>
        </message>
        <message>
            <source>AirPods 操控</source>
            <translation>Controle pelos AirPods</translation>
        </message>
        <message>
            <source>切换操控方式</source>
            <translation>Trocar o modo de controle</translation>
        </message>
        <message>
            <source>切换摄像头或 Airpods 操控</source>
            <translation>Alternar entre controle pela câmera e pelos AirPods</translation>
        </message>
        <message>
            <source>实时姿态</source>
            <translation>Postura ao vivo</translation>
        </message>
        <message>
            <source>AirPods 运动传感器</source>
            <translation>Sensor de movimento dos AirPods</translation>
        </message>
        <message>
            <source>颈椎姿态识别中</source>
            <translation>Reconhecendo a postura do pescoço</translation>
        </message>
        <message>
            <source>准备开始</source>
            <translation>Pronto para começar</translation>
        </message>
        <message>
            <source>正在建立姿态基线</source>
            <translation>Estabelecendo a postura de referência</translation>
        </message>
        <message>
            <source>监测设置</source>
            <translation>Ajustes de monitoramento</translation>
        </message>
        <message>
            <source>监测方式</source>
            <translation>Forma de monitoramento</translation>
        </message>
        <message>
            <source>摄像头选择</source>
            <translation>Câmera</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>Acesso à câmera</translation>
        </message>
        <message>
            <source>摄像头状态</source>
            <translation>Status da câmera</translation>
        </message>
        <message>
            <source>识别状态</source>
            <translation>Status do reconhecimento</translation>
        </message>
        <message>
            <source>使用说明</source>
            <translation>Como usar</translation>
        </message>
        <message>
            <source>本次监测</source>
            <translation>Esta sessão</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>Olhando para cima</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>Olhando para a frente</translation>
        </message>
        <message>
            <source>参考文献</source>
            <translation>Referências</translation>
        </message>
        <message>
            <source>为什么要关注颈椎姿态？以下是权威来源的观点。</source>
            <translation>Por que a postura do pescoço importa? Veja o que dizem fontes reconhecidas.</translation>
        </message>
        <message>
            <source>查看原文</source>
            <translation>Ler o original</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>A correção assistida pela câmera está ativada</translation>
        </message>
        <message>
            <source>纯 AirPods 漂移补偿已开启</source>
            <translation>A compensação de desvio só com AirPods está ativada</translation>
        </message>
        <message>
            <source>需要相机权限</source>
            <translation>Acesso à câmera necessário</translation>
        </message>
        <message>
            <source>返回选择监测方式</source>
            <translation>Voltar à forma de monitoramento</translation>
        </message>
        <message>
            <source>需要授权访问运动数据</source>
            <translation>O acesso aos dados de movimento precisa da sua permissão</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Abrir as configurações de privacidade</translation>
        </message>
        <message>
            <source>FaceTime 摄像头</source>
            <translation>Câmera FaceTime</translation>
        </message>
        <message>
            <source>iSight 摄像头</source>
            <translation>Câmera iSight</translation>
        </message>
        <message>
            <source>内置摄像头</source>
            <translation>Câmera integrada</translation>
        </message>
        <message>
            <source>外置摄像头</source>
            <translation>Câmera externa</translation>
        </message>
        <message>
            <source>抬头</source>
            <comment>instruction</comment>
            <translation>Olhe para cima</translation>
        </message>
    </context>
</TS>
