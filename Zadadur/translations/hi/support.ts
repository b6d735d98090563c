<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>版本</source>
            <translation>संस्करण</translation>
        </message>
        <message>
            <source>版本 %@ (Build %@)</source>
            <translation>संस्करण %@ (Build %@)</translation>
        </message>
    </context>
</TS>
