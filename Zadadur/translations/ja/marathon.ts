<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>等待人体姿态...</source>
            <translation>身体のポーズを待っています…</translation>
        </message>
        <message>
            <source>自然站立准备</source>
            <translation>自然に立って準備</translation>
        </message>
        <message>
            <source>开始跑酷</source>
            <translation>ランニング開始</translation>
        </message>
        <message>
            <source>自然站立校准中</source>
            <translation>キャリブレーション中：自然に立ってください</translation>
        </message>
        <message>
            <source>自然站立校准中...</source>
            <translation>キャリブレーション中：自然に立ってください…</translation>
        </message>
        <message>
            <source>未检测到人体姿态</source>
            <translation>身体のポーズが検出されません</translation>
        </message>
        <message>
            <source>画面恢复后继续</source>
            <translation>画面に戻ると再開します</translation>
        </message>
        <message>
            <source>姿态恢复后继续</source>
            <translation>頭の姿勢が戻ると再開します</translation>
        </message>
        <message>
            <source>等待有效 AirPods 头部姿态</source>
            <translation>有効な AirPods の頭部姿勢を待っています</translation>
        </message>
        <message>
            <source>向左变道</source>
            <translation>左のレーンへ移動</translation>
        </message>
        <message>
            <source>向右变道</source>
            <translation>右のレーンへ移動</translation>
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
            <source>完成深圳马拉松 42.195 km</source>
            <translation>深圳マラソン 42.195 km を完走</translation>
        </message>
        <message>
            <source>跑酷终止</source>
            <translation>ラン終了</translation>
        </message>
        <message>
            <source>撞上横杆</source>
            <translation>上のバーにぶつかりました</translation>
        </message>
        <message>
            <source>撞上低栏</source>
            <translation>低いハードルにぶつかりました</translation>
        </message>
        <message>
            <source>需要%@，当前是%@</source>
            <translation>必要な動作：%@、実際の動作：%@</translation>
        </message>
        <message>
            <source>冲出跑道</source>
            <translation>コースから外れました</translation>
        </message>
        <message>
            <source>障碍 %@</source>
            <translation>障害物 %@</translation>
        </message>
        <message>
            <source>请授权摄像头以识别全身姿态。</source>
            <translation>全身のポーズを認識するため、カメラへのアクセスを許可してください。</translation>
        </message>
        <message>
            <source>相机权限不可用，请在桌面环境的设置中允许访问。</source>
            <translation>カメラを使用できません。デスクトップ環境の設定でアクセスを許可してください。</translation>
        </message>
        <message>
            <source>已授权</source>
            <translation>許可済み</translation>
        </message>
        <message>
            <source>相机权限状态未知</source>
            <translation>カメラの許可状態が不明です</translation>
        </message>
        <message>
            <source>动作锁定：%@</source>
            <translation>動作ロック：%@</translation>
        </message>
        <message>
            <source>AirPods 动作：%@</source>
            <translation>AirPods の動作：%@</translation>
        </message>
        <message>
            <source>自动化动作：%@</source>
            <translation>自動化の動作：%@</translation>
        </message>
        <message>
            <source>自动化输入：%@</source>
            <translation>自動化の入力：%@</translation>
        </message>
        <message>
            <source>已暂停</source>
            <translation>一時停止中</translation>
        </message>
        <message>
            <source>等待选择操控方式</source>
            <translation>操作方法の選択を待っています</translation>
        </message>
        <message>
            <source>请选择摄像头或 AirPods</source>
            <translation>カメラまたは AirPods を選択してください</translation>
        </message>
        <message>
            <source>已停止</source>
            <translation>停止しました</translation>
        </message>
        <message>
            <source>请让肩部和髋部完整入镜，站稳片刻以启用跳跃</source>
            <translation>肩と腰を画面に入れ、少しの間じっと立つとジャンプが使えるようになります</translation>
        </message>
        <message>
            <source>体感输入：向左变道</source>
            <translation>モーション入力：左のレーンへ</translation>
        </message>
        <message>
            <source>体感输入：向右变道</source>
            <translation>モーション入力：右のレーンへ</translation>
        </message>
        <message>
            <source>站立已确认</source>
            <translation>立ち姿勢を確認しました</translation>
        </message>
        <message>
            <source>站立检测中</source>
            <translation>立ち姿勢を確認中</translation>
        </message>
        <message>
            <source>体感输入：跳跃</source>
            <translation>モーション入力：ジャンプ</translation>
        </message>
        <message>
            <source>体感输入：下蹲</source>
            <translation>モーション入力：しゃがむ</translation>
        </message>
        <message>
            <source>摆动跑步</source>
            <translation>腕を振って走りましょう</translation>
        </message>
        <message>
            <source>站立，角色已停止</source>
            <translation>立ち止まっています：ランナーは停止中</translation>
        </message>
        <message>
            <source>动作冷却中</source>
            <translation>動作のクールダウン中</translation>
        </message>
        <message>
            <source>继续跑酷</source>
            <translation>走り続けましょう</translation>
        </message>
        <message>
            <source>摄像头尚未就绪</source>
            <translation>カメラの準備がまだできていません</translation>
        </message>
        <message>
            <source>相机异常：%@</source>
            <translation>カメラエラー：%@</translation>
        </message>
        <message>
            <source>左右操控已镜像</source>
            <translation>左右の操作を反転中</translation>
        </message>
        <message>
            <source>左右操控默认方向</source>
            <translation>左右の操作は標準の向き</translation>
        </message>
        <message>
            <source>AirPods 已校准</source>
            <translation>AirPods のキャリブレーション完了</translation>
        </message>
        <message>
            <source>未检测到 AirPods 头部姿态</source>
            <translation>AirPods の頭部姿勢が検出されません</translation>
        </message>
        <message>
            <source>AirPods 输入：%@</source>
            <translation>AirPods 入力：%@</translation>
        </message>
        <message>
            <source>AirPods 异常：%@</source>
            <translation>AirPods エラー：%@</translation>
        </message>
        <message>
            <source>打开蓝牙设置</source>
            <translation>Bluetooth 設定を開く</translation>
        </message>
        <message>
            <source>已切换为纯 AirPods 漂移补偿</source>
            <translation>AirPods のみのドリフト補正に切り替えました</translation>
        </message>
        <message>
            <source>摄像头辅助纠偏已开启</source>
            <translation>カメラ補助補正がオンです</translation>
        </message>
        <message>
            <source>未检测到可用摄像头</source>
            <translation>使用できるカメラが見つかりません</translation>
        </message>
        <message>
            <source>键盘调试 · 摄像头未启用</source>
            <translation>キーボードデバッグ · カメラオフ</translation>
        </message>
        <message>
            <source>按住 W 跑步，按住 Shift 加速巡览</source>
            <translation>W を押し続けると走り、Shift を押し続けると高速で移動します</translation>
        </message>
        <message>
            <source>体感模式需要相机权限</source>
            <translation>モーション操作にはカメラへのアクセスが必要です</translation>
        </message>
        <message>
            <source>打开隐私设置</source>
            <translation>プライバシー設定を開く</translation>
        </message>
        <message>
            <source>PAUSE</source>
            <translation>一時停止</translation>
        </message>
        <message>
            <source>RUN</source>
            <translation>ラン</translation>
        </message>
        <message>
            <source>FALL</source>
            <translation>転倒</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>ストップ</translation>
        </message>
        <message>
            <source>原地摆臂、抬膝开始跑步 · 左右倾斜变道</source>
            <translation>その場で腕を振り膝を上げて走る · 左右に傾いてレーン変更</translation>
        </message>
        <message>
            <source>前方：</source>
            <translation>前方：</translation>
        </message>
        <message>
            <source>保持节奏</source>
            <translation>ペースを保って</translation>
        </message>
        <message>
            <source>站立</source>
            <translation>立っています</translation>
        </message>
        <message>
            <source>检测中</source>
            <translation>検出中</translation>
        </message>
        <message>
            <source>跑酷场景加载失败</source>
            <translation>ランニングシーンを読み込めませんでした</translation>
        </message>
        <message>
            <source>MARATHON FINISHED</source>
            <translation>マラソン完走</translation>
        </message>
        <message>
            <source>RUN FAILED</source>
            <translation>ラン失敗</translation>
        </message>
        <message>
            <source>得分</source>
            <translation>スコア</translation>
        </message>
        <message>
            <source>距离</source>
            <translation>距離</translation>
        </message>
        <message>
            <source>通过</source>
            <translation>クリア</translation>
        </message>
        <message>
            <source>zavir</source>
            <translation>zavir</translation>
        </message>
        <message>
            <source>跑步数据</source>
            <translation>ランニングデータ</translation>
        </message>
        <message>
            <source>通过障碍</source>
            <translation>クリアした障害物</translation>
        </message>
        <message>
            <source>左右倾斜变道 · 摆臂抬膝跑步 · 双脚同步跳起 · 静止即停</source>
            <translation>左右に傾いてレーン変更 · 腕を振り膝を上げて走る · 両足でそろえてジャンプ · 静止すると停止</translation>
        </message>
        <message>
            <source>头部姿态变道、跳跃和下蹲 · 固定巡航速度</source>
            <translation>頭の動きでレーン変更・ジャンプ・しゃがむ · 一定の巡航速度</translation>
        </message>
    </context>
</TS>
