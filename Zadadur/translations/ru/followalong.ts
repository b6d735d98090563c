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
            <source>pose 数据解析失败：</source>
            <translation>Не удалось прочитать данные позы: </translation>
        </message>
        <message>
            <source>视频无法播放：</source>
            <translation>Не удаётся воспроизвести видео: </translation>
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
            <source>缩放</source>
            <translation>Размер</translation>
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
    </context>
</TS>
