<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>使用摄像头或 AirPods 实时评估颈椎姿态并保留统计记录。</source>
            <translation>카메라나 AirPods로 목 자세를 실시간으로 평가하고 통계를 기록합니다.</translation>
        </message>
        <message>
            <source>训练</source>
            <translation>트레이닝</translation>
        </message>
        <message>
            <source>让康复训练更有趣，让坚持变得更容易</source>
            <translation>재활 운동을 더 재미있게, 꾸준히 하기 더 쉽게</translation>
        </message>
        <message>
            <source>统计分析</source>
            <translation>통계 분석</translation>
        </message>
        <message>
            <source>查看姿态监测的单次、当天、周和月统计。</source>
            <translation>자세 모니터링의 세션별, 일별, 주별, 월별 통계를 봅니다.</translation>
        </message>
        <message>
            <source>调整系统主题并查看应用信息。</source>
            <translation>테마를 조정하고 앱 정보를 봅니다.</translation>
        </message>
        <message>
            <source>头控星舰</source>
            <translation>Head Starship</translation>
        </message>
        <message>
            <source>通过头部动作驾驶星舰穿越障碍，完成多方向颈部活动训练。</source>
            <translation>머리 동작으로 우주선을 조종해 장애물을 통과하며 목을 여러 방향으로 훈련합니다.</translation>
        </message>
        <message>
            <source>颈椎活动</source>
            <translation>목 가동성</translation>
        </message>
        <message>
            <source>合成十二生肖</source>
            <translation>Zodiac Merge</translation>
        </message>
        <message>
            <source>基于头部方向控制棋盘滑动，融合认知与颈椎训练。</source>
            <translation>머리 방향으로 보드를 밀어 인지 훈련과 목 훈련을 함께 합니다.</translation>
        </message>
        <message>
            <source>沿深圳马拉松路线跑步：左右倾斜变道，摆臂抬膝控制速度，跳跃和下蹲避障。支持键盘调试。</source>
            <translation>선전 마라톤 코스를 달립니다: 좌우로 기울여 차선을 바꾸고, 팔을 흔들고 무릎을 올려 속도를 조절하며, 점프와 웅크리기로 장애물을 피합니다. 키보드 디버그를 지원합니다.</translation>
        </message>
        <message>
            <source>全身运动</source>
            <translation>전신 운동</translation>
        </message>
        <message>
            <source>体感滑雪</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>通过身体转动、跳跃和下蹲，在 3D 山地雪道中畅享滑雪，也可使用 AirPods 头部追踪进行控制。</source>
            <translation>몸을 돌리고 점프하고 웅크려 3D 설산 슬로프를 내려가거나, AirPods 머리 추적으로 조작하세요.</translation>
        </message>
        <message>
            <source>平衡训练</source>
            <translation>균형 훈련</translation>
        </message>
        <message>
            <source>3D Vision 调试</source>
            <translation>3D Vision 디버그</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 3D 人体关键点、骨架连线和相机坐标，不启动游戏。</source>
            <translation>게임을 시작하지 않고 카메라 속 MediaPipe 3D 신체 랜드마크, 골격 연결, 카메라 좌표를 봅니다.</translation>
        </message>
        <message>
            <source>开发调试</source>
            <translation>개발자</translation>
        </message>
        <message>
            <source>3D 姿态</source>
            <translation>3D 포즈</translation>
        </message>
        <message>
            <source>2D Vision 调试</source>
            <translation>2D Vision 디버그</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 2D 人体关键点、骨架连线和单点置信度，不启动游戏。</source>
            <translation>게임을 시작하지 않고 카메라 속 MediaPipe 2D 신체 랜드마크, 골격 연결, 점별 신뢰도를 봅니다.</translation>
        </message>
        <message>
            <source>2D 姿态</source>
            <translation>2D 포즈</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>전신 트레이닝 볼</translation>
        </message>
        <message>
            <source>结合体感识别与 3D 场景互动的运动锻炼模块，引导全身大幅度主动活动。</source>
            <translation>모션 인식과 3D 장면 상호작용을 결합해 전신을 크고 능동적으로 움직이도록 이끄는 운동 모듈입니다.</translation>
        </message>
        <message>
            <source>协调性</source>
            <translation>협응력</translation>
        </message>
        <message>
            <source>Dance（视频跟练）</source>
            <translation>Dance (영상 따라하기)</translation>
        </message>
        <message>
            <source>播放舞蹈视频并记录动作匹配度。</source>
            <translation>댄스 영상을 재생하고 동작 일치도를 기록합니다.</translation>
        </message>
        <message>
            <source>燃脂</source>
            <translation>지방 연소</translation>
        </message>
        <message>
            <source>节奏感</source>
            <translation>리듬감</translation>
        </message>
        <message>
            <source>Kung Fu（功夫）</source>
            <translation>Kung Fu (쿵푸)</translation>
        </message>
        <message>
            <source>跟练中华武术动作，提升协调与柔韧。</source>
            <translation>중국 무술 동작을 따라 하며 협응력과 유연성을 기릅니다.</translation>
        </message>
        <message>
            <source>武术</source>
            <translation>무술</translation>
        </message>
        <message>
            <source>Work out（健身）</source>
            <translation>Work out (피트니스)</translation>
        </message>
        <message>
            <source>跟练燃脂与 HIT 训练，提升心肺与力量。</source>
            <translation>지방 연소와 HIIT 운동을 따라 하며 심폐 지구력과 근력을 기릅니다.</translation>
        </message>
        <message>
            <source>力量</source>
            <translation>근력</translation>
        </message>
        <message>
            <source>大号 · 1×</source>
            <translation>크게 · 1×</translation>
        </message>
        <message>
            <source>特大 · 1.5×</source>
            <translation>아주 크게 · 1.5×</translation>
        </message>
        <message>
            <source>最大 · 2×</source>
            <translation>최대 · 2×</translation>
        </message>
        <message>
            <source>大屏显示</source>
            <translation>화면 크기</translation>
        </message>
        <message>
            <source>使用更大的字号、图标和控件；内容按窗口空间重新排版</source>
            <translation>더 큰 글자, 아이콘, 컨트롤을 사용하고 창 크기에 맞게 내용을 다시 배치합니다</translation>
        </message>
        <message>
            <source>浅色</source>
            <translation>라이트</translation>
        </message>
        <message>
            <source>深色</source>
            <translation>다크</translation>
        </message>
        <message>
            <source>外观会随桌面环境的颜色设置自动切换。</source>
            <translation>데스크톱 환경의 색상 설정에 따라 화면 모드가 자동으로 바뀝니다.</translation>
        </message>
        <message>
            <source>始终使用浅色外观。</source>
            <translation>항상 라이트 모드를 사용합니다.</translation>
        </message>
        <message>
            <source>始终使用深色外观。</source>
            <translation>항상 다크 모드를 사용합니다.</translation>
        </message>
        <message>
            <source>调整 Zadadur 的外观和偏好。</source>
            <translation>Zadadur의 화면 모드와 환경설정을 조정합니다.</translation>
        </message>
        <message>
            <source>大屏与远距离使用</source>
            <translation>큰 화면 및 원거리 사용</translation>
        </message>
        <message>
            <source>大号（1×）相当于原先的「电视 · 远距离」，特大为它的 1.5 倍，最大为它的 2 倍。字号、图标和按钮使用实际尺寸重新排版。</source>
            <translation>크게(1×)는 이전의 'TV · 원거리' 크기에 해당하며, 아주 크게는 그 1.5배, 최대는 2배입니다. 글자, 아이콘, 버튼이 실제 크기로 다시 배치됩니다.</translation>
        </message>
        <message>
            <source>建议使用全屏。空间不足时，卡片会换行，较长内容可以滚动。三档尺寸均以当前窗口的大号尺寸为基准。</source>
            <translation>전체 화면을 권장합니다. 공간이 부족하면 카드가 줄 바꿈되고 긴 내용은 스크롤할 수 있습니다. 세 가지 크기 모두 현재 창의 '크게' 크기를 기준으로 합니다.</translation>
        </message>
        <message>
            <source>外观</source>
            <translation>화면 모드</translation>
        </message>
        <message>
            <source>系统主题</source>
            <translation>테마</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>언어</translation>
        </message>
        <message>
            <source>选择“跟随系统”会使用桌面环境的首选语言。手动选择后，重启应用即可完整应用语言。</source>
            <translation>'시스템 설정 따르기'는 데스크톱 환경의 기본 언어를 사용합니다. 언어를 직접 선택한 후에는 앱을 다시 시작해야 모든 곳에 적용됩니다.</translation>
        </message>
        <message>
            <source>关于 Zadadur</source>
            <translation>Zadadur 정보</translation>
        </message>
        <message>
            <source>专注脊柱健康</source>
            <translation>척추 건강에 집중</translation>
        </message>
        <message>
            <source>分享应用</source>
            <translation>앱 공유</translation>
        </message>
        <message>
            <source>© 2026 Zadadur 团队。保留所有权利。</source>
            <translation>© 2026 Zadadur 팀. 모든 권리 보유.</translation>
        </message>
        <message>
            <source>分享文字已拷贝到剪贴板</source>
            <translation>공유 문구를 클립보드에 복사했습니다</translation>
        </message>
        <message>
            <source>我发现了一个很棒的脊柱健康应用 Zadadur - 监测姿态、引导训练，一起来试试吧！</source>
            <translation>척추 건강에 좋은 멋진 앱 Zadadur를 찾았어요. 자세를 살피고 운동을 안내해 줍니다. 함께 써 봐요!</translation>
        </message>
        <message>
            <source>隐藏 Zadadur</source>
            <translation>Zadadur 숨기기</translation>
        </message>
        <message>
            <source>全部显示</source>
            <translation>모두 보기</translation>
        </message>
        <message>
            <source>退出 Zadadur</source>
            <translation>Zadadur 종료</translation>
        </message>
        <message>
            <source>关闭窗口</source>
            <translation>창 닫기</translation>
        </message>
        <message>
            <source>编辑</source>
            <translation>편집</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>오려두기</translation>
        </message>
        <message>
            <source>拷贝</source>
            <translation>복사하기</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>붙여넣기</translation>
        </message>
        <message>
            <source>全选</source>
            <translation>전체 선택</translation>
        </message>
        <message>
            <source>显示</source>
            <translation>보기</translation>
        </message>
        <message>
            <source>进入全屏</source>
            <translation>전체 화면 시작</translation>
        </message>
        <message>
            <source>窗口</source>
            <translation>윈도우</translation>
        </message>
        <message>
            <source>最小化</source>
            <translation>최소화</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>확대/축소</translation>
        </message>
        <message>
            <source>全部置于前面</source>
            <translation>모두 앞으로 가져오기</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>AirPods 状态未知</source>
            <translation>AirPods 상태 알 수 없음</translation>
        </message>
        <message>
            <source>AirPods 状态不可用</source>
            <translation>AirPods 상태를 사용할 수 없음</translation>
        </message>
        <message>
            <source>关闭 Zadadur？</source>
            <translation>Zadadur를 닫을까요?</translation>
        </message>
        <message>
            <source>你可以保留灵动岛在后台继续运行，或者完全退出应用。</source>
            <translation>플로팅 패널을 백그라운드에서 계속 실행하거나 앱을 완전히 종료할 수 있습니다.</translation>
        </message>
        <message>
            <source>保留灵动岛</source>
            <translation>플로팅 패널 유지</translation>
        </message>
        <message>
            <source>完全退出</source>
            <translation>완전히 종료</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>缩放</source>
            <comment>scaling switch</comment>
            <translation>크기</translation>
        </message>
    </context>
</TS>
