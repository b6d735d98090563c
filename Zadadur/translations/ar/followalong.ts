<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>请全身入镜</source>
            <translation>اجعل جسمك كله داخل الإطار</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内并保持开始</source>
            <translation>حرّك أيًّا من معصميك إلى داخل الدائرة وأبقِه هناك للبدء</translation>
        </message>
        <message>
            <source>无法计算身高：请确保识别到眼睛和脚踝</source>
            <translation>تعذّر قياس طولك: تأكد من ظهور العينين والكاحلين</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内开始</source>
            <translation>حرّك أيًّا من معصميك إلى داخل الدائرة للبدء</translation>
        </message>
        <message>
            <source>pose 数据解析失败：</source>
            <translation>تعذّرت قراءة بيانات الوضعية: </translation>
        </message>
        <message>
            <source>视频无法播放：</source>
            <translation>لا يمكن تشغيل الفيديو: </translation>
        </message>
        <message>
            <source>请全身入镜
将任意手腕移动到圆圈内并保持开始</source>
            <translation>اجعل جسمك كله داخل الإطار
حرّك أيًّا من معصميك إلى داخل الدائرة وأبقِه هناك للبدء</translation>
        </message>
        <message>
            <source>+%lld</source>
            <translation>+%lld</translation>
        </message>
        <message>
            <source>Score: %lld</source>
            <translation>النتيجة: %lld</translation>
        </message>
        <message>
            <source>COMBO ×%lld</source>
            <translation>COMBO ×%lld</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>الحجم</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>إظهار المعاينة</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>إخفاء المعاينة</translation>
        </message>
        <message>
            <source>摄像头预览</source>
            <translation>معاينة الكاميرا</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>تعذّر التحميل</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>连击 ×%lld</source>
            <translation>سلسلة ×%lld</translation>
        </message>
        <message>
            <source>Dance 视频跟练需要使用相机识别全身动作。</source>
            <translation>يحتاج التمرين مع فيديو Dance إلى الكاميرا للتعرّف على جسمك كله.</translation>
        </message>
        <message>
            <source>Kung Fu 视频跟练需要使用相机识别全身动作。</source>
            <translation>يحتاج التمرين مع فيديو Kung Fu إلى الكاميرا للتعرّف على جسمك كله.</translation>
        </message>
        <message>
            <source>Work out 视频跟练需要使用相机识别全身动作。</source>
            <translation>يحتاج التمرين مع فيديو Work out إلى الكاميرا للتعرّف على جسمك كله.</translation>
        </message>
    </context>
</TS>
