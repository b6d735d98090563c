<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>未找到 %@</source>
            <translation>Не найдено: %@</translation>
        </message>
        <message>
            <source>%@ 中的 levels 为空</source>
            <translation>Уровни в %@ пусты</translation>
        </message>
    </context>
</TS>
