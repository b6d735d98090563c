<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>AirPods 监测未启动</source>
            <translation>AirPods निगरानी चालू नहीं है</translation>
        </message>
        <message>
            <source>当前设备或耳机不支持头部姿态传感器</source>
            <translation>इस डिवाइस या हेडफ़ोन में सिर की मुद्रा का सेंसर नहीं है</translation>
        </message>
        <message>
            <source>需要授权蓝牙访问</source>
            <translation>Bluetooth उपयोग के लिए आपकी अनुमति चाहिए</translation>
        </message>
        <message>
            <source>蓝牙权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>Bluetooth की अनुमति नहीं दी गई। कृपया डेस्कटॉप की सेटिंग्स में अनुमति दें</translation>
        </message>
        <message>
            <source>蓝牙访问受系统限制</source>
            <translation>Bluetooth उपयोग सिस्टम द्वारा सीमित है</translation>
        </message>
        <message>
            <source>运动数据权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>मोशन डेटा की अनुमति नहीं दी गई। कृपया डेस्कटॉप की सेटिंग्स में अनुमति दें</translation>
        </message>
        <message>
            <source>运动数据访问受系统限制</source>
            <translation>मोशन डेटा का उपयोग सिस्टम द्वारा सीमित है</translation>
        </message>
        <message>
            <source>请连接支持动态头部追踪的 AirPods</source>
            <translation>कृपया ऐसे AirPods जोड़ें जो डायनामिक हेड ट्रैकिंग सपोर्ट करते हों</translation>
        </message>
        <message>
            <source>AirPods 已连接，请保持平视以完成校准</source>
            <translation>AirPods जुड़ गए। कैलिब्रेशन पूरा करने के लिए सीधे सामने देखते रहें</translation>
        </message>
        <message>
            <source>请保持自然平视，然后点击校准 AirPods</source>
            <translation>सहज रूप से सीधे सामने देखें, फिर "AirPods कैलिब्रेट करें" पर क्लिक करें</translation>
        </message>
        <message>
            <source>正在使用 AirPods 监测头部姿态</source>
            <translation>AirPods से सिर की मुद्रा की निगरानी हो रही है</translation>
        </message>
        <message>
            <source>AirPods 已断开连接</source>
            <translation>AirPods डिस्कनेक्ट हो गए</translation>
        </message>
        <message>
            <source>操作无法完成。（%@错误%d。）</source>
            <translation>कार्रवाई पूरी नहीं हो सकी। (%@ त्रुटि %d।)</translation>
        </message>
        <message>
            <source>平视 · 左</source>
            <translation>सीधा · बाएँ</translation>
        </message>
        <message>
            <source>平视 · 中</source>
            <translation>सीधा · बीच में</translation>
        </message>
        <message>
            <source>平视 · 右</source>
            <translation>सीधा · दाएँ</translation>
        </message>
        <message>
            <source>检测不到头部</source>
            <translation>सिर नहीं पहचाना गया</translation>
        </message>
        <message>
            <source>请调整姿势或光线</source>
            <translation>कृपया अपनी मुद्रा या रोशनी ठीक करें</translation>
        </message>
        <message>
            <source>抬头 · 左</source>
            <translation>सिर ऊपर · बाएँ</translation>
        </message>
        <message>
            <source>抬头 · 右</source>
            <translation>सिर ऊपर · दाएँ</translation>
        </message>
        <message>
            <source>轻微低头 (&lt;10%)</source>
            <translation>थोड़ा नीचे (&lt;10%)</translation>
        </message>
        <message>
            <source>中度低头 (10-20%)</source>
            <translation>मध्यम नीचे (10-20%)</translation>
        </message>
        <message>
            <source>保持警觉，注意改善姿态</source>
            <translation>सतर्क रहें और अपनी मुद्रा सुधारें</translation>
        </message>
        <message>
            <source>严重低头 (&gt;20%)</source>
            <translation>बहुत नीचे (&gt;20%)</translation>
        </message>
        <message>
            <source>请迅速抬头，避免颈椎受压</source>
            <translation>गर्दन से दबाव हटाने के लिए अभी सिर उठाएँ</translation>
        </message>
        <message>
            <source>摄像头</source>
            <translation>कैमरा</translation>
        </message>
        <message>
            <source>AirPods</source>
            <translation>AirPods</translation>
        </message>
        <message>
            <source>基于摄像头在本机识别头部姿态，不上传视频。</source>
            <translation>इसी कंप्यूटर पर कैमरे से सिर की मुद्रा पहचानता है; कोई वीडियो अपलोड नहीं होता।</translation>
        </message>
        <message>
            <source>使用 AirPods 运动传感器并自动补偿漂移；摄像头辅助纠偏可选。</source>
            <translation>AirPods के मोशन सेंसर इस्तेमाल करता है और ड्रिफ़्ट अपने-आप सुधारता है; कैमरा-सहायता सुधार वैकल्पिक है।</translation>
        </message>
        <message>
            <source>保存会话数据失败：</source>
            <translation>सत्र डेटा सहेजा नहीं जा सका: </translation>
        </message>
        <message>
            <source>未选择摄像头</source>
            <translation>कोई कैमरा नहीं चुना गया</translation>
        </message>
        <message>
            <source>无摄像头</source>
            <translation>कैमरा नहीं</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>कोई उपयोगी कैमरा नहीं मिला</translation>
        </message>
        <message>
            <source>未检测到摄像头</source>
            <translation>कोई कैमरा नहीं मिला</translation>
        </message>
        <message>
            <source>未检测到头部，请调整坐姿、距离或光线。</source>
            <translation>सिर नहीं पहचाना गया। कृपया अपनी मुद्रा, दूरी या रोशनी ठीक करें।</translation>
        </message>
        <message>
            <source>AirPods 未连接，请连接 AirPods，或者切换到摄像头方式</source>
            <translation>AirPods जुड़े नहीं हैं। कृपया AirPods जोड़ें या कैमरे पर जाएँ।</translation>
        </message>
        <message>
            <source>蓝牙权限尚未授权</source>
            <translation>Bluetooth की अनुमति अभी नहीं मिली</translation>
        </message>
        <message>
            <source>蓝牙权限已关闭</source>
            <translation>Bluetooth की अनुमति बंद है</translation>
        </message>
        <message>
            <source>蓝牙权限受限</source>
            <translation>Bluetooth की अनुमति सीमित है</translation>
        </message>
        <message>
            <source>未连接运动传感器</source>
            <translation>कोई मोशन सेंसर नहीं जुड़ा</translation>
        </message>
        <message>
            <source>运动传感器可用</source>
            <translation>मोशन सेंसर उपलब्ध</translation>
        </message>
        <message>
            <source>等待运动传感器数据</source>
            <translation>मोशन सेंसर डेटा का इंतज़ार</translation>
        </message>
        <message>
            <source>校准时请保持头部稳定</source>
            <translation>कैलिब्रेशन के दौरान सिर स्थिर रखें</translation>
        </message>
        <message>
            <source>正在等待 AirPods 运动传感器数据</source>
            <translation>AirPods मोशन सेंसर डेटा का इंतज़ार</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth सेटिंग्स खोलें</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>यह सुविधा कैमरे से आपकी मुद्रा पहचानती है। कृपया कैमरे की अनुमति दें।</translation>
        </message>
        <message>
            <source>受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。</source>
            <translation>सिस्टम ने कैमरे का उपयोग सीमित किया है। कृपया सिस्टम की डिवाइस उपयोग सीमाएँ जाँचें।</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>कैमरे की अनुमति नहीं दी गई। कृपया डेस्कटॉप में सेटिंग्स › गोपनीयता › कैमरा में इसे फिर से चालू करें, या कैमरा डिवाइस के उपयोग अधिकार जाँचें।</translation>
        </message>
        <message>
            <source>已获授权，可开始监测。</source>
            <translation>अनुमति मिल गई। आप निगरानी शुरू कर सकते हैं।</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>कैमरा अनुमति की स्थिति अज्ञात</translation>
        </message>
        <message>
            <source>颈椎健康监测</source>
            <translation>गर्दन स्वास्थ्य निगरानी</translation>
        </message>
        <message>
            <source>健康监测</source>
            <translation>स्वास्थ्य निगरानी</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>सेटिंग्स</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>बंद करें</translation>
        </message>
        <message>
            <source>严重低头</source>
            <translation>गर्दन बहुत झुकी</translation>
        </message>
        <message>
            <source>中度低头</source>
            <translation>गर्दन मध्यम झुकी</translation>
        </message>
        <message>
            <source>AirPods 未连接</source>
            <translation>AirPods नहीं जुड़े</translation>
        </message>
        <message>
            <source>AirPods 已连接</source>
            <translation>AirPods जुड़े हैं</translation>
        </message>
        <message>
            <source>开始监测</source>
            <translation>निगरानी शुरू करें</translation>
        </message>
        <message>
            <source>停止监测</source>
            <translation>निगरानी रोकें</translation>
        </message>
        <message>
            <source>会话未被保存：%@</source>
            <translation>सत्र सहेजा नहीं जा रहा: %@</translation>
        </message>
        <message>
            <source>摄像头没有画面，请检查摄像头或视频文件能否使用。</source>
            <translation>कैमरे से कोई तस्वीर नहीं आ रही; जाँचें कि कैमरा या वीडियो फ़ाइल काम कर रही है।</translation>
        </message>
        <message>
            <source>轻微低头</source>
            <translation>थोड़ा नीचे</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>कैमरे की अनुमति दें</translation>
        </message>
        <message>
            <source>查看设置</source>
            <translation>सेटिंग्स देखें</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>सेटिंग्स खोलें</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>सेटिंग्स खोलें</translation>
        </message>
        <message>
            <source>运动传感器监测中</source>
            <translation>मोशन सेंसर से निगरानी</translation>
        </message>
        <message>
            <source>重新校准</source>
            <translation>फिर से कैलिब्रेट करें</translation>
        </message>
        <message>
            <source>校准 AirPods</source>
            <translation>AirPods कैलिब्रेट करें</translation>
        </message>
        <message>
            <source>选择监测方式后即可开始实时监测颈椎姿态</source>
            <translation>गर्दन की मुद्रा पर लाइव नज़र रखने के लिए निगरानी का तरीका चुनें</translation>
        </message>
        <message>
            <source>正在根据你的姿态实时更新长颈鹿示意图</source>
            <translation>जिराफ़ आपकी मुद्रा के साथ लाइव बदलता है</translation>
        </message>
        <message>
            <source>摄像头模式在本机识别头部姿态；AirPods 模式基于耳机运动传感器。</source>
            <translation>कैमरा मोड इसी कंप्यूटर पर सिर की मुद्रा पहचानता है; AirPods मोड ईयरबड्स के मोशन सेंसर इस्तेमाल करता है।</translation>
        </message>
        <message>
            <source>开始 AirPods 监测后，请保持自然平视并完成校准。</source>
            <translation>AirPods निगरानी शुरू करने के बाद सहज रूप से सीधे सामने देखें और कैलिब्रेशन पूरा करें।</translation>
        </message>
        <message>
            <source>AirPods 会自动吸收缓慢漂移；可开启摄像头辅助纠偏来提高回正精度。</source>
            <translation>AirPods धीमे ड्रिफ़्ट को अपने-आप संभाल लेते हैं; सामने की दिशा और सटीक करने के लिए कैमरा-सहायता सुधार चालू करें।</translation>
        </message>
        <message>
            <source>所有识别均在本机完成，不会上传视频或运动数据。</source>
            <translation>सारी पहचान इसी कंप्यूटर पर होती है; कोई वीडियो या मोशन डेटा अपलोड नहीं होता।</translation>
        </message>
        <message>
            <source>不要让颈部长时间保持同一个姿势，例如久坐在办公桌前时。</source>
            <translation>गर्दन को लंबे समय तक एक ही स्थिति में न रखें, जैसे डेस्क पर देर तक बैठे रहने पर।</translation>
        </message>
        <message>
            <source>使用智能手机的时间越长，疼痛和疲劳越明显。这项研究为合适的使用时长提供了数据。建议保持正确姿势，并安排至少 20 分钟的休息。</source>
            <translation>स्मार्टफ़ोन जितना ज़्यादा देर इस्तेमाल हुआ, दर्द और थकान उतनी बढ़ी। यह अध्ययन उचित उपयोग-अवधि पर डेटा देता है। सही मुद्रा और कम से कम 20 मिनट के विराम की सलाह दी जाती है।</translation>
        </message>
        <message>
            <source>在虚拟课堂活动中长时间保持同一姿势会加大颈部角度偏差和身体不适，所用设备的类型会影响其程度。</source>
            <translation>ऑनलाइन कक्षा की गतिविधियों में देर तक एक ही मुद्रा रखने से गर्दन के कोण का विचलन और शरीर की असुविधा बढ़ती है, और उपकरण का प्रकार इसकी मात्रा बदलता है।</translation>
        </message>
        <message>
            <source>工作站应让人以平衡的姿势坐着，并合理安排视觉任务，使头部与身体保持竖直对齐。</source>
            <translation>कार्यस्थल ऐसा हो कि आप संतुलित मुद्रा में बैठ सकें और देखने के काम ऐसे रखे जाएँ कि सिर शरीर के ठीक ऊपर सीधा रहे।</translation>
        </message>
        <message>
            <source>选择监测方式</source>
            <translation>निगरानी का तरीका चुनें</translation>
        </message>
        <message>
            <source>选择后可在监测页面中随时切换</source>
            <translation>आप निगरानी स्क्रीन पर कभी भी बदल सकते हैं</translation>
        </message>
        <message>
            <source>摄像头监测</source>
            <translation>कैमरा निगरानी</translation>
        </message>
        <message>
            <source>识别颈椎姿态</source>
            <translation>गर्दन की मुद्रा पहचानता है</translation>
        </message>
        <message>
            <source>使用摄像头</source>
            <translation>कैमरा इस्तेमाल करें</translation>
        </message>
        <message>
            <source>AirPods 监测</source>
            <translation>AirPods निगरानी</translation>
        </message>
        <message>
            <source>读取头部运动传感器</source>
            <translation>सिर के मोशन सेंसर पढ़ता है</translation>
        </message>
        <message>
            <source>使用 AirPods</source>
            <translation>AirPods इस्तेमाल करें</translation>
        </message>
        <message>
            <source>不要向左转头</source>
            <translation>सिर बाईं ओर न घुमाएँ</translation>
        </message>
        <message>
            <source>不要向右转头</source>
            <translation>सिर दाईं ओर न घुमाएँ</translation>
        </message>
        <message>
            <source>不要低头</source>
            <translation>नीचे न देखें</translation>
        </message>
        <message>
            <source>不要抬头</source>
            <translation>ऊपर न देखें</translation>
        </message>
        <message>
            <source>请保持自然姿态，正视前方</source>
            <translation>सहज मुद्रा रखें और सीधे सामने देखें</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>कैमरा-सहायता सुधार</translation>
        </message>
        <message>
            <source>已使用视觉正前方校正 AirPods Yaw</source>
            <translation>कैमरे की सामने की दिशा AirPods के yaw को सुधारती है</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 限速漂移补偿</source>
            <translation>केवल AirPods, सीमित दर वाला ड्रिफ़्ट सुधार चालू</translation>
        </message>
        <message>
            <source>开始校准</source>
            <translation>कैलिब्रेशन शुरू करें</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>AirPods के जुड़ने का इंतज़ार</translation>
        </message>
        <message>
            <source>选择摄像头</source>
            <translation>कैमरा चुनें</translation>
        </message>
        <message>
            <source>刷新摄像头列表</source>
            <translation>कैमरा सूची ताज़ा करें</translation>
        </message>
        <message>
            <source>摄像头操控</source>
            <translation>कैमरा नियंत्रण</translation>
        </message>
        <message>
            <source>AirPods 操控</source>
            <translation>AirPods नियंत्रण</translation>
        </message>
        <message>
            <source>切换操控方式</source>
            <translation>नियंत्रण का तरीका बदलें</translation>
        </message>
        <message>
            <source>切换摄像头或 Airpods 操控</source>
            <translation>कैमरा और AirPods नियंत्रण के बीच बदलें</translation>
        </message>
        <message>
            <source>实时姿态</source>
            <translation>लाइव मुद्रा</translation>
        </message>
        <message>
            <source>AirPods 运动传感器</source>
            <translation>AirPods मोशन सेंसर</translation>
        </message>
        <message>
            <source>颈椎姿态识别中</source>
            <translation>गर्दन की मुद्रा पहचानी जा रही है</translation>
        </message>
        <message>
            <source>准备开始</source>
            <translation>शुरू करने के लिए तैयार</translation>
        </message>
        <message>
            <source>正在建立姿态基线</source>
            <translation>मुद्रा का आधार बनाया जा रहा है</translation>
        </message>
        <message>
            <source>监测设置</source>
            <translation>निगरानी सेटिंग्स</translation>
        </message>
        <message>
            <source>监测方式</source>
            <translation>निगरानी का तरीका</translation>
        </message>
        <message>
            <source>摄像头选择</source>
            <translation>कैमरा</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>कैमरा अनुमति</translation>
        </message>
        <message>
            <source>摄像头状态</source>
            <translation>कैमरे की स्थिति</translation>
        </message>
        <message>
            <source>识别状态</source>
            <translation>पहचान की स्थिति</translation>
        </message>
        <message>
            <source>使用说明</source>
            <translation>उपयोग कैसे करें</translation>
        </message>
        <message>
            <source>本次监测</source>
            <translation>यह सत्र</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>ऊपर देखना</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>सीधे देखना</translation>
        </message>
        <message>
            <source>参考文献</source>
            <translation>संदर्भ</translation>
        </message>
        <message>
            <source>为什么要关注颈椎姿态？以下是权威来源的观点。</source>
            <translation>गर्दन की मुद्रा क्यों मायने रखती है? प्रामाणिक स्रोत यह कहते हैं।</translation>
        </message>
        <message>
            <source>查看原文</source>
            <translation>मूल लेख पढ़ें</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>कैमरा-सहायता सुधार चालू है</translation>
        </message>
        <message>
            <source>纯 AirPods 漂移补偿已开启</source>
            <translation>केवल AirPods ड्रिफ़्ट सुधार चालू है</translation>
        </message>
        <message>
            <source>需要相机权限</source>
            <translation>कैमरा अनुमति चाहिए</translation>
        </message>
        <message>
            <source>返回选择监测方式</source>
            <translation>निगरानी के तरीके पर वापस</translation>
        </message>
        <message>
            <source>需要授权访问运动数据</source>
            <translation>गति डेटा तक पहुँच के लिए आपकी अनुमति चाहिए</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>गोपनीयता सेटिंग्स खोलें</translation>
        </message>
        <message>
            <source>FaceTime 摄像头</source>
            <translation>FaceTime कैमरा</translation>
        </message>
        <message>
            <source>iSight 摄像头</source>
            <translation>iSight कैमरा</translation>
        </message>
        <message>
            <source>内置摄像头</source>
            <translation>बिल्ट-इन कैमरा</translation>
        </message>
        <message>
            <source>外置摄像头</source>
            <translation>बाहरी कैमरा</translation>
        </message>
        <message>
            <source>抬头</source>
            <comment>instruction</comment>
            <translation>ऊपर देखें</translation>
        </message>
    </context>
</TS>
