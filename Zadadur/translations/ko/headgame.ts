<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>%@操控</source>
            <translation>%@ 조작</translation>
        </message>
        <message>
            <source>请按提示完成新手教学。</source>
            <translation>안내에 따라 튜토리얼을 완료하세요.</translation>
        </message>
        <message>
            <source>无法访问摄像头</source>
            <translation>카메라에 접근할 수 없습니다</translation>
        </message>
        <message>
            <source>摄像头输入创建失败</source>
            <translation>카메라 입력을 만들지 못했습니다</translation>
        </message>
        <message>
            <source>人脸检测失败</source>
            <translation>얼굴 감지에 실패했습니다</translation>
        </message>
        <message>
            <source>检测错误: %@</source>
            <translation>감지 오류: %@</translation>
        </message>
    </context>
</TS>
