<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>摄像头异常，请用鼠标重开</source>
            <translation>카메라 문제: 마우스로 다시 시작하세요</translation>
        </message>
        <message>
            <source>正在连接手势摄像头…</source>
            <translation>제스처 카메라 연결 중…</translation>
        </message>
        <message>
            <source>请抬手，让手掌完整进入画面</source>
            <translation>손바닥 전체가 보이도록 손을 드세요</translation>
        </message>
        <message>
            <source>已检测到手部 · 移动手控制光标</source>
            <translation>손 감지됨 · 손을 움직여 포인터를 조작하세요</translation>
        </message>
        <message>
            <source>保持手部位置…</source>
            <translation>손을 그대로 유지하세요…</translation>
        </message>
        <message>
            <source>将 👆 移到按钮上，停留 3 秒</source>
            <translation>👆를 버튼 위로 옮겨 3초 동안 유지하세요</translation>
        </message>
        <message>
            <source>%lld × %lld</source>
            <translation>%lld × %lld</translation>
        </message>
        <message>
            <source>Width %lld, height %lld</source>
            <translation>너비 %lld, 높이 %lld</translation>
        </message>
        <message>
            <source>Resize camera preview</source>
            <translation>카메라 미리보기 크기 조절</translation>
        </message>
        <message>
            <source>Drag to resize camera preview</source>
            <translation>드래그하여 카메라 미리보기 크기 조절</translation>
        </message>
        <message>
            <source>返回体感操控</source>
            <translation>모션 조작으로 돌아가기</translation>
        </message>
        <message>
            <source>游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。</source>
            <translation>게임 화면이 응답하지 않거나 오류가 발생했습니다. 다시 시도하세요. 자세한 내용은 로그에 기록되었습니다.</translation>
        </message>
    </context>
</TS>
