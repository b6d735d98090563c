<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待启动</source>
            <translation>शुरू होने का इंतज़ार</translation>
        </message>
        <message>
            <source>等待摄像头权限</source>
            <translation>कैमरा अनुमति का इंतज़ार</translation>
        </message>
        <message>
            <source>摄像头权限不可用</source>
            <translation>कैमरा अनुमति उपलब्ध नहीं</translation>
        </message>
        <message>
            <source>等待 2D 人体姿态</source>
            <translation>2D शरीर मुद्रा का इंतज़ार</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>रुक गया</translation>
        </message>
        <message>
            <source>未识别到人体</source>
            <translation>कोई शरीर नहीं पहचाना गया</translation>
        </message>
        <message>
            <source>2D 骨架可用 · 全身关键点可见</source>
            <translation>2D कंकाल तैयार · पूरा शरीर दिख रहा है</translation>
        </message>
        <message>
            <source>请确保手腕和脚踝完整入镜</source>
            <translation>पक्का करें कि कलाइयाँ और टखने पूरी तरह फ़्रेम में हों</translation>
        </message>
        <message>
            <source>2D Vision 错误：%@</source>
            <translation>2D Vision त्रुटि: %@</translation>
        </message>
        <message>
            <source>缺少 2D 调试资源：%@</source>
            <translation>2D डायग्नोस्टिक संसाधन नहीं मिला: %@</translation>
        </message>
        <message>
            <source>2D 页面加载失败：%@</source>
            <translation>2D पेज लोड नहीं हो सका: %@</translation>
        </message>
        <message>
            <source>2D 画布进程已终止</source>
            <translation>2D कैनवास की प्रक्रिया बंद हो गई</translation>
        </message>
        <message>
            <source>2D 页面未能确认二维画布</source>
            <translation>2D पेज अपने 2D कैनवास की पुष्टि नहीं कर सका</translation>
        </message>
        <message>
            <source>2D 页面错误 [%@]：%@</source>
            <translation>2D पेज त्रुटि [%@]: %@</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>अज्ञात त्रुटि</translation>
        </message>
        <message>
            <source>更新 2D 画布显示设置失败：%@</source>
            <translation>2D कैनवास की डिस्प्ले सेटिंग्स अपडेट नहीं हो सकीं: %@</translation>
        </message>
        <message>
            <source>更新 2D 关键点画布失败：%@</source>
            <translation>2D बिंदुओं का कैनवास अपडेट नहीं हो सका: %@</translation>
        </message>
        <message>
            <source>2D 关键点 %d/%d</source>
            <translation>2D बिंदु %d/%d</translation>
        </message>
        <message>
            <source>置信度 %.0f%%</source>
            <translation>विश्वास स्तर %.0f%%</translation>
        </message>
        <message>
            <source>骨盆</source>
            <translation>श्रोणि</translation>
        </message>
        <message>
            <source>颈部</source>
            <translation>गर्दन</translation>
        </message>
        <message>
            <source>鼻尖</source>
            <translation>नाक</translation>
        </message>
        <message>
            <source>左眼</source>
            <translation>बाईं आँख</translation>
        </message>
        <message>
            <source>右眼</source>
            <translation>दाईं आँख</translation>
        </message>
        <message>
            <source>左耳</source>
            <translation>बायाँ कान</translation>
        </message>
        <message>
            <source>右耳</source>
            <translation>दायाँ कान</translation>
        </message>
        <message>
            <source>左肩</source>
            <translation>बायाँ कंधा</translation>
        </message>
        <message>
            <source>右肩</source>
            <translation>दायाँ कंधा</translation>
        </message>
        <message>
            <source>左肘</source>
            <translation>बाईं कोहनी</translation>
        </message>
        <message>
            <source>右肘</source>
            <translation>दाईं कोहनी</translation>
        </message>
        <message>
            <source>左腕</source>
            <translation>बाईं कलाई</translation>
        </message>
        <message>
            <source>右腕</source>
            <translation>दाईं कलाई</translation>
        </message>
        <message>
            <source>左髋</source>
            <translation>बायाँ कूल्हा</translation>
        </message>
        <message>
            <source>右髋</source>
            <translation>दायाँ कूल्हा</translation>
        </message>
        <message>
            <source>左膝</source>
            <translation>बायाँ घुटना</translation>
        </message>
        <message>
            <source>右膝</source>
            <translation>दायाँ घुटना</translation>
        </message>
        <message>
            <source>左踝</source>
            <translation>बायाँ टखना</translation>
        </message>
        <message>
            <source>右踝</source>
            <translation>दायाँ टखना</translation>
        </message>
        <message>
            <source>--     --     --</source>
            <translation>--     --     --</translation>
        </message>
        <message>
            <source>等待姿态输入</source>
            <translation>मुद्रा इनपुट का इंतज़ार</translation>
        </message>
        <message>
            <source>自然站立，校准中 %d/20</source>
            <translation>सहज खड़े हों, कैलिब्रेशन %d/20</translation>
        </message>
        <message>
            <source>身体位置暂不可用，转向已释放</source>
            <translation>शरीर की स्थिति अभी उपलब्ध नहीं, दिशा-नियंत्रण छोड़ा गया</translation>
        </message>
        <message>
            <source>请自然站立，露出肩部和髋部完成校准</source>
            <translation>कैलिब्रेट करने के लिए सहज खड़े हों, कंधे और कूल्हे दिखते रहें</translation>
        </message>
        <message>
            <source>双向同时越线，转向回中</source>
            <translation>दोनों ओर रेखा पार हुई, दिशा बीच में लौट रही है</translation>
        </message>
        <message>
            <source>已越线，等待持续确认</source>
            <translation>रेखा पार हुई, टिके रहने की पुष्टि का इंतज़ार</translation>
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
            <source>居中 / 无动作</source>
            <translation>बीच में / कोई क्रिया नहीं</translation>
        </message>
        <message>
            <source>%@不可用</source>
            <translation>%@ उपलब्ध नहीं</translation>
        </message>
        <message>
            <source>%@已越线</source>
            <translation>%@ ने रेखा पार की</translation>
        </message>
        <message>
            <source>%@未越线</source>
            <translation>%@ ने रेखा पार नहीं की</translation>
        </message>
        <message>
            <source>（估算）</source>
            <translation> (अनुमानित)</translation>
        </message>
        <message>
            <source>（低置信）</source>
            <translation> (कम विश्वास)</translation>
        </message>
        <message>
            <source>中线：等待定位</source>
            <translation>मध्य रेखा: खोजी जा रही है</translation>
        </message>
        <message>
            <source>中线：双髋</source>
            <translation>मध्य रेखा: दोनों कूल्हे</translation>
        </message>
        <message>
            <source>中线：骨盆关键点</source>
            <translation>मध्य रेखा: श्रोणि बिंदु</translation>
        </message>
        <message>
            <source>中线：单侧髋部推算</source>
            <translation>मध्य रेखा: एक कूल्हे से अनुमान</translation>
        </message>
        <message>
            <source>中线：短时追踪估算</source>
            <translation>मध्य रेखा: थोड़ी देर की ट्रैकिंग से अनुमान</translation>
        </message>
        <message>
            <source>%@ · 转向使用 ≥ 20%% 的连续稳定点；肘腕估算最多 0.3 秒 · 校准和跳跃使用 ≥ 50%% 的实测点</source>
            <translation>%@ · दिशा-नियंत्रण ≥ 20%% वाले स्थिर बिंदु लेता है; कोहनी और कलाई का अनुमान अधिकतम 0.3 s · कैलिब्रेशन और कूद ≥ 50%% वाले मापे गए बिंदु लेते हैं</translation>
        </message>
        <message>
            <source>%@：%@ · %@</source>
            <translation>%@: %@ · %@</translation>
        </message>
        <message>
            <source>左转条件</source>
            <translation>बाएँ मोड़ की शर्त</translation>
        </message>
        <message>
            <source>右转条件</source>
            <translation>दाएँ मोड़ की शर्त</translation>
        </message>
        <message>
            <source>MediaPipe 2D 骨架调试</source>
            <translation>MediaPipe 2D कंकाल डायग्नोस्टिक्स</translation>
        </message>
        <message>
            <source>等待摄像头</source>
            <translation>कैमरे का इंतज़ार</translation>
        </message>
        <message>
            <source>返回训练模块</source>
            <translation>ट्रेनिंग पर वापस</translation>
        </message>
        <message>
            <source>标签</source>
            <translation>लेबल</translation>
        </message>
        <message>
            <source>显示二维画布上的关节名称</source>
            <translation>2D कैनवास पर जोड़ों के नाम दिखाएँ</translation>
        </message>
        <message>
            <source>坐标</source>
            <translation>निर्देशांक</translation>
        </message>
        <message>
            <source>显示 MediaPipe 归一化坐标和单点置信度</source>
            <translation>MediaPipe के सामान्यीकृत निर्देशांक और हर जोड़ का विश्वास स्तर दिखाएँ</translation>
        </message>
        <message>
            <source>镜像参照</source>
            <translation>दर्पण संदर्भ</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>केवल बाईं ओर के कैमरा संदर्भ को उलटता है; 2D निर्देशांक वैसे ही रहते हैं</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>केवल दाईं ओर के कैमरा संदर्भ को उलटता है; 2D निर्देशांक वैसे ही रहते हैं</translation>
        </message>
        <message>
            <source>暂停 2D Vision</source>
            <translation>2D Vision रोकें</translation>
        </message>
        <message>
            <source>继续 2D Vision</source>
            <translation>2D Vision जारी रखें</translation>
        </message>
        <message>
            <source>滑雪操控判定</source>
            <translation>स्की नियंत्रण का निर्णय</translation>
        </message>
        <message>
            <source>左右镜像：开</source>
            <translation>बाएँ/दाएँ उलटना: चालू</translation>
        </message>
        <message>
            <source>左右镜像：关</source>
            <translation>बाएँ/दाएँ उलटना: बंद</translation>
        </message>
        <message>
            <source>与滑雪游戏的镜像操控相同；只反转输出方向，不改变原始骨架</source>
            <translation>स्की गेम के उलटे नियंत्रण जैसा ही; केवल आउटपुट की दिशा उलटती है, कंकाल नहीं बदलता</translation>
        </message>
        <message>
            <source>已触发</source>
            <translation>सक्रिय</translation>
        </message>
        <message>
            <source>未触发</source>
            <translation>सक्रिय नहीं</translation>
        </message>
        <message>
            <source>摄像头参照画面</source>
            <translation>कैमरा संदर्भ</translation>
        </message>
        <message>
            <source>左侧不绘制任何关键点</source>
            <translation>बाईं ओर कोई बिंदु नहीं बनाया जाता</translation>
        </message>
        <message>
            <source>右侧不绘制任何关键点</source>
            <translation>दाईं ओर कोई बिंदु नहीं बनाया जाता</translation>
        </message>
        <message>
            <source>归一化图像坐标</source>
            <translation>सामान्यीकृत छवि निर्देशांक</translation>
        </message>
        <message>
            <source>x / y / conf</source>
            <translation>x / y / conf</translation>
        </message>
        <message>
            <source>中轴/头部</source>
            <translation>मध्य रेखा/सिर</translation>
        </message>
        <message>
            <source>身体左侧</source>
            <translation>शरीर का बायाँ भाग</translation>
        </message>
        <message>
            <source>身体右侧</source>
            <translation>शरीर का दायाँ भाग</translation>
        </message>
        <message>
            <source>右侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>दाईं ओर का कंकाल कैमरा चित्र की ही दिशा में और उसी अनुपात में दिखता है; तालिका में MediaPipe के मूल मान हैं; ≥ 20% विश्वास वाले बिंदु बनाए जाते हैं</translation>
        </message>
        <message>
            <source>左侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>बाईं ओर का कंकाल कैमरा चित्र की ही दिशा में और उसी अनुपात में दिखता है; तालिका में MediaPipe के मूल मान हैं; ≥ 20% विश्वास वाले बिंदु बनाए जाते हैं</translation>
        </message>
        <message>
            <source>需要摄像头权限</source>
            <translation>कैमरा अनुमति चाहिए</translation>
        </message>
        <message>
            <source>2D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>2D Vision डायग्नोस्टिक्स केवल इसी कंप्यूटर पर कैमरा चित्र का विश्लेषण करता है, ताकि शरीर के बिंदु और कंकाल दिखें।</translation>
        </message>
        <message>
            <source>允许使用摄像头</source>
            <translation>कैमरे की अनुमति दें</translation>
        </message>
        <message>
            <source>打开系统设置</source>
            <translation>सिस्टम सेटिंग्स खोलें</translation>
        </message>
        <message>
            <source>等待 3D 人体姿态</source>
            <translation>3D शरीर मुद्रा का इंतज़ार</translation>
        </message>
        <message>
            <source>未识别到完整人体</source>
            <translation>पूरा शरीर नहीं पहचाना गया</translation>
        </message>
        <message>
            <source>请后退，确保头、手腕和脚踝完整入镜</source>
            <translation>पीछे हटें ताकि सिर, कलाइयाँ और टखने पूरी तरह फ़्रेम में हों</translation>
        </message>
        <message>
            <source>3D 骨架可用 · 入镜状态未知</source>
            <translation>3D कंकाल तैयार · फ़्रेम की स्थिति अज्ञात</translation>
        </message>
        <message>
            <source>3D 骨架完整 · 全身入镜</source>
            <translation>3D कंकाल पूरा · पूरा शरीर फ़्रेम में है</translation>
        </message>
        <message>
            <source>3D 骨架部分可用</source>
            <translation>3D कंकाल आंशिक रूप से उपलब्ध</translation>
        </message>
        <message>
            <source>3D Vision 错误：%@</source>
            <translation>3D Vision त्रुटि: %@</translation>
        </message>
        <message>
            <source>缺少 3D 调试资源：%@</source>
            <translation>3D डायग्नोस्टिक संसाधन नहीं मिला: %@</translation>
        </message>
        <message>
            <source>3D 页面加载失败：%@</source>
            <translation>3D पेज लोड नहीं हो सका: %@</translation>
        </message>
        <message>
            <source>3D WebGL 进程已终止</source>
            <translation>3D WebGL प्रक्रिया बंद हो गई</translation>
        </message>
        <message>
            <source>3D 页面未能确认 WebGL 资源</source>
            <translation>3D पेज अपने WebGL संसाधनों की पुष्टि नहीं कर सका</translation>
        </message>
        <message>
            <source>3D 页面错误 [%@]：%@</source>
            <translation>3D पेज त्रुटि [%@]: %@</translation>
        </message>
        <message>
            <source>更新 3D 显示设置失败：%@</source>
            <translation>3D डिस्प्ले सेटिंग्स अपडेट नहीं हो सकीं: %@</translation>
        </message>
        <message>
            <source>重置 3D 视角失败：%@</source>
            <translation>3D व्यू रीसेट नहीं हो सका: %@</translation>
        </message>
        <message>
            <source>更新 3D 骨架失败：%@</source>
            <translation>3D कंकाल अपडेट नहीं हो सका: %@</translation>
        </message>
        <message>
            <source>3D 关键点 %d/%d</source>
            <translation>3D मुख्य बिंदु %d/%d</translation>
        </message>
        <message>
            <source>全身已进入安全区域</source>
            <translation>पूरा शरीर सुरक्षित क्षेत्र में है</translation>
        </message>
        <message>
            <source>四肢接近或超出画面边缘</source>
            <translation>हाथ-पैर फ़्रेम के किनारे के पास या उससे बाहर हैं</translation>
        </message>
        <message>
            <source>无法检查全身入镜状态</source>
            <translation>पूरा शरीर फ़्रेम में है या नहीं, यह जाँचा नहीं जा सकता</translation>
        </message>
        <message>
            <source>脊柱</source>
            <translation>रीढ़</translation>
        </message>
        <message>
            <source>肩中心</source>
            <translation>कंधों का केंद्र</translation>
        </message>
        <message>
            <source>头中心</source>
            <translation>सिर का केंद्र</translation>
        </message>
        <message>
            <source>头顶</source>
            <translation>सिर का शीर्ष</translation>
        </message>
        <message>
            <source>3D Vision 骨架调试</source>
            <translation>3D Vision कंकाल डायग्नोस्टिक्स</translation>
        </message>
        <message>
            <source>显示关节名称和深度</source>
            <translation>जोड़ों के नाम और गहराई दिखाएँ</translation>
        </message>
        <message>
            <source>显示 3D 关节坐标面板</source>
            <translation>3D जोड़ निर्देशांक पैनल दिखाएँ</translation>
        </message>
        <message>
            <source>相机位置</source>
            <translation>कैमरे की स्थिति</translation>
        </message>
        <message>
            <source>使用 cameraOriginMatrix 显示摄像机相对骨盆的位置</source>
            <translation>cameraOriginMatrix से श्रोणि के सापेक्ष कैमरे की स्थिति दिखाता है</translation>
        </message>
        <message>
            <source>镜像预览</source>
            <translation>मिरर प्रीव्यू</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改三维坐标</source>
            <translation>केवल बाईं ओर की कैमरा संदर्भ छवि को मिरर करता है, 3D निर्देशांक नहीं बदलता</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改三维坐标</source>
            <translation>केवल दाईं ओर की कैमरा संदर्भ छवि को मिरर करता है, 3D निर्देशांक नहीं बदलता</translation>
        </message>
        <message>
            <source>重置 Three.js 观察视角</source>
            <translation>Three.js व्यू रीसेट करें</translation>
        </message>
        <message>
            <source>暂停 3D Vision</source>
            <translation>3D Vision रोकें</translation>
        </message>
        <message>
            <source>继续 3D Vision</source>
            <translation>3D Vision जारी रखें</translation>
        </message>
        <message>
            <source>无 2D Vision · 入镜检查来自 3D 结果投影</source>
            <translation>2D Vision नहीं · फ़्रेम जाँच 3D परिणाम के प्रक्षेपण से है</translation>
        </message>
        <message>
            <source>骨盆根坐标（米）</source>
            <translation>श्रोणि-आधारित निर्देशांक (मीटर)</translation>
        </message>
        <message>
            <source>x / y / z</source>
            <translation>x / y / z</translation>
        </message>
        <message>
            <source>骨盆距相机</source>
            <translation>श्रोणि से कैमरे तक</translation>
        </message>
        <message>
            <source>中轴</source>
            <translation>मध्य अक्ष</translation>
        </message>
        <message>
            <source>右侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>दाईं ओर का कंकाल 3D जोड़ों की स्थितियाँ सीधे इस्तेमाल करता है: श्रोणि मूल बिंदु है, इकाई मीटर है; पीला कैमरा केवल cameraOriginMatrix इस्तेमाल करता है</translation>
        </message>
        <message>
            <source>左侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>बाईं ओर का कंकाल 3D जोड़ों की स्थितियाँ सीधे इस्तेमाल करता है: श्रोणि मूल बिंदु है, इकाई मीटर है; पीला कैमरा केवल cameraOriginMatrix इस्तेमाल करता है</translation>
        </message>
        <message>
            <source>3D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>3D Vision डायग्नोस्टिक्स केवल इसी कंप्यूटर पर कैमरे की छवि का विश्लेषण करता है, ताकि शरीर के मुख्य बिंदु और कंकाल दिखाए जा सकें।</translation>
        </message>
    </context>
</TS>
