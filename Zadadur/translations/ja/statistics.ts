<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>无法打开会话数据库：%@</source>
            <translation>セッションデータベースを開けません：%@</translation>
        </message>
        <message>
            <source>会话数据库操作失败：%@</source>
            <translation>セッションデータベースのエラー：%@</translation>
        </message>
        <message>
            <source>会话记录文件无法读取，已移至 %@；新的会话将记录在新文件中。</source>
            <translation>セッション履歴ファイルを読み込めなかったため、%@ に移動しました。新しいセッションは新しいファイルに記録されます。</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>姿态统计</source>
            <translation>姿勢の統計</translation>
        </message>
        <message>
            <source>最佳日</source>
            <translation>ベストの日</translation>
        </message>
        <message>
            <source>质量分数 %.0f</source>
            <translation>品質スコア %.0f</translation>
        </message>
        <message>
            <source>平均质量</source>
            <translation>平均品質</translation>
        </message>
        <message>
            <source>最近7天</source>
            <translation>過去 7 日間</translation>
        </message>
        <message>
            <source>总监测时长</source>
            <translation>合計モニタリング時間</translation>
        </message>
        <message>
            <source>%d小时%d分</source>
            <translation>%d時間%d分</translation>
        </message>
        <message numerus="yes">
            <source>最近%d天</source>
            <translation>
                <numerusform>過去 %d 日間</numerusform>
            </translation>
        </message>
        <message>
            <source>%d分%02d秒</source>
            <translation>%d分%02d秒</translation>
        </message>
        <message>
            <source>%d分 %02d秒</source>
            <translation>%d分 %02d秒</translation>
        </message>
        <message>
            <source>优秀</source>
            <translation>非常に良い</translation>
        </message>
        <message>
            <source>良好</source>
            <translation>良い</translation>
        </message>
        <message>
            <source>一般</source>
            <translation>普通</translation>
        </message>
        <message>
            <source>需改进</source>
            <translation>要改善</translation>
        </message>
        <message>
            <source>时长: %@</source>
            <translation>時間: %@</translation>
        </message>
        <message>
            <source>姿态质量 %@</source>
            <translation>姿勢の品質 %@</translation>
        </message>
        <message>
            <source>%@ (%@)</source>
            <translation>%@ (%@)</translation>
        </message>
        <message>
            <source>单次会话</source>
            <translation>セッション</translation>
        </message>
        <message>
            <source>当天报告</source>
            <translation>今日</translation>
        </message>
        <message>
            <source>周报告</source>
            <translation>週</translation>
        </message>
        <message>
            <source>月报告</source>
            <translation>月</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>上向き</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>正面</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>不明なエラー</translation>
        </message>
        <message>
            <source>无法读取监测数据</source>
            <translation>モニタリングデータを読み込めませんでした</translation>
        </message>
        <message>
            <source>%@ · %@</source>
            <translation>%@ · %@</translation>
        </message>
        <message numerus="yes">
            <source>%d次</source>
            <translation>
                <numerusform>%d回</numerusform>
            </translation>
        </message>
        <message>
            <source>不良姿态</source>
            <translation>悪い姿勢</translation>
        </message>
        <message>
            <source>会话次数: %@</source>
            <translation>セッション数: %@</translation>
        </message>
        <message>
            <source>删除会话</source>
            <translation>セッションを削除</translation>
        </message>
        <message>
            <source>删除后将同步刷新单次会话、当天、周和月统计。</source>
            <translation>削除すると、セッション・日・週・月の統計が更新されます。</translation>
        </message>
        <message>
            <source>删除失败</source>
            <translation>削除できませんでした</translation>
        </message>
        <message>
            <source>加载统计中...</source>
            <translation>統計を読み込み中...</translation>
        </message>
        <message>
            <source>姿态分布</source>
            <translation>姿勢の分布</translation>
        </message>
        <message>
            <source>姿态质量</source>
            <translation>姿勢の品質</translation>
        </message>
        <message>
            <source>开始姿态监测来收集数据</source>
            <translation>姿勢のモニタリングを始めてデータを集めましょう</translation>
        </message>
        <message>
            <source>当日详情</source>
            <translation>今日のセッション</translation>
        </message>
        <message>
            <source>总会话数</source>
            <translation>セッション総数</translation>
        </message>
        <message>
            <source>总时长: %@</source>
            <translation>合計: %@</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>データなし</translation>
        </message>
        <message>
            <source>暂无监测数据</source>
            <translation>モニタリングデータがありません</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>确定要删除本次监测记录？该操作无法撤销。</source>
            <translation>このモニタリング記録を削除しますか？この操作は取り消せません。</translation>
        </message>
        <message>
            <source>统计维度</source>
            <translation>集計単位</translation>
        </message>
        <message>
            <source>良好姿态</source>
            <translation>良い姿勢</translation>
        </message>
        <message>
            <source>%d分钟</source>
            <translation>%d分</translation>
        </message>
        <message>
            <source>第%d次</source>
            <translation>%d回目</translation>
        </message>
        <message>
            <source>良好姿态时间</source>
            <translation>良い姿勢の時間</translation>
        </message>
        <message>
            <source>会话详情</source>
            <translation>セッションの詳細</translation>
        </message>
        <message>
            <source>当日概览</source>
            <translation>今日の概要</translation>
        </message>
        <message>
            <source>过去7天概览</source>
            <translation>過去 7 日間の概要</translation>
        </message>
        <message>
            <source>过去30天概览</source>
            <translation>過去 30 日間の概要</translation>
        </message>
        <message>
            <source>当日汇总</source>
            <translation>今日のまとめ</translation>
        </message>
        <message>
            <source>每周汇总</source>
            <translation>週のまとめ</translation>
        </message>
        <message>
            <source>每月汇总</source>
            <translation>月のまとめ</translation>
        </message>
        <message>
            <source>周趋势对比</source>
            <translation>週ごとの推移</translation>
        </message>
        <message>
            <source>月趋势对比</source>
            <translation>月ごとの推移</translation>
        </message>
        <message>
            <source>会话质量趋势</source>
            <translation>セッション品質の推移</translation>
        </message>
        <message>
            <source>不良姿态时间</source>
            <translation>悪い姿勢の時間</translation>
        </message>
    </context>
</TS>
