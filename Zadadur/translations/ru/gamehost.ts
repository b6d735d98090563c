<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>摄像头异常，请用鼠标重开</source>
            <translation>Проблема с камерой: перезапустите мышью</translation>
        </message>
        <message>
            <source>正在连接手势摄像头…</source>
            <translation>Подключение камеры жестов…</translation>
        </message>
        <message>
            <source>请抬手，让手掌完整进入画面</source>
            <translation>Поднимите руку, чтобы ладонь была видна целиком</translation>
        </message>
        <message>
            <source>已检测到手部 · 移动手控制光标</source>
            <translation>Рука обнаружена · двигайте рукой, чтобы управлять указателем</translation>
        </message>
        <message>
            <source>保持手部位置…</source>
            <translation>Держите руку на месте…</translation>
        </message>
        <message>
            <source>将 👆 移到按钮上，停留 3 秒</source>
            <translation>Наведите 👆 на кнопку и удерживайте 3 секунды</translation>
        </message>
        <message>
            <source>%lld × %lld</source>
            <translation>%lld × %lld</translation>
        </message>
        <message>
            <source>Width %lld, height %lld</source>
            <translation>Ширина %lld, высота %lld</translation>
        </message>
        <message>
            <source>Resize camera preview</source>
            <translation>Изменить размер превью камеры</translation>
        </message>
        <message>
            <source>Drag to resize camera preview</source>
            <translation>Перетащите, чтобы изменить размер превью камеры</translation>
        </message>
        <message>
            <source>返回体感操控</source>
            <translation>Вернуться к управлению движением</translation>
        </message>
        <message>
            <source>游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。</source>
            <translation>Страница игры перестала отвечать или столкнулась с ошибкой. Повторите попытку; подробности записаны в журнал.</translation>
        </message>
    </context>
</TS>
