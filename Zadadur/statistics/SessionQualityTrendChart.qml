import QtQuick
import Zadadur

// Sessions' scores in the order given, the first labelled 第1次.
QualityTrendChart {
    // A list of cervicalSessionDisplayModel.
    required property var sessions

    titleKey: "会话质量趋势"
    isEmpty: geometry.points.length === 0
    geometryFor: (width, height) => StatisticsCharts.sessionTrend(sessions, width, height)
}
