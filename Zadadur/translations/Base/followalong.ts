<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>请全身入镜</source>
            <translation>Fit your whole body in the frame</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内并保持开始</source>
            <translation>Move either wrist into the circle and hold it to start</translation>
        </message>
        <message>
            <source>无法计算身高：请确保识别到眼睛和脚踝</source>
            <translation>Can't measure your height: make sure your eyes and ankles are visible</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内开始</source>
            <translation>Move either wrist into the circle to start</translation>
        </message>
        <message>
            <source>pose 数据解析失败：</source>
            <translation>Couldn't read the pose data: </translation>
        </message>
        <message>
            <source>视频无法播放：</source>
            <translation>The video can't be played: </translation>
        </message>
        <message>
            <source>请全身入镜
将任意手腕移动到圆圈内并保持开始</source>
            <translation>Fit your whole body in the frame
Move either wrist into the circle and hold it to start</translation>
        </message>
        <message>
            <source>+%lld</source>
            <translation>+%lld</translation>
        </message>
        <message>
            <source>Score: %lld</source>
            <translation>Score: %lld</translation>
        </message>
        <message>
            <source>COMBO ×%lld</source>
            <translation>COMBO ×%lld</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>Scale</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>Show Preview</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>Hide Preview</translation>
        </message>
        <message>
            <source>摄像头预览</source>
            <translation>Camera Preview</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Failed to Load</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>连击 ×%lld</source>
            <translation>Combo ×%lld</translation>
        </message>
        <message>
            <source>Dance 视频跟练需要使用相机识别全身动作。</source>
            <translation>Dance follow-along needs the camera to recognise your whole body.</translation>
        </message>
        <message>
            <source>Kung Fu 视频跟练需要使用相机识别全身动作。</source>
            <translation>Kung Fu follow-along needs the camera to recognise your whole body.</translation>
        </message>
        <message>
            <source>Work out 视频跟练需要使用相机识别全身动作。</source>
            <translation>Work out follow-along needs the camera to recognise your whole body.</translation>
        </message>
    </context>
</TS>
