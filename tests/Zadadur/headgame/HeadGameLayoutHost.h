#pragma once
// A head game's screen where the main window shows it, for the layout checks: under a menu bar and the
// toolbar whose trailing slot holds the screen's toolbar content, beside a sidebar of the main window's
// width, pushed onto the detail stack inside the display layout that sets the point multiplier, and
// mirrored in a right-to-left language. The window takes the main window's sizes.
#include "QmlTestHarness.h"

#include <QByteArray>
#include <QQuickItem>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <memory>

struct HeadGameWindowSize {
    const char *name;
    QSize size;
};

// The default window at "Large · 1×" and the main window's minimum size.
inline const HeadGameWindowSize headGameWindowSizes[] = {{"1920×1080", {1920, 1080}}, {"1120×700", {1120, 700}}};

// `screen` is QML that makes the screen, reading what it needs from `host.model`.
inline QByteArray headGameLayoutHost(const QByteArray &screen)
{
    return QByteArray(R"(
import QtQuick
import QtQuick.Controls
import Zadadur
ApplicationWindow {
    id: host
    property QtObject model
    function openScreen() { stack.push(screenComponent, {}, StackView.Immediate) }
    LayoutMirroring.enabled: L10n.mirrored
    LayoutMirroring.childrenInherit: true
    font.pixelSize: Math.round(17 * content.pointMultiplier)

    Component {
        id: screenComponent
)") + screen + QByteArray(R"(
    }
    menuBar: MenuBar {
        Menu { title: "Zadadur" }
    }
    header: ToolBar {
        Item {
            anchors.fill: parent
            implicitHeight: Math.max(toolbarTitle.implicitHeight, toolbarSlot.implicitHeight)
            Label {
                id: toolbarTitle
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 14
                readonly property string screenTitle: toolbarSlot.screen && toolbarSlot.screen.navigationTitle
                                                      ? toolbarSlot.screen.navigationTitle : ""
                text: screenTitle.length > 0 ? L10n.tr(screenTitle) + L10n.refresh : "Zadadur"
                font.weight: Font.DemiBold
            }
            Loader {
                id: toolbarSlot
                readonly property Item screen: stack.currentItem
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: screen && screen.toolbarContent ? screen.toolbarContent : null
            }
        }
    }
    AppDisplayLayout {
        id: content
        anchors.fill: parent
        SplitView {
            anchors.fill: parent
            Item {
                SplitView.minimumWidth: Math.min(220 * content.pointMultiplier, 520)
                SplitView.preferredWidth: Math.min(220 * content.pointMultiplier, 520)
            }
            StackView {
                id: stack
                objectName: "stack"
                SplitView.fillWidth: true
                initialItem: Item {}
            }
        }
    }
}
)");
}

// Loads the host at the given size with the given model and pushes the screen.
inline std::unique_ptr<QmlTestHarness> openInHeadGameHost(const QByteArray &screen, QObject *model, QSize size)
{
    auto harness = std::make_unique<QmlTestHarness>();
    if (!harness->loadInline(headGameLayoutHost(screen), {{QStringLiteral("model"), QVariant::fromValue(model)}}, size))
        return nullptr;
    QMetaObject::invokeMethod(harness->root(), "openScreen");
    // The window system may answer the first size late.
    auto *stack = qobject_cast<QQuickItem *>(harness->find(QStringLiteral("stack")));
    harness->waitFor([&] {
        harness->window()->update();
        return harness->window()->contentItem()->size() == size
               && qAbs(stack->mapToScene(QPointF(stack->width(), 0)).x() - size.width()) < 1;
    });
    return harness;
}
