<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>找不到資料檔案: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>關卡</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>等待載入...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>第 %d 關: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ 命中: %d/%d  遺漏: %d  成功率: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>第 %d 關 通過！</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>失敗</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>得分: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>命中: %d  遺漏: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>成功率: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>全部通關！</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>下一關: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>重試: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>體感全身訓練球需要使用相機辨識全身動作。</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>載入失敗</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>第 %d 關
%@</translation>
        </message>
    </context>
</TS>
