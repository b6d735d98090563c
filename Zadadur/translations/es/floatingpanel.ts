<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>颈椎前倾过大</source>
            <translation>Cuello demasiado inclinado</translation>
        </message>
        <message>
            <source>立即调整坐姿，放松肩颈</source>
            <translation>Siéntate erguido ahora y relaja el cuello y los hombros</translation>
        </message>
        <message>
            <source>请抬头回正</source>
            <translation>Vuelve a levantar la cabeza</translation>
        </message>
        <message>
            <source>保持视线平视前方</source>
            <translation>Mantén la mirada al frente</translation>
        </message>
        <message>
            <source>监测中</source>
            <translation>MONITORIZANDO</translation>
        </message>
        <message>
            <source>姿态良好</source>
            <translation>Buena postura</translation>
        </message>
        <message>
            <source>继续保持</source>
            <translation>Sigue así</translation>
        </message>
        <message>
            <source>点击下方按钮开始</source>
            <translation>Pulsa el botón de abajo para empezar</translation>
        </message>
    </context>
</TS>
