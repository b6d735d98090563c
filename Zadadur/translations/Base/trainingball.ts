<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>Data file not found: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>Level</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>Waiting to load...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>Level %d: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ Hits: %d/%d  Missed: %d  Success rate: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>Level %d passed!</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>Success</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Failed</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>Score: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>Hits: %d  Missed: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>Success rate: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>All levels passed!</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>Next level: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>Retry: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>The full-body training ball uses the camera to follow your whole body.</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Loading Failed</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>Level %d
%@</translation>
        </message>
    </context>
</TS>
