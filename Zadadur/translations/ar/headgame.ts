<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>%@操控</source>
            <translation>التحكم عبر %@</translation>
        </message>
        <message>
            <source>请按提示完成新手教学。</source>
            <translation>اتبع التعليمات لإكمال البرنامج التعليمي.</translation>
        </message>
        <message>
            <source>无法访问摄像头</source>
            <translation>تعذّر الوصول إلى الكاميرا</translation>
        </message>
        <message>
            <source>摄像头输入创建失败</source>
            <translation>تعذّر إنشاء إدخال الكاميرا</translation>
        </message>
        <message>
            <source>人脸检测失败</source>
            <translation>فشل اكتشاف الوجه</translation>
        </message>
        <message>
            <source>检测错误: %@</source>
            <translation>خطأ في الاكتشاف: %@</translation>
        </message>
    </context>
</TS>
