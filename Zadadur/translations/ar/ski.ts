<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>Ski Scene Failed to Load</source>
            <translation>تعذّر تحميل مشهد التزلج</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>خروج</translation>
        </message>
        <message>
            <source>Retry and Start New Run</source>
            <translation>أعد المحاولة وابدأ جولة جديدة</translation>
        </message>
        <message>
            <source>Camera Access Required</source>
            <translation>يلزم الوصول إلى الكاميرا</translation>
        </message>
        <message>
            <source>Use AirPods</source>
            <translation>استخدام AirPods</translation>
        </message>
        <message>
            <source>Allow Camera</source>
            <translation>السماح بالكاميرا</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>فتح الإعدادات</translation>
        </message>
        <message>
            <source>Hit a tree</source>
            <translation>اصطدمت بشجرة</translation>
        </message>
        <message>
            <source>Hit a rock</source>
            <translation>اصطدمت بصخرة</translation>
        </message>
        <message>
            <source>Hit the gate</source>
            <translation>اصطدمت بالبوابة</translation>
        </message>
        <message>
            <source>Hit a fallen log</source>
            <translation>اصطدمت بجذع ساقط</translation>
        </message>
        <message>
            <source>Left the course</source>
            <translation>خرجت عن المسار</translation>
        </message>
        <message>
            <source>Run over</source>
            <translation>انتهت الجولة</translation>
        </message>
        <message>
            <source>Waiting for control selection</source>
            <translation>في انتظار اختيار طريقة التحكم</translation>
        </message>
        <message>
            <source>Choose Camera or AirPods</source>
            <translation>اختر الكاميرا أو AirPods</translation>
        </message>
        <message>
            <source>Face the camera and stand naturally with arms uncrossed to calibrate…</source>
            <translation>قف أمام الكاميرا بشكل طبيعي دون تشبيك ذراعيك لإجراء المعايرة…</translation>
        </message>
        <message>
            <source>Keyboard debug · Camera off</source>
            <translation>تصحيح لوحة المفاتيح · الكاميرا متوقفة</translation>
        </message>
        <message>
            <source>AirPods calibrated</source>
            <translation>تمت معايرة AirPods</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>متوقف مؤقتًا</translation>
        </message>
        <message>
            <source>Getting back up…</source>
            <translation>جارٍ النهوض…</translation>
        </message>
        <message>
            <source>Ski patrol rescue in progress…</source>
            <translation>فريق إنقاذ التزلج في الطريق…</translation>
        </message>
        <message>
            <source>No body pose detected. The game will resume when tracking returns.</source>
            <translation>لم يتم اكتشاف وضعية الجسم. ستُستأنف اللعبة عند عودة التتبّع.</translation>
        </message>
        <message>
            <source>Stand naturally with arms uncrossed to calibrate 2D controls…</source>
            <translation>قف بشكل طبيعي دون تشبيك ذراعيك لمعايرة التحكم ثنائي الأبعاد…</translation>
        </message>
        <message>
            <source>Keep your pelvis and an arm visible</source>
            <translation>أبقِ حوضك وذراعًا واحدة في الصورة</translation>
        </message>
        <message>
            <source>Stand facing the camera with your shoulders and hips visible</source>
            <translation>قف مواجهًا الكاميرا مع ظهور كتفيك ووركيك</translation>
        </message>
        <message>
            <source>Stand naturally and return your arms to the center</source>
            <translation>قف بشكل طبيعي وأعد ذراعيك إلى الوسط</translation>
        </message>
        <message>
            <source>Body input: Jump</source>
            <translation>إدخال الجسم: قفز</translation>
        </message>
        <message>
            <source>Body input: Full squat</source>
            <translation>إدخال الجسم: قرفصاء كاملة</translation>
        </message>
        <message>
            <source>Body input: Centered</source>
            <translation>إدخال الجسم: في الوسط</translation>
        </message>
        <message>
            <source>Body input: Turn left</source>
            <translation>إدخال الجسم: انعطاف لليسار</translation>
        </message>
        <message>
            <source>Body input: Turn right</source>
            <translation>إدخال الجسم: انعطاف لليمين</translation>
        </message>
        <message>
            <source>No AirPods head pose detected</source>
            <translation>لم يتم اكتشاف وضعية الرأس من AirPods</translation>
        </message>
        <message>
            <source>AirPods: holding left turn</source>
            <translation>AirPods: متابعة الانعطاف لليسار</translation>
        </message>
        <message>
            <source>AirPods: holding right turn</source>
            <translation>AirPods: متابعة الانعطاف لليمين</translation>
        </message>
        <message>
            <source>AirPods tilt: centered</source>
            <translation>ميل AirPods: في الوسط</translation>
        </message>
        <message>
            <source>AirPods input: %@</source>
            <translation>إدخال AirPods: %@</translation>
        </message>
        <message>
            <source>level, facing left</source>
            <translation>مستوٍ، متجه إلى اليسار</translation>
        </message>
        <message>
            <source>level and centered</source>
            <translation>مستوٍ وفي الوسط</translation>
        </message>
        <message>
            <source>level, facing right</source>
            <translation>مستوٍ، متجه إلى اليمين</translation>
        </message>
        <message>
            <source>head not detected</source>
            <translation>لم يتم اكتشاف الرأس</translation>
        </message>
        <message>
            <source>looking up and left</source>
            <translation>النظر إلى أعلى اليسار</translation>
        </message>
        <message>
            <source>looking up and right</source>
            <translation>النظر إلى أعلى اليمين</translation>
        </message>
        <message>
            <source>slight downward tilt</source>
            <translation>ميل خفيف إلى الأسفل</translation>
        </message>
        <message>
            <source>moderate downward tilt</source>
            <translation>ميل متوسط إلى الأسفل</translation>
        </message>
        <message>
            <source>steep downward tilt</source>
            <translation>ميل شديد إلى الأسفل</translation>
        </message>
        <message>
            <source>Camera error: %@</source>
            <translation>خطأ في الكاميرا: %@</translation>
        </message>
        <message>
            <source>AirPods error: %@</source>
            <translation>خطأ في AirPods: %@</translation>
        </message>
        <message>
            <source>AirPods monitoring has not started</source>
            <translation>لم تبدأ مراقبة AirPods بعد</translation>
        </message>
        <message>
            <source>This device or headset does not support head tracking</source>
            <translation>هذا الجهاز أو هذه السماعة لا يدعم تتبّع الرأس</translation>
        </message>
        <message>
            <source>Bluetooth access is required</source>
            <translation>يلزم الوصول إلى Bluetooth</translation>
        </message>
        <message>
            <source>Bluetooth access was denied. Enable it in your desktop's settings.</source>
            <translation>تم رفض الوصول إلى Bluetooth. فعّله في إعدادات سطح المكتب.</translation>
        </message>
        <message>
            <source>Bluetooth access is restricted by the system</source>
            <translation>الوصول إلى Bluetooth مقيّد من النظام</translation>
        </message>
        <message>
            <source>Motion access was denied. Enable it in your desktop's settings.</source>
            <translation>تم رفض الوصول إلى الحركة. فعّله في إعدادات سطح المكتب.</translation>
        </message>
        <message>
            <source>Motion access is restricted by the system</source>
            <translation>الوصول إلى الحركة مقيّد من النظام</translation>
        </message>
        <message>
            <source>Connect AirPods that support dynamic head tracking</source>
            <translation>صِل AirPods تدعم تتبّع الرأس الديناميكي</translation>
        </message>
        <message>
            <source>AirPods connected. Look straight ahead to calibrate.</source>
            <translation>تم توصيل AirPods. انظر إلى الأمام مباشرة للمعايرة.</translation>
        </message>
        <message>
            <source>Look straight ahead, then select Calibrate AirPods</source>
            <translation>انظر إلى الأمام مباشرة، ثم اختر «معايرة AirPods»</translation>
        </message>
        <message>
            <source>AirPods head tracking is active</source>
            <translation>تتبّع الرأس في AirPods مفعّل</translation>
        </message>
        <message>
            <source>AirPods disconnected</source>
            <translation>تم فصل AirPods</translation>
        </message>
        <message>
            <source>Camera access granted</source>
            <translation>تم منح الوصول إلى الكاميرا</translation>
        </message>
        <message>
            <source>Allow camera access to detect body rotation and full-body movements on this computer.</source>
            <translation>اسمح بالوصول إلى الكاميرا لاكتشاف دوران الجسم وحركات الجسم كله على هذا الحاسوب.</translation>
        </message>
        <message>
            <source>Camera access is unavailable. Enable it in your desktop's settings, or check the access rights of the camera device.</source>
            <translation>الكاميرا غير متاحة. فعّلها في إعدادات سطح المكتب، أو تحقّق من صلاحيات الوصول إلى جهاز الكاميرا.</translation>
        </message>
        <message>
            <source>Unknown camera permission status</source>
            <translation>حالة إذن الكاميرا غير معروفة</translation>
        </message>
        <message>
            <source>Using AirPods-only drift compensation</source>
            <translation>يُستخدم تعويض الانحراف بـ AirPods وحدها</translation>
        </message>
        <message>
            <source>Motion Skiing</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>Open Bluetooth Settings</source>
            <translation>فتح إعدادات Bluetooth</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>خروج</translation>
        </message>
        <message>
            <source>交换方向</source>
            <translation>تبديل الاتجاهين</translation>
        </message>
        <message>
            <source>选择纠偏摄像头</source>
            <translation>كاميرا التصحيح</translation>
        </message>
        <message>
            <source>2D 人体姿态 · 转身转向 · 完全下蹲</source>
            <translation>وضعية الجسم 2D · الاستدارة للتوجيه · قرفصاء كاملة</translation>
        </message>
        <message>
            <source>请站在摄像头前，确保全身都在画面内。</source>
            <translation>قف أمام الكاميرا بحيث يظهر جسمك كله.</translation>
        </message>
        <message>
            <source>选择操控方式</source>
            <translation>اختر طريقة التحكم</translation>
        </message>
        <message>
            <source>选择操控方式，完成校准后开始滑雪</source>
            <translation>اختر طريقة التحكم وأجرِ المعايرة لتبدأ التزلج</translation>
        </message>
        <message>
            <source>转动上半身转向 · 跳跃 · 完全下蹲</source>
            <translation>أدر الجزء العلوي من جسمك للتوجيه · اقفز · قرفصاء كاملة</translation>
        </message>
        <message>
            <source>侧倾转向 · 抬头跳跃 · 低头蹲滑</source>
            <translation>مِل للتوجيه · انظر لأعلى للقفز · انظر لأسفل للانحناء</translation>
        </message>
        <message>
            <source>Motion data access is required</source>
            <translation>يلزم الوصول إلى بيانات الحركة</translation>
        </message>
        <message>
            <source>Open Privacy Settings</source>
            <translation>فتح إعدادات الخصوصية</translation>
        </message>
    </context>
</TS>
