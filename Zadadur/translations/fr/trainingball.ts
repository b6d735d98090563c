<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>Fichier de données introuvable : %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>Niveau</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>En attente du chargement...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>Niveau %d : %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ Touchés : %d/%d  Manqués : %d  Taux de réussite : %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>Niveau %d réussi !</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>Réussi</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Échoué</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>Score : %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>Touchés : %d  Manqués : %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>Taux de réussite : %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>Tous les niveaux réussis !</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>Niveau suivant : %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>Réessayer : %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>Le ballon d'entraînement corps entier utilise la caméra pour suivre tout votre corps.</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Échec du chargement</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>Niveau %d
%@</translation>
        </message>
    </context>
</TS>
