<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待启动</source>
            <translation>Aguardando o início</translation>
        </message>
        <message>
            <source>等待摄像头权限</source>
            <translation>Aguardando a permissão da câmera</translation>
        </message>
        <message>
            <source>摄像头权限不可用</source>
            <translation>Permissão da câmera indisponível</translation>
        </message>
        <message>
            <source>等待 2D 人体姿态</source>
            <translation>Aguardando uma pose corporal 2D</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>Parado</translation>
        </message>
        <message>
            <source>未识别到人体</source>
            <translation>Nenhum corpo detectado</translation>
        </message>
        <message>
            <source>2D 骨架可用 · 全身关键点可见</source>
            <translation>Esqueleto 2D pronto · corpo inteiro visível</translation>
        </message>
        <message>
            <source>请确保手腕和脚踝完整入镜</source>
            <translation>Verifique se os pulsos e os tornozelos estão totalmente na imagem</translation>
        </message>
        <message>
            <source>2D Vision 错误：%@</source>
            <translation>Erro do 2D Vision: %@</translation>
        </message>
        <message>
            <source>缺少 2D 调试资源：%@</source>
            <translation>Recurso de diagnóstico 2D ausente: %@</translation>
        </message>
        <message>
            <source>2D 页面加载失败：%@</source>
            <translation>Não foi possível carregar a página 2D: %@</translation>
        </message>
        <message>
            <source>2D 画布进程已终止</source>
            <translation>O processo da tela de desenho 2D foi encerrado</translation>
        </message>
        <message>
            <source>2D 页面未能确认二维画布</source>
            <translation>A página 2D não conseguiu confirmar sua tela de desenho 2D</translation>
        </message>
        <message>
            <source>2D 页面错误 [%@]：%@</source>
            <translation>Erro da página 2D [%@]: %@</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>Erro desconhecido</translation>
        </message>
        <message>
            <source>更新 2D 画布显示设置失败：%@</source>
            <translation>Falha ao atualizar as configurações de exibição da tela de desenho 2D: %@</translation>
        </message>
        <message>
            <source>更新 2D 关键点画布失败：%@</source>
            <translation>Falha ao atualizar a tela de pontos 2D: %@</translation>
        </message>
        <message>
            <source>2D 关键点 %d/%d</source>
            <translation>Pontos 2D %d/%d</translation>
        </message>
        <message>
            <source>置信度 %.0f%%</source>
            <translation>Confiança %.0f%%</translation>
        </message>
        <message>
            <source>骨盆</source>
            <translation>Pelve</translation>
        </message>
        <message>
            <source>颈部</source>
            <translation>Pescoço</translation>
        </message>
        <message>
            <source>鼻尖</source>
            <translation>Nariz</translation>
        </message>
        <message>
            <source>左眼</source>
            <translation>Olho esquerdo</translation>
        </message>
        <message>
            <source>右眼</source>
            <translation>Olho direito</translation>
        </message>
        <message>
            <source>左耳</source>
            <translation>Orelha esquerda</translation>
        </message>
        <message>
            <source>右耳</source>
            <translation>Orelha direita</translation>
        </message>
        <message>
            <source>左肩</source>
            <translation>Ombro esquerdo</translation>
        </message>
        <message>
            <source>右肩</source>
            <translation>Ombro direito</translation>
        </message>
        <message>
            <source>左肘</source>
            <translation>Cotovelo esquerdo</translation>
        </message>
        <message>
            <source>右肘</source>
            <translation>Cotovelo direito</translation>
        </message>
        <message>
            <source>左腕</source>
            <translation>Pulso esquerdo</translation>
        </message>
        <message>
            <source>右腕</source>
            <translation>Pulso direito</translation>
        </message>
        <message>
            <source>左髋</source>
            <translation>Quadril esquerdo</translation>
        </message>
        <message>
            <source>右髋</source>
            <translation>Quadril direito</translation>
        </message>
        <message>
            <source>左膝</source>
            <translation>Joelho esquerdo</translation>
        </message>
        <message>
            <source>右膝</source>
            <translation>Joelho direito</translation>
        </message>
        <message>
            <source>左踝</source>
            <translation>Tornozelo esquerdo</translation>
        </message>
        <message>
            <source>右踝</source>
            <translation>Tornozelo direito</translation>
        </message>
        <message>
            <source>--     --     --</source>
            <translation>--     --     --</translation>
        </message>
        <message>
            <source>等待姿态输入</source>
            <translation>Aguardando dados de postura</translation>
        </message>
        <message>
            <source>自然站立，校准中 %d/20</source>
            <translation>Fique em pé naturalmente, calibrando %d/20</translation>
        </message>
        <message>
            <source>身体位置暂不可用，转向已释放</source>
            <translation>Posição do corpo indisponível no momento, direção liberada</translation>
        </message>
        <message>
            <source>请自然站立，露出肩部和髋部完成校准</source>
            <translation>Fique em pé naturalmente com os ombros e os quadris visíveis para calibrar</translation>
        </message>
        <message>
            <source>双向同时越线，转向回中</source>
            <translation>Cruzou dos dois lados, a direção volta ao centro</translation>
        </message>
        <message>
            <source>已越线，等待持续确认</source>
            <translation>Cruzou, aguardando confirmação</translation>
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
            <source>居中 / 无动作</source>
            <translation>Centro / nenhuma ação</translation>
        </message>
        <message>
            <source>%@不可用</source>
            <translation>%@ indisponível</translation>
        </message>
        <message>
            <source>%@已越线</source>
            <translation>%@ cruzou</translation>
        </message>
        <message>
            <source>%@未越线</source>
            <translation>%@ não cruzou</translation>
        </message>
        <message>
            <source>（估算）</source>
            <translation> (estimado)</translation>
        </message>
        <message>
            <source>（低置信）</source>
            <translation> (baixa confiança)</translation>
        </message>
        <message>
            <source>中线：等待定位</source>
            <translation>Linha média: localizando</translation>
        </message>
        <message>
            <source>中线：双髋</source>
            <translation>Linha média: os dois quadris</translation>
        </message>
        <message>
            <source>中线：骨盆关键点</source>
            <translation>Linha média: ponto da pelve</translation>
        </message>
        <message>
            <source>中线：单侧髋部推算</source>
            <translation>Linha média: deduzida de um quadril</translation>
        </message>
        <message>
            <source>中线：短时追踪估算</source>
            <translation>Linha média: estimativa por rastreamento curto</translation>
        </message>
        <message>
            <source>%@ · 转向使用 ≥ 20%% 的连续稳定点；肘腕估算最多 0.3 秒 · 校准和跳跃使用 ≥ 50%% 的实测点</source>
            <translation>%@ · A direção usa pontos estáveis de ≥ 20%%; cotovelos e pulsos são estimados por no máximo 0,3 s · A calibração e os pulos usam pontos medidos de ≥ 50%%</translation>
        </message>
        <message>
            <source>%@：%@ · %@</source>
            <translation>%@: %@ · %@</translation>
        </message>
        <message>
            <source>左转条件</source>
            <translation>Curva à esquerda</translation>
        </message>
        <message>
            <source>右转条件</source>
            <translation>Curva à direita</translation>
        </message>
        <message>
            <source>MediaPipe 2D 骨架调试</source>
            <translation>Diagnóstico do esqueleto 2D do MediaPipe</translation>
        </message>
        <message>
            <source>等待摄像头</source>
            <translation>Aguardando uma câmera</translation>
        </message>
        <message>
            <source>返回训练模块</source>
            <translation>Voltar ao treino</translation>
        </message>
        <message>
            <source>标签</source>
            <translation>Rótulos</translation>
        </message>
        <message>
            <source>显示二维画布上的关节名称</source>
            <translation>Mostrar os nomes das articulações na tela de desenho 2D</translation>
        </message>
        <message>
            <source>坐标</source>
            <translation>Coordenadas</translation>
        </message>
        <message>
            <source>显示 MediaPipe 归一化坐标和单点置信度</source>
            <translation>Mostrar as coordenadas normalizadas do MediaPipe e a confiança de cada articulação</translation>
        </message>
        <message>
            <source>镜像参照</source>
            <translation>Referência espelhada</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>Espelha só a referência da câmera à esquerda; as coordenadas 2D não mudam</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>Espelha só a referência da câmera à direita; as coordenadas 2D não mudam</translation>
        </message>
        <message>
            <source>暂停 2D Vision</source>
            <translation>Pausar 2D Vision</translation>
        </message>
        <message>
            <source>继续 2D Vision</source>
            <translation>Retomar 2D Vision</translation>
        </message>
        <message>
            <source>滑雪操控判定</source>
            <translation>Decisão do controle de esqui</translation>
        </message>
        <message>
            <source>左右镜像：开</source>
            <translation>Espelhar esquerda/direita: ativado</translation>
        </message>
        <message>
            <source>左右镜像：关</source>
            <translation>Espelhar esquerda/direita: desativado</translation>
        </message>
        <message>
            <source>与滑雪游戏的镜像操控相同；只反转输出方向，不改变原始骨架</source>
            <translation>Igual aos controles espelhados do jogo de esqui; só a direção de saída é invertida, o esqueleto não muda</translation>
        </message>
        <message>
            <source>已触发</source>
            <translation>Acionado</translation>
        </message>
        <message>
            <source>未触发</source>
            <translation>Não acionado</translation>
        </message>
        <message>
            <source>摄像头参照画面</source>
            <translation>Referência da câmera</translation>
        </message>
        <message>
            <source>左侧不绘制任何关键点</source>
            <translation>Nenhum ponto é desenhado à esquerda</translation>
        </message>
        <message>
            <source>右侧不绘制任何关键点</source>
            <translation>Nenhum ponto é desenhado à direita</translation>
        </message>
        <message>
            <source>归一化图像坐标</source>
            <translation>Coordenadas de imagem normalizadas</translation>
        </message>
        <message>
            <source>x / y / conf</source>
            <translation>x / y / conf</translation>
        </message>
        <message>
            <source>中轴/头部</source>
            <translation>Linha média/cabeça</translation>
        </message>
        <message>
            <source>身体左侧</source>
            <translation>Lado esquerdo do corpo</translation>
        </message>
        <message>
            <source>身体右侧</source>
            <translation>Lado direito do corpo</translation>
        </message>
        <message>
            <source>右侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>O esqueleto à direita fica voltado para o mesmo lado que a imagem da câmera, em proporção; a tabela mostra os valores brutos do MediaPipe; são desenhados os pontos com confiança ≥ 20%</translation>
        </message>
        <message>
            <source>左侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>O esqueleto à esquerda fica voltado para o mesmo lado que a imagem da câmera, em proporção; a tabela mostra os valores brutos do MediaPipe; são desenhados os pontos com confiança ≥ 20%</translation>
        </message>
        <message>
            <source>需要摄像头权限</source>
            <translation>Permissão da câmera necessária</translation>
        </message>
        <message>
            <source>2D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>O diagnóstico do 2D Vision analisa a imagem da câmera só neste computador, para mostrar os pontos do corpo e o esqueleto.</translation>
        </message>
        <message>
            <source>允许使用摄像头</source>
            <translation>Permitir acesso à câmera</translation>
        </message>
        <message>
            <source>打开系统设置</source>
            <translation>Abrir as configurações do sistema</translation>
        </message>
        <message>
            <source>等待 3D 人体姿态</source>
            <translation>Aguardando uma pose corporal 3D</translation>
        </message>
        <message>
            <source>未识别到完整人体</source>
            <translation>Nenhum corpo completo detectado</translation>
        </message>
        <message>
            <source>请后退，确保头、手腕和脚踝完整入镜</source>
            <translation>Dê um passo para trás para que a cabeça, os pulsos e os tornozelos fiquem totalmente na imagem</translation>
        </message>
        <message>
            <source>3D 骨架可用 · 入镜状态未知</source>
            <translation>Esqueleto 3D pronto · enquadramento desconhecido</translation>
        </message>
        <message>
            <source>3D 骨架完整 · 全身入镜</source>
            <translation>Esqueleto 3D completo · corpo inteiro na imagem</translation>
        </message>
        <message>
            <source>3D 骨架部分可用</source>
            <translation>Esqueleto 3D parcialmente disponível</translation>
        </message>
        <message>
            <source>3D Vision 错误：%@</source>
            <translation>Erro do 3D Vision: %@</translation>
        </message>
        <message>
            <source>缺少 3D 调试资源：%@</source>
            <translation>Recurso de diagnóstico 3D ausente: %@</translation>
        </message>
        <message>
            <source>3D 页面加载失败：%@</source>
            <translation>Não foi possível carregar a página 3D: %@</translation>
        </message>
        <message>
            <source>3D WebGL 进程已终止</source>
            <translation>O processo WebGL 3D foi encerrado</translation>
        </message>
        <message>
            <source>3D 页面未能确认 WebGL 资源</source>
            <translation>A página 3D não conseguiu confirmar seus recursos WebGL</translation>
        </message>
        <message>
            <source>3D 页面错误 [%@]：%@</source>
            <translation>Erro da página 3D [%@]: %@</translation>
        </message>
        <message>
            <source>更新 3D 显示设置失败：%@</source>
            <translation>Falha ao atualizar as configurações de exibição 3D: %@</translation>
        </message>
        <message>
            <source>重置 3D 视角失败：%@</source>
            <translation>Falha ao redefinir a vista 3D: %@</translation>
        </message>
        <message>
            <source>更新 3D 骨架失败：%@</source>
            <translation>Falha ao atualizar o esqueleto 3D: %@</translation>
        </message>
        <message>
            <source>3D 关键点 %d/%d</source>
            <translation>Pontos 3D %d/%d</translation>
        </message>
        <message>
            <source>全身已进入安全区域</source>
            <translation>Corpo inteiro dentro da área segura</translation>
        </message>
        <message>
            <source>四肢接近或超出画面边缘</source>
            <translation>Os membros estão perto ou além da borda da imagem</translation>
        </message>
        <message>
            <source>无法检查全身入镜状态</source>
            <translation>Não é possível verificar se o corpo inteiro está na imagem</translation>
        </message>
        <message>
            <source>脊柱</source>
            <translation>Coluna</translation>
        </message>
        <message>
            <source>肩中心</source>
            <translation>Centro dos ombros</translation>
        </message>
        <message>
            <source>头中心</source>
            <translation>Centro da cabeça</translation>
        </message>
        <message>
            <source>头顶</source>
            <translation>Topo da cabeça</translation>
        </message>
        <message>
            <source>3D Vision 骨架调试</source>
            <translation>Diagnóstico do esqueleto 3D Vision</translation>
        </message>
        <message>
            <source>显示关节名称和深度</source>
            <translation>Mostrar nomes e profundidades das articulações</translation>
        </message>
        <message>
            <source>显示 3D 关节坐标面板</source>
            <translation>Mostrar o painel de coordenadas 3D das articulações</translation>
        </message>
        <message>
            <source>相机位置</source>
            <translation>Posição da câmera</translation>
        </message>
        <message>
            <source>使用 cameraOriginMatrix 显示摄像机相对骨盆的位置</source>
            <translation>Mostra a posição da câmera em relação à pelve, a partir de cameraOriginMatrix</translation>
        </message>
        <message>
            <source>镜像预览</source>
            <translation>Prévia espelhada</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改三维坐标</source>
            <translation>Espelha só a referência da câmera à esquerda; as coordenadas 3D não mudam</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改三维坐标</source>
            <translation>Espelha só a referência da câmera à direita; as coordenadas 3D não mudam</translation>
        </message>
        <message>
            <source>重置 Three.js 观察视角</source>
            <translation>Redefinir a vista do Three.js</translation>
        </message>
        <message>
            <source>暂停 3D Vision</source>
            <translation>Pausar 3D Vision</translation>
        </message>
        <message>
            <source>继续 3D Vision</source>
            <translation>Retomar 3D Vision</translation>
        </message>
        <message>
            <source>无 2D Vision · 入镜检查来自 3D 结果投影</source>
            <translation>Sem 2D Vision · a verificação do enquadramento vem do resultado 3D projetado</translation>
        </message>
        <message>
            <source>骨盆根坐标（米）</source>
            <translation>Coordenadas com origem na pelve (m)</translation>
        </message>
        <message>
            <source>x / y / z</source>
            <translation>x / y / z</translation>
        </message>
        <message>
            <source>骨盆距相机</source>
            <translation>Pelve até a câmera</translation>
        </message>
        <message>
            <source>中轴</source>
            <translation>Eixo central</translation>
        </message>
        <message>
            <source>右侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>O esqueleto à direita usa as posições 3D das articulações como estão: pelve na origem, em metros; a câmera amarela usa apenas cameraOriginMatrix</translation>
        </message>
        <message>
            <source>左侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>O esqueleto à esquerda usa as posições 3D das articulações como estão: pelve na origem, em metros; a câmera amarela usa apenas cameraOriginMatrix</translation>
        </message>
        <message>
            <source>3D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>O diagnóstico 3D Vision analisa a imagem da câmera somente neste computador, para mostrar os pontos-chave do corpo e o esqueleto.</translation>
        </message>
    </context>
</TS>
