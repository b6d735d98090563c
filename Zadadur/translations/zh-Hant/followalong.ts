<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>请全身入镜</source>
            <translation>請全身入鏡</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内并保持开始</source>
            <translation>將任意手腕移動到圓圈內並保持開始</translation>
        </message>
        <message>
            <source>无法计算身高：请确保识别到眼睛和脚踝</source>
            <translation>無法計算身高：請確保辨識到眼睛和腳踝</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内开始</source>
            <translation>將任意手腕移動到圓圈內開始</translation>
        </message>
        <message>
            <source>pose 数据解析失败：</source>
            <translation>pose 資料解析失敗：</translation>
        </message>
        <message>
            <source>视频无法播放：</source>
            <translation>影片無法播放：</translation>
        </message>
        <message>
            <source>请全身入镜
将任意手腕移动到圆圈内并保持开始</source>
            <translation>請全身入鏡
將任意手腕移動到圓圈內並保持開始</translation>
        </message>
        <message>
            <source>+%lld</source>
            <translation>+%lld</translation>
        </message>
        <message>
            <source>Score: %lld</source>
            <translation>得分：%lld</translation>
        </message>
        <message>
            <source>COMBO ×%lld</source>
            <translation>COMBO ×%lld</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>縮放</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>顯示預覽</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>隱藏預覽</translation>
        </message>
        <message>
            <source>摄像头预览</source>
            <translation>攝影機預覽</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>載入失敗</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>连击 ×%lld</source>
            <translation>連擊 ×%lld</translation>
        </message>
        <message>
            <source>Dance 视频跟练需要使用相机识别全身动作。</source>
            <translation>Dance 影片跟練需要使用相機辨識全身動作。</translation>
        </message>
        <message>
            <source>Kung Fu 视频跟练需要使用相机识别全身动作。</source>
            <translation>Kung Fu 影片跟練需要使用相機辨識全身動作。</translation>
        </message>
        <message>
            <source>Work out 视频跟练需要使用相机识别全身动作。</source>
            <translation>Work out 影片跟練需要使用相機辨識全身動作。</translation>
        </message>
    </context>
</TS>
