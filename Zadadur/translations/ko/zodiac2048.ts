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
            <source>打开运动与健身设置</source>
            <translation>동작 및 피트니스 설정 열기</translation>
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
            <translation>게임 방법</translation>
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
    </context>
</TS>
