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
            <source>动作数据无法读取。</source>
            <translation>Couldn't read the pose data.</translation>
        </message>
        <message>
            <source>视频无法播放。</source>
            <translation>The video can't be played.</translation>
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
        <message>
            <source>关卡选择</source>
            <translation>Select a Level</translation>
        </message>
        <message>
            <source>导入视频</source>
            <translation>Import Video</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Custom</translation>
        </message>
        <message>
            <source>删除关卡</source>
            <translation>Delete Level</translation>
        </message>
        <message>
            <source>选择要导入的视频</source>
            <translation>Choose a Video to Import</translation>
        </message>
        <message>
            <source>视频</source>
            <translation>Videos</translation>
        </message>
        <message>
            <source>视频导入与分析</source>
            <translation>Video Import and Analysis</translation>
        </message>
        <message>
            <source>准备中…</source>
            <translation>Preparing…</translation>
        </message>
        <message numerus="yes">
            <source>已处理 %d 帧</source>
            <translation>
                <numerusform>%d frame processed</numerusform>
                <numerusform>%d frames processed</numerusform>
            </translation>
        </message>
        <message>
            <source>第 %d / %d 帧</source>
            <translation>Frame %d of %d</translation>
        </message>
        <message>
            <source>已用时 %@</source>
            <translation>Elapsed %@</translation>
        </message>
        <message>
            <source>正在分析视频中的人体关键点……</source>
            <translation>Analysing the body landmarks in the video…</translation>
        </message>
        <message>
            <source>⚠️ 分析进行中，退出 Zadadur 将中止分析</source>
            <translation>⚠️ Analysis in progress; quitting Zadadur will stop it</translation>
        </message>
        <message>
            <source>导入成功</source>
            <translation>Import Succeeded</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>Done</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>Retry</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>无法准备视频：</source>
            <translation>Couldn't prepare the video: </translation>
        </message>
        <message>
            <source>存储失败：</source>
            <translation>Couldn't save: </translation>
        </message>
        <message>
            <source>分析失败：</source>
            <translation>Analysis failed: </translation>
        </message>
        <message>
            <source>无法读取视频文件。请确认文件未损坏且格式受支持。</source>
            <translation>Can't read the video file. Make sure it isn't damaged and its format is supported.</translation>
        </message>
        <message>
            <source>视觉分析功能不可用。</source>
            <translation>Vision analysis is not available.</translation>
        </message>
        <message>
            <source>视频中未检测到人物。请使用包含人体动作的视频。</source>
            <translation>No person was found in the video. Please use a video that shows body movement.</translation>
        </message>
        <message>
            <source>所选项目不是普通文件。</source>
            <translation>The chosen item is not a regular file.</translation>
        </message>
        <message>
            <source>无法写入文件。</source>
            <translation>A file couldn't be written.</translation>
        </message>
        <message>
            <source>未知错误。</source>
            <translation>Unknown error.</translation>
        </message>
        <message>
            <source>无法复制视频文件。</source>
            <translation>The video file couldn't be copied.</translation>
        </message>
        <message>
            <source>无法写入关卡信息。</source>
            <translation>The level's details couldn't be written.</translation>
        </message>
        <message>
            <source>无法写入姿态数据。</source>
            <translation>The pose data couldn't be written.</translation>
        </message>
        <message>
            <source>不支持此视频文件的扩展名。</source>
            <translation>This video file's extension isn't supported.</translation>
        </message>
        <message>
            <source>找不到关卡。</source>
            <translation>The level can't be found.</translation>
        </message>
        <message>
            <source>马步冲拳</source>
            <translation>Horse Stance Punches</translation>
        </message>
        <message>
            <source>上格下挡</source>
            <translation>High and Low Blocks</translation>
        </message>
        <message>
            <source>侧踢组合</source>
            <translation>Side Kick Combo</translation>
        </message>
        <message>
            <source>开合跳</source>
            <translation>Jumping Jacks</translation>
        </message>
        <message>
            <source>深蹲</source>
            <translation>Squats</translation>
        </message>
        <message>
            <source>举臂</source>
            <translation>Arm Raises</translation>
        </message>
        <message>
            <source>视频太长：按此视频的帧率，自定义关卡最长可容纳 %lld 分钟的视频。请剪短后再导入。</source>
            <translation>The video is too long: at this video's frame rate, a custom level holds at most %lld minutes of video. Please shorten it and import it again.</translation>
        </message>
        <message>
            <source>视频画面太大，无法分析。请使用画面不超过 4096×4096 像素的视频。</source>
            <translation>The video's picture is too large to analyse. Please use a video whose picture is at most 4096×4096 pixels.</translation>
        </message>
        <message>
            <source>视频文件不完整：只能读取其中的一部分。请使用完整的视频文件。</source>
            <translation>The video file is incomplete: only part of it can be read. Please use the complete video file.</translation>
        </message>
        <message>
            <source>正在载入关卡…</source>
            <translation>Loading the level…</translation>
        </message>
        <message>
            <source>完成</source>
            <comment>step completed</comment>
            <translation>Done</translation>
        </message>
    </context>
</TS>
