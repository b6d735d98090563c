<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待启动</source>
            <translation>Ожидание запуска</translation>
        </message>
        <message>
            <source>等待摄像头权限</source>
            <translation>Ожидание разрешения камеры</translation>
        </message>
        <message>
            <source>摄像头权限不可用</source>
            <translation>Разрешение камеры недоступно</translation>
        </message>
        <message>
            <source>等待 2D 人体姿态</source>
            <translation>Ожидание 2D-позы тела</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>Остановлено</translation>
        </message>
        <message>
            <source>未识别到人体</source>
            <translation>Тело не обнаружено</translation>
        </message>
        <message>
            <source>2D 骨架可用 · 全身关键点可见</source>
            <translation>2D-скелет готов · всё тело видно</translation>
        </message>
        <message>
            <source>请确保手腕和脚踝完整入镜</source>
            <translation>Убедитесь, что запястья и лодыжки полностью в кадре</translation>
        </message>
        <message>
            <source>2D Vision 错误：%@</source>
            <translation>Ошибка 2D Vision: %@</translation>
        </message>
        <message>
            <source>缺少 2D 调试资源：%@</source>
            <translation>Отсутствует ресурс 2D-диагностики: %@</translation>
        </message>
        <message>
            <source>2D 页面加载失败：%@</source>
            <translation>Не удалось загрузить 2D-страницу: %@</translation>
        </message>
        <message>
            <source>2D 画布进程已终止</source>
            <translation>Процесс 2D-холста завершён</translation>
        </message>
        <message>
            <source>2D 页面未能确认二维画布</source>
            <translation>2D-страница не смогла подтвердить свой 2D-холст</translation>
        </message>
        <message>
            <source>2D 页面错误 [%@]：%@</source>
            <translation>Ошибка 2D-страницы [%@]: %@</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>Неизвестная ошибка</translation>
        </message>
        <message>
            <source>更新 2D 画布显示设置失败：%@</source>
            <translation>Не удалось обновить настройки отображения 2D-холста: %@</translation>
        </message>
        <message>
            <source>更新 2D 关键点画布失败：%@</source>
            <translation>Не удалось обновить холст 2D-точек: %@</translation>
        </message>
        <message>
            <source>2D 关键点 %d/%d</source>
            <translation>2D-точки %d/%d</translation>
        </message>
        <message>
            <source>置信度 %.0f%%</source>
            <translation>Достоверность %.0f%%</translation>
        </message>
        <message>
            <source>骨盆</source>
            <translation>Таз</translation>
        </message>
        <message>
            <source>颈部</source>
            <translation>Шея</translation>
        </message>
        <message>
            <source>鼻尖</source>
            <translation>Нос</translation>
        </message>
        <message>
            <source>左眼</source>
            <translation>Левый глаз</translation>
        </message>
        <message>
            <source>右眼</source>
            <translation>Правый глаз</translation>
        </message>
        <message>
            <source>左耳</source>
            <translation>Левое ухо</translation>
        </message>
        <message>
            <source>右耳</source>
            <translation>Правое ухо</translation>
        </message>
        <message>
            <source>左肩</source>
            <translation>Левое плечо</translation>
        </message>
        <message>
            <source>右肩</source>
            <translation>Правое плечо</translation>
        </message>
        <message>
            <source>左肘</source>
            <translation>Левый локоть</translation>
        </message>
        <message>
            <source>右肘</source>
            <translation>Правый локоть</translation>
        </message>
        <message>
            <source>左腕</source>
            <translation>Левое запястье</translation>
        </message>
        <message>
            <source>右腕</source>
            <translation>Правое запястье</translation>
        </message>
        <message>
            <source>左髋</source>
            <translation>Левое бедро</translation>
        </message>
        <message>
            <source>右髋</source>
            <translation>Правое бедро</translation>
        </message>
        <message>
            <source>左膝</source>
            <translation>Левое колено</translation>
        </message>
        <message>
            <source>右膝</source>
            <translation>Правое колено</translation>
        </message>
        <message>
            <source>左踝</source>
            <translation>Левая лодыжка</translation>
        </message>
        <message>
            <source>右踝</source>
            <translation>Правая лодыжка</translation>
        </message>
        <message>
            <source>--     --     --</source>
            <translation>--     --     --</translation>
        </message>
        <message>
            <source>等待姿态输入</source>
            <translation>Ожидание данных позы</translation>
        </message>
        <message>
            <source>自然站立，校准中 %d/20</source>
            <translation>Стойте естественно, калибровка %d/20</translation>
        </message>
        <message>
            <source>身体位置暂不可用，转向已释放</source>
            <translation>Положение тела пока недоступно, управление отпущено</translation>
        </message>
        <message>
            <source>请自然站立，露出肩部和髋部完成校准</source>
            <translation>Стойте естественно, чтобы были видны плечи и бёдра, для калибровки</translation>
        </message>
        <message>
            <source>双向同时越线，转向回中</source>
            <translation>Линия пересечена с обеих сторон, управление возвращается в центр</translation>
        </message>
        <message>
            <source>已越线，等待持续确认</source>
            <translation>Линия пересечена, ожидание подтверждения</translation>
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
            <source>居中 / 无动作</source>
            <translation>Центр / без действия</translation>
        </message>
        <message>
            <source>%@不可用</source>
            <translation>%@ недоступно</translation>
        </message>
        <message>
            <source>%@已越线</source>
            <translation>%@: линия пересечена</translation>
        </message>
        <message>
            <source>%@未越线</source>
            <translation>%@: линия не пересечена</translation>
        </message>
        <message>
            <source>（估算）</source>
            <translation> (оценка)</translation>
        </message>
        <message>
            <source>（低置信）</source>
            <translation> (низкая достоверность)</translation>
        </message>
        <message>
            <source>中线：等待定位</source>
            <translation>Средняя линия: определяется</translation>
        </message>
        <message>
            <source>中线：双髋</source>
            <translation>Средняя линия: оба бедра</translation>
        </message>
        <message>
            <source>中线：骨盆关键点</source>
            <translation>Средняя линия: точка таза</translation>
        </message>
        <message>
            <source>中线：单侧髋部推算</source>
            <translation>Средняя линия: по одному бедру</translation>
        </message>
        <message>
            <source>中线：短时追踪估算</source>
            <translation>Средняя линия: краткая оценка по отслеживанию</translation>
        </message>
        <message>
            <source>%@ · 转向使用 ≥ 20%% 的连续稳定点；肘腕估算最多 0.3 秒 · 校准和跳跃使用 ≥ 50%% 的实测点</source>
            <translation>%@ · Для поворотов — устойчивые точки с достоверностью ≥ 20%%; локти и запястья оцениваются не дольше 0,3 s · Для калибровки и прыжков — измеренные точки с достоверностью ≥ 50%%</translation>
        </message>
        <message>
            <source>%@：%@ · %@</source>
            <translation>%@: %@ · %@</translation>
        </message>
        <message>
            <source>左转条件</source>
            <translation>Условие поворота влево</translation>
        </message>
        <message>
            <source>右转条件</source>
            <translation>Условие поворота вправо</translation>
        </message>
        <message>
            <source>MediaPipe 2D 骨架调试</source>
            <translation>Диагностика 2D-скелета MediaPipe</translation>
        </message>
        <message>
            <source>等待摄像头</source>
            <translation>Ожидание камеры</translation>
        </message>
        <message>
            <source>返回训练模块</source>
            <translation>Назад к тренировкам</translation>
        </message>
        <message>
            <source>标签</source>
            <translation>Подписи</translation>
        </message>
        <message>
            <source>显示二维画布上的关节名称</source>
            <translation>Показывать названия суставов на 2D-холсте</translation>
        </message>
        <message>
            <source>坐标</source>
            <translation>Координаты</translation>
        </message>
        <message>
            <source>显示 MediaPipe 归一化坐标和单点置信度</source>
            <translation>Показывать нормализованные координаты MediaPipe и достоверность каждого сустава</translation>
        </message>
        <message>
            <source>镜像参照</source>
            <translation>Зеркальный эталон</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>Отражает только эталонное изображение камеры слева; 2D-координаты не меняются</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>Отражает только эталонное изображение камеры справа; 2D-координаты не меняются</translation>
        </message>
        <message>
            <source>暂停 2D Vision</source>
            <translation>Приостановить 2D Vision</translation>
        </message>
        <message>
            <source>继续 2D Vision</source>
            <translation>Продолжить 2D Vision</translation>
        </message>
        <message>
            <source>滑雪操控判定</source>
            <translation>Решение управления лыжами</translation>
        </message>
        <message>
            <source>左右镜像：开</source>
            <translation>Зеркально влево/вправо: вкл.</translation>
        </message>
        <message>
            <source>左右镜像：关</source>
            <translation>Зеркально влево/вправо: выкл.</translation>
        </message>
        <message>
            <source>与滑雪游戏的镜像操控相同；只反转输出方向，不改变原始骨架</source>
            <translation>Как зеркальное управление в лыжной игре; меняется только направление вывода, скелет остаётся прежним</translation>
        </message>
        <message>
            <source>已触发</source>
            <translation>Сработало</translation>
        </message>
        <message>
            <source>未触发</source>
            <translation>Не сработало</translation>
        </message>
        <message>
            <source>摄像头参照画面</source>
            <translation>Эталон камеры</translation>
        </message>
        <message>
            <source>左侧不绘制任何关键点</source>
            <translation>Слева точки не рисуются</translation>
        </message>
        <message>
            <source>右侧不绘制任何关键点</source>
            <translation>Справа точки не рисуются</translation>
        </message>
        <message>
            <source>归一化图像坐标</source>
            <translation>Нормализованные координаты изображения</translation>
        </message>
        <message>
            <source>x / y / conf</source>
            <translation>x / y / conf</translation>
        </message>
        <message>
            <source>中轴/头部</source>
            <translation>Средняя линия/голова</translation>
        </message>
        <message>
            <source>身体左侧</source>
            <translation>Левая сторона тела</translation>
        </message>
        <message>
            <source>身体右侧</source>
            <translation>Правая сторона тела</translation>
        </message>
        <message>
            <source>右侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>Скелет справа повёрнут так же, как изображение камеры, в той же пропорции; в таблице — исходные значения MediaPipe; рисуются точки с достоверностью ≥ 20%</translation>
        </message>
        <message>
            <source>左侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>Скелет слева повёрнут так же, как изображение камеры, в той же пропорции; в таблице — исходные значения MediaPipe; рисуются точки с достоверностью ≥ 20%</translation>
        </message>
        <message>
            <source>需要摄像头权限</source>
            <translation>Нужно разрешение камеры</translation>
        </message>
        <message>
            <source>2D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>Диагностика 2D Vision анализирует изображение камеры только на этом компьютере, чтобы показать точки тела и скелет.</translation>
        </message>
        <message>
            <source>允许使用摄像头</source>
            <translation>Разрешить доступ к камере</translation>
        </message>
        <message>
            <source>打开系统设置</source>
            <translation>Открыть системные настройки</translation>
        </message>
        <message>
            <source>等待 3D 人体姿态</source>
            <translation>Ожидание 3D-позы тела</translation>
        </message>
        <message>
            <source>未识别到完整人体</source>
            <translation>Тело целиком не распознано</translation>
        </message>
        <message>
            <source>请后退，确保头、手腕和脚踝完整入镜</source>
            <translation>Отойдите назад, чтобы голова, запястья и лодыжки полностью были в кадре</translation>
        </message>
        <message>
            <source>3D 骨架可用 · 入镜状态未知</source>
            <translation>3D-скелет готов · положение в кадре неизвестно</translation>
        </message>
        <message>
            <source>3D 骨架完整 · 全身入镜</source>
            <translation>3D-скелет полный · всё тело в кадре</translation>
        </message>
        <message>
            <source>3D 骨架部分可用</source>
            <translation>3D-скелет доступен частично</translation>
        </message>
        <message>
            <source>3D Vision 错误：%@</source>
            <translation>Ошибка 3D Vision: %@</translation>
        </message>
        <message>
            <source>缺少 3D 调试资源：%@</source>
            <translation>Отсутствует ресурс 3D-диагностики: %@</translation>
        </message>
        <message>
            <source>3D 页面加载失败：%@</source>
            <translation>Не удалось загрузить 3D-страницу: %@</translation>
        </message>
        <message>
            <source>3D WebGL 进程已终止</source>
            <translation>Процесс 3D WebGL завершён</translation>
        </message>
        <message>
            <source>3D 页面未能确认 WebGL 资源</source>
            <translation>3D-страница не смогла подтвердить свои ресурсы WebGL</translation>
        </message>
        <message>
            <source>3D 页面错误 [%@]：%@</source>
            <translation>Ошибка 3D-страницы [%@]: %@</translation>
        </message>
        <message>
            <source>更新 3D 显示设置失败：%@</source>
            <translation>Не удалось обновить настройки 3D-отображения: %@</translation>
        </message>
        <message>
            <source>重置 3D 视角失败：%@</source>
            <translation>Не удалось сбросить 3D-вид: %@</translation>
        </message>
        <message>
            <source>更新 3D 骨架失败：%@</source>
            <translation>Не удалось обновить 3D-скелет: %@</translation>
        </message>
        <message>
            <source>3D 关键点 %d/%d</source>
            <translation>3D-точки %d/%d</translation>
        </message>
        <message>
            <source>全身已进入安全区域</source>
            <translation>Всё тело в безопасной зоне</translation>
        </message>
        <message>
            <source>四肢接近或超出画面边缘</source>
            <translation>Конечности у края кадра или за ним</translation>
        </message>
        <message>
            <source>无法检查全身入镜状态</source>
            <translation>Не удаётся проверить, всё ли тело в кадре</translation>
        </message>
        <message>
            <source>脊柱</source>
            <translation>Позвоночник</translation>
        </message>
        <message>
            <source>肩中心</source>
            <translation>Центр плеч</translation>
        </message>
        <message>
            <source>头中心</source>
            <translation>Центр головы</translation>
        </message>
        <message>
            <source>头顶</source>
            <translation>Макушка</translation>
        </message>
        <message>
            <source>3D Vision 骨架调试</source>
            <translation>Диагностика скелета 3D Vision</translation>
        </message>
        <message>
            <source>显示关节名称和深度</source>
            <translation>Показывать названия суставов и глубину</translation>
        </message>
        <message>
            <source>显示 3D 关节坐标面板</source>
            <translation>Показывать панель 3D-координат суставов</translation>
        </message>
        <message>
            <source>相机位置</source>
            <translation>Положение камеры</translation>
        </message>
        <message>
            <source>使用 cameraOriginMatrix 显示摄像机相对骨盆的位置</source>
            <translation>Показывает положение камеры относительно таза по cameraOriginMatrix</translation>
        </message>
        <message>
            <source>镜像预览</source>
            <translation>Зеркальное превью</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改三维坐标</source>
            <translation>Отражает только эталонное изображение камеры слева; 3D-координаты не меняются</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改三维坐标</source>
            <translation>Отражает только эталонное изображение камеры справа; 3D-координаты не меняются</translation>
        </message>
        <message>
            <source>重置 Three.js 观察视角</source>
            <translation>Сбросить вид Three.js</translation>
        </message>
        <message>
            <source>暂停 3D Vision</source>
            <translation>Приостановить 3D Vision</translation>
        </message>
        <message>
            <source>继续 3D Vision</source>
            <translation>Продолжить 3D Vision</translation>
        </message>
        <message>
            <source>无 2D Vision · 入镜检查来自 3D 结果投影</source>
            <translation>Нет 2D Vision · проверка кадра выполняется по проекции 3D-результата</translation>
        </message>
        <message>
            <source>骨盆根坐标（米）</source>
            <translation>Координаты от таза (м)</translation>
        </message>
        <message>
            <source>x / y / z</source>
            <translation>x / y / z</translation>
        </message>
        <message>
            <source>骨盆距相机</source>
            <translation>Таз — камера</translation>
        </message>
        <message>
            <source>中轴</source>
            <translation>Центральная ось</translation>
        </message>
        <message>
            <source>右侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>Скелет справа использует 3D-положения суставов как есть: таз в начале координат, единицы — метры; жёлтая камера использует только cameraOriginMatrix</translation>
        </message>
        <message>
            <source>左侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>Скелет слева использует 3D-положения суставов как есть: таз в начале координат, единицы — метры; жёлтая камера использует только cameraOriginMatrix</translation>
        </message>
        <message>
            <source>3D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>Диагностика 3D Vision анализирует изображение камеры только на этом компьютере, чтобы показать ключевые точки тела и скелет.</translation>
        </message>
    </context>
</TS>
