import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// One stored session in full: its start and duration, the quality gauge, the posture ring, three
// summary cards, all five posture rows and a button that deletes the session after a confirmation.
// Pushed onto the detail stack by the statistics screen; after a deletion it emits sessionDeleted
// once and closes. A failed deletion keeps the screen and shows the error's description.
Item {
    id: root

    required property cervicalSessionSummary summary
    // The statistics' model, whose repository deletes the session.
    required property CervicalStatisticsScreenModel screenModel
    property bool isDeleting: false
    property bool isShowingDeleteConfirmation: false
    // The last failure's description; undefined when none is shown.
    property var deletionErrorMessage: undefined
    readonly property string navigationTitle: "会话详情"
    readonly property real score: StatisticsCharts.sessionQualityScore(root.summary)
    readonly property int padding: 16

    // After a successful deletion, before the screen closes.
    signal sessionDeleted()
    // Outside a stack: the owner closes the screen.
    signal dismissRequested()

    // The dialogs follow the state: open while it asks for them, closed by it or by the user.
    onIsShowingDeleteConfirmationChanged: root.isShowingDeleteConfirmation ? confirmation.open() : confirmation.close()
    onDeletionErrorMessageChanged: root.deletionErrorMessage !== undefined ? failure.open() : failure.close()

    // A dialog's title, in place of the style's, which cuts what its width does not hold: a long title
    // wraps, never smaller than the message under it.
    component DialogTitle: FittedText {
        required property Dialog dialog
        text: dialog.title
        designFont: StatisticsFonts.withWeight(dialog.font, Font.Bold)
        minimumScale: 1
        color: dialog.palette.windowText
        padding: 12
    }

    // A dialog's message: body text, drawn at the size of the titles of its buttons (`buttons`), never
    // smaller. A message longer than its three lines hold shrinks, and its buttons' titles with it, then
    // wraps, so that the dialog stays within a small window.
    component DialogMessage: FittedText {
        required property Dialog dialog
        required property FittedDialogButtons buttons
        textFormat: Text.PlainText
        designFont: dialog.font
        fitGroup: buttons.titles
        color: dialog.palette.windowText
        fitLines: 3
        width: dialog.availableWidth
    }

    function dismiss() {
        if (root.StackView.view)
            root.StackView.view.pop()
        else
            root.dismissRequested()
    }

    function deleteSession() {
        root.isDeleting = true
        const error = root.screenModel.deleteSession(root.summary.sessionID)
        root.isDeleting = false
        if (error !== undefined) {
            root.deletionErrorMessage = error
            return
        }
        root.sessionDeleted()
        root.dismiss()
    }

    Button {
        id: backButton
        objectName: "backButton"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 16
        font: StatisticsFonts.detail
        text: L10n.tr("返回") + L10n.refresh
        onClicked: root.dismiss()
    }

    ScrollView {
        id: scroll
        objectName: "detailScroll"
        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: availableWidth
        // Drawn at rest where the detail goes on below the window.
        ScrollBar.vertical.policy: ScrollBar.vertical.size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 24

            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true
                Layout.margins: root.padding

                Text {
                    objectName: "detailStart"
                    text: StatisticsViewRules.sessionStartText(root.summary.timestamp) + L10n.refresh
                    textFormat: Text.PlainText
                    font: StatisticsFonts.withWeight(StatisticsFonts.title, Font.Bold)
                    color: AppPalette.primary
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "detailDuration"
                    horizontalAlignment: Text.AlignLeft
                    text: L10n.format("时长: %@", [StatisticsViewRules.formatSessionDuration(root.summary.duration)])
                          + L10n.refresh
                    textFormat: Text.PlainText
                    font: StatisticsFonts.detail
                    color: AppPalette.secondary
                    Layout.fillWidth: true
                }
            }

            QualityScoreGauge {
                objectName: "detailGauge"
                score: root.score
                Layout.fillWidth: true
            }

            PostureDistributionPieChart {
                objectName: "detailRing"
                visible: sectors.length > 0
                summary: root.summary
                Layout.fillWidth: true
            }

            ColumnLayout {
                spacing: 12
                Layout.fillWidth: true
                Layout.leftMargin: root.padding
                Layout.rightMargin: root.padding

                Repeater {
                    model: {
                        L10n.refresh
                        return StatisticsCharts.sessionSummaryCards(root.summary)
                    }
                    delegate: Rectangle {
                        id: card
                        required property var modelData
                        objectName: "detailSummaryCard"
                        readonly property color cardColor: AppPalette.named(modelData.color)
                        radius: 14
                        color: AppPalette.withOpacity(cardColor, 0.12)
                        implicitHeight: cardColumn.implicitHeight + 2 * root.padding
                        Layout.fillWidth: true

                        ColumnLayout {
                            id: cardColumn
                            anchors.fill: parent
                            anchors.margins: root.padding
                            spacing: 4

                            Text {
                                objectName: "detailCardTitle"
                                text: L10n.tr(card.modelData.title) + L10n.refresh
                                textFormat: Text.PlainText
                                font: StatisticsFonts.heading
                                color: AppPalette.primary
                            }
                            Text {
                                objectName: "detailCardDuration"
                                text: card.modelData.duration
                                textFormat: Text.PlainText
                                font: StatisticsFonts.withWeight(StatisticsFonts.heading, Font.Bold)
                                color: AppPalette.primary
                            }
                            Text {
                                objectName: "detailCardPercentage"
                                text: StatisticsViewRules.plainFormat("%.1f%%", card.modelData.percentage)
                                textFormat: Text.PlainText
                                font: StatisticsFonts.detail
                                color: AppPalette.secondary
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                spacing: 12
                Layout.fillWidth: true
                Layout.leftMargin: root.padding
                Layout.rightMargin: root.padding

                Text {
                    text: L10n.tr("姿态分布") + L10n.refresh
                    textFormat: Text.PlainText
                    font: StatisticsFonts.heading
                    color: AppPalette.primary
                }
                Repeater {
                    model: {
                        L10n.refresh
                        return StatisticsCharts.sessionPostureRows(root.summary)
                    }
                    delegate: PostureSummaryRow {
                        required property var modelData
                        objectName: "detailPostureRow"
                        title: L10n.tr(modelData.title) + L10n.refresh
                        duration: modelData.duration
                        percentage: modelData.percentage
                        color: AppPalette.named(modelData.color)
                        Layout.fillWidth: true
                    }
                }
            }

            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true
                Layout.leftMargin: root.padding
                Layout.rightMargin: root.padding
                Layout.bottomMargin: root.padding

                Button {
                    id: deleteButton
                    objectName: "deleteButton"
                    enabled: !root.isDeleting
                    text: L10n.tr("删除会话") + L10n.refresh
                    font: StatisticsFonts.detail
                    palette.button: AppPalette.red
                    palette.buttonText: "white"
                    Layout.fillWidth: true
                    onClicked: root.isShowingDeleteConfirmation = true

                    BusyIndicator {
                        anchors.centerIn: parent
                        height: parent.height - 8
                        width: height
                        running: root.isDeleting
                        visible: root.isDeleting
                    }
                }
                Text {
                    objectName: "deleteNote"
                    horizontalAlignment: Text.AlignLeft
                    text: L10n.tr("删除后将同步刷新单次会话、当天、周和月统计。") + L10n.refresh
                    textFormat: Text.PlainText
                    font: StatisticsFonts.small
                    color: AppPalette.secondary
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
        }
    }

    Dialog {
        id: confirmation
        objectName: "deleteConfirmation"
        anchors.centerIn: parent
        modal: true
        width: Math.min(root.width - 32, 420)
        title: L10n.tr("删除会话") + L10n.refresh
        header: DialogTitle {
            objectName: "deleteConfirmationTitle"
            dialog: confirmation
        }
        onClosed: root.isShowingDeleteConfirmation = false

        // At the larger display sizes the dialogs keep their width while their text grows.
        DialogMessage {
            objectName: "deleteConfirmationMessage"
            dialog: confirmation
            buttons: confirmationButtons
            text: L10n.tr("确定要删除本次监测记录？该操作无法撤销。") + L10n.refresh
        }

        footer: FittedDialogButtons {
            id: confirmationButtons
            FittedDialogButton {
                objectName: "confirmDeleteButton"
                text: L10n.tr("删除会话") + L10n.refresh
                palette.buttonText: AppPalette.red
                titleGroup: confirmationButtons.titles
                width: Math.min(implicitWidth, confirmationButtons.width - 24)
                onClicked: {
                    root.isShowingDeleteConfirmation = false
                    root.deleteSession()
                }
            }
            FittedDialogButton {
                objectName: "cancelDeleteButton"
                text: L10n.tr("取消") + L10n.refresh
                titleGroup: confirmationButtons.titles
                width: Math.min(implicitWidth, confirmationButtons.width - 24)
                onClicked: root.isShowingDeleteConfirmation = false
            }
        }
    }

    Dialog {
        id: failure
        objectName: "deleteFailedAlert"
        anchors.centerIn: parent
        modal: true
        width: Math.min(root.width - 32, 420)
        title: L10n.tr("删除失败") + L10n.refresh
        header: DialogTitle {
            objectName: "deleteFailedTitle"
            dialog: failure
        }
        onClosed: {
            if (root.deletionErrorMessage !== undefined)
                root.deletionErrorMessage = undefined
        }

        DialogMessage {
            objectName: "deleteFailedMessage"
            dialog: failure
            buttons: failureButtons
            text: root.deletionErrorMessage !== undefined ? root.deletionErrorMessage : L10n.tr("未知错误") + L10n.refresh
        }

        footer: FittedDialogButtons {
            id: failureButtons
            FittedDialogButton {
                objectName: "deleteFailedOkButton"
                text: L10n.tr("确定") + L10n.refresh
                titleGroup: failureButtons.titles
                width: Math.min(implicitWidth, failureButtons.width - 24)
                onClicked: root.deletionErrorMessage = undefined
            }
        }
    }
}
