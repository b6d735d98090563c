<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>无法打开会话数据库：%@</source>
            <translation>Die Sitzungsdatenbank kann nicht geöffnet werden: %@</translation>
        </message>
        <message>
            <source>会话数据库操作失败：%@</source>
            <translation>Fehler der Sitzungsdatenbank: %@</translation>
        </message>
        <message>
            <source>会话记录文件无法读取，已移至 %@；新的会话将记录在新文件中。</source>
            <translation>Die Datei mit dem Sitzungsverlauf war nicht lesbar und wurde nach %@ verschoben; neue Sitzungen werden in einer neuen Datei gespeichert.</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>姿态统计</source>
            <translation>Haltungsstatistik</translation>
        </message>
        <message>
            <source>最佳日</source>
            <translation>Bester Tag</translation>
        </message>
        <message>
            <source>质量分数 %.0f</source>
            <translation>Qualitätswert %.0f</translation>
        </message>
        <message>
            <source>平均质量</source>
            <translation>Durchschnittliche Qualität</translation>
        </message>
        <message>
            <source>最近7天</source>
            <translation>Letzte 7 Tage</translation>
        </message>
        <message>
            <source>总监测时长</source>
            <translation>Gesamte Überwachungszeit</translation>
        </message>
        <message>
            <source>%d小时%d分</source>
            <translation>%d Std. %d Min.</translation>
        </message>
        <message numerus="yes">
            <source>最近%d天</source>
            <translation>
                <numerusform>Letzter %d Tag</numerusform>
                <numerusform>Letzte %d Tage</numerusform>
            </translation>
        </message>
        <message>
            <source>%d分%02d秒</source>
            <translation>%d Min. %02d s</translation>
        </message>
        <message>
            <source>%d分 %02d秒</source>
            <translation>%d Min. %02d s</translation>
        </message>
        <message>
            <source>优秀</source>
            <translation>Ausgezeichnet</translation>
        </message>
        <message>
            <source>良好</source>
            <translation>Gut</translation>
        </message>
        <message>
            <source>一般</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>需改进</source>
            <translation>Verbesserungsbedarf</translation>
        </message>
        <message>
            <source>时长: %@</source>
            <translation>Dauer: %@</translation>
        </message>
        <message>
            <source>姿态质量 %@</source>
            <translation>Haltungsqualität %@</translation>
        </message>
        <message>
            <source>%@ (%@)</source>
            <translation>%@ (%@)</translation>
        </message>
        <message>
            <source>单次会话</source>
            <translation>Sitzungen</translation>
        </message>
        <message>
            <source>当天报告</source>
            <translation>Heute</translation>
        </message>
        <message>
            <source>周报告</source>
            <translation>Woche</translation>
        </message>
        <message>
            <source>月报告</source>
            <translation>Monat</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>Kopf oben</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>Geradeaus</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>Unbekannter Fehler</translation>
        </message>
        <message>
            <source>无法读取监测数据</source>
            <translation>Die Überwachungsdaten konnten nicht gelesen werden</translation>
        </message>
        <message>
            <source>%@ · %@</source>
            <translation>%@ · %@</translation>
        </message>
        <message numerus="yes">
            <source>%d次</source>
            <translation>
                <numerusform>%d Sitzung</numerusform>
                <numerusform>%d Sitzungen</numerusform>
            </translation>
        </message>
        <message>
            <source>不良姿态</source>
            <translation>Schlechte Haltung</translation>
        </message>
        <message>
            <source>会话次数: %@</source>
            <translation>Sitzungen: %@</translation>
        </message>
        <message>
            <source>删除会话</source>
            <translation>Sitzung löschen</translation>
        </message>
        <message>
            <source>删除后将同步刷新单次会话、当天、周和月统计。</source>
            <translation>Nach dem Löschen werden die Statistiken für Sitzung, Tag, Woche und Monat aktualisiert.</translation>
        </message>
        <message>
            <source>删除失败</source>
            <translation>Löschen fehlgeschlagen</translation>
        </message>
        <message>
            <source>加载统计中...</source>
            <translation>Statistik wird geladen …</translation>
        </message>
        <message>
            <source>姿态分布</source>
            <translation>Haltungsverteilung</translation>
        </message>
        <message>
            <source>姿态质量</source>
            <translation>Haltungsqualität</translation>
        </message>
        <message>
            <source>开始姿态监测来收集数据</source>
            <translation>Starten Sie die Haltungsüberwachung, um Daten zu sammeln</translation>
        </message>
        <message>
            <source>当日详情</source>
            <translation>Sitzungen von heute</translation>
        </message>
        <message>
            <source>总会话数</source>
            <translation>Sitzungen gesamt</translation>
        </message>
        <message>
            <source>总时长: %@</source>
            <translation>Gesamt: %@</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Keine Daten</translation>
        </message>
        <message>
            <source>暂无监测数据</source>
            <translation>Keine Überwachungsdaten</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>确定要删除本次监测记录？该操作无法撤销。</source>
            <translation>Diese Aufzeichnung löschen? Das lässt sich nicht rückgängig machen.</translation>
        </message>
        <message>
            <source>统计维度</source>
            <translation>Bericht</translation>
        </message>
        <message>
            <source>良好姿态</source>
            <translation>Gute Haltung</translation>
        </message>
        <message>
            <source>%d分钟</source>
            <translation>%d Min.</translation>
        </message>
        <message>
            <source>第%d次</source>
            <translation>Nr. %d</translation>
        </message>
        <message>
            <source>良好姿态时间</source>
            <translation>Zeit in guter Haltung</translation>
        </message>
        <message>
            <source>会话详情</source>
            <translation>Sitzungsdetails</translation>
        </message>
        <message>
            <source>当日概览</source>
            <translation>Überblick über heute</translation>
        </message>
        <message>
            <source>过去7天概览</source>
            <translation>Überblick der letzten 7 Tage</translation>
        </message>
        <message>
            <source>过去30天概览</source>
            <translation>Überblick der letzten 30 Tage</translation>
        </message>
        <message>
            <source>当日汇总</source>
            <translation>Zusammenfassung von heute</translation>
        </message>
        <message>
            <source>每周汇总</source>
            <translation>Wochenzusammenfassung</translation>
        </message>
        <message>
            <source>每月汇总</source>
            <translation>Monatszusammenfassung</translation>
        </message>
        <message>
            <source>周趋势对比</source>
            <translation>Wochentrend</translation>
        </message>
        <message>
            <source>月趋势对比</source>
            <translation>Monatstrend</translation>
        </message>
        <message>
            <source>会话质量趋势</source>
            <translation>Qualitätstrend der Sitzungen</translation>
        </message>
        <message>
            <source>不良姿态时间</source>
            <translation>Zeit in schlechter Haltung</translation>
        </message>
    </context>
</TS>
