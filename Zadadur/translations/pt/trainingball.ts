<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>Arquivo de dados não encontrado: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>Nível</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>Aguardando o carregamento...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>Nível %d: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ Acertos: %d/%d  Erros: %d  Taxa de sucesso: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>Nível %d concluído!</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>Sucesso</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Falhou</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>Pontos: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>Acertos: %d  Erros: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>Taxa de sucesso: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>Todos os níveis concluídos!</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>Próximo nível: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>Tentar de novo: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>A bola de treino de corpo inteiro usa a câmera para acompanhar todo o seu corpo.</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Falha ao carregar</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>Nível %d
%@</translation>
        </message>
        <message>
            <source>请站在屏幕前 2 米左右，确保全身在画面中</source>
            <translation>Fique a cerca de 2 metros da tela, com o corpo inteiro na imagem</translation>
        </message>
        <message>
            <source>全部完成，点击开始</source>
            <translation>Tudo pronto, toque para começar</translation>
        </message>
        <message>
            <source>左手碰触左上圆</source>
            <translation>Toque o círculo superior esquerdo com a mão esquerda</translation>
        </message>
        <message>
            <source>右手碰触右上圆</source>
            <translation>Toque o círculo superior direito com a mão direita</translation>
        </message>
        <message>
            <source>右脚碰触右下圆</source>
            <translation>Toque o círculo inferior direito com o pé direito</translation>
        </message>
        <message>
            <source>左脚碰触左下圆</source>
            <translation>Toque o círculo inferior esquerdo com o pé esquerdo</translation>
        </message>
        <message>
            <source>双手同时触碰上方两个圆</source>
            <translation>Toque os dois círculos de cima com as duas mãos ao mesmo tempo</translation>
        </message>
        <message>
            <source>双脚同时触碰下方两个圆</source>
            <translation>Toque os dois círculos de baixo com os dois pés ao mesmo tempo</translation>
        </message>
        <message>
            <source>请将%@移动到绿色圆形</source>
            <translation>Leve até o círculo verde: %@</translation>
        </message>
        <message>
            <source>完成！继续：%@</source>
            <translation>Concluído! Agora: %@</translation>
        </message>
        <message>
            <source>左手</source>
            <translation>mão esquerda</translation>
        </message>
        <message>
            <source>右手</source>
            <translation>mão direita</translation>
        </message>
        <message>
            <source>右脚</source>
            <translation>pé direito</translation>
        </message>
        <message>
            <source>左脚</source>
            <translation>pé esquerdo</translation>
        </message>
        <message>
            <source>开始游戏</source>
            <translation>Iniciar jogo</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>Bola de treino de corpo inteiro</translation>
        </message>
        <message>
            <source>这是一款结合体感识别与 3D 场景互动的运动锻炼模块，让运动变得有趣。

• 原理：通过摄像头捕捉全身动作，驱动角色采集小球，引导颈肩、躯干与四肢做出大幅度的主动活动。
• 可能获益：改善身体协调性，缓解久坐带来的颈背僵硬，提升核心力量。
• 适用人群：久坐办公族、缺乏运动人群、需要全身协调训练的用户。</source>
            <translation>Um módulo de exercícios que combina reconhecimento de movimentos com uma cena 3D interativa para tornar o exercício divertido.

• Como funciona: a câmera capta os movimentos do seu corpo inteiro, que guiam o personagem para coletar bolas e levam o pescoço, os ombros, o tronco e os membros a movimentos ativos amplos.
• Possíveis benefícios: melhor coordenação do corpo, menos rigidez no pescoço e nas costas por ficar muito tempo sentado e um core mais forte.
• Para quem: quem trabalha sentado por muito tempo, quem se movimenta pouco e quem quer treinar a coordenação do corpo inteiro.</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>Acesso à câmera</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>Este recurso usa a câmera para reconhecer sua postura. Permita o acesso à câmera.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>O acesso à câmera foi negado. Ative-o de novo em Configurações › Privacidade › Câmera do seu desktop ou verifique as permissões de acesso do dispositivo de câmera.</translation>
        </message>
        <message>
            <source>权限状态未知</source>
            <translation>Status da permissão desconhecido</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>Abrir configurações</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>Permitir acesso à câmera</translation>
        </message>
        <message>
            <source>开始前请确认：
• 把摄像头固定在合适位置
• 站立距离屏幕 1.5~2 米，保证全身入镜
• 保持室内明亮，避免背光</source>
            <translation>Antes de começar, verifique se:
• a câmera está fixa em uma boa posição
• você está a 1,5–2 metros da tela, com o corpo inteiro na imagem
• o ambiente está bem iluminado e não há luz forte atrás de você</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>Começar a praticar</translation>
        </message>
        <message>
            <source>开始新手引导</source>
            <translation>Iniciar o tutorial</translation>
        </message>
        <message>
            <source>重新学习</source>
            <translation>Ver o tutorial de novo</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>Não foi possível ler os dados de pose.</translation>
        </message>
    </context>
</TS>
