<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>Ski Scene Failed to Load</source>
            <translation>Não foi possível carregar a cena de esqui</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Retry and Start New Run</source>
            <translation>Tentar de novo e começar uma nova descida</translation>
        </message>
        <message>
            <source>Camera Access Required</source>
            <translation>Acesso à câmera necessário</translation>
        </message>
        <message>
            <source>Use AirPods</source>
            <translation>Usar AirPods</translation>
        </message>
        <message>
            <source>Allow Camera</source>
            <translation>Permitir câmera</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Abrir configurações</translation>
        </message>
        <message>
            <source>Hit a tree</source>
            <translation>Bateu numa árvore</translation>
        </message>
        <message>
            <source>Hit a rock</source>
            <translation>Bateu numa pedra</translation>
        </message>
        <message>
            <source>Hit the gate</source>
            <translation>Bateu no portão</translation>
        </message>
        <message>
            <source>Hit a fallen log</source>
            <translation>Bateu num tronco caído</translation>
        </message>
        <message>
            <source>Left the course</source>
            <translation>Saiu da pista</translation>
        </message>
        <message>
            <source>Run over</source>
            <translation>Descida encerrada</translation>
        </message>
        <message>
            <source>Waiting for control selection</source>
            <translation>Aguardando a escolha do controle</translation>
        </message>
        <message>
            <source>Choose Camera or AirPods</source>
            <translation>Escolha câmera ou AirPods</translation>
        </message>
        <message>
            <source>Face the camera and stand naturally with arms uncrossed to calibrate…</source>
            <translation>Fique de frente para a câmera, em pé naturalmente e sem cruzar os braços, para calibrar…</translation>
        </message>
        <message>
            <source>Keyboard debug · Camera off</source>
            <translation>Depuração por teclado · Câmera desligada</translation>
        </message>
        <message>
            <source>AirPods calibrated</source>
            <translation>AirPods calibrados</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Pausado</translation>
        </message>
        <message>
            <source>Getting back up…</source>
            <translation>Levantando…</translation>
        </message>
        <message>
            <source>Ski patrol rescue in progress…</source>
            <translation>A patrulha de esqui está a caminho…</translation>
        </message>
        <message>
            <source>No body pose detected. The game will resume when tracking returns.</source>
            <translation>Nenhuma postura do corpo detectada. O jogo continua quando o rastreamento voltar.</translation>
        </message>
        <message>
            <source>Stand naturally with arms uncrossed to calibrate 2D controls…</source>
            <translation>Fique em pé naturalmente, sem cruzar os braços, para calibrar os controles 2D…</translation>
        </message>
        <message>
            <source>Keep your pelvis and an arm visible</source>
            <translation>Mantenha a pelve e um braço visíveis</translation>
        </message>
        <message>
            <source>Stand facing the camera with your shoulders and hips visible</source>
            <translation>Fique de frente para a câmera com os ombros e os quadris visíveis</translation>
        </message>
        <message>
            <source>Stand naturally and return your arms to the center</source>
            <translation>Fique em pé naturalmente e traga os braços de volta ao centro</translation>
        </message>
        <message>
            <source>Body input: Jump</source>
            <translation>Entrada corporal: pulo</translation>
        </message>
        <message>
            <source>Body input: Full squat</source>
            <translation>Entrada corporal: agachamento completo</translation>
        </message>
        <message>
            <source>Body input: Centered</source>
            <translation>Entrada corporal: centralizado</translation>
        </message>
        <message>
            <source>Body input: Turn left</source>
            <translation>Entrada corporal: virar à esquerda</translation>
        </message>
        <message>
            <source>Body input: Turn right</source>
            <translation>Entrada corporal: virar à direita</translation>
        </message>
        <message>
            <source>No AirPods head pose detected</source>
            <translation>Nenhuma postura de cabeça dos AirPods detectada</translation>
        </message>
        <message>
            <source>AirPods: holding left turn</source>
            <translation>AirPods: mantendo a curva à esquerda</translation>
        </message>
        <message>
            <source>AirPods: holding right turn</source>
            <translation>AirPods: mantendo a curva à direita</translation>
        </message>
        <message>
            <source>AirPods tilt: centered</source>
            <translation>Inclinação dos AirPods: centralizada</translation>
        </message>
        <message>
            <source>AirPods input: %@</source>
            <translation>Entrada dos AirPods: %@</translation>
        </message>
        <message>
            <source>level, facing left</source>
            <translation>nivelada, voltada para a esquerda</translation>
        </message>
        <message>
            <source>level and centered</source>
            <translation>nivelada e centralizada</translation>
        </message>
        <message>
            <source>level, facing right</source>
            <translation>nivelada, voltada para a direita</translation>
        </message>
        <message>
            <source>head not detected</source>
            <translation>cabeça não detectada</translation>
        </message>
        <message>
            <source>looking up and left</source>
            <translation>olhando para cima à esquerda</translation>
        </message>
        <message>
            <source>looking up and right</source>
            <translation>olhando para cima à direita</translation>
        </message>
        <message>
            <source>slight downward tilt</source>
            <translation>leve inclinação para baixo</translation>
        </message>
        <message>
            <source>moderate downward tilt</source>
            <translation>inclinação moderada para baixo</translation>
        </message>
        <message>
            <source>steep downward tilt</source>
            <translation>forte inclinação para baixo</translation>
        </message>
        <message>
            <source>Camera error: %@</source>
            <translation>Erro da câmera: %@</translation>
        </message>
        <message>
            <source>AirPods error: %@</source>
            <translation>Erro dos AirPods: %@</translation>
        </message>
        <message>
            <source>AirPods monitoring has not started</source>
            <translation>O monitoramento com AirPods ainda não começou</translation>
        </message>
        <message>
            <source>This device or headset does not support head tracking</source>
            <translation>Este dispositivo ou headset não suporta rastreamento da cabeça</translation>
        </message>
        <message>
            <source>Bluetooth access is required</source>
            <translation>É necessário acesso ao Bluetooth</translation>
        </message>
        <message>
            <source>Bluetooth access was denied. Enable it in your desktop's settings.</source>
            <translation>O acesso ao Bluetooth foi negado. Ative-o nas configurações do seu desktop.</translation>
        </message>
        <message>
            <source>Bluetooth access is restricted by the system</source>
            <translation>O acesso ao Bluetooth está restrito pelo sistema</translation>
        </message>
        <message>
            <source>Motion access was denied. Enable it in your desktop's settings.</source>
            <translation>O acesso ao movimento foi negado. Ative-o nas configurações do seu desktop.</translation>
        </message>
        <message>
            <source>Motion access is restricted by the system</source>
            <translation>O acesso ao movimento está restrito pelo sistema</translation>
        </message>
        <message>
            <source>Connect AirPods that support dynamic head tracking</source>
            <translation>Conecte AirPods compatíveis com o rastreamento dinâmico da cabeça</translation>
        </message>
        <message>
            <source>AirPods connected. Look straight ahead to calibrate.</source>
            <translation>AirPods conectados. Olhe para a frente para calibrar.</translation>
        </message>
        <message>
            <source>Look straight ahead, then select Calibrate AirPods</source>
            <translation>Olhe para a frente e selecione "Calibrar AirPods"</translation>
        </message>
        <message>
            <source>AirPods head tracking is active</source>
            <translation>O rastreamento da cabeça dos AirPods está ativo</translation>
        </message>
        <message>
            <source>AirPods disconnected</source>
            <translation>AirPods desconectados</translation>
        </message>
        <message>
            <source>Camera access granted</source>
            <translation>Acesso à câmera concedido</translation>
        </message>
        <message>
            <source>Allow camera access to detect body rotation and full-body movements on this computer.</source>
            <translation>Permita o acesso à câmera para detectar a rotação do corpo e os movimentos do corpo inteiro neste computador.</translation>
        </message>
        <message>
            <source>Camera access is unavailable. Enable it in your desktop's settings, or check the access rights of the camera device.</source>
            <translation>A câmera não está disponível. Ative-a nas configurações do seu desktop ou verifique as permissões de acesso do dispositivo de câmera.</translation>
        </message>
        <message>
            <source>Unknown camera permission status</source>
            <translation>Status da permissão da câmera desconhecido</translation>
        </message>
        <message>
            <source>Using AirPods-only drift compensation</source>
            <translation>Usando compensação de desvio só com AirPods</translation>
        </message>
        <message>
            <source>Motion Skiing</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>Open Bluetooth Settings</source>
            <translation>Abrir as configurações de Bluetooth</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>交换方向</source>
            <translation>Inverter direções</translation>
        </message>
        <message>
            <source>选择纠偏摄像头</source>
            <translation>Câmera de correção</translation>
        </message>
        <message>
            <source>2D 人体姿态 · 转身转向 · 完全下蹲</source>
            <translation>Pose corporal 2D · Virar para conduzir · Agachamento completo</translation>
        </message>
        <message>
            <source>请站在摄像头前，确保全身都在画面内。</source>
            <translation>Fique na frente da câmera com o corpo inteiro visível.</translation>
        </message>
        <message>
            <source>选择操控方式</source>
            <translation>Escolher controles</translation>
        </message>
        <message>
            <source>选择操控方式，完成校准后开始滑雪</source>
            <translation>Escolha os controles e calibre para começar a esquiar</translation>
        </message>
        <message>
            <source>转动上半身转向 · 跳跃 · 完全下蹲</source>
            <translation>Gire o tronco para conduzir · Pule · Agachamento completo</translation>
        </message>
        <message>
            <source>侧倾转向 · 抬头跳跃 · 低头蹲滑</source>
            <translation>Incline para conduzir · Olhe para cima para pular · Olhe para baixo para se encolher</translation>
        </message>
        <message>
            <source>Motion data access is required</source>
            <translation>É necessário acesso aos dados de movimento</translation>
        </message>
        <message>
            <source>Open Privacy Settings</source>
            <translation>Abrir as configurações de privacidade</translation>
        </message>
    </context>
</TS>
