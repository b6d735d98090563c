<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>平视</source>
            <translation>सीधे देखना</translation>
        </message>
        <message>
            <source>左转</source>
            <translation>बाएँ मुड़ें</translation>
        </message>
        <message>
            <source>右转</source>
            <translation>दाएँ मुड़ें</translation>
        </message>
        <message>
            <source>低头</source>
            <translation>नीचे देखें</translation>
        </message>
        <message>
            <source>检测中...</source>
            <translation>पहचान हो रही है...</translation>
        </message>
        <message>
            <source>燃料舱</source>
            <translation>ईंधन पॉड</translation>
        </message>
        <message>
            <source>生命舱</source>
            <translation>जीवन-रक्षक पॉड</translation>
        </message>
        <message>
            <source>能量核</source>
            <translation>ऊर्जा कोर</translation>
        </message>
        <message>
            <source>等待头部检测...</source>
            <translation>सिर पहचाने जाने का इंतज़ार...</translation>
        </message>
        <message>
            <source>等待检测头部</source>
            <translation>आपका सिर पहचाने जाने का इंतज़ार</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>रुका हुआ</translation>
        </message>
        <message>
            <source>继续游戏</source>
            <translation>खेल जारी रखें</translation>
        </message>
        <message>
            <source>驾驶舱视角</source>
            <translation>कॉकपिट दृश्य</translation>
        </message>
        <message>
            <source>自由视图</source>
            <translation>मुक्त दृश्य</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth सेटिंग्स खोलें</translation>
        </message>
        <message>
            <source>训练完成</source>
            <translation>ट्रेनिंग पूरी</translation>
        </message>
        <message>
            <source>全部补给已完成</source>
            <translation>सारी आपूर्ति पूरी</translation>
        </message>
        <message>
            <source>补给 %d：%@ %@</source>
            <translation>आपूर्ति %d: %@ %@</translation>
        </message>
        <message>
            <source>视角 横向 %.0f 纵向 %.0f 深度 %.0f</source>
            <translation>दृश्य x %.0f y %.0f गहराई %.0f</translation>
        </message>
        <message>
            <source>视角 偏航 %.0f° 俯仰 %.0f° 横滚 %.0f°</source>
            <translation>दृश्य yaw %.0f° pitch %.0f° roll %.0f°</translation>
        </message>
        <message>
            <source>撞上陨石</source>
            <translation>उल्कापिंड से टक्कर</translation>
        </message>
        <message>
            <source>燃料耗尽</source>
            <translation>ईंधन खत्म</translation>
        </message>
        <message>
            <source>方向锁定，抢到补给就能续航</source>
            <translation>दिशा लॉक: उड़ान जारी रखने के लिए आपूर्ति पकड़ें</translation>
        </message>
        <message>
            <source>方向偏离，错过补给会损失燃料</source>
            <translation>रास्ते से भटके: आपूर्ति छूटने पर ईंधन घटेगा</translation>
        </message>
        <message>
            <source>撞上陨石，航行终止</source>
            <translation>उल्कापिंड से टक्कर: उड़ान खत्म</translation>
        </message>
        <message>
            <source>采集%@，燃料 %d%%</source>
            <translation>%@ इकट्ठा किया, ईंधन %d%%</translation>
        </message>
        <message>
            <source>错过补给，燃料剩余 %d%%</source>
            <translation>आपूर्ति छूटी, %d%% ईंधन बचा</translation>
        </message>
        <message>
            <source>请授权前置摄像头以继续。</source>
            <translation>जारी रखने के लिए कृपया कैमरे की अनुमति दें।</translation>
        </message>
        <message>
            <source>未获得相机权限</source>
            <translation>कैमरा अनुमति नहीं है</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>कैमरा अनुमति की स्थिति अज्ञात</translation>
        </message>
        <message>
            <source>检测到头部 偏航 %.1f° 俯仰 %.1f°</source>
            <translation>सिर पहचाना गया, yaw %.1f° pitch %.1f°</translation>
        </message>
        <message>
            <source>请保持头部在画面内</source>
            <translation>सिर फ़्रेम में रखें</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>सिर नहीं पहचाना गया</translation>
        </message>
        <message>
            <source>相机异常：</source>
            <translation>कैमरा त्रुटि:</translation>
        </message>
        <message>
            <source>校准完成，开始控制</source>
            <translation>कैलिब्रेट हो गया: नियंत्रण शुरू करें</translation>
        </message>
        <message>
            <source>请在桌面环境的隐私设置中允许摄像头访问，或检查摄像头设备的访问权限，以开启辅助纠偏。当前仍可使用 AirPods 操控。</source>
            <translation>सहायक सुधार चालू करने के लिए डेस्कटॉप की गोपनीयता सेटिंग्स में कैमरे की अनुमति दें, या कैमरा डिवाइस के उपयोग अधिकार जाँचें। आप अब भी AirPods से नियंत्रण कर सकते हैं।</translation>
        </message>
        <message>
            <source>当前 AirPods 输入不支持摄像头辅助纠偏</source>
            <translation>यह AirPods इनपुट कैमरा-सहायता सुधार सपोर्ट नहीं करता</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>कोई उपयोगी कैमरा नहीं मिला</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>कैमरा-सहायता सुधार</translation>
        </message>
        <message>
            <source>打开摄像头设置</source>
            <translation>कैमरा सेटिंग्स खोलें</translation>
        </message>
        <message>
            <source>好</source>
            <translation>ठीक है</translation>
        </message>
        <message>
            <source>关闭摄像头辅助纠偏</source>
            <translation>कैमरा-सहायता सुधार बंद करें</translation>
        </message>
        <message>
            <source>开启摄像头辅助纠偏</source>
            <translation>कैमरा-सहायता सुधार चालू करें</translation>
        </message>
        <message>
            <source>已开启</source>
            <translation>चालू</translation>
        </message>
        <message>
            <source>已关闭</source>
            <translation>बंद</translation>
        </message>
        <message>
            <source>使用摄像头校正 AirPods 左右偏移</source>
            <translation>कैमरा AirPods के बाएँ-दाएँ ड्रिफ़्ट को सुधारता है</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 漂移补偿</source>
            <translation>केवल AirPods ड्रिफ़्ट सुधार चालू</translation>
        </message>
        <message>
            <source>隐藏摄像头预览</source>
            <translation>कैमरा प्रीव्यू छिपाएँ</translation>
        </message>
        <message>
            <source>显示摄像头预览</source>
            <translation>कैमरा प्रीव्यू दिखाएँ</translation>
        </message>
        <message>
            <source>任务失败</source>
            <translation>मिशन विफल</translation>
        </message>
        <message>
            <source>保持平视并校准</source>
            <translation>सीधे सामने देखें और कैलिब्रेट करें</translation>
        </message>
        <message>
            <source>公里</source>
            <translation>km</translation>
        </message>
        <message>
            <source>公里/小时</source>
            <translation>km/h</translation>
        </message>
        <message>
            <source>切换视角</source>
            <translation>दृश्य बदलें</translation>
        </message>
        <message>
            <source>改用摄像头</source>
            <translation>इसकी जगह कैमरा इस्तेमाल करें</translation>
        </message>
        <message>
            <source>星舰场景加载失败</source>
            <translation>स्टारशिप दृश्य लोड नहीं हो सका</translation>
        </message>
        <message>
            <source>漏过</source>
            <translation>छूटे</translation>
        </message>
        <message>
            <source>燃料</source>
            <translation>ईंधन</translation>
        </message>
        <message>
            <source>相机权限被拒绝，无法开始教学。请前往设置授予权限。</source>
            <translation>कैमरे की अनुमति नहीं मिली, इसलिए ट्यूटोरियल शुरू नहीं हो सकता। सेटिंग्स में अनुमति दें।</translation>
        </message>
        <message>
            <source>稳定</source>
            <translation>स्थिरता</translation>
        </message>
        <message>
            <source>补给</source>
            <translation>आपूर्ति</translation>
        </message>
        <message>
            <source>补给航线完成</source>
            <translation>आपूर्ति मार्ग पूरा</translation>
        </message>
        <message>
            <source>请重新开始，再次尝试。</source>
            <translation>फिर से शुरू करें और एक बार और कोशिश करें।</translation>
        </message>
        <message>
            <source>连击</source>
            <translation>कॉम्बो</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>बाहर निकलें</translation>
        </message>
        <message>
            <source>速度</source>
            <translation>गति</translation>
        </message>
        <message>
            <source>采集</source>
            <translation>इकट्ठा</translation>
        </message>
        <message>
            <source>里程</source>
            <translation>दूरी</translation>
        </message>
        <message>
            <source>里程：%.1f 公里</source>
            <translation>दूरी: %.1f km</translation>
        </message>
        <message>
            <source>重新开始</source>
            <translation>फिर से शुरू करें</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>फिर से कोशिश करें</translation>
        </message>
        <message>
            <source>飞行数据</source>
            <translation>उड़ान डेटा</translation>
        </message>
        <message>
            <source>完成教学后，平视保持 1 秒即可开始</source>
            <translation>ट्यूटोरियल के बाद शुरू करने के लिए 1 सेकंड सीधे सामने देखें</translation>
        </message>
        <message>
            <source>已获授权，可开始新手教学。</source>
            <translation>अनुमति मिल गई। आप ट्यूटोरियल शुरू कर सकते हैं।</translation>
        </message>
        <message>
            <source>Look Forward</source>
            <translation>सामने देखें</translation>
        </message>
        <message>
            <source>Look Left</source>
            <translation>बाएँ देखें</translation>
        </message>
        <message>
            <source>Look Right</source>
            <translation>दाएँ देखें</translation>
        </message>
        <message>
            <source>Look Down</source>
            <translation>नीचे देखें</translation>
        </message>
        <message>
            <source>Hold</source>
            <translation>रोकें</translation>
        </message>
        <message>
            <source>AirPods 已校准，等待头部动作</source>
            <translation>AirPods कैलिब्रेट हो गए, सिर की हरकत का इंतज़ार</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods कैलिब्रेट हो गए</translation>
        </message>
        <message>
            <source>检测到头部 yaw %.1f° pitch %.1f°</source>
            <translation>सिर पहचाना गया yaw %.1f° pitch %.1f°</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>AirPods इनपुट: %@</translation>
        </message>
        <message>
            <source>保持平视 1 秒开始 (%d%%)</source>
            <translation>शुरू करने के लिए 1 सेकंड सीधे सामने देखें (%d%%)</translation>
        </message>
        <message>
            <source>检测到平视保持，正在启动...</source>
            <translation>सीधे सामने देखना पहचाना गया, शुरू हो रहा है...</translation>
        </message>
        <message>
            <source>已完成所有步骤，随时可以开始。</source>
            <translation>सभी चरण पूरे। आप कभी भी शुरू कर सकते हैं।</translation>
        </message>
        <message>
            <source>平视并保持 1 秒也可开始</source>
            <translation>1 सेकंड सीधे सामने देखकर भी शुरू कर सकते हैं</translation>
        </message>
        <message>
            <source>步骤 %d/%d：请%@并保持 1 秒</source>
            <translation>चरण %d/%d: %@ और 1 सेकंड रोकें</translation>
        </message>
        <message>
            <source>请先授予相机权限</source>
            <translation>कृपया पहले कैमरे की अनुमति दें</translation>
        </message>
        <message>
            <source>校准完成，准备开始</source>
            <translation>कैलिब्रेशन पूरा, शुरू करने के लिए तैयार</translation>
        </message>
        <message>
            <source>键盘调试</source>
            <translation>कीबोर्ड डीबग</translation>
        </message>
        <message>
            <source>新手教学</source>
            <translation>ट्यूटोरियल</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>अभ्यास शुरू करें</translation>
        </message>
        <message>
            <source>重新查看新手教学</source>
            <translation>ट्यूटोरियल फिर से देखें</translation>
        </message>
        <message>
            <source>已完成</source>
            <translation>पूरा हुआ</translation>
        </message>
        <message>
            <source>正在进行</source>
            <translation>जारी है</translation>
        </message>
        <message>
            <source>等待检测</source>
            <translation>पहचान का इंतज़ार</translation>
        </message>
        <message>
            <source>进行中</source>
            <translation>जारी है</translation>
        </message>
        <message>
            <source>未开始</source>
            <translation>शुरू नहीं हुआ</translation>
        </message>
        <message>
            <source>选择后可在游戏中随时切换</source>
            <translation>आप खेल के दौरान कभी भी बदल सकते हैं</translation>
        </message>
        <message>
            <source>识别头部姿态</source>
            <translation>सिर की मुद्रा पहचानता है</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的颈部训练模块，在轻度颈部运动的同时完成专注和策略练习：

