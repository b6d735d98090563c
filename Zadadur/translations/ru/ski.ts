<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>Ski Scene Failed to Load</source>
            <translation>Не удалось загрузить лыжную сцену</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>Retry and Start New Run</source>
            <translation>Повторить и начать новый спуск</translation>
        </message>
        <message>
            <source>Camera Access Required</source>
            <translation>Нужен доступ к камере</translation>
        </message>
        <message>
            <source>Use AirPods</source>
            <translation>Использовать AirPods</translation>
        </message>
        <message>
            <source>Allow Camera</source>
            <translation>Разрешить камеру</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Открыть настройки</translation>
        </message>
        <message>
            <source>Hit a tree</source>
            <translation>Столкновение с деревом</translation>
        </message>
        <message>
            <source>Hit a rock</source>
            <translation>Столкновение с камнем</translation>
        </message>
        <message>
            <source>Hit the gate</source>
            <translation>Столкновение с воротами</translation>
        </message>
        <message>
            <source>Hit a fallen log</source>
            <translation>Столкновение с упавшим бревном</translation>
        </message>
        <message>
            <source>Left the course</source>
            <translation>Сход с трассы</translation>
        </message>
        <message>
            <source>Run over</source>
            <translation>Спуск окончен</translation>
        </message>
        <message>
            <source>Waiting for control selection</source>
            <translation>Ожидание выбора управления</translation>
        </message>
        <message>
            <source>Choose Camera or AirPods</source>
            <translation>Выберите камеру или AirPods</translation>
        </message>
        <message>
            <source>Face the camera and stand naturally with arms uncrossed to calibrate…</source>
            <translation>Встаньте лицом к камере естественно, не скрещивая руки, для калибровки…</translation>
        </message>
        <message>
            <source>Keyboard debug · Camera off</source>
            <translation>Отладка с клавиатуры · Камера выключена</translation>
        </message>
        <message>
            <source>AirPods calibrated</source>
            <translation>AirPods откалиброваны</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Пауза</translation>
        </message>
        <message>
            <source>Getting back up…</source>
            <translation>Поднимаемся…</translation>
        </message>
        <message>
            <source>Ski patrol rescue in progress…</source>
            <translation>Лыжный патруль спешит на помощь…</translation>
        </message>
        <message>
            <source>No body pose detected. The game will resume when tracking returns.</source>
            <translation>Поза тела не обнаружена. Игра продолжится, когда отслеживание восстановится.</translation>
        </message>
        <message>
            <source>Stand naturally with arms uncrossed to calibrate 2D controls…</source>
            <translation>Стойте естественно, не скрещивая руки, чтобы откалибровать 2D-управление…</translation>
        </message>
        <message>
            <source>Keep your pelvis and an arm visible</source>
            <translation>Держите таз и одну руку в кадре</translation>
        </message>
        <message>
            <source>Stand facing the camera with your shoulders and hips visible</source>
            <translation>Встаньте лицом к камере так, чтобы были видны плечи и бёдра</translation>
        </message>
        <message>
            <source>Stand naturally and return your arms to the center</source>
            <translation>Стойте естественно и верните руки к центру</translation>
        </message>
        <message>
            <source>Body input: Jump</source>
            <translation>Ввод телом: прыжок</translation>
        </message>
        <message>
            <source>Body input: Full squat</source>
            <translation>Ввод телом: полный присед</translation>
        </message>
        <message>
            <source>Body input: Centered</source>
            <translation>Ввод телом: по центру</translation>
        </message>
        <message>
            <source>Body input: Turn left</source>
            <translation>Ввод телом: поворот влево</translation>
        </message>
        <message>
            <source>Body input: Turn right</source>
            <translation>Ввод телом: поворот вправо</translation>
        </message>
        <message>
            <source>No AirPods head pose detected</source>
            <translation>Положение головы от AirPods не обнаружено</translation>
        </message>
        <message>
            <source>AirPods: holding left turn</source>
            <translation>AirPods: удержание поворота влево</translation>
        </message>
        <message>
            <source>AirPods: holding right turn</source>
            <translation>AirPods: удержание поворота вправо</translation>
        </message>
        <message>
            <source>AirPods tilt: centered</source>
            <translation>Наклон AirPods: по центру</translation>
        </message>
        <message>
            <source>AirPods input: %@</source>
            <translation>Ввод AirPods: %@</translation>
        </message>
        <message>
            <source>level, facing left</source>
            <translation>ровно, поворот влево</translation>
        </message>
        <message>
            <source>level and centered</source>
            <translation>ровно и по центру</translation>
        </message>
        <message>
            <source>level, facing right</source>
            <translation>ровно, поворот вправо</translation>
        </message>
        <message>
            <source>head not detected</source>
            <translation>голова не обнаружена</translation>
        </message>
        <message>
            <source>looking up and left</source>
            <translation>взгляд вверх и влево</translation>
        </message>
        <message>
            <source>looking up and right</source>
            <translation>взгляд вверх и вправо</translation>
        </message>
        <message>
            <source>slight downward tilt</source>
            <translation>лёгкий наклон вниз</translation>
        </message>
        <message>
            <source>moderate downward tilt</source>
            <translation>умеренный наклон вниз</translation>
        </message>
        <message>
            <source>steep downward tilt</source>
            <translation>сильный наклон вниз</translation>
        </message>
        <message>
            <source>Camera error: %@</source>
            <translation>Ошибка камеры: %@</translation>
        </message>
        <message>
            <source>AirPods error: %@</source>
            <translation>Ошибка AirPods: %@</translation>
        </message>
        <message>
            <source>AirPods monitoring has not started</source>
            <translation>Мониторинг с AirPods ещё не начался</translation>
        </message>
        <message>
            <source>This device or headset does not support head tracking</source>
            <translation>Это устройство или гарнитура не поддерживает отслеживание головы</translation>
        </message>
        <message>
            <source>Bluetooth access is required</source>
            <translation>Нужен доступ к Bluetooth</translation>
        </message>
        <message>
            <source>Bluetooth access was denied. Enable it in your desktop's settings.</source>
            <translation>В доступе к Bluetooth отказано. Включите его в настройках рабочего окружения.</translation>
        </message>
        <message>
            <source>Bluetooth access is restricted by the system</source>
            <translation>Доступ к Bluetooth ограничен системой</translation>
        </message>
        <message>
            <source>Motion access was denied. Enable it in your desktop's settings.</source>
            <translation>В доступе к движению отказано. Включите его в настройках рабочего окружения.</translation>
        </message>
        <message>
            <source>Motion access is restricted by the system</source>
            <translation>Доступ к движению ограничен системой</translation>
        </message>
        <message>
            <source>Connect AirPods that support dynamic head tracking</source>
            <translation>Подключите AirPods с поддержкой динамического отслеживания головы</translation>
        </message>
        <message>
            <source>AirPods connected. Look straight ahead to calibrate.</source>
            <translation>AirPods подключены. Для калибровки смотрите прямо.</translation>
        </message>
        <message>
            <source>Look straight ahead, then select Calibrate AirPods</source>
            <translation>Смотрите прямо, затем выберите «Откалибровать AirPods»</translation>
        </message>
        <message>
            <source>AirPods head tracking is active</source>
            <translation>Отслеживание головы AirPods активно</translation>
        </message>
        <message>
            <source>AirPods disconnected</source>
            <translation>AirPods отключены</translation>
        </message>
        <message>
            <source>Camera access granted</source>
            <translation>Доступ к камере разрешён</translation>
        </message>
        <message>
            <source>Allow camera access to detect body rotation and full-body movements on this computer.</source>
            <translation>Разрешите доступ к камере, чтобы на этом компьютере распознавать повороты корпуса и движения всего тела.</translation>
        </message>
        <message>
            <source>Camera access is unavailable. Enable it in your desktop's settings, or check the access rights of the camera device.</source>
            <translation>Камера недоступна. Включите её в настройках рабочего окружения или проверьте права доступа к устройству камеры.</translation>
        </message>
        <message>
            <source>Unknown camera permission status</source>
            <translation>Состояние разрешения камеры неизвестно</translation>
        </message>
        <message>
            <source>Using AirPods-only drift compensation</source>
            <translation>Используется компенсация дрейфа только по AirPods</translation>
        </message>
        <message>
            <source>Motion Skiing</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>Open Bluetooth Settings</source>
            <translation>Открыть настройки Bluetooth</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>交换方向</source>
            <translation>Поменять направления</translation>
        </message>
        <message>
            <source>选择纠偏摄像头</source>
            <translation>Камера для коррекции</translation>
        </message>
        <message>
            <source>2D 人体姿态 · 转身转向 · 完全下蹲</source>
            <translation>2D-поза тела · Поворот корпусом · Полный присед</translation>
        </message>
        <message>
            <source>请站在摄像头前，确保全身都在画面内。</source>
            <translation>Встаньте перед камерой так, чтобы в кадре было всё тело.</translation>
        </message>
        <message>
            <source>选择操控方式</source>
            <translation>Выбор управления</translation>
        </message>
        <message>
            <source>选择操控方式，完成校准后开始滑雪</source>
            <translation>Выберите управление и откалибруйте, чтобы начать спуск</translation>
        </message>
        <message>
            <source>转动上半身转向 · 跳跃 · 完全下蹲</source>
            <translation>Поворачивайте корпус для управления · Прыжок · Полный присед</translation>
        </message>
        <message>
            <source>侧倾转向 · 抬头跳跃 · 低头蹲滑</source>
            <translation>Наклон — поворот · Взгляд вверх — прыжок · Взгляд вниз — группировка</translation>
        </message>
        <message>
            <source>Motion data access is required</source>
            <translation>Нужен доступ к данным движения</translation>
        </message>
        <message>
            <source>Open Privacy Settings</source>
            <translation>Открыть настройки конфиденциальности</translation>
        </message>
    </context>
</TS>
