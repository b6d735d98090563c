<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>%@操控</source>
            <translation>%@ से नियंत्रण</translation>
        </message>
        <message>
            <source>请按提示完成新手教学。</source>
            <translation>ट्यूटोरियल पूरा करने के लिए निर्देशों का पालन करें।</translation>
        </message>
        <message>
            <source>无法访问摄像头</source>
            <translation>कैमरा तक पहुँच नहीं हो सकी</translation>
        </message>
        <message>
            <source>摄像头输入创建失败</source>
            <translation>कैमरा इनपुट नहीं बनाया जा सका</translation>
        </message>
        <message>
            <source>人脸检测失败</source>
            <translation>चेहरा पहचान विफल रही</translation>
        </message>
        <message>
            <source>检测错误: %@</source>
            <translation>पहचान त्रुटि: %@</translation>
        </message>
    </context>
</TS>
