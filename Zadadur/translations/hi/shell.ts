<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>使用摄像头或 AirPods 实时评估颈椎姿态并保留统计记录。</source>
            <translation>कैमरे या AirPods से गर्दन की मुद्रा का लाइव आकलन करें और उसका रिकॉर्ड रखें।</translation>
        </message>
        <message>
            <source>训练</source>
            <translation>ट्रेनिंग</translation>
        </message>
        <message>
            <source>让康复训练更有趣，让坚持变得更容易</source>
            <translation>रिहैबिलिटेशन ट्रेनिंग को मज़ेदार और नियमित रहना आसान बनाएँ</translation>
        </message>
        <message>
            <source>统计分析</source>
            <translation>आँकड़े</translation>
        </message>
        <message>
            <source>查看姿态监测的单次、当天、周和月统计。</source>
            <translation>मुद्रा निगरानी के सत्र, दिन, सप्ताह और महीने के आँकड़े देखें।</translation>
        </message>
        <message>
            <source>调整系统主题并查看应用信息。</source>
            <translation>थीम बदलें और ऐप की जानकारी देखें।</translation>
        </message>
        <message>
            <source>头控星舰</source>
            <translation>Head Starship</translation>
        </message>
        <message>
            <source>通过头部动作驾驶星舰穿越障碍，完成多方向颈部活动训练。</source>
            <translation>सिर की हरकतों से स्टारशिप को बाधाओं के बीच से उड़ाएँ और गर्दन को हर दिशा में प्रशिक्षित करें।</translation>
        </message>
        <message>
            <source>颈椎活动</source>
            <translation>गर्दन की गतिशीलता</translation>
        </message>
        <message>
            <source>合成十二生肖</source>
            <translation>Zodiac Merge</translation>
        </message>
        <message>
            <source>基于头部方向控制棋盘滑动，融合认知与颈椎训练。</source>
            <translation>सिर घुमाकर बोर्ड खिसकाएँ, दिमागी और गर्दन की ट्रेनिंग एक साथ।</translation>
        </message>
        <message>
            <source>沿深圳马拉松路线跑步：左右倾斜变道，摆臂抬膝控制速度，跳跃和下蹲避障。支持键盘调试。</source>
            <translation>शेन्ज़ेन मैराथन के रास्ते पर दौड़ें: लेन बदलने के लिए बाएँ-दाएँ झुकें, गति के लिए बाँहें हिलाएँ और घुटने उठाएँ, बाधाओं से बचने के लिए कूदें और बैठें। कीबोर्ड डीबगिंग उपलब्ध है।</translation>
        </message>
        <message>
            <source>全身运动</source>
            <translation>पूरा शरीर</translation>
        </message>
        <message>
            <source>体感滑雪</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>通过身体转动、跳跃和下蹲，在 3D 山地雪道中畅享滑雪，也可使用 AirPods 头部追踪进行控制。</source>
            <translation>घूमकर, कूदकर और बैठकर 3D पहाड़ी ढलानों पर स्कीइंग करें, या AirPods हेड ट्रैकिंग से नियंत्रण करें।</translation>
        </message>
        <message>
            <source>平衡训练</source>
            <translation>संतुलन</translation>
        </message>
        <message>
            <source>3D Vision 调试</source>
            <translation>3D Vision डीबग</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 3D 人体关键点、骨架连线和相机坐标，不启动游戏。</source>
            <translation>कैमरे में MediaPipe के 3D शरीर बिंदु, कंकाल की रेखाएँ और कैमरा निर्देशांक देखें, बिना कोई गेम शुरू किए।</translation>
        </message>
        <message>
            <source>开发调试</source>
            <translation>डेवलपर</translation>
        </message>
        <message>
            <source>3D 姿态</source>
            <translation>3D पोज़</translation>
        </message>
        <message>
            <source>2D Vision 调试</source>
            <translation>2D Vision डीबग</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 2D 人体关键点、骨架连线和单点置信度，不启动游戏。</source>
            <translation>कैमरे में MediaPipe के 2D शरीर बिंदु, कंकाल की रेखाएँ और हर बिंदु का विश्वास स्तर देखें, बिना कोई गेम शुरू किए।</translation>
        </message>
        <message>
            <source>2D 姿态</source>
            <translation>2D पोज़</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>पूरे शरीर की ट्रेनिंग बॉल</translation>
        </message>
        <message>
            <source>结合体感识别与 3D 场景互动的运动锻炼模块，引导全身大幅度主动活动。</source>
            <translation>मोशन पहचान और इंटरैक्टिव 3D दृश्य को जोड़ने वाला व्यायाम मॉड्यूल, जो पूरे शरीर की बड़ी, सक्रिय हरकतों की ओर ले जाता है।</translation>
        </message>
        <message>
            <source>协调性</source>
            <translation>तालमेल</translation>
        </message>
        <message>
            <source>Dance（视频跟练）</source>
            <translation>Dance (वीडियो के साथ अभ्यास)</translation>
        </message>
        <message>
            <source>播放舞蹈视频并记录动作匹配度。</source>
            <translation>डांस वीडियो चलाता है और दर्ज करता है कि आपकी हरकतें कितनी मेल खाती हैं।</translation>
        </message>
        <message>
            <source>燃脂</source>
            <translation>फ़ैट बर्निंग</translation>
        </message>
        <message>
            <source>节奏感</source>
            <translation>लय</translation>
        </message>
        <message>
            <source>Kung Fu（功夫）</source>
            <translation>Kung Fu (कुंग फ़ू)</translation>
        </message>
        <message>
            <source>跟练中华武术动作，提升协调与柔韧。</source>
            <translation>चीनी मार्शल आर्ट की चालों के साथ अभ्यास करें, तालमेल और लचीलापन बढ़ाएँ।</translation>
        </message>
        <message>
            <source>武术</source>
            <translation>मार्शल आर्ट</translation>
        </message>
        <message>
            <source>Work out（健身）</source>
            <translation>Work out (फ़िटनेस)</translation>
        </message>
        <message>
            <source>跟练燃脂与 HIT 训练，提升心肺与力量。</source>
            <translation>फ़ैट बर्निंग और HIIT वर्कआउट के साथ अभ्यास करें, सहनशक्ति और ताकत बढ़ाएँ।</translation>
        </message>
        <message>
            <source>力量</source>
            <translation>ताकत</translation>
        </message>
        <message>
            <source>大号 · 1×</source>
            <translation>बड़ा · 1×</translation>
        </message>
        <message>
            <source>特大 · 1.5×</source>
            <translation>बहुत बड़ा · 1.5×</translation>
        </message>
        <message>
            <source>最大 · 2×</source>
            <translation>सबसे बड़ा · 2×</translation>
        </message>
        <message>
            <source>大屏显示</source>
            <translation>डिस्प्ले आकार</translation>
        </message>
        <message>
            <source>使用更大的字号、图标和控件；内容按窗口空间重新排版</source>
            <translation>बड़े अक्षर, आइकन और कंट्रोल इस्तेमाल करें; सामग्री विंडो के हिसाब से फिर से सजाई जाती है</translation>
        </message>
        <message>
            <source>浅色</source>
            <translation>हल्का</translation>
        </message>
        <message>
            <source>深色</source>
            <translation>गहरा</translation>
        </message>
        <message>
            <source>外观会随桌面环境的颜色设置自动切换。</source>
            <translation>रूप डेस्कटॉप की रंग सेटिंग के साथ अपने-आप बदलता है।</translation>
        </message>
        <message>
            <source>始终使用浅色外观。</source>
            <translation>हमेशा हल्का रूप इस्तेमाल करें।</translation>
        </message>
        <message>
            <source>始终使用深色外观。</source>
            <translation>हमेशा गहरा रूप इस्तेमाल करें।</translation>
        </message>
        <message>
            <source>调整 Zadadur 的外观和偏好。</source>
            <translation>Zadadur का रूप और पसंद बदलें।</translation>
        </message>
        <message>
            <source>大屏与远距离使用</source>
            <translation>बड़ी स्क्रीन और दूर से देखना</translation>
        </message>
        <message>
            <source>大号（1×）相当于原先的「电视 · 远距离」，特大为它的 1.5 倍，最大为它的 2 倍。字号、图标和按钮使用实际尺寸重新排版。</source>
            <translation>बड़ा (1×) पहले के "TV · दूर से" आकार के बराबर है; बहुत बड़ा उसका 1.5 गुना और सबसे बड़ा 2 गुना है। अक्षर, आइकन और बटन असली आकार में फिर से सजाए जाते हैं।</translation>
        </message>
        <message>
            <source>建议使用全屏。空间不足时，卡片会换行，较长内容可以滚动。三档尺寸均以当前窗口的大号尺寸为基准。</source>
            <translation>पूरी स्क्रीन की सलाह दी जाती है। जगह कम होने पर कार्ड अगली पंक्ति में चले जाते हैं और लंबी सामग्री स्क्रॉल होती है। तीनों आकार मौजूदा विंडो के "बड़ा" आकार पर आधारित हैं।</translation>
        </message>
        <message>
            <source>外观</source>
            <translation>रूप</translation>
        </message>
        <message>
            <source>系统主题</source>
            <translation>थीम</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>भाषा</translation>
        </message>
        <message>
            <source>选择“跟随系统”会使用桌面环境的首选语言。手动选择后，重启应用即可完整应用语言。</source>
            <translation>"सिस्टम के अनुसार" डेस्कटॉप की पसंदीदा भाषा इस्तेमाल करता है। भाषा चुनने के बाद, हर जगह लागू करने के लिए ऐप फिर से शुरू करें।</translation>
        </message>
        <message>
            <source>关于 Zadadur</source>
            <translation>Zadadur के बारे में</translation>
        </message>
        <message>
            <source>专注脊柱健康</source>
            <translation>रीढ़ के स्वास्थ्य पर ध्यान</translation>
        </message>
        <message>
            <source>分享应用</source>
            <translation>ऐप शेयर करें</translation>
        </message>
        <message>
            <source>© 2026 Zadadur 团队。保留所有权利。</source>
            <translation>© 2026 Zadadur टीम। सर्वाधिकार सुरक्षित।</translation>
        </message>
        <message>
            <source>分享文字已拷贝到剪贴板</source>
            <translation>शेयर करने का टेक्स्ट क्लिपबोर्ड पर कॉपी हो गया</translation>
        </message>
        <message>
            <source>我发现了一个很棒的脊柱健康应用 Zadadur - 监测姿态、引导训练，一起来试试吧！</source>
            <translation>मुझे रीढ़ के स्वास्थ्य के लिए एक शानदार ऐप मिला, Zadadur: यह आपकी मुद्रा पर नज़र रखता है और ट्रेनिंग में मदद करता है। आप भी आज़माएँ!</translation>
        </message>
        <message>
            <source>隐藏 Zadadur</source>
            <translation>Zadadur छिपाएँ</translation>
        </message>
        <message>
            <source>全部显示</source>
            <translation>सब दिखाएँ</translation>
        </message>
        <message>
            <source>退出 Zadadur</source>
            <translation>Zadadur बंद करें</translation>
        </message>
        <message>
            <source>关闭窗口</source>
            <translation>विंडो बंद करें</translation>
        </message>
        <message>
            <source>编辑</source>
            <translation>संपादित करें</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>काटें</translation>
        </message>
        <message>
            <source>拷贝</source>
            <translation>कॉपी करें</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>चिपकाएँ</translation>
        </message>
        <message>
            <source>全选</source>
            <translation>सब चुनें</translation>
        </message>
        <message>
            <source>显示</source>
            <translation>देखें</translation>
        </message>
        <message>
            <source>进入全屏</source>
            <translation>पूरी स्क्रीन पर जाएँ</translation>
        </message>
        <message>
            <source>窗口</source>
            <translation>विंडो</translation>
        </message>
        <message>
            <source>最小化</source>
            <translation>छोटा करें</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>ज़ूम</translation>
        </message>
        <message>
            <source>全部置于前面</source>
            <translation>सभी को आगे लाएँ</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>वापस</translation>
        </message>
        <message>
            <source>AirPods 状态未知</source>
            <translation>AirPods की स्थिति अज्ञात</translation>
        </message>
        <message>
            <source>AirPods 状态不可用</source>
            <translation>AirPods की स्थिति उपलब्ध नहीं</translation>
        </message>
        <message>
            <source>关闭 Zadadur？</source>
            <translation>Zadadur बंद करें?</translation>
        </message>
        <message>
            <source>你可以保留灵动岛在后台继续运行，或者完全退出应用。</source>
            <translation>आप फ़्लोटिंग पैनल को पृष्ठभूमि में चलता रख सकते हैं, या ऐप पूरी तरह बंद कर सकते हैं।</translation>
        </message>
        <message>
            <source>保留灵动岛</source>
            <translation>फ़्लोटिंग पैनल रखें</translation>
        </message>
        <message>
            <source>完全退出</source>
            <translation>पूरी तरह बंद करें</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>缩放</source>
            <comment>scaling switch</comment>
            <translation>आकार</translation>
        </message>
    </context>
</TS>
