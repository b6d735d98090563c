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
            <source>pose 数据解析失败：</source>
            <translation>पोज़ डेटा पढ़ा नहीं जा सका: </translation>
        </message>
        <message>
            <source>视频无法播放：</source>
            <translation>वीडियो नहीं चल सकता: </translation>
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
            <source>缩放</source>
            <translation>आकार</translation>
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
    </context>
</TS>
