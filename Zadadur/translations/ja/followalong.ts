<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>请全身入镜</source>
            <translation>全身がカメラに映るようにしてください</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内并保持开始</source>
            <translation>どちらかの手首を円の中に入れ、そのまま保持すると開始します</translation>
        </message>
        <message>
            <source>无法计算身高：请确保识别到眼睛和脚踝</source>
            <translation>身長を測定できません：目と足首が映っていることを確認してください</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内开始</source>
            <translation>どちらかの手首を円の中に入れると開始します</translation>
        </message>
        <message>
            <source>pose 数据解析失败：</source>
            <translation>ポーズデータを読み込めませんでした：</translation>
        </message>
        <message>
            <source>视频无法播放：</source>
            <translation>動画を再生できません：</translation>
        </message>
        <message>
            <source>请全身入镜
将任意手腕移动到圆圈内并保持开始</source>
            <translation>全身がカメラに映るようにしてください
どちらかの手首を円の中に入れ、そのまま保持すると開始します</translation>
        </message>
        <message>
            <source>+%lld</source>
            <translation>+%lld</translation>
        </message>
        <message>
            <source>Score: %lld</source>
            <translation>スコア: %lld</translation>
        </message>
        <message>
            <source>COMBO ×%lld</source>
            <translation>COMBO ×%lld</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>サイズ</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>プレビューを表示</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>プレビューを隠す</translation>
        </message>
        <message>
            <source>摄像头预览</source>
            <translation>カメラプレビュー</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>読み込みに失敗しました</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>连击 ×%lld</source>
            <translation>コンボ ×%lld</translation>
        </message>
        <message>
            <source>Dance 视频跟练需要使用相机识别全身动作。</source>
            <translation>Dance の動画トレーニングでは、全身の動きを認識するためにカメラを使用します。</translation>
        </message>
        <message>
            <source>Kung Fu 视频跟练需要使用相机识别全身动作。</source>
            <translation>Kung Fu の動画トレーニングでは、全身の動きを認識するためにカメラを使用します。</translation>
        </message>
        <message>
            <source>Work out 视频跟练需要使用相机识别全身动作。</source>
            <translation>Work out の動画トレーニングでは、全身の動きを認識するためにカメラを使用します。</translation>
        </message>
    </context>
</TS>
