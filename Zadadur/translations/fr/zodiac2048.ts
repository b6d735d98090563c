<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>准备就绪，开始合成吧！</source>
            <translation>Prêt. À vous de fusionner !</translation>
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
            <translation>Entrée AirPods : %@</translation>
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
            <translation>Guide</translation>
        </message>
        <message>
            <source>如何玩
⬆️：抬头并保持 2 秒
👈：向左转头并保持 2 秒
👉：向右转头并保持 2 秒
⬇️：轻轻低头并保持 2 秒</source>
            <translation>Comment jouer
⬆️ : levez la tête et tenez 2 secondes
👈 : tournez la tête à gauche et tenez 2 secondes
👉 : tournez la tête à droite et tenez 2 secondes
⬇️ : baissez doucement la tête et tenez 2 secondes</translation>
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
            <translation>Vous avez éveillé toute la puissance des douze animaux du zodiaque !</translation>
        </message>
        <message>
            <source>游戏结束</source>
            <translation>Partie terminée</translation>
        </message>
        <message>
            <source>棋盘已满，练习再来一次吧。</source>
            <translation>Le plateau est plein. Entraînez-vous encore une fois !</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>Ouvrir les paramètres de confidentialité</translation>
        </message>
        <message>
            <source>保持低头 1 秒开始 (%d%%)</source>
            <translation>Gardez la tête baissée 1 seconde pour commencer (%d%%)</translation>
        </message>
        <message>
            <source>轻轻低头并保持 1 秒也可开始</source>
            <translation>Vous pouvez aussi commencer en baissant doucement la tête pendant 1 seconde</translation>
        </message>
        <message>
            <source>检测到低头，正在启动...</source>
            <translation>Tête baissée détectée, démarrage...</translation>
        </message>
        <message>
            <source>校准完成，准备开始练习</source>
            <translation>Calibré. Préparez-vous à l'entraînement</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的头控 3D 训练模块，帮助你更好地进行颈部运动：

• 原理：通过头部转动触发棋盘的上、下、左、右滑动，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于减轻长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>Un module d'entraînement 3D contrôlé par la tête, conçu selon des principes d'exercice, pour mieux faire bouger votre cou :

• Principe : tourner la tête fait glisser le plateau vers le haut, le bas, la gauche ou la droite, ce qui guide la colonne cervicale dans des mouvements actifs de flexion, d'extension et de rotation dans plusieurs directions et active les muscles stabilisateurs profonds du cou.
• Bienfaits possibles : peut aider à soulager les courbatures, la fatigue et l'inconfort de la nuque et des épaules liés au fait de garder longtemps la tête baissée ou de rester assis au bureau pour travailler ou étudier.
• Pour qui : les personnes qui travaillent longtemps assises, les étudiants qui passent de longues heures à leur bureau, ceux qui baissent souvent la tête vers leur téléphone, etc.

Cette app est une aide à l'exercice, pas un dispositif médical, et ne fournit ni diagnostic ni traitement. En cas de gêne au cou, d'antécédents de blessure ou d'inquiétude pour votre santé, consultez un médecin qualifié.</translation>
        </message>
    </context>
</TS>
