<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待人体姿态...</source>
            <translation>等待人體姿態...</translation>
        </message>
        <message>
            <source>自然站立准备</source>
            <translation>自然站立準備</translation>
        </message>
        <message>
            <source>开始跑酷</source>
            <translation>開始跑酷</translation>
        </message>
        <message>
            <source>自然站立校准中</source>
            <translation>自然站立校正中</translation>
        </message>
        <message>
            <source>自然站立校准中...</source>
            <translation>自然站立校正中...</translation>
        </message>
        <message>
            <source>未检测到人体姿态</source>
            <translation>未偵測到人體姿態</translation>
        </message>
        <message>
            <source>画面恢复后继续</source>
            <translation>畫面恢復後繼續</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>姿態恢復後繼續</translation>
        </message>
        <message>
            <source>等待有效 AirPods 头部姿态</source>
            <translation>等待有效 AirPods 頭部姿態</translation>
        </message>
        <message>
            <source>向左变道</source>
            <translation>向左變道</translation>
        </message>
        <message>
            <source>向右变道</source>
            <translation>向右變道</translation>
        </message>
        <message>
            <source>跳跃</source>
            <translation>跳躍</translation>
        </message>
        <message>
            <source>下蹲</source>
            <translation>下蹲</translation>
        </message>
        <message>
            <source>完成深圳马拉松 42.195 km</source>
            <translation>完成深圳馬拉松 42.195 km</translation>
        </message>
        <message>
            <source>跑酷终止</source>
            <translation>跑酷終止</translation>
        </message>
        <message>
            <source>撞上横杆</source>
            <translation>撞上橫杆</translation>
        </message>
        <message>
            <source>撞上低栏</source>
            <translation>撞上低欄</translation>
        </message>
        <message>
            <source>需要%@，当前是%@</source>
            <translation>需要%@，當前是%@</translation>
        </message>
        <message>
            <source>冲出跑道</source>
            <translation>衝出跑道</translation>
        </message>
        <message>
            <source>障碍 %@</source>
            <translation>障礙 %@</translation>
        </message>
        <message>
            <source>请授权摄像头以识别全身姿态。</source>
            <translation>請授權攝影機以辨識全身姿態。</translation>
        </message>
        <message>
            <source>相机权限不可用，请在桌面环境的设置中允许访问。</source>
            <translation>相機權限不可用，請在桌面環境的設定中允許存取。</translation>
        </message>
        <message>
            <source>已授权</source>
            <translation>已授權</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>相機權限狀態未知</translation>
        </message>
        <message>
            <source>动作锁定：%@</source>
            <translation>動作鎖定：%@</translation>
        </message>
        <message>
            <source>AirPods 动作：%@</source>
            <translation>AirPods 動作：%@</translation>
        </message>
        <message>
            <source>自动化动作：%@</source>
            <translation>自動化動作：%@</translation>
        </message>
        <message>
            <source>自动化输入：%@</source>
            <translation>自動化輸入：%@</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>已暫停</translation>
        </message>
        <message>
            <source>等待选择操控方式</source>
            <translation>等待選擇操控方式</translation>
        </message>
        <message>
            <source>请选择摄像头或 AirPods</source>
            <translation>請選擇攝影機或 AirPods</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>已停止</translation>
        </message>
        <message>
            <source>请让肩部和髋部完整入镜，站稳片刻以启用跳跃</source>
            <translation>請讓肩部和髖部完整入鏡，站穩片刻以啟用跳躍</translation>
        </message>
        <message>
            <source>体感输入：向左变道</source>
            <translation>體感輸入：向左變道</translation>
        </message>
        <message>
            <source>体感输入：向右变道</source>
            <translation>體感輸入：向右變道</translation>
        </message>
        <message>
            <source>站立已确认</source>
            <translation>站立已確認</translation>
        </message>
        <message>
            <source>站立检测中</source>
            <translation>站立偵測中</translation>
        </message>
        <message>
            <source>体感输入：跳跃</source>
            <translation>體感輸入：跳躍</translation>
        </message>
        <message>
            <source>体感输入：下蹲</source>
            <translation>體感輸入：下蹲</translation>
        </message>
        <message>
            <source>摆动跑步</source>
            <translation>擺動跑步</translation>
        </message>
        <message>
            <source>站立，角色已停止</source>
            <translation>站立，角色已停止</translation>
        </message>
        <message>
            <source>动作冷却中</source>
            <translation>動作冷卻中</translation>
        </message>
        <message>
            <source>继续跑酷</source>
            <translation>繼續跑酷</translation>
        </message>
        <message>
            <source>摄像头尚未就绪</source>
            <translation>攝影機尚未就緒</translation>
        </message>
        <message>
            <source>相机异常：%@</source>
            <translation>相機異常：%@</translation>
        </message>
        <message>
            <source>左右操控已镜像</source>
            <translation>左右操控已鏡像</translation>
        </message>
        <message>
            <source>左右操控默认方向</source>
            <translation>左右操控預設方向</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods 已校正</translation>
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
            <source>AirPods 异常：%@</source>
            <translation>AirPods 異常：%@</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>開啟藍牙設定</translation>
        </message>
        <message>
            <source>已切换为纯 AirPods 漂移补偿</source>
            <translation>已切換為純 AirPods 漂移補償</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>攝影機輔助糾偏已開啟</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>未偵測到可用攝影機</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>鍵盤除錯 · 攝影機未啟用</translation>
        </message>
        <message>
            <source>按住 W 跑步，按住 Shift 加速巡览</source>
            <translation>按住 W 跑步，按住 Shift 加速巡覽</translation>
        </message>
        <message>
            <source>体感模式需要相机权限</source>
            <translation>體感模式需要相機權限</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>開啟隱私權設定</translation>
        </message>
        <message>
            <source>PAUSE</source>
            <translation>暫停</translation>
        </message>
        <message>
            <source>RUN</source>
            <translation>跑步</translation>
        </message>
        <message>
            <source>FALL</source>
            <translation>跌倒</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>原地摆臂、抬膝开始跑步 · 左右倾斜变道</source>
            <translation>原地擺臂、抬膝開始跑步 · 左右傾斜變道</translation>
        </message>
        <message>
            <source>前方：</source>
            <translation>前方：</translation>
        </message>
        <message>
            <source>保持节奏</source>
            <translation>保持節奏</translation>
        </message>
        <message>
            <source>站立</source>
            <translation>站立</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>偵測中</translation>
        </message>
        <message>
            <source>跑酷场景加载失败</source>
            <translation>跑酷場景載入失敗</translation>
        </message>
        <message>
            <source>MARATHON FINISHED</source>
            <translation>完成馬拉松</translation>
        </message>
        <message>
            <source>RUN FAILED</source>
            <translation>跑步失敗</translation>
        </message>
        <message>
            <source>得分</source>
            <translation>得分</translation>
        </message>
        <message>
            <source>距离</source>
            <translation>距離</translation>
        </message>
        <message>
            <source>通过</source>
            <translation>通過</translation>
        </message>
        <message>
            <source>zavir</source>
            <translation>zavir</translation>
        </message>
        <message>
            <source>跑步数据</source>
            <translation>跑步資料</translation>
        </message>
        <message>
            <source>通过障碍</source>
            <translation>通過障礙</translation>
        </message>
        <message>
            <source>左右倾斜变道 · 摆臂抬膝跑步 · 双脚同步跳起 · 静止即停</source>
            <translation>左右傾斜變道 · 擺臂抬膝跑步 · 雙腳同步跳起 · 靜止即停</translation>
        </message>
        <message>
            <source>头部姿态变道、跳跃和下蹲 · 固定巡航速度</source>
            <translation>頭部姿態變道、跳躍和下蹲 · 固定巡航速度</translation>
        </message>
    </context>
</TS>
