<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>%@操控</source>
            <translation>Управление: %@</translation>
        </message>
        <message>
            <source>请按提示完成新手教学。</source>
            <translation>Следуйте подсказкам, чтобы пройти обучение.</translation>
        </message>
        <message>
            <source>无法访问摄像头</source>
            <translation>Нет доступа к камере</translation>
        </message>
        <message>
            <source>摄像头输入创建失败</source>
            <translation>Не удалось создать вход камеры</translation>
        </message>
        <message>
            <source>人脸检测失败</source>
            <translation>Не удалось распознать лицо</translation>
        </message>
        <message>
            <source>检测错误: %@</source>
            <translation>Ошибка распознавания: %@</translation>
        </message>
    </context>
</TS>
