<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>请全身入镜</source>
            <translation>請全身入鏡</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内并保持开始</source>
            <translation>將任意手腕移動到圓圈內並保持開始</translation>
        </message>
        <message>
            <source>无法计算身高：请确保识别到眼睛和脚踝</source>
            <translation>無法計算身高：請確保辨識到眼睛和腳踝</translation>
        </message>
        <message>
            <source>将任意手腕移动到圆圈内开始</source>
            <translation>將任意手腕移動到圓圈內開始</translation>
        </message>
        <message>
            <source>动作数据无法读取。</source>
            <translation>動作資料無法讀取。</translation>
        </message>
        <message>
            <source>视频无法播放。</source>
            <translation>影片無法播放。</translation>
        </message>
        <message>
            <source>请全身入镜
将任意手腕移动到圆圈内并保持开始</source>
            <translation>請全身入鏡
將任意手腕移動到圓圈內並保持開始</translation>
        </message>
        <message>
            <source>+%lld</source>
            <translation>+%lld</translation>
        </message>
        <message>
            <source>Score: %lld</source>
            <translation>得分：%lld</translation>
        </message>
        <message>
            <source>COMBO ×%lld</source>
            <translation>COMBO ×%lld</translation>
        </message>
        <message>
            <source>显示预览</source>
            <translation>顯示預覽</translation>
        </message>
        <message>
            <source>隐藏预览</source>
            <translation>隱藏預覽</translation>
        </message>
        <message>
            <source>摄像头预览</source>
            <translation>攝影機預覽</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>載入失敗</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>连击 ×%lld</source>
            <translation>連擊 ×%lld</translation>
        </message>
        <message>
            <source>Dance 视频跟练需要使用相机识别全身动作。</source>
            <translation>Dance 影片跟練需要使用相機辨識全身動作。</translation>
        </message>
        <message>
            <source>Kung Fu 视频跟练需要使用相机识别全身动作。</source>
            <translation>Kung Fu 影片跟練需要使用相機辨識全身動作。</translation>
        </message>
        <message>
            <source>Work out 视频跟练需要使用相机识别全身动作。</source>
            <translation>Work out 影片跟練需要使用相機辨識全身動作。</translation>
        </message>
        <message>
            <source>关卡选择</source>
            <translation>關卡選擇</translation>
        </message>
        <message>
            <source>导入视频</source>
            <translation>匯入影片</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自訂</translation>
        </message>
        <message>
            <source>删除关卡</source>
            <translation>刪除關卡</translation>
        </message>
        <message>
            <source>选择要导入的视频</source>
            <translation>選擇要匯入的影片</translation>
        </message>
        <message>
            <source>视频</source>
            <translation>影片</translation>
        </message>
        <message>
            <source>视频导入与分析</source>
            <translation>影片匯入與分析</translation>
        </message>
        <message>
            <source>准备中…</source>
            <translation>準備中…</translation>
        </message>
        <message numerus="yes">
            <source>已处理 %d 帧</source>
            <translation>
                <numerusform>已處理 %d 個影格</numerusform>
            </translation>
        </message>
        <message>
            <source>第 %d / %d 帧</source>
            <translation>第 %d / %d 個影格</translation>
        </message>
        <message>
            <source>已用时 %@</source>
            <translation>已用時間 %@</translation>
        </message>
        <message>
            <source>正在分析视频中的人体关键点……</source>
            <translation>正在分析影片中的人體關鍵點……</translation>
        </message>
        <message>
            <source>⚠️ 分析进行中，退出 Zadadur 将中止分析</source>
            <translation>⚠️ 分析進行中，結束 Zadadur 將中止分析</translation>
        </message>
        <message>
            <source>导入成功</source>
            <translation>匯入成功</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>重试</source>
            <translation>重試</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>无法准备视频：</source>
            <translation>無法準備影片：</translation>
        </message>
        <message>
            <source>存储失败：</source>
            <translation>儲存失敗：</translation>
        </message>
        <message>
            <source>分析失败：</source>
            <translation>分析失敗：</translation>
        </message>
        <message>
            <source>无法读取视频文件。请确认文件未损坏且格式受支持。</source>
            <translation>無法讀取影片檔案。請確認檔案未損壞且格式受支援。</translation>
        </message>
        <message>
            <source>视觉分析功能不可用。</source>
            <translation>視覺分析功能無法使用。</translation>
        </message>
        <message>
            <source>视频中未检测到人物。请使用包含人体动作的视频。</source>
            <translation>影片中未偵測到人物。請使用包含人體動作的影片。</translation>
        </message>
        <message>
            <source>所选项目不是普通文件。</source>
            <translation>所選項目不是一般檔案。</translation>
        </message>
        <message>
            <source>无法写入文件。</source>
            <translation>無法寫入檔案。</translation>
        </message>
        <message>
            <source>未知错误。</source>
            <translation>未知錯誤。</translation>
        </message>
        <message>
            <source>无法复制视频文件。</source>
            <translation>無法複製影片檔案。</translation>
        </message>
        <message>
            <source>无法写入关卡信息。</source>
            <translation>無法寫入關卡資訊。</translation>
        </message>
        <message>
            <source>无法写入姿态数据。</source>
            <translation>無法寫入姿態資料。</translation>
        </message>
        <message>
            <source>不支持此视频文件的扩展名。</source>
            <translation>不支援此影片檔案的副檔名。</translation>
        </message>
        <message>
            <source>找不到关卡。</source>
            <translation>找不到關卡。</translation>
        </message>
        <message>
            <source>马步冲拳</source>
            <translation>馬步衝拳</translation>
        </message>
        <message>
            <source>上格下挡</source>
            <translation>上格下擋</translation>
        </message>
        <message>
            <source>侧踢组合</source>
            <translation>側踢組合</translation>
        </message>
        <message>
            <source>开合跳</source>
            <translation>開合跳</translation>
        </message>
        <message>
            <source>深蹲</source>
            <translation>深蹲</translation>
        </message>
        <message>
            <source>举臂</source>
            <translation>舉臂</translation>
        </message>
        <message>
            <source>视频太长：按此视频的帧率，自定义关卡最长可容纳 %lld 分钟的视频。请剪短后再导入。</source>
            <translation>影片太長：以此影片的影格速率，自訂關卡最長可容納 %lld 分鐘的影片。請剪短後再匯入。</translation>
        </message>
        <message>
            <source>视频画面太大，无法分析。请使用画面不超过 4096×4096 像素的视频。</source>
            <translation>影片畫面太大，無法分析。請使用畫面不超過 4096×4096 像素的影片。</translation>
        </message>
        <message>
            <source>视频文件不完整：只能读取其中的一部分。请使用完整的视频文件。</source>
            <translation>影片檔案不完整：只能讀取其中的一部分。請使用完整的影片檔案。</translation>
        </message>
        <message>
            <source>正在载入关卡…</source>
            <translation>正在載入關卡…</translation>
        </message>
        <message>
            <source>完成</source>
            <comment>step completed</comment>
            <translation>完成</translation>
        </message>
    </context>
</TS>
