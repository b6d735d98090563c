<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>%@操控</source>
            <translation>%@-Steuerung</translation>
        </message>
    </context>
</TS>
