<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>%@操控</source>
            <translation>%@-Steuerung</translation>
        </message>
        <message>
            <source>请按提示完成新手教学。</source>
            <translation>Folge den Hinweisen, um das Tutorial abzuschließen.</translation>
        </message>
        <message>
            <source>无法访问摄像头</source>
            <translation>Kein Zugriff auf die Kamera</translation>
        </message>
        <message>
            <source>摄像头输入创建失败</source>
            <translation>Kameraeingang konnte nicht erstellt werden</translation>
        </message>
        <message>
            <source>人脸检测失败</source>
            <translation>Gesichtserkennung fehlgeschlagen</translation>
        </message>
        <message>
            <source>检测错误: %@</source>
            <translation>Erkennungsfehler: %@</translation>
        </message>
    </context>
</TS>
