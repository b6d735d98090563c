<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>无法打开会话数据库：%@</source>
            <translation>Cannot open the session database: %@</translation>
        </message>
        <message>
            <source>会话数据库操作失败：%@</source>
            <translation>Session database error: %@</translation>
        </message>
        <message>
            <source>会话记录文件无法读取，已移至 %@；新的会话将记录在新文件中。</source>
            <translation>The session history file could not be read and was moved to %@; new sessions are recorded in a new file.</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>File</translation>
        </message>
        <message>
            <source>姿态统计</source>
            <translation>Posture Statistics</translation>
        </message>
        <message>
            <source>最佳日</source>
            <translation>Best Day</translation>
        </message>
        <message>
            <source>质量分数 %.0f</source>
            <translation>Quality score %.0f</translation>
        </message>
        <message>
            <source>平均质量</source>
            <translation>Average Quality</translation>
        </message>
        <message>
            <source>最近7天</source>
            <translation>Last 7 days</translation>
        </message>
        <message>
            <source>总监测时长</source>
            <translation>Total Monitoring Time</translation>
        </message>
        <message>
            <source>%d小时%d分</source>
            <translation>%d h %d min</translation>
        </message>
        <message numerus="yes">
            <source>最近%d天</source>
            <translation>
                <numerusform>Last %d day</numerusform>
                <numerusform>Last %d days</numerusform>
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
            <translation>Excellent</translation>
        </message>
        <message>
            <source>良好</source>
            <translation>Good</translation>
        </message>
        <message>
            <source>一般</source>
            <translation>Fair</translation>
        </message>
        <message>
            <source>需改进</source>
            <translation>Needs Improvement</translation>
        </message>
        <message>
            <source>时长: %@</source>
            <translation>Duration: %@</translation>
        </message>
        <message>
            <source>姿态质量 %@</source>
            <translation>Posture quality %@</translation>
        </message>
        <message>
            <source>%@ (%@)</source>
            <translation>%@ (%@)</translation>
        </message>
        <message>
            <source>单次会话</source>
            <translation>Sessions</translation>
        </message>
        <message>
            <source>当天报告</source>
            <translation>Today</translation>
        </message>
        <message>
            <source>周报告</source>
            <translation>Week</translation>
        </message>
        <message>
            <source>月报告</source>
            <translation>Month</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>Looking up</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>Looking straight</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>Unknown error</translation>
        </message>
        <message>
            <source>无法读取监测数据</source>
            <translation>The monitoring data could not be read</translation>
        </message>
        <message>
            <source>%@ · %@</source>
            <translation>%@ · %@</translation>
        </message>
        <message numerus="yes">
            <source>%d次</source>
            <translation>
                <numerusform>%d session</numerusform>
                <numerusform>%d sessions</numerusform>
            </translation>
        </message>
        <message>
            <source>不良姿态</source>
            <translation>Poor Posture</translation>
        </message>
        <message>
            <source>会话次数: %@</source>
            <translation>Sessions: %@</translation>
        </message>
        <message>
            <source>删除会话</source>
            <translation>Delete Session</translation>
        </message>
        <message>
            <source>删除后将同步刷新单次会话、当天、周和月统计。</source>
            <translation>After deletion, the session, day, week and month statistics are refreshed.</translation>
        </message>
        <message>
            <source>删除失败</source>
            <translation>Deletion Failed</translation>
        </message>
        <message>
            <source>加载统计中...</source>
            <translation>Loading statistics...</translation>
        </message>
        <message>
            <source>姿态分布</source>
            <translation>Posture Distribution</translation>
        </message>
        <message>
            <source>姿态质量</source>
            <translation>Posture Quality</translation>
        </message>
        <message>
            <source>开始姿态监测来收集数据</source>
            <translation>Start posture monitoring to collect data</translation>
        </message>
        <message>
            <source>当日详情</source>
            <translation>Today's Sessions</translation>
        </message>
        <message>
            <source>总会话数</source>
            <translation>Total Sessions</translation>
        </message>
        <message>
            <source>总时长: %@</source>
            <translation>Total: %@</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>No data</translation>
        </message>
        <message>
            <source>暂无监测数据</source>
            <translation>No Monitoring Data</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>确定要删除本次监测记录？该操作无法撤销。</source>
            <translation>Delete this monitoring record? This cannot be undone.</translation>
        </message>
        <message>
            <source>统计维度</source>
            <translation>Report</translation>
        </message>
        <message>
            <source>良好姿态</source>
            <translation>Good Posture</translation>
        </message>
        <message>
            <source>%d分钟</source>
            <translation>%d min</translation>
        </message>
        <message>
            <source>第%d次</source>
            <translation>#%d</translation>
        </message>
        <message>
            <source>良好姿态时间</source>
            <translation>Good Posture Time</translation>
        </message>
        <message>
            <source>会话详情</source>
            <translation>Session Details</translation>
        </message>
        <message>
            <source>当日概览</source>
            <translation>Today's Overview</translation>
        </message>
        <message>
            <source>过去7天概览</source>
            <translation>Past 7 Days Overview</translation>
        </message>
        <message>
            <source>过去30天概览</source>
            <translation>Past 30 Days Overview</translation>
        </message>
        <message>
            <source>当日汇总</source>
            <translation>Today's Summary</translation>
        </message>
        <message>
            <source>每周汇总</source>
            <translation>Weekly Summary</translation>
        </message>
        <message>
            <source>每月汇总</source>
            <translation>Monthly Summary</translation>
        </message>
        <message>
            <source>周趋势对比</source>
            <translation>Weekly Trend</translation>
        </message>
        <message>
            <source>月趋势对比</source>
            <translation>Monthly Trend</translation>
        </message>
        <message>
            <source>会话质量趋势</source>
            <translation>Session Quality Trend</translation>
        </message>
        <message>
            <source>不良姿态时间</source>
            <translation>Poor Posture Time</translation>
        </message>
    </context>
</TS>
