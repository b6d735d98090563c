<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>摄像头异常，请用鼠标重开</source>
            <translation>Problème de caméra : redémarrez avec la souris</translation>
        </message>
        <message>
            <source>正在连接手势摄像头…</source>
            <translation>Connexion à la caméra de gestes…</translation>
        </message>
        <message>
            <source>请抬手，让手掌完整进入画面</source>
            <translation>Levez la main pour que toute la paume soit visible</translation>
        </message>
        <message>
            <source>已检测到手部 · 移动手控制光标</source>
            <translation>Main détectée · bougez la main pour déplacer le pointeur</translation>
        </message>
        <message>
            <source>保持手部位置…</source>
            <translation>Gardez la main immobile…</translation>
        </message>
        <message>
            <source>将 👆 移到按钮上，停留 3 秒</source>
            <translation>Placez 👆 sur le bouton et maintenez-le 3 secondes</translation>
        </message>
        <message>
            <source>%lld × %lld</source>
            <translation>%lld × %lld</translation>
        </message>
        <message>
            <source>Width %lld, height %lld</source>
            <translation>Largeur %lld, hauteur %lld</translation>
        </message>
        <message>
            <source>Resize camera preview</source>
            <translation>Redimensionner l'aperçu de la caméra</translation>
        </message>
        <message>
            <source>Drag to resize camera preview</source>
            <translation>Faites glisser pour redimensionner l'aperçu de la caméra</translation>
        </message>
        <message>
            <source>返回体感操控</source>
            <translation>Revenir au contrôle par mouvement</translation>
        </message>
        <message>
            <source>游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。</source>
            <translation>La page du jeu ne répond plus ou a rencontré une erreur. Réessayez ; les détails figurent dans le journal.</translation>
        </message>
    </context>
</TS>
