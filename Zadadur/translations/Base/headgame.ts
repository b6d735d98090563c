<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>Zadadur</name>
        <message>
            <source>%@操控</source>
            <translation>%@ Control</translation>
        </message>
        <message>
            <source>请按提示完成新手教学。</source>
            <translation>Follow the prompts to complete the tutorial.</translation>
        </message>
        <message>
            <source>无法访问摄像头</source>
            <translation>Cannot access the camera</translation>
        </message>
        <message>
            <source>摄像头输入创建失败</source>
            <translation>Could not set up the camera input</translation>
        </message>
        <message>
            <source>人脸检测失败</source>
            <translation>Face detection failed</translation>
        </message>
        <message>
            <source>检测错误: %@</source>
            <translation>Detection error: %@</translation>
        </message>
    </context>
</TS>
