<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>请全身入镜</source>
            <translation>Bringen Sie Ihren ganzen Körper ins Bild</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内并保持开始</source>
            <translation>Bewegen Sie ein Handgelenk in den Kreis und halten Sie es dort, um zu beginnen</translation>
        </message>
        <message>
            <source>无法计算身高：请确保识别到眼睛和脚踝</source>
            <translation>Körpergröße nicht messbar: Achten Sie darauf, dass Augen und Knöchel sichtbar sind</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内开始</source>
            <translation>Bewegen Sie ein Handgelenk in den Kreis, um zu beginnen</translation>
        </message>
        <message>
            <source>pose 数据解析失败：</source>
            <translation>Die Posendaten konnten nicht gelesen werden: </translation>
        </message>
        <message>
            <source>视频无法播放：</source>
            <translation>Das Video kann nicht abgespielt werden: </translation>
        </message>
        <message>
            <source>请全身入镜
将任意手腕移动到圆圈内并保持开始</source>
            <translation>Bringen Sie Ihren ganzen Körper ins Bild
Bewegen Sie ein Handgelenk in den Kreis und halten Sie es dort, um zu beginnen</translation>
        </message>
        <message>
            <source>+%lld</source>
            <translation>+%lld</translation>
        </message>
        <message>
            <source>Score: %lld</source>
            <translation>Punkte: %lld</translation>
        </message>
        <message>
            <source>COMBO ×%lld</source>
            <translation>COMBO ×%lld</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>Vorschau zeigen</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>Vorschau ausblenden</translation>
        </message>
        <message>
            <source>摄像头预览</source>
            <translation>Kameravorschau</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Laden fehlgeschlagen</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>连击 ×%lld</source>
            <translation>Combo ×%lld</translation>
        </message>
        <message>
            <source>Dance 视频跟练需要使用相机识别全身动作。</source>
            <translation>Das Mitmachvideo Dance braucht die Kamera, um Ihren ganzen Körper zu erkennen.</translation>
        </message>
        <message>
            <source>Kung Fu 视频跟练需要使用相机识别全身动作。</source>
            <translation>Das Mitmachvideo Kung Fu braucht die Kamera, um Ihren ganzen Körper zu erkennen.</translation>
        </message>
        <message>
            <source>Work out 视频跟练需要使用相机识别全身动作。</source>
            <translation>Das Mitmachvideo Work out braucht die Kamera, um Ihren ganzen Körper zu erkennen.</translation>
        </message>
    </context>
</TS>
