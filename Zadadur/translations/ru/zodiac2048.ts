<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>准备就绪，开始合成吧！</source>
            <translation>Всё готово. Начинайте объединять!</translation>
        </message>
        <message>
            <source>AirPods 已校准，可以开始操控</source>
            <translation>AirPods откалиброваны. Можно начинать</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>Подключите и откалибруйте AirPods</translation>
        </message>
        <message>
            <source>等待相机权限...</source>
            <translation>Ожидание разрешения камеры...</translation>
        </message>
        <message>
            <source>请在桌面环境的设置中允许访问摄像头</source>
            <translation>Разрешите доступ к камере в настройках рабочего окружения</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>Голова не обнаружена</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>Положение головы от AirPods не обнаружено</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>Ввод AirPods: %@</translation>
        </message>
        <message>
            <source>AirPods 异常</source>
            <translation>Ошибка AirPods</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Открыть настройки Bluetooth</translation>
        </message>
        <message>
            <source>打开运动与健身设置</source>
            <translation>Открыть настройки «Движение и фитнес»</translation>
        </message>
        <message>
            <source>请前往桌面环境的设置开启摄像头权限。</source>
            <translation>Включите доступ к камере в настройках рабочего окружения.</translation>
        </message>
        <message>
            <source>合成十二生肖需要相机权限来捕捉头部动作。</source>
            <translation>Zodiac Merge нужен доступ к камере, чтобы следить за движениями головы.</translation>
        </message>
        <message>
            <source>头部操作 · 合成十二生肖</source>
            <translation>Управление головой · Zodiac Merge</translation>
        </message>
        <message>
            <source>操作指南</source>
            <translation>Как играть</translation>
        </message>
        <message>
            <source>如何玩
⬆️：抬头并保持 2 秒
👈：向左转头并保持 2 秒
👉：向右转头并保持 2 秒
⬇️：轻轻低头并保持 2 秒</source>
            <translation>Как играть
⬆️: поднимите голову и задержите на 2 секунды
👈: поверните голову влево и задержите на 2 секунды
👉: поверните голову вправо и задержите на 2 секунды
⬇️: слегка опустите голову и задержите на 2 секунды</translation>
        </message>
        <message>
            <source>当前分数</source>
            <translation>Счёт</translation>
        </message>
        <message>
            <source>最高分数</source>
            <translation>Рекорд</translation>
        </message>
        <message>
            <source>头部保持在画面内即可开始操控</source>
            <translation>Держите голову в кадре, чтобы начать играть</translation>
        </message>
        <message>
            <source>音效</source>
            <translation>Звуковые эффекты</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>Скрыть превью</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>Показать превью</translation>
        </message>
        <message>
            <source>切换摄像头</source>
            <translation>Сменить камеру</translation>
        </message>
        <message>
            <source>恭喜</source>
            <translation>Поздравляем</translation>
        </message>
        <message>
            <source>你唤醒了十二生肖的极致力量！</source>
            <translation>Вы пробудили всю силу двенадцати знаков зодиака!</translation>
        </message>
        <message>
            <source>游戏结束</source>
            <translation>Игра окончена</translation>
        </message>
        <message>
            <source>棋盘已满，练习再来一次吧。</source>
            <translation>Поле заполнено. Потренируйтесь ещё раз!</translation>
        </message>
    </context>
</TS>
