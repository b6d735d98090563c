<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>跟随系统</source>
            <translation>Suivre le système</translation>
        </message>
        <message>
            <source>跟随系统</source>
            <comment>appearance</comment>
            <translation>Suivre le système</translation>
        </message>
    </context>
</TS>
