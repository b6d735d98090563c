<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>AirPods 监测未启动</source>
            <translation>مراقبة AirPods غير مشغّلة</translation>
        </message>
        <message>
            <source>当前设备或耳机不支持头部姿态传感器</source>
            <translation>لا يحتوي هذا الجهاز أو هذه السماعات على مستشعر لوضعية الرأس</translation>
        </message>
        <message>
            <source>需要授权蓝牙访问</source>
            <translation>الوصول إلى Bluetooth يحتاج إلى إذنك</translation>
        </message>
        <message>
            <source>蓝牙权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>تم رفض الوصول إلى Bluetooth. يُرجى السماح به في إعدادات سطح المكتب</translation>
        </message>
        <message>
            <source>蓝牙访问受系统限制</source>
            <translation>الوصول إلى Bluetooth مقيّد من النظام</translation>
        </message>
        <message>
            <source>运动数据权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>تم رفض الوصول إلى بيانات الحركة. يُرجى السماح به في إعدادات سطح المكتب</translation>
        </message>
        <message>
            <source>运动数据访问受系统限制</source>
            <translation>الوصول إلى بيانات الحركة مقيّد من النظام</translation>
        </message>
        <message>
            <source>请连接支持动态头部追踪的 AirPods</source>
            <translation>يُرجى توصيل AirPods تدعم تتبّع الرأس الديناميكي</translation>
        </message>
        <message>
            <source>AirPods 已连接，请保持平视以完成校准</source>
            <translation>تم توصيل AirPods. واصل النظر إلى الأمام مباشرة لإكمال المعايرة</translation>
        </message>
        <message>
            <source>请保持自然平视，然后点击校准 AirPods</source>
            <translation>انظر إلى الأمام بشكل طبيعي، ثم انقر «معايرة AirPods»</translation>
        </message>
        <message>
            <source>正在使用 AirPods 监测头部姿态</source>
            <translation>تتم مراقبة وضعية الرأس باستخدام AirPods</translation>
        </message>
        <message>
            <source>AirPods 已断开连接</source>
            <translation>تم فصل AirPods</translation>
        </message>
        <message>
            <source>操作无法完成。（%@错误%d。）</source>
            <translation>تعذّر إكمال العملية. (خطأ %@ رقم %d.)</translation>
        </message>
        <message>
            <source>平视 · 左</source>
            <translation>مستقيم · يسار</translation>
        </message>
        <message>
            <source>平视 · 中</source>
            <translation>مستقيم · وسط</translation>
        </message>
        <message>
            <source>平视 · 右</source>
            <translation>مستقيم · يمين</translation>
        </message>
        <message>
            <source>检测不到头部</source>
            <translation>لم يتم اكتشاف الرأس</translation>
        </message>
        <message>
            <source>请调整姿势或光线</source>
            <translation>يُرجى تعديل وضعيتك أو الإضاءة</translation>
        </message>
        <message>
            <source>抬头 · 左</source>
            <translation>الرأس لأعلى · يسار</translation>
        </message>
        <message>
            <source>抬头 · 右</source>
            <translation>الرأس لأعلى · يمين</translation>
        </message>
        <message>
            <source>轻微低头 (&lt;10%)</source>
            <translation>انحناء خفيف (&lt;10%)</translation>
        </message>
        <message>
            <source>中度低头 (10-20%)</source>
            <translation>انحناء متوسط (10-20%)</translation>
        </message>
        <message>
            <source>保持警觉，注意改善姿态</source>
            <translation>ابقَ منتبهًا وحسّن وضعيتك</translation>
        </message>
        <message>
            <source>严重低头 (&gt;20%)</source>
            <translation>انحناء شديد (&gt;20%)</translation>
        </message>
        <message>
            <source>请迅速抬头，避免颈椎受压</source>
            <translation>ارفع رأسك الآن لتخفيف الحمل عن رقبتك</translation>
        </message>
        <message>
            <source>摄像头</source>
            <translation>الكاميرا</translation>
        </message>
        <message>
            <source>AirPods</source>
            <translation>AirPods</translation>
        </message>
        <message>
            <source>基于摄像头在本机识别头部姿态，不上传视频。</source>
            <translation>يتعرّف على وضعية رأسك بالكاميرا على هذا الحاسوب؛ لا يُرفع أي فيديو.</translation>
        </message>
        <message>
            <source>使用 AirPods 运动传感器并自动补偿漂移；摄像头辅助纠偏可选。</source>
            <translation>يستخدم مستشعرات الحركة في AirPods ويعوّض الانحراف تلقائيًا؛ التصحيح بمساعدة الكاميرا اختياري.</translation>
        </message>
        <message>
            <source>保存会话数据失败：</source>
            <translation>تعذّر حفظ بيانات الجلسة: </translation>
        </message>
        <message>
            <source>未选择摄像头</source>
            <translation>لم تُختر أي كاميرا</translation>
        </message>
        <message>
            <source>无摄像头</source>
            <translation>لا توجد كاميرا</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>لم يتم العثور على كاميرا صالحة</translation>
        </message>
        <message>
            <source>未检测到摄像头</source>
            <translation>لم يتم العثور على كاميرا</translation>
        </message>
        <message>
            <source>未检测到头部，请调整坐姿、距离或光线。</source>
            <translation>لم يتم اكتشاف الرأس. يُرجى تعديل وضعيتك أو المسافة أو الإضاءة.</translation>
        </message>
        <message>
            <source>AirPods 未连接，请连接 AirPods，或者切换到摄像头方式</source>
            <translation>AirPods غير متصلة. يُرجى توصيل AirPods أو التبديل إلى الكاميرا.</translation>
        </message>
        <message>
            <source>蓝牙权限尚未授权</source>
            <translation>لم يُمنح إذن Bluetooth بعد</translation>
        </message>
        <message>
            <source>蓝牙权限已关闭</source>
            <translation>إذن Bluetooth متوقف</translation>
        </message>
        <message>
            <source>蓝牙权限受限</source>
            <translation>إذن Bluetooth مقيّد</translation>
        </message>
        <message>
            <source>未连接运动传感器</source>
            <translation>لا يوجد مستشعر حركة متصل</translation>
        </message>
        <message>
            <source>运动传感器可用</source>
            <translation>مستشعر الحركة متاح</translation>
        </message>
        <message>
            <source>等待运动传感器数据</source>
            <translation>في انتظار بيانات مستشعر الحركة</translation>
        </message>
        <message>
            <source>校准时请保持头部稳定</source>
            <translation>أبقِ رأسك ثابتًا أثناء المعايرة</translation>
        </message>
        <message>
            <source>正在等待 AirPods 运动传感器数据</source>
            <translation>في انتظار بيانات مستشعر الحركة في AirPods</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>فتح إعدادات Bluetooth</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>تستخدم هذه الميزة الكاميرا للتعرّف على وضعيتك. يُرجى السماح بالوصول إلى الكاميرا.</translation>
        </message>
        <message>
            <source>受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。</source>
            <translation>يقيّد النظام الوصول إلى الكاميرا. يُرجى التحقق من قيود الوصول إلى الأجهزة في النظام.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>تم رفض الوصول إلى الكاميرا. يُرجى إعادة تشغيله من الإعدادات › الخصوصية › الكاميرا في سطح المكتب، أو التحقق من صلاحيات الوصول إلى جهاز الكاميرا.</translation>
        </message>
        <message>
            <source>已获授权，可开始监测。</source>
            <translation>تم منح الإذن. يمكنك بدء المراقبة.</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>حالة إذن الكاميرا غير معروفة</translation>
        </message>
        <message>
            <source>颈椎健康监测</source>
            <translation>مراقبة صحة الرقبة</translation>
        </message>
        <message>
            <source>健康监测</source>
            <translation>المراقبة الصحية</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>严重低头</source>
            <translation>انحناء شديد للرقبة</translation>
        </message>
        <message>
            <source>中度低头</source>
            <translation>انحناء متوسط للرقبة</translation>
        </message>
        <message>
            <source>AirPods 未连接</source>
            <translation>AirPods غير متصلة</translation>
        </message>
        <message>
            <source>AirPods 已连接</source>
            <translation>AirPods متصلة</translation>
        </message>
        <message>
            <source>开始监测</source>
            <translation>بدء المراقبة</translation>
        </message>
        <message>
            <source>停止监测</source>
            <translation>إيقاف المراقبة</translation>
        </message>
        <message>
            <source>会话未被保存：%@</source>
            <translation>لا يتم حفظ الجلسة: %@</translation>
        </message>
        <message>
            <source>摄像头没有画面，请检查摄像头或视频文件能否使用。</source>
            <translation>لا تصل أي صورة من الكاميرا؛ تحقّق من أن الكاميرا أو ملف الفيديو يعمل.</translation>
        </message>
        <message>
            <source>轻微低头</source>
            <translation>انحناء خفيف</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>السماح بالوصول إلى الكاميرا</translation>
        </message>
        <message>
            <source>查看设置</source>
            <translation>عرض الإعدادات</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>فتح الإعدادات</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>فتح الإعدادات</translation>
        </message>
        <message>
            <source>运动传感器监测中</source>
            <translation>المراقبة بمستشعر الحركة</translation>
        </message>
        <message>
            <source>重新校准</source>
            <translation>إعادة المعايرة</translation>
        </message>
        <message>
            <source>校准 AirPods</source>
            <translation>معايرة AirPods</translation>
        </message>
        <message>
            <source>选择监测方式后即可开始实时监测颈椎姿态</source>
            <translation>اختر طريقة مراقبة لتتابع وضعية رقبتك مباشرة</translation>
        </message>
        <message>
            <source>正在根据你的姿态实时更新长颈鹿示意图</source>
            <translation>تتبع الزرافة وضعيتك مباشرة</translation>
        </message>
        <message>
            <source>摄像头模式在本机识别头部姿态；AirPods 模式基于耳机运动传感器。</source>
            <translation>يتعرّف وضع الكاميرا على وضعية رأسك على هذا الحاسوب؛ ويستخدم وضع AirPods مستشعرات الحركة في السماعات.</translation>
        </message>
        <message>
            <source>开始 AirPods 监测后，请保持自然平视并完成校准。</source>
            <translation>بعد بدء مراقبة AirPods، انظر إلى الأمام بشكل طبيعي وأكمل المعايرة.</translation>
        </message>
        <message>
            <source>AirPods 会自动吸收缓慢漂移；可开启摄像头辅助纠偏来提高回正精度。</source>
            <translation>تمتص AirPods الانحراف البطيء تلقائيًا؛ فعّل التصحيح بمساعدة الكاميرا لاتجاه أمامي أدق.</translation>
        </message>
        <message>
            <source>所有识别均在本机完成，不会上传视频或运动数据。</source>
            <translation>يتم التعرّف كله على هذا الحاسوب؛ لا يُرفع أي فيديو أو بيانات حركة.</translation>
        </message>
        <message>
            <source>不要让颈部长时间保持同一个姿势，例如久坐在办公桌前时。</source>
            <translation>لا تُبقِ رقبتك في وضع واحد مدة طويلة، كما عند الجلوس طويلًا إلى المكتب.</translation>
        </message>
        <message>
            <source>使用智能手机的时间越长，疼痛和疲劳越明显。这项研究为合适的使用时长提供了数据。建议保持正确姿势，并安排至少 20 分钟的休息。</source>
            <translation>ازداد الألم والتعب مع طول استخدام الهاتف الذكي. تقدّم الدراسة بيانات عن مدة الاستخدام المناسبة. يوصى بوضعية صحيحة وفترات راحة لا تقل عن 20 دقيقة.</translation>
        </message>
        <message>
            <source>在虚拟课堂活动中长时间保持同一姿势会加大颈部角度偏差和身体不适，所用设备的类型会影响其程度。</source>
            <translation>إن الحفاظ على وضعية واحدة أثناء أنشطة الفصول الافتراضية يزيد انحراف زاوية الرقبة وانزعاج الجسم، ويتغيّر مقدار ذلك بنوع الجهاز المستخدم.</translation>
        </message>
        <message>
            <source>工作站应让人以平衡的姿势坐着，并合理安排视觉任务，使头部与身体保持竖直对齐。</source>
            <translation>ينبغي أن تتيح محطة العمل الجلوس بوضعية متوازنة وأن تُرتَّب المهام البصرية بحيث يبقى الرأس مستقيمًا فوق الجسم.</translation>
        </message>
        <message>
            <source>选择监测方式</source>
            <translation>اختر طريقة المراقبة</translation>
        </message>
        <message>
            <source>选择后可在监测页面中随时切换</source>
            <translation>يمكنك التبديل في أي وقت من شاشة المراقبة</translation>
        </message>
        <message>
            <source>摄像头监测</source>
            <translation>المراقبة بالكاميرا</translation>
        </message>
        <message>
            <source>识别颈椎姿态</source>
            <translation>يتعرّف على وضعية رقبتك</translation>
        </message>
        <message>
            <source>使用摄像头</source>
            <translation>استخدام الكاميرا</translation>
        </message>
        <message>
            <source>AirPods 监测</source>
            <translation>المراقبة بـ AirPods</translation>
        </message>
        <message>
            <source>读取头部运动传感器</source>
            <translation>يقرأ مستشعرات حركة الرأس</translation>
        </message>
        <message>
            <source>使用 AirPods</source>
            <translation>استخدام AirPods</translation>
        </message>
        <message>
            <source>不要向左转头</source>
            <translation>لا تُدِر رأسك إلى اليسار</translation>
        </message>
        <message>
            <source>不要向右转头</source>
            <translation>لا تُدِر رأسك إلى اليمين</translation>
        </message>
        <message>
            <source>不要低头</source>
            <translation>لا تنظر إلى الأسفل</translation>
        </message>
        <message>
            <source>不要抬头</source>
            <translation>لا تنظر إلى الأعلى</translation>
        </message>
        <message>
            <source>请保持自然姿态，正视前方</source>
            <translation>حافظ على وضعية طبيعية وانظر إلى الأمام مباشرة</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>التصحيح بمساعدة الكاميرا</translation>
        </message>
        <message>
            <source>已使用视觉正前方校正 AirPods Yaw</source>
            <translation>يصحّح منظور الكاميرا الأمامي انعراج AirPods</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 限速漂移补偿</source>
            <translation>يُستخدم تعويض الانحراف بـ AirPods وحدها بمعدل محدود</translation>
        </message>
        <message>
            <source>开始校准</source>
            <translation>بدء المعايرة</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>في انتظار توصيل AirPods</translation>
        </message>
        <message>
            <source>选择摄像头</source>
            <translation>اختيار الكاميرا</translation>
        </message>
        <message>
            <source>刷新摄像头列表</source>
            <translation>تحديث قائمة الكاميرات</translation>
        </message>
        <message>
            <source>摄像头操控</source>
            <translation>التحكم بالكاميرا</translation>
        </message>
        <message>
            <source>AirPods 操控</source>
            <translation>التحكم بـ AirPods</translation>
        </message>
        <message>
            <source>切换操控方式</source>
            <translation>تبديل طريقة التحكم</translation>
        </message>
        <message>
            <source>切换摄像头或 Airpods 操控</source>
            <translation>التبديل بين التحكم بالكاميرا وAirPods</translation>
        </message>
        <message>
            <source>实时姿态</source>
            <translation>الوضعية مباشرة</translation>
        </message>
        <message>
            <source>AirPods 运动传感器</source>
            <translation>مستشعر الحركة في AirPods</translation>
        </message>
        <message>
            <source>颈椎姿态识别中</source>
            <translation>جارٍ التعرّف على وضعية الرقبة</translation>
        </message>
        <message>
            <source>准备开始</source>
            <translation>جاهز للبدء</translation>
        </message>
        <message>
            <source>正在建立姿态基线</source>
            <translation>جارٍ تحديد خط الأساس للوضعية</translation>
        </message>
        <message>
            <source>监测设置</source>
            <translation>إعدادات المراقبة</translation>
        </message>
        <message>
            <source>监测方式</source>
            <translation>طريقة المراقبة</translation>
        </message>
        <message>
            <source>摄像头选择</source>
            <translation>الكاميرا</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>الوصول إلى الكاميرا</translation>
        </message>
        <message>
            <source>摄像头状态</source>
            <translation>حالة الكاميرا</translation>
        </message>
        <message>
            <source>识别状态</source>
            <translation>حالة التعرّف</translation>
        </message>
        <message>
            <source>使用说明</source>
            <translation>طريقة الاستخدام</translation>
        </message>
        <message>
            <source>本次监测</source>
            <translation>هذه الجلسة</translation>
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
            <source>参考文献</source>
            <translation>المراجع</translation>
        </message>
        <message>
            <source>为什么要关注颈椎姿态？以下是权威来源的观点。</source>
            <translation>لماذا تهم وضعية الرقبة؟ إليك ما تقوله مصادر موثوقة.</translation>
        </message>
        <message>
            <source>查看原文</source>
            <translation>قراءة الأصل</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>التصحيح بمساعدة الكاميرا مفعّل</translation>
        </message>
        <message>
            <source>纯 AirPods 漂移补偿已开启</source>
            <translation>تعويض الانحراف بـ AirPods وحدها مفعّل</translation>
        </message>
        <message>
            <source>需要相机权限</source>
            <translation>يلزم الوصول إلى الكاميرا</translation>
        </message>
        <message>
            <source>返回选择监测方式</source>
            <translation>العودة إلى طريقة المراقبة</translation>
        </message>
        <message>
            <source>需要授权访问运动数据</source>
            <translation>يلزم إذنك للوصول إلى بيانات الحركة</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>فتح إعدادات الخصوصية</translation>
        </message>
        <message>
            <source>FaceTime 摄像头</source>
            <translation>كاميرا FaceTime</translation>
        </message>
        <message>
            <source>iSight 摄像头</source>
            <translation>كاميرا iSight</translation>
        </message>
        <message>
            <source>内置摄像头</source>
            <translation>الكاميرا المدمجة</translation>
        </message>
        <message>
            <source>外置摄像头</source>
            <translation>كاميرا خارجية</translation>
        </message>
        <message>
            <source>抬头</source>
            <comment>instruction</comment>
            <translation>انظر لأعلى</translation>
        </message>
    </context>
</TS>
