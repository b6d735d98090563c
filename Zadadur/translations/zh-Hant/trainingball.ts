<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>找不到資料檔案: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>關卡</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>等待載入...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>第 %d 關: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ 命中: %d/%d  遺漏: %d  成功率: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>第 %d 關 通過！</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>失敗</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>得分: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>命中: %d  遺漏: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>成功率: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>全部通關！</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>下一關: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>重試: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>體感全身訓練球需要使用相機辨識全身動作。</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>載入失敗</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>第 %d 關
%@</translation>
        </message>
        <message>
            <source>请站在屏幕前 2 米左右，确保全身在画面中</source>
            <translation>請站在螢幕前 2 公尺左右，確保全身在畫面中</translation>
        </message>
        <message>
            <source>全部完成，点击开始</source>
            <translation>全部完成，點擊開始</translation>
        </message>
        <message>
            <source>左手碰触左上圆</source>
            <translation>左手碰觸左上圓</translation>
        </message>
        <message>
            <source>右手碰触右上圆</source>
            <translation>右手碰觸右上圓</translation>
        </message>
        <message>
            <source>右脚碰触右下圆</source>
            <translation>右腳碰觸右下圓</translation>
        </message>
        <message>
            <source>左脚碰触左下圆</source>
            <translation>左腳碰觸左下圓</translation>
        </message>
        <message>
            <source>双手同时触碰上方两个圆</source>
            <translation>雙手同時觸碰上方兩個圓</translation>
        </message>
        <message>
            <source>双脚同时触碰下方两个圆</source>
            <translation>雙腳同時觸碰下方兩個圓</translation>
        </message>
        <message>
            <source>请将%@移动到绿色圆形</source>
            <translation>請將%@移動到綠色圓形</translation>
        </message>
        <message>
            <source>完成！继续：%@</source>
            <translation>完成！繼續：%@</translation>
        </message>
        <message>
            <source>左手</source>
            <translation>左手</translation>
        </message>
        <message>
            <source>右手</source>
            <translation>右手</translation>
        </message>
        <message>
            <source>右脚</source>
            <translation>右腳</translation>
        </message>
        <message>
            <source>左脚</source>
            <translation>左腳</translation>
        </message>
        <message>
            <source>开始游戏</source>
            <translation>開始遊戲</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>體感全身訓練球</translation>
        </message>
        <message>
            <source>这是一款结合体感识别与 3D 场景互动的运动锻炼模块，让运动变得有趣。

• 原理：通过摄像头捕捉全身动作，驱动角色采集小球，引导颈肩、躯干与四肢做出大幅度的主动活动。
• 可能获益：改善身体协调性，缓解久坐带来的颈背僵硬，提升核心力量。
• 适用人群：久坐办公族、缺乏运动人群、需要全身协调训练的用户。</source>
            <translation>這是一款結合體感辨識與 3D 場景互動的運動鍛鍊模組，讓運動變得有趣。

• 原理：透過攝影機捕捉全身動作，驅動角色收集小球，引導頸肩、軀幹與四肢做出大幅度的主動活動。
• 可能獲益：改善身體協調性，緩解久坐帶來的頸背僵硬，提升核心力量。
• 適用人群：久坐辦公族、缺乏運動的人、需要全身協調訓練的使用者。</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>相機權限</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>該功能需要使用相機辨識姿態，請授權使用相機的權限。</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>相機權限已被拒絕，請前往桌面環境的「設定-隱私-相機」重新開啟，或檢查攝影機裝置的存取權限。</translation>
        </message>
        <message>
            <source>权限状态未知</source>
            <translation>權限狀態未知</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>前往設定</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>授權使用相機</translation>
        </message>
        <message>
            <source>开始前请确认：
• 把摄像头固定在合适位置
• 站立距离屏幕 1.5~2 米，保证全身入镜
• 保持室内明亮，避免背光</source>
            <translation>開始前請確認：
• 把攝影機固定在合適位置
• 站在距離螢幕 1.5~2 公尺處，確保全身入鏡
• 保持室內明亮，避免背光</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>開始練習</translation>
        </message>
        <message>
            <source>开始新手引导</source>
            <translation>開始新手教學</translation>
        </message>
        <message>
            <source>重新学习</source>
            <translation>重新學習</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>動作資料無法讀取。</translation>
        </message>
    </context>
</TS>
