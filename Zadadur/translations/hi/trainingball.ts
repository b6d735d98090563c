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
    </context>
</TS>
