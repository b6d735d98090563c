<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>未找到 %@</source>
            <translation>Not found: %@</translation>
        </message>
        <message>
            <source>%@ 中的 levels 为空</source>
            <translation>The levels in %@ are empty</translation>
        </message>
    </context>
</TS>
