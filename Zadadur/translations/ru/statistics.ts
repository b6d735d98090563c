<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>无法打开会话数据库：%@</source>
            <translation>Не удаётся открыть базу данных сеансов: %@</translation>
        </message>
        <message>
            <source>会话数据库操作失败：%@</source>
            <translation>Ошибка базы данных сеансов: %@</translation>
        </message>
        <message>
            <source>会话记录文件无法读取，已移至 %@；新的会话将记录在新文件中。</source>
            <translation>Файл истории сеансов не удалось прочитать, он перемещён в %@; новые сеансы записываются в новый файл.</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>Файл</translation>
        </message>
        <message>
            <source>姿态统计</source>
            <translation>Статистика осанки</translation>
        </message>
        <message>
            <source>最佳日</source>
            <translation>Лучший день</translation>
        </message>
        <message>
            <source>质量分数 %.0f</source>
            <translation>Оценка качества %.0f</translation>
        </message>
        <message>
            <source>平均质量</source>
            <translation>Среднее качество</translation>
        </message>
        <message>
            <source>最近7天</source>
            <translation>Последние 7 дней</translation>
        </message>
        <message>
            <source>总监测时长</source>
            <translation>Общее время мониторинга</translation>
        </message>
        <message>
            <source>%d小时%d分</source>
            <translation>%d ч %d мин</translation>
        </message>
        <message numerus="yes">
            <source>最近%d天</source>
            <translation>
                <numerusform>Последний %d день</numerusform>
                <numerusform>Последние %d дня</numerusform>
                <numerusform>Последние %d дней</numerusform>
            </translation>
        </message>
        <message>
            <source>%d分%02d秒</source>
            <translation>%d мин %02d с</translation>
        </message>
        <message>
            <source>%d分 %02d秒</source>
            <translation>%d мин %02d с</translation>
        </message>
        <message>
            <source>优秀</source>
            <translation>Отлично</translation>
        </message>
        <message>
            <source>良好</source>
            <translation>Хорошо</translation>
        </message>
        <message>
            <source>一般</source>
            <translation>Удовлетворительно</translation>
        </message>
        <message>
            <source>需改进</source>
            <translation>Нужно улучшить</translation>
        </message>
        <message>
            <source>时长: %@</source>
            <translation>Длительность: %@</translation>
        </message>
        <message>
            <source>姿态质量 %@</source>
            <translation>Качество осанки %@</translation>
        </message>
        <message>
            <source>%@ (%@)</source>
            <translation>%@ (%@)</translation>
        </message>
        <message>
            <source>单次会话</source>
            <translation>Сеансы</translation>
        </message>
        <message>
            <source>当天报告</source>
            <translation>Сегодня</translation>
        </message>
        <message>
            <source>周报告</source>
            <translation>Неделя</translation>
        </message>
        <message>
            <source>月报告</source>
            <translation>Месяц</translation>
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
            <source>未知错误</source>
            <translation>Неизвестная ошибка</translation>
        </message>
        <message>
            <source>无法读取监测数据</source>
            <translation>Не удалось прочитать данные мониторинга</translation>
        </message>
        <message>
            <source>%@ · %@</source>
            <translation>%@ · %@</translation>
        </message>
        <message numerus="yes">
            <source>%d次</source>
            <translation>
                <numerusform>%d сеанс</numerusform>
                <numerusform>%d сеанса</numerusform>
                <numerusform>%d сеансов</numerusform>
            </translation>
        </message>
        <message>
            <source>不良姿态</source>
            <translation>Плохая осанка</translation>
        </message>
        <message>
            <source>会话次数: %@</source>
            <translation>Сеансов: %@</translation>
        </message>
        <message>
            <source>删除会话</source>
            <translation>Удалить сеанс</translation>
        </message>
        <message>
            <source>删除后将同步刷新单次会话、当天、周和月统计。</source>
            <translation>После удаления статистика по сеансам, дням, неделям и месяцам обновится.</translation>
        </message>
        <message>
            <source>删除失败</source>
            <translation>Не удалось удалить</translation>
        </message>
        <message>
            <source>加载统计中...</source>
            <translation>Загрузка статистики...</translation>
        </message>
        <message>
            <source>姿态分布</source>
            <translation>Распределение поз</translation>
        </message>
        <message>
            <source>姿态质量</source>
            <translation>Качество осанки</translation>
        </message>
        <message>
            <source>开始姿态监测来收集数据</source>
            <translation>Начните мониторинг осанки, чтобы собрать данные</translation>
        </message>
        <message>
            <source>当日详情</source>
            <translation>Сеансы за сегодня</translation>
        </message>
        <message>
            <source>总会话数</source>
            <translation>Всего сеансов</translation>
        </message>
        <message>
            <source>总时长: %@</source>
            <translation>Всего: %@</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Нет данных</translation>
        </message>
        <message>
            <source>暂无监测数据</source>
            <translation>Нет данных мониторинга</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>确定要删除本次监测记录？该操作无法撤销。</source>
            <translation>Удалить эту запись мониторинга? Это действие нельзя отменить.</translation>
        </message>
        <message>
            <source>统计维度</source>
            <translation>Отчёт</translation>
        </message>
        <message>
            <source>良好姿态</source>
            <translation>Хорошая осанка</translation>
        </message>
        <message>
            <source>%d分钟</source>
            <translation>%d мин</translation>
        </message>
        <message>
            <source>第%d次</source>
            <translation>№ %d</translation>
        </message>
        <message>
            <source>良好姿态时间</source>
            <translation>Время с хорошей осанкой</translation>
        </message>
        <message>
            <source>会话详情</source>
            <translation>Подробности сеанса</translation>
        </message>
        <message>
            <source>当日概览</source>
            <translation>Обзор за сегодня</translation>
        </message>
        <message>
            <source>过去7天概览</source>
            <translation>Обзор за последние 7 дней</translation>
        </message>
        <message>
            <source>过去30天概览</source>
            <translation>Обзор за последние 30 дней</translation>
        </message>
        <message>
            <source>当日汇总</source>
            <translation>Итоги дня</translation>
        </message>
        <message>
            <source>每周汇总</source>
            <translation>Итоги недели</translation>
        </message>
        <message>
            <source>每月汇总</source>
            <translation>Итоги месяца</translation>
        </message>
        <message>
            <source>周趋势对比</source>
            <translation>Динамика по неделям</translation>
        </message>
        <message>
            <source>月趋势对比</source>
            <translation>Динамика по месяцам</translation>
        </message>
        <message>
            <source>会话质量趋势</source>
            <translation>Динамика качества сеансов</translation>
        </message>
        <message>
            <source>不良姿态时间</source>
            <translation>Время с плохой осанкой</translation>
        </message>
    </context>
</TS>
