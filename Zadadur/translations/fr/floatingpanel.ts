<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>颈椎前倾过大</source>
            <translation>Votre cou penche trop vers l'avant</translation>
        </message>
        <message>
            <source>立即调整坐姿，放松肩颈</source>
            <translation>Redressez-vous, détendez nuque et épaules</translation>
        </message>
        <message>
            <source>请抬头回正</source>
            <translation>Relevez la tête</translation>
        </message>
        <message>
            <source>保持视线平视前方</source>
            <translation>Gardez le regard droit devant</translation>
        </message>
        <message>
            <source>监测中</source>
            <translation>SURVEILLANCE</translation>
        </message>
        <message>
            <source>姿态良好</source>
            <translation>Bonne posture</translation>
        </message>
        <message>
            <source>继续保持</source>
            <translation>Continuez ainsi</translation>
        </message>
        <message>
            <source>点击下方按钮开始</source>
            <translation>Appuyez sur le bouton ci-dessous pour commencer</translation>
        </message>
    </context>
</TS>
