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
    </context>
</TS>
