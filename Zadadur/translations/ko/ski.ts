<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>Ski Scene Failed to Load</source>
            <translation>스키 장면을 불러오지 못했습니다</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>나가기</translation>
        </message>
        <message>
            <source>Retry and Start New Run</source>
            <translation>다시 시도하고 새 런 시작</translation>
        </message>
        <message>
            <source>Camera Access Required</source>
            <translation>카메라 접근 필요</translation>
        </message>
        <message>
            <source>Use AirPods</source>
            <translation>AirPods 사용</translation>
        </message>
        <message>
            <source>Allow Camera</source>
            <translation>카메라 허용</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>설정 열기</translation>
        </message>
        <message>
            <source>Hit a tree</source>
            <translation>나무에 부딪혔습니다</translation>
        </message>
        <message>
            <source>Hit a rock</source>
            <translation>바위에 부딪혔습니다</translation>
        </message>
        <message>
            <source>Hit the gate</source>
            <translation>게이트에 부딪혔습니다</translation>
        </message>
        <message>
            <source>Hit a fallen log</source>
            <translation>쓰러진 통나무에 부딪혔습니다</translation>
        </message>
        <message>
            <source>Left the course</source>
            <translation>코스를 벗어났습니다</translation>
        </message>
        <message>
            <source>Run over</source>
            <translation>이번 런 종료</translation>
        </message>
        <message>
            <source>Waiting for control selection</source>
            <translation>조작 방식 선택을 기다리는 중</translation>
        </message>
        <message>
            <source>Choose Camera or AirPods</source>
            <translation>카메라 또는 AirPods를 선택하세요</translation>
        </message>
        <message>
            <source>Face the camera and stand naturally with arms uncrossed to calibrate…</source>
            <translation>카메라를 향해 팔짱을 끼지 말고 자연스럽게 서서 보정하세요…</translation>
        </message>
        <message>
            <source>Keyboard debug · Camera off</source>
            <translation>키보드 디버그 · 카메라 꺼짐</translation>
        </message>
        <message>
            <source>AirPods calibrated</source>
            <translation>AirPods 보정 완료</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>일시정지됨</translation>
        </message>
        <message>
            <source>Getting back up…</source>
            <translation>다시 일어나는 중…</translation>
        </message>
        <message>
            <source>Ski patrol rescue in progress…</source>
            <translation>스키 구조대가 구조 중…</translation>
        </message>
        <message>
            <source>No body pose detected. The game will resume when tracking returns.</source>
            <translation>신체 자세가 감지되지 않습니다. 추적이 돌아오면 게임이 이어집니다.</translation>
        </message>
        <message>
            <source>Stand naturally with arms uncrossed to calibrate 2D controls…</source>
            <translation>팔짱을 끼지 말고 자연스럽게 서서 2D 조작을 보정하세요…</translation>
        </message>
        <message>
            <source>Keep your pelvis and an arm visible</source>
            <translation>골반과 한쪽 팔이 보이게 하세요</translation>
        </message>
        <message>
            <source>Stand facing the camera with your shoulders and hips visible</source>
            <translation>카메라를 향해 서서 어깨와 엉덩이가 보이게 하세요</translation>
        </message>
        <message>
            <source>Stand naturally and return your arms to the center</source>
            <translation>자연스럽게 서서 두 팔을 몸 가운데로 되돌리세요</translation>
        </message>
        <message>
            <source>Body input: Jump</source>
            <translation>신체 입력: 점프</translation>
        </message>
        <message>
            <source>Body input: Full squat</source>
            <translation>신체 입력: 풀 스쿼트</translation>
        </message>
        <message>
            <source>Body input: Centered</source>
            <translation>신체 입력: 가운데</translation>
        </message>
        <message>
            <source>Body input: Turn left</source>
            <translation>신체 입력: 왼쪽 회전</translation>
        </message>
        <message>
            <source>Body input: Turn right</source>
            <translation>신체 입력: 오른쪽 회전</translation>
        </message>
        <message>
            <source>No AirPods head pose detected</source>
            <translation>AirPods 머리 자세가 감지되지 않습니다</translation>
        </message>
        <message>
            <source>AirPods: holding left turn</source>
            <translation>AirPods: 왼쪽 회전 유지 중</translation>
        </message>
        <message>
            <source>AirPods: holding right turn</source>
            <translation>AirPods: 오른쪽 회전 유지 중</translation>
        </message>
        <message>
            <source>AirPods tilt: centered</source>
            <translation>AirPods 기울기: 가운데</translation>
        </message>
        <message>
            <source>AirPods input: %@</source>
            <translation>AirPods 입력: %@</translation>
        </message>
        <message>
            <source>level, facing left</source>
            <translation>수평, 왼쪽을 향함</translation>
        </message>
        <message>
            <source>level and centered</source>
            <translation>수평, 가운데</translation>
        </message>
        <message>
            <source>level, facing right</source>
            <translation>수평, 오른쪽을 향함</translation>
        </message>
        <message>
            <source>head not detected</source>
            <translation>머리가 감지되지 않음</translation>
        </message>
        <message>
            <source>looking up and left</source>
            <translation>왼쪽 위를 보는 중</translation>
        </message>
        <message>
            <source>looking up and right</source>
            <translation>오른쪽 위를 보는 중</translation>
        </message>
        <message>
            <source>slight downward tilt</source>
            <translation>약간 아래로 기울임</translation>
        </message>
        <message>
            <source>moderate downward tilt</source>
            <translation>중간 정도 아래로 기울임</translation>
        </message>
        <message>
            <source>steep downward tilt</source>
            <translation>심하게 아래로 기울임</translation>
        </message>
        <message>
            <source>Camera error: %@</source>
            <translation>카메라 오류: %@</translation>
        </message>
        <message>
            <source>AirPods error: %@</source>
            <translation>AirPods 오류: %@</translation>
        </message>
        <message>
            <source>AirPods monitoring has not started</source>
            <translation>AirPods 모니터링이 아직 시작되지 않았습니다</translation>
        </message>
        <message>
            <source>This device or headset does not support head tracking</source>
            <translation>이 기기 또는 헤드셋은 머리 추적을 지원하지 않습니다</translation>
        </message>
        <message>
            <source>Bluetooth access is required</source>
            <translation>Bluetooth 접근이 필요합니다</translation>
        </message>
        <message>
            <source>Bluetooth access was denied. Enable it in your desktop's settings.</source>
            <translation>Bluetooth 접근이 거부되었습니다. 데스크톱 설정에서 켜세요.</translation>
        </message>
        <message>
            <source>Bluetooth access is restricted by the system</source>
            <translation>Bluetooth 접근이 시스템에 의해 제한되어 있습니다</translation>
        </message>
        <message>
            <source>Motion access was denied. Enable it in your desktop's settings.</source>
            <translation>동작 접근이 거부되었습니다. 데스크톱 설정에서 켜세요.</translation>
        </message>
        <message>
            <source>Motion access is restricted by the system</source>
            <translation>동작 접근이 시스템에 의해 제한되어 있습니다</translation>
        </message>
        <message>
            <source>Connect AirPods that support dynamic head tracking</source>
            <translation>동적 머리 추적을 지원하는 AirPods를 연결하세요</translation>
        </message>
        <message>
            <source>AirPods connected. Look straight ahead to calibrate.</source>
            <translation>AirPods가 연결되었습니다. 정면을 바라보고 보정하세요.</translation>
        </message>
        <message>
            <source>Look straight ahead, then select Calibrate AirPods</source>
            <translation>정면을 바라본 다음 'AirPods 보정'을 선택하세요</translation>
        </message>
        <message>
            <source>AirPods head tracking is active</source>
            <translation>AirPods 머리 추적이 활성화되었습니다</translation>
        </message>
        <message>
            <source>AirPods disconnected</source>
            <translation>AirPods 연결이 끊어졌습니다</translation>
        </message>
        <message>
            <source>Camera access granted</source>
            <translation>카메라 접근이 허용되었습니다</translation>
        </message>
        <message>
            <source>Allow camera access to detect body rotation and full-body movements on this computer.</source>
            <translation>이 컴퓨터에서 몸의 회전과 전신 동작을 감지하려면 카메라 접근을 허용하세요.</translation>
        </message>
        <message>
            <source>Camera access is unavailable. Enable it in your desktop's settings, or check the access rights of the camera device.</source>
            <translation>카메라를 사용할 수 없습니다. 데스크톱 설정에서 켜거나 카메라 장치의 접근 권한을 확인하세요.</translation>
        </message>
        <message>
            <source>Unknown camera permission status</source>
            <translation>카메라 권한 상태를 알 수 없음</translation>
        </message>
        <message>
            <source>Using AirPods-only drift compensation</source>
            <translation>AirPods 전용 드리프트 보정 사용 중</translation>
        </message>
        <message>
            <source>Motion Skiing</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>Open Bluetooth Settings</source>
            <translation>Bluetooth 설정 열기</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>나가기</translation>
        </message>
        <message>
            <source>交换方向</source>
            <translation>방향 바꾸기</translation>
        </message>
        <message>
            <source>选择纠偏摄像头</source>
            <translation>보정용 카메라</translation>
        </message>
        <message>
            <source>2D 人体姿态 · 转身转向 · 完全下蹲</source>
            <translation>2D 신체 자세 · 몸을 돌려 방향 전환 · 풀 스쿼트</translation>
        </message>
        <message>
            <source>请站在摄像头前，确保全身都在画面内。</source>
            <translation>전신이 화면에 들어오도록 카메라 앞에 서세요.</translation>
        </message>
        <message>
            <source>选择操控方式</source>
            <translation>조작 방식 선택</translation>
        </message>
        <message>
            <source>选择操控方式，完成校准后开始滑雪</source>
            <translation>조작 방식을 선택하고 보정을 마치면 스키를 시작합니다</translation>
        </message>
        <message>
            <source>转动上半身转向 · 跳跃 · 完全下蹲</source>
            <translation>상체를 돌려 방향 전환 · 점프 · 풀 스쿼트</translation>
        </message>
        <message>
            <source>侧倾转向 · 抬头跳跃 · 低头蹲滑</source>
            <translation>기울여 방향 전환 · 위를 보면 점프 · 아래를 보면 웅크려 활강</translation>
        </message>
        <message>
            <source>Motion data access is required</source>
            <translation>동작 데이터 접근 권한이 필요합니다</translation>
        </message>
        <message>
            <source>Open Privacy Settings</source>
            <translation>개인정보 보호 설정 열기</translation>
        </message>
    </context>
</TS>
