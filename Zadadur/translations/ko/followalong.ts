<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>请全身入镜</source>
            <translation>전신이 화면에 들어오게 하세요</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内并保持开始</source>
            <translation>한쪽 손목을 원 안으로 옮긴 채 유지하면 시작합니다</translation>
        </message>
        <message>
            <source>无法计算身高：请确保识别到眼睛和脚踝</source>
            <translation>키를 측정할 수 없습니다: 눈과 발목이 보이는지 확인하세요</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内开始</source>
            <translation>한쪽 손목을 원 안으로 옮기면 시작합니다</translation>
        </message>
        <message>
            <source>pose 数据解析失败：</source>
            <translation>포즈 데이터를 읽지 못했습니다: </translation>
        </message>
        <message>
            <source>视频无法播放：</source>
            <translation>동영상을 재생할 수 없습니다: </translation>
        </message>
        <message>
            <source>请全身入镜
将任意手腕移动到圆圈内并保持开始</source>
            <translation>전신이 화면에 들어오게 하세요
한쪽 손목을 원 안으로 옮긴 채 유지하면 시작합니다</translation>
        </message>
        <message>
            <source>+%lld</source>
            <translation>+%lld</translation>
        </message>
        <message>
            <source>Score: %lld</source>
            <translation>점수: %lld</translation>
        </message>
        <message>
            <source>COMBO ×%lld</source>
            <translation>COMBO ×%lld</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>크기</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>미리보기 표시</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>미리보기 숨기기</translation>
        </message>
        <message>
            <source>摄像头预览</source>
            <translation>카메라 미리보기</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>불러오지 못했습니다</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>连击 ×%lld</source>
            <translation>콤보 ×%lld</translation>
        </message>
        <message>
            <source>Dance 视频跟练需要使用相机识别全身动作。</source>
            <translation>Dance 영상 따라하기는 전신 동작을 인식하기 위해 카메라가 필요합니다.</translation>
        </message>
        <message>
            <source>Kung Fu 视频跟练需要使用相机识别全身动作。</source>
            <translation>Kung Fu 영상 따라하기는 전신 동작을 인식하기 위해 카메라가 필요합니다.</translation>
        </message>
        <message>
            <source>Work out 视频跟练需要使用相机识别全身动作。</source>
            <translation>Work out 영상 따라하기는 전신 동작을 인식하기 위해 카메라가 필요합니다.</translation>
        </message>
    </context>
</TS>
