import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The statistics section: while loading a progress indicator, with statistics the timeframe picker and
// the chosen report (the latest sessions, today, the past 7 or the past 30 days), else the empty state,
// or the read error in its place. It reloads when created and whenever it is shown again after a
// pushed session detail closes; the chosen timeframe stays. Every session row opens the session's
// detail on the navigation stack.
Item {
    id: root

    // The model; one of its own over the session database when none is given.
    property CervicalStatisticsScreenModel screenModel: null
    // The stack the session details are pushed onto, whose root holds this screen.
    property StackView navigationStack: null
    // (summary, screenModel) => the detail pushed onto the stack; the detail area gives one that makes the
    // detail outside this screen, which its section loader destroys. Without it the screen pushes its own.
    property var openDetail: null
    readonly property string navigationTitle: "姿态统计"
    readonly property bool isLoading: !root.screenModel || root.screenModel.isLoading
    readonly property bool hasError: !root.isLoading && root.screenModel.loadError.length > 0
    readonly property int selectedTimeframe: root.screenModel ? root.screenModel.selectedTimeframe : 0
    // A detail covers the screen.
    property bool isCovered: false

    Component.onCompleted: {
        if (!root.screenModel)
            root.screenModel = ownModel.createObject(root)
        root.screenModel.reloadStatistics()
    }

    function openSession(summary) {
        if (!root.navigationStack)
            return
        root.isCovered = true
        const detail = root.openDetail ? root.openDetail(summary, root.screenModel)
                                       : root.navigationStack.push(detailComponent, {summary: summary, screenModel: root.screenModel})
        if (detail)
            detail.sessionDeleted.connect(root.screenModel.reloadStatistics)
    }

    Connections {
        target: root.navigationStack
        function onDepthChanged() {
            if (root.isCovered && root.navigationStack.depth === 1) {
                root.isCovered = false
                root.screenModel.reloadStatistics()
            }
        }
    }

    Component {
        id: ownModel
        CervicalStatisticsScreenModel {}
    }
    Component {
        id: detailComponent
        CervicalSessionDetailScreen {}
    }

    ColumnLayout {
        objectName: "statisticsLoading"
        visible: root.isLoading
        anchors.centerIn: parent
        spacing: 12

        BusyIndicator {
            running: root.isLoading
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            objectName: "statisticsLoadingLabel"
            text: L10n.tr("加载统计中...") + L10n.refresh
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
        }
    }

    ColumnLayout {
        objectName: "statisticsEmptyState"
        visible: !root.isLoading && !root.screenModel.hasStatistics && !root.hasError
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 420)
        spacing: 16

        SymbolIcon {
            name: "chart.bar.xaxis"
            color: AppPalette.secondary
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
        }
        Text {
            objectName: "statisticsEmptyTitle"
            text: L10n.tr("暂无监测数据") + L10n.refresh
            textFormat: Text.PlainText
            font: StatisticsFonts.withWeight(StatisticsFonts.title, Font.DemiBold)
            color: AppPalette.primary
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            objectName: "statisticsEmptyMessage"
            text: L10n.tr("开始姿态监测来收集数据") + L10n.refresh
            textFormat: Text.PlainText
            font: StatisticsFonts.body
            color: AppPalette.secondary
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }

    ColumnLayout {
        objectName: "statisticsErrorState"
        visible: root.hasError
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 420)
        spacing: 16

        SymbolIcon {
            name: "exclamationmark.triangle.fill"
            color: AppPalette.secondary
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
        }
        Text {
            objectName: "statisticsErrorTitle"
            text: root.screenModel ? L10n.tr(root.screenModel.loadErrorTitle) + L10n.refresh : ""
            textFormat: Text.PlainText
            font: StatisticsFonts.withWeight(StatisticsFonts.title, Font.DemiBold)
            color: AppPalette.primary
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Text {
            objectName: "statisticsErrorMessage"
            text: root.screenModel ? root.screenModel.loadError : ""
            textFormat: Text.PlainText
            font: StatisticsFonts.body
            color: AppPalette.secondary
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }

    ScrollView {
        id: scroll
        objectName: "statisticsReport"
        visible: !root.isLoading && root.screenModel.hasStatistics
        anchors.fill: parent
        contentWidth: availableWidth
        // Drawn at rest where the report goes on below the window.
        ScrollBar.vertical.policy: ScrollBar.vertical.size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 24

            TabBar {
                id: picker
                objectName: "timeframePicker"
                Accessible.name: L10n.tr("统计维度") + L10n.refresh
                font: StatisticsFonts.detail
                currentIndex: root.selectedTimeframe
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                Repeater {
                    model: root.screenModel ? root.screenModel.timeframes : []
                    delegate: TabButton {
                        required property int modelData
                        objectName: "timeframeButton" + modelData
                        text: L10n.tr(root.screenModel.timeframeTitle(modelData)) + L10n.refresh
                        onClicked: root.screenModel.selectedTimeframe = modelData
                    }
                }
            }

            Loader {
                objectName: "timeframeReport"
                active: scroll.visible
                Layout.fillWidth: true
                Layout.bottomMargin: 16
                sourceComponent: [sessionReport, dayReport, weekReport, monthReport][root.selectedTimeframe]
            }
        }
    }

    Component {
        id: sessionReport
        ColumnLayout {
            spacing: 16

            SessionQualityTrendChart {
                id: sessionChart
                visible: !sessionChart.isEmpty
                sessions: root.screenModel.displayedSessions
                Layout.fillWidth: true
            }
            SessionLinks {
                sessions: root.screenModel.displayedSessions
                Layout.fillWidth: true
                onOpen: summary => root.openSession(summary)
            }
        }
    }
    Component {
        id: dayReport
        ColumnLayout {
            spacing: 16
            readonly property bool hasToday: root.screenModel.todayStatistic !== undefined

            Loader {
                active: parent.hasToday
                Layout.fillWidth: true
                sourceComponent: TodayStatisticsHeaderView {
                    statistic: root.screenModel.todayStatistic
                }
            }
            Text {
                objectName: "todayDetailHeading"
                visible: parent.hasToday && root.screenModel.todayStatistic.sessions.length > 0
                text: L10n.tr("当日详情") + L10n.refresh
                textFormat: Text.PlainText
                font: StatisticsFonts.heading
                color: AppPalette.primary
                Layout.leftMargin: 16
                Layout.rightMargin: 16
            }
            SessionLinks {
                sessions: parent.hasToday ? root.screenModel.todayStatistic.sessions : []
                Layout.fillWidth: true
                onOpen: summary => root.openSession(summary)
            }
        }
    }
    Component {
        id: weekReport
        Loader {
            active: root.screenModel.past7DaysStatistic !== undefined
            sourceComponent: WeeklyStatisticsHeaderView {
                statistic: root.screenModel.past7DaysStatistic
            }
        }
    }
    Component {
        id: monthReport
        Loader {
            active: root.screenModel.past30DaysStatistic !== undefined
            sourceComponent: MonthlyStatisticsHeaderView {
                statistic: root.screenModel.past30DaysStatistic
            }
        }
    }

    component SessionLinks: ColumnLayout {
        id: links
        // A list of cervicalSessionDisplayModel.
        property var sessions: []
        signal open(var summary)
        spacing: 12

        Repeater {
            model: links.sessions
            delegate: CervicalSessionRow {
                id: row
                required property var modelData
                objectName: "statisticsSessionRow"
                session: modelData
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                // A link the keyboard reaches too: Tab to it, Enter or Space opens it.
                AbstractButton {
                    id: link
                    objectName: "sessionRowLink"
                    anchors.fill: parent
                    focusPolicy: Qt.StrongFocus
                    hoverEnabled: true
                    Accessible.role: Accessible.Button
                    Accessible.name: row.accessibleText
                    onClicked: links.open(row.session.summary)
                    Keys.onReturnPressed: links.open(row.session.summary)
                    Keys.onEnterPressed: links.open(row.session.summary)
                    background: Rectangle {
                        radius: 14
                        color: "transparent"
                        border.width: link.visualFocus ? 2 : 0
                        border.color: link.palette.highlight
                    }
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }
    }
}
