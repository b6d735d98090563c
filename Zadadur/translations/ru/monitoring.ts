<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>AirPods 监测未启动</source>
            <translation>Мониторинг с AirPods не запущен</translation>
        </message>
        <message>
            <source>当前设备或耳机不支持头部姿态传感器</source>
            <translation>У этого устройства или наушников нет датчика положения головы</translation>
        </message>
        <message>
            <source>需要授权蓝牙访问</source>
            <translation>Для доступа к Bluetooth нужно ваше разрешение</translation>
        </message>
        <message>
            <source>蓝牙权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>В доступе к Bluetooth отказано. Разрешите его в настройках рабочего окружения</translation>
        </message>
        <message>
            <source>蓝牙访问受系统限制</source>
            <translation>Доступ к Bluetooth ограничен системой</translation>
        </message>
        <message>
            <source>运动数据权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>В доступе к данным движения отказано. Разрешите его в настройках рабочего окружения</translation>
        </message>
        <message>
            <source>运动数据访问受系统限制</source>
            <translation>Доступ к данным движения ограничен системой</translation>
        </message>
        <message>
            <source>请连接支持动态头部追踪的 AirPods</source>
            <translation>Подключите AirPods с поддержкой динамического отслеживания головы</translation>
        </message>
        <message>
            <source>AirPods 已连接，请保持平视以完成校准</source>
            <translation>AirPods подключены. Смотрите прямо, чтобы завершить калибровку</translation>
        </message>
        <message>
            <source>请保持自然平视，然后点击校准 AirPods</source>
            <translation>Смотрите прямо перед собой, затем нажмите «Откалибровать AirPods»</translation>
        </message>
        <message>
            <source>正在使用 AirPods 监测头部姿态</source>
            <translation>Положение головы отслеживается с помощью AirPods</translation>
        </message>
        <message>
            <source>AirPods 已断开连接</source>
            <translation>AirPods отключены</translation>
        </message>
        <message>
            <source>操作无法完成。（%@错误%d。）</source>
            <translation>Не удалось завершить операцию. (Ошибка %@ %d.)</translation>
        </message>
        <message>
            <source>平视 · 左</source>
            <translation>Прямо · Влево</translation>
        </message>
        <message>
            <source>平视 · 中</source>
            <translation>Прямо · По центру</translation>
        </message>
        <message>
            <source>平视 · 右</source>
            <translation>Прямо · Вправо</translation>
        </message>
        <message>
            <source>检测不到头部</source>
            <translation>Голова не обнаружена</translation>
        </message>
        <message>
            <source>请调整姿势或光线</source>
            <translation>Измените позу или освещение</translation>
        </message>
        <message>
            <source>抬头 · 左</source>
            <translation>Голова поднята · Влево</translation>
        </message>
        <message>
            <source>抬头 · 右</source>
            <translation>Голова поднята · Вправо</translation>
        </message>
        <message>
            <source>轻微低头 (&lt;10%)</source>
            <translation>Лёгкий наклон (&lt;10%)</translation>
        </message>
        <message>
            <source>中度低头 (10-20%)</source>
            <translation>Умеренный наклон (10-20%)</translation>
        </message>
        <message>
            <source>保持警觉，注意改善姿态</source>
            <translation>Будьте внимательны и улучшите осанку</translation>
        </message>
        <message>
            <source>严重低头 (&gt;20%)</source>
            <translation>Сильный наклон (&gt;20%)</translation>
        </message>
        <message>
            <source>请迅速抬头，避免颈椎受压</source>
            <translation>Поднимите голову сейчас, чтобы снять нагрузку с шеи</translation>
        </message>
        <message>
            <source>摄像头</source>
            <translation>Камера</translation>
        </message>
        <message>
            <source>AirPods</source>
            <translation>AirPods</translation>
        </message>
        <message>
            <source>基于摄像头在本机识别头部姿态，不上传视频。</source>
            <translation>Распознаёт положение головы с помощью камеры на этом компьютере; видео никуда не загружается.</translation>
        </message>
        <message>
            <source>使用 AirPods 运动传感器并自动补偿漂移；摄像头辅助纠偏可选。</source>
            <translation>Использует датчики движения AirPods и автоматически компенсирует дрейф; коррекция с помощью камеры — по желанию.</translation>
        </message>
        <message>
            <source>保存会话数据失败：</source>
            <translation>Не удалось сохранить данные сеанса: </translation>
        </message>
        <message>
            <source>未选择摄像头</source>
            <translation>Камера не выбрана</translation>
        </message>
        <message>
            <source>无摄像头</source>
            <translation>Нет камеры</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>Подходящая камера не найдена</translation>
        </message>
        <message>
            <source>未检测到摄像头</source>
            <translation>Камера не найдена</translation>
        </message>
        <message>
            <source>未检测到头部，请调整坐姿、距离或光线。</source>
            <translation>Голова не обнаружена. Измените позу, расстояние или освещение.</translation>
        </message>
        <message>
            <source>AirPods 未连接，请连接 AirPods，或者切换到摄像头方式</source>
            <translation>AirPods не подключены. Подключите AirPods или переключитесь на камеру.</translation>
        </message>
        <message>
            <source>蓝牙权限尚未授权</source>
            <translation>Разрешение Bluetooth ещё не выдано</translation>
        </message>
        <message>
            <source>蓝牙权限已关闭</source>
            <translation>Разрешение Bluetooth выключено</translation>
        </message>
        <message>
            <source>蓝牙权限受限</source>
            <translation>Разрешение Bluetooth ограничено</translation>
        </message>
        <message>
            <source>未连接运动传感器</source>
            <translation>Датчик движения не подключён</translation>
        </message>
        <message>
            <source>运动传感器可用</source>
            <translation>Датчик движения доступен</translation>
        </message>
        <message>
            <source>等待运动传感器数据</source>
            <translation>Ожидание данных датчика движения</translation>
        </message>
        <message>
            <source>校准时请保持头部稳定</source>
            <translation>Во время калибровки держите голову неподвижно</translation>
        </message>
        <message>
            <source>正在等待 AirPods 运动传感器数据</source>
            <translation>Ожидание данных датчиков движения AirPods</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Открыть настройки Bluetooth</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>Эта функция распознаёт осанку с помощью камеры. Разрешите доступ к камере.</translation>
        </message>
        <message>
            <source>受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。</source>
            <translation>Система ограничивает доступ к камере. Проверьте системные ограничения доступа к устройствам.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>В доступе к камере отказано. Включите его снова в разделе «Настройки › Конфиденциальность › Камера» рабочего окружения или проверьте права доступа к устройству камеры.</translation>
        </message>
        <message>
            <source>已获授权，可开始监测。</source>
            <translation>Доступ разрешён. Можно начинать мониторинг.</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>Состояние разрешения камеры неизвестно</translation>
        </message>
        <message>
            <source>颈椎健康监测</source>
            <translation>Мониторинг здоровья шеи</translation>
        </message>
        <message>
            <source>健康监测</source>
            <translation>Мониторинг здоровья</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>严重低头</source>
            <translation>Сильный наклон шеи</translation>
        </message>
        <message>
            <source>中度低头</source>
            <translation>Умеренный наклон шеи</translation>
        </message>
        <message>
            <source>AirPods 未连接</source>
            <translation>AirPods отключены</translation>
        </message>
        <message>
            <source>AirPods 已连接</source>
            <translation>AirPods подключены</translation>
        </message>
        <message>
            <source>开始监测</source>
            <translation>Начать мониторинг</translation>
        </message>
        <message>
            <source>停止监测</source>
            <translation>Остановить мониторинг</translation>
        </message>
        <message>
            <source>会话未被保存：%@</source>
            <translation>Сеанс не сохраняется: %@</translation>
        </message>
        <message>
            <source>摄像头没有画面，请检查摄像头或视频文件能否使用。</source>
            <translation>Камера не передаёт изображение; проверьте, работает ли камера или видеофайл.</translation>
        </message>
        <message>
            <source>轻微低头</source>
            <translation>Лёгкий наклон</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>Разрешить доступ к камере</translation>
        </message>
        <message>
            <source>查看设置</source>
            <translation>Посмотреть настройки</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>Открыть настройки</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>Открыть настройки</translation>
        </message>
        <message>
            <source>运动传感器监测中</source>
            <translation>Мониторинг по датчику движения</translation>
        </message>
        <message>
            <source>重新校准</source>
            <translation>Перекалибровать</translation>
        </message>
        <message>
            <source>校准 AirPods</source>
            <translation>Откалибровать AirPods</translation>
        </message>
        <message>
            <source>选择监测方式后即可开始实时监测颈椎姿态</source>
            <translation>Выберите способ мониторинга, чтобы следить за осанкой шеи в реальном времени</translation>
        </message>
        <message>
            <source>正在根据你的姿态实时更新长颈鹿示意图</source>
            <translation>Жираф повторяет вашу позу в реальном времени</translation>
        </message>
        <message>
            <source>摄像头模式在本机识别头部姿态；AirPods 模式基于耳机运动传感器。</source>
            <translation>Режим камеры распознаёт положение головы на этом компьютере; режим AirPods использует датчики движения наушников.</translation>
        </message>
        <message>
            <source>开始 AirPods 监测后，请保持自然平视并完成校准。</source>
            <translation>После запуска мониторинга с AirPods смотрите прямо перед собой и завершите калибровку.</translation>
        </message>
        <message>
            <source>AirPods 会自动吸收缓慢漂移；可开启摄像头辅助纠偏来提高回正精度。</source>
            <translation>AirPods автоматически поглощают медленный дрейф; включите коррекцию с помощью камеры, чтобы точнее держать направление «прямо».</translation>
        </message>
        <message>
            <source>所有识别均在本机完成，不会上传视频或运动数据。</source>
            <translation>Всё распознавание выполняется на этом компьютере; видео и данные движения никуда не загружаются.</translation>
        </message>
        <message>
            <source>不要让颈部长时间保持同一个姿势，例如久坐在办公桌前时。</source>
            <translation>Не держите шею долго в одном положении, например когда подолгу сидите за столом.</translation>
        </message>
        <message>
            <source>使用智能手机的时间越长，疼痛和疲劳越明显。这项研究为合适的使用时长提供了数据。建议保持正确姿势，并安排至少 20 分钟的休息。</source>
            <translation>Боль и усталость усиливались с увеличением времени использования смартфона. Исследование даёт данные о разумной продолжительности использования. Рекомендуются правильная осанка и перерывы не менее 20 минут.</translation>
        </message>
        <message>
            <source>在虚拟课堂活动中长时间保持同一姿势会加大颈部角度偏差和身体不适，所用设备的类型会影响其程度。</source>
            <translation>Долгое сохранение одной позы во время занятий в виртуальном классе увеличивает отклонение угла шеи и телесный дискомфорт, а тип устройства влияет на его степень.</translation>
        </message>
        <message>
            <source>工作站应让人以平衡的姿势坐着，并合理安排视觉任务，使头部与身体保持竖直对齐。</source>
            <translation>Рабочее место должно позволять сидеть в сбалансированной позе, а зрительные задачи следует располагать так, чтобы голова оставалась вертикально над телом.</translation>
        </message>
        <message>
            <source>选择监测方式</source>
            <translation>Выберите способ мониторинга</translation>
        </message>
        <message>
            <source>选择后可在监测页面中随时切换</source>
            <translation>Переключиться можно в любой момент на экране мониторинга</translation>
        </message>
        <message>
            <source>摄像头监测</source>
            <translation>Мониторинг камерой</translation>
        </message>
        <message>
            <source>识别颈椎姿态</source>
            <translation>Распознаёт осанку шеи</translation>
        </message>
        <message>
            <source>使用摄像头</source>
            <translation>Использовать камеру</translation>
        </message>
        <message>
            <source>AirPods 监测</source>
            <translation>Мониторинг с AirPods</translation>
        </message>
        <message>
            <source>读取头部运动传感器</source>
            <translation>Считывает датчики движения головы</translation>
        </message>
        <message>
            <source>使用 AirPods</source>
            <translation>Использовать AirPods</translation>
        </message>
        <message>
            <source>不要向左转头</source>
            <translation>Не смотрите влево</translation>
        </message>
        <message>
            <source>不要向右转头</source>
            <translation>Не смотрите вправо</translation>
        </message>
        <message>
            <source>不要低头</source>
            <translation>Не смотрите вниз</translation>
        </message>
        <message>
            <source>不要抬头</source>
            <translation>Не смотрите вверх</translation>
        </message>
        <message>
            <source>请保持自然姿态，正视前方</source>
            <translation>Сохраняйте естественную позу и смотрите прямо</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>Коррекция с помощью камеры</translation>
        </message>
        <message>
            <source>已使用视觉正前方校正 AirPods Yaw</source>
            <translation>Фронтальный вид камеры корректирует рыскание AirPods</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 限速漂移补偿</source>
            <translation>Используется компенсация дрейфа только по AirPods с ограничением скорости</translation>
        </message>
        <message>
            <source>开始校准</source>
            <translation>Начать калибровку</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>Ожидание подключения AirPods</translation>
        </message>
        <message>
            <source>选择摄像头</source>
            <translation>Выбрать камеру</translation>
        </message>
        <message>
            <source>刷新摄像头列表</source>
            <translation>Обновить список камер</translation>
        </message>
        <message>
            <source>摄像头操控</source>
            <translation>Управление камерой</translation>
        </message>
        <message>
            <source>AirPods 操控</source>
            <translation>Управление AirPods</translation>
        </message>
        <message>
            <source>切换操控方式</source>
            <translation>Сменить способ управления</translation>
        </message>
        <message>
            <source>切换摄像头或 Airpods 操控</source>
            <translation>Переключиться между управлением камерой и AirPods</translation>
        </message>
        <message>
            <source>实时姿态</source>
            <translation>Осанка в реальном времени</translation>
        </message>
        <message>
            <source>AirPods 运动传感器</source>
            <translation>Датчик движения AirPods</translation>
        </message>
        <message>
            <source>颈椎姿态识别中</source>
            <translation>Распознавание осанки шеи</translation>
        </message>
        <message>
            <source>准备开始</source>
            <translation>Готово к началу</translation>
        </message>
        <message>
            <source>正在建立姿态基线</source>
            <translation>Определение исходной позы</translation>
        </message>
        <message>
            <source>监测设置</source>
            <translation>Настройки мониторинга</translation>
        </message>
        <message>
            <source>监测方式</source>
            <translation>Способ мониторинга</translation>
        </message>
        <message>
            <source>摄像头选择</source>
            <translation>Камера</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>Доступ к камере</translation>
        </message>
        <message>
            <source>摄像头状态</source>
            <translation>Состояние камеры</translation>
        </message>
        <message>
            <source>识别状态</source>
            <translation>Состояние распознавания</translation>
        </message>
        <message>
            <source>使用说明</source>
            <translation>Как пользоваться</translation>
        </message>
        <message>
            <source>本次监测</source>
            <translation>Этот сеанс</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>Взгляд вверх</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>Взгляд прямо</translation>
        </message>
        <message>
            <source>参考文献</source>
            <translation>Источники</translation>
        </message>
        <message>
            <source>为什么要关注颈椎姿态？以下是权威来源的观点。</source>
            <translation>Почему важна осанка шеи? Вот что говорят авторитетные источники.</translation>
        </message>
        <message>
            <source>查看原文</source>
            <translation>Читать оригинал</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>Коррекция с помощью камеры включена</translation>
        </message>
        <message>
            <source>纯 AirPods 漂移补偿已开启</source>
            <translation>Компенсация дрейфа только по AirPods включена</translation>
        </message>
        <message>
            <source>需要相机权限</source>
            <translation>Нужен доступ к камере</translation>
        </message>
        <message>
            <source>返回选择监测方式</source>
            <translation>Назад к выбору способа мониторинга</translation>
        </message>
        <message>
            <source>需要授权访问运动数据</source>
            <translation>Для доступа к данным движения нужно ваше разрешение</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Открыть настройки конфиденциальности</translation>
        </message>
        <message>
            <source>FaceTime 摄像头</source>
            <translation>Камера FaceTime</translation>
        </message>
        <message>
            <source>iSight 摄像头</source>
            <translation>Камера iSight</translation>
        </message>
        <message>
            <source>内置摄像头</source>
            <translation>Встроенная камера</translation>
        </message>
        <message>
            <source>外置摄像头</source>
            <translation>Внешняя камера</translation>
        </message>
        <message>
            <source>抬头</source>
            <comment>instruction</comment>
            <translation>Смотрите вверх</translation>
        </message>
    </context>
</TS>
