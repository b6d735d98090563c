<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Zadadur</name>
    <message>
        <source>操作无法完成。（%@错误%d。）</source>
        <translation>The operation couldn’t be completed. (%@ error %d.)</translation>
    </message>
</context>
</TS>
