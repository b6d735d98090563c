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
            <translation>Памятка</translation>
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
        <message>
            <source>打开隐私设置</source>
            <translation>Открыть настройки конфиденциальности</translation>
        </message>
        <message>
            <source>保持低头 1 秒开始 (%d%%)</source>
            <translation>Держите голову опущенной 1 секунду, чтобы начать (%d%%)</translation>
        </message>
        <message>
            <source>轻轻低头并保持 1 秒也可开始</source>
            <translation>Начать можно и так: слегка опустите голову и задержите на 1 секунду</translation>
        </message>
        <message>
            <source>检测到低头，正在启动...</source>
            <translation>Голова опущена, запуск...</translation>
        </message>
        <message>
            <source>校准完成，准备开始练习</source>
            <translation>Калибровка завершена. Приготовьтесь к тренировке</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的头控 3D 训练模块，帮助你更好地进行颈部运动：

• 原理：通过头部转动触发棋盘的上、下、左、右滑动，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于减轻长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>Модуль 3D-тренировки с управлением головой, созданный на принципах лечебной физкультуры, который помогает лучше двигать шеей:

• Как это работает: повороты головы сдвигают поле вверх, вниз, влево или вправо; шейный отдел позвоночника совершает активные сгибания, разгибания и повороты в разных направлениях, а глубокие стабилизирующие мышцы шеи включаются в работу.
• Возможная польза: может помочь уменьшить ноющую боль, усталость и дискомфорт в шее и плечах от долгого взгляда вниз, сидячей работы или учёбы.
• Для кого: для тех, кто подолгу сидит на работе, учащихся, которые много занимаются склонившись над столом, тех, кто часто смотрит в телефон, и других.

Это приложение — вспомогательное средство для упражнений, а не медицинское изделие; оно не ставит диагнозов и не лечит. При дискомфорте в шее, травмах в прошлом или сомнениях в здоровье проконсультируйтесь с врачом.</translation>
        </message>
    </context>
</TS>
