<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>版本</source>
            <translation>الإصدار</translation>
        </message>
        <message>
            <source>版本 %@ (Build %@)</source>
            <translation>الإصدار %@ (Build %@)</translation>
        </message>
    </context>
</TS>
