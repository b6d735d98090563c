<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>平视</source>
            <translation>정면</translation>
        </message>
        <message>
            <source>左转</source>
            <translation>왼쪽으로 돌리기</translation>
        </message>
        <message>
            <source>右转</source>
            <translation>오른쪽으로 돌리기</translation>
        </message>
        <message>
            <source>低头</source>
            <translation>아래 보기</translation>
        </message>
        <message>
            <source>检测中...</source>
            <translation>감지 중...</translation>
        </message>
        <message>
            <source>燃料舱</source>
            <translation>연료 캡슐</translation>
        </message>
        <message>
            <source>生命舱</source>
            <translation>생명 유지 캡슐</translation>
        </message>
        <message>
            <source>能量核</source>
            <translation>에너지 코어</translation>
        </message>
        <message>
            <source>等待头部检测...</source>
            <translation>머리 감지를 기다리는 중...</translation>
        </message>
        <message>
            <source>等待检测头部</source>
            <translation>머리가 감지되기를 기다리는 중</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>일시정지됨</translation>
        </message>
        <message>
            <source>继续游戏</source>
            <translation>게임 계속</translation>
        </message>
        <message>
            <source>驾驶舱视角</source>
            <translation>조종석 시점</translation>
        </message>
        <message>
            <source>自由视图</source>
            <translation>자유 시점</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth 설정 열기</translation>
        </message>
        <message>
            <source>训练完成</source>
            <translation>훈련 완료</translation>
        </message>
        <message>
            <source>全部补给已完成</source>
            <translation>모든 보급 완료</translation>
        </message>
        <message>
            <source>补给 %d：%@ %@</source>
            <translation>보급 %d: %@ %@</translation>
        </message>
        <message>
            <source>视角 横向 %.0f 纵向 %.0f 深度 %.0f</source>
            <translation>시점 가로 %.0f 세로 %.0f 깊이 %.0f</translation>
        </message>
        <message>
            <source>视角 偏航 %.0f° 俯仰 %.0f° 横滚 %.0f°</source>
            <translation>시점 요 %.0f° 피치 %.0f° 롤 %.0f°</translation>
        </message>
        <message>
            <source>撞上陨石</source>
            <translation>운석과 충돌</translation>
        </message>
        <message>
            <source>燃料耗尽</source>
            <translation>연료 소진</translation>
        </message>
        <message>
            <source>方向锁定，抢到补给就能续航</source>
            <translation>방향 고정: 보급품을 잡으면 계속 비행할 수 있습니다</translation>
        </message>
        <message>
            <source>方向偏离，错过补给会损失燃料</source>
            <translation>항로 이탈: 보급품을 놓치면 연료가 줄어듭니다</translation>
        </message>
        <message>
            <source>撞上陨石，航行终止</source>
            <translation>운석과 충돌하여 비행 종료</translation>
        </message>
        <message>
            <source>采集%@，燃料 %d%%</source>
            <translation>%@ 획득, 연료 %d%%</translation>
        </message>
        <message>
            <source>错过补给，燃料剩余 %d%%</source>
            <translation>보급품을 놓쳤습니다. 남은 연료 %d%%</translation>
        </message>
        <message>
            <source>请授权前置摄像头以继续。</source>
            <translation>계속하려면 카메라 접근을 허용하세요.</translation>
        </message>
        <message>
            <source>未获得相机权限</source>
            <translation>카메라 권한 없음</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>카메라 권한 상태를 알 수 없음</translation>
        </message>
        <message>
            <source>检测到头部 偏航 %.1f° 俯仰 %.1f°</source>
            <translation>머리 감지됨 요 %.1f° 피치 %.1f°</translation>
        </message>
        <message>
            <source>请保持头部在画面内</source>
            <translation>머리를 화면 안에 두세요</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>머리가 감지되지 않습니다</translation>
        </message>
        <message>
            <source>相机异常：</source>
            <translation>카메라 오류:</translation>
        </message>
        <message>
            <source>校准完成，开始控制</source>
            <translation>보정 완료, 조작 시작</translation>
        </message>
        <message>
            <source>请在桌面环境的隐私设置中允许摄像头访问，或检查摄像头设备的访问权限，以开启辅助纠偏。当前仍可使用 AirPods 操控。</source>
            <translation>보조 보정을 켜려면 데스크톱의 개인정보 보호 설정에서 카메라 접근을 허용하거나 카메라 장치의 접근 권한을 확인하세요. AirPods로는 계속 조작할 수 있습니다.</translation>
        </message>
        <message>
            <source>当前 AirPods 输入不支持摄像头辅助纠偏</source>
            <translation>현재 AirPods 입력은 카메라 보조 보정을 지원하지 않습니다</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>사용 가능한 카메라를 찾을 수 없습니다</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>카메라 보조 보정</translation>
        </message>
        <message>
            <source>打开摄像头设置</source>
            <translation>카메라 설정 열기</translation>
        </message>
        <message>
            <source>好</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>关闭摄像头辅助纠偏</source>
            <translation>카메라 보조 보정 끄기</translation>
        </message>
        <message>
            <source>开启摄像头辅助纠偏</source>
            <translation>카메라 보조 보정 켜기</translation>
        </message>
        <message>
            <source>已开启</source>
            <translation>켜짐</translation>
        </message>
        <message>
            <source>已关闭</source>
            <translation>꺼짐</translation>
        </message>
        <message>
            <source>使用摄像头校正 AirPods 左右偏移</source>
            <translation>카메라로 AirPods의 좌우 드리프트를 보정합니다</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 漂移补偿</source>
            <translation>AirPods 전용 드리프트 보정 사용 중</translation>
        </message>
        <message>
            <source>隐藏摄像头预览</source>
            <translation>카메라 미리보기 숨기기</translation>
        </message>
        <message>
            <source>显示摄像头预览</source>
            <translation>카메라 미리보기 표시</translation>
        </message>
        <message>
            <source>任务失败</source>
            <translation>임무 실패</translation>
        </message>
        <message>
            <source>保持平视并校准</source>
            <translation>정면을 보고 보정하세요</translation>
        </message>
        <message>
            <source>公里</source>
            <translation>km</translation>
        </message>
        <message>
            <source>公里/小时</source>
            <translation>km/h</translation>
        </message>
        <message>
            <source>切换视角</source>
            <translation>시점 전환</translation>
        </message>
        <message>
            <source>改用摄像头</source>
            <translation>대신 카메라 사용</translation>
        </message>
        <message>
            <source>星舰场景加载失败</source>
            <translation>우주선 장면을 불러오지 못했습니다</translation>
        </message>
        <message>
            <source>漏过</source>
            <translation>놓침</translation>
        </message>
        <message>
            <source>燃料</source>
            <translation>연료</translation>
        </message>
        <message>
            <source>相机权限被拒绝，无法开始教学。请前往设置授予权限。</source>
            <translation>카메라 접근이 거부되어 튜토리얼을 시작할 수 없습니다. 설정에서 권한을 허용하세요.</translation>
        </message>
        <message>
            <source>稳定</source>
            <translation>안정</translation>
        </message>
        <message>
            <source>补给</source>
            <translation>보급</translation>
        </message>
        <message>
            <source>补给航线完成</source>
            <translation>보급 항로 완료</translation>
        </message>
        <message>
            <source>请重新开始，再次尝试。</source>
            <translation>처음부터 다시 도전해 보세요.</translation>
        </message>
        <message>
            <source>连击</source>
            <translation>콤보</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>나가기</translation>
        </message>
        <message>
            <source>速度</source>
            <translation>속도</translation>
        </message>
        <message>
            <source>采集</source>
            <translation>획득</translation>
        </message>
        <message>
            <source>里程</source>
            <translation>거리</translation>
        </message>
        <message>
            <source>里程：%.1f 公里</source>
            <translation>거리: %.1f km</translation>
        </message>
        <message>
            <source>重新开始</source>
            <translation>다시 시작</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>다시 시도</translation>
        </message>
        <message>
            <source>飞行数据</source>
            <translation>비행 데이터</translation>
        </message>
        <message>
            <source>完成教学后，平视保持 1 秒即可开始</source>
            <translation>튜토리얼을 마친 뒤 정면을 1초 동안 보면 시작합니다</translation>
        </message>
        <message>
            <source>已获授权，可开始新手教学。</source>
            <translation>권한이 허용되었습니다. 튜토리얼을 시작할 수 있습니다.</translation>
        </message>
        <message>
            <source>Look Forward</source>
            <translation>정면 보기</translation>
        </message>
        <message>
            <source>Look Left</source>
            <translation>왼쪽 보기</translation>
        </message>
        <message>
            <source>Look Right</source>
            <translation>오른쪽 보기</translation>
        </message>
        <message>
            <source>Look Down</source>
            <translation>아래 보기</translation>
        </message>
        <message>
            <source>Hold</source>
            <translation>유지</translation>
        </message>
        <message>
            <source>AirPods 已校准，等待头部动作</source>
            <translation>AirPods 보정 완료, 머리 동작을 기다리는 중</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods 보정 완료</translation>
        </message>
        <message>
            <source>检测到头部 yaw %.1f° pitch %.1f°</source>
            <translation>머리 감지됨 yaw %.1f° pitch %.1f°</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>AirPods 입력: %@</translation>
        </message>
        <message>
            <source>保持平视 1 秒开始 (%d%%)</source>
            <translation>정면을 1초 동안 보면 시작 (%d%%)</translation>
        </message>
        <message>
            <source>检测到平视保持，正在启动...</source>
            <translation>정면 유지 감지, 시작하는 중...</translation>
        </message>
        <message>
            <source>已完成所有步骤，随时可以开始。</source>
            <translation>모든 단계를 마쳤습니다. 언제든 시작할 수 있습니다.</translation>
        </message>
        <message>
            <source>平视并保持 1 秒也可开始</source>
            <translation>정면을 1초 동안 봐도 시작할 수 있습니다</translation>
        </message>
        <message>
            <source>步骤 %d/%d：请%@并保持 1 秒</source>
            <translation>%d/%d단계: %@ 후 1초 유지</translation>
        </message>
        <message>
            <source>请先授予相机权限</source>
            <translation>먼저 카메라 접근을 허용하세요</translation>
        </message>
        <message>
            <source>校准完成，准备开始</source>
            <translation>보정 완료, 시작 준비됨</translation>
        </message>
        <message>
            <source>键盘调试</source>
            <translation>키보드 디버그</translation>
        </message>
        <message>
            <source>新手教学</source>
            <translation>튜토리얼</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>연습 시작</translation>
        </message>
        <message>
            <source>重新查看新手教学</source>
            <translation>튜토리얼 다시 보기</translation>
        </message>
        <message>
            <source>已完成</source>
            <translation>완료됨</translation>
        </message>
        <message>
            <source>正在进行</source>
            <translation>진행 중</translation>
        </message>
        <message>
            <source>等待检测</source>
            <translation>감지 대기 중</translation>
        </message>
        <message>
            <source>进行中</source>
            <translation>진행 중</translation>
        </message>
        <message>
            <source>未开始</source>
            <translation>시작 전</translation>
        </message>
        <message>
            <source>选择后可在游戏中随时切换</source>
            <translation>게임 중 언제든 바꿀 수 있습니다</translation>
        </message>
        <message>
            <source>识别头部姿态</source>
            <translation>머리 자세 인식</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的颈部训练模块，在轻度颈部运动的同时完成专注和策略练习：

