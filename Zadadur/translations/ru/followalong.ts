<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>请全身入镜</source>
            <translation>Встаньте так, чтобы в кадре было всё тело</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内并保持开始</source>
            <translation>Поместите любое запястье в круг и удерживайте, чтобы начать</translation>
        </message>
        <message>
            <source>无法计算身高：请确保识别到眼睛和脚踝</source>
            <translation>Не удаётся измерить рост: убедитесь, что видны глаза и лодыжки</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内开始</source>
            <translation>Поместите любое запястье в круг, чтобы начать</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>Не удалось прочитать данные позы.</translation>
        </message>
        <message>
            <source>视频无法播放。</source>
            <translation>Не удаётся воспроизвести видео.</translation>
        </message>
        <message>
            <source>请全身入镜
将任意手腕移动到圆圈内并保持开始</source>
            <translation>Встаньте так, чтобы в кадре было всё тело
Поместите любое запястье в круг и удерживайте, чтобы начать</translation>
        </message>
        <message>
            <source>+%lld</source>
            <translation>+%lld</translation>
        </message>
        <message>
            <source>Score: %lld</source>
            <translation>Очки: %lld</translation>
        </message>
        <message>
            <source>COMBO ×%lld</source>
            <translation>COMBO ×%lld</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>Показать превью</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>Скрыть превью</translation>
        </message>
        <message>
            <source>摄像头预览</source>
            <translation>Превью камеры</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Не удалось загрузить</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>连击 ×%lld</source>
            <translation>Комбо ×%lld</translation>
        </message>
        <message>
            <source>Dance 视频跟练需要使用相机识别全身动作。</source>
            <translation>Для тренировки по видео Dance нужна камера, чтобы распознавать всё тело.</translation>
        </message>
        <message>
            <source>Kung Fu 视频跟练需要使用相机识别全身动作。</source>
            <translation>Для тренировки по видео Kung Fu нужна камера, чтобы распознавать всё тело.</translation>
        </message>
        <message>
            <source>Work out 视频跟练需要使用相机识别全身动作。</source>
            <translation>Для тренировки по видео Work out нужна камера, чтобы распознавать всё тело.</translation>
        </message>
        <message>
            <source>关卡选择</source>
            <translation>Выбор уровня</translation>
        </message>
        <message>
            <source>导入视频</source>
            <translation>Импортировать видео</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Свои</translation>
        </message>
        <message>
            <source>删除关卡</source>
            <translation>Удалить уровень</translation>
        </message>
        <message>
            <source>选择要导入的视频</source>
            <translation>Выберите видео для импорта</translation>
        </message>
        <message>
            <source>视频</source>
            <translation>Видео</translation>
        </message>
        <message>
            <source>视频导入与分析</source>
            <translation>Импорт и анализ видео</translation>
        </message>
        <message>
            <source>准备中…</source>
            <translation>Подготовка…</translation>
        </message>
        <message numerus="yes">
            <source>已处理 %d 帧</source>
            <translation>
                <numerusform>Обработан %d кадр</numerusform>
                <numerusform>Обработано %d кадра</numerusform>
                <numerusform>Обработано %d кадров</numerusform>
            </translation>
        </message>
        <message>
            <source>第 %d / %d 帧</source>
            <translation>Кадр %d из %d</translation>
        </message>
        <message>
            <source>已用时 %@</source>
            <translation>Прошло %@</translation>
        </message>
        <message>
            <source>正在分析视频中的人体关键点……</source>
            <translation>Анализ ключевых точек тела в видео…</translation>
        </message>
        <message>
            <source>⚠️ 分析进行中，退出 Zadadur 将中止分析</source>
            <translation>⚠️ Идёт анализ; выход из Zadadur прервёт его</translation>
        </message>
        <message>
            <source>导入成功</source>
            <translation>Импорт выполнен</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>无法准备视频：</source>
            <translation>Не удалось подготовить видео: </translation>
        </message>
        <message>
            <source>存储失败：</source>
            <translation>Не удалось сохранить: </translation>
        </message>
        <message>
            <source>分析失败：</source>
            <translation>Ошибка анализа: </translation>
        </message>
        <message>
            <source>无法读取视频文件。请确认文件未损坏且格式受支持。</source>
            <translation>Не удаётся прочитать видеофайл. Убедитесь, что он не повреждён и его формат поддерживается.</translation>
        </message>
        <message>
            <source>视觉分析功能不可用。</source>
            <translation>Визуальный анализ недоступен.</translation>
        </message>
        <message>
            <source>视频中未检测到人物。请使用包含人体动作的视频。</source>
            <translation>В видео не найден человек. Используйте видео, на котором видны движения тела.</translation>
        </message>
        <message>
            <source>所选项目不是普通文件。</source>
            <translation>Выбранный элемент не является обычным файлом.</translation>
        </message>
        <message>
            <source>无法写入文件。</source>
            <translation>Не удалось записать файл.</translation>
        </message>
        <message>
            <source>未知错误。</source>
            <translation>Неизвестная ошибка.</translation>
        </message>
        <message>
            <source>无法复制视频文件。</source>
            <translation>Не удалось скопировать видеофайл.</translation>
        </message>
        <message>
            <source>无法写入关卡信息。</source>
            <translation>Не удалось записать сведения об уровне.</translation>
        </message>
        <message>
            <source>无法写入姿态数据。</source>
            <translation>Не удалось записать данные позы.</translation>
        </message>
        <message>
            <source>不支持此视频文件的扩展名。</source>
            <translation>Расширение этого видеофайла не поддерживается.</translation>
        </message>
        <message>
            <source>找不到关卡。</source>
            <translation>Уровень не найден.</translation>
        </message>
        <message>
            <source>马步冲拳</source>
            <translation>Удары в стойке всадника</translation>
        </message>
        <message>
            <source>上格下挡</source>
            <translation>Верхний и нижний блоки</translation>
        </message>
        <message>
            <source>侧踢组合</source>
            <translation>Комбинация боковых ударов ногой</translation>
        </message>
        <message>
            <source>开合跳</source>
            <translation>Прыжки с разведением рук и ног</translation>
        </message>
        <message>
            <source>深蹲</source>
            <translation>Приседания</translation>
        </message>
        <message>
            <source>举臂</source>
            <translation>Подъёмы рук</translation>
        </message>
        <message>
            <source>视频太长：按此视频的帧率，自定义关卡最长可容纳 %lld 分钟的视频。请剪短后再导入。</source>
            <translation>Видео слишком длинное: при частоте кадров этого видео пользовательский уровень вмещает не более %lld мин видео. Сократите его и импортируйте снова.</translation>
        </message>
        <message>
            <source>视频画面太大，无法分析。请使用画面不超过 4096×4096 像素的视频。</source>
            <translation>Кадр видео слишком велик для анализа. Используйте видео с кадром не больше 4096×4096 пикселей.</translation>
        </message>
        <message>
            <source>视频文件不完整：只能读取其中的一部分。请使用完整的视频文件。</source>
            <translation>Файл видео неполный: прочитать удаётся лишь его часть. Используйте полный файл видео.</translation>
        </message>
        <message>
            <source>正在载入关卡…</source>
            <translation>Загрузка уровня…</translation>
        </message>
        <message>
            <source>完成</source>
            <comment>step completed</comment>
            <translation>Готово</translation>
        </message>
    </context>
</TS>
