<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>跟随系统</source>
            <translation>Systemsprache</translation>
        </message>
        <message>
            <source>跟随系统</source>
            <comment>appearance</comment>
            <translation>Wie im System</translation>
        </message>
    </context>
</TS>
