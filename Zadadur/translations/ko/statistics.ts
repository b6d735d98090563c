<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>无法打开会话数据库：%@</source>
            <translation>세션 데이터베이스를 열 수 없습니다: %@</translation>
        </message>
        <message>
            <source>会话数据库操作失败：%@</source>
            <translation>세션 데이터베이스 오류: %@</translation>
        </message>
        <message>
            <source>会话记录文件无法读取，已移至 %@；新的会话将记录在新文件中。</source>
            <translation>세션 기록 파일을 읽을 수 없어 %@(으)로 옮겼습니다. 새 세션은 새 파일에 기록됩니다.</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>파일</translation>
        </message>
        <message>
            <source>姿态统计</source>
            <translation>자세 통계</translation>
        </message>
        <message>
            <source>最佳日</source>
            <translation>최고의 날</translation>
        </message>
        <message>
            <source>质量分数 %.0f</source>
            <translation>품질 점수 %.0f</translation>
        </message>
        <message>
            <source>平均质量</source>
            <translation>평균 품질</translation>
        </message>
        <message>
            <source>最近7天</source>
            <translation>최근 7일</translation>
        </message>
        <message>
            <source>总监测时长</source>
            <translation>총 모니터링 시간</translation>
        </message>
        <message>
            <source>%d小时%d分</source>
            <translation>%d시간 %d분</translation>
        </message>
        <message numerus="yes">
            <source>最近%d天</source>
            <translation>
                <numerusform>최근 %d일</numerusform>
            </translation>
        </message>
        <message>
            <source>%d分%02d秒</source>
            <translation>%d분 %02d초</translation>
        </message>
        <message>
            <source>%d分 %02d秒</source>
            <translation>%d분 %02d초</translation>
        </message>
        <message>
            <source>优秀</source>
            <translation>우수</translation>
        </message>
        <message>
            <source>良好</source>
            <translation>양호</translation>
        </message>
        <message>
            <source>一般</source>
            <translation>보통</translation>
        </message>
        <message>
            <source>需改进</source>
            <translation>개선 필요</translation>
        </message>
        <message>
            <source>时长: %@</source>
            <translation>시간: %@</translation>
        </message>
        <message>
            <source>姿态质量 %@</source>
            <translation>자세 품질 %@</translation>
        </message>
        <message>
            <source>%@ (%@)</source>
            <translation>%@ (%@)</translation>
        </message>
        <message>
            <source>单次会话</source>
            <translation>세션</translation>
        </message>
        <message>
            <source>当天报告</source>
            <translation>오늘</translation>
        </message>
        <message>
            <source>周报告</source>
            <translation>주간</translation>
        </message>
        <message>
            <source>月报告</source>
            <translation>월간</translation>
        </message>
        <message>
            <source>抬头</source>
            <translation>고개 듦</translation>
        </message>
        <message>
            <source>平视</source>
            <translation>정면</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>알 수 없는 오류</translation>
        </message>
        <message>
            <source>无法读取监测数据</source>
            <translation>모니터링 데이터를 읽을 수 없습니다</translation>
        </message>
        <message>
            <source>%@ · %@</source>
            <translation>%@ · %@</translation>
        </message>
        <message numerus="yes">
            <source>%d次</source>
            <translation>
                <numerusform>%d회</numerusform>
            </translation>
        </message>
        <message>
            <source>不良姿态</source>
            <translation>나쁜 자세</translation>
        </message>
        <message>
            <source>会话次数: %@</source>
            <translation>세션 수: %@</translation>
        </message>
        <message>
            <source>删除会话</source>
            <translation>세션 삭제</translation>
        </message>
        <message>
            <source>删除后将同步刷新单次会话、当天、周和月统计。</source>
            <translation>삭제하면 세션, 일, 주, 월 통계가 함께 새로 고쳐집니다.</translation>
        </message>
        <message>
            <source>删除失败</source>
            <translation>삭제 실패</translation>
        </message>
        <message>
            <source>加载统计中...</source>
            <translation>통계를 불러오는 중...</translation>
        </message>
        <message>
            <source>姿态分布</source>
            <translation>자세 분포</translation>
        </message>
        <message>
            <source>姿态质量</source>
            <translation>자세 품질</translation>
        </message>
        <message>
            <source>开始姿态监测来收集数据</source>
            <translation>자세 모니터링을 시작해 데이터를 모아 보세요</translation>
        </message>
        <message>
            <source>当日详情</source>
            <translation>오늘의 세션</translation>
        </message>
        <message>
            <source>总会话数</source>
            <translation>총 세션 수</translation>
        </message>
        <message>
            <source>总时长: %@</source>
            <translation>합계: %@</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>데이터 없음</translation>
        </message>
        <message>
            <source>暂无监测数据</source>
            <translation>모니터링 데이터 없음</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>确定要删除本次监测记录？该操作无法撤销。</source>
            <translation>이 모니터링 기록을 삭제할까요? 이 작업은 되돌릴 수 없습니다.</translation>
        </message>
        <message>
            <source>统计维度</source>
            <translation>통계 기준</translation>
        </message>
        <message>
            <source>良好姿态</source>
            <translation>좋은 자세</translation>
        </message>
        <message>
            <source>%d分钟</source>
            <translation>%d분</translation>
        </message>
        <message>
            <source>第%d次</source>
            <translation>%d번째</translation>
        </message>
        <message>
            <source>良好姿态时间</source>
            <translation>좋은 자세 시간</translation>
        </message>
        <message>
            <source>会话详情</source>
            <translation>세션 상세</translation>
        </message>
        <message>
            <source>当日概览</source>
            <translation>오늘 개요</translation>
        </message>
        <message>
            <source>过去7天概览</source>
            <translation>최근 7일 개요</translation>
        </message>
        <message>
            <source>过去30天概览</source>
            <translation>최근 30일 개요</translation>
        </message>
        <message>
            <source>当日汇总</source>
            <translation>오늘 요약</translation>
        </message>
        <message>
            <source>每周汇总</source>
            <translation>주간 요약</translation>
        </message>
        <message>
            <source>每月汇总</source>
            <translation>월간 요약</translation>
        </message>
        <message>
            <source>周趋势对比</source>
            <translation>주간 추이 비교</translation>
        </message>
        <message>
            <source>月趋势对比</source>
            <translation>월간 추이 비교</translation>
        </message>
        <message>
            <source>会话质量趋势</source>
            <translation>세션 품질 추이</translation>
        </message>
        <message>
            <source>不良姿态时间</source>
            <translation>나쁜 자세 시간</translation>
        </message>
    </context>
</TS>
