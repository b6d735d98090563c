<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>데이터 파일을 찾을 수 없음: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>레벨</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>불러오기 대기 중...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>레벨 %d: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ 적중: %d/%d  놓침: %d  성공률: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>레벨 %d 통과!</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>성공</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>실패</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>점수: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>적중: %d  놓침: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>성공률: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>모든 레벨 통과!</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>다음 레벨: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>다시 시도: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>전신 트레이닝 볼은 전신 동작을 인식하기 위해 카메라를 사용합니다.</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>불러오지 못했습니다</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>레벨 %d
%@</translation>
        </message>
    </context>
</TS>
