<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>跟随系统</source>
            <translation>跟隨系統</translation>
        </message>
        <message>
            <source>跟随系统</source>
            <comment>appearance</comment>
            <translation>跟隨系統</translation>
        </message>
    </context>
</TS>
