<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>未找到 %@</source>
            <translation>Introuvable : %@</translation>
        </message>
        <message>
            <source>%@ 中的 levels 为空</source>
            <translation>Les niveaux de %@ sont vides</translation>
        </message>
    </context>
</TS>
