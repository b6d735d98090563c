<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>使用摄像头或 AirPods 实时评估颈椎姿态并保留统计记录。</source>
            <translation>使用攝影機或 AirPods 即時評估頸椎姿態並保留統計記錄。</translation>
        </message>
        <message>
            <source>训练</source>
            <translation>訓練</translation>
        </message>
        <message>
            <source>让康复训练更有趣，让坚持变得更容易</source>
            <translation>讓康復訓練更有趣，讓堅持變得更容易</translation>
        </message>
        <message>
            <source>统计分析</source>
            <translation>統計分析</translation>
        </message>
        <message>
            <source>查看姿态监测的单次、当天、周和月统计。</source>
            <translation>檢視姿態監測的單次、當天、周和月統計。</translation>
        </message>
        <message>
            <source>调整系统主题并查看应用信息。</source>
            <translation>調整系統主題並檢視 App 資訊。</translation>
        </message>
        <message>
            <source>头控星舰</source>
            <translation>頭控星艦</translation>
        </message>
        <message>
            <source>通过头部动作驾驶星舰穿越障碍，完成多方向颈部活动训练。</source>
            <translation>透過頭部動作駕駛星艦穿越障礙，完成多方向頸部活動訓練。</translation>
        </message>
        <message>
            <source>颈椎活动</source>
            <translation>頸椎活動</translation>
        </message>
        <message>
            <source>合成十二生肖</source>
            <translation>合成十二生肖</translation>
        </message>
        <message>
            <source>基于头部方向控制棋盘滑动，融合认知与颈椎训练。</source>
            <translation>基於頭部方向控制棋盤滑動，融合認知與頸椎訓練。</translation>
        </message>
        <message>
            <source>沿深圳马拉松路线跑步：左右倾斜变道，摆臂抬膝控制速度，跳跃和下蹲避障。支持键盘调试。</source>
            <translation>沿深圳馬拉松路線跑步：左右傾斜變道，擺臂抬膝控制速度，跳躍和下蹲避障。支援鍵盤除錯。</translation>
        </message>
        <message>
            <source>全身运动</source>
            <translation>全身運動</translation>
        </message>
        <message>
            <source>体感滑雪</source>
            <translation>體感滑雪</translation>
        </message>
        <message>
            <source>通过身体转动、跳跃和下蹲，在 3D 山地雪道中畅享滑雪，也可使用 AirPods 头部追踪进行控制。</source>
            <translation>透過身體轉動、跳躍和下蹲，在 3D 山地雪道中暢享滑雪，也可使用 AirPods 頭部追蹤進行控制。</translation>
        </message>
        <message>
            <source>平衡训练</source>
            <translation>平衡訓練</translation>
        </message>
        <message>
            <source>3D Vision 调试</source>
            <translation>3D Vision 除錯</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 3D 人体关键点、骨架连线和相机坐标，不启动游戏。</source>
            <translation>檢視攝影機中的 MediaPipe 3D 人體關鍵點、骨架連線和相機座標，不啟動遊戲。</translation>
        </message>
        <message>
            <source>开发调试</source>
            <translation>開發除錯</translation>
        </message>
        <message>
            <source>3D 姿态</source>
            <translation>3D 姿態</translation>
        </message>
        <message>
            <source>2D Vision 调试</source>
            <translation>2D Vision 除錯</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 2D 人体关键点、骨架连线和单点置信度，不启动游戏。</source>
            <translation>檢視攝影機中的 MediaPipe 2D 人體關鍵點、骨架連線和單點信賴度，不啟動遊戲。</translation>
        </message>
        <message>
            <source>2D 姿态</source>
            <translation>2D 姿態</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>體感全身訓練球</translation>
        </message>
        <message>
            <source>结合体感识别与 3D 场景互动的运动锻炼模块，引导全身大幅度主动活动。</source>
            <translation>結合體感辨識與 3D 場景互動的運動鍛鍊模組，引導全身大幅度主動活動。</translation>
        </message>
        <message>
            <source>协调性</source>
            <translation>協調性</translation>
        </message>
        <message>
            <source>Dance（视频跟练）</source>
            <translation>Dance（影片跟練）</translation>
        </message>
        <message>
            <source>播放舞蹈视频并记录动作匹配度。</source>
            <translation>播放舞蹈影片並記錄動作匹配度。</translation>
        </message>
        <message>
            <source>燃脂</source>
            <translation>燃脂</translation>
        </message>
        <message>
            <source>节奏感</source>
            <translation>節奏感</translation>
        </message>
        <message>
            <source>Kung Fu（功夫）</source>
            <translation>Kung Fu（功夫）</translation>
        </message>
        <message>
            <source>跟练中华武术动作，提升协调与柔韧。</source>
            <translation>跟練中華武術動作，提升協調與柔韌。</translation>
        </message>
        <message>
            <source>武术</source>
            <translation>武術</translation>
        </message>
        <message>
            <source>Work out（健身）</source>
            <translation>Work out（健身）</translation>
        </message>
        <message>
            <source>跟练燃脂与 HIT 训练，提升心肺与力量。</source>
            <translation>跟練燃脂與 HIT 訓練，提升心肺與力量。</translation>
        </message>
        <message>
            <source>力量</source>
            <translation>力量</translation>
        </message>
        <message>
            <source>大号 · 1×</source>
            <translation>大號 · 1×</translation>
        </message>
        <message>
            <source>特大 · 1.5×</source>
            <translation>特大 · 1.5×</translation>
        </message>
        <message>
            <source>最大 · 2×</source>
            <translation>最大 · 2×</translation>
        </message>
        <message>
            <source>大屏显示</source>
            <translation>大螢幕顯示</translation>
        </message>
        <message>
            <source>使用更大的字号、图标和控件；内容按窗口空间重新排版</source>
            <translation>使用更大的字號、圖示和控制項；內容按視窗空間重新排版</translation>
        </message>
        <message>
            <source>浅色</source>
            <translation>淺色</translation>
        </message>
        <message>
            <source>深色</source>
            <translation>深色</translation>
        </message>
        <message>
            <source>外观会随桌面环境的颜色设置自动切换。</source>
            <translation>外觀會隨桌面環境的顏色設定自動切換。</translation>
        </message>
        <message>
            <source>始终使用浅色外观。</source>
            <translation>始終使用淺色外觀。</translation>
        </message>
        <message>
            <source>始终使用深色外观。</source>
            <translation>始終使用深色外觀。</translation>
        </message>
        <message>
            <source>调整 Zadadur 的外观和偏好。</source>
            <translation>調整 Zadadur 的外觀和偏好。</translation>
        </message>
        <message>
            <source>大屏与远距离使用</source>
            <translation>大螢幕與遠距離使用</translation>
        </message>
        <message>
            <source>大号（1×）相当于原先的「电视 · 远距离」，特大为它的 1.5 倍，最大为它的 2 倍。字号、图标和按钮使用实际尺寸重新排版。</source>
            <translation>大號（1×）相當於原先的「電視 · 遠距離」，特大為它的 1.5 倍，最大為它的 2 倍。字號、圖示和按鈕使用實際尺寸重新排版。</translation>
        </message>
        <message>
            <source>建议使用全屏。空间不足时，卡片会换行，较长内容可以滚动。三档尺寸均以当前窗口的大号尺寸为基准。</source>
            <translation>建議使用全螢幕。空間不足時，卡片會換行，較長內容可以捲動。三種尺寸均以當前視窗的大號尺寸為基準。</translation>
        </message>
        <message>
            <source>外观</source>
            <translation>外觀</translation>
        </message>
        <message>
            <source>系统主题</source>
            <translation>系統主題</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>語言</translation>
        </message>
        <message>
            <source>选择“跟随系统”会使用桌面环境的首选语言。手动选择后，重启应用即可完整应用语言。</source>
            <translation>選擇「跟隨系統」會使用桌面環境的首選語言。手動選擇後，重新啟動 App 即可完整套用語言。</translation>
        </message>
        <message>
            <source>关于 Zadadur</source>
            <translation>關於 Zadadur</translation>
        </message>
        <message>
            <source>专注脊柱健康</source>
            <translation>專注脊椎健康</translation>
        </message>
        <message>
            <source>分享应用</source>
            <translation>分享 App</translation>
        </message>
        <message>
            <source>© 2026 Zadadur 团队。保留所有权利。</source>
            <translation>© 2026 Zadadur 團隊。保留所有權利。</translation>
        </message>
        <message>
            <source>分享文字已拷贝到剪贴板</source>
            <translation>分享文字已複製到剪貼簿</translation>
        </message>
        <message>
            <source>我发现了一个很棒的脊柱健康应用 Zadadur - 监测姿态、引导训练，一起来试试吧！</source>
            <translation>我發現了一個很棒的脊椎健康 App Zadadur - 監測姿態、引導訓練，一起來試試吧！</translation>
        </message>
        <message>
            <source>隐藏 Zadadur</source>
            <translation>隱藏 Zadadur</translation>
        </message>
        <message>
            <source>全部显示</source>
            <translation>全部顯示</translation>
        </message>
        <message>
            <source>退出 Zadadur</source>
            <translation>結束 Zadadur</translation>
        </message>
        <message>
            <source>关闭窗口</source>
            <translation>關閉視窗</translation>
        </message>
        <message>
            <source>编辑</source>
            <translation>編輯</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>剪下</translation>
        </message>
        <message>
            <source>拷贝</source>
            <translation>複製</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>貼上</translation>
        </message>
        <message>
            <source>全选</source>
            <translation>全選</translation>
        </message>
        <message>
            <source>显示</source>
            <translation>顯示</translation>
        </message>
        <message>
            <source>进入全屏</source>
            <translation>進入全螢幕</translation>
        </message>
        <message>
            <source>窗口</source>
            <translation>視窗</translation>
        </message>
        <message>
            <source>最小化</source>
            <translation>最小化</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>縮放</translation>
        </message>
        <message>
            <source>全部置于前面</source>
            <translation>全部置於前面</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>AirPods 状态未知</source>
            <translation>AirPods 狀態未知</translation>
        </message>
        <message>
            <source>AirPods 状态不可用</source>
            <translation>AirPods 狀態不可用</translation>
        </message>
        <message>
            <source>关闭 Zadadur？</source>
            <translation>關閉 Zadadur？</translation>
        </message>
        <message>
            <source>你可以保留灵动岛在后台继续运行，或者完全退出应用。</source>
            <translation>你可以保留浮動面板在背景繼續執行，或者完全結束 App。</translation>
        </message>
        <message>
            <source>保留灵动岛</source>
            <translation>保留浮動面板</translation>
        </message>
        <message>
            <source>完全退出</source>
            <translation>完全結束</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>缩放</source>
            <comment>scaling switch</comment>
            <translation>縮放</translation>
        </message>
    </context>
</TS>
