<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>데이터 파일을 찾을 수 없음: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>레벨</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>불러오기 대기 중...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>레벨 %d: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ 적중: %d/%d  놓침: %d  성공률: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>레벨 %d 통과!</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>성공</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>실패</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>점수: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>적중: %d  놓침: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>성공률: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>모든 레벨 통과!</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>다음 레벨: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>다시 시도: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>전신 트레이닝 볼은 전신 동작을 인식하기 위해 카메라를 사용합니다.</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>불러오지 못했습니다</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>레벨 %d
%@</translation>
        </message>
        <message>
            <source>请站在屏幕前 2 米左右，确保全身在画面中</source>
            <translation>화면 앞 약 2미터 거리에 서서 전신이 화면에 들어오게 하세요</translation>
        </message>
        <message>
            <source>全部完成，点击开始</source>
            <translation>모두 완료되었습니다. 탭하여 시작하세요</translation>
        </message>
        <message>
            <source>左手碰触左上圆</source>
            <translation>왼손으로 왼쪽 위 원을 터치하세요</translation>
        </message>
        <message>
            <source>右手碰触右上圆</source>
            <translation>오른손으로 오른쪽 위 원을 터치하세요</translation>
        </message>
        <message>
            <source>右脚碰触右下圆</source>
            <translation>오른발로 오른쪽 아래 원을 터치하세요</translation>
        </message>
        <message>
            <source>左脚碰触左下圆</source>
            <translation>왼발로 왼쪽 아래 원을 터치하세요</translation>
        </message>
        <message>
            <source>双手同时触碰上方两个圆</source>
            <translation>두 손으로 위쪽 두 원을 동시에 터치하세요</translation>
        </message>
        <message>
            <source>双脚同时触碰下方两个圆</source>
            <translation>두 발로 아래쪽 두 원을 동시에 터치하세요</translation>
        </message>
        <message>
            <source>请将%@移动到绿色圆形</source>
            <translation>%@을 초록색 원으로 옮기세요</translation>
        </message>
        <message>
            <source>完成！继续：%@</source>
            <translation>완료! 다음: %@</translation>
        </message>
        <message>
            <source>左手</source>
            <translation>왼손</translation>
        </message>
        <message>
            <source>右手</source>
            <translation>오른손</translation>
        </message>
        <message>
            <source>右脚</source>
            <translation>오른발</translation>
        </message>
        <message>
            <source>左脚</source>
            <translation>왼발</translation>
        </message>
        <message>
            <source>开始游戏</source>
            <translation>게임 시작</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>전신 트레이닝 볼</translation>
        </message>
        <message>
            <source>这是一款结合体感识别与 3D 场景互动的运动锻炼模块，让运动变得有趣。

• 原理：通过摄像头捕捉全身动作，驱动角色采集小球，引导颈肩、躯干与四肢做出大幅度的主动活动。
• 可能获益：改善身体协调性，缓解久坐带来的颈背僵硬，提升核心力量。
• 适用人群：久坐办公族、缺乏运动人群、需要全身协调训练的用户。</source>
            <translation>모션 인식과 3D 장면 상호작용을 결합해 운동을 재미있게 만드는 운동 모듈입니다.

• 원리: 카메라가 전신 동작을 포착해 캐릭터가 공을 모으도록 움직이며, 목과 어깨, 몸통, 팔다리를 크게 능동적으로 움직이도록 이끕니다.
• 기대 효과: 몸의 협응력을 높이고, 오래 앉아 있어 생기는 목과 등의 뻣뻣함을 줄이며, 코어 근력을 키웁니다.
• 대상: 오래 앉아서 일하는 사람, 운동이 부족한 사람, 전신 협응 훈련이 필요한 사용자.</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>카메라 접근</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>이 기능은 카메라로 자세를 인식합니다. 카메라 접근을 허용하세요.</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>카메라 접근이 거부되었습니다. 데스크톱의 '설정 › 개인정보 보호 › 카메라'에서 다시 켜거나 카메라 장치의 접근 권한을 확인하세요.</translation>
        </message>
        <message>
            <source>权限状态未知</source>
            <translation>권한 상태를 알 수 없음</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>설정 열기</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>카메라 접근 허용</translation>
        </message>
        <message>
            <source>开始前请确认：
• 把摄像头固定在合适位置
• 站立距离屏幕 1.5~2 米，保证全身入镜
• 保持室内明亮，避免背光</source>
            <translation>시작하기 전에 확인하세요:
• 카메라를 알맞은 위치에 고정했는지
• 화면에서 1.5~2미터 떨어져 서서 전신이 화면에 들어오는지
• 실내가 밝고 역광이 아닌지</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>연습 시작</translation>
        </message>
        <message>
            <source>开始新手引导</source>
            <translation>튜토리얼 시작</translation>
        </message>
        <message>
            <source>重新学习</source>
            <translation>다시 배우기</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>포즈 데이터를 읽지 못했습니다.</translation>
        </message>
    </context>
</TS>
