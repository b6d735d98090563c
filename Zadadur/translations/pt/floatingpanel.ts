<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>颈椎前倾过大</source>
            <translation>Pescoço inclinado demais</translation>
        </message>
        <message>
            <source>立即调整坐姿，放松肩颈</source>
            <translation>Endireite-se agora e relaxe o pescoço e os ombros</translation>
        </message>
        <message>
            <source>请抬头回正</source>
            <translation>Levante a cabeça de novo</translation>
        </message>
        <message>
            <source>保持视线平视前方</source>
            <translation>Mantenha o olhar reto à frente</translation>
        </message>
        <message>
            <source>监测中</source>
            <translation>MONITORANDO</translation>
        </message>
        <message>
            <source>姿态良好</source>
            <translation>Boa postura</translation>
        </message>
        <message>
            <source>继续保持</source>
            <translation>Continue assim</translation>
        </message>
        <message>
            <source>点击下方按钮开始</source>
            <translation>Pressione o botão abaixo para começar</translation>
        </message>
    </context>
</TS>
