<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>使用摄像头或 AirPods 实时评估颈椎姿态并保留统计记录。</source>
            <translation>Assess your neck posture in real time with the camera or AirPods and keep a record of it.</translation>
        </message>
        <message>
            <source>训练</source>
            <translation>Training</translation>
        </message>
        <message>
            <source>让康复训练更有趣，让坚持变得更容易</source>
            <translation>Make rehabilitation training more fun and sticking with it easier</translation>
        </message>
        <message>
            <source>统计分析</source>
            <translation>Statistics</translation>
        </message>
        <message>
            <source>查看姿态监测的单次、当天、周和月统计。</source>
            <translation>View per-session, daily, weekly and monthly posture statistics.</translation>
        </message>
        <message>
            <source>调整系统主题并查看应用信息。</source>
            <translation>Adjust the theme and view information about the app.</translation>
        </message>
        <message>
            <source>头控星舰</source>
            <translation>Head Starship</translation>
        </message>
        <message>
            <source>通过头部动作驾驶星舰穿越障碍，完成多方向颈部活动训练。</source>
            <translation>Pilot a starship through obstacles with head movements, training your neck in every direction.</translation>
        </message>
        <message>
            <source>颈椎活动</source>
            <translation>Neck Mobility</translation>
        </message>
        <message>
            <source>合成十二生肖</source>
            <translation>Zodiac Merge</translation>
        </message>
        <message>
            <source>基于头部方向控制棋盘滑动，融合认知与颈椎训练。</source>
            <translation>Slide the board by turning your head, combining cognitive and neck training.</translation>
        </message>
        <message>
            <source>沿深圳马拉松路线跑步：左右倾斜变道，摆臂抬膝控制速度，跳跃和下蹲避障。支持键盘调试。</source>
            <translation>Run the Shenzhen Marathon route: lean left or right to change lanes, swing your arms and lift your knees to control speed, jump and squat to avoid obstacles. Keyboard debugging is supported.</translation>
        </message>
        <message>
            <source>全身运动</source>
            <translation>Full Body</translation>
        </message>
        <message>
            <source>体感滑雪</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>通过身体转动、跳跃和下蹲，在 3D 山地雪道中畅享滑雪，也可使用 AirPods 头部追踪进行控制。</source>
            <translation>Turn, jump and squat to ski down 3D mountain slopes, or steer with AirPods head tracking.</translation>
        </message>
        <message>
            <source>平衡训练</source>
            <translation>Balance</translation>
        </message>
        <message>
            <source>3D Vision 调试</source>
            <translation>3D Vision Debug</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 3D 人体关键点、骨架连线和相机坐标，不启动游戏。</source>
            <translation>View the MediaPipe 3D body landmarks, skeleton connections and camera coordinates seen by the camera, without starting a game.</translation>
        </message>
        <message>
            <source>开发调试</source>
            <translation>Developer</translation>
        </message>
        <message>
            <source>3D 姿态</source>
            <translation>3D Pose</translation>
        </message>
        <message>
            <source>2D Vision 调试</source>
            <translation>2D Vision Debug</translation>
        </message>
        <message>
            <source>查看摄像头中的 MediaPipe 2D 人体关键点、骨架连线和单点置信度，不启动游戏。</source>
            <translation>View the MediaPipe 2D body landmarks, skeleton connections and per-point confidence seen by the camera, without starting a game.</translation>
        </message>
        <message>
            <source>2D 姿态</source>
            <translation>2D Pose</translation>
        </message>
        <message>
            <source>体感全身训练球</source>
            <translation>Full-Body Training Ball</translation>
        </message>
        <message>
            <source>结合体感识别与 3D 场景互动的运动锻炼模块，引导全身大幅度主动活动。</source>
            <translation>An exercise module that combines motion sensing with an interactive 3D scene to guide large, active full-body movements.</translation>
        </message>
        <message>
            <source>协调性</source>
            <translation>Coordination</translation>
        </message>
        <message>
            <source>Dance（视频跟练）</source>
            <translation>Dance (Video Follow-Along)</translation>
        </message>
        <message>
            <source>播放舞蹈视频并记录动作匹配度。</source>
            <translation>Plays dance videos and records how well your moves match.</translation>
        </message>
        <message>
            <source>燃脂</source>
            <translation>Fat Burning</translation>
        </message>
        <message>
            <source>节奏感</source>
            <translation>Rhythm</translation>
        </message>
        <message>
            <source>Kung Fu（功夫）</source>
            <translation>Kung Fu</translation>
        </message>
        <message>
            <source>跟练中华武术动作，提升协调与柔韧。</source>
            <translation>Follow Chinese martial arts moves to improve coordination and flexibility.</translation>
        </message>
        <message>
            <source>武术</source>
            <translation>Martial Arts</translation>
        </message>
        <message>
            <source>Work out（健身）</source>
            <translation>Workout</translation>
        </message>
        <message>
            <source>跟练燃脂与 HIT 训练，提升心肺与力量。</source>
            <translation>Follow fat-burning and HIIT workouts to build endurance and strength.</translation>
        </message>
        <message>
            <source>力量</source>
            <translation>Strength</translation>
        </message>
        <message>
            <source>大号 · 1×</source>
            <translation>Large · 1×</translation>
        </message>
        <message>
            <source>特大 · 1.5×</source>
            <translation>Extra Large · 1.5×</translation>
        </message>
        <message>
            <source>最大 · 2×</source>
            <translation>Largest · 2×</translation>
        </message>
        <message>
            <source>大屏显示</source>
            <translation>Display Size</translation>
        </message>
        <message>
            <source>使用更大的字号、图标和控件；内容按窗口空间重新排版</source>
            <translation>Use larger text, icons and controls; content is laid out again to fit the window</translation>
        </message>
        <message>
            <source>浅色</source>
            <translation>Light</translation>
        </message>
        <message>
            <source>深色</source>
            <translation>Dark</translation>
        </message>
        <message>
            <source>外观会随桌面环境的颜色设置自动切换。</source>
            <translation>The appearance follows the desktop's colour setting automatically.</translation>
        </message>
        <message>
            <source>始终使用浅色外观。</source>
            <translation>Always use the light appearance.</translation>
        </message>
        <message>
            <source>始终使用深色外观。</source>
            <translation>Always use the dark appearance.</translation>
        </message>
        <message>
            <source>调整 Zadadur 的外观和偏好。</source>
            <translation>Adjust Zadadur's appearance and preferences.</translation>
        </message>
        <message>
            <source>大屏与远距离使用</source>
            <translation>Large Screens and Distance Viewing</translation>
        </message>
        <message>
            <source>大号（1×）相当于原先的「电视 · 远距离」，特大为它的 1.5 倍，最大为它的 2 倍。字号、图标和按钮使用实际尺寸重新排版。</source>
            <translation>Large (1×) matches the former “TV · Distance” size; Extra Large is 1.5 times and Largest 2 times that size. Text, icons and buttons are laid out again at their actual size.</translation>
        </message>
        <message>
            <source>建议使用全屏。空间不足时，卡片会换行，较长内容可以滚动。三档尺寸均以当前窗口的大号尺寸为基准。</source>
            <translation>Full screen is recommended. When space runs short, cards wrap and longer content scrolls. All three sizes are based on the Large size for the current window.</translation>
        </message>
        <message>
            <source>外观</source>
            <translation>Appearance</translation>
        </message>
        <message>
            <source>系统主题</source>
            <translation>Theme</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>选择“跟随系统”会使用桌面环境的首选语言。手动选择后，重启应用即可完整应用语言。</source>
            <translation>“Follow System” uses the desktop's preferred language. After choosing a language, restart the app to apply it everywhere.</translation>
        </message>
        <message>
            <source>关于 Zadadur</source>
            <translation>About Zadadur</translation>
        </message>
        <message>
            <source>专注脊柱健康</source>
            <translation>Focused on spine health</translation>
        </message>
        <message>
            <source>分享应用</source>
            <translation>Share App</translation>
        </message>
        <message>
            <source>© 2026 Zadadur 团队。保留所有权利。</source>
            <translation>© 2026 the Zadadur team. All rights reserved.</translation>
        </message>
        <message>
            <source>分享文字已拷贝到剪贴板</source>
            <translation>Share text copied to the clipboard</translation>
        </message>
        <message>
            <source>我发现了一个很棒的脊柱健康应用 Zadadur - 监测姿态、引导训练，一起来试试吧！</source>
            <translation>I found a great spine health app, Zadadur: it monitors your posture and guides your training. Give it a try!</translation>
        </message>
        <message>
            <source>隐藏 Zadadur</source>
            <translation>Hide Zadadur</translation>
        </message>
        <message>
            <source>全部显示</source>
            <translation>Show All</translation>
        </message>
        <message>
            <source>退出 Zadadur</source>
            <translation>Quit Zadadur</translation>
        </message>
        <message>
            <source>关闭窗口</source>
            <translation>Close Window</translation>
        </message>
        <message>
            <source>编辑</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>Cut</translation>
        </message>
        <message>
            <source>拷贝</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>Paste</translation>
        </message>
        <message>
            <source>全选</source>
            <translation>Select All</translation>
        </message>
        <message>
            <source>显示</source>
            <translation>View</translation>
        </message>
        <message>
            <source>进入全屏</source>
            <translation>Enter Full Screen</translation>
        </message>
        <message>
            <source>窗口</source>
            <translation>Window</translation>
        </message>
        <message>
            <source>最小化</source>
            <translation>Minimize</translation>
        </message>
        <message>
            <source>缩放</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>全部置于前面</source>
            <translation>Bring All to Front</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>AirPods 状态未知</source>
            <translation>AirPods status unknown</translation>
        </message>
        <message>
            <source>AirPods 状态不可用</source>
            <translation>AirPods status unavailable</translation>
        </message>
        <message>
            <source>关闭 Zadadur？</source>
            <translation>Close Zadadur?</translation>
        </message>
        <message>
            <source>你可以保留灵动岛在后台继续运行，或者完全退出应用。</source>
            <translation>You can keep the floating panel running in the background, or quit the app completely.</translation>
        </message>
        <message>
            <source>保留灵动岛</source>
            <translation>Keep Floating Panel</translation>
        </message>
        <message>
            <source>完全退出</source>
            <translation>Quit Completely</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>缩放</source>
            <comment>scaling switch</comment>
            <translation>Scale</translation>
        </message>
    </context>
</TS>
