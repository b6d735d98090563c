<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>使用摄像头或 AirPods 实时评估颈椎姿态并保留统计记录。</source>
            <translation>Avalie a postura do pescoço em tempo real com a câmera ou os AirPods e mantenha um registro.</translation>
        </message>
        <message>
            <source>训练</source>
            <translation>Treino</translation>
        </message>
        <message>
            <source>让康复训练更有趣，让坚持变得更容易</source>
            <translation>Deixe a reabilitação mais divertida e a constância mais fácil</translation>
        </message>
        <message>
            <source>统计分析</source>
            <translation>Estatísticas</translation>
        </message>
        <message>
            <source>查看姿态监测的单次、当天、周和月统计。</source>
            <translation>Veja as estatísticas de postura por sessão, dia, semana e mês.</translation>
        </message>
        <message>
            <source>调整系统主题并查看应用信息。</source>
            <translation>Ajuste o tema e veja as informações do app.</translation>
        </message>
        <message>
            <source>头控星舰</source>
            <translation>Head Starship</translation>
        </message>
        <message>
            <source>通过头部动作驾驶星舰穿越障碍，完成多方向颈部活动训练。</source>
            <translation>Pilote uma nave entre obstáculos com movimentos da cabeça e treine o pescoço em todas as direções.</translation>
        </message>
        <message>
            <source>颈椎活动</source>
            <translation>Mobilidade do pescoço</translation>
        </message>
        <message>
            <source>合成十二生肖</source>
            <translation>Zodiac Merge</translation>
        </message>
        <message>
            <source>基于头部方向控制棋盘滑动，融合认知与颈椎训练。</source>
            <translation>Deslize o tabuleiro virando a cabeça e combine treino cognitivo e cervical.</translation>
        </message>
        <message>
            <source>沿深圳马拉松路线跑步：左右倾斜变道，摆臂抬膝控制速度，跳跃和下蹲避障。支持键盘调试。</source>
            <translation>Corra o percurso da Maratona de Shenzhen: incline-se para a esquerda ou a direita para mudar de faixa, balance os braços e levante os joelhos para controlar a velocidade, pule e agache para desviar dos obstáculos. Suporta depuração por teclado.</translation>
        </message>
        <message>
            <source>全身运动</source>
            <translation>Corpo inteiro</translation>
        </message>
        <message>
            <source>体感滑雪</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>通过身体转动、跳跃和下蹲，在 3D 山地雪道中畅享滑雪，也可使用 AirPods 头部追踪进行控制。</source>
            <translation>Gire, pule e agache para esquiar por encostas de montanha em 3D, ou controle com o rastreamento da cabeça dos AirPods.</translation>
        </message>
        <message>
            <source>平衡训练</source>
            <translation>Equilíbrio</translation>
        </message>
        <message>
            <source>3D Vision 调试</source>
            <translation>Depuração de 3D Vision</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 3D 人体关键点、骨架连线和相机坐标，不启动游戏。</source>
            <translation>Veja os pontos do corpo em 3D do MediaPipe, as ligações do esqueleto e as coordenadas da câmera, sem iniciar um jogo.</translation>
        </message>
        <message>
            <source>开发调试</source>
            <translation>Desenvolvimento</translation>
        </message>
        <message>
            <source>3D 姿态</source>
            <translation>Pose 3D</translation>
        </message>
        <message>
            <source>2D Vision 调试</source>
            <translation>Depuração de 2D Vision</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 2D 人体关键点、骨架连线和单点置信度，不启动游戏。</source>
            <translation>Veja os pontos do corpo em 2D do MediaPipe, as ligações do esqueleto e a confiança de cada ponto, sem iniciar um jogo.</translation>
        </message>
        <message>
            <source>2D 姿态</source>
            <translation>Pose 2D</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>Bola de treino de corpo inteiro</translation>
        </message>
        <message>
            <source>结合体感识别与 3D 场景互动的运动锻炼模块，引导全身大幅度主动活动。</source>
            <translation>Um módulo de exercício que combina detecção de movimento com uma cena 3D interativa para guiar movimentos amplos e ativos do corpo inteiro.</translation>
        </message>
        <message>
            <source>协调性</source>
            <translation>Coordenação</translation>
        </message>
        <message>
            <source>Dance（视频跟练）</source>
            <translation>Dance (treino com vídeo)</translation>
        </message>
        <message>
            <source>播放舞蹈视频并记录动作匹配度。</source>
            <translation>Reproduz vídeos de dança e registra o quanto seus movimentos combinam.</translation>
        </message>
        <message>
            <source>燃脂</source>
            <translation>Queima de gordura</translation>
        </message>
        <message>
            <source>节奏感</source>
            <translation>Ritmo</translation>
        </message>
        <message>
            <source>Kung Fu（功夫）</source>
            <translation>Kung Fu</translation>
        </message>
        <message>
            <source>跟练中华武术动作，提升协调与柔韧。</source>
            <translation>Acompanhe movimentos de artes marciais chinesas para melhorar a coordenação e a flexibilidade.</translation>
        </message>
        <message>
            <source>武术</source>
            <translation>Artes marciais</translation>
        </message>
        <message>
            <source>Work out（健身）</source>
            <translation>Work out (fitness)</translation>
        </message>
        <message>
            <source>跟练燃脂与 HIT 训练，提升心肺与力量。</source>
            <translation>Acompanhe treinos de queima de gordura e HIIT para ganhar resistência e força.</translation>
        </message>
        <message>
            <source>力量</source>
            <translation>Força</translation>
        </message>
        <message>
            <source>大号 · 1×</source>
            <translation>Grande · 1×</translation>
        </message>
        <message>
            <source>特大 · 1.5×</source>
            <translation>Extragrande · 1,5×</translation>
        </message>
        <message>
            <source>最大 · 2×</source>
            <translation>Máximo · 2×</translation>
        </message>
        <message>
            <source>大屏显示</source>
            <translation>Tamanho da exibição</translation>
        </message>
        <message>
            <source>使用更大的字号、图标和控件；内容按窗口空间重新排版</source>
            <translation>Usar texto, ícones e controles maiores; o conteúdo é reorganizado para caber na janela</translation>
        </message>
        <message>
            <source>浅色</source>
            <translation>Claro</translation>
        </message>
        <message>
            <source>深色</source>
            <translation>Escuro</translation>
        </message>
        <message>
            <source>外观会随桌面环境的颜色设置自动切换。</source>
            <translation>A aparência acompanha automaticamente a configuração de cores do desktop.</translation>
        </message>
        <message>
            <source>始终使用浅色外观。</source>
            <translation>Usar sempre a aparência clara.</translation>
        </message>
        <message>
            <source>始终使用深色外观。</source>
            <translation>Usar sempre a aparência escura.</translation>
        </message>
        <message>
            <source>调整 Zadadur 的外观和偏好。</source>
            <translation>Ajuste a aparência e as preferências do Zadadur.</translation>
        </message>
        <message>
            <source>大屏与远距离使用</source>
            <translation>Telas grandes e visualização à distância</translation>
        </message>
        <message>
            <source>大号（1×）相当于原先的「电视 · 远距离」，特大为它的 1.5 倍，最大为它的 2 倍。字号、图标和按钮使用实际尺寸重新排版。</source>
            <translation>Grande (1×) corresponde ao antigo tamanho "TV · Distância"; Extragrande é 1,5 vez e Máximo 2 vezes esse tamanho. Texto, ícones e botões são reorganizados no tamanho real.</translation>
        </message>
        <message>
            <source>建议使用全屏。空间不足时，卡片会换行，较长内容可以滚动。三档尺寸均以当前窗口的大号尺寸为基准。</source>
            <translation>Recomenda-se a tela cheia. Quando falta espaço, os cartões quebram a linha e o conteúdo mais longo rola. Os três tamanhos partem do tamanho Grande da janela atual.</translation>
        </message>
        <message>
            <source>外观</source>
            <translation>Aparência</translation>
        </message>
        <message>
            <source>系统主题</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>选择“跟随系统”会使用桌面环境的首选语言。手动选择后，重启应用即可完整应用语言。</source>
            <translation>"Seguir o sistema" usa o idioma preferido do desktop. Depois de escolher um idioma, reinicie o app para aplicá-lo em todo lugar.</translation>
        </message>
        <message>
            <source>关于 Zadadur</source>
            <translation>Sobre o Zadadur</translation>
        </message>
        <message>
            <source>专注脊柱健康</source>
            <translation>Foco na saúde da coluna</translation>
        </message>
        <message>
            <source>分享应用</source>
            <translation>Compartilhar o app</translation>
        </message>
        <message>
            <source>© 2026 Zadadur 团队。保留所有权利。</source>
            <translation>© 2026 a equipe Zadadur. Todos os direitos reservados.</translation>
        </message>
        <message>
            <source>分享文字已拷贝到剪贴板</source>
            <translation>Texto de compartilhamento copiado para a área de transferência</translation>
        </message>
        <message>
            <source>我发现了一个很棒的脊柱健康应用 Zadadur - 监测姿态、引导训练，一起来试试吧！</source>
            <translation>Encontrei um app ótimo para a saúde da coluna, o Zadadur: ele monitora sua postura e guia seus treinos. Experimente!</translation>
        </message>
        <message>
            <source>隐藏 Zadadur</source>
            <translation>Ocultar Zadadur</translation>
        </message>
        <message>
            <source>全部显示</source>
            <translation>Mostrar tudo</translation>
        </message>
        <message>
            <source>退出 Zadadur</source>
            <translation>Encerrar Zadadur</translation>
        </message>
        <message>
            <source>关闭窗口</source>
            <translation>Fechar janela</translation>
        </message>
        <message>
            <source>编辑</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>Recortar</translation>
        </message>
        <message>
            <source>拷贝</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>Colar</translation>
        </message>
        <message>
            <source>全选</source>
            <translation>Selecionar tudo</translation>
        </message>
        <message>
            <source>显示</source>
            <translation>Visualizar</translation>
        </message>
        <message>
            <source>进入全屏</source>
            <translation>Entrar em tela cheia</translation>
        </message>
        <message>
            <source>窗口</source>
            <translation>Janela</translation>
        </message>
        <message>
            <source>最小化</source>
            <translation>Minimizar</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>全部置于前面</source>
            <translation>Trazer tudo para a frente</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>AirPods 状态未知</source>
            <translation>Status dos AirPods desconhecido</translation>
        </message>
        <message>
            <source>AirPods 状态不可用</source>
            <translation>Status dos AirPods indisponível</translation>
        </message>
        <message>
            <source>关闭 Zadadur？</source>
            <translation>Fechar o Zadadur?</translation>
        </message>
        <message>
            <source>你可以保留灵动岛在后台继续运行，或者完全退出应用。</source>
            <translation>Você pode manter o painel flutuante rodando em segundo plano ou encerrar o app por completo.</translation>
        </message>
        <message>
            <source>保留灵动岛</source>
            <translation>Manter painel flutuante</translation>
        </message>
        <message>
            <source>完全退出</source>
            <translation>Encerrar por completo</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>缩放</source>
            <comment>scaling switch</comment>
            <translation>Tamanho</translation>
        </message>
    </context>
</TS>
