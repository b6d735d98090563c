<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>无法打开会话数据库：%@</source>
            <translation>सत्र डेटाबेस नहीं खुल सका: %@</translation>
        </message>
        <message>
            <source>会话数据库操作失败：%@</source>
            <translation>सत्र डेटाबेस त्रुटि: %@</translation>
        </message>
        <message>
            <source>会话记录文件无法读取，已移至 %@；新的会话将记录在新文件中。</source>
            <translation>सत्र इतिहास फ़ाइल पढ़ी नहीं जा सकी और %@ पर ले जाई गई; नए सत्र नई फ़ाइल में दर्ज होंगे।</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>फ़ाइल</translation>
        </message>
        <message>
            <source>姿态统计</source>
            <translation>मुद्रा के आँकड़े</translation>
        </message>
        <message>
            <source>最佳日</source>
            <translation>सबसे अच्छा दिन</translation>
        </message>
        <message>
            <source>质量分数 %.0f</source>
            <translation>गुणवत्ता स्कोर %.0f</translation>
        </message>
        <message>
            <source>平均质量</source>
            <translation>औसत गुणवत्ता</translation>
        </message>
        <message>
            <source>最近7天</source>
            <translation>पिछले 7 दिन</translation>
        </message>
        <message>
            <source>总监测时长</source>
            <translation>कुल निगरानी समय</translation>
        </message>
        <message>
            <source>%d小时%d分</source>
            <translation>%d घं %d मि</translation>
        </message>
        <message numerus="yes">
            <source>最近%d天</source>
            <translation>
                <numerusform>पिछला %d दिन</numerusform>
                <numerusform>पिछले %d दिन</numerusform>
            </translation>
        </message>
        <message>
            <source>%d分%02d秒</source>
            <translation>%d मि %02d से</translation>
        </message>
        <message>
            <source>%d分 %02d秒</source>
            <translation>%d मि %02d से</translation>
        </message>
        <message>
            <source>优秀</source>
            <translation>बेहतरीन</translation>
        </message>
        <message>
            <source>良好</source>
            <translation>अच्छा</translation>
        </message>
        <message>
            <source>一般</source>
            <translation>ठीक-ठाक</translation>
        </message>
        <message>
            <source>需改进</source>
            <translation>सुधार ज़रूरी</translation>
        </message>
        <message>
            <source>时长: %@</source>
            <translation>अवधि: %@</translation>
        </message>
        <message>
            <source>姿态质量 %@</source>
            <translation>मुद्रा गुणवत्ता %@</translation>
        </message>
        <message>
            <source>%@ (%@)</source>
            <translation>%@ (%@)</translation>
        </message>
        <message>
            <source>单次会话</source>
            <translation>सत्र</translation>
        </message>
        <message>
            <source>当天报告</source>
            <translation>आज</translation>
        </message>
        <message>
            <source>周报告</source>
            <translation>सप्ताह</translation>
        </message>
        <message>
            <source>月报告</source>
            <translation>महीना</translation>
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
            <source>未知错误</source>
            <translation>अज्ञात त्रुटि</translation>
        </message>
        <message>
            <source>无法读取监测数据</source>
            <translation>निगरानी डेटा पढ़ा नहीं जा सका</translation>
        </message>
        <message>
            <source>%@ · %@</source>
            <translation>%@ · %@</translation>
        </message>
        <message numerus="yes">
            <source>%d次</source>
            <translation>
                <numerusform>%d सत्र</numerusform>
                <numerusform>%d सत्र</numerusform>
            </translation>
        </message>
        <message>
            <source>不良姿态</source>
            <translation>खराब मुद्रा</translation>
        </message>
        <message>
            <source>会话次数: %@</source>
            <translation>सत्र: %@</translation>
        </message>
        <message>
            <source>删除会话</source>
            <translation>सत्र हटाएँ</translation>
        </message>
        <message>
            <source>删除后将同步刷新单次会话、当天、周和月统计。</source>
            <translation>हटाने के बाद सत्र, दिन, सप्ताह और महीने के आँकड़े ताज़ा हो जाते हैं।</translation>
        </message>
        <message>
            <source>删除失败</source>
            <translation>हटाया नहीं जा सका</translation>
        </message>
        <message>
            <source>加载统计中...</source>
            <translation>आँकड़े लोड हो रहे हैं...</translation>
        </message>
        <message>
            <source>姿态分布</source>
            <translation>मुद्रा वितरण</translation>
        </message>
        <message>
            <source>姿态质量</source>
            <translation>मुद्रा गुणवत्ता</translation>
        </message>
        <message>
            <source>开始姿态监测来收集数据</source>
            <translation>डेटा जुटाने के लिए मुद्रा निगरानी शुरू करें</translation>
        </message>
        <message>
            <source>当日详情</source>
            <translation>आज के सत्र</translation>
        </message>
        <message>
            <source>总会话数</source>
            <translation>कुल सत्र</translation>
        </message>
        <message>
            <source>总时长: %@</source>
            <translation>कुल: %@</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>कोई डेटा नहीं</translation>
        </message>
        <message>
            <source>暂无监测数据</source>
            <translation>कोई निगरानी डेटा नहीं</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>ठीक है</translation>
        </message>
        <message>
            <source>确定要删除本次监测记录？该操作无法撤销。</source>
            <translation>यह निगरानी रिकॉर्ड हटाएँ? इसे वापस नहीं लाया जा सकता।</translation>
        </message>
        <message>
            <source>统计维度</source>
            <translation>रिपोर्ट</translation>
        </message>
        <message>
            <source>良好姿态</source>
            <translation>अच्छी मुद्रा</translation>
        </message>
        <message>
            <source>%d分钟</source>
            <translation>%d मि</translation>
        </message>
        <message>
            <source>第%d次</source>
            <translation>#%d</translation>
        </message>
        <message>
            <source>良好姿态时间</source>
            <translation>अच्छी मुद्रा का समय</translation>
        </message>
        <message>
            <source>会话详情</source>
            <translation>सत्र विवरण</translation>
        </message>
        <message>
            <source>当日概览</source>
            <translation>आज का सारांश</translation>
        </message>
        <message>
            <source>过去7天概览</source>
            <translation>पिछले 7 दिनों का सारांश</translation>
        </message>
        <message>
            <source>过去30天概览</source>
            <translation>पिछले 30 दिनों का सारांश</translation>
        </message>
        <message>
            <source>当日汇总</source>
            <translation>आज का योग</translation>
        </message>
        <message>
            <source>每周汇总</source>
            <translation>साप्ताहिक योग</translation>
        </message>
        <message>
            <source>每月汇总</source>
            <translation>मासिक योग</translation>
        </message>
        <message>
            <source>周趋势对比</source>
            <translation>साप्ताहिक रुझान</translation>
        </message>
        <message>
            <source>月趋势对比</source>
            <translation>मासिक रुझान</translation>
        </message>
        <message>
            <source>会话质量趋势</source>
            <translation>सत्र गुणवत्ता रुझान</translation>
        </message>
        <message>
            <source>不良姿态时间</source>
            <translation>खराब मुद्रा का समय</translation>
        </message>
    </context>
</TS>
