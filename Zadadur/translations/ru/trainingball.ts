<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>Файл данных не найден: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>Уровень</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>Ожидание загрузки...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>Уровень %d: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ Попадания: %d/%d  Промахи: %d  Успешность: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>Уровень %d пройден!</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>Успех</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Неудача</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>Очки: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>Попадания: %d  Промахи: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>Успешность: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>Все уровни пройдены!</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>Следующий уровень: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>Повторить: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>Тренировочный мяч для всего тела использует камеру, чтобы следить за всем телом.</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Не удалось загрузить</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>Уровень %d
%@</translation>
        </message>
        <message>
            <source>请站在屏幕前 2 米左右，确保全身在画面中</source>
            <translation>Встаньте примерно в 2 метрах от экрана так, чтобы всё тело было в кадре</translation>
        </message>
        <message>
            <source>全部完成，点击开始</source>
            <translation>Всё готово, нажмите, чтобы начать</translation>
        </message>
        <message>
            <source>左手碰触左上圆</source>
            <translation>Коснитесь левой рукой верхнего левого круга</translation>
        </message>
        <message>
            <source>右手碰触右上圆</source>
            <translation>Коснитесь правой рукой верхнего правого круга</translation>
        </message>
        <message>
            <source>右脚碰触右下圆</source>
            <translation>Коснитесь правой ногой нижнего правого круга</translation>
        </message>
        <message>
            <source>左脚碰触左下圆</source>
            <translation>Коснитесь левой ногой нижнего левого круга</translation>
        </message>
        <message>
            <source>双手同时触碰上方两个圆</source>
            <translation>Коснитесь обеими руками одновременно двух верхних кругов</translation>
        </message>
        <message>
            <source>双脚同时触碰下方两个圆</source>
            <translation>Коснитесь обеими ногами одновременно двух нижних кругов</translation>
        </message>
        <message>
            <source>请将%@移动到绿色圆形</source>
            <translation>К зелёному кругу: %@</translation>
        </message>
        <message>
            <source>完成！继续：%@</source>
            <translation>Готово! Далее: %@</translation>
        </message>
        <message>
            <source>左手</source>
            <translation>левая рука</translation>
        </message>
        <message>
            <source>右手</source>
            <translation>правая рука</translation>
        </message>
        <message>
            <source>右脚</source>
            <translation>правая нога</translation>
        </message>
        <message>
            <source>左脚</source>
            <translation>левая нога</translation>
        </message>
        <message>
            <source>开始游戏</source>
            <translation>Начать игру</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>Тренировочный мяч для всего тела</translation>
        </message>
        <message>
            <source>这是一款结合体感识别与 3D 场景互动的运动锻炼模块，让运动变得有趣。

• 原理：通过摄像头捕捉全身动作，驱动角色采集小球，引导颈肩、躯干与四肢做出大幅度的主动活动。
• 可能获益：改善身体协调性，缓解久坐带来的颈背僵硬，提升核心力量。
• 适用人群：久坐办公族、缺乏运动人群、需要全身协调训练的用户。</source>
            <translation>Модуль упражнений, который сочетает распознавание движений с интерактивной 3D-сценой, чтобы тренировка была интересной.

• Как это работает: камера отслеживает движения всего тела, которые управляют персонажем, собирающим мячи, и вовлекают шею, плечи, корпус и конечности в активные движения с большой амплитудой.
• Возможная польза: лучшая координация тела, меньше скованности в шее и спине от долгого сидения, более сильные мышцы кора.
• Для кого: для тех, кто много сидит на работе, кому не хватает движения, и для всех, кто хочет тренировать координацию всего тела.</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>Доступ к камере</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>Эта функция распознаёт осанку с помощью камеры. Разрешите доступ к камере.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>В доступе к камере отказано. Включите его снова в разделе «Настройки › Конфиденциальность › Камера» рабочего окружения или проверьте права доступа к устройству камеры.</translation>
        </message>
        <message>
            <source>权限状态未知</source>
            <translation>Состояние разрешения неизвестно</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>Открыть настройки</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>Разрешить доступ к камере</translation>
        </message>
        <message>
            <source>开始前请确认：
• 把摄像头固定在合适位置
• 站立距离屏幕 1.5~2 米，保证全身入镜
• 保持室内明亮，避免背光</source>
            <translation>Перед началом убедитесь, что:
• камера закреплена в удобном положении
• вы стоите в 1,5–2 метрах от экрана и всё тело в кадре
• в комнате светло и свет не бьёт вам в спину</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>Начать тренировку</translation>
        </message>
        <message>
            <source>开始新手引导</source>
            <translation>Начать обучение</translation>
        </message>
        <message>
            <source>重新学习</source>
            <translation>Пройти обучение снова</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>Не удалось прочитать данные позы.</translation>
        </message>
    </context>
</TS>
