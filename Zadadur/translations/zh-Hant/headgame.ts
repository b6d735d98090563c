<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>%@操控</source>
            <translation>%@操控</translation>
        </message>
        <message>
            <source>请按提示完成新手教学。</source>
            <translation>請按提示完成新手教學。</translation>
        </message>
        <message>
            <source>无法访问摄像头</source>
            <translation>無法存取攝影機</translation>
        </message>
        <message>
            <source>摄像头输入创建失败</source>
            <translation>攝影機輸入建立失敗</translation>
        </message>
        <message>
            <source>人脸检测失败</source>
            <translation>人臉偵測失敗</translation>
        </message>
        <message>
            <source>检测错误: %@</source>
            <translation>偵測錯誤: %@</translation>
        </message>
    </context>
</TS>
