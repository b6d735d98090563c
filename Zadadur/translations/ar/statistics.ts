<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>无法打开会话数据库：%@</source>
            <translation>تعذّر فتح قاعدة بيانات الجلسات: %@</translation>
        </message>
        <message>
            <source>会话数据库操作失败：%@</source>
            <translation>خطأ في قاعدة بيانات الجلسات: %@</translation>
        </message>
        <message>
            <source>会话记录文件无法读取，已移至 %@；新的会话将记录在新文件中。</source>
            <translation>تعذّرت قراءة ملف سجل الجلسات ونُقل إلى %@؛ ستُسجَّل الجلسات الجديدة في ملف جديد.</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>ملف</translation>
        </message>
        <message>
            <source>姿态统计</source>
            <translation>إحصاءات الوضعية</translation>
        </message>
        <message>
            <source>最佳日</source>
            <translation>أفضل يوم</translation>
        </message>
        <message>
            <source>质量分数 %.0f</source>
            <translation>درجة الجودة %.0f</translation>
        </message>
        <message>
            <source>平均质量</source>
            <translation>متوسط الجودة</translation>
        </message>
        <message>
            <source>最近7天</source>
            <translation>آخر 7 أيام</translation>
        </message>
        <message>
            <source>总监测时长</source>
            <translation>إجمالي وقت المراقبة</translation>
        </message>
        <message>
            <source>%d小时%d分</source>
            <translation>%d س %d د</translation>
        </message>
        <message numerus="yes">
            <source>最近%d天</source>
            <translation>
                <numerusform>آخر %d يوم</numerusform>
                <numerusform>آخر %d يوم</numerusform>
                <numerusform>آخر %d يومين</numerusform>
                <numerusform>آخر %d أيام</numerusform>
                <numerusform>آخر %d يومًا</numerusform>
                <numerusform>آخر %d يوم</numerusform>
            </translation>
        </message>
        <message>
            <source>%d分%02d秒</source>
            <translation>%d د %02d ث</translation>
        </message>
        <message>
            <source>%d分 %02d秒</source>
            <translation>%d د %02d ث</translation>
        </message>
        <message>
            <source>优秀</source>
            <translation>ممتاز</translation>
        </message>
        <message>
            <source>良好</source>
            <translation>جيد</translation>
        </message>
        <message>
            <source>一般</source>
            <translation>مقبول</translation>
        </message>
        <message>
            <source>需改进</source>
            <translation>يحتاج إلى تحسين</translation>
        </message>
        <message>
            <source>时长: %@</source>
            <translation>المدة: %@</translation>
        </message>
        <message>
            <source>姿态质量 %@</source>
            <translation>جودة الوضعية %@</translation>
        </message>
        <message>
            <source>%@ (%@)</source>
            <translation>%@ (%@)</translation>
        </message>
        <message>
            <source>单次会话</source>
            <translation>الجلسات</translation>
        </message>
        <message>
            <source>当天报告</source>
            <translation>اليوم</translation>
        </message>
        <message>
            <source>周报告</source>
            <translation>الأسبوع</translation>
        </message>
        <message>
            <source>月报告</source>
            <translation>الشهر</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>النظر لأعلى</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>النظر للأمام</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>خطأ غير معروف</translation>
        </message>
        <message>
            <source>无法读取监测数据</source>
            <translation>تعذّرت قراءة بيانات المراقبة</translation>
        </message>
        <message>
            <source>%@ · %@</source>
            <translation>%@ · %@</translation>
        </message>
        <message numerus="yes">
            <source>%d次</source>
            <translation>
                <numerusform>%d جلسة</numerusform>
                <numerusform>%d جلسة</numerusform>
                <numerusform>%d جلستان</numerusform>
                <numerusform>%d جلسات</numerusform>
                <numerusform>%d جلسة</numerusform>
                <numerusform>%d جلسة</numerusform>
            </translation>
        </message>
        <message>
            <source>不良姿态</source>
            <translation>وضعية سيئة</translation>
        </message>
        <message>
            <source>会话次数: %@</source>
            <translation>الجلسات: %@</translation>
        </message>
        <message>
            <source>删除会话</source>
            <translation>حذف الجلسة</translation>
        </message>
        <message>
            <source>删除后将同步刷新单次会话、当天、周和月统计。</source>
            <translation>بعد الحذف تُحدَّث إحصاءات الجلسة واليوم والأسبوع والشهر.</translation>
        </message>
        <message>
            <source>删除失败</source>
            <translation>تعذّر الحذف</translation>
        </message>
        <message>
            <source>加载统计中...</source>
            <translation>جارٍ تحميل الإحصاءات...</translation>
        </message>
        <message>
            <source>姿态分布</source>
            <translation>توزيع الوضعيات</translation>
        </message>
        <message>
            <source>姿态质量</source>
            <translation>جودة الوضعية</translation>
        </message>
        <message>
            <source>开始姿态监测来收集数据</source>
            <translation>ابدأ مراقبة الوضعية لجمع البيانات</translation>
        </message>
        <message>
            <source>当日详情</source>
            <translation>جلسات اليوم</translation>
        </message>
        <message>
            <source>总会话数</source>
            <translation>إجمالي الجلسات</translation>
        </message>
        <message>
            <source>总时长: %@</source>
            <translation>الإجمالي: %@</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>لا توجد بيانات</translation>
        </message>
        <message>
            <source>暂无监测数据</source>
            <translation>لا توجد بيانات مراقبة</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>确定要删除本次监测记录？该操作无法撤销。</source>
            <translation>هل تريد حذف سجل المراقبة هذا؟ لا يمكن التراجع عن ذلك.</translation>
        </message>
        <message>
            <source>统计维度</source>
            <translation>التقرير</translation>
        </message>
        <message>
            <source>良好姿态</source>
            <translation>وضعية جيدة</translation>
        </message>
        <message>
            <source>%d分钟</source>
            <translation>%d د</translation>
        </message>
        <message>
            <source>第%d次</source>
            <translation>رقم %d</translation>
        </message>
        <message>
            <source>良好姿态时间</source>
            <translation>وقت الوضعية الجيدة</translation>
        </message>
        <message>
            <source>会话详情</source>
            <translation>تفاصيل الجلسة</translation>
        </message>
        <message>
            <source>当日概览</source>
            <translation>نظرة عامة على اليوم</translation>
        </message>
        <message>
            <source>过去7天概览</source>
            <translation>نظرة عامة على آخر 7 أيام</translation>
        </message>
        <message>
            <source>过去30天概览</source>
            <translation>نظرة عامة على آخر 30 يومًا</translation>
        </message>
        <message>
            <source>当日汇总</source>
            <translation>ملخص اليوم</translation>
        </message>
        <message>
            <source>每周汇总</source>
            <translation>الملخص الأسبوعي</translation>
        </message>
        <message>
            <source>每月汇总</source>
            <translation>الملخص الشهري</translation>
        </message>
        <message>
            <source>周趋势对比</source>
            <translation>الاتجاه الأسبوعي</translation>
        </message>
        <message>
            <source>月趋势对比</source>
            <translation>الاتجاه الشهري</translation>
        </message>
        <message>
            <source>会话质量趋势</source>
            <translation>اتجاه جودة الجلسات</translation>
        </message>
        <message>
            <source>不良姿态时间</source>
            <translation>وقت الوضعية السيئة</translation>
        </message>
    </context>
</TS>
