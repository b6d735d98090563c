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
            <source>动作数据无法读取。</source>
            <translation>Die Posendaten konnten nicht gelesen werden.</translation>
        </message>
        <message>
            <source>视频无法播放。</source>
            <translation>Das Video kann nicht abgespielt werden.</translation>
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
        <message>
            <source>关卡选择</source>
            <translation>Level wählen</translation>
        </message>
        <message>
            <source>导入视频</source>
            <translation>Video importieren</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Eigene</translation>
        </message>
        <message>
            <source>删除关卡</source>
            <translation>Level löschen</translation>
        </message>
        <message>
            <source>选择要导入的视频</source>
            <translation>Video zum Importieren auswählen</translation>
        </message>
        <message>
            <source>视频</source>
            <translation>Videos</translation>
        </message>
        <message>
            <source>视频导入与分析</source>
            <translation>Video importieren und analysieren</translation>
        </message>
        <message>
            <source>准备中…</source>
            <translation>Wird vorbereitet …</translation>
        </message>
        <message numerus="yes">
            <source>已处理 %d 帧</source>
            <translation>
                <numerusform>%d Frame verarbeitet</numerusform>
                <numerusform>%d Frames verarbeitet</numerusform>
            </translation>
        </message>
        <message>
            <source>第 %d / %d 帧</source>
            <translation>Frame %d von %d</translation>
        </message>
        <message>
            <source>已用时 %@</source>
            <translation>Verstrichene Zeit: %@</translation>
        </message>
        <message>
            <source>正在分析视频中的人体关键点……</source>
            <translation>Die Körperpunkte im Video werden analysiert …</translation>
        </message>
        <message>
            <source>⚠️ 分析进行中，退出 Zadadur 将中止分析</source>
            <translation>⚠️ Analyse läuft – wenn Sie Zadadur beenden, wird sie abgebrochen</translation>
        </message>
        <message>
            <source>导入成功</source>
            <translation>Import erfolgreich</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>Erneut versuchen</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>无法准备视频：</source>
            <translation>Das Video konnte nicht vorbereitet werden: </translation>
        </message>
        <message>
            <source>存储失败：</source>
            <translation>Speichern fehlgeschlagen: </translation>
        </message>
        <message>
            <source>分析失败：</source>
            <translation>Analyse fehlgeschlagen: </translation>
        </message>
        <message>
            <source>无法读取视频文件。请确认文件未损坏且格式受支持。</source>
            <translation>Die Videodatei kann nicht gelesen werden. Bitte prüfen Sie, ob die Datei unbeschädigt ist und ihr Format unterstützt wird.</translation>
        </message>
        <message>
            <source>视觉分析功能不可用。</source>
            <translation>Die Bildanalyse ist nicht verfügbar.</translation>
        </message>
        <message>
            <source>视频中未检测到人物。请使用包含人体动作的视频。</source>
            <translation>Im Video wurde keine Person erkannt. Bitte verwenden Sie ein Video, das Körperbewegungen zeigt.</translation>
        </message>
        <message>
            <source>所选项目不是普通文件。</source>
            <translation>Das ausgewählte Element ist keine normale Datei.</translation>
        </message>
        <message>
            <source>无法写入文件。</source>
            <translation>Eine Datei konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>未知错误。</source>
            <translation>Unbekannter Fehler.</translation>
        </message>
        <message>
            <source>无法复制视频文件。</source>
            <translation>Die Videodatei konnte nicht kopiert werden.</translation>
        </message>
        <message>
            <source>无法写入关卡信息。</source>
            <translation>Die Level-Informationen konnten nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>无法写入姿态数据。</source>
            <translation>Die Posendaten konnten nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>不支持此视频文件的扩展名。</source>
            <translation>Diese Dateiendung für Videos wird nicht unterstützt.</translation>
        </message>
        <message>
            <source>找不到关卡。</source>
            <translation>Das Level wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>马步冲拳</source>
            <translation>Reiterstand-Fauststöße</translation>
        </message>
        <message>
            <source>上格下挡</source>
            <translation>Hohe und tiefe Abwehr</translation>
        </message>
        <message>
            <source>侧踢组合</source>
            <translation>Seitkick-Kombination</translation>
        </message>
        <message>
            <source>开合跳</source>
            <translation>Hampel­männer</translation>
        </message>
        <message>
            <source>深蹲</source>
            <translation>Kniebeugen</translation>
        </message>
        <message>
            <source>举臂</source>
            <translation>Armheben</translation>
        </message>
        <message>
            <source>视频太长：按此视频的帧率，自定义关卡最长可容纳 %lld 分钟的视频。请剪短后再导入。</source>
            <translation>Das Video ist zu lang: Bei der Bildrate dieses Videos fasst ein eigenes Level höchstens %lld Minuten Video. Bitte kürzen Sie es und importieren Sie es erneut.</translation>
        </message>
        <message>
            <source>视频画面太大，无法分析。请使用画面不超过 4096×4096 像素的视频。</source>
            <translation>Das Bild des Videos ist zu groß für die Analyse. Bitte verwenden Sie ein Video mit höchstens 4096×4096 Pixeln.</translation>
        </message>
        <message>
            <source>视频文件不完整：只能读取其中的一部分。请使用完整的视频文件。</source>
            <translation>Die Videodatei ist unvollständig: Nur ein Teil davon kann gelesen werden. Bitte verwenden Sie die vollständige Videodatei.</translation>
        </message>
        <message>
            <source>正在载入关卡…</source>
            <translation>Level wird geladen…</translation>
        </message>
        <message>
            <source>完成</source>
            <comment>step completed</comment>
            <translation>Fertig</translation>
        </message>
    </context>
</TS>
