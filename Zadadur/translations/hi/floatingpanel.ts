<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>颈椎前倾过大</source>
            <translation>आपकी गर्दन बहुत आगे झुकी हुई है</translation>
        </message>
        <message>
            <source>立即调整坐姿，放松肩颈</source>
            <translation>अभी सीधे बैठें और गर्दन व कंधों को ढीला छोड़ें</translation>
        </message>
        <message>
            <source>请抬头回正</source>
            <translation>सिर को वापस ऊपर उठाएँ</translation>
        </message>
        <message>
            <source>保持视线平视前方</source>
            <translation>नज़र सीधे सामने रखें</translation>
        </message>
        <message>
            <source>监测中</source>
            <translation>निगरानी जारी</translation>
        </message>
        <message>
            <source>姿态良好</source>
            <translation>अच्छी मुद्रा</translation>
        </message>
        <message>
            <source>继续保持</source>
            <translation>ऐसे ही बनाए रखें</translation>
        </message>
        <message>
            <source>点击下方按钮开始</source>
            <translation>शुरू करने के लिए नीचे का बटन दबाएँ</translation>
        </message>
    </context>
</TS>
