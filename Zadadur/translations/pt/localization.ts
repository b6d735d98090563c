<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>跟随系统</source>
            <translation>Seguir o sistema</translation>
        </message>
        <message>
            <source>跟随系统</source>
            <comment>appearance</comment>
            <translation>Seguir o sistema</translation>
        </message>
    </context>
</TS>
