<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Zadadur</name>
    <message><source>已监测 %d 分钟</source><translation>Наблюдение %d мин</translation></message>
    <message numerus="yes"><source>看了 %d 次</source><translation><numerusform>%d просмотр</numerusform><numerusform>%d просмотра</numerusform><numerusform>%d просмотров</numerusform></translation></message>
</context>
</TS>
