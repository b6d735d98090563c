<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>Zadadur</name>
        <message>
            <source>Ski Scene Failed to Load</source>
            <translation>Ski Scene Failed to Load</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Retry and Start New Run</source>
            <translation>Retry and Start New Run</translation>
        </message>
        <message>
            <source>Camera Access Required</source>
            <translation>Camera Access Required</translation>
        </message>
        <message>
            <source>Use AirPods</source>
            <translation>Use AirPods</translation>
        </message>
        <message>
            <source>Allow Camera</source>
            <translation>Allow Camera</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Open Settings</translation>
        </message>
        <message>
            <source>Hit a tree</source>
            <translation>Hit a tree</translation>
        </message>
        <message>
            <source>Hit a rock</source>
            <translation>Hit a rock</translation>
        </message>
        <message>
            <source>Hit the gate</source>
            <translation>Hit the gate</translation>
        </message>
        <message>
            <source>Hit a fallen log</source>
            <translation>Hit a fallen log</translation>
        </message>
        <message>
            <source>Left the course</source>
            <translation>Left the course</translation>
        </message>
        <message>
            <source>Run over</source>
            <translation>Run over</translation>
        </message>
    </context>
</TS>
