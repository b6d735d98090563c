<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>未找到 %@</source>
            <translation>غير موجود: %@</translation>
        </message>
        <message>
            <source>%@ 中的 levels 为空</source>
            <translation>المستويات في %@ فارغة</translation>
        </message>
    </context>
</TS>
