<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待启动</source>
            <translation>等待啟動</translation>
        </message>
        <message>
            <source>等待摄像头权限</source>
            <translation>等待攝影機權限</translation>
        </message>
        <message>
            <source>摄像头权限不可用</source>
            <translation>攝影機權限不可用</translation>
        </message>
        <message>
            <source>等待 2D 人体姿态</source>
            <translation>等待 2D 人體姿態</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>已停止</translation>
        </message>
        <message>
            <source>未识别到人体</source>
            <translation>未辨識到人體</translation>
        </message>
        <message>
            <source>2D 骨架可用 · 全身关键点可见</source>
            <translation>2D 骨架可用 · 全身關鍵點可見</translation>
        </message>
        <message>
            <source>请确保手腕和脚踝完整入镜</source>
            <translation>請確保手腕和腳踝完整入鏡</translation>
        </message>
        <message>
            <source>2D Vision 错误：%@</source>
            <translation>2D Vision 錯誤：%@</translation>
        </message>
        <message>
            <source>缺少 2D 调试资源：%@</source>
            <translation>缺少 2D 除錯資源：%@</translation>
        </message>
        <message>
            <source>2D 页面加载失败：%@</source>
            <translation>2D 頁面載入失敗：%@</translation>
        </message>
        <message>
            <source>2D 画布进程已终止</source>
            <translation>2D 畫布程序已終止</translation>
        </message>
        <message>
            <source>2D 页面未能确认二维画布</source>
            <translation>2D 頁面未能確認二維畫布</translation>
        </message>
        <message>
            <source>2D 页面错误 [%@]：%@</source>
            <translation>2D 頁面錯誤 [%@]：%@</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>未知錯誤</translation>
        </message>
        <message>
            <source>更新 2D 画布显示设置失败：%@</source>
            <translation>更新 2D 畫布顯示設定失敗：%@</translation>
        </message>
        <message>
            <source>更新 2D 关键点画布失败：%@</source>
            <translation>更新 2D 關鍵點畫布失敗：%@</translation>
        </message>
        <message>
            <source>2D 关键点 %d/%d</source>
            <translation>2D 關鍵點 %d/%d</translation>
        </message>
        <message>
            <source>置信度 %.0f%%</source>
            <translation>信賴度 %.0f%%</translation>
        </message>
        <message>
            <source>骨盆</source>
            <translation>骨盆</translation>
        </message>
        <message>
            <source>颈部</source>
            <translation>頸部</translation>
        </message>
        <message>
            <source>鼻尖</source>
            <translation>鼻尖</translation>
        </message>
        <message>
            <source>左眼</source>
            <translation>左眼</translation>
        </message>
        <message>
            <source>右眼</source>
            <translation>右眼</translation>
        </message>
        <message>
            <source>左耳</source>
            <translation>左耳</translation>
        </message>
        <message>
            <source>右耳</source>
            <translation>右耳</translation>
        </message>
        <message>
            <source>左肩</source>
            <translation>左肩</translation>
        </message>
        <message>
            <source>右肩</source>
            <translation>右肩</translation>
        </message>
        <message>
            <source>左肘</source>
            <translation>左肘</translation>
        </message>
        <message>
            <source>右肘</source>
            <translation>右肘</translation>
        </message>
        <message>
            <source>左腕</source>
            <translation>左腕</translation>
        </message>
        <message>
            <source>右腕</source>
            <translation>右腕</translation>
        </message>
        <message>
            <source>左髋</source>
            <translation>左髖</translation>
        </message>
        <message>
            <source>右髋</source>
            <translation>右髖</translation>
        </message>
        <message>
            <source>左膝</source>
            <translation>左膝</translation>
        </message>
        <message>
            <source>右膝</source>
            <translation>右膝</translation>
        </message>
        <message>
            <source>左踝</source>
            <translation>左踝</translation>
        </message>
        <message>
            <source>右踝</source>
            <translation>右踝</translation>
        </message>
        <message>
            <source>--     --     --</source>
            <translation>--     --     --</translation>
        </message>
        <message>
            <source>等待姿态输入</source>
            <translation>等待姿態輸入</translation>
        </message>
        <message>
            <source>自然站立，校准中 %d/20</source>
            <translation>自然站立，校正中 %d/20</translation>
        </message>
        <message>
            <source>身体位置暂不可用，转向已释放</source>
            <translation>身體位置暫不可用，轉向已釋放</translation>
        </message>
        <message>
            <source>请自然站立，露出肩部和髋部完成校准</source>
            <translation>請自然站立，露出肩部和髖部完成校正</translation>
        </message>
        <message>
            <source>双向同时越线，转向回中</source>
            <translation>雙向同時越線，轉向回中</translation>
        </message>
        <message>
            <source>已越线，等待持续确认</source>
            <translation>已越線，等待持續確認</translation>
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
            <source>居中 / 无动作</source>
            <translation>居中 / 無動作</translation>
        </message>
        <message>
            <source>%@不可用</source>
            <translation>%@不可用</translation>
        </message>
        <message>
            <source>%@已越线</source>
            <translation>%@已越線</translation>
        </message>
        <message>
            <source>%@未越线</source>
            <translation>%@未越線</translation>
        </message>
        <message>
            <source>（估算）</source>
            <translation>（估算）</translation>
        </message>
        <message>
            <source>（低置信）</source>
            <translation>（低信賴度）</translation>
        </message>
        <message>
            <source>中线：等待定位</source>
            <translation>中線：等待定位</translation>
        </message>
        <message>
            <source>中线：双髋</source>
            <translation>中線：雙髖</translation>
        </message>
        <message>
            <source>中线：骨盆关键点</source>
            <translation>中線：骨盆關鍵點</translation>
        </message>
        <message>
            <source>中线：单侧髋部推算</source>
            <translation>中線：單側髖部推算</translation>
        </message>
        <message>
            <source>中线：短时追踪估算</source>
            <translation>中線：短時追蹤估算</translation>
        </message>
        <message>
            <source>%@ · 转向使用 ≥ 20%% 的连续稳定点；肘腕估算最多 0.3 秒 · 校准和跳跃使用 ≥ 50%% 的实测点</source>
            <translation>%@ · 轉向使用 ≥ 20%% 的連續穩定點；肘腕估算最多 0.3 秒 · 校正和跳躍使用 ≥ 50%% 的實測點</translation>
        </message>
        <message>
            <source>%@：%@ · %@</source>
            <translation>%@：%@ · %@</translation>
        </message>
        <message>
            <source>左转条件</source>
            <translation>左轉條件</translation>
        </message>
        <message>
            <source>右转条件</source>
            <translation>右轉條件</translation>
        </message>
        <message>
            <source>MediaPipe 2D 骨架调试</source>
            <translation>MediaPipe 2D 骨架除錯</translation>
        </message>
        <message>
            <source>等待摄像头</source>
            <translation>等待攝影機</translation>
        </message>
        <message>
            <source>返回训练模块</source>
            <translation>返回訓練模組</translation>
        </message>
        <message>
            <source>标签</source>
            <translation>標籤</translation>
        </message>
        <message>
            <source>显示二维画布上的关节名称</source>
            <translation>顯示二維畫布上的關節名稱</translation>
        </message>
        <message>
            <source>坐标</source>
            <translation>座標</translation>
        </message>
        <message>
            <source>显示 MediaPipe 归一化坐标和单点置信度</source>
            <translation>顯示 MediaPipe 正規化座標和單點信賴度</translation>
        </message>
        <message>
            <source>镜像参照</source>
            <translation>鏡像參照</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>只鏡像左側攝影機參照畫面，不修改 2D 座標</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>只鏡像右側攝影機參照畫面，不修改 2D 座標</translation>
        </message>
        <message>
            <source>暂停 2D Vision</source>
            <translation>暫停 2D Vision</translation>
        </message>
        <message>
            <source>继续 2D Vision</source>
            <translation>繼續 2D Vision</translation>
        </message>
        <message>
            <source>滑雪操控判定</source>
            <translation>滑雪操控判定</translation>
        </message>
        <message>
            <source>左右镜像：开</source>
            <translation>左右鏡像：開</translation>
        </message>
        <message>
            <source>左右镜像：关</source>
            <translation>左右鏡像：關</translation>
        </message>
        <message>
            <source>与滑雪游戏的镜像操控相同；只反转输出方向，不改变原始骨架</source>
            <translation>與滑雪遊戲的鏡像操控相同；只反轉輸出方向，不改變原始骨架</translation>
        </message>
        <message>
            <source>已触发</source>
            <translation>已觸發</translation>
        </message>
        <message>
            <source>未触发</source>
            <translation>未觸發</translation>
        </message>
        <message>
            <source>摄像头参照画面</source>
            <translation>攝影機參照畫面</translation>
        </message>
        <message>
            <source>左侧不绘制任何关键点</source>
            <translation>左側不繪製任何關鍵點</translation>
        </message>
        <message>
            <source>右侧不绘制任何关键点</source>
            <translation>右側不繪製任何關鍵點</translation>
        </message>
        <message>
            <source>归一化图像坐标</source>
            <translation>正規化影像座標</translation>
        </message>
        <message>
            <source>x / y / conf</source>
            <translation>x / y / conf</translation>
        </message>
        <message>
            <source>中轴/头部</source>
            <translation>中軸/頭部</translation>
        </message>
        <message>
            <source>身体左侧</source>
            <translation>身體左側</translation>
        </message>
        <message>
            <source>身体右侧</source>
            <translation>身體右側</translation>
        </message>
        <message>
            <source>右侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>右側骨架與攝影機畫面同向、等比例顯示；座標表為 MediaPipe 原始值，繪製信賴度 ≥ 20% 的關鍵點</translation>
        </message>
        <message>
            <source>左侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>左側骨架與攝影機畫面同向、等比例顯示；座標表為 MediaPipe 原始值，繪製信賴度 ≥ 20% 的關鍵點</translation>
        </message>
        <message>
            <source>需要摄像头权限</source>
            <translation>需要攝影機權限</translation>
        </message>
        <message>
            <source>2D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>2D Vision 除錯僅在本機分析攝影機畫面，用於顯示人體關鍵點和骨架。</translation>
        </message>
        <message>
            <source>允许使用摄像头</source>
            <translation>允許使用攝影機</translation>
        </message>
        <message>
            <source>打开系统设置</source>
            <translation>開啟系統設定</translation>
        </message>
        <message>
            <source>等待 3D 人体姿态</source>
            <translation>等待 3D 人體姿態</translation>
        </message>
        <message>
            <source>未识别到完整人体</source>
            <translation>未辨識到完整人體</translation>
        </message>
        <message>
            <source>请后退，确保头、手腕和脚踝完整入镜</source>
            <translation>請後退，確保頭、手腕和腳踝完整入鏡</translation>
        </message>
        <message>
            <source>3D 骨架可用 · 入镜状态未知</source>
            <translation>3D 骨架可用 · 入鏡狀態未知</translation>
        </message>
        <message>
            <source>3D 骨架完整 · 全身入镜</source>
            <translation>3D 骨架完整 · 全身入鏡</translation>
        </message>
        <message>
            <source>3D 骨架部分可用</source>
            <translation>3D 骨架部分可用</translation>
        </message>
        <message>
            <source>3D Vision 错误：%@</source>
            <translation>3D Vision 錯誤：%@</translation>
        </message>
        <message>
            <source>缺少 3D 调试资源：%@</source>
            <translation>缺少 3D 除錯資源：%@</translation>
        </message>
        <message>
            <source>3D 页面加载失败：%@</source>
            <translation>3D 頁面載入失敗：%@</translation>
        </message>
        <message>
            <source>3D WebGL 进程已终止</source>
            <translation>3D WebGL 程序已終止</translation>
        </message>
        <message>
            <source>3D 页面未能确认 WebGL 资源</source>
            <translation>3D 頁面未能確認 WebGL 資源</translation>
        </message>
        <message>
            <source>3D 页面错误 [%@]：%@</source>
            <translation>3D 頁面錯誤 [%@]：%@</translation>
        </message>
        <message>
            <source>更新 3D 显示设置失败：%@</source>
            <translation>更新 3D 顯示設定失敗：%@</translation>
        </message>
        <message>
            <source>重置 3D 视角失败：%@</source>
            <translation>重設 3D 視角失敗：%@</translation>
        </message>
        <message>
            <source>更新 3D 骨架失败：%@</source>
            <translation>更新 3D 骨架失敗：%@</translation>
        </message>
        <message>
            <source>3D 关键点 %d/%d</source>
            <translation>3D 關鍵點 %d/%d</translation>
        </message>
        <message>
            <source>全身已进入安全区域</source>
            <translation>全身已進入安全區域</translation>
        </message>
        <message>
            <source>四肢接近或超出画面边缘</source>
            <translation>四肢接近或超出畫面邊緣</translation>
        </message>
        <message>
            <source>无法检查全身入镜状态</source>
            <translation>無法檢查全身入鏡狀態</translation>
        </message>
        <message>
            <source>脊柱</source>
            <translation>脊柱</translation>
        </message>
        <message>
            <source>肩中心</source>
            <translation>肩中心</translation>
        </message>
        <message>
            <source>头中心</source>
            <translation>頭中心</translation>
        </message>
        <message>
            <source>头顶</source>
            <translation>頭頂</translation>
        </message>
        <message>
            <source>3D Vision 骨架调试</source>
            <translation>3D Vision 骨架除錯</translation>
        </message>
        <message>
            <source>显示关节名称和深度</source>
            <translation>顯示關節名稱和深度</translation>
        </message>
        <message>
            <source>显示 3D 关节坐标面板</source>
            <translation>顯示 3D 關節座標面板</translation>
        </message>
        <message>
            <source>相机位置</source>
            <translation>相機位置</translation>
        </message>
        <message>
            <source>使用 cameraOriginMatrix 显示摄像机相对骨盆的位置</source>
            <translation>使用 cameraOriginMatrix 顯示攝影機相對骨盆的位置</translation>
        </message>
        <message>
            <source>镜像预览</source>
            <translation>鏡像預覽</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改三维坐标</source>
            <translation>只鏡像左側攝影機參照畫面，不修改三維座標</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改三维坐标</source>
            <translation>只鏡像右側攝影機參照畫面，不修改三維座標</translation>
        </message>
        <message>
            <source>重置 Three.js 观察视角</source>
            <translation>重設 Three.js 觀察視角</translation>
        </message>
        <message>
            <source>暂停 3D Vision</source>
            <translation>暫停 3D Vision</translation>
        </message>
        <message>
            <source>继续 3D Vision</source>
            <translation>繼續 3D Vision</translation>
        </message>
        <message>
            <source>无 2D Vision · 入镜检查来自 3D 结果投影</source>
            <translation>無 2D Vision · 入鏡檢查來自 3D 結果投影</translation>
        </message>
        <message>
            <source>骨盆根坐标（米）</source>
            <translation>骨盆根座標（公尺）</translation>
        </message>
        <message>
            <source>x / y / z</source>
            <translation>x / y / z</translation>
        </message>
        <message>
            <source>骨盆距相机</source>
            <translation>骨盆距相機</translation>
        </message>
        <message>
            <source>中轴</source>
            <translation>中軸</translation>
        </message>
        <message>
            <source>右侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>右側骨架直接使用 3D 關節位置：骨盆為原點、單位為公尺；黃色相機單獨使用 cameraOriginMatrix</translation>
        </message>
        <message>
            <source>左侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>左側骨架直接使用 3D 關節位置：骨盆為原點、單位為公尺；黃色相機單獨使用 cameraOriginMatrix</translation>
        </message>
        <message>
            <source>3D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>3D Vision 除錯僅在本機分析攝影機畫面，用於顯示人體關鍵點和骨架。</translation>
        </message>
    </context>
</TS>
