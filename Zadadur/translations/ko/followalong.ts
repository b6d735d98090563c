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
            <source>动作数据无法读取。</source>
            <translation>포즈 데이터를 읽지 못했습니다.</translation>
        </message>
        <message>
            <source>视频无法播放。</source>
            <translation>동영상을 재생할 수 없습니다.</translation>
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
        <message>
            <source>关卡选择</source>
            <translation>레벨 선택</translation>
        </message>
        <message>
            <source>导入视频</source>
            <translation>영상 가져오기</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>사용자 지정</translation>
        </message>
        <message>
            <source>删除关卡</source>
            <translation>레벨 삭제</translation>
        </message>
        <message>
            <source>选择要导入的视频</source>
            <translation>가져올 영상을 선택하세요</translation>
        </message>
        <message>
            <source>视频</source>
            <translation>영상</translation>
        </message>
        <message>
            <source>视频导入与分析</source>
            <translation>영상 가져오기 및 분석</translation>
        </message>
        <message>
            <source>准备中…</source>
            <translation>준비 중…</translation>
        </message>
        <message numerus="yes">
            <source>已处理 %d 帧</source>
            <translation>
                <numerusform>%d프레임 처리됨</numerusform>
            </translation>
        </message>
        <message>
            <source>第 %d / %d 帧</source>
            <translation>%d / %d 프레임</translation>
        </message>
        <message>
            <source>已用时 %@</source>
            <translation>경과 시간 %@</translation>
        </message>
        <message>
            <source>正在分析视频中的人体关键点……</source>
            <translation>영상 속 신체 키포인트를 분석하는 중…</translation>
        </message>
        <message>
            <source>⚠️ 分析进行中，退出 Zadadur 将中止分析</source>
            <translation>⚠️ 분석이 진행 중입니다. Zadadur를 종료하면 분석이 중단됩니다</translation>
        </message>
        <message>
            <source>导入成功</source>
            <translation>가져오기 완료</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>다시 시도</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>无法准备视频：</source>
            <translation>영상을 준비할 수 없습니다: </translation>
        </message>
        <message>
            <source>存储失败：</source>
            <translation>저장하지 못했습니다: </translation>
        </message>
        <message>
            <source>分析失败：</source>
            <translation>분석에 실패했습니다: </translation>
        </message>
        <message>
            <source>无法读取视频文件。请确认文件未损坏且格式受支持。</source>
            <translation>영상 파일을 읽을 수 없습니다. 파일이 손상되지 않았고 지원되는 형식인지 확인하세요.</translation>
        </message>
        <message>
            <source>视觉分析功能不可用。</source>
            <translation>비전 분석 기능을 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>视频中未检测到人物。请使用包含人体动作的视频。</source>
            <translation>영상에서 사람이 감지되지 않았습니다. 신체 동작이 담긴 영상을 사용하세요.</translation>
        </message>
        <message>
            <source>所选项目不是普通文件。</source>
            <translation>선택한 항목이 일반 파일이 아닙니다.</translation>
        </message>
        <message>
            <source>无法写入文件。</source>
            <translation>파일을 쓸 수 없습니다.</translation>
        </message>
        <message>
            <source>未知错误。</source>
            <translation>알 수 없는 오류입니다.</translation>
        </message>
        <message>
            <source>无法复制视频文件。</source>
            <translation>영상 파일을 복사할 수 없습니다.</translation>
        </message>
        <message>
            <source>无法写入关卡信息。</source>
            <translation>레벨 정보를 쓸 수 없습니다.</translation>
        </message>
        <message>
            <source>无法写入姿态数据。</source>
            <translation>자세 데이터를 쓸 수 없습니다.</translation>
        </message>
        <message>
            <source>不支持此视频文件的扩展名。</source>
            <translation>이 영상 파일의 확장자는 지원되지 않습니다.</translation>
        </message>
        <message>
            <source>找不到关卡。</source>
            <translation>레벨을 찾을 수 없습니다.</translation>
        </message>
        <message>
            <source>马步冲拳</source>
            <translation>마보 지르기</translation>
        </message>
        <message>
            <source>上格下挡</source>
            <translation>상단 막기와 하단 막기</translation>
        </message>
        <message>
            <source>侧踢组合</source>
            <translation>옆차기 연속 동작</translation>
        </message>
        <message>
            <source>开合跳</source>
            <translation>팔벌려 뛰기</translation>
        </message>
        <message>
            <source>深蹲</source>
            <translation>스쿼트</translation>
        </message>
        <message>
            <source>举臂</source>
            <translation>팔 들어올리기</translation>
        </message>
        <message>
            <source>视频太长：按此视频的帧率，自定义关卡最长可容纳 %lld 分钟的视频。请剪短后再导入。</source>
            <translation>영상이 너무 깁니다. 이 영상의 프레임 속도로는 사용자 지정 레벨에 최대 %lld분 길이의 영상만 담을 수 있습니다. 영상을 줄인 뒤 다시 가져오세요.</translation>
        </message>
        <message>
            <source>视频画面太大，无法分析。请使用画面不超过 4096×4096 像素的视频。</source>
            <translation>영상 화면이 너무 커서 분석할 수 없습니다. 화면이 4096×4096 픽셀 이하인 영상을 사용하세요.</translation>
        </message>
        <message>
            <source>视频文件不完整：只能读取其中的一部分。请使用完整的视频文件。</source>
            <translation>영상 파일이 불완전합니다. 일부만 읽을 수 있습니다. 완전한 영상 파일을 사용하세요.</translation>
        </message>
        <message>
            <source>正在载入关卡…</source>
            <translation>레벨을 불러오는 중…</translation>
        </message>
        <message>
            <source>完成</source>
            <comment>step completed</comment>
            <translation>완료</translation>
        </message>
    </context>
</TS>
