<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>AirPods 监测未启动</source>
            <translation>AirPods 모니터링이 실행 중이 아닙니다</translation>
        </message>
        <message>
            <source>当前设备或耳机不支持头部姿态传感器</source>
            <translation>이 기기 또는 이어폰에는 머리 자세 센서가 없습니다</translation>
        </message>
        <message>
            <source>需要授权蓝牙访问</source>
            <translation>Bluetooth 접근에 권한이 필요합니다</translation>
        </message>
        <message>
            <source>蓝牙权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>Bluetooth 접근이 거부되었습니다. 데스크톱 환경 설정에서 허용하세요</translation>
        </message>
        <message>
            <source>蓝牙访问受系统限制</source>
            <translation>Bluetooth 접근이 시스템에 의해 제한되어 있습니다</translation>
        </message>
        <message>
            <source>运动数据权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>동작 데이터 접근이 거부되었습니다. 데스크톱 환경 설정에서 허용하세요</translation>
        </message>
        <message>
            <source>运动数据访问受系统限制</source>
            <translation>동작 데이터 접근이 시스템에 의해 제한되어 있습니다</translation>
        </message>
        <message>
            <source>请连接支持动态头部追踪的 AirPods</source>
            <translation>동적 머리 추적을 지원하는 AirPods를 연결하세요</translation>
        </message>
        <message>
            <source>AirPods 已连接，请保持平视以完成校准</source>
            <translation>AirPods가 연결되었습니다. 보정을 마치려면 정면을 계속 바라보세요</translation>
        </message>
        <message>
            <source>请保持自然平视，然后点击校准 AirPods</source>
            <translation>자연스럽게 정면을 바라본 다음 'AirPods 보정'을 클릭하세요</translation>
        </message>
        <message>
            <source>正在使用 AirPods 监测头部姿态</source>
            <translation>AirPods로 머리 자세를 모니터링하는 중</translation>
        </message>
        <message>
            <source>AirPods 已断开连接</source>
            <translation>AirPods 연결이 끊어졌습니다</translation>
        </message>
        <message>
            <source>操作无法完成。（%@错误%d。）</source>
            <translation>작업을 완료할 수 없습니다. (%@ 오류 %d.)</translation>
        </message>
        <message>
            <source>平视 · 左</source>
            <translation>정면 · 왼쪽</translation>
        </message>
        <message>
            <source>平视 · 中</source>
            <translation>정면 · 가운데</translation>
        </message>
        <message>
            <source>平视 · 右</source>
            <translation>정면 · 오른쪽</translation>
        </message>
        <message>
            <source>检测不到头部</source>
            <translation>머리가 감지되지 않음</translation>
        </message>
        <message>
            <source>请调整姿势或光线</source>
            <translation>자세나 조명을 조정하세요</translation>
        </message>
        <message>
            <source>抬头 · 左</source>
            <translation>고개 듦 · 왼쪽</translation>
        </message>
        <message>
            <source>抬头 · 右</source>
            <translation>고개 듦 · 오른쪽</translation>
        </message>
        <message>
            <source>轻微低头 (&lt;10%)</source>
            <translation>약간 숙임 (&lt;10%)</translation>
        </message>
        <message>
            <source>中度低头 (10-20%)</source>
            <translation>중간 숙임 (10-20%)</translation>
        </message>
        <message>
            <source>保持警觉，注意改善姿态</source>
            <translation>주의를 기울여 자세를 개선하세요</translation>
        </message>
        <message>
            <source>严重低头 (&gt;20%)</source>
            <translation>심하게 숙임 (&gt;20%)</translation>
        </message>
        <message>
            <source>请迅速抬头，避免颈椎受压</source>
            <translation>지금 고개를 들어 목의 부담을 덜어 주세요</translation>
        </message>
        <message>
            <source>摄像头</source>
            <translation>카메라</translation>
        </message>
        <message>
            <source>AirPods</source>
            <translation>AirPods</translation>
        </message>
        <message>
            <source>基于摄像头在本机识别头部姿态，不上传视频。</source>
            <translation>이 컴퓨터에서 카메라로 머리 자세를 인식하며, 영상은 업로드되지 않습니다.</translation>
        </message>
        <message>
            <source>使用 AirPods 运动传感器并自动补偿漂移；摄像头辅助纠偏可选。</source>
            <translation>AirPods 동작 센서를 사용하고 드리프트를 자동으로 보정합니다. 카메라 보조 보정은 선택 사항입니다.</translation>
        </message>
        <message>
            <source>保存会话数据失败：</source>
            <translation>세션 데이터를 저장하지 못했습니다: </translation>
        </message>
        <message>
            <source>未选择摄像头</source>
            <translation>선택된 카메라 없음</translation>
        </message>
        <message>
            <source>无摄像头</source>
            <translation>카메라 없음</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>사용 가능한 카메라를 찾을 수 없습니다</translation>
        </message>
        <message>
            <source>未检测到摄像头</source>
            <translation>카메라를 찾을 수 없습니다</translation>
        </message>
        <message>
            <source>未检测到头部，请调整坐姿、距离或光线。</source>
            <translation>머리가 감지되지 않습니다. 자세, 거리 또는 조명을 조정하세요.</translation>
        </message>
        <message>
            <source>AirPods 未连接，请连接 AirPods，或者切换到摄像头方式</source>
            <translation>AirPods가 연결되어 있지 않습니다. AirPods를 연결하거나 카메라로 전환하세요.</translation>
        </message>
        <message>
            <source>蓝牙权限尚未授权</source>
            <translation>Bluetooth 권한이 아직 허용되지 않았습니다</translation>
        </message>
        <message>
            <source>蓝牙权限已关闭</source>
            <translation>Bluetooth 권한이 꺼져 있습니다</translation>
        </message>
        <message>
            <source>蓝牙权限受限</source>
            <translation>Bluetooth 권한이 제한되어 있습니다</translation>
        </message>
        <message>
            <source>未连接运动传感器</source>
            <translation>연결된 동작 센서 없음</translation>
        </message>
        <message>
            <source>运动传感器可用</source>
            <translation>동작 센서 사용 가능</translation>
        </message>
        <message>
            <source>等待运动传感器数据</source>
            <translation>동작 센서 데이터를 기다리는 중</translation>
        </message>
        <message>
            <source>校准时请保持头部稳定</source>
            <translation>보정하는 동안 머리를 움직이지 마세요</translation>
        </message>
        <message>
            <source>正在等待 AirPods 运动传感器数据</source>
            <translation>AirPods 동작 센서 데이터를 기다리는 중</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth 설정 열기</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>이 기능은 카메라로 자세를 인식합니다. 카메라 접근을 허용하세요.</translation>
        </message>
        <message>
            <source>受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。</source>
            <translation>시스템이 카메라 접근을 제한하고 있습니다. 시스템의 기기 접근 제한을 확인하세요.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>카메라 접근이 거부되었습니다. 데스크톱의 '설정 › 개인정보 보호 › 카메라'에서 다시 켜거나 카메라 장치의 접근 권한을 확인하세요.</translation>
        </message>
        <message>
            <source>已获授权，可开始监测。</source>
            <translation>권한이 허용되었습니다. 모니터링을 시작할 수 있습니다.</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>카메라 권한 상태를 알 수 없음</translation>
        </message>
        <message>
            <source>颈椎健康监测</source>
            <translation>목 건강 모니터링</translation>
        </message>
        <message>
            <source>健康监测</source>
            <translation>건강 모니터링</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>严重低头</source>
            <translation>목을 심하게 숙임</translation>
        </message>
        <message>
            <source>中度低头</source>
            <translation>목을 중간 정도 숙임</translation>
        </message>
        <message>
            <source>AirPods 未连接</source>
            <translation>AirPods 연결 안 됨</translation>
        </message>
        <message>
            <source>AirPods 已连接</source>
            <translation>AirPods 연결됨</translation>
        </message>
        <message>
            <source>开始监测</source>
            <translation>모니터링 시작</translation>
        </message>
        <message>
            <source>停止监测</source>
            <translation>모니터링 중지</translation>
        </message>
        <message>
            <source>会话未被保存：%@</source>
            <translation>세션이 저장되지 않고 있습니다: %@</translation>
        </message>
        <message>
            <source>摄像头没有画面，请检查摄像头或视频文件能否使用。</source>
            <translation>카메라에서 영상이 들어오지 않습니다. 카메라나 동영상 파일이 작동하는지 확인하세요.</translation>
        </message>
        <message>
            <source>轻微低头</source>
            <translation>약간 숙임</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>카메라 접근 허용</translation>
        </message>
        <message>
            <source>查看设置</source>
            <translation>설정 보기</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>설정 열기</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>설정 열기</translation>
        </message>
        <message>
            <source>运动传感器监测中</source>
            <translation>동작 센서로 모니터링 중</translation>
        </message>
        <message>
            <source>重新校准</source>
            <translation>다시 보정</translation>
        </message>
        <message>
            <source>校准 AirPods</source>
            <translation>AirPods 보정</translation>
        </message>
        <message>
            <source>选择监测方式后即可开始实时监测颈椎姿态</source>
            <translation>모니터링 방식을 선택하면 목 자세를 실시간으로 살펴봅니다</translation>
        </message>
        <message>
            <source>正在根据你的姿态实时更新长颈鹿示意图</source>
            <translation>기린 그림이 자세에 맞춰 실시간으로 움직입니다</translation>
        </message>
        <message>
            <source>摄像头模式在本机识别头部姿态；AirPods 模式基于耳机运动传感器。</source>
            <translation>카메라 모드는 이 컴퓨터에서 머리 자세를 인식하고, AirPods 모드는 이어폰의 동작 센서를 사용합니다.</translation>
        </message>
        <message>
            <source>开始 AirPods 监测后，请保持自然平视并完成校准。</source>
            <translation>AirPods 모니터링을 시작한 뒤 자연스럽게 정면을 바라보고 보정을 마치세요.</translation>
        </message>
        <message>
            <source>AirPods 会自动吸收缓慢漂移；可开启摄像头辅助纠偏来提高回正精度。</source>
            <translation>AirPods는 느린 드리프트를 자동으로 흡수합니다. 카메라 보조 보정을 켜면 정면 기준이 더 정확해집니다.</translation>
        </message>
        <message>
            <source>所有识别均在本机完成，不会上传视频或运动数据。</source>
            <translation>모든 인식은 이 컴퓨터에서 이루어지며 영상이나 동작 데이터는 업로드되지 않습니다.</translation>
        </message>
        <message>
            <source>不要让颈部长时间保持同一个姿势，例如久坐在办公桌前时。</source>
            <translation>책상 앞에 오래 앉아 있을 때처럼 목을 오랫동안 같은 자세로 두지 마세요.</translation>
        </message>
        <message>
            <source>使用智能手机的时间越长，疼痛和疲劳越明显。这项研究为合适的使用时长提供了数据。建议保持正确姿势，并安排至少 20 分钟的休息。</source>
            <translation>스마트폰을 오래 사용할수록 통증과 피로가 심해졌습니다. 이 연구는 적절한 사용 시간에 관한 데이터를 제시합니다. 바른 자세와 최소 20분의 휴식이 권장됩니다.</translation>
        </message>
        <message>
            <source>在虚拟课堂活动中长时间保持同一姿势会加大颈部角度偏差和身体不适，所用设备的类型会影响其程度。</source>
            <translation>온라인 수업 활동 중 같은 자세를 오래 유지하면 목 각도의 편차와 신체 불편감이 커지며, 사용하는 기기 종류에 따라 그 정도가 달라집니다.</translation>
        </message>
        <message>
            <source>工作站应让人以平衡的姿势坐着，并合理安排视觉任务，使头部与身体保持竖直对齐。</source>
            <translation>작업 공간은 균형 잡힌 자세로 앉을 수 있게 하고, 머리가 몸 위에 수직으로 정렬되도록 시각 작업을 배치해야 합니다.</translation>
        </message>
        <message>
            <source>选择监测方式</source>
            <translation>모니터링 방식 선택</translation>
        </message>
        <message>
            <source>选择后可在监测页面中随时切换</source>
            <translation>모니터링 화면에서 언제든 바꿀 수 있습니다</translation>
        </message>
        <message>
            <source>摄像头监测</source>
            <translation>카메라 모니터링</translation>
        </message>
        <message>
            <source>识别颈椎姿态</source>
            <translation>목 자세를 인식합니다</translation>
        </message>
        <message>
            <source>使用摄像头</source>
            <translation>카메라 사용</translation>
        </message>
        <message>
            <source>AirPods 监测</source>
            <translation>AirPods 모니터링</translation>
        </message>
        <message>
            <source>读取头部运动传感器</source>
            <translation>머리 동작 센서를 읽습니다</translation>
        </message>
        <message>
            <source>使用 AirPods</source>
            <translation>AirPods 사용</translation>
        </message>
        <message>
            <source>不要向左转头</source>
            <translation>왼쪽으로 돌리지 마세요</translation>
        </message>
        <message>
            <source>不要向右转头</source>
            <translation>오른쪽으로 돌리지 마세요</translation>
        </message>
        <message>
            <source>不要低头</source>
            <translation>고개를 숙이지 마세요</translation>
        </message>
        <message>
            <source>不要抬头</source>
            <translation>고개를 들지 마세요</translation>
        </message>
        <message>
            <source>请保持自然姿态，正视前方</source>
            <translation>자연스러운 자세로 정면을 바라보세요</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>카메라 보조 보정</translation>
        </message>
        <message>
            <source>已使用视觉正前方校正 AirPods Yaw</source>
            <translation>카메라의 정면 기준으로 AirPods 요(yaw)를 보정했습니다</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 限速漂移补偿</source>
            <translation>AirPods 전용 속도 제한 드리프트 보정 사용 중</translation>
        </message>
        <message>
            <source>开始校准</source>
            <translation>보정 시작</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>AirPods 연결을 기다리는 중</translation>
        </message>
        <message>
            <source>选择摄像头</source>
            <translation>카메라 선택</translation>
        </message>
        <message>
            <source>刷新摄像头列表</source>
            <translation>카메라 목록 새로 고침</translation>
        </message>
        <message>
            <source>摄像头操控</source>
            <translation>카메라 조작</translation>
        </message>
        <message>
            <source>AirPods 操控</source>
            <translation>AirPods 조작</translation>
        </message>
        <message>
            <source>切换操控方式</source>
            <translation>조작 방식 전환</translation>
        </message>
        <message>
            <source>切换摄像头或 Airpods 操控</source>
            <translation>카메라와 AirPods 조작 간 전환</translation>
        </message>
        <message>
            <source>实时姿态</source>
            <translation>실시간 자세</translation>
        </message>
        <message>
            <source>AirPods 运动传感器</source>
            <translation>AirPods 동작 센서</translation>
        </message>
        <message>
            <source>颈椎姿态识别中</source>
            <translation>목 자세 인식 중</translation>
        </message>
        <message>
            <source>准备开始</source>
            <translation>시작 준비 완료</translation>
        </message>
        <message>
            <source>正在建立姿态基线</source>
            <translation>자세 기준선을 설정하는 중</translation>
        </message>
        <message>
            <source>监测设置</source>
            <translation>모니터링 설정</translation>
        </message>
        <message>
            <source>监测方式</source>
            <translation>모니터링 방식</translation>
        </message>
        <message>
            <source>摄像头选择</source>
            <translation>카메라</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>카메라 접근</translation>
        </message>
        <message>
            <source>摄像头状态</source>
            <translation>카메라 상태</translation>
        </message>
        <message>
            <source>识别状态</source>
            <translation>인식 상태</translation>
        </message>
        <message>
            <source>使用说明</source>
            <translation>사용 방법</translation>
        </message>
        <message>
            <source>本次监测</source>
            <translation>이번 세션</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>고개 듦</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>정면</translation>
        </message>
        <message>
            <source>参考文献</source>
            <translation>참고 문헌</translation>
        </message>
        <message>
            <source>为什么要关注颈椎姿态？以下是权威来源的观点。</source>
            <translation>목 자세가 왜 중요할까요? 권위 있는 출처의 견해를 소개합니다.</translation>
        </message>
        <message>
            <source>查看原文</source>
            <translation>원문 보기</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>카메라 보조 보정이 켜져 있습니다</translation>
        </message>
        <message>
            <source>纯 AirPods 漂移补偿已开启</source>
            <translation>AirPods 전용 드리프트 보정이 켜져 있습니다</translation>
        </message>
        <message>
            <source>需要相机权限</source>
            <translation>카메라 접근 필요</translation>
        </message>
        <message>
            <source>返回选择监测方式</source>
            <translation>모니터링 방식 선택으로 돌아가기</translation>
        </message>
        <message>
            <source>需要授权访问运动数据</source>
            <translation>동작 데이터에 접근하려면 권한이 필요합니다</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>개인정보 보호 설정 열기</translation>
        </message>
        <message>
            <source>FaceTime 摄像头</source>
            <translation>FaceTime 카메라</translation>
        </message>
        <message>
            <source>iSight 摄像头</source>
            <translation>iSight 카메라</translation>
        </message>
        <message>
            <source>内置摄像头</source>
            <translation>내장 카메라</translation>
        </message>
        <message>
            <source>外置摄像头</source>
            <translation>외장 카메라</translation>
        </message>
        <message>
            <source>抬头</source>
            <comment>instruction</comment>
            <translation>위 보기</translation>
        </message>
    </context>
</TS>