• 原理：通过头部转动来驾驶星舰穿越障碍物，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于缓解长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>운동 원리를 바탕으로 설계한 목 훈련 모듈로, 가벼운 목 운동을 하면서 집중력과 전략을 연습합니다.

• 원리: 머리를 돌려 우주선을 조종하며 장애물을 통과합니다. 경추를 굽히고 펴고 돌리는 등 여러 방향의 능동적인 움직임을 이끌어 목 깊은 곳의 안정화 근육을 활성화합니다.
• 기대 효과: 오랫동안 고개를 숙이거나 앉아서 일하거나 공부할 때 생기는 목과 어깨의 뻐근함, 피로, 불편감을 줄이는 데 도움이 될 수 있습니다.
• 대상: 오래 앉아서 일하는 사람, 책상에 엎드려 오래 공부하는 학생, 고개를 숙여 휴대폰을 자주 보는 사람 등.

이 앱은 운동 보조 도구이며 의료기기가 아니고, 의학적 진단이나 치료를 제공하지 않습니다. 목이 불편하거나 부상 이력 또는 건강상 우려가 있다면 전문 의료인과 상담하세요.</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>개인정보 보호 설정 열기</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>AirPods 머리 자세가 감지되지 않습니다</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>머리 자세가 돌아오면 달리기가 이어집니다</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>AirPods 오류: %@</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>키보드 디버그 · 카메라 꺼짐</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>AirPods 연결을 기다리는 중</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>AirPods를 연결하고 보정하세요</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>감지 중</translation>
        </message>
        <message>
            <source>向左</source>
            <translation>왼쪽</translation>
        </message>
        <message>
            <source>向右</source>
            <translation>오른쪽</translation>
        </message>
        <message>
            <source>当前 %@ · %@</source>
            <translation>현재 %@ · %@</translation>
        </message>
        <message>
            <source>左转</source>
            <comment>ski turn</comment>
            <translation>왼쪽 회전</translation>
        </message>
        <message>
            <source>右转</source>
            <comment>ski turn</comment>
            <translation>오른쪽 회전</translation>
        </message>
    </context>
</TS>
