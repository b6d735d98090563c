import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The import of a video as a custom level, over its controller: preparing, the analysis with its
// percentage, bar, frame counter and elapsed time (taken at each report), the written level, or the
// failure with retry where it helps. Going away ends the import (the controller sees to it).
Rectangle {
    id: root

    required property VideoImportAnalysisController controller
    readonly property string phase: root.controller ? root.controller.phaseName : "preparing"

    objectName: "videoImportView"
    color: AppPalette.windowBackground
    focus: true

    Component.onCompleted: {
        root.forceActiveFocus()
        root.controller.startStagingIfNeeded()
    }

    Keys.onReturnPressed: if (root.phase === "success") root.controller.complete()
    Keys.onEnterPressed: if (root.phase === "success") root.controller.complete()
    Keys.onEscapePressed: if (root.phase === "failure") root.controller.cancel()
    // Escape here cancels the failed import rather than leaving the screen (the window's shortcut).
    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape && root.phase === "failure"

    ColumnLayout {
        anchors.fill: parent
        spacing: 24

        Label {
            objectName: "importTitle"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 40
            text: L10n.tr("视频导入与分析") + L10n.refresh
            font.pixelSize: 24
            font.bold: true
        }
        Item { Layout.fillHeight: true }

        // Preparing.
        ColumnLayout {
            objectName: "preparingContent"
            visible: root.phase === "preparing"
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            BusyIndicator {
                running: parent.visible
                Layout.alignment: Qt.AlignHCenter
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: L10n.tr("准备中…") + L10n.refresh
            }
        }

        // Analysing.
        ColumnLayout {
            objectName: "analyzingContent"
            visible: root.phase === "analyzing"
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            Label {
                objectName: "importPercent"
                Layout.alignment: Qt.AlignHCenter
                text: Math.floor(100 * (root.controller ? root.controller.fraction : 0)) + "%"
                font.family: AppFonts.tabularDigitsFamily
                font.pixelSize: 72
                font.bold: true
            }
            ProgressBar {
                objectName: "importProgress"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 400
                from: 0
                to: 1
                value: root.controller ? root.controller.fraction : 0
            }
            Label {
                objectName: "importCounter"
                Layout.alignment: Qt.AlignHCenter
                text: (!root.controller ? ""
                       : root.controller.totalFrames < 1
                         ? L10n.formatCount("已处理 %d 帧", root.controller.processedFrames)
                         : L10n.format("第 %d / %d 帧", [root.controller.processedFrames, root.controller.totalFrames]))
                      + L10n.refresh
                font.pixelSize: 14
                color: AppPalette.secondary
            }
            Label {
                objectName: "importElapsed"
                visible: root.controller && root.controller.elapsedText.length > 0
                Layout.alignment: Qt.AlignHCenter
                text: (root.controller ? L10n.format("已用时 %@", [root.controller.elapsedText]) : "") + L10n.refresh
                font.pixelSize: 12
                font.family: "monospace"
                color: AppPalette.secondary
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                text: L10n.tr("正在分析视频中的人体关键点……") + L10n.refresh
                font.pixelSize: 13
                color: AppPalette.secondary
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                text: L10n.tr("⚠️ 分析进行中，退出 Zadadur 将中止分析") + L10n.refresh
                font.pixelSize: 12
                color: AppPalette.orange
            }
        }

        // The level was written.
        ColumnLayout {
            objectName: "successContent"
            visible: root.phase === "success"
            Layout.alignment: Qt.AlignHCenter
            spacing: 16
            SymbolIcon {
                name: "checkmark.circle.fill"
                color: AppPalette.green
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 60
                Layout.preferredHeight: 60
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: L10n.tr("导入成功") + L10n.refresh
                font.pixelSize: 22
                font.bold: true
            }
            Label {
                objectName: "importedTitle"
                Layout.alignment: Qt.AlignHCenter
                text: root.controller ? root.controller.levelTitle : ""
                textFormat: Text.PlainText
                font.pixelSize: 16
                color: AppPalette.secondary
            }
            Button {
                objectName: "doneButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                Layout.minimumWidth: 120
                highlighted: true
                text: L10n.tr("完成") + L10n.refresh
                onClicked: root.controller.complete()
            }
        }

        // The import failed.
        ColumnLayout {
            objectName: "failureContent"
            visible: root.phase === "failure"
            Layout.alignment: Qt.AlignHCenter
            spacing: 16
            SymbolIcon {
                name: "exclamationmark.triangle.fill"
                color: AppPalette.orange
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 60
                Layout.preferredHeight: 60
            }
            Label {
                objectName: "failureMessage"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 500
                text: root.controller ? root.controller.failureMessage : ""
                textFormat: Text.PlainText
                font.pixelSize: 14
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12
                Button {
                    objectName: "retryButton"
                    visible: root.controller && root.controller.retryable
                    text: L10n.tr("重试") + L10n.refresh
                    onClicked: root.controller.retryAnalysis()
                }
                Button {
                    objectName: "cancelButton"
                    text: L10n.tr("取消") + L10n.refresh
                    onClicked: root.controller.cancel()
                }
            }
        }

        Item { Layout.fillHeight: true }
    }
}
