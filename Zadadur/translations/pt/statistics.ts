<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>无法打开会话数据库：%@</source>
            <translation>Não é possível abrir o banco de dados de sessões: %@</translation>
        </message>
        <message>
            <source>会话数据库操作失败：%@</source>
            <translation>Erro no banco de dados de sessões: %@</translation>
        </message>
        <message>
            <source>会话记录文件无法读取，已移至 %@；新的会话将记录在新文件中。</source>
            <translation>O arquivo de histórico de sessões não pôde ser lido e foi movido para %@; as novas sessões são registradas em um novo arquivo.</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>Arquivo</translation>
        </message>
        <message>
            <source>姿态统计</source>
            <translation>Estatísticas de postura</translation>
        </message>
        <message>
            <source>最佳日</source>
            <translation>Melhor dia</translation>
        </message>
        <message>
            <source>质量分数 %.0f</source>
            <translation>Nota de qualidade %.0f</translation>
        </message>
        <message>
            <source>平均质量</source>
            <translation>Qualidade média</translation>
        </message>
        <message>
            <source>最近7天</source>
            <translation>Últimos 7 dias</translation>
        </message>
        <message>
            <source>总监测时长</source>
            <translation>Tempo total de monitoramento</translation>
        </message>
        <message>
            <source>%d小时%d分</source>
            <translation>%d h %d min</translation>
        </message>
        <message numerus="yes">
            <source>最近%d天</source>
            <translation>
                <numerusform>Último %d dia</numerusform>
                <numerusform>Últimos %d dias</numerusform>
            </translation>
        </message>
        <message>
            <source>%d分%02d秒</source>
            <translation>%d min %02d s</translation>
        </message>
        <message>
            <source>%d分 %02d秒</source>
            <translation>%d min %02d s</translation>
        </message>
        <message>
            <source>优秀</source>
            <translation>Excelente</translation>
        </message>
        <message>
            <source>良好</source>
            <translation>Boa</translation>
        </message>
        <message>
            <source>一般</source>
            <translation>Regular</translation>
        </message>
        <message>
            <source>需改进</source>
            <translation>Precisa melhorar</translation>
        </message>
        <message>
            <source>时长: %@</source>
            <translation>Duração: %@</translation>
        </message>
        <message>
            <source>姿态质量 %@</source>
            <translation>Qualidade da postura %@</translation>
        </message>
        <message>
            <source>%@ (%@)</source>
            <translation>%@ (%@)</translation>
        </message>
        <message>
            <source>单次会话</source>
            <translation>Sessões</translation>
        </message>
        <message>
            <source>当天报告</source>
            <translation>Hoje</translation>
        </message>
        <message>
            <source>周报告</source>
            <translation>Semana</translation>
        </message>
        <message>
            <source>月报告</source>
            <translation>Mês</translation>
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
            <source>未知错误</source>
            <translation>Erro desconhecido</translation>
        </message>
        <message>
            <source>无法读取监测数据</source>
            <translation>Não foi possível ler os dados de monitoramento</translation>
        </message>
        <message>
            <source>%@ · %@</source>
            <translation>%@ · %@</translation>
        </message>
        <message numerus="yes">
            <source>%d次</source>
            <translation>
                <numerusform>%d sessão</numerusform>
                <numerusform>%d sessões</numerusform>
            </translation>
        </message>
        <message>
            <source>不良姿态</source>
            <translation>Postura ruim</translation>
        </message>
        <message>
            <source>会话次数: %@</source>
            <translation>Sessões: %@</translation>
        </message>
        <message>
            <source>删除会话</source>
            <translation>Excluir sessão</translation>
        </message>
        <message>
            <source>删除后将同步刷新单次会话、当天、周和月统计。</source>
            <translation>Após a exclusão, as estatísticas de sessão, dia, semana e mês são atualizadas.</translation>
        </message>
        <message>
            <source>删除失败</source>
            <translation>Falha ao excluir</translation>
        </message>
        <message>
            <source>加载统计中...</source>
            <translation>Carregando estatísticas...</translation>
        </message>
        <message>
            <source>姿态分布</source>
            <translation>Distribuição de posturas</translation>
        </message>
        <message>
            <source>姿态质量</source>
            <translation>Qualidade da postura</translation>
        </message>
        <message>
            <source>开始姿态监测来收集数据</source>
            <translation>Inicie o monitoramento da postura para coletar dados</translation>
        </message>
        <message>
            <source>当日详情</source>
            <translation>Sessões de hoje</translation>
        </message>
        <message>
            <source>总会话数</source>
            <translation>Total de sessões</translation>
        </message>
        <message>
            <source>总时长: %@</source>
            <translation>Total: %@</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Sem dados</translation>
        </message>
        <message>
            <source>暂无监测数据</source>
            <translation>Nenhum dado de monitoramento</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>确定要删除本次监测记录？该操作无法撤销。</source>
            <translation>Excluir este registro de monitoramento? Essa ação não pode ser desfeita.</translation>
        </message>
        <message>
            <source>统计维度</source>
            <translation>Relatório</translation>
        </message>
        <message>
            <source>良好姿态</source>
            <translation>Boa postura</translation>
        </message>
        <message>
            <source>%d分钟</source>
            <translation>%d min</translation>
        </message>
        <message>
            <source>第%d次</source>
            <translation>Nº %d</translation>
        </message>
        <message>
            <source>良好姿态时间</source>
            <translation>Tempo em boa postura</translation>
        </message>
        <message>
            <source>会话详情</source>
            <translation>Detalhes da sessão</translation>
        </message>
        <message>
            <source>当日概览</source>
            <translation>Visão geral de hoje</translation>
        </message>
        <message>
            <source>过去7天概览</source>
            <translation>Visão geral dos últimos 7 dias</translation>
        </message>
        <message>
            <source>过去30天概览</source>
            <translation>Visão geral dos últimos 30 dias</translation>
        </message>
        <message>
            <source>当日汇总</source>
            <translation>Resumo de hoje</translation>
        </message>
        <message>
            <source>每周汇总</source>
            <translation>Resumo semanal</translation>
        </message>
        <message>
            <source>每月汇总</source>
            <translation>Resumo mensal</translation>
        </message>
        <message>
            <source>周趋势对比</source>
            <translation>Tendência semanal</translation>
        </message>
        <message>
            <source>月趋势对比</source>
            <translation>Tendência mensal</translation>
        </message>
        <message>
            <source>会话质量趋势</source>
            <translation>Tendência da qualidade das sessões</translation>
        </message>
        <message>
            <source>不良姿态时间</source>
            <translation>Tempo em má postura</translation>
        </message>
    </context>
</TS>
