<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>颈椎前倾过大</source>
            <translation>Шея слишком наклонена вперёд</translation>
        </message>
        <message>
            <source>立即调整坐姿，放松肩颈</source>
            <translation>Сядьте прямо и расслабьте шею и плечи</translation>
        </message>
        <message>
            <source>请抬头回正</source>
            <translation>Поднимите голову</translation>
        </message>
        <message>
            <source>保持视线平视前方</source>
            <translation>Смотрите прямо перед собой</translation>
        </message>
        <message>
            <source>监测中</source>
            <translation>МОНИТОРИНГ</translation>
        </message>
        <message>
            <source>姿态良好</source>
            <translation>Хорошая осанка</translation>
        </message>
        <message>
            <source>继续保持</source>
            <translation>Так держать</translation>
        </message>
        <message>
            <source>点击下方按钮开始</source>
            <translation>Нажмите кнопку ниже, чтобы начать</translation>
        </message>
    </context>
</TS>
