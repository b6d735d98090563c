<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>Ski Scene Failed to Load</source>
            <translation>स्की दृश्य लोड नहीं हो सका</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>बाहर निकलें</translation>
        </message>
        <message>
            <source>Retry and Start New Run</source>
            <translation>फिर से कोशिश करें और नई दौड़ शुरू करें</translation>
        </message>
        <message>
            <source>Camera Access Required</source>
            <translation>कैमरा अनुमति चाहिए</translation>
        </message>
        <message>
            <source>Use AirPods</source>
            <translation>AirPods इस्तेमाल करें</translation>
        </message>
        <message>
            <source>Allow Camera</source>
            <translation>कैमरे की अनुमति दें</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>सेटिंग्स खोलें</translation>
        </message>
        <message>
            <source>Hit a tree</source>
            <translation>पेड़ से टकराए</translation>
        </message>
        <message>
            <source>Hit a rock</source>
            <translation>चट्टान से टकराए</translation>
        </message>
        <message>
            <source>Hit the gate</source>
            <translation>गेट से टकराए</translation>
        </message>
        <message>
            <source>Hit a fallen log</source>
            <translation>गिरे हुए लट्ठे से टकराए</translation>
        </message>
        <message>
            <source>Left the course</source>
            <translation>ट्रैक से बाहर निकल गए</translation>
        </message>
        <message>
            <source>Run over</source>
            <translation>दौड़ खत्म</translation>
        </message>
        <message>
            <source>Waiting for control selection</source>
            <translation>नियंत्रण का चुनाव होने का इंतज़ार</translation>
        </message>
        <message>
            <source>Choose Camera or AirPods</source>
            <translation>कैमरा या AirPods चुनें</translation>
        </message>
        <message>
            <source>Face the camera and stand naturally with arms uncrossed to calibrate…</source>
            <translation>कैलिब्रेट करने के लिए कैमरे की ओर सहज खड़े हों, बाँहें क्रॉस न करें…</translation>
        </message>
        <message>
            <source>Keyboard debug · Camera off</source>
            <translation>कीबोर्ड डीबग · कैमरा बंद</translation>
        </message>
        <message>
            <source>AirPods calibrated</source>
            <translation>AirPods कैलिब्रेट हो गए</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>रुका हुआ</translation>
        </message>
        <message>
            <source>Getting back up…</source>
            <translation>फिर से उठ रहे हैं…</translation>
        </message>
        <message>
            <source>Ski patrol rescue in progress…</source>
            <translation>स्की गश्ती दल बचाव कर रहा है…</translation>
        </message>
        <message>
            <source>No body pose detected. The game will resume when tracking returns.</source>
            <translation>शरीर की मुद्रा नहीं पहचानी गई। ट्रैकिंग लौटते ही खेल फिर शुरू होगा।</translation>
        </message>
        <message>
            <source>Stand naturally with arms uncrossed to calibrate 2D controls…</source>
            <translation>2D नियंत्रण कैलिब्रेट करने के लिए सहज खड़े हों, बाँहें क्रॉस न करें…</translation>
        </message>
        <message>
            <source>Keep your pelvis and an arm visible</source>
            <translation>श्रोणि और एक बाँह फ़्रेम में रखें</translation>
        </message>
        <message>
            <source>Stand facing the camera with your shoulders and hips visible</source>
            <translation>कैमरे की ओर मुँह करके खड़े हों, कंधे और कूल्हे दिखते रहें</translation>
        </message>
        <message>
            <source>Stand naturally and return your arms to the center</source>
            <translation>सहज खड़े हों और बाँहें वापस बीच में लाएँ</translation>
        </message>
        <message>
            <source>Body input: Jump</source>
            <translation>शरीर इनपुट: कूदना</translation>
        </message>
        <message>
            <source>Body input: Full squat</source>
            <translation>शरीर इनपुट: पूरा स्क्वाट</translation>
        </message>
        <message>
            <source>Body input: Centered</source>
            <translation>शरीर इनपुट: बीच में</translation>
        </message>
        <message>
            <source>Body input: Turn left</source>
            <translation>शरीर इनपुट: बाएँ मुड़ना</translation>
        </message>
        <message>
            <source>Body input: Turn right</source>
            <translation>शरीर इनपुट: दाएँ मुड़ना</translation>
        </message>
        <message>
            <source>No AirPods head pose detected</source>
            <translation>AirPods से सिर की मुद्रा नहीं मिली</translation>
        </message>
        <message>
            <source>AirPods: holding left turn</source>
            <translation>AirPods: बाएँ मोड़ जारी</translation>
        </message>
        <message>
            <source>AirPods: holding right turn</source>
            <translation>AirPods: दाएँ मोड़ जारी</translation>
        </message>
        <message>
            <source>AirPods tilt: centered</source>
            <translation>AirPods झुकाव: बीच में</translation>
        </message>
        <message>
            <source>AirPods input: %@</source>
            <translation>AirPods इनपुट: %@</translation>
        </message>
        <message>
            <source>level, facing left</source>
            <translation>सीधा, बाईं ओर मुँह</translation>
        </message>
        <message>
            <source>level and centered</source>
            <translation>सीधा और बीच में</translation>
        </message>
        <message>
            <source>level, facing right</source>
            <translation>सीधा, दाईं ओर मुँह</translation>
        </message>
        <message>
            <source>head not detected</source>
            <translation>सिर नहीं पहचाना गया</translation>
        </message>
        <message>
            <source>looking up and left</source>
            <translation>ऊपर बाईं ओर देख रहे हैं</translation>
        </message>
        <message>
            <source>looking up and right</source>
            <translation>ऊपर दाईं ओर देख रहे हैं</translation>
        </message>
        <message>
            <source>slight downward tilt</source>
            <translation>हल्का नीचे झुका</translation>
        </message>
        <message>
            <source>moderate downward tilt</source>
            <translation>मध्यम नीचे झुका</translation>
        </message>
        <message>
            <source>steep downward tilt</source>
            <translation>बहुत नीचे झुका</translation>
        </message>
        <message>
            <source>Camera error: %@</source>
            <translation>कैमरा त्रुटि: %@</translation>
        </message>
        <message>
            <source>AirPods error: %@</source>
            <translation>AirPods त्रुटि: %@</translation>
        </message>
        <message>
            <source>AirPods monitoring has not started</source>
            <translation>AirPods निगरानी अभी शुरू नहीं हुई</translation>
        </message>
        <message>
            <source>This device or headset does not support head tracking</source>
            <translation>यह डिवाइस या हेडसेट हेड ट्रैकिंग सपोर्ट नहीं करता</translation>
        </message>
        <message>
            <source>Bluetooth access is required</source>
            <translation>Bluetooth अनुमति ज़रूरी है</translation>
        </message>
        <message>
            <source>Bluetooth access was denied. Enable it in your desktop's settings.</source>
            <translation>Bluetooth की अनुमति नहीं दी गई। डेस्कटॉप की सेटिंग्स में इसे चालू करें।</translation>
        </message>
        <message>
            <source>Bluetooth access is restricted by the system</source>
            <translation>Bluetooth उपयोग सिस्टम द्वारा सीमित है</translation>
        </message>
        <message>
            <source>Motion access was denied. Enable it in your desktop's settings.</source>
            <translation>मोशन की अनुमति नहीं दी गई। डेस्कटॉप की सेटिंग्स में इसे चालू करें।</translation>
        </message>
        <message>
            <source>Motion access is restricted by the system</source>
            <translation>मोशन उपयोग सिस्टम द्वारा सीमित है</translation>
        </message>
        <message>
            <source>Connect AirPods that support dynamic head tracking</source>
            <translation>डायनामिक हेड ट्रैकिंग सपोर्ट करने वाले AirPods जोड़ें</translation>
        </message>
        <message>
            <source>AirPods connected. Look straight ahead to calibrate.</source>
            <translation>AirPods जुड़ गए। कैलिब्रेट करने के लिए सीधे सामने देखें।</translation>
        </message>
        <message>
            <source>Look straight ahead, then select Calibrate AirPods</source>
            <translation>सीधे सामने देखें, फिर "AirPods कैलिब्रेट करें" चुनें</translation>
        </message>
        <message>
            <source>AirPods head tracking is active</source>
            <translation>AirPods हेड ट्रैकिंग चालू है</translation>
        </message>
        <message>
            <source>AirPods disconnected</source>
            <translation>AirPods डिस्कनेक्ट हो गए</translation>
        </message>
        <message>
            <source>Camera access granted</source>
            <translation>कैमरा अनुमति मिल गई</translation>
        </message>
        <message>
            <source>Allow camera access to detect body rotation and full-body movements on this computer.</source>
            <translation>इसी कंप्यूटर पर शरीर का घूमना और पूरे शरीर की हरकतें पहचानने के लिए कैमरे की अनुमति दें।</translation>
        </message>
        <message>
            <source>Camera access is unavailable. Enable it in your desktop's settings, or check the access rights of the camera device.</source>
            <translation>कैमरा उपलब्ध नहीं है। डेस्कटॉप की सेटिंग्स में इसे चालू करें, या कैमरा डिवाइस के उपयोग अधिकार जाँचें।</translation>
        </message>
        <message>
            <source>Unknown camera permission status</source>
            <translation>कैमरा अनुमति की स्थिति अज्ञात</translation>
        </message>
        <message>
            <source>Using AirPods-only drift compensation</source>
            <translation>केवल AirPods ड्रिफ़्ट सुधार चालू</translation>
        </message>
        <message>
            <source>Motion Skiing</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>Open Bluetooth Settings</source>
            <translation>Bluetooth सेटिंग्स खोलें</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>बाहर निकलें</translation>
        </message>
        <message>
            <source>交换方向</source>
            <translation>दिशाएँ बदलें</translation>
        </message>
        <message>
            <source>选择纠偏摄像头</source>
            <translation>सुधार के लिए कैमरा</translation>
        </message>
        <message>
            <source>2D 人体姿态 · 转身转向 · 完全下蹲</source>
            <translation>2D शरीर मुद्रा · मुड़कर दिशा · पूरा स्क्वाट</translation>
        </message>
        <message>
            <source>请站在摄像头前，确保全身都在画面内。</source>
            <translation>कैमरे के सामने खड़े हों ताकि पूरा शरीर दिखे।</translation>
        </message>
        <message>
            <source>选择操控方式</source>
            <translation>नियंत्रण चुनें</translation>
        </message>
        <message>
            <source>选择操控方式，完成校准后开始滑雪</source>
            <translation>स्कीइंग शुरू करने के लिए नियंत्रण चुनें और कैलिब्रेट करें</translation>
        </message>
        <message>
            <source>转动上半身转向 · 跳跃 · 完全下蹲</source>
            <translation>दिशा के लिए ऊपरी शरीर घुमाएँ · कूदें · पूरा स्क्वाट</translation>
        </message>
        <message>
            <source>侧倾转向 · 抬头跳跃 · 低头蹲滑</source>
            <translation>दिशा के लिए झुकें · कूदने के लिए ऊपर देखें · झुककर फिसलने के लिए नीचे देखें</translation>
        </message>
        <message>
            <source>Motion data access is required</source>
            <translation>गति डेटा तक पहुँच ज़रूरी है</translation>
        </message>
        <message>
            <source>Open Privacy Settings</source>
            <translation>गोपनीयता सेटिंग्स खोलें</translation>
        </message>
    </context>
</TS>
