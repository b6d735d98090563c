<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>准备就绪，开始合成吧！</source>
            <translation>준비 완료. 합치기를 시작하세요!</translation>
        </message>
        <message>
            <source>AirPods 已校准，可以开始操控</source>
            <translation>AirPods 보정 완료. 조작을 시작할 수 있습니다</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>AirPods를 연결하고 보정하세요</translation>
        </message>
        <message>
            <source>等待相机权限...</source>
            <translation>카메라 권한을 기다리는 중...</translation>
        </message>
        <message>
            <source>请在桌面环境的设置中允许访问摄像头</source>
            <translation>데스크톱 환경 설정에서 카메라 접근을 허용하세요</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>머리가 감지되지 않습니다</translation>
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
            <source>AirPods 异常</source>
            <translation>AirPods 오류</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth 설정 열기</translation>
        </message>
        <message>
            <source>请前往桌面环境的设置开启摄像头权限。</source>
            <translation>데스크톱 환경 설정에서 카메라 접근을 켜 주세요.</translation>
        </message>
        <message>
            <source>合成十二生肖需要相机权限来捕捉头部动作。</source>
            <translation>Zodiac Merge는 머리 움직임을 포착하기 위해 카메라 접근이 필요합니다.</translation>
        </message>
        <message>
            <source>头部操作 · 合成十二生肖</source>
            <translation>머리 조작 · Zodiac Merge</translation>
        </message>
        <message>
            <source>操作指南</source>
            <translation>조작 안내</translation>
        </message>
        <message>
            <source>如何玩
⬆️：抬头并保持 2 秒
👈：向左转头并保持 2 秒
👉：向右转头并保持 2 秒
⬇️：轻轻低头并保持 2 秒</source>
            <translation>게임 방법
⬆️: 고개를 들고 2초 유지
👈: 고개를 왼쪽으로 돌리고 2초 유지
👉: 고개를 오른쪽으로 돌리고 2초 유지
⬇️: 고개를 살짝 숙이고 2초 유지</translation>
        </message>
        <message>
            <source>当前分数</source>
            <translation>현재 점수</translation>
        </message>
        <message>
            <source>最高分数</source>
            <translation>최고 점수</translation>
        </message>
        <message>
            <source>头部保持在画面内即可开始操控</source>
            <translation>머리가 화면 안에 있으면 조작을 시작할 수 있습니다</translation>
        </message>
        <message>
            <source>音效</source>
            <translation>효과음</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>미리보기 숨기기</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>미리보기 표시</translation>
        </message>
        <message>
            <source>切换摄像头</source>
            <translation>카메라 전환</translation>
        </message>
        <message>
            <source>恭喜</source>
            <translation>축하합니다</translation>
        </message>
        <message>
            <source>你唤醒了十二生肖的极致力量！</source>
            <translation>십이지의 궁극적인 힘을 깨웠습니다!</translation>
        </message>
        <message>
            <source>游戏结束</source>
            <translation>게임 종료</translation>
        </message>
        <message>
            <source>棋盘已满，练习再来一次吧。</source>
            <translation>보드가 가득 찼습니다. 한 번 더 연습해 보세요.</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>개인정보 보호 설정 열기</translation>
        </message>
        <message>
            <source>保持低头 1 秒开始 (%d%%)</source>
            <translation>고개를 1초 동안 숙이고 있으면 시작합니다 (%d%%)</translation>
        </message>
        <message>
            <source>轻轻低头并保持 1 秒也可开始</source>
            <translation>고개를 살짝 숙인 채 1초 동안 유지해도 시작할 수 있습니다</translation>
        </message>
        <message>
            <source>检测到低头，正在启动...</source>
            <translation>고개 숙임 감지됨, 시작하는 중...</translation>
        </message>
        <message>
            <source>校准完成，准备开始练习</source>
            <translation>보정 완료. 연습을 시작할 준비를 하세요</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的头控 3D 训练模块，帮助你更好地进行颈部运动：

• 原理：通过头部转动触发棋盘的上、下、左、右滑动，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于减轻长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>운동 원리를 바탕으로 설계한 머리 조작 3D 훈련 모듈로, 목 운동을 더 잘할 수 있도록 도와줍니다.

• 원리: 머리를 돌리면 보드가 위, 아래, 왼쪽, 오른쪽으로 밀립니다. 경추를 굽히고 펴고 돌리는 등 여러 방향의 능동적인 움직임을 이끌어 목 깊은 곳의 안정화 근육을 활성화합니다.
• 기대 효과: 오랫동안 고개를 숙이거나 앉아서 일하거나 공부할 때 생기는 목과 어깨의 뻐근함, 피로, 불편감을 줄이는 데 도움이 될 수 있습니다.
• 대상: 오래 앉아서 일하는 사람, 책상에 엎드려 오래 공부하는 학생, 고개를 숙여 휴대폰을 자주 보는 사람 등.

이 앱은 운동 보조 도구이며 의료기기가 아니고, 의학적 진단이나 치료를 제공하지 않습니다. 목이 불편하거나 부상 이력 또는 건강상 우려가 있다면 전문 의료인과 상담하세요.</translation>
        </message>
    </context>
</TS>
