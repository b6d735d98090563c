<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>摄像头异常，请用鼠标重开</source>
            <translation>कैमरे में समस्या: माउस से फिर से शुरू करें</translation>
        </message>
        <message>
            <source>正在连接手势摄像头…</source>
            <translation>जेस्चर कैमरा जोड़ा जा रहा है…</translation>
        </message>
        <message>
            <source>请抬手，让手掌完整进入画面</source>
            <translation>हाथ उठाएँ ताकि पूरी हथेली दिखाई दे</translation>
        </message>
        <message>
            <source>已检测到手部 · 移动手控制光标</source>
            <translation>हाथ पहचाना गया · पॉइंटर चलाने के लिए हाथ हिलाएँ</translation>
        </message>
        <message>
            <source>保持手部位置…</source>
            <translation>हाथ वहीं रोके रखें…</translation>
        </message>
        <message>
            <source>将 👆 移到按钮上，停留 3 秒</source>
            <translation>👆 को बटन पर ले जाएँ और 3 सेकंड तक रोके रखें</translation>
        </message>
        <message>
            <source>%lld × %lld</source>
            <translation>%lld × %lld</translation>
        </message>
        <message>
            <source>Width %lld, height %lld</source>
            <translation>चौड़ाई %lld, ऊँचाई %lld</translation>
        </message>
        <message>
            <source>Resize camera preview</source>
            <translation>कैमरा प्रीव्यू का आकार बदलें</translation>
        </message>
        <message>
            <source>Drag to resize camera preview</source>
            <translation>कैमरा प्रीव्यू का आकार बदलने के लिए खींचें</translation>
        </message>
        <message>
            <source>返回体感操控</source>
            <translation>गति नियंत्रण पर लौटें</translation>
        </message>
        <message>
            <source>游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。</source>
            <translation>गेम का पेज जवाब नहीं दे रहा या उसमें कोई त्रुटि आई। फिर से कोशिश करें; विवरण लॉग में लिखा गया है।</translation>
        </message>
    </context>
</TS>
