<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>准备就绪，开始合成吧！</source>
            <translation>Prêt. À vous de fusionner !</translation>
        </message>
        <message>
            <source>AirPods 已校准，可以开始操控</source>
            <translation>AirPods calibrés. Vous pouvez commencer à jouer</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>Connectez et calibrez vos AirPods</translation>
        </message>
        <message>
            <source>等待相机权限...</source>
            <translation>En attente de l'autorisation de la caméra...</translation>
        </message>
        <message>
            <source>请在桌面环境的设置中允许访问摄像头</source>
            <translation>Autorisez l'accès à la caméra dans les paramètres de votre environnement de bureau</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>Aucune tête détectée</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>Aucune posture de tête détectée par les AirPods</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>Entrée AirPods : %@</translation>
        </message>
        <message>
            <source>AirPods 异常</source>
            <translation>Erreur AirPods</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Ouvrir les paramètres Bluetooth</translation>
        </message>
        <message>
            <source>打开运动与健身设置</source>
            <translation>Ouvrir les paramètres Mouvement et forme</translation>
        </message>
        <message>
            <source>请前往桌面环境的设置开启摄像头权限。</source>
            <translation>Activez l'accès à la caméra dans les paramètres de votre environnement de bureau.</translation>
        </message>
        <message>
            <source>合成十二生肖需要相机权限来捕捉头部动作。</source>
            <translation>Zodiac Merge a besoin de l'accès à la caméra pour suivre les mouvements de votre tête.</translation>
        </message>
        <message>
            <source>头部操作 · 合成十二生肖</source>
            <translation>Contrôle par la tête · Zodiac Merge</translation>
        </message>
        <message>
            <source>操作指南</source>
            <translation>Comment jouer</translation>
        </message>
        <message>
            <source>如何玩
⬆️：抬头并保持 2 秒
👈：向左转头并保持 2 秒
👉：向右转头并保持 2 秒
⬇️：轻轻低头并保持 2 秒</source>
            <translation>Comment jouer
⬆️ : levez la tête et tenez 2 secondes
👈 : tournez la tête à gauche et tenez 2 secondes
👉 : tournez la tête à droite et tenez 2 secondes
⬇️ : baissez doucement la tête et tenez 2 secondes</translation>
        </message>
        <message>
            <source>当前分数</source>
            <translation>Score</translation>
        </message>
        <message>
            <source>最高分数</source>
            <translation>Meilleur score</translation>
        </message>
        <message>
            <source>头部保持在画面内即可开始操控</source>
            <translation>Gardez la tête dans l'image pour commencer à jouer</translation>
        </message>
        <message>
            <source>音效</source>
            <translation>Effets sonores</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>Masquer l'aperçu</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>Afficher l'aperçu</translation>
        </message>
        <message>
            <source>切换摄像头</source>
            <translation>Changer de caméra</translation>
        </message>
        <message>
            <source>恭喜</source>
            <translation>Félicitations</translation>
        </message>
        <message>
            <source>你唤醒了十二生肖的极致力量！</source>
            <translation>Vous avez éveillé toute la puissance des douze animaux du zodiaque !</translation>
        </message>
        <message>
            <source>游戏结束</source>
            <translation>Partie terminée</translation>
        </message>
        <message>
            <source>棋盘已满，练习再来一次吧。</source>
            <translation>Le plateau est plein. Entraînez-vous encore une fois !</translation>
        </message>
    </context>
</TS>
