<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>ملف البيانات غير موجود: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>المستوى</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>في انتظار التحميل...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>المستوى %d: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ الإصابات: %d/%d  الأخطاء: %d  نسبة النجاح: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>اجتزت المستوى %d!</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>نجاح</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>فشل</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>النتيجة: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>الإصابات: %d  الأخطاء: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>نسبة النجاح: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>اجتزت كل المستويات!</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>المستوى التالي: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>إعادة المحاولة: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>تستخدم كرة التدريب لكامل الجسم الكاميرا لتتبّع جسمك كله.</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>تعذّر التحميل</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>المستوى %d
%@</translation>
        </message>
    </context>
</TS>
