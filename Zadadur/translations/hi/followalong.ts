<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>请全身入镜</source>
            <translation>अपना पूरा शरीर फ़्रेम में लाएँ</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内并保持开始</source>
            <translation>शुरू करने के लिए किसी भी कलाई को घेरे में ले जाकर रोके रखें</translation>
        </message>
        <message>
            <source>无法计算身高：请确保识别到眼睛和脚踝</source>
            <translation>लंबाई नहीं मापी जा सकी: पक्का करें कि आँखें और टखने दिख रहे हों</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内开始</source>
            <translation>शुरू करने के लिए किसी भी कलाई को घेरे में ले जाएँ</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>पोज़ डेटा पढ़ा नहीं जा सका।</translation>
        </message>
        <message>
            <source>视频无法播放。</source>
            <translation>वीडियो नहीं चल सकता।</translation>
        </message>
        <message>
            <source>请全身入镜
将任意手腕移动到圆圈内并保持开始</source>
            <translation>अपना पूरा शरीर फ़्रेम में लाएँ
शुरू करने के लिए किसी भी कलाई को घेरे में ले जाकर रोके रखें</translation>
        </message>
        <message>
            <source>+%lld</source>
            <translation>+%lld</translation>
        </message>
        <message>
            <source>Score: %lld</source>
            <translation>स्कोर: %lld</translation>
        </message>
        <message>
            <source>COMBO ×%lld</source>
            <translation>COMBO ×%lld</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>प्रीव्यू दिखाएँ</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>प्रीव्यू छिपाएँ</translation>
        </message>
        <message>
            <source>摄像头预览</source>
            <translation>कैमरा प्रीव्यू</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>लोड नहीं हो सका</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>वापस</translation>
        </message>
        <message>
            <source>连击 ×%lld</source>
            <translation>कॉम्बो ×%lld</translation>
        </message>
        <message>
            <source>Dance 视频跟练需要使用相机识别全身动作。</source>
            <translation>Dance वीडियो के साथ अभ्यास में पूरे शरीर की पहचान के लिए कैमरे की ज़रूरत है।</translation>
        </message>
        <message>
            <source>Kung Fu 视频跟练需要使用相机识别全身动作。</source>
            <translation>Kung Fu वीडियो के साथ अभ्यास में पूरे शरीर की पहचान के लिए कैमरे की ज़रूरत है।</translation>
        </message>
        <message>
            <source>Work out 视频跟练需要使用相机识别全身动作。</source>
            <translation>Work out वीडियो के साथ अभ्यास में पूरे शरीर की पहचान के लिए कैमरे की ज़रूरत है।</translation>
        </message>
        <message>
            <source>关卡选择</source>
            <translation>लेवल चुनें</translation>
        </message>
        <message>
            <source>导入视频</source>
            <translation>वीडियो इम्पोर्ट करें</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>कस्टम</translation>
        </message>
        <message>
            <source>删除关卡</source>
            <translation>लेवल हटाएँ</translation>
        </message>
        <message>
            <source>选择要导入的视频</source>
            <translation>इम्पोर्ट करने के लिए वीडियो चुनें</translation>
        </message>
        <message>
            <source>视频</source>
            <translation>वीडियो</translation>
        </message>
        <message>
            <source>视频导入与分析</source>
            <translation>वीडियो इम्पोर्ट और विश्लेषण</translation>
        </message>
        <message>
            <source>准备中…</source>
            <translation>तैयारी हो रही है…</translation>
        </message>
        <message numerus="yes">
            <source>已处理 %d 帧</source>
            <translation>
                <numerusform>%d फ़्रेम प्रोसेस हुआ</numerusform>
                <numerusform>%d फ़्रेम प्रोसेस हुए</numerusform>
            </translation>
        </message>
        <message>
            <source>第 %d / %d 帧</source>
            <translation>फ़्रेम %d / %d</translation>
        </message>
        <message>
            <source>已用时 %@</source>
            <translation>बीता समय %@</translation>
        </message>
        <message>
            <source>正在分析视频中的人体关键点……</source>
            <translation>वीडियो में शरीर के मुख्य बिंदुओं का विश्लेषण हो रहा है…</translation>
        </message>
        <message>
            <source>⚠️ 分析进行中，退出 Zadadur 将中止分析</source>
            <translation>⚠️ विश्लेषण चल रहा है; Zadadur बंद करने से विश्लेषण रुक जाएगा</translation>
        </message>
        <message>
            <source>导入成功</source>
            <translation>इम्पोर्ट सफल रहा</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>हो गया</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>फिर से कोशिश करें</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>无法准备视频：</source>
            <translation>वीडियो तैयार नहीं हो सका: </translation>
        </message>
        <message>
            <source>存储失败：</source>
            <translation>सहेजा नहीं जा सका: </translation>
        </message>
        <message>
            <source>分析失败：</source>
            <translation>विश्लेषण विफल रहा: </translation>
        </message>
        <message>
            <source>无法读取视频文件。请确认文件未损坏且格式受支持。</source>
            <translation>वीडियो फ़ाइल पढ़ी नहीं जा सकती। पक्का करें कि फ़ाइल खराब नहीं है और उसका फ़ॉर्मैट समर्थित है।</translation>
        </message>
        <message>
            <source>视觉分析功能不可用。</source>
            <translation>दृश्य विश्लेषण सुविधा उपलब्ध नहीं है।</translation>
        </message>
        <message>
            <source>视频中未检测到人物。请使用包含人体动作的视频。</source>
            <translation>वीडियो में कोई व्यक्ति नहीं मिला। कृपया ऐसा वीडियो इस्तेमाल करें जिसमें शरीर की गतिविधि दिखे।</translation>
        </message>
        <message>
            <source>所选项目不是普通文件。</source>
            <translation>चुना गया आइटम सामान्य फ़ाइल नहीं है।</translation>
        </message>
        <message>
            <source>无法写入文件。</source>
            <translation>एक फ़ाइल लिखी नहीं जा सकी।</translation>
        </message>
        <message>
            <source>未知错误。</source>
            <translation>अज्ञात त्रुटि।</translation>
        </message>
        <message>
            <source>无法复制视频文件。</source>
            <translation>वीडियो फ़ाइल कॉपी नहीं हो सकी।</translation>
        </message>
        <message>
            <source>无法写入关卡信息。</source>
            <translation>लेवल की जानकारी लिखी नहीं जा सकी।</translation>
        </message>
        <message>
            <source>无法写入姿态数据。</source>
            <translation>पोज़ डेटा लिखा नहीं जा सका।</translation>
        </message>
        <message>
            <source>不支持此视频文件的扩展名。</source>
            <translation>इस वीडियो फ़ाइल का एक्सटेंशन समर्थित नहीं है।</translation>
        </message>
        <message>
            <source>找不到关卡。</source>
            <translation>लेवल नहीं मिला।</translation>
        </message>
        <message>
            <source>马步冲拳</source>
            <translation>घुड़सवार मुद्रा में मुक्के</translation>
        </message>
        <message>
            <source>上格下挡</source>
            <translation>ऊपरी और निचला बचाव</translation>
        </message>
        <message>
            <source>侧踢组合</source>
            <translation>साइड किक संयोजन</translation>
        </message>
        <message>
            <source>开合跳</source>
            <translation>जंपिंग जैक</translation>
        </message>
        <message>
            <source>深蹲</source>
            <translation>स्क्वाट</translation>
        </message>
        <message>
            <source>举臂</source>
            <translation>बाँहें उठाना</translation>
        </message>
        <message>
            <source>视频太长：按此视频的帧率，自定义关卡最长可容纳 %lld 分钟的视频。请剪短后再导入。</source>
            <translation>वीडियो बहुत लंबा है: इस वीडियो की फ़्रेम दर पर, कस्टम लेवल में अधिकतम %lld मिनट का वीडियो आ सकता है। कृपया इसे छोटा करके फिर से इम्पोर्ट करें।</translation>
        </message>
        <message>
            <source>视频画面太大，无法分析。请使用画面不超过 4096×4096 像素的视频。</source>
            <translation>वीडियो की तस्वीर विश्लेषण के लिए बहुत बड़ी है। कृपया ऐसा वीडियो इस्तेमाल करें जिसकी तस्वीर अधिकतम 4096×4096 पिक्सेल की हो।</translation>
        </message>
        <message>
            <source>视频文件不完整：只能读取其中的一部分。请使用完整的视频文件。</source>
            <translation>वीडियो फ़ाइल अधूरी है: इसका केवल एक हिस्सा पढ़ा जा सकता है। कृपया पूरी वीडियो फ़ाइल इस्तेमाल करें।</translation>
        </message>
        <message>
            <source>正在载入关卡…</source>
            <translation>लेवल लोड हो रहा है…</translation>
        </message>
        <message>
            <source>完成</source>
            <comment>step completed</comment>
            <translation>हो गया</translation>
        </message>
    </context>
</TS>
