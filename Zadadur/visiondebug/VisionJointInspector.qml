import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zadadur

// The joints of the skeleton debug screens as a table. Each frame only rewrites the texts: the row items
// are rebuilt only when the number of joints changes. With a distanceText, a yellow line follows the header.
Rectangle {
    id: root

    // One {name, values, hasValue, isDrawn, dotColor} per joint, top to bottom.
    property var rows: []
    // Lookup keys.
    property string title: "归一化图像坐标"
    property string columnsTitle: "x / y / conf"
    // Shown as it stands, after the looked-up distanceTitle.
    property string distanceText
    property string distanceTitle: "骨盆距相机"
    // Row text size and dot side, multiplied by `m` where drawn: the 3D table, with more columns in the
    // same width, uses smaller ones.
    property real rowFontSize: 11
    property real dotSize: 9
    readonly property real dotSide: Math.round(dotSize * m)
    readonly property real m: AppDisplayLayout.displayPointMultiplier
    readonly property color dimmed: Qt.rgba(0.92, 0.92, 0.96, 0.6)
    readonly property font rowFont: Qt.font({family: "monospace", pixelSize: Math.round(rowFontSize * m),
                                             weight: Font.Medium})
    // Numbers line up at their last digit under their heading whichever way the language reads, so their
    // column takes the width of the longest row.
    readonly property real figuresWidth: {
        let widest = columnsLabel.implicitWidth
        for (const entry of root.rows)
            widest = Math.max(widest, rowMetrics.advanceWidth(entry.values ?? ""))
        return Math.ceil(widest) + 1
    }
    // The rows change every frame, their names hardly ever: through a string, which notifies only when
    // it differs, the names are measured again when a name changes, not on every frame.
    readonly property string nameLines: root.rows.map(entry => entry.name ?? "").join("\n")
    readonly property var names: root.nameLines.length > 0 ? root.nameLines.split("\n") : []
    // Figures are never squeezed; the joint names share what is left at one size.
    readonly property real nameRoom: Math.max(0, list.width - list.barRoom - root.dotSide - 2 * 8 - root.figuresWidth)
    // Narrower, a joint name's longest word would run into its figures at the smallest size.
    readonly property real leastWidth: {
        const smallest = Qt.font({family: root.rowFont.family, weight: root.rowFont.weight,
                                  pixelSize: Math.max(1, Math.floor(root.rowFont.pixelSize * 0.7 + 1e-6))})
        let word = 0
        for (const name of root.names)
            word = Math.max(word, TextFit.longestWordWidth(name, smallest))
        return 2 * 14 + root.dotSide + 2 * 8 + root.figuresWidth + Math.ceil(word) + 2 + list.barRoom
    }

    FontMetrics {
        id: rowMetrics
        font: root.rowFont
    }

    radius: 14
    color: Qt.rgba(0, 0, 0, 0.68)
    border.color: Qt.rgba(1, 1, 1, 0.18)
    border.width: 1

    // Rows anchored one under the other, not a layout of layouts: Qt 6.4 kept a nested row's height from
    // an earlier pass when a title wrapped, and the list below then ran past the frame.
    Item {
        anchors.fill: parent
        anchors.margins: 14

        // The column heading and the distance keep their width; the titles take the rest, shrinking
        // and then wrapping in a longer language.
        RowLayout {
            id: titleRow
            spacing: 8
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            FittedText {
                objectName: "inspectorTitle"
                text: L10n.tr(root.title) + L10n.refresh
                color: "white"
                designFont: Qt.font({pixelSize: Math.round(15 * root.m), weight: Font.DemiBold})
                Layout.fillWidth: true
                Layout.preferredWidth: Math.ceil(widestLine) + 1
            }
            Label {
                id: columnsLabel
                objectName: "inspectorColumns"
                LayoutMirroring.enabled: false
                horizontalAlignment: Text.AlignRight
                Layout.preferredWidth: root.figuresWidth
                text: L10n.tr(root.columnsTitle) + L10n.refresh
                color: root.dimmed
                font.family: "monospace"
                font.pixelSize: Math.round(12 * root.m)
            }
        }
        RowLayout {
            id: distanceRow
            objectName: "distanceRow"
            visible: root.distanceText.length > 0
            spacing: 8
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: titleRow.bottom
            anchors.topMargin: visible ? 10 : 0
            height: visible ? implicitHeight : 0
            FittedText {
                objectName: "distanceTitle"
                text: L10n.tr(root.distanceTitle) + L10n.refresh
                color: "#ffd60a"
                designFont: Qt.font({pixelSize: Math.round(12 * root.m), weight: Font.DemiBold})
                Layout.fillWidth: true
                Layout.preferredWidth: Math.ceil(widestLine) + 1
            }
            Label {
                objectName: "distanceValue"
                text: root.distanceText
                textFormat: Text.PlainText
                color: "#ffd60a"
                font.family: AppFonts.tabularDigitsFamily
                font.pixelSize: Math.round(12 * root.m)
                font.weight: Font.DemiBold
            }
        }
        Rectangle {
            id: separator
            color: Qt.rgba(1, 1, 1, 0.18)
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: distanceRow.bottom
            anchors.topMargin: 10
            height: 1
        }
        // As high as the rows it shows whole, so that the last one in sight is never cut in half; it
        // scrolls by whole rows.
        Item {
            id: listArea
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: separator.bottom
            anchors.topMargin: 10
            anchors.bottom: parent.bottom

            ListView {
                id: list
                objectName: "jointRowList"
                // Every row as high as the highest made so far (a name that wraps makes its row higher).
                property real rowHeight: 0
                function measureRows() {
                    let highest = 0
                    const rows = list.contentItem.children
                    for (let i = 0; i < rows.length; ++i) {
                        if (rows[i].objectName === "jointRow")
                            highest = Math.max(highest, rows[i].implicitHeight)
                    }
                    list.rowHeight = highest
                }
                readonly property real pitch: rowHeight + spacing
                readonly property real barRoom: ScrollBar.vertical.policy === ScrollBar.AlwaysOn ? ScrollBar.vertical.width + 4 : 0
                width: parent.width
                height: pitch > spacing ? Math.min(parent.height, Math.max(0, Math.floor((parent.height + spacing) / pitch) * pitch - spacing))
                                        : parent.height
                clip: true
                spacing: 5
                model: root.rows.length
                boundsBehavior: Flickable.StopAtBounds
                snapMode: ListView.SnapToItem
                // Drawn at rest where rows lie below the last in sight, which would otherwise look like the
                // table's end.
                ScrollBar.vertical: ShownScrollBar {}

                delegate: RowLayout {
                    id: row

                    required property int index
                    readonly property var entry: root.rows[index] ?? ({})

                    objectName: "jointRow"
                    width: ListView.view.width
                    height: Math.max(implicitHeight, list.rowHeight)
                    spacing: 8
                    onImplicitHeightChanged: list.measureRows()
                    Component.onCompleted: list.measureRows()

                    Rectangle {
                        objectName: "jointDot"
                        color: row.entry.dotColor ?? "transparent"
                        radius: root.dotSide / 2
                        Layout.preferredWidth: root.dotSide
                        Layout.preferredHeight: root.dotSide
                    }
                    // 72 px keeps short names from hugging the dot while the row is wide.
                    FittedText {
                        objectName: "jointName"
                        text: row.entry.name ?? ""
                        textFormat: Text.PlainText
                        color: "white"
                        designFont: root.rowFont
                        fitGroup: FitGroup { texts: root.names; room: root.nameRoom }
                        Layout.fillWidth: true
                        Layout.preferredWidth: 72
                    }
                    Label {
                        objectName: "jointValues"
                        LayoutMirroring.enabled: false
                        horizontalAlignment: Text.AlignRight
                        Layout.preferredWidth: root.figuresWidth
                        text: row.entry.values ?? ""
                        textFormat: Text.PlainText
                        color: row.entry.hasValue && row.entry.isDrawn ? "white" : root.dimmed
                        font: root.rowFont
                    }
                    // Room for the scroll bar at the trailing side, which would otherwise lie over the figures.
                    Item {
                        visible: list.barRoom > 0
                        Layout.preferredWidth: list.barRoom - row.spacing
                    }
                }
            }
        }
    }
}
