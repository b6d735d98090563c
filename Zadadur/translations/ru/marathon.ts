<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待人体姿态...</source>
            <translation>Ожидание позы тела…</translation>
        </message>
        <message>
            <source>自然站立准备</source>
            <translation>Встаньте естественно, чтобы приготовиться</translation>
        </message>
        <message>
            <source>开始跑酷</source>
            <translation>Начать бег</translation>
        </message>
        <message>
            <source>自然站立校准中</source>
            <translation>Калибровка: стойте естественно</translation>
        </message>
        <message>
            <source>自然站立校准中...</source>
            <translation>Калибровка: стойте естественно…</translation>
        </message>
        <message>
            <source>未检测到人体姿态</source>
            <translation>Поза тела не обнаружена</translation>
        </message>
        <message>
            <source>画面恢复后继续</source>
            <translation>Бег продолжится, когда вы вернётесь в кадр</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>Бег продолжится, когда положение головы восстановится</translation>
        </message>
        <message>
            <source>等待有效 AirPods 头部姿态</source>
            <translation>Ожидание корректного положения головы от AirPods</translation>
        </message>
        <message>
            <source>向左变道</source>
            <translation>Перестроиться влево</translation>
        </message>
        <message>
            <source>向右变道</source>
            <translation>Перестроиться вправо</translation>
        </message>
        <message>
            <source>跳跃</source>
            <translation>Прыжок</translation>
        </message>
        <message>
            <source>下蹲</source>
            <translation>Присесть</translation>
        </message>
        <message>
            <source>完成深圳马拉松 42.195 km</source>
            <translation>Шэньчжэньский марафон пройден: 42,195 km</translation>
        </message>
        <message>
            <source>跑酷终止</source>
            <translation>Забег окончен</translation>
        </message>
        <message>
            <source>撞上横杆</source>
            <translation>Столкновение с верхней перекладиной</translation>
        </message>
        <message>
            <source>撞上低栏</source>
            <translation>Столкновение с низким барьером</translation>
        </message>
        <message>
            <source>需要%@，当前是%@</source>
            <translation>Нужно было: %@. Вы сделали: %@</translation>
        </message>
        <message>
            <source>冲出跑道</source>
            <translation>Сход с дорожки</translation>
        </message>
        <message>
            <source>障碍 %@</source>
            <translation>Препятствия %@</translation>
        </message>
        <message>
            <source>请授权摄像头以识别全身姿态。</source>
            <translation>Разрешите доступ к камере, чтобы распознавать позу всего тела.</translation>
        </message>
        <message>
            <source>相机权限不可用，请在桌面环境的设置中允许访问。</source>
            <translation>Камера недоступна. Разрешите доступ в настройках рабочего окружения.</translation>
        </message>
        <message>
            <source>已授权</source>
            <translation>Разрешено</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>Состояние разрешения камеры неизвестно</translation>
        </message>
        <message>
            <source>动作锁定：%@</source>
            <translation>Действие заблокировано: %@</translation>
        </message>
        <message>
            <source>AirPods 动作：%@</source>
            <translation>Действие AirPods: %@</translation>
        </message>
        <message>
            <source>自动化动作：%@</source>
            <translation>Автоматическое действие: %@</translation>
        </message>
        <message>
            <source>自动化输入：%@</source>
            <translation>Автоматический ввод: %@</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>Пауза</translation>
        </message>
        <message>
            <source>等待选择操控方式</source>
            <translation>Ожидание выбора управления</translation>
        </message>
        <message>
            <source>请选择摄像头或 AirPods</source>
            <translation>Выберите камеру или AirPods</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>Остановлено</translation>
        </message>
        <message>
            <source>请让肩部和髋部完整入镜，站稳片刻以启用跳跃</source>
            <translation>Держите плечи и бёдра в кадре и постойте неподвижно, чтобы включить прыжок</translation>
        </message>
        <message>
            <source>体感输入：向左变道</source>
            <translation>Ввод телом: перестроение влево</translation>
        </message>
        <message>
            <source>体感输入：向右变道</source>
            <translation>Ввод телом: перестроение вправо</translation>
        </message>
        <message>
            <source>站立已确认</source>
            <translation>Стойка подтверждена</translation>
        </message>
        <message>
            <source>站立检测中</source>
            <translation>Проверка стойки</translation>
        </message>
        <message>
            <source>体感输入：跳跃</source>
            <translation>Ввод телом: прыжок</translation>
        </message>
        <message>
            <source>体感输入：下蹲</source>
            <translation>Ввод телом: присед</translation>
        </message>
        <message>
            <source>摆动跑步</source>
            <translation>Работайте руками и бегите</translation>
        </message>
        <message>
            <source>站立，角色已停止</source>
            <translation>Стоите: бегун остановился</translation>
        </message>
        <message>
            <source>动作冷却中</source>
            <translation>Действие перезаряжается</translation>
        </message>
        <message>
            <source>继续跑酷</source>
            <translation>Бегите дальше</translation>
        </message>
        <message>
            <source>摄像头尚未就绪</source>
            <translation>Камера ещё не готова</translation>
        </message>
        <message>
            <source>相机异常：%@</source>
            <translation>Ошибка камеры: %@</translation>
        </message>
        <message>
            <source>左右操控已镜像</source>
            <translation>Управление влево-вправо зеркально</translation>
        </message>
        <message>
            <source>左右操控默认方向</source>
            <translation>Управление влево-вправо по умолчанию</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods откалиброваны</translation>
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
            <source>AirPods 异常：%@</source>
            <translation>Ошибка AirPods: %@</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Открыть настройки Bluetooth</translation>
        </message>
        <message>
            <source>已切换为纯 AirPods 漂移补偿</source>
            <translation>Переключено на компенсацию дрейфа только по AirPods</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>Коррекция с помощью камеры включена</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>Подходящая камера не найдена</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>Отладка с клавиатуры · Камера выключена</translation>
        </message>
        <message>
            <source>按住 W 跑步，按住 Shift 加速巡览</source>
            <translation>Удерживайте W, чтобы бежать, и Shift, чтобы быстро пролететь сцену</translation>
        </message>
        <message>
            <source>体感模式需要相机权限</source>
            <translation>Для управления движениями нужен доступ к камере</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Открыть настройки конфиденциальности</translation>
        </message>
        <message>
            <source>PAUSE</source>
            <translation>ПАУЗА</translation>
        </message>
        <message>
            <source>RUN</source>
            <translation>БЕГ</translation>
        </message>
        <message>
            <source>FALL</source>
            <translation>ПАДЕНИЕ</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>СТОП</translation>
        </message>
        <message>
            <source>原地摆臂、抬膝开始跑步 · 左右倾斜变道</source>
            <translation>Работайте руками и поднимайте колени на месте, чтобы бежать · Наклоняйтесь влево или вправо, чтобы перестроиться</translation>
        </message>
        <message>
            <source>前方：</source>
            <translation>Впереди: </translation>
        </message>
        <message>
            <source>保持节奏</source>
            <translation>Держите темп</translation>
        </message>
        <message>
            <source>站立</source>
            <translation>Стоя</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>Поиск</translation>
        </message>
        <message>
            <source>跑酷场景加载失败</source>
            <translation>Не удалось загрузить сцену забега</translation>
        </message>
        <message>
            <source>MARATHON FINISHED</source>
            <translation>МАРАФОН ПРОЙДЕН</translation>
        </message>
        <message>
            <source>RUN FAILED</source>
            <translation>ЗАБЕГ ПРОВАЛЕН</translation>
        </message>
        <message>
            <source>得分</source>
            <translation>Очки</translation>
        </message>
        <message>
            <source>距离</source>
            <translation>Дистанция</translation>
        </message>
        <message>
            <source>通过</source>
            <translation>Пройдено</translation>
        </message>
        <message>
            <source>zavir</source>
            <translation>zavir</translation>
        </message>
        <message>
            <source>跑步数据</source>
            <translation>Данные забега</translation>
        </message>
        <message>
            <source>通过障碍</source>
            <translation>Пройдено препятствий</translation>
        </message>
        <message>
            <source>左右倾斜变道 · 摆臂抬膝跑步 · 双脚同步跳起 · 静止即停</source>
            <translation>Наклоняйтесь, чтобы перестроиться · Работайте руками и поднимайте колени, чтобы бежать · Прыгайте двумя ногами · Замрите, чтобы остановиться</translation>
        </message>
        <message>
            <source>头部姿态变道、跳跃和下蹲 · 固定巡航速度</source>
            <translation>Перестроения, прыжки и приседания движениями головы · Постоянная крейсерская скорость</translation>
        </message>
    </context>
</TS>
