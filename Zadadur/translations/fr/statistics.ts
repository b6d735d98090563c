<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>无法打开会话数据库：%@</source>
            <translation>Impossible d'ouvrir la base de données des séances : %@</translation>
        </message>
        <message>
            <source>会话数据库操作失败：%@</source>
            <translation>Erreur de la base de données des séances : %@</translation>
        </message>
        <message>
            <source>会话记录文件无法读取，已移至 %@；新的会话将记录在新文件中。</source>
            <translation>Le fichier d'historique des séances était illisible et a été déplacé vers %@ ; les nouvelles séances sont enregistrées dans un nouveau fichier.</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>姿态统计</source>
            <translation>Statistiques de posture</translation>
        </message>
        <message>
            <source>最佳日</source>
            <translation>Meilleur jour</translation>
        </message>
        <message>
            <source>质量分数 %.0f</source>
            <translation>Score de qualité %.0f</translation>
        </message>
        <message>
            <source>平均质量</source>
            <translation>Qualité moyenne</translation>
        </message>
        <message>
            <source>最近7天</source>
            <translation>7 derniers jours</translation>
        </message>
        <message>
            <source>总监测时长</source>
            <translation>Durée totale de surveillance</translation>
        </message>
        <message>
            <source>%d小时%d分</source>
            <translation>%d h %d min</translation>
        </message>
        <message numerus="yes">
            <source>最近%d天</source>
            <translation>
                <numerusform>%d dernier jour</numerusform>
                <numerusform>%d derniers jours</numerusform>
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
            <translation>Excellente</translation>
        </message>
        <message>
            <source>良好</source>
            <translation>Bonne</translation>
        </message>
        <message>
            <source>一般</source>
            <translation>Moyenne</translation>
        </message>
        <message>
            <source>需改进</source>
            <translation>À améliorer</translation>
        </message>
        <message>
            <source>时长: %@</source>
            <translation>Durée : %@</translation>
        </message>
        <message>
            <source>姿态质量 %@</source>
            <translation>Qualité de posture %@</translation>
        </message>
        <message>
            <source>%@ (%@)</source>
            <translation>%@ (%@)</translation>
        </message>
        <message>
            <source>单次会话</source>
            <translation>Séances</translation>
        </message>
        <message>
            <source>当天报告</source>
            <translation>Aujourd'hui</translation>
        </message>
        <message>
            <source>周报告</source>
            <translation>Semaine</translation>
        </message>
        <message>
            <source>月报告</source>
            <translation>Mois</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>Tête levée</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>Regard droit</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>Erreur inconnue</translation>
        </message>
        <message>
            <source>无法读取监测数据</source>
            <translation>Impossible de lire les données de surveillance</translation>
        </message>
        <message>
            <source>%@ · %@</source>
            <translation>%@ · %@</translation>
        </message>
        <message numerus="yes">
            <source>%d次</source>
            <translation>
                <numerusform>%d séance</numerusform>
                <numerusform>%d séances</numerusform>
            </translation>
        </message>
        <message>
            <source>不良姿态</source>
            <translation>Mauvaise posture</translation>
        </message>
        <message>
            <source>会话次数: %@</source>
            <translation>Séances : %@</translation>
        </message>
        <message>
            <source>删除会话</source>
            <translation>Supprimer la séance</translation>
        </message>
        <message>
            <source>删除后将同步刷新单次会话、当天、周和月统计。</source>
            <translation>Après la suppression, les statistiques de séance, de jour, de semaine et de mois sont actualisées.</translation>
        </message>
        <message>
            <source>删除失败</source>
            <translation>Échec de la suppression</translation>
        </message>
        <message>
            <source>加载统计中...</source>
            <translation>Chargement des statistiques...</translation>
        </message>
        <message>
            <source>姿态分布</source>
            <translation>Répartition des postures</translation>
        </message>
        <message>
            <source>姿态质量</source>
            <translation>Qualité de posture</translation>
        </message>
        <message>
            <source>开始姿态监测来收集数据</source>
            <translation>Lancez la surveillance de la posture pour recueillir des données</translation>
        </message>
        <message>
            <source>当日详情</source>
            <translation>Séances du jour</translation>
        </message>
        <message>
            <source>总会话数</source>
            <translation>Total des séances</translation>
        </message>
        <message>
            <source>总时长: %@</source>
            <translation>Total : %@</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Aucune donnée</translation>
        </message>
        <message>
            <source>暂无监测数据</source>
            <translation>Aucune donnée de surveillance</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>确定要删除本次监测记录？该操作无法撤销。</source>
            <translation>Supprimer cet enregistrement ? Cette action est irréversible.</translation>
        </message>
        <message>
            <source>统计维度</source>
            <translation>Rapport</translation>
        </message>
        <message>
            <source>良好姿态</source>
            <translation>Bonne posture</translation>
        </message>
        <message>
            <source>%d分钟</source>
            <translation>%d min</translation>
        </message>
        <message>
            <source>第%d次</source>
            <translation>N° %d</translation>
        </message>
        <message>
            <source>良好姿态时间</source>
            <translation>Temps en bonne posture</translation>
        </message>
        <message>
            <source>会话详情</source>
            <translation>Détails de la séance</translation>
        </message>
        <message>
            <source>当日概览</source>
            <translation>Aperçu du jour</translation>
        </message>
        <message>
            <source>过去7天概览</source>
            <translation>Aperçu des 7 derniers jours</translation>
        </message>
        <message>
            <source>过去30天概览</source>
            <translation>Aperçu des 30 derniers jours</translation>
        </message>
        <message>
            <source>当日汇总</source>
            <translation>Résumé du jour</translation>
        </message>
        <message>
            <source>每周汇总</source>
            <translation>Résumé hebdomadaire</translation>
        </message>
        <message>
            <source>每月汇总</source>
            <translation>Résumé mensuel</translation>
        </message>
        <message>
            <source>周趋势对比</source>
            <translation>Tendance hebdomadaire</translation>
        </message>
        <message>
            <source>月趋势对比</source>
            <translation>Tendance mensuelle</translation>
        </message>
        <message>
            <source>会话质量趋势</source>
            <translation>Tendance de la qualité des séances</translation>
        </message>
        <message>
            <source>不良姿态时间</source>
            <translation>Temps en mauvaise posture</translation>
        </message>
    </context>
</TS>
