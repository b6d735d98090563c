<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>Datendatei nicht gefunden: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>Level</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>Wird geladen …</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>Level %d: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ Treffer: %d/%d  Verfehlt: %d  Erfolgsquote: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>Level %d geschafft!</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>Geschafft</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Nicht geschafft</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>Punkte: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>Treffer: %d  Verfehlt: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>Erfolgsquote: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>Alle Level geschafft!</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>Nächstes Level: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>Wiederholen: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>Der Ganzkörper-Trainingsball braucht die Kamera, um Ihrem ganzen Körper zu folgen.</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Laden fehlgeschlagen</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>Level %d
%@</translation>
        </message>
    </context>
</TS>
