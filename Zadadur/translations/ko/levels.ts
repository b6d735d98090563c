<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>未找到 %@</source>
            <translation>찾을 수 없음: %@</translation>
        </message>
        <message>
            <source>%@ 中的 levels 为空</source>
            <translation>%@의 levels가 비어 있습니다</translation>
        </message>
    </context>
</TS>
