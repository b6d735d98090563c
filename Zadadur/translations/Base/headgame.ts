<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>Zadadur</name>
        <message>
            <source>%@操控</source>
            <translation>%@ Control</translation>
        </message>
    </context>
</TS>
