<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>颈椎前倾过大</source>
            <translation>목이 너무 앞으로 기울어져 있습니다</translation>
        </message>
        <message>
            <source>立即调整坐姿，放松肩颈</source>
            <translation>지금 자세를 바로 하고 목과 어깨의 긴장을 푸세요</translation>
        </message>
        <message>
            <source>请抬头回正</source>
            <translation>고개를 다시 드세요</translation>
        </message>
        <message>
            <source>保持视线平视前方</source>
            <translation>시선을 정면으로 유지하세요</translation>
        </message>
        <message>
            <source>监测中</source>
            <translation>모니터링 중</translation>
        </message>
        <message>
            <source>姿态良好</source>
            <translation>좋은 자세</translation>
        </message>
        <message>
            <source>继续保持</source>
            <translation>계속 유지하세요</translation>
        </message>
        <message>
            <source>点击下方按钮开始</source>
            <translation>아래 버튼을 눌러 시작하세요</translation>
        </message>
    </context>
</TS>
