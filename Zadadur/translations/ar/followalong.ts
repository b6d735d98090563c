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
            <source>动作数据无法读取。</source>
            <translation>تعذّرت قراءة بيانات الوضعية.</translation>
        </message>
        <message>
            <source>视频无法播放。</source>
            <translation>لا يمكن تشغيل الفيديو.</translation>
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
        <message>
            <source>关卡选择</source>
            <translation>اختر مستوى</translation>
        </message>
        <message>
            <source>导入视频</source>
            <translation>استيراد فيديو</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>مخصّص</translation>
        </message>
        <message>
            <source>删除关卡</source>
            <translation>حذف المستوى</translation>
        </message>
        <message>
            <source>选择要导入的视频</source>
            <translation>اختر فيديو لاستيراده</translation>
        </message>
        <message>
            <source>视频</source>
            <translation>مقاطع الفيديو</translation>
        </message>
        <message>
            <source>视频导入与分析</source>
            <translation>استيراد الفيديو وتحليله</translation>
        </message>
        <message>
            <source>准备中…</source>
            <translation>جارٍ التحضير…</translation>
        </message>
        <message numerus="yes">
            <source>已处理 %d 帧</source>
            <translation>
                <numerusform>تمت معالجة %d إطار</numerusform>
                <numerusform>تمت معالجة %d إطار</numerusform>
                <numerusform>تمت معالجة %d إطارين</numerusform>
                <numerusform>تمت معالجة %d إطارات</numerusform>
                <numerusform>تمت معالجة %d إطارًا</numerusform>
                <numerusform>تمت معالجة %d إطار</numerusform>
            </translation>
        </message>
        <message>
            <source>第 %d / %d 帧</source>
            <translation>الإطار %d من %d</translation>
        </message>
        <message>
            <source>已用时 %@</source>
            <translation>الوقت المنقضي %@</translation>
        </message>
        <message>
            <source>正在分析视频中的人体关键点……</source>
            <translation>جارٍ تحليل نقاط الجسم الرئيسية في الفيديو…</translation>
        </message>
        <message>
            <source>⚠️ 分析进行中，退出 Zadadur 将中止分析</source>
            <translation>⚠️ التحليل قيد التنفيذ؛ إنهاء Zadadur سيوقفه</translation>
        </message>
        <message>
            <source>导入成功</source>
            <translation>تم الاستيراد بنجاح</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>إعادة المحاولة</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>无法准备视频：</source>
            <translation>تعذّر تحضير الفيديو: </translation>
        </message>
        <message>
            <source>存储失败：</source>
            <translation>تعذّر الحفظ: </translation>
        </message>
        <message>
            <source>分析失败：</source>
            <translation>فشل التحليل: </translation>
        </message>
        <message>
            <source>无法读取视频文件。请确认文件未损坏且格式受支持。</source>
            <translation>لا يمكن قراءة ملف الفيديو. تأكد من أن الملف غير تالف وأن صيغته مدعومة.</translation>
        </message>
        <message>
            <source>视觉分析功能不可用。</source>
            <translation>ميزة التحليل المرئي غير متاحة.</translation>
        </message>
        <message>
            <source>视频中未检测到人物。请使用包含人体动作的视频。</source>
            <translation>لم يتم العثور على شخص في الفيديو. يُرجى استخدام فيديو يُظهر حركات الجسم.</translation>
        </message>
        <message>
            <source>所选项目不是普通文件。</source>
            <translation>العنصر المحدد ليس ملفًا عاديًا.</translation>
        </message>
        <message>
            <source>无法写入文件。</source>
            <translation>تعذّرت كتابة ملف.</translation>
        </message>
        <message>
            <source>未知错误。</source>
            <translation>خطأ غير معروف.</translation>
        </message>
        <message>
            <source>无法复制视频文件。</source>
            <translation>تعذّر نسخ ملف الفيديو.</translation>
        </message>
        <message>
            <source>无法写入关卡信息。</source>
            <translation>تعذّرت كتابة معلومات المستوى.</translation>
        </message>
        <message>
            <source>无法写入姿态数据。</source>
            <translation>تعذّرت كتابة بيانات الوضعية.</translation>
        </message>
        <message>
            <source>不支持此视频文件的扩展名。</source>
            <translation>امتداد ملف الفيديو هذا غير مدعوم.</translation>
        </message>
        <message>
            <source>找不到关卡。</source>
            <translation>تعذّر العثور على المستوى.</translation>
        </message>
        <message>
            <source>马步冲拳</source>
            <translation>لكمات وضعية الفارس</translation>
        </message>
        <message>
            <source>上格下挡</source>
            <translation>صدّ علوي وسفلي</translation>
        </message>
        <message>
            <source>侧踢组合</source>
            <translation>مجموعة الركلات الجانبية</translation>
        </message>
        <message>
            <source>开合跳</source>
            <translation>القفز مع فتح الذراعين والساقين</translation>
        </message>
        <message>
            <source>深蹲</source>
            <translation>القرفصاء</translation>
        </message>
        <message>
            <source>举臂</source>
            <translation>رفع الذراعين</translation>
        </message>
        <message>
            <source>视频太长：按此视频的帧率，自定义关卡最长可容纳 %lld 分钟的视频。请剪短后再导入。</source>
            <translation>الفيديو طويل جدًا: بمعدل إطارات هذا الفيديو، يتسع المستوى المخصص لفيديو مدته %lld دقيقة على الأكثر. يُرجى تقصيره ثم استيراده مرة أخرى.</translation>
        </message>
        <message>
            <source>视频画面太大，无法分析。请使用画面不超过 4096×4096 像素的视频。</source>
            <translation>صورة الفيديو كبيرة جدًا بحيث يتعذر تحليلها. يُرجى استخدام فيديو لا تتجاوز صورته 4096×4096 بكسل.</translation>
        </message>
        <message>
            <source>视频文件不完整：只能读取其中的一部分。请使用完整的视频文件。</source>
            <translation>ملف الفيديو غير مكتمل: لا يمكن قراءة سوى جزء منه. يُرجى استخدام ملف الفيديو الكامل.</translation>
        </message>
        <message>
            <source>正在载入关卡…</source>
            <translation>جارٍ تحميل المستوى…</translation>
        </message>
        <message>
            <source>完成</source>
            <comment>step completed</comment>
            <translation>تم</translation>
        </message>
    </context>
</TS>
