<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>平视</source>
            <translation>Взгляд прямо</translation>
        </message>
        <message>
            <source>左转</source>
            <translation>Поворот влево</translation>
        </message>
        <message>
            <source>右转</source>
            <translation>Поворот вправо</translation>
        </message>
        <message>
            <source>低头</source>
            <translation>Взгляд вниз</translation>
        </message>
        <message>
            <source>检测中...</source>
            <translation>Распознавание...</translation>
        </message>
        <message>
            <source>燃料舱</source>
            <translation>Топливный модуль</translation>
        </message>
        <message>
            <source>生命舱</source>
            <translation>Модуль жизнеобеспечения</translation>
        </message>
        <message>
            <source>能量核</source>
            <translation>Энергоядро</translation>
        </message>
        <message>
            <source>等待头部检测...</source>
            <translation>Ожидание обнаружения головы...</translation>
        </message>
        <message>
            <source>等待检测头部</source>
            <translation>Ожидание обнаружения головы</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>Пауза</translation>
        </message>
        <message>
            <source>继续游戏</source>
            <translation>Продолжить игру</translation>
        </message>
        <message>
            <source>驾驶舱视角</source>
            <translation>Вид из кабины</translation>
        </message>
        <message>
            <source>自由视图</source>
            <translation>Свободный обзор</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Открыть настройки Bluetooth</translation>
        </message>
        <message>
            <source>训练完成</source>
            <translation>Тренировка завершена</translation>
        </message>
        <message>
            <source>全部补给已完成</source>
            <translation>Все грузы собраны</translation>
        </message>
        <message>
            <source>补给 %d：%@ %@</source>
            <translation>Груз %d: %@ %@</translation>
        </message>
        <message>
            <source>视角 横向 %.0f 纵向 %.0f 深度 %.0f</source>
            <translation>Вид x %.0f y %.0f глубина %.0f</translation>
        </message>
        <message>
            <source>视角 偏航 %.0f° 俯仰 %.0f° 横滚 %.0f°</source>
            <translation>Вид рыскание %.0f° тангаж %.0f° крен %.0f°</translation>
        </message>
        <message>
            <source>撞上陨石</source>
            <translation>Столкновение с метеоритом</translation>
        </message>
        <message>
            <source>燃料耗尽</source>
            <translation>Топливо закончилось</translation>
        </message>
        <message>
            <source>方向锁定，抢到补给就能续航</source>
            <translation>Курс зафиксирован: подберите груз, чтобы продолжить полёт</translation>
        </message>
        <message>
            <source>方向偏离，错过补给会损失燃料</source>
            <translation>Отклонение от курса: пропущенный груз стоит топлива</translation>
        </message>
        <message>
            <source>撞上陨石，航行终止</source>
            <translation>Столкновение с метеоритом: полёт окончен</translation>
        </message>
        <message>
            <source>采集%@，燃料 %d%%</source>
            <translation>Собрано: %@, топливо %d%%</translation>
        </message>
        <message>
            <source>错过补给，燃料剩余 %d%%</source>
            <translation>Груз пропущен, осталось %d%% топлива</translation>
        </message>
        <message>
            <source>请授权前置摄像头以继续。</source>
            <translation>Разрешите доступ к камере, чтобы продолжить.</translation>
        </message>
        <message>
            <source>未获得相机权限</source>
            <translation>Нет разрешения на камеру</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>Состояние разрешения камеры неизвестно</translation>
        </message>
        <message>
            <source>检测到头部 偏航 %.1f° 俯仰 %.1f°</source>
            <translation>Голова обнаружена, рыскание %.1f° тангаж %.1f°</translation>
        </message>
        <message>
            <source>请保持头部在画面内</source>
            <translation>Держите голову в кадре</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>Голова не обнаружена</translation>
        </message>
        <message>
            <source>相机异常：</source>
            <translation>Ошибка камеры:</translation>
        </message>
        <message>
            <source>校准完成，开始控制</source>
            <translation>Калибровка завершена: начинайте управлять</translation>
        </message>
        <message>
            <source>请在桌面环境的隐私设置中允许摄像头访问，或检查摄像头设备的访问权限，以开启辅助纠偏。当前仍可使用 AirPods 操控。</source>
            <translation>Чтобы включить коррекцию, разрешите доступ к камере в настройках конфиденциальности рабочего окружения или проверьте права доступа к устройству камеры. Управлять с помощью AirPods по-прежнему можно.</translation>
        </message>
        <message>
            <source>当前 AirPods 输入不支持摄像头辅助纠偏</source>
            <translation>Этот ввод AirPods не поддерживает коррекцию с помощью камеры</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>Подходящая камера не найдена</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>Коррекция с помощью камеры</translation>
        </message>
        <message>
            <source>打开摄像头设置</source>
            <translation>Открыть настройки камеры</translation>
        </message>
        <message>
            <source>好</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>关闭摄像头辅助纠偏</source>
            <translation>Выключить коррекцию с помощью камеры</translation>
        </message>
        <message>
            <source>开启摄像头辅助纠偏</source>
            <translation>Включить коррекцию с помощью камеры</translation>
        </message>
        <message>
            <source>已开启</source>
            <translation>Вкл.</translation>
        </message>
        <message>
            <source>已关闭</source>
            <translation>Выкл.</translation>
        </message>
        <message>
            <source>使用摄像头校正 AirPods 左右偏移</source>
            <translation>Камера корректирует боковой дрейф AirPods</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 漂移补偿</source>
            <translation>Используется только компенсация дрейфа AirPods</translation>
        </message>
        <message>
            <source>隐藏摄像头预览</source>
            <translation>Скрыть превью камеры</translation>
        </message>
        <message>
            <source>显示摄像头预览</source>
            <translation>Показать превью камеры</translation>
        </message>
        <message>
            <source>任务失败</source>
            <translation>Миссия провалена</translation>
        </message>
        <message>
            <source>保持平视并校准</source>
            <translation>Смотрите прямо и откалибруйте</translation>
        </message>
        <message>
            <source>公里</source>
            <translation>km</translation>
        </message>
        <message>
            <source>公里/小时</source>
            <translation>km/h</translation>
        </message>
        <message>
            <source>切换视角</source>
            <translation>Сменить вид</translation>
        </message>
        <message>
            <source>改用摄像头</source>
            <translation>Использовать камеру</translation>
        </message>
        <message>
            <source>星舰场景加载失败</source>
            <translation>Не удалось загрузить сцену звездолёта</translation>
        </message>
        <message>
            <source>漏过</source>
            <translation>Пропущено</translation>
        </message>
        <message>
            <source>燃料</source>
            <translation>Топливо</translation>
        </message>
        <message>
            <source>相机权限被拒绝，无法开始教学。请前往设置授予权限。</source>
            <translation>В доступе к камере отказано, поэтому обучение не может начаться. Разрешите доступ в настройках.</translation>
        </message>
        <message>
            <source>稳定</source>
            <translation>Стабильность</translation>
        </message>
        <message>
            <source>补给</source>
            <translation>Грузы</translation>
        </message>
        <message>
            <source>补给航线完成</source>
            <translation>Маршрут снабжения пройден</translation>
        </message>
        <message>
            <source>请重新开始，再次尝试。</source>
            <translation>Начните заново и попробуйте ещё раз.</translation>
        </message>
        <message>
            <source>连击</source>
            <translation>Комбо</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>速度</source>
            <translation>Скорость</translation>
        </message>
        <message>
            <source>采集</source>
            <translation>Собрано</translation>
        </message>
        <message>
            <source>里程</source>
            <translation>Дистанция</translation>
        </message>
        <message>
            <source>里程：%.1f 公里</source>
            <translation>Дистанция: %.1f km</translation>
        </message>
        <message>
            <source>重新开始</source>
            <translation>Начать заново</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>飞行数据</source>
            <translation>Данные полёта</translation>
        </message>
        <message>
            <source>完成教学后，平视保持 1 秒即可开始</source>
            <translation>После обучения посмотрите прямо 1 секунду, чтобы начать</translation>
        </message>
        <message>
            <source>已获授权，可开始新手教学。</source>
            <translation>Доступ разрешён. Можно начинать обучение.</translation>
        </message>
        <message>
            <source>Look Forward</source>
            <translation>Смотрите прямо</translation>
        </message>
        <message>
            <source>Look Left</source>
            <translation>Смотрите влево</translation>
        </message>
        <message>
            <source>Look Right</source>
            <translation>Смотрите вправо</translation>
        </message>
        <message>
            <source>Look Down</source>
            <translation>Смотрите вниз</translation>
        </message>
        <message>
            <source>Hold</source>
            <translation>Держите</translation>
        </message>
        <message>
            <source>AirPods 已校准，等待头部动作</source>
            <translation>AirPods откалиброваны, ожидание движения головы</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods откалиброваны</translation>
        </message>
        <message>
            <source>检测到头部 yaw %.1f° pitch %.1f°</source>
            <translation>Голова обнаружена yaw %.1f° pitch %.1f°</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>Ввод AirPods: %@</translation>
        </message>
        <message>
            <source>保持平视 1 秒开始 (%d%%)</source>
            <translation>Смотрите прямо 1 секунду, чтобы начать (%d%%)</translation>
        </message>
        <message>
            <source>检测到平视保持，正在启动...</source>
            <translation>Взгляд прямо удержан, запуск...</translation>
        </message>
        <message>
            <source>已完成所有步骤，随时可以开始。</source>
            <translation>Все шаги пройдены. Можно начинать в любой момент.</translation>
        </message>
        <message>
            <source>平视并保持 1 秒也可开始</source>
            <translation>Начать можно и взглядом прямо в течение 1 секунды</translation>
        </message>
        <message>
            <source>步骤 %d/%d：请%@并保持 1 秒</source>
            <translation>Шаг %d/%d: %@ и удерживайте 1 секунду</translation>
        </message>
        <message>
            <source>请先授予相机权限</source>
            <translation>Сначала разрешите доступ к камере</translation>
        </message>
        <message>
            <source>校准完成，准备开始</source>
            <translation>Калибровка завершена, всё готово к старту</translation>
        </message>
        <message>
            <source>键盘调试</source>
            <translation>Отладка с клавиатуры</translation>
        </message>
        <message>
            <source>新手教学</source>
            <translation>Обучение</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>Начать тренировку</translation>
        </message>
        <message>
            <source>重新查看新手教学</source>
            <translation>Пройти обучение снова</translation>
        </message>
        <message>
            <source>已完成</source>
            <translation>Выполнено</translation>
        </message>
        <message>
            <source>正在进行</source>
            <translation>Выполняется</translation>
        </message>
        <message>
            <source>等待检测</source>
            <translation>Ожидание распознавания</translation>
        </message>
        <message>
            <source>进行中</source>
            <translation>В процессе</translation>
        </message>
        <message>
            <source>未开始</source>
            <translation>Не начато</translation>
        </message>
        <message>
            <source>选择后可在游戏中随时切换</source>
            <translation>Переключиться можно в любой момент игры</translation>
        </message>
        <message>
            <source>识别头部姿态</source>
            <translation>Распознаёт положение головы</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的颈部训练模块，在轻度颈部运动的同时完成专注和策略练习：

