<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>准备就绪，开始合成吧！</source>
            <translation>तैयार। जोड़ना शुरू करें!</translation>
        </message>
        <message>
            <source>AirPods 已校准，可以开始操控</source>
            <translation>AirPods कैलिब्रेट हो गए। अब आप खेल सकते हैं</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>अपने AirPods जोड़ें और कैलिब्रेट करें</translation>
        </message>
        <message>
            <source>等待相机权限...</source>
            <translation>कैमरा अनुमति का इंतज़ार...</translation>
        </message>
        <message>
            <source>请在桌面环境的设置中允许访问摄像头</source>
            <translation>कृपया डेस्कटॉप की सेटिंग्स में कैमरे की अनुमति दें</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>सिर नहीं पहचाना गया</translation>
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
            <source>AirPods 异常</source>
            <translation>AirPods त्रुटि</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth सेटिंग्स खोलें</translation>
        </message>
        <message>
            <source>请前往桌面环境的设置开启摄像头权限。</source>
            <translation>कृपया डेस्कटॉप की सेटिंग्स में कैमरे की अनुमति चालू करें।</translation>
        </message>
        <message>
            <source>合成十二生肖需要相机权限来捕捉头部动作。</source>
            <translation>Zodiac Merge को सिर की हरकतें पकड़ने के लिए कैमरे की अनुमति चाहिए।</translation>
        </message>
        <message>
            <source>头部操作 · 合成十二生肖</source>
            <translation>सिर से नियंत्रण · Zodiac Merge</translation>
        </message>
        <message>
            <source>操作指南</source>
            <translation>नियंत्रण</translation>
        </message>
        <message>
            <source>如何玩
⬆️：抬头并保持 2 秒
👈：向左转头并保持 2 秒
👉：向右转头并保持 2 秒
⬇️：轻轻低头并保持 2 秒</source>
            <translation>कैसे खेलें
⬆️: सिर ऊपर उठाएँ और 2 सेकंड रोकें
👈: सिर बाईं ओर घुमाएँ और 2 सेकंड रोकें
👉: सिर दाईं ओर घुमाएँ और 2 सेकंड रोकें
⬇️: सिर धीरे से नीचे करें और 2 सेकंड रोकें</translation>
        </message>
        <message>
            <source>当前分数</source>
            <translation>स्कोर</translation>
        </message>
        <message>
            <source>最高分数</source>
            <translation>सर्वश्रेष्ठ स्कोर</translation>
        </message>
        <message>
            <source>头部保持在画面内即可开始操控</source>
            <translation>खेलना शुरू करने के लिए सिर फ़्रेम में रखें</translation>
        </message>
        <message>
            <source>音效</source>
            <translation>साउंड इफ़ेक्ट</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>प्रीव्यू छिपाएँ</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>प्रीव्यू दिखाएँ</translation>
        </message>
        <message>
            <source>切换摄像头</source>
            <translation>कैमरा बदलें</translation>
        </message>
        <message>
            <source>恭喜</source>
            <translation>बधाई हो</translation>
        </message>
        <message>
            <source>你唤醒了十二生肖的极致力量！</source>
            <translation>आपने बारह राशि-पशुओं की पूरी शक्ति जगा दी!</translation>
        </message>
        <message>
            <source>游戏结束</source>
            <translation>खेल खत्म</translation>
        </message>
        <message>
            <source>棋盘已满，练习再来一次吧。</source>
            <translation>बोर्ड भर गया है। एक बार और अभ्यास करें!</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>गोपनीयता सेटिंग्स खोलें</translation>
        </message>
        <message>
            <source>保持低头 1 秒开始 (%d%%)</source>
            <translation>शुरू करने के लिए सिर 1 सेकंड झुकाए रखें (%d%%)</translation>
        </message>
        <message>
            <source>轻轻低头并保持 1 秒也可开始</source>
            <translation>धीरे से सिर झुकाकर 1 सेकंड रोके रखने से भी शुरू कर सकते हैं</translation>
        </message>
        <message>
            <source>检测到低头，正在启动...</source>
            <translation>सिर झुका हुआ पहचाना गया, शुरू हो रहा है...</translation>
        </message>
        <message>
            <source>校准完成，准备开始练习</source>
            <translation>कैलिब्रेशन पूरा, अभ्यास के लिए तैयार हो जाएँ</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的头控 3D 训练模块，帮助你更好地进行颈部运动：

• 原理：通过头部转动触发棋盘的上、下、左、右滑动，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于减轻长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>यह व्यायाम के सिद्धांतों पर बना सिर से नियंत्रित 3D प्रशिक्षण मॉड्यूल है, जो आपकी गर्दन की बेहतर कसरत में मदद करता है:

• कैसे काम करता है: सिर घुमाने से बोर्ड ऊपर, नीचे, बाएँ या दाएँ खिसकता है, जिससे ग्रीवा रीढ़ आगे-पीछे झुकने और घूमने जैसी कई दिशाओं की सक्रिय गतिविधियाँ करती है और गर्दन की गहरी स्थिरता देने वाली मांसपेशियाँ सक्रिय होती हैं।
• संभावित लाभ: लंबे समय तक नीचे देखने, या बैठकर काम या पढ़ाई करने से जुड़े गर्दन-कंधे के दर्द, थकान और असहजता को कम करने में मदद मिल सकती है।
• किनके लिए: लंबे समय तक बैठकर काम करने वाले, देर तक मेज़ पर पढ़ने वाले, बार-बार नीचे झुककर फ़ोन देखने वाले लोग आदि।

यह ऐप व्यायाम में सहायक उपकरण है, चिकित्सा उपकरण नहीं, और कोई चिकित्सा निदान या उपचार नहीं देता। अगर गर्दन में तकलीफ़, चोट का इतिहास या स्वास्थ्य संबंधी चिंता हो, तो कृपया योग्य डॉक्टर से सलाह लें।</translation>
        </message>
    </context>
</TS>
