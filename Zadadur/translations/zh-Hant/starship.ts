<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>平视</source>
            <translation>平視</translation>
        </message>
        <message>
            <source>左转</source>
            <translation>左轉</translation>
        </message>
        <message>
            <source>右转</source>
            <translation>右轉</translation>
        </message>
        <message>
            <source>低头</source>
            <translation>低頭</translation>
        </message>
        <message>
            <source>检测中...</source>
            <translation>偵測中...</translation>
        </message>
        <message>
            <source>燃料舱</source>
            <translation>燃料艙</translation>
        </message>
        <message>
            <source>生命舱</source>
            <translation>生命艙</translation>
        </message>
        <message>
            <source>能量核</source>
            <translation>能量核</translation>
        </message>
        <message>
            <source>等待头部检测...</source>
            <translation>等待頭部偵測...</translation>
        </message>
        <message>
            <source>等待检测头部</source>
            <translation>等待偵測頭部</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>已暫停</translation>
        </message>
        <message>
            <source>继续游戏</source>
            <translation>繼續遊戲</translation>
        </message>
        <message>
            <source>驾驶舱视角</source>
            <translation>駕駛艙視角</translation>
        </message>
        <message>
            <source>自由视图</source>
            <translation>自由檢視</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>開啟藍牙設定</translation>
        </message>
        <message>
            <source>训练完成</source>
            <translation>訓練完成</translation>
        </message>
        <message>
            <source>全部补给已完成</source>
            <translation>全部補給已完成</translation>
        </message>
        <message>
            <source>补给 %d：%@ %@</source>
            <translation>補給 %d：%@ %@</translation>
        </message>
        <message>
            <source>视角 横向 %.0f 纵向 %.0f 深度 %.0f</source>
            <translation>視角 橫向 %.0f 縱向 %.0f 深度 %.0f</translation>
        </message>
        <message>
            <source>视角 偏航 %.0f° 俯仰 %.0f° 横滚 %.0f°</source>
            <translation>視角 偏航 %.0f° 俯仰 %.0f° 橫滾 %.0f°</translation>
        </message>
        <message>
            <source>撞上陨石</source>
            <translation>撞上隕石</translation>
        </message>
        <message>
            <source>燃料耗尽</source>
            <translation>燃料耗盡</translation>
        </message>
        <message>
            <source>方向锁定，抢到补给就能续航</source>
            <translation>方向鎖定，搶到補給就能續航</translation>
        </message>
        <message>
            <source>方向偏离，错过补给会损失燃料</source>
            <translation>方向偏離，錯過補給會損失燃料</translation>
        </message>
        <message>
            <source>撞上陨石，航行终止</source>
            <translation>撞上隕石，航行終止</translation>
        </message>
        <message>
            <source>采集%@，燃料 %d%%</source>
            <translation>採集%@，燃料 %d%%</translation>
        </message>
        <message>
            <source>错过补给，燃料剩余 %d%%</source>
            <translation>錯過補給，燃料剩餘 %d%%</translation>
        </message>
        <message>
            <source>请授权前置摄像头以继续。</source>
            <translation>請授權前置攝影機以繼續。</translation>
        </message>
        <message>
            <source>未获得相机权限</source>
            <translation>未獲得相機權限</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>相機權限狀態未知</translation>
        </message>
        <message>
            <source>检测到头部 偏航 %.1f° 俯仰 %.1f°</source>
            <translation>偵測到頭部 偏航 %.1f° 俯仰 %.1f°</translation>
        </message>
        <message>
            <source>请保持头部在画面内</source>
            <translation>請保持頭部在畫面內</translation>
        </message>
        <message>
            <source>未检测到头部</source>
            <translation>未偵測到頭部</translation>
        </message>
        <message>
            <source>相机异常：</source>
            <translation>相機異常：</translation>
        </message>
        <message>
            <source>校准完成，开始控制</source>
            <translation>校正完成，開始控制</translation>
        </message>
        <message>
            <source>请在桌面环境的隐私设置中允许摄像头访问，或检查摄像头设备的访问权限，以开启辅助纠偏。当前仍可使用 AirPods 操控。</source>
            <translation>請在桌面環境的隱私設定中允許攝影機存取，或檢查攝影機裝置的存取權限，以開啟輔助糾偏。當前仍可使用 AirPods 操控。</translation>
        </message>
        <message>
            <source>当前 AirPods 输入不支持摄像头辅助纠偏</source>
            <translation>當前 AirPods 輸入不支援攝影機輔助糾偏</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>未偵測到可用攝影機</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>攝影機輔助糾偏</translation>
        </message>
        <message>
            <source>打开摄像头设置</source>
            <translation>開啟攝影機設定</translation>
        </message>
        <message>
            <source>好</source>
            <translation>好</translation>
        </message>
        <message>
            <source>关闭摄像头辅助纠偏</source>
            <translation>關閉攝影機輔助糾偏</translation>
        </message>
        <message>
            <source>开启摄像头辅助纠偏</source>
            <translation>開啟攝影機輔助糾偏</translation>
        </message>
        <message>
            <source>已开启</source>
            <translation>已開啟</translation>
        </message>
        <message>
            <source>已关闭</source>
            <translation>已關閉</translation>
        </message>
        <message>
            <source>使用摄像头校正 AirPods 左右偏移</source>
            <translation>使用攝影機校正 AirPods 左右偏移</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 漂移补偿</source>
            <translation>當前使用純 AirPods 漂移補償</translation>
        </message>
        <message>
            <source>隐藏摄像头预览</source>
            <translation>隱藏攝影機預覽</translation>
        </message>
        <message>
            <source>显示摄像头预览</source>
            <translation>顯示攝影機預覽</translation>
        </message>
        <message>
            <source>任务失败</source>
            <translation>任務失敗</translation>
        </message>
        <message>
            <source>保持平视并校准</source>
            <translation>保持平視並校正</translation>
        </message>
        <message>
            <source>公里</source>
            <translation>公里</translation>
        </message>
        <message>
            <source>公里/小时</source>
            <translation>公里/小時</translation>
        </message>
        <message>
            <source>切换视角</source>
            <translation>切換視角</translation>
        </message>
        <message>
            <source>改用摄像头</source>
            <translation>改用攝影機</translation>
        </message>
        <message>
            <source>星舰场景加载失败</source>
            <translation>星艦場景載入失敗</translation>
        </message>
        <message>
            <source>漏过</source>
            <translation>漏過</translation>
        </message>
        <message>
            <source>燃料</source>
            <translation>燃料</translation>
        </message>
        <message>
            <source>相机权限被拒绝，无法开始教学。请前往设置授予权限。</source>
            <translation>相機權限被拒絕，無法開始教學。請前往設定授予權限。</translation>
        </message>
        <message>
            <source>稳定</source>
            <translation>穩定</translation>
        </message>
        <message>
            <source>补给</source>
            <translation>補給</translation>
        </message>
        <message>
            <source>补给航线完成</source>
            <translation>補給航線完成</translation>
        </message>
        <message>
            <source>请重新开始，再次尝试。</source>
            <translation>請重新開始，再次嘗試。</translation>
        </message>
        <message>
            <source>连击</source>
            <translation>連擊</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>離開</translation>
        </message>
        <message>
            <source>速度</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>采集</source>
            <translation>採集</translation>
        </message>
        <message>
            <source>里程</source>
            <translation>里程</translation>
        </message>
        <message>
            <source>里程：%.1f 公里</source>
            <translation>里程：%.1f 公里</translation>
        </message>
        <message>
            <source>重新开始</source>
            <translation>重新開始</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>重試</translation>
        </message>
        <message>
            <source>飞行数据</source>
            <translation>飛行資料</translation>
        </message>
        <message>
            <source>完成教学后，平视保持 1 秒即可开始</source>
            <translation>完成教學後，平視保持 1 秒即可開始</translation>
        </message>
        <message>
            <source>已获授权，可开始新手教学。</source>
            <translation>已獲授權，可開始新手教學。</translation>
        </message>
        <message>
            <source>Look Forward</source>
            <translation>向前看</translation>
        </message>
        <message>
            <source>Look Left</source>
            <translation>向左看</translation>
        </message>
        <message>
            <source>Look Right</source>
            <translation>向右看</translation>
        </message>
        <message>
            <source>Look Down</source>
            <translation>向下看</translation>
        </message>
        <message>
            <source>Hold</source>
            <translation>保持</translation>
        </message>
        <message>
            <source>AirPods 已校准，等待头部动作</source>
            <translation>AirPods 已校正，等待頭部動作</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods 已校正</translation>
        </message>
        <message>
            <source>检测到头部 yaw %.1f° pitch %.1f°</source>
            <translation>偵測到頭部 yaw %.1f° pitch %.1f°</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>AirPods 輸入：%@</translation>
        </message>
        <message>
            <source>保持平视 1 秒开始 (%d%%)</source>
            <translation>保持平視 1 秒開始 (%d%%)</translation>
        </message>
        <message>
            <source>检测到平视保持，正在启动...</source>
            <translation>偵測到平視保持，正在啟動...</translation>
        </message>
        <message>
            <source>已完成所有步骤，随时可以开始。</source>
            <translation>已完成所有步驟，隨時可以開始。</translation>
        </message>
        <message>
            <source>平视并保持 1 秒也可开始</source>
            <translation>平視並保持 1 秒也可開始</translation>
        </message>
        <message>
            <source>步骤 %d/%d：请%@并保持 1 秒</source>
            <translation>步驟 %d/%d：請%@並保持 1 秒</translation>
        </message>
        <message>
            <source>请先授予相机权限</source>
            <translation>請先授予相機權限</translation>
        </message>
        <message>
            <source>校准完成，准备开始</source>
            <translation>校正完成，準備開始</translation>
        </message>
        <message>
            <source>键盘调试</source>
            <translation>鍵盤除錯</translation>
        </message>
        <message>
            <source>新手教学</source>
            <translation>新手教學</translation>
        </message>
        <message>
            <source>开始练习</source>
            <translation>開始練習</translation>
        </message>
        <message>
            <source>重新查看新手教学</source>
            <translation>重新檢視新手教學</translation>
        </message>
        <message>
            <source>已完成</source>
            <translation>已完成</translation>
        </message>
        <message>
            <source>正在进行</source>
            <translation>正在進行</translation>
        </message>
        <message>
            <source>等待检测</source>
            <translation>等待偵測</translation>
        </message>
        <message>
            <source>进行中</source>
            <translation>進行中</translation>
        </message>
        <message>
            <source>未开始</source>
            <translation>未開始</translation>
        </message>
        <message>
            <source>选择后可在游戏中随时切换</source>
            <translation>選擇後可在遊戲中隨時切換</translation>
        </message>
        <message>
            <source>识别头部姿态</source>
            <translation>辨識頭部姿態</translation>
        </message>
        <message>
            <source>这是一款基于运动理念设计的颈部训练模块，在轻度颈部运动的同时完成专注和策略练习：

