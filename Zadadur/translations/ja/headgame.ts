<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>%@操控</source>
            <translation>%@で操作</translation>
        </message>
        <message>
            <source>请按提示完成新手教学。</source>
            <translation>案内に従ってチュートリアルを完了してください。</translation>
        </message>
        <message>
            <source>无法访问摄像头</source>
            <translation>カメラにアクセスできません</translation>
        </message>
        <message>
            <source>摄像头输入创建失败</source>
            <translation>カメラ入力を作成できませんでした</translation>
        </message>
        <message>
            <source>人脸检测失败</source>
            <translation>顔の検出に失敗しました</translation>
        </message>
        <message>
            <source>检测错误: %@</source>
            <translation>検出エラー: %@</translation>
        </message>
    </context>
</TS>
