<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待人体姿态...</source>
            <translation>신체 자세를 기다리는 중…</translation>
        </message>
        <message>
            <source>自然站立准备</source>
            <translation>자연스럽게 서서 준비하세요</translation>
        </message>
        <message>
            <source>开始跑酷</source>
            <translation>달리기 시작</translation>
        </message>
        <message>
            <source>自然站立校准中</source>
            <translation>보정 중: 자연스럽게 서 있으세요</translation>
        </message>
        <message>
            <source>自然站立校准中...</source>
            <translation>보정 중: 자연스럽게 서 있으세요…</translation>
        </message>
        <message>
            <source>未检测到人体姿态</source>
            <translation>신체 자세가 감지되지 않습니다</translation>
        </message>
        <message>
            <source>画面恢复后继续</source>
            <translation>화면에 다시 들어오면 달리기가 이어집니다</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>머리 자세가 돌아오면 달리기가 이어집니다</translation>
        </message>
        <message>
            <source>等待有效 AirPods 头部姿态</source>
            <translation>유효한 AirPods 머리 자세를 기다리는 중</translation>
        </message>
        <message>
            <source>向左变道</source>
            <translation>왼쪽 차선으로 이동</translation>
        </message>
        <message>
            <source>向右变道</source>
            <translation>오른쪽 차선으로 이동</translation>
        </message>
        <message>
            <source>跳跃</source>
            <translation>점프</translation>
        </message>
        <message>
            <source>下蹲</source>
            <translation>웅크리기</translation>
        </message>
        <message>
            <source>完成深圳马拉松 42.195 km</source>
            <translation>선전 마라톤 42.195 km 완주</translation>
        </message>
        <message>
            <source>跑酷终止</source>
            <translation>달리기 종료</translation>
        </message>
        <message>
            <source>撞上横杆</source>
            <translation>위쪽 바에 부딪혔습니다</translation>
        </message>
        <message>
            <source>撞上低栏</source>
            <translation>낮은 허들에 부딪혔습니다</translation>
        </message>
        <message>
            <source>需要%@，当前是%@</source>
            <translation>필요한 동작: %@. 실제 동작: %@</translation>
        </message>
        <message>
            <source>冲出跑道</source>
            <translation>트랙을 벗어났습니다</translation>
        </message>
        <message>
            <source>障碍 %@</source>
            <translation>장애물 %@</translation>
        </message>
        <message>
            <source>请授权摄像头以识别全身姿态。</source>
            <translation>전신 자세를 인식할 수 있도록 카메라 접근을 허용하세요.</translation>
        </message>
        <message>
            <source>相机权限不可用，请在桌面环境的设置中允许访问。</source>
            <translation>카메라를 사용할 수 없습니다. 데스크톱 환경 설정에서 접근을 허용하세요.</translation>
        </message>
        <message>
            <source>已授权</source>
            <translation>허용됨</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>카메라 권한 상태를 알 수 없음</translation>
        </message>
        <message>
            <source>动作锁定：%@</source>
            <translation>동작 잠김: %@</translation>
        </message>
        <message>
            <source>AirPods 动作：%@</source>
            <translation>AirPods 동작: %@</translation>
        </message>
        <message>
            <source>自动化动作：%@</source>
            <translation>자동화 동작: %@</translation>
        </message>
        <message>
            <source>自动化输入：%@</source>
            <translation>자동화 입력: %@</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>일시정지됨</translation>
        </message>
        <message>
            <source>等待选择操控方式</source>
            <translation>조작 방식 선택을 기다리는 중</translation>
        </message>
        <message>
            <source>请选择摄像头或 AirPods</source>
            <translation>카메라 또는 AirPods를 선택하세요</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>정지됨</translation>
        </message>
        <message>
            <source>请让肩部和髋部完整入镜，站稳片刻以启用跳跃</source>
            <translation>어깨와 엉덩이가 화면에 들어오게 하고 잠시 가만히 서 있으면 점프가 활성화됩니다</translation>
        </message>
        <message>
            <source>体感输入：向左变道</source>
            <translation>모션 입력: 왼쪽 차선으로</translation>
        </message>
        <message>
            <source>体感输入：向右变道</source>
            <translation>모션 입력: 오른쪽 차선으로</translation>
        </message>
        <message>
            <source>站立已确认</source>
            <translation>선 자세 확인됨</translation>
        </message>
        <message>
            <source>站立检测中</source>
            <translation>선 자세 확인 중</translation>
        </message>
        <message>
            <source>体感输入：跳跃</source>
            <translation>모션 입력: 점프</translation>
        </message>
        <message>
            <source>体感输入：下蹲</source>
            <translation>모션 입력: 웅크리기</translation>
        </message>
        <message>
            <source>摆动跑步</source>
            <translation>팔을 흔들며 달리세요</translation>
        </message>
        <message>
            <source>站立，角色已停止</source>
            <translation>서 있음: 러너가 멈췄습니다</translation>
        </message>
        <message>
            <source>动作冷却中</source>
            <translation>동작 재사용 대기 중</translation>
        </message>
        <message>
            <source>继续跑酷</source>
            <translation>계속 달리세요</translation>
        </message>
        <message>
            <source>摄像头尚未就绪</source>
            <translation>카메라가 아직 준비되지 않았습니다</translation>
        </message>
        <message>
            <source>相机异常：%@</source>
            <translation>카메라 오류: %@</translation>
        </message>
        <message>
            <source>左右操控已镜像</source>
            <translation>좌우 조작 반전됨</translation>
        </message>
        <message>
            <source>左右操控默认方向</source>
            <translation>좌우 조작 기본 방향</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods 보정 완료</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>AirPods 머리 자세가 감지되지 않습니다</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>AirPods 입력: %@</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>AirPods 오류: %@</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth 설정 열기</translation>
        </message>
        <message>
            <source>已切换为纯 AirPods 漂移补偿</source>
            <translation>AirPods 전용 드리프트 보정으로 전환했습니다</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>카메라 보조 보정이 켜져 있습니다</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>사용 가능한 카메라를 찾을 수 없습니다</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>키보드 디버그 · 카메라 꺼짐</translation>
        </message>
        <message>
            <source>按住 W 跑步，按住 Shift 加速巡览</source>
            <translation>W를 누르고 있으면 달리고, Shift를 누르고 있으면 빠르게 이동합니다</translation>
        </message>
        <message>
            <source>体感模式需要相机权限</source>
            <translation>모션 조작에는 카메라 접근이 필요합니다</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>개인정보 보호 설정 열기</translation>
        </message>
        <message>
            <source>PAUSE</source>
            <translation>일시정지</translation>
        </message>
        <message>
            <source>RUN</source>
            <translation>달리기</translation>
        </message>
        <message>
            <source>FALL</source>
            <translation>넘어짐</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>정지</translation>
        </message>
        <message>
            <source>原地摆臂、抬膝开始跑步 · 左右倾斜变道</source>
            <translation>제자리에서 팔을 흔들고 무릎을 들어 달리기 · 좌우로 기울여 차선 변경</translation>
        </message>
        <message>
            <source>前方：</source>
            <translation>앞쪽: </translation>
        </message>
        <message>
            <source>保持节奏</source>
            <translation>페이스를 유지하세요</translation>
        </message>
        <message>
            <source>站立</source>
            <translation>서 있음</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>감지 중</translation>
        </message>
        <message>
            <source>跑酷场景加载失败</source>
            <translation>달리기 장면을 불러오지 못했습니다</translation>
        </message>
        <message>
            <source>MARATHON FINISHED</source>
            <translation>마라톤 완주</translation>
        </message>
        <message>
            <source>RUN FAILED</source>
            <translation>달리기 실패</translation>
        </message>
        <message>
            <source>得分</source>
            <translation>점수</translation>
        </message>
        <message>
            <source>距离</source>
            <translation>거리</translation>
        </message>
        <message>
            <source>通过</source>
            <translation>통과</translation>
        </message>
        <message>
            <source>zavir</source>
            <translation>zavir</translation>
        </message>
        <message>
            <source>跑步数据</source>
            <translation>달리기 기록</translation>
        </message>
        <message>
            <source>通过障碍</source>
            <translation>통과한 장애물</translation>
        </message>
        <message>
            <source>左右倾斜变道 · 摆臂抬膝跑步 · 双脚同步跳起 · 静止即停</source>
            <translation>좌우로 기울여 차선 변경 · 팔을 흔들고 무릎을 들어 달리기 · 두 발로 동시에 점프 · 가만히 서면 정지</translation>
        </message>
        <message>
            <source>头部姿态变道、跳跃和下蹲 · 固定巡航速度</source>
            <translation>머리 자세로 차선 변경, 점프, 웅크리기 · 일정한 순항 속도</translation>
        </message>
    </context>
</TS>
