<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>摄像头异常，请用鼠标重开</source>
            <translation>مشكلة في الكاميرا: أعد التشغيل بالفأرة</translation>
        </message>
        <message>
            <source>正在连接手势摄像头…</source>
            <translation>جارٍ الاتصال بكاميرا الإيماءات…</translation>
        </message>
        <message>
            <source>请抬手，让手掌完整进入画面</source>
            <translation>ارفع يدك حتى تظهر راحة يدك كاملة</translation>
        </message>
        <message>
            <source>已检测到手部 · 移动手控制光标</source>
            <translation>تم اكتشاف اليد · حرّك يدك لتحريك المؤشر</translation>
        </message>
        <message>
            <source>保持手部位置…</source>
            <translation>أبقِ يدك في مكانها…</translation>
        </message>
        <message>
            <source>将 👆 移到按钮上，停留 3 秒</source>
            <translation>حرّك 👆 إلى الزر وأبقِه عليه 3 ثوانٍ</translation>
        </message>
        <message>
            <source>%lld × %lld</source>
            <translation>%lld × %lld</translation>
        </message>
        <message>
            <source>Width %lld, height %lld</source>
            <translation>العرض %lld، الارتفاع %lld</translation>
        </message>
        <message>
            <source>Resize camera preview</source>
            <translation>تغيير حجم معاينة الكاميرا</translation>
        </message>
        <message>
            <source>Drag to resize camera preview</source>
            <translation>اسحب لتغيير حجم معاينة الكاميرا</translation>
        </message>
        <message>
            <source>返回体感操控</source>
            <translation>العودة إلى التحكم بالحركة</translation>
        </message>
        <message>
            <source>游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。</source>
            <translation>توقفت صفحة اللعبة عن الاستجابة أو واجهت خطأ. أعد المحاولة؛ التفاصيل مسجلة في السجل.</translation>
        </message>
    </context>
</TS>
