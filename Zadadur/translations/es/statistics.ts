<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>无法打开会话数据库：%@</source>
            <translation>No se puede abrir la base de datos de sesiones: %@</translation>
        </message>
        <message>
            <source>会话数据库操作失败：%@</source>
            <translation>Error de la base de datos de sesiones: %@</translation>
        </message>
        <message>
            <source>会话记录文件无法读取，已移至 %@；新的会话将记录在新文件中。</source>
            <translation>No se pudo leer el archivo del historial de sesiones y se movió a %@; las nuevas sesiones se guardan en un archivo nuevo.</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>姿态统计</source>
            <translation>Estadísticas de postura</translation>
        </message>
        <message>
            <source>最佳日</source>
            <translation>Mejor día</translation>
        </message>
        <message>
            <source>质量分数 %.0f</source>
            <translation>Puntuación de calidad %.0f</translation>
        </message>
        <message>
            <source>平均质量</source>
            <translation>Calidad media</translation>
        </message>
        <message>
            <source>最近7天</source>
            <translation>Últimos 7 días</translation>
        </message>
        <message>
            <source>总监测时长</source>
            <translation>Tiempo total de monitorización</translation>
        </message>
        <message>
            <source>%d小时%d分</source>
            <translation>%d h %d min</translation>
        </message>
        <message numerus="yes">
            <source>最近%d天</source>
            <translation>
                <numerusform>Último %d día</numerusform>
                <numerusform>Últimos %d días</numerusform>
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
            <translation>Buena</translation>
        </message>
        <message>
            <source>一般</source>
            <translation>Regular</translation>
        </message>
        <message>
            <source>需改进</source>
            <translation>Mejorable</translation>
        </message>
        <message>
            <source>时长: %@</source>
            <translation>Duración: %@</translation>
        </message>
        <message>
            <source>姿态质量 %@</source>
            <translation>Calidad de la postura %@</translation>
        </message>
        <message>
            <source>%@ (%@)</source>
            <translation>%@ (%@)</translation>
        </message>
        <message>
            <source>单次会话</source>
            <translation>Sesiones</translation>
        </message>
        <message>
            <source>当天报告</source>
            <translation>Hoy</translation>
        </message>
        <message>
            <source>周报告</source>
            <translation>Semana</translation>
        </message>
        <message>
            <source>月报告</source>
            <translation>Mes</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>Mirando arriba</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>Mirando al frente</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>Error desconocido</translation>
        </message>
        <message>
            <source>无法读取监测数据</source>
            <translation>No se pudieron leer los datos de monitorización</translation>
        </message>
        <message>
            <source>%@ · %@</source>
            <translation>%@ · %@</translation>
        </message>
        <message numerus="yes">
            <source>%d次</source>
            <translation>
                <numerusform>%d sesión</numerusform>
                <numerusform>%d sesiones</numerusform>
            </translation>
        </message>
        <message>
            <source>不良姿态</source>
            <translation>Mala postura</translation>
        </message>
        <message>
            <source>会话次数: %@</source>
            <translation>Sesiones: %@</translation>
        </message>
        <message>
            <source>删除会话</source>
            <translation>Eliminar sesión</translation>
        </message>
        <message>
            <source>删除后将同步刷新单次会话、当天、周和月统计。</source>
            <translation>Tras eliminarla, se actualizan las estadísticas de sesión, día, semana y mes.</translation>
        </message>
        <message>
            <source>删除失败</source>
            <translation>No se pudo eliminar</translation>
        </message>
        <message>
            <source>加载统计中...</source>
            <translation>Cargando estadísticas...</translation>
        </message>
        <message>
            <source>姿态分布</source>
            <translation>Distribución de posturas</translation>
        </message>
        <message>
            <source>姿态质量</source>
            <translation>Calidad de la postura</translation>
        </message>
        <message>
            <source>开始姿态监测来收集数据</source>
            <translation>Empieza a monitorizar tu postura para reunir datos</translation>
        </message>
        <message>
            <source>当日详情</source>
            <translation>Sesiones de hoy</translation>
        </message>
        <message>
            <source>总会话数</source>
            <translation>Sesiones totales</translation>
        </message>
        <message>
            <source>总时长: %@</source>
            <translation>Total: %@</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Sin datos</translation>
        </message>
        <message>
            <source>暂无监测数据</source>
            <translation>No hay datos de monitorización</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>确定要删除本次监测记录？该操作无法撤销。</source>
            <translation>¿Eliminar este registro de monitorización? No se puede deshacer.</translation>
        </message>
        <message>
            <source>统计维度</source>
            <translation>Informe</translation>
        </message>
        <message>
            <source>良好姿态</source>
            <translation>Buena postura</translation>
        </message>
        <message>
            <source>%d分钟</source>
            <translation>%d min</translation>
        </message>
        <message>
            <source>第%d次</source>
            <translation>N.º %d</translation>
        </message>
        <message>
            <source>良好姿态时间</source>
            <translation>Tiempo con buena postura</translation>
        </message>
        <message>
            <source>会话详情</source>
            <translation>Detalles de la sesión</translation>
        </message>
        <message>
            <source>当日概览</source>
            <translation>Resumen de hoy</translation>
        </message>
        <message>
            <source>过去7天概览</source>
            <translation>Resumen de los últimos 7 días</translation>
        </message>
        <message>
            <source>过去30天概览</source>
            <translation>Resumen de los últimos 30 días</translation>
        </message>
        <message>
            <source>当日汇总</source>
            <translation>Total de hoy</translation>
        </message>
        <message>
            <source>每周汇总</source>
            <translation>Resumen semanal</translation>
        </message>
        <message>
            <source>每月汇总</source>
            <translation>Resumen mensual</translation>
        </message>
        <message>
            <source>周趋势对比</source>
            <translation>Tendencia semanal</translation>
        </message>
        <message>
            <source>月趋势对比</source>
            <translation>Tendencia mensual</translation>
        </message>
        <message>
            <source>会话质量趋势</source>
            <translation>Tendencia de la calidad de las sesiones</translation>
        </message>
        <message>
            <source>不良姿态时间</source>
            <translation>Tiempo con mala postura</translation>
        </message>
    </context>
</TS>
