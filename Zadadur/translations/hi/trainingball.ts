<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>डेटा फ़ाइल नहीं मिली: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>लेवल</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>लोड होने का इंतज़ार...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>लेवल %d: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ हिट: %d/%d  चूके: %d  सफलता दर: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>लेवल %d पूरा!</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>सफल</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>असफल</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>स्कोर: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>हिट: %d  चूके: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>सफलता दर: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>सभी लेवल पूरे!</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>अगला लेवल: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>फिर से: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>पूरे शरीर की ट्रेनिंग बॉल आपके पूरे शरीर को पहचानने के लिए कैमरे का उपयोग करती है।</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>लोड नहीं हो सका</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>लेवल %d
%@</translation>
        </message>
        <message>
            <source>请站在屏幕前 2 米左右，确保全身在画面中</source>
            <translation>स्क्रीन से लगभग 2 मीटर दूर खड़े हों और पक्का करें कि पूरा शरीर फ़्रेम में हो</translation>
        </message>
        <message>
            <source>全部完成，点击开始</source>
            <translation>सब पूरा हुआ, शुरू करने के लिए टैप करें</translation>
        </message>
        <message>
            <source>左手碰触左上圆</source>
            <translation>बाएँ हाथ से ऊपर बाएँ घेरे को छुएँ</translation>
        </message>
        <message>
            <source>右手碰触右上圆</source>
            <translation>दाएँ हाथ से ऊपर दाएँ घेरे को छुएँ</translation>
        </message>
        <message>
            <source>右脚碰触右下圆</source>
            <translation>दाएँ पैर से नीचे दाएँ घेरे को छुएँ</translation>
        </message>
        <message>
            <source>左脚碰触左下圆</source>
            <translation>बाएँ पैर से नीचे बाएँ घेरे को छुएँ</translation>
        </message>
        <message>
            <source>双手同时触碰上方两个圆</source>
            <translation>दोनों हाथों से एक साथ ऊपर के दोनों घेरों को छुएँ</translation>
        </message>
        <message>
            <source>双脚同时触碰下方两个圆</source>
            <translation>दोनों पैरों से एक साथ नीचे के दोनों घेरों को छुएँ</translation>
        </message>
        <message>
            <source>请将%@移动到绿色圆形</source>
            <translation>कृपया %@ को हरे घेरे तक ले जाएँ</translation>
        </message>
        <message>
            <source>完成！继续：%@</source>
            <translation>पूरा हुआ! अगला: %@</translation>
        </message>
        <message>
            <source>左手</source>
            <translation>बायाँ हाथ</translation>
        </message>
        <message>
            <source>右手</source>
            <translation>दायाँ हाथ</translation>
        </message>
        <message>
            <source>右脚</source>
            <translation>दायाँ पैर</translation>
        </message>
        <message>
            <source>左脚</source>
            <translation>बायाँ पैर</translation>
        </message>
        <message>
            <source>开始游戏</source>
            <translation>गेम शुरू करें</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>पूरे शरीर की ट्रेनिंग बॉल</translation>
        </message>
        <message>
            <source>这是一款结合体感识别与 3D 场景互动的运动锻炼模块，让运动变得有趣。

• 原理：通过摄像头捕捉全身动作，驱动角色采集小球，引导颈肩、躯干与四肢做出大幅度的主动活动。
• 可能获益：改善身体协调性，缓解久坐带来的颈背僵硬，提升核心力量。
• 适用人群：久坐办公族、缺乏运动人群、需要全身协调训练的用户。</source>
            <translation>यह एक व्यायाम मॉड्यूल है जो गति पहचान और इंटरैक्टिव 3D दृश्य को जोड़कर व्यायाम को मज़ेदार बनाता है।

• कैसे काम करता है: कैमरा आपके पूरे शरीर की गतिविधियाँ पकड़ता है, जिनसे किरदार गेंदें इकट्ठा करता है और आपकी गर्दन, कंधे, धड़ और हाथ-पैर बड़ी सक्रिय गतिविधियाँ करते हैं।
• संभावित लाभ: शरीर का बेहतर तालमेल, लंबे समय तक बैठने से होने वाली गर्दन और पीठ की अकड़न में राहत, मज़बूत कोर।
• किनके लिए: लंबे समय तक बैठकर काम करने वाले, कम व्यायाम करने वाले, और पूरे शरीर के तालमेल का प्रशिक्षण चाहने वाले लोग।</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>कैमरा अनुमति</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>यह सुविधा कैमरे से आपकी मुद्रा पहचानती है। कृपया कैमरे की अनुमति दें।</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>कैमरे की अनुमति नहीं दी गई। कृपया डेस्कटॉप में सेटिंग्स › गोपनीयता › कैमरा में इसे फिर से चालू करें, या कैमरा डिवाइस के उपयोग अधिकार जाँचें।</translation>
        </message>
        <message>
            <source>权限状态未知</source>
            <translation>अनुमति की स्थिति अज्ञात</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>सेटिंग्स खोलें</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>कैमरे की अनुमति दें</translation>
        </message>
        <message>
            <source>开始前请确认：
• 把摄像头固定在合适位置
• 站立距离屏幕 1.5~2 米，保证全身入镜
• 保持室内明亮，避免背光</source>
            <translation>शुरू करने से पहले पक्का करें:
• कैमरा सही जगह पर स्थिर लगा है
• आप स्क्रीन से 1.5–2 मीटर दूर खड़े हैं और पूरा शरीर फ़्रेम में है
• कमरे में अच्छी रोशनी है और पीछे से रोशनी नहीं आ रही</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>अभ्यास शुरू करें</translation>
        </message>
        <message>
            <source>开始新手引导</source>
            <translation>ट्यूटोरियल शुरू करें</translation>
        </message>
        <message>
            <source>重新学习</source>
            <translation>फिर से सीखें</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>वापस</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>पोज़ डेटा पढ़ा नहीं जा सका।</translation>
        </message>
    </context>
</TS>