• 原理：通过头部转动来驾驶星舰穿越障碍物，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于缓解长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>व्यायाम के सिद्धांतों पर बना गर्दन ट्रेनिंग मॉड्यूल: गर्दन को हल्के से हिलाते हुए एकाग्रता और रणनीति का अभ्यास।

• यह कैसे काम करता है: सिर घुमाकर स्टारशिप को बाधाओं के बीच से उड़ाएँ; इससे ग्रीवा रीढ़ कई दिशाओं में सक्रिय रूप से झुकती, सीधी होती और घूमती है, और गर्दन की गहरी स्थिरता देने वाली मांसपेशियाँ सक्रिय होती हैं।
• संभावित लाभ: देर तक नीचे देखने, डेस्क पर काम करने या पढ़ाई से होने वाली गर्दन और कंधों की अकड़न, थकान और असुविधा कम करने में मदद मिल सकती है।
• किसके लिए: देर तक डेस्क पर बैठने वाले लोग, झुककर पढ़ने वाले विद्यार्थी, और अक्सर नीचे फ़ोन देखने वाले लोग।

यह ऐप व्यायाम में मदद का साधन है, चिकित्सा उपकरण नहीं, और कोई चिकित्सीय निदान या इलाज नहीं देता। गर्दन में असुविधा, चोट का इतिहास या स्वास्थ्य संबंधी चिंता होने पर कृपया किसी चिकित्सा विशेषज्ञ से सलाह लें।</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>गोपनीयता सेटिंग्स खोलें</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>AirPods से सिर की मुद्रा नहीं मिली</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>सिर की मुद्रा लौटते ही दौड़ फिर शुरू होगी</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>AirPods त्रुटि: %@</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>कीबोर्ड डीबग · कैमरा बंद</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>AirPods के जुड़ने का इंतज़ार</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>अपने AirPods जोड़ें और कैलिब्रेट करें</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>पहचान हो रही है</translation>
        </message>
        <message>
            <source>向左</source>
            <translation>बाएँ</translation>
        </message>
        <message>
            <source>向右</source>
            <translation>दाएँ</translation>
        </message>
        <message>
            <source>当前 %@ · %@</source>
            <translation>वर्तमान: %@ · %@</translation>
        </message>
        <message>
            <source>左转</source>
            <comment>ski turn</comment>
            <translation>बाएँ मुड़ना</translation>
        </message>
        <message>
            <source>右转</source>
            <comment>ski turn</comment>
            <translation>दाएँ मुड़ना</translation>
        </message>
    </context>
</TS>