• 原理：通过头部转动来驾驶星舰穿越障碍物，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于缓解长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>Модуль тренировки шеи, основанный на принципах лечебной физкультуры: упражнения на концентрацию и стратегию при мягких движениях шеей.

• Как это работает: поворачивая голову, вы ведёте звездолёт сквозь препятствия; шейный отдел позвоночника совершает активные сгибания, разгибания и повороты в разных направлениях, а глубокие стабилизирующие мышцы шеи включаются в работу.
• Возможная польза: может помочь уменьшить скованность, усталость и дискомфорт в шее и плечах от долгого взгляда вниз, сидячей работы или учёбы.
• Для кого: для тех, кто подолгу сидит за столом, учащихся, которые много занимаются склонившись над столом, и тех, кто часто смотрит в телефон.

Это приложение — вспомогательное средство для упражнений, а не медицинское изделие; оно не ставит диагнозов и не лечит. При дискомфорте в шее, травмах в прошлом или сомнениях в здоровье проконсультируйтесь с врачом.</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Открыть настройки конфиденциальности</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>Положение головы от AirPods не обнаружено</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>Бег продолжится, когда положение головы восстановится</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>Ошибка AirPods: %@</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>Отладка с клавиатуры · Камера выключена</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>Ожидание подключения AirPods</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>Подключите и откалибруйте AirPods</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>Поиск</translation>
        </message>
        <message>
            <source>向左</source>
            <translation>Влево</translation>
        </message>
        <message>
            <source>向右</source>
            <translation>Вправо</translation>
        </message>
        <message>
            <source>当前 %@ · %@</source>
            <translation>Сейчас: %@ · %@</translation>
        </message>
        <message>
            <source>左转</source>
            <comment>ski turn</comment>
            <translation>Поворот влево</translation>
        </message>
        <message>
            <source>右转</source>
            <comment>ski turn</comment>
            <translation>Поворот вправо</translation>
        </message>
    </context>
</TS>