• 原理：通过头部转动来驾驶星舰穿越障碍物，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。
• 可能获益：有助于缓解长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。
• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。

本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。</source>
            <translation>這是一款基於運動理念設計的頸部訓練模組，在輕度頸部運動的同時完成專注和策略練習：

• 原理：透過頭部轉動來駕駛星艦穿越障礙物，引導頸椎進行屈伸、旋轉等多方向的主動活動，啟用頸部深層穩定肌群。
• 可能獲益：有助於緩解長期低頭、久坐辦公或學習相關的頸肩酸脹、疲勞與不適感。
• 適用人群：久坐辦公人群、長期伏案學習者、經常低頭看手機的使用者等。

本 App 為運動輔助工具，非醫療器械，不提供醫療診斷或治療。如有頸部不適、傷病史或健康疑慮，請諮詢專業醫師。</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>開啟隱私權設定</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>未偵測到 AirPods 頭部姿態</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>姿態恢復後繼續</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>AirPods 異常：%@</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>鍵盤除錯 · 攝影機未啟用</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>等待 AirPods 連線</translation>
        </message>
        <message>
            <source>请连接并校准 AirPods</source>
            <translation>請連線並校正 AirPods</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>偵測中</translation>
        </message>
        <message>
            <source>向左</source>
            <translation>向左</translation>
        </message>
        <message>
            <source>向右</source>
            <translation>向右</translation>
        </message>
        <message>
            <source>当前 %@ · %@</source>
            <translation>目前 %@ · %@</translation>
        </message>
        <message>
            <source>左转</source>
            <comment>ski turn</comment>
            <translation>左轉</translation>
        </message>
        <message>
            <source>右转</source>
            <comment>ski turn</comment>
            <translation>右轉</translation>
        </message>
    </context>
</TS>
