<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>使用摄像头或 AirPods 实时评估颈椎姿态并保留统计记录。</source>
            <translation>Оценивайте осанку шеи в реальном времени с помощью камеры или AirPods и ведите статистику.</translation>
        </message>
        <message>
            <source>训练</source>
            <translation>Тренировки</translation>
        </message>
        <message>
            <source>让康复训练更有趣，让坚持变得更容易</source>
            <translation>Реабилитация интереснее, а регулярность — проще</translation>
        </message>
        <message>
            <source>统计分析</source>
            <translation>Статистика</translation>
        </message>
        <message>
            <source>查看姿态监测的单次、当天、周和月统计。</source>
            <translation>Статистика мониторинга осанки по сеансам, дням, неделям и месяцам.</translation>
        </message>
        <message>
            <source>调整系统主题并查看应用信息。</source>
            <translation>Настройте тему и посмотрите сведения о приложении.</translation>
        </message>
        <message>
            <source>头控星舰</source>
            <translation>Head Starship</translation>
        </message>
        <message>
            <source>通过头部动作驾驶星舰穿越障碍，完成多方向颈部活动训练。</source>
            <translation>Управляйте звездолётом движениями головы, облетайте препятствия и тренируйте шею во всех направлениях.</translation>
        </message>
        <message>
            <source>颈椎活动</source>
            <translation>Подвижность шеи</translation>
        </message>
        <message>
            <source>合成十二生肖</source>
            <translation>Zodiac Merge</translation>
        </message>
        <message>
            <source>基于头部方向控制棋盘滑动，融合认知与颈椎训练。</source>
            <translation>Сдвигайте поле поворотом головы — тренировка ума и шеи одновременно.</translation>
        </message>
        <message>
            <source>沿深圳马拉松路线跑步：左右倾斜变道，摆臂抬膝控制速度，跳跃和下蹲避障。支持键盘调试。</source>
            <translation>Пробегите маршрут Шэньчжэньского марафона: наклоняйтесь влево или вправо, чтобы сменить дорожку, работайте руками и поднимайте колени, чтобы управлять скоростью, прыгайте и приседайте, чтобы избегать препятствий. Поддерживается отладка с клавиатуры.</translation>
        </message>
        <message>
            <source>全身运动</source>
            <translation>Всё тело</translation>
        </message>
        <message>
            <source>体感滑雪</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>通过身体转动、跳跃和下蹲，在 3D 山地雪道中畅享滑雪，也可使用 AirPods 头部追踪进行控制。</source>
            <translation>Поворачивайтесь, прыгайте и приседайте, чтобы спускаться по горным склонам в 3D, или управляйте с помощью отслеживания головы AirPods.</translation>
        </message>
        <message>
            <source>平衡训练</source>
            <translation>Равновесие</translation>
        </message>
        <message>
            <source>3D Vision 调试</source>
            <translation>Отладка 3D Vision</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 3D 人体关键点、骨架连线和相机坐标，不启动游戏。</source>
            <translation>Показывает 3D-точки тела MediaPipe, связи скелета и координаты камеры, не запуская игру.</translation>
        </message>
        <message>
            <source>开发调试</source>
            <translation>Для разработчиков</translation>
        </message>
        <message>
            <source>3D 姿态</source>
            <translation>3D-поза</translation>
        </message>
        <message>
            <source>2D Vision 调试</source>
            <translation>Отладка 2D Vision</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 2D 人体关键点、骨架连线和单点置信度，不启动游戏。</source>
            <translation>Показывает 2D-точки тела MediaPipe, связи скелета и достоверность каждой точки, не запуская игру.</translation>
        </message>
        <message>
            <source>2D 姿态</source>
            <translation>2D-поза</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>Тренировочный мяч для всего тела</translation>
        </message>
        <message>
            <source>结合体感识别与 3D 场景互动的运动锻炼模块，引导全身大幅度主动活动。</source>
            <translation>Модуль упражнений, который сочетает распознавание движений с интерактивной 3D-сценой и ведёт к широким активным движениям всего тела.</translation>
        </message>
        <message>
            <source>协调性</source>
            <translation>Координация</translation>
        </message>
        <message>
            <source>Dance（视频跟练）</source>
            <translation>Dance (тренировка по видео)</translation>
        </message>
        <message>
            <source>播放舞蹈视频并记录动作匹配度。</source>
            <translation>Воспроизводит танцевальные видео и отмечает, насколько ваши движения совпадают.</translation>
        </message>
        <message>
            <source>燃脂</source>
            <translation>Жиросжигание</translation>
        </message>
        <message>
            <source>节奏感</source>
            <translation>Чувство ритма</translation>
        </message>
        <message>
            <source>Kung Fu（功夫）</source>
            <translation>Kung Fu (кунг-фу)</translation>
        </message>
        <message>
            <source>跟练中华武术动作，提升协调与柔韧。</source>
            <translation>Повторяйте движения китайских боевых искусств, развивая координацию и гибкость.</translation>
        </message>
        <message>
            <source>武术</source>
            <translation>Боевые искусства</translation>
        </message>
        <message>
            <source>Work out（健身）</source>
            <translation>Work out (фитнес)</translation>
        </message>
        <message>
            <source>跟练燃脂与 HIT 训练，提升心肺与力量。</source>
            <translation>Выполняйте жиросжигающие и HIIT-тренировки для выносливости и силы.</translation>
        </message>
        <message>
            <source>力量</source>
            <translation>Сила</translation>
        </message>
        <message>
            <source>大号 · 1×</source>
            <translation>Крупный · 1×</translation>
        </message>
        <message>
            <source>特大 · 1.5×</source>
            <translation>Очень крупный · 1,5×</translation>
        </message>
        <message>
            <source>最大 · 2×</source>
            <translation>Максимальный · 2×</translation>
        </message>
        <message>
            <source>大屏显示</source>
            <translation>Размер отображения</translation>
        </message>
        <message>
            <source>使用更大的字号、图标和控件；内容按窗口空间重新排版</source>
            <translation>Крупнее текст, значки и элементы управления; содержимое перестраивается под размер окна</translation>
        </message>
        <message>
            <source>浅色</source>
            <translation>Светлое</translation>
        </message>
        <message>
            <source>深色</source>
            <translation>Тёмное</translation>
        </message>
        <message>
            <source>外观会随桌面环境的颜色设置自动切换。</source>
            <translation>Оформление автоматически следует цветовой настройке рабочего окружения.</translation>
        </message>
        <message>
            <source>始终使用浅色外观。</source>
            <translation>Всегда использовать светлое оформление.</translation>
        </message>
        <message>
            <source>始终使用深色外观。</source>
            <translation>Всегда использовать тёмное оформление.</translation>
        </message>
        <message>
            <source>调整 Zadadur 的外观和偏好。</source>
            <translation>Настройте оформление и параметры Zadadur.</translation>
        </message>
        <message>
            <source>大屏与远距离使用</source>
            <translation>Большие экраны и просмотр издалека</translation>
        </message>
        <message>
            <source>大号（1×）相当于原先的「电视 · 远距离」，特大为它的 1.5 倍，最大为它的 2 倍。字号、图标和按钮使用实际尺寸重新排版。</source>
            <translation>Крупный (1×) соответствует прежнему размеру «ТВ · Издалека»; Очень крупный — в 1,5 раза больше, Максимальный — в 2 раза. Текст, значки и кнопки перестраиваются в реальном размере.</translation>
        </message>
        <message>
            <source>建议使用全屏。空间不足时，卡片会换行，较长内容可以滚动。三档尺寸均以当前窗口的大号尺寸为基准。</source>
            <translation>Рекомендуется полноэкранный режим. Если места не хватает, карточки переносятся, а длинное содержимое прокручивается. Все три размера отсчитываются от размера «Крупный» для текущего окна.</translation>
        </message>
        <message>
            <source>外观</source>
            <translation>Оформление</translation>
        </message>
        <message>
            <source>系统主题</source>
            <translation>Тема</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>选择“跟随系统”会使用桌面环境的首选语言。手动选择后，重启应用即可完整应用语言。</source>
            <translation>«Как в системе» использует предпочитаемый язык рабочего окружения. После выбора языка перезапустите приложение, чтобы он применился везде.</translation>
        </message>
        <message>
            <source>关于 Zadadur</source>
            <translation>О программе Zadadur</translation>
        </message>
        <message>
            <source>专注脊柱健康</source>
            <translation>Забота о здоровье позвоночника</translation>
        </message>
        <message>
            <source>分享应用</source>
            <translation>Поделиться приложением</translation>
        </message>
        <message>
            <source>© 2026 Zadadur 团队。保留所有权利。</source>
            <translation>© 2026 команда Zadadur. Все права защищены.</translation>
        </message>
        <message>
            <source>分享文字已拷贝到剪贴板</source>
            <translation>Текст для отправки скопирован в буфер обмена</translation>
        </message>
        <message>
            <source>我发现了一个很棒的脊柱健康应用 Zadadur - 监测姿态、引导训练，一起来试试吧！</source>
            <translation>Я нашёл отличное приложение для здоровья позвоночника — Zadadur: следит за осанкой и ведёт тренировки. Попробуйте!</translation>
        </message>
        <message>
            <source>隐藏 Zadadur</source>
            <translation>Скрыть Zadadur</translation>
        </message>
        <message>
            <source>全部显示</source>
            <translation>Показать все</translation>
        </message>
        <message>
            <source>退出 Zadadur</source>
            <translation>Завершить Zadadur</translation>
        </message>
        <message>
            <source>关闭窗口</source>
            <translation>Закрыть окно</translation>
        </message>
        <message>
            <source>编辑</source>
            <translation>Правка</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>Вырезать</translation>
        </message>
        <message>
            <source>拷贝</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>Вставить</translation>
        </message>
        <message>
            <source>全选</source>
            <translation>Выбрать все</translation>
        </message>
        <message>
            <source>显示</source>
            <translation>Вид</translation>
        </message>
        <message>
            <source>进入全屏</source>
            <translation>Перейти в полноэкранный режим</translation>
        </message>
        <message>
            <source>窗口</source>
            <translation>Окно</translation>
        </message>
        <message>
            <source>最小化</source>
            <translation>Свернуть</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>Изменить масштаб</translation>
        </message>
        <message>
            <source>全部置于前面</source>
            <translation>Все окна — на передний план</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>AirPods 状态未知</source>
            <translation>Состояние AirPods неизвестно</translation>
        </message>
        <message>
            <source>AirPods 状态不可用</source>
            <translation>Состояние AirPods недоступно</translation>
        </message>
        <message>
            <source>关闭 Zadadur？</source>
            <translation>Закрыть Zadadur?</translation>
        </message>
        <message>
            <source>你可以保留灵动岛在后台继续运行，或者完全退出应用。</source>
            <translation>Можно оставить плавающую панель работать в фоне или полностью выйти из приложения.</translation>
        </message>
        <message>
            <source>保留灵动岛</source>
            <translation>Оставить плавающую панель</translation>
        </message>
        <message>
            <source>完全退出</source>
            <translation>Выйти полностью</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>缩放</source>
            <comment>scaling switch</comment>
            <translation>Размер</translation>
        </message>
    </context>
</TS>
