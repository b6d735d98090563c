<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>未找到 %@</source>
            <translation>未找到 %@</translation>
        </message>
        <message>
            <source>%@ 中的 levels 为空</source>
            <translation>%@ 中的 levels 為空</translation>
        </message>
    </context>
</TS>
