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
        <message>
            <source>最近%d天</source>
            <translation>Last %d days</translation>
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
            <translation>Head Up</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>Straight</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>Unknown error</translation>
        </message>
        <message>
            <source>无法读取监测数据</source>
            <translation>The monitoring data could not be read</translation>
        </message>
    </context>
</TS>
