<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>跟随系统</source>
            <translation>システムに従う</translation>
        </message>
        <message>
            <source>跟随系统</source>
            <comment>appearance</comment>
            <translation>システムに従う</translation>
        </message>
    </context>
</TS>
