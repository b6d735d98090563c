<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待人体姿态...</source>
            <translation>शरीर की मुद्रा का इंतज़ार…</translation>
        </message>
        <message>
            <source>自然站立准备</source>
            <translation>तैयार होने के लिए सहज खड़े हों</translation>
        </message>
        <message>
            <source>开始跑酷</source>
            <translation>दौड़ शुरू करें</translation>
        </message>
        <message>
            <source>自然站立校准中</source>
            <translation>कैलिब्रेशन: सहज खड़े रहें</translation>
        </message>
        <message>
            <source>自然站立校准中...</source>
            <translation>कैलिब्रेशन: सहज खड़े रहें…</translation>
        </message>
        <message>
            <source>未检测到人体姿态</source>
            <translation>शरीर की मुद्रा नहीं पहचानी गई</translation>
        </message>
        <message>
            <source>画面恢复后继续</source>
            <translation>फ़्रेम में वापस आते ही दौड़ फिर शुरू होगी</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>सिर की मुद्रा लौटते ही दौड़ फिर शुरू होगी</translation>
        </message>
        <message>
            <source>等待有效 AirPods 头部姿态</source>
            <translation>AirPods से सिर की सही मुद्रा का इंतज़ार</translation>
        </message>
        <message>
            <source>向左变道</source>
            <translation>बाईं लेन में जाएँ</translation>
        </message>
        <message>
            <source>向右变道</source>
            <translation>दाईं लेन में जाएँ</translation>
        </message>
        <message>
            <source>跳跃</source>
            <translation>कूदें</translation>
        </message>
        <message>
            <source>下蹲</source>
            <translation>झुकें</translation>
        </message>
        <message>
            <source>完成深圳马拉松 42.195 km</source>
            <translation>शेन्ज़ेन मैराथन 42.195 km पूरी हुई</translation>
        </message>
        <message>
            <source>跑酷终止</source>
            <translation>दौड़ खत्म</translation>
        </message>
        <message>
            <source>撞上横杆</source>
            <translation>ऊपर की बार से टकराए</translation>
        </message>
        <message>
            <source>撞上低栏</source>
            <translation>नीची बाधा से टकराए</translation>
        </message>
        <message>
            <source>需要%@，当前是%@</source>
            <translation>ज़रूरी था: %@। आपने किया: %@</translation>
        </message>
        <message>
            <source>冲出跑道</source>
            <translation>ट्रैक से बाहर निकल गए</translation>
        </message>
        <message>
            <source>障碍 %@</source>
            <translation>बाधाएँ %@</translation>
        </message>
        <message>
            <source>请授权摄像头以识别全身姿态。</source>
            <translation>पूरे शरीर की मुद्रा पहचानने के लिए कैमरे की अनुमति दें।</translation>
        </message>
        <message>
            <source>相机权限不可用，请在桌面环境的设置中允许访问。</source>
            <translation>कैमरा उपलब्ध नहीं है। डेस्कटॉप की सेटिंग्स में अनुमति दें।</translation>
        </message>
        <message>
            <source>已授权</source>
            <translation>अनुमति है</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>कैमरा अनुमति की स्थिति अज्ञात</translation>
        </message>
        <message>
            <source>动作锁定：%@</source>
            <translation>क्रिया लॉक: %@</translation>
        </message>
        <message>
            <source>AirPods 动作：%@</source>
            <translation>AirPods क्रिया: %@</translation>
        </message>
        <message>
            <source>自动化动作：%@</source>
            <translation>स्वचालित क्रिया: %@</translation>
        </message>
        <message>
            <source>自动化输入：%@</source>
            <translation>स्वचालित इनपुट: %@</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>रुका हुआ</translation>
        </message>
        <message>
            <source>等待选择操控方式</source>
            <translation>नियंत्रण का तरीका चुने जाने का इंतज़ार</translation>
        </message>
        <message>
            <source>请选择摄像头或 AirPods</source>
            <translation>कैमरा या AirPods चुनें</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>रुक गया</translation>
        </message>
        <message>
            <source>请让肩部和髋部完整入镜，站稳片刻以启用跳跃</source>
            <translation>कूदना चालू करने के लिए कंधे और कूल्हे फ़्रेम में रखें और कुछ पल स्थिर खड़े रहें</translation>
        </message>
        <message>
            <source>体感输入：向左变道</source>
            <translation>शरीर इनपुट: बाईं लेन</translation>
        </message>
        <message>
            <source>体感输入：向右变道</source>
            <translation>शरीर इनपुट: दाईं लेन</translation>
        </message>
        <message>
            <source>站立已确认</source>
            <translation>खड़े होने की पुष्टि हुई</translation>
        </message>
        <message>
            <source>站立检测中</source>
            <translation>खड़े होने की जाँच हो रही है</translation>
        </message>
        <message>
            <source>体感输入：跳跃</source>
            <translation>शरीर इनपुट: कूदना</translation>
        </message>
        <message>
            <source>体感输入：下蹲</source>
            <translation>शरीर इनपुट: झुकना</translation>
        </message>
        <message>
            <source>摆动跑步</source>
            <translation>बाँहें हिलाकर दौड़ें</translation>
        </message>
        <message>
            <source>站立，角色已停止</source>
            <translation>खड़े हैं: धावक रुक गया है</translation>
        </message>
        <message>
            <source>动作冷却中</source>
            <translation>क्रिया कूलडाउन में</translation>
        </message>
        <message>
            <source>继续跑酷</source>
            <translation>दौड़ते रहें</translation>
        </message>
        <message>
            <source>摄像头尚未就绪</source>
            <translation>कैमरा अभी तैयार नहीं है</translation>
        </message>
        <message>
            <source>相机异常：%@</source>
            <translation>कैमरा त्रुटि: %@</translation>
        </message>
        <message>
            <source>左右操控已镜像</source>
            <translation>बाएँ-दाएँ नियंत्रण उलटे हैं</translation>
        </message>
        <message>
            <source>左右操控默认方向</source>
            <translation>बाएँ-दाएँ नियंत्रण सामान्य दिशा में</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods कैलिब्रेट हो गए</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>AirPods से सिर की मुद्रा नहीं मिली</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>AirPods इनपुट: %@</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>AirPods त्रुटि: %@</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth सेटिंग्स खोलें</translation>
        </message>
        <message>
            <source>已切换为纯 AirPods 漂移补偿</source>
            <translation>केवल AirPods ड्रिफ़्ट सुधार पर बदला गया</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>कैमरा-सहायता सुधार चालू है</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>कोई उपयोगी कैमरा नहीं मिला</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>कीबोर्ड डीबग · कैमरा बंद</translation>
        </message>
        <message>
            <source>按住 W 跑步，按住 Shift 加速巡览</source>
            <translation>दौड़ने के लिए W दबाए रखें, तेज़ी से आगे बढ़ने के लिए Shift दबाए रखें</translation>
        </message>
        <message>
            <source>体感模式需要相机权限</source>
            <translation>मोशन नियंत्रण के लिए कैमरे की अनुमति चाहिए</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>गोपनीयता सेटिंग्स खोलें</translation>
        </message>
        <message>
            <source>PAUSE</source>
            <translation>विराम</translation>
        </message>
        <message>
            <source>RUN</source>
            <translation>दौड़</translation>
        </message>
        <message>
            <source>FALL</source>
            <translation>गिरे</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>रुके</translation>
        </message>
        <message>
            <source>原地摆臂、抬膝开始跑步 · 左右倾斜变道</source>
            <translation>जगह पर बाँहें हिलाएँ और घुटने उठाएँ ताकि दौड़ें · लेन बदलने के लिए बाएँ या दाएँ झुकें</translation>
        </message>
        <message>
            <source>前方：</source>
            <translation>आगे: </translation>
        </message>
        <message>
            <source>保持节奏</source>
            <translation>रफ़्तार बनाए रखें</translation>
        </message>
        <message>
            <source>站立</source>
            <translation>खड़े हैं</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>पहचान हो रही है</translation>
        </message>
        <message>
            <source>跑酷场景加载失败</source>
            <translation>दौड़ का दृश्य लोड नहीं हो सका</translation>
        </message>
        <message>
            <source>MARATHON FINISHED</source>
            <translation>मैराथन पूरी</translation>
        </message>
        <message>
            <source>RUN FAILED</source>
            <translation>दौड़ विफल</translation>
        </message>
        <message>
            <source>得分</source>
            <translation>स्कोर</translation>
        </message>
        <message>
            <source>距离</source>
            <translation>दूरी</translation>
        </message>
        <message>
            <source>通过</source>
            <translation>पार किए</translation>
        </message>
        <message>
            <source>zavir</source>
            <translation>zavir</translation>
        </message>
        <message>
            <source>跑步数据</source>
            <translation>दौड़ का डेटा</translation>
        </message>
        <message>
            <source>通过障碍</source>
            <translation>पार की गई बाधाएँ</translation>
        </message>
        <message>
            <source>左右倾斜变道 · 摆臂抬膝跑步 · 双脚同步跳起 · 静止即停</source>
            <translation>लेन बदलने के लिए झुकें · दौड़ने के लिए बाँहें हिलाएँ और घुटने उठाएँ · दोनों पैरों से एक साथ कूदें · रुकने के लिए स्थिर खड़े हों</translation>
        </message>
        <message>
            <source>头部姿态变道、跳跃和下蹲 · 固定巡航速度</source>
            <translation>सिर की मुद्रा से लेन बदलें, कूदें और झुकें · स्थिर क्रूज़ गति</translation>
        </message>
    </context>
</TS>
