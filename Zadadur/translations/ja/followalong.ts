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
            <source>动作数据无法读取。</source>
            <translation>ポーズデータを読み込めませんでした。</translation>
        </message>
        <message>
            <source>视频无法播放。</source>
            <translation>動画を再生できません。</translation>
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
        <message>
            <source>关卡选择</source>
            <translation>レベルを選択</translation>
        </message>
        <message>
            <source>导入视频</source>
            <translation>動画を読み込む</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>カスタム</translation>
        </message>
        <message>
            <source>删除关卡</source>
            <translation>レベルを削除</translation>
        </message>
        <message>
            <source>选择要导入的视频</source>
            <translation>読み込む動画を選択</translation>
        </message>
        <message>
            <source>视频</source>
            <translation>動画</translation>
        </message>
        <message>
            <source>视频导入与分析</source>
            <translation>動画の読み込みと分析</translation>
        </message>
        <message>
            <source>准备中…</source>
            <translation>準備中…</translation>
        </message>
        <message numerus="yes">
            <source>已处理 %d 帧</source>
            <translation>
                <numerusform>%d フレームを処理しました</numerusform>
            </translation>
        </message>
        <message>
            <source>第 %d / %d 帧</source>
            <translation>%d / %d フレーム</translation>
        </message>
        <message>
            <source>已用时 %@</source>
            <translation>経過時間 %@</translation>
        </message>
        <message>
            <source>正在分析视频中的人体关键点……</source>
            <translation>動画内の人体のキーポイントを分析しています…</translation>
        </message>
        <message>
            <source>⚠️ 分析进行中，退出 Zadadur 将中止分析</source>
            <translation>⚠️ 分析中です。Zadadur を終了すると分析は中止されます</translation>
        </message>
        <message>
            <source>导入成功</source>
            <translation>読み込みが完了しました</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>再試行</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>无法准备视频：</source>
            <translation>動画を準備できませんでした：</translation>
        </message>
        <message>
            <source>存储失败：</source>
            <translation>保存できませんでした：</translation>
        </message>
        <message>
            <source>分析失败：</source>
            <translation>分析に失敗しました：</translation>
        </message>
        <message>
            <source>无法读取视频文件。请确认文件未损坏且格式受支持。</source>
            <translation>動画ファイルを読み込めません。ファイルが破損しておらず、対応している形式であることを確認してください。</translation>
        </message>
        <message>
            <source>视觉分析功能不可用。</source>
            <translation>映像分析機能を利用できません。</translation>
        </message>
        <message>
            <source>视频中未检测到人物。请使用包含人体动作的视频。</source>
            <translation>動画に人物が検出されませんでした。体の動きが映っている動画を使用してください。</translation>
        </message>
        <message>
            <source>所选项目不是普通文件。</source>
            <translation>選択した項目は通常のファイルではありません。</translation>
        </message>
        <message>
            <source>无法写入文件。</source>
            <translation>ファイルを書き込めませんでした。</translation>
        </message>
        <message>
            <source>未知错误。</source>
            <translation>不明なエラーです。</translation>
        </message>
        <message>
            <source>无法复制视频文件。</source>
            <translation>動画ファイルをコピーできませんでした。</translation>
        </message>
        <message>
            <source>无法写入关卡信息。</source>
            <translation>レベル情報を書き込めませんでした。</translation>
        </message>
        <message>
            <source>无法写入姿态数据。</source>
            <translation>ポーズデータを書き込めませんでした。</translation>
        </message>
        <message>
            <source>不支持此视频文件的扩展名。</source>
            <translation>この動画ファイルの拡張子には対応していません。</translation>
        </message>
        <message>
            <source>找不到关卡。</source>
            <translation>レベルが見つかりません。</translation>
        </message>
        <message>
            <source>马步冲拳</source>
            <translation>馬歩突き</translation>
        </message>
        <message>
            <source>上格下挡</source>
            <translation>上段受け・下段払い</translation>
        </message>
        <message>
            <source>侧踢组合</source>
            <translation>横蹴りコンビネーション</translation>
        </message>
        <message>
            <source>开合跳</source>
            <translation>ジャンピングジャック</translation>
        </message>
        <message>
            <source>深蹲</source>
            <translation>スクワット</translation>
        </message>
        <message>
            <source>举臂</source>
            <translation>腕上げ</translation>
        </message>
        <message>
            <source>视频太长：按此视频的帧率，自定义关卡最长可容纳 %lld 分钟的视频。请剪短后再导入。</source>
            <translation>動画が長すぎます。この動画のフレームレートでは、カスタムレベルに入る動画は最長 %lld 分です。短くしてからもう一度読み込んでください。</translation>
        </message>
        <message>
            <source>视频画面太大，无法分析。请使用画面不超过 4096×4096 像素的视频。</source>
            <translation>動画の画面が大きすぎて分析できません。画面が 4096×4096 ピクセル以下の動画を使用してください。</translation>
        </message>
        <message>
            <source>视频文件不完整：只能读取其中的一部分。请使用完整的视频文件。</source>
            <translation>動画ファイルが不完全です。一部しか読み込めません。完全な動画ファイルを使用してください。</translation>
        </message>
        <message>
            <source>正在载入关卡…</source>
            <translation>レベルを読み込み中…</translation>
        </message>
        <message>
            <source>完成</source>
            <comment>step completed</comment>
            <translation>完了</translation>
        </message>
    </context>
</TS>
