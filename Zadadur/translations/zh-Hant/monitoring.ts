<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>AirPods 监测未启动</source>
            <translation>AirPods 監測未啟動</translation>
        </message>
        <message>
            <source>当前设备或耳机不支持头部姿态传感器</source>
            <translation>當前裝置或耳機不支援頭部姿態感測器</translation>
        </message>
        <message>
            <source>需要授权蓝牙访问</source>
            <translation>需要授權藍牙存取</translation>
        </message>
        <message>
            <source>蓝牙权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>藍牙權限已被拒絕，請在桌面環境的設定中開啟</translation>
        </message>
        <message>
            <source>蓝牙访问受系统限制</source>
            <translation>藍牙存取受系統限制</translation>
        </message>
        <message>
            <source>运动数据权限已被拒绝，请在桌面环境的设置中开启</source>
            <translation>運動資料權限已被拒絕，請在桌面環境的設定中開啟</translation>
        </message>
        <message>
            <source>运动数据访问受系统限制</source>
            <translation>運動資料存取受系統限制</translation>
        </message>
        <message>
            <source>请连接支持动态头部追踪的 AirPods</source>
            <translation>請連線支援動態頭部追蹤的 AirPods</translation>
        </message>
        <message>
            <source>AirPods 已连接，请保持平视以完成校准</source>
            <translation>AirPods 已連線，請保持平視以完成校正</translation>
        </message>
        <message>
            <source>请保持自然平视，然后点击校准 AirPods</source>
            <translation>請保持自然平視，然後點選校正 AirPods</translation>
        </message>
        <message>
            <source>正在使用 AirPods 监测头部姿态</source>
            <translation>正在使用 AirPods 監測頭部姿態</translation>
        </message>
        <message>
            <source>AirPods 已断开连接</source>
            <translation>AirPods 已斷開連線</translation>
        </message>
        <message>
            <source>操作无法完成。（%@错误%d。）</source>
            <translation>操作無法完成。（%@錯誤%d。）</translation>
        </message>
        <message>
            <source>平视 · 左</source>
            <translation>平視 · 左</translation>
        </message>
        <message>
            <source>平视 · 中</source>
            <translation>平視 · 中</translation>
        </message>
        <message>
            <source>平视 · 右</source>
            <translation>平視 · 右</translation>
        </message>
        <message>
            <source>检测不到头部</source>
            <translation>偵測不到頭部</translation>
        </message>
        <message>
            <source>请调整姿势或光线</source>
            <translation>請調整姿勢或光線</translation>
        </message>
        <message>
            <source>抬头 · 左</source>
            <translation>抬頭 · 左</translation>
        </message>
        <message>
            <source>抬头 · 右</source>
            <translation>抬頭 · 右</translation>
        </message>
        <message>
            <source>轻微低头 (&lt;10%)</source>
            <translation>輕微低頭 (&lt;10%)</translation>
        </message>
        <message>
            <source>中度低头 (10-20%)</source>
            <translation>中度低頭 (10-20%)</translation>
        </message>
        <message>
            <source>保持警觉，注意改善姿态</source>
            <translation>保持警覺，注意改善姿態</translation>
        </message>
        <message>
            <source>严重低头 (&gt;20%)</source>
            <translation>嚴重低頭 (&gt;20%)</translation>
        </message>
        <message>
            <source>请迅速抬头，避免颈椎受压</source>
            <translation>請迅速抬頭，避免頸椎受壓</translation>
        </message>
        <message>
            <source>摄像头</source>
            <translation>攝影機</translation>
        </message>
        <message>
            <source>AirPods</source>
            <translation>AirPods</translation>
        </message>
        <message>
            <source>基于摄像头在本机识别头部姿态，不上传视频。</source>
            <translation>基於攝影機在本機辨識頭部姿態，不上傳影片。</translation>
        </message>
        <message>
            <source>使用 AirPods 运动传感器并自动补偿漂移；摄像头辅助纠偏可选。</source>
            <translation>使用 AirPods 運動感測器並自動補償漂移；攝影機輔助糾偏可選。</translation>
        </message>
        <message>
            <source>保存会话数据失败：</source>
            <translation>儲存時段資料失敗：</translation>
        </message>
        <message>
            <source>未选择摄像头</source>
            <translation>未選擇攝影機</translation>
        </message>
        <message>
            <source>无摄像头</source>
            <translation>無攝影機</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>未偵測到可用攝影機</translation>
        </message>
        <message>
            <source>未检测到摄像头</source>
            <translation>未偵測到攝影機</translation>
        </message>
        <message>
            <source>未检测到头部，请调整坐姿、距离或光线。</source>
            <translation>未偵測到頭部，請調整坐姿、距離或光線。</translation>
        </message>
        <message>
            <source>AirPods 未连接，请连接 AirPods，或者切换到摄像头方式</source>
            <translation>AirPods 未連線，請連線 AirPods，或者切換到攝影機方式</translation>
        </message>
        <message>
            <source>蓝牙权限尚未授权</source>
            <translation>藍牙權限尚未授權</translation>
        </message>
        <message>
            <source>蓝牙权限已关闭</source>
            <translation>藍牙權限已關閉</translation>
        </message>
        <message>
            <source>蓝牙权限受限</source>
            <translation>藍牙權限受限</translation>
        </message>
        <message>
            <source>未连接运动传感器</source>
            <translation>未連線運動感測器</translation>
        </message>
        <message>
            <source>运动传感器可用</source>
            <translation>運動感測器可用</translation>
        </message>
        <message>
            <source>等待运动传感器数据</source>
            <translation>等待運動感測器資料</translation>
        </message>
        <message>
            <source>校准时请保持头部稳定</source>
            <translation>校正時請保持頭部穩定</translation>
        </message>
        <message>
            <source>正在等待 AirPods 运动传感器数据</source>
            <translation>正在等待 AirPods 運動感測器資料</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>開啟藍牙設定</translation>
        </message>
        <message>
            <source>该功能需要使用相机识别姿态，请授权使用相机的权限。</source>
            <translation>該功能需要使用相機辨識姿態，請授權使用相機的權限。</translation>
        </message>
        <message>
            <source>受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。</source>
            <translation>受系統限制，暫無法存取攝影機，請檢查系統的裝置存取限制。</translation>
        </message>
        <message>
            <source>相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。</source>
            <translation>相機權限已被拒絕，請前往桌面環境的「設定-隱私-相機」重新開啟，或檢查攝影機裝置的存取權限。</translation>
        </message>
        <message>
            <source>已获授权，可开始监测。</source>
            <translation>已獲授權，可開始監測。</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>相機權限狀態未知</translation>
        </message>
        <message>
            <source>颈椎健康监测</source>
            <translation>頸椎健康監測</translation>
        </message>
        <message>
            <source>健康监测</source>
            <translation>健康監測</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>严重低头</source>
            <translation>嚴重低頭</translation>
        </message>
        <message>
            <source>中度低头</source>
            <translation>中度低頭</translation>
        </message>
        <message>
            <source>AirPods 未连接</source>
            <translation>AirPods 未連線</translation>
        </message>
        <message>
            <source>AirPods 已连接</source>
            <translation>AirPods 已連線</translation>
        </message>
        <message>
            <source>开始监测</source>
            <translation>開始監測</translation>
        </message>
        <message>
            <source>停止监测</source>
            <translation>停止監測</translation>
        </message>
        <message>
            <source>会话未被保存：%@</source>
            <translation>時段未被儲存：%@</translation>
        </message>
        <message>
            <source>摄像头没有画面，请检查摄像头或视频文件能否使用。</source>
            <translation>攝影機沒有畫面，請檢查攝影機或影片檔案能否使用。</translation>
        </message>
        <message>
            <source>轻微低头</source>
            <translation>輕微低頭</translation>
        </message>
        <message>
            <source>授权使用相机</source>
            <translation>授權使用相機</translation>
        </message>
        <message>
            <source>查看设置</source>
            <translation>檢視設定</translation>
        </message>
        <message>
            <source>前往设置</source>
            <translation>前往設定</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>開啟設定</translation>
        </message>
        <message>
            <source>运动传感器监测中</source>
            <translation>運動感測器監測中</translation>
        </message>
        <message>
            <source>重新校准</source>
            <translation>重新校正</translation>
        </message>
        <message>
            <source>校准 AirPods</source>
            <translation>校正 AirPods</translation>
        </message>
        <message>
            <source>选择监测方式后即可开始实时监测颈椎姿态</source>
            <translation>選擇監測方式後即可開始即時監測頸椎姿態</translation>
        </message>
        <message>
            <source>正在根据你的姿态实时更新长颈鹿示意图</source>
            <translation>正在根據你的姿態即時更新長頸鹿示意圖</translation>
        </message>
        <message>
            <source>摄像头模式在本机识别头部姿态；AirPods 模式基于耳机运动传感器。</source>
            <translation>攝影機模式在本機辨識頭部姿態；AirPods 模式基於耳機運動感測器。</translation>
        </message>
        <message>
            <source>开始 AirPods 监测后，请保持自然平视并完成校准。</source>
            <translation>開始 AirPods 監測後，請保持自然平視並完成校正。</translation>
        </message>
        <message>
            <source>AirPods 会自动吸收缓慢漂移；可开启摄像头辅助纠偏来提高回正精度。</source>
            <translation>AirPods 會自動吸收緩慢漂移；可開啟攝影機輔助糾偏來提高回正精度。</translation>
        </message>
        <message>
            <source>所有识别均在本机完成，不会上传视频或运动数据。</source>
            <translation>所有辨識均在本機完成，不會上傳影片或運動資料。</translation>
        </message>
        <message>
            <source>不要让颈部长时间保持同一个姿势，例如久坐在办公桌前时。</source>
            <translation>不要讓頸部長時間保持同一個姿勢，例如久坐在辦公桌前時。</translation>
        </message>
        <message>
            <source>使用智能手机的时间越长，疼痛和疲劳越明显。这项研究为合适的使用时长提供了数据。建议保持正确姿势，并安排至少 20 分钟的休息。</source>
            <translation>使用智慧型手機的時間越長，疼痛和疲勞越明顯。這項研究為合適的使用時長提供了資料。建議保持正確姿勢，並安排至少 20 分鐘的休息。</translation>
        </message>
        <message>
            <source>在虚拟课堂活动中长时间保持同一姿势会加大颈部角度偏差和身体不适，所用设备的类型会影响其程度。</source>
            <translation>在虛擬課堂活動中長時間保持同一姿勢會加大頸部角度偏差和身體不適，所用裝置的類型會影響其程度。</translation>
        </message>
        <message>
            <source>工作站应让人以平衡的姿势坐着，并合理安排视觉任务，使头部与身体保持竖直对齐。</source>
            <translation>工作站應讓人以平衡的姿勢坐著，並合理安排視覺任務，使頭部與身體保持豎直對齊。</translation>
        </message>
        <message>
            <source>选择监测方式</source>
            <translation>選擇監測方式</translation>
        </message>
        <message>
            <source>选择后可在监测页面中随时切换</source>
            <translation>選擇後可在監測頁面中隨時切換</translation>
        </message>
        <message>
            <source>摄像头监测</source>
            <translation>攝影機監測</translation>
        </message>
        <message>
            <source>识别颈椎姿态</source>
            <translation>辨識頸椎姿態</translation>
        </message>
        <message>
            <source>使用摄像头</source>
            <translation>使用攝影機</translation>
        </message>
        <message>
            <source>AirPods 监测</source>
            <translation>AirPods 監測</translation>
        </message>
        <message>
            <source>读取头部运动传感器</source>
            <translation>讀取頭部運動感測器</translation>
        </message>
        <message>
            <source>使用 AirPods</source>
            <translation>使用 AirPods</translation>
        </message>
        <message>
            <source>不要向左转头</source>
            <translation>不要向左轉頭</translation>
        </message>
        <message>
            <source>不要向右转头</source>
            <translation>不要向右轉頭</translation>
        </message>
        <message>
            <source>不要低头</source>
            <translation>不要低頭</translation>
        </message>
        <message>
            <source>不要抬头</source>
            <translation>不要抬頭</translation>
        </message>
        <message>
            <source>请保持自然姿态，正视前方</source>
            <translation>請保持自然姿態，正視前方</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏</source>
            <translation>攝影機輔助糾偏</translation>
        </message>
        <message>
            <source>已使用视觉正前方校正 AirPods Yaw</source>
            <translation>已使用視覺正前方校正 AirPods Yaw</translation>
        </message>
        <message>
            <source>当前使用纯 AirPods 限速漂移补偿</source>
            <translation>當前使用純 AirPods 限速漂移補償</translation>
        </message>
        <message>
            <source>开始校准</source>
            <translation>開始校正</translation>
        </message>
        <message>
            <source>等待 AirPods 连接</source>
            <translation>等待 AirPods 連線</translation>
        </message>
        <message>
            <source>选择摄像头</source>
            <translation>選擇攝影機</translation>
        </message>
        <message>
            <source>刷新摄像头列表</source>
            <translation>重新整理攝影機列表</translation>
        </message>
        <message>
            <source>摄像头操控</source>
            <translation>攝影機操控</translation>
        </message>
        <message>
            <source>AirPods 操控</source>
            <translation>AirPods 操控</translation>
        </message>
        <message>
            <source>切换操控方式</source>
            <translation>切換操控方式</translation>
        </message>
        <message>
            <source>切换摄像头或 Airpods 操控</source>
            <translation>切換攝影機或 Airpods 操控</translation>
        </message>
        <message>
            <source>实时姿态</source>
            <translation>即時姿態</translation>
        </message>
        <message>
            <source>AirPods 运动传感器</source>
            <translation>AirPods 運動感測器</translation>
        </message>
        <message>
            <source>颈椎姿态识别中</source>
            <translation>頸椎姿態辨識中</translation>
        </message>
        <message>
            <source>准备开始</source>
            <translation>準備開始</translation>
        </message>
        <message>
            <source>正在建立姿态基线</source>
            <translation>正在建立姿態基線</translation>
        </message>
        <message>
            <source>监测设置</source>
            <translation>監測設定</translation>
        </message>
        <message>
            <source>监测方式</source>
            <translation>監測方式</translation>
        </message>
        <message>
            <source>摄像头选择</source>
            <translation>攝影機選擇</translation>
        </message>
        <message>
            <source>相机权限</source>
            <translation>相機權限</translation>
        </message>
        <message>
            <source>摄像头状态</source>
            <translation>攝影機狀態</translation>
        </message>
        <message>
            <source>识别状态</source>
            <translation>辨識狀態</translation>
        </message>
        <message>
            <source>使用说明</source>
            <translation>使用說明</translation>
        </message>
        <message>
            <source>本次监测</source>
            <translation>本次監測</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>抬頭</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>平視</translation>
        </message>
        <message>
            <source>参考文献</source>
            <translation>參考文獻</translation>
        </message>
        <message>
            <source>为什么要关注颈椎姿态？以下是权威来源的观点。</source>
            <translation>為什麼要關注頸椎姿態？以下是權威來源的觀點。</translation>
        </message>
        <message>
            <source>查看原文</source>
            <translation>檢視原文</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>攝影機輔助糾偏已開啟</translation>
        </message>
        <message>
            <source>纯 AirPods 漂移补偿已开启</source>
            <translation>純 AirPods 漂移補償已開啟</translation>
        </message>
        <message>
            <source>需要相机权限</source>
            <translation>需要相機權限</translation>
        </message>
        <message>
            <source>返回选择监测方式</source>
            <translation>返回選擇監測方式</translation>
        </message>
        <message>
            <source>需要授权访问运动数据</source>
            <translation>需要授權存取運動資料</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>開啟隱私權設定</translation>
        </message>
        <message>
            <source>FaceTime 摄像头</source>
            <translation>FaceTime 攝影機</translation>
        </message>
        <message>
            <source>iSight 摄像头</source>
            <translation>iSight 攝影機</translation>
        </message>
        <message>
            <source>内置摄像头</source>
            <translation>內建攝影機</translation>
        </message>
        <message>
            <source>外置摄像头</source>
            <translation>外接攝影機</translation>
        </message>
        <message>
            <source>抬头</source>
            <comment>instruction</comment>
            <translation>抬頭</translation>
        </message>
    </context>
</TS>
