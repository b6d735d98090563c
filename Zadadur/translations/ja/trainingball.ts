<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>データファイルが見つかりません: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>レベル</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>読み込み待ち...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>レベル %d: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ ヒット: %d/%d  ミス: %d  成功率: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>レベル %d クリア！</translation>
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
            <translation>スコア: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>ヒット: %d  ミス: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>成功率: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>全レベルクリア！</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>次のレベル: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>リトライ: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>全身トレーニングボールでは、全身の動きを認識するためにカメラを使用します。</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>読み込みに失敗しました</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>レベル %d
%@</translation>
        </message>
    </context>
</TS>
