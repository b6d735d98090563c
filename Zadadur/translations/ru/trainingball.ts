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
    </context>
</TS>
