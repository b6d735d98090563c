<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>准备就绪，开始合成吧！</source>
            <translation>準備就緒，開始合成吧！</translation>
        </message>
        <message>
            <source>AirPods 已校准，可以开始操控</source>
            <translation>AirPods 已校正，可以開始操控</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>請連線並校正 AirPods</translation>
        </message>
        <message>
            <source>等待相机权限...</source>
            <translation>等待相機權限...</translation>
        </message>
        <message>
            <source>请在桌面环境的设置中允许访问摄像头</source>
            <translation>請在桌面環境的設定中允許存取攝影機</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>未偵測到頭部</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>未偵測到 AirPods 頭部姿態</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>AirPods 輸入：%@</translation>
        </message>
        <message>
            <source>AirPods 异常</source>
            <translation>AirPods 異常</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>開啟藍牙設定</translation>
        </message>
        <message>
            <source>请前往桌面环境的设置开启摄像头权限。</source>
            <translation>請前往桌面環境的設定開啟攝影機權限。</translation>
        </message>
        <message>
            <source>合成十二生肖需要相机权限来捕捉头部动作。</source>
            <translation>合成十二生肖需要相機權限來捕捉頭部動作。</translation>
        </message>
        <message>
            <source>头部操作 · 合成十二生肖</source>
            <translation>頭部操作 · 合成十二生肖</translation>
        </message>
        <message>
            <source>操作指南</source>
            <translation>操作指南</translation>
        </message>
        <message>
            <source>如何玩
⬆️：抬头并保持 2 秒
👈：向左转头并保持 2 秒
👉：向右转头并保持 2 秒
⬇️：轻轻低头并保持 2 秒</source>
            <translation>如何玩
⬆️：抬頭並保持 2 秒
👈：向左轉頭並保持 2 秒
👉：向右轉頭並保持 2 秒
⬇️：輕輕低頭並保持 2 秒</translation>
        </message>
        <message>
            <source>当前分数</source>
            <translation>當前分數</translation>
        </message>
        <message>
            <source>最高分数</source>
            <translation>最高分數</translation>
        </message>
        <message>
            <source>头部保持在画面内即可开始操控</source>
            <translation>頭部保持在畫面內即可開始操控</translation>
        </message>
        <message>
            <source>音效</source>
            <translation>音效</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>隱藏預覽</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>顯示預覽</translation>
        </message>
        <message>
            <source>切换摄像头</source>
            <translation>切換攝影機</translation>
        </message>
        <message>
            <source>恭喜</source>
            <translation>恭喜</translation>
        </message>
        <message>
            <source>你唤醒了十二生肖的极致力量！</source>
            <translation>你喚醒了十二生肖的極致力量！</translation>
        </message>
        <message>
            <source>游戏结束</source>
            <translation>遊戲結束</translation>
        </message>
        <message>
            <source>棋盘已满，练习再来一次吧。</source>
            <translation>棋盤已滿，練習再來一次吧。</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>開啟隱私權設定</translation>
        </message>
        <message>
            <source>保持低头 1 秒开始 (%d%%)</source>
            <translation>保持低頭 1 秒開始 (%d%%)</translation>
        </message>
        <message>
            <source>轻轻低头并保持 1 秒也可开始</source>
            <translation>輕輕低頭並保持 1 秒也可開始</translation>
        </message>
        <message>
            <source>检测到低头，正在启动...</source>
            <translation>偵測到低頭，正在啟動...</translation>
        </message>
        <message>
            <source>校准完成，准备开始练习</source>
            <translation>校正完成，準備開始練習</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的头控 3D 训练模块，帮助你更好地进行颈部运动：

• 原理：通过头部转动触发棋盘的上、下、左、右滑动，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于减轻长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>這是一款基於運動理念設計的頭控 3D 訓練模組，幫助你更好地進行頸部運動：

• 原理：透過頭部轉動觸發棋盤的上、下、左、右滑動，引導頸椎進行屈伸、旋轉等多方向的主動活動，啟用頸部深層穩定肌群。
• 可能獲益：有助於減輕長期低頭、久坐辦公或學習相關的頸肩酸脹、疲勞與不適感。
• 適用人群：久坐辦公人群、長期伏案學習者、經常低頭看手機的使用者等。

本 App 為運動輔助工具，非醫療器械，不提供醫療診斷或治療。如有頸部不適、傷病史或健康疑慮，請諮詢專業醫師。</translation>
        </message>
    </context>
</TS>
