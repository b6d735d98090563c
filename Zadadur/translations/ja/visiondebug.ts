<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待启动</source>
            <translation>開始待ち</translation>
        </message>
        <message>
            <source>等待摄像头权限</source>
            <translation>カメラの許可を待っています</translation>
        </message>
        <message>
            <source>摄像头权限不可用</source>
            <translation>カメラの許可を利用できません</translation>
        </message>
        <message>
            <source>等待 2D 人体姿态</source>
            <translation>2D ボディポーズを待っています</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>停止しました</translation>
        </message>
        <message>
            <source>未识别到人体</source>
            <translation>人体が検出されません</translation>
        </message>
        <message>
            <source>2D 骨架可用 · 全身关键点可见</source>
            <translation>2D 骨格を利用可能 · 全身のキーポイントが見えています</translation>
        </message>
        <message>
            <source>请确保手腕和脚踝完整入镜</source>
            <translation>手首と足首が画面に完全に入るようにしてください</translation>
        </message>
        <message>
            <source>2D Vision 错误：%@</source>
            <translation>2D Vision エラー：%@</translation>
        </message>
        <message>
            <source>缺少 2D 调试资源：%@</source>
            <translation>2D デバッグ用リソースがありません：%@</translation>
        </message>
        <message>
            <source>2D 页面加载失败：%@</source>
            <translation>2D ページを読み込めませんでした：%@</translation>
        </message>
        <message>
            <source>2D 画布进程已终止</source>
            <translation>2D キャンバスのプロセスが終了しました</translation>
        </message>
        <message>
            <source>2D 页面未能确认二维画布</source>
            <translation>2D ページが 2D キャンバスを確認できませんでした</translation>
        </message>
        <message>
            <source>2D 页面错误 [%@]：%@</source>
            <translation>2D ページのエラー [%@]：%@</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>不明なエラー</translation>
        </message>
        <message>
            <source>更新 2D 画布显示设置失败：%@</source>
            <translation>2D キャンバスの表示設定を更新できませんでした：%@</translation>
        </message>
        <message>
            <source>更新 2D 关键点画布失败：%@</source>
            <translation>2D キーポイントのキャンバスを更新できませんでした：%@</translation>
        </message>
        <message>
            <source>2D 关键点 %d/%d</source>
            <translation>2D キーポイント %d/%d</translation>
        </message>
        <message>
            <source>置信度 %.0f%%</source>
            <translation>信頼度 %.0f%%</translation>
        </message>
        <message>
            <source>骨盆</source>
            <translation>骨盤</translation>
        </message>
        <message>
            <source>颈部</source>
            <translation>首</translation>
        </message>
        <message>
            <source>鼻尖</source>
            <translation>鼻先</translation>
        </message>
        <message>
            <source>左眼</source>
            <translation>左目</translation>
        </message>
        <message>
            <source>右眼</source>
            <translation>右目</translation>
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
            <translation>左ひじ</translation>
        </message>
        <message>
            <source>右肘</source>
            <translation>右ひじ</translation>
        </message>
        <message>
            <source>左腕</source>
            <translation>左手首</translation>
        </message>
        <message>
            <source>右腕</source>
            <translation>右手首</translation>
        </message>
        <message>
            <source>左髋</source>
            <translation>左股関節</translation>
        </message>
        <message>
            <source>右髋</source>
            <translation>右股関節</translation>
        </message>
        <message>
            <source>左膝</source>
            <translation>左ひざ</translation>
        </message>
        <message>
            <source>右膝</source>
            <translation>右ひざ</translation>
        </message>
        <message>
            <source>左踝</source>
            <translation>左足首</translation>
        </message>
        <message>
            <source>右踝</source>
            <translation>右足首</translation>
        </message>
        <message>
            <source>--     --     --</source>
            <translation>--     --     --</translation>
        </message>
        <message>
            <source>等待姿态输入</source>
            <translation>ポーズ入力を待っています</translation>
        </message>
        <message>
            <source>自然站立，校准中 %d/20</source>
            <translation>自然に立ってください、キャリブレーション中 %d/20</translation>
        </message>
        <message>
            <source>身体位置暂不可用，转向已释放</source>
            <translation>体の位置を一時的に取得できません。操作を解除しました</translation>
        </message>
        <message>
            <source>请自然站立，露出肩部和髋部完成校准</source>
            <translation>自然に立ち、肩と腰を見せてキャリブレーションしてください</translation>
        </message>
        <message>
            <source>双向同时越线，转向回中</source>
            <translation>左右同時に線を越えたため、操作を中央に戻します</translation>
        </message>
        <message>
            <source>已越线，等待持续确认</source>
            <translation>線を越えました。継続を確認中</translation>
        </message>
        <message>
            <source>跳跃</source>
            <translation>ジャンプ</translation>
        </message>
        <message>
            <source>下蹲</source>
            <translation>しゃがむ</translation>
        </message>
        <message>
            <source>居中 / 无动作</source>
            <translation>中央 / 動作なし</translation>
        </message>
        <message>
            <source>%@不可用</source>
            <translation>%@ は利用できません</translation>
        </message>
        <message>
            <source>%@已越线</source>
            <translation>%@ は線を越えました</translation>
        </message>
        <message>
            <source>%@未越线</source>
            <translation>%@ は線を越えていません</translation>
        </message>
        <message>
            <source>（估算）</source>
            <translation>（推定）</translation>
        </message>
        <message>
            <source>（低置信）</source>
            <translation>（低信頼度）</translation>
        </message>
        <message>
            <source>中线：等待定位</source>
            <translation>中心線：位置を特定中</translation>
        </message>
        <message>
            <source>中线：双髋</source>
            <translation>中心線：両股関節</translation>
        </message>
        <message>
            <source>中线：骨盆关键点</source>
            <translation>中心線：骨盤キーポイント</translation>
        </message>
        <message>
            <source>中线：单侧髋部推算</source>
            <translation>中心線：片側の股関節から推定</translation>
        </message>
        <message>
            <source>中线：短时追踪估算</source>
            <translation>中心線：短時間のトラッキングから推定</translation>
        </message>
        <message>
            <source>%@ · 转向使用 ≥ 20%% 的连续稳定点；肘腕估算最多 0.3 秒 · 校准和跳跃使用 ≥ 50%% 的实测点</source>
            <translation>%@ · 操作には信頼度 ≥ 20%% の連続した安定点を使用、ひじと手首の推定は最大 0.3 秒 · キャリブレーションとジャンプには信頼度 ≥ 50%% の実測点を使用</translation>
        </message>
        <message>
            <source>%@：%@ · %@</source>
            <translation>%@：%@ · %@</translation>
        </message>
        <message>
            <source>左转条件</source>
            <translation>左ターンの条件</translation>
        </message>
        <message>
            <source>右转条件</source>
            <translation>右ターンの条件</translation>
        </message>
        <message>
            <source>MediaPipe 2D 骨架调试</source>
            <translation>MediaPipe 2D 骨格デバッグ</translation>
        </message>
        <message>
            <source>等待摄像头</source>
            <translation>カメラを待っています</translation>
        </message>
        <message>
            <source>返回训练模块</source>
            <translation>トレーニングに戻る</translation>
        </message>
        <message>
            <source>标签</source>
            <translation>ラベル</translation>
        </message>
        <message>
            <source>显示二维画布上的关节名称</source>
            <translation>2D キャンバスに関節名を表示</translation>
        </message>
        <message>
            <source>坐标</source>
            <translation>座標</translation>
        </message>
        <message>
            <source>显示 MediaPipe 归一化坐标和单点置信度</source>
            <translation>MediaPipe の正規化座標と点ごとの信頼度を表示</translation>
        </message>
        <message>
            <source>镜像参照</source>
            <translation>ミラー参照</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>左側のカメラ参照映像だけを反転し、2D 座標は変更しません</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改 2D 坐标</source>
            <translation>右側のカメラ参照映像だけを反転し、2D 座標は変更しません</translation>
        </message>
        <message>
            <source>暂停 2D Vision</source>
            <translation>2D Vision を一時停止</translation>
        </message>
        <message>
            <source>继续 2D Vision</source>
            <translation>2D Vision を再開</translation>
        </message>
        <message>
            <source>滑雪操控判定</source>
            <translation>スキー操作の判定</translation>
        </message>
        <message>
            <source>左右镜像：开</source>
            <translation>左右反転：オン</translation>
        </message>
        <message>
            <source>左右镜像：关</source>
            <translation>左右反転：オフ</translation>
        </message>
        <message>
            <source>与滑雪游戏的镜像操控相同；只反转输出方向，不改变原始骨架</source>
            <translation>スキーゲームの反転操作と同じです。出力の方向だけを反転し、元の骨格は変わりません</translation>
        </message>
        <message>
            <source>已触发</source>
            <translation>発動</translation>
        </message>
        <message>
            <source>未触发</source>
            <translation>未発動</translation>
        </message>
        <message>
            <source>摄像头参照画面</source>
            <translation>カメラ参照映像</translation>
        </message>
        <message>
            <source>左侧不绘制任何关键点</source>
            <translation>左側にはキーポイントを描画しません</translation>
        </message>
        <message>
            <source>右侧不绘制任何关键点</source>
            <translation>右側にはキーポイントを描画しません</translation>
        </message>
        <message>
            <source>归一化图像坐标</source>
            <translation>正規化画像座標</translation>
        </message>
        <message>
            <source>x / y / conf</source>
            <translation>x / y / conf</translation>
        </message>
        <message>
            <source>中轴/头部</source>
            <translation>中心線/頭</translation>
        </message>
        <message>
            <source>身体左侧</source>
            <translation>体の左側</translation>
        </message>
        <message>
            <source>身体右侧</source>
            <translation>体の右側</translation>
        </message>
        <message>
            <source>右侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>右側の骨格はカメラ映像と同じ向き・同じ比率で表示されます。座標表は MediaPipe の生の値で、信頼度 ≥ 20% のキーポイントを描画します</translation>
        </message>
        <message>
            <source>左侧骨架与摄像头画面同向、等比例显示；坐标表为 MediaPipe 原始值，绘制置信度 ≥ 20% 的关键点</source>
            <translation>左側の骨格はカメラ映像と同じ向き・同じ比率で表示されます。座標表は MediaPipe の生の値で、信頼度 ≥ 20% のキーポイントを描画します</translation>
        </message>
        <message>
            <source>需要摄像头权限</source>
            <translation>カメラの許可が必要です</translation>
        </message>
        <message>
            <source>2D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>2D Vision デバッグはこのコンピューター上だけでカメラ映像を分析し、人体のキーポイントと骨格を表示します。</translation>
        </message>
        <message>
            <source>允许使用摄像头</source>
            <translation>カメラへのアクセスを許可</translation>
        </message>
        <message>
            <source>打开系统设置</source>
            <translation>システム設定を開く</translation>
        </message>
        <message>
            <source>等待 3D 人体姿态</source>
            <translation>3D ボディポーズを待っています</translation>
        </message>
        <message>
            <source>未识别到完整人体</source>
            <translation>全身が認識されていません</translation>
        </message>
        <message>
            <source>请后退，确保头、手腕和脚踝完整入镜</source>
            <translation>後ろに下がり、頭・手首・足首が画面に完全に入るようにしてください</translation>
        </message>
        <message>
            <source>3D 骨架可用 · 入镜状态未知</source>
            <translation>3D 骨格を利用可能 · 画面内の状態は不明</translation>
        </message>
        <message>
            <source>3D 骨架完整 · 全身入镜</source>
            <translation>3D 骨格が完全 · 全身が画面に入っています</translation>
        </message>
        <message>
            <source>3D 骨架部分可用</source>
            <translation>3D 骨格を一部利用可能</translation>
        </message>
        <message>
            <source>3D Vision 错误：%@</source>
            <translation>3D Vision エラー：%@</translation>
        </message>
        <message>
            <source>缺少 3D 调试资源：%@</source>
            <translation>3D デバッグ用リソースがありません：%@</translation>
        </message>
        <message>
            <source>3D 页面加载失败：%@</source>
            <translation>3D ページを読み込めませんでした：%@</translation>
        </message>
        <message>
            <source>3D WebGL 进程已终止</source>
            <translation>3D WebGL プロセスが終了しました</translation>
        </message>
        <message>
            <source>3D 页面未能确认 WebGL 资源</source>
            <translation>3D ページが WebGL リソースを確認できませんでした</translation>
        </message>
        <message>
            <source>3D 页面错误 [%@]：%@</source>
            <translation>3D ページのエラー [%@]：%@</translation>
        </message>
        <message>
            <source>更新 3D 显示设置失败：%@</source>
            <translation>3D 表示設定を更新できませんでした：%@</translation>
        </message>
        <message>
            <source>重置 3D 视角失败：%@</source>
            <translation>3D 視点をリセットできませんでした：%@</translation>
        </message>
        <message>
            <source>更新 3D 骨架失败：%@</source>
            <translation>3D 骨格を更新できませんでした：%@</translation>
        </message>
        <message>
            <source>3D 关键点 %d/%d</source>
            <translation>3D キーポイント %d/%d</translation>
        </message>
        <message>
            <source>全身已进入安全区域</source>
            <translation>全身が安全領域内にあります</translation>
        </message>
        <message>
            <source>四肢接近或超出画面边缘</source>
            <translation>手足が画面の端に近いか、はみ出しています</translation>
        </message>
        <message>
            <source>无法检查全身入镜状态</source>
            <translation>全身が画面に入っているか確認できません</translation>
        </message>
        <message>
            <source>脊柱</source>
            <translation>脊柱</translation>
        </message>
        <message>
            <source>肩中心</source>
            <translation>肩の中心</translation>
        </message>
        <message>
            <source>头中心</source>
            <translation>頭の中心</translation>
        </message>
        <message>
            <source>头顶</source>
            <translation>頭頂</translation>
        </message>
        <message>
            <source>3D Vision 骨架调试</source>
            <translation>3D Vision 骨格デバッグ</translation>
        </message>
        <message>
            <source>显示关节名称和深度</source>
            <translation>関節名と奥行きを表示</translation>
        </message>
        <message>
            <source>显示 3D 关节坐标面板</source>
            <translation>3D 関節座標パネルを表示</translation>
        </message>
        <message>
            <source>相机位置</source>
            <translation>カメラ位置</translation>
        </message>
        <message>
            <source>使用 cameraOriginMatrix 显示摄像机相对骨盆的位置</source>
            <translation>cameraOriginMatrix を使って骨盤に対するカメラの位置を表示</translation>
        </message>
        <message>
            <source>镜像预览</source>
            <translation>プレビューを反転</translation>
        </message>
        <message>
            <source>只镜像左侧摄像头参照画面，不修改三维坐标</source>
            <translation>左側のカメラ参照映像だけを反転し、3D 座標は変更しません</translation>
        </message>
        <message>
            <source>只镜像右侧摄像头参照画面，不修改三维坐标</source>
            <translation>右側のカメラ参照映像だけを反転し、3D 座標は変更しません</translation>
        </message>
        <message>
            <source>重置 Three.js 观察视角</source>
            <translation>Three.js の視点をリセット</translation>
        </message>
        <message>
            <source>暂停 3D Vision</source>
            <translation>3D Vision を一時停止</translation>
        </message>
        <message>
            <source>继续 3D Vision</source>
            <translation>3D Vision を再開</translation>
        </message>
        <message>
            <source>无 2D Vision · 入镜检查来自 3D 结果投影</source>
            <translation>2D Vision なし · 画面内チェックは 3D 結果の投影によるもの</translation>
        </message>
        <message>
            <source>骨盆根坐标（米）</source>
            <translation>骨盤基準の座標（メートル）</translation>
        </message>
        <message>
            <source>x / y / z</source>
            <translation>x / y / z</translation>
        </message>
        <message>
            <source>骨盆距相机</source>
            <translation>骨盤からカメラまで</translation>
        </message>
        <message>
            <source>中轴</source>
            <translation>中心軸</translation>
        </message>
        <message>
            <source>右侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>右側の骨格は 3D 関節位置をそのまま使用します：骨盤が原点、単位はメートル。黄色のカメラは cameraOriginMatrix のみを使用します</translation>
        </message>
        <message>
            <source>左侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix</source>
            <translation>左側の骨格は 3D 関節位置をそのまま使用します：骨盤が原点、単位はメートル。黄色のカメラは cameraOriginMatrix のみを使用します</translation>
        </message>
        <message>
            <source>3D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。</source>
            <translation>3D Vision デバッグはこのコンピューター上だけでカメラ映像を分析し、人体のキーポイントと骨格を表示します。</translation>
        </message>
    </context>
</TS>
