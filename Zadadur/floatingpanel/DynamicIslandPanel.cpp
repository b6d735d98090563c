#include "floatingpanel/DynamicIslandPanel.h"

#include "system/DesktopWindowHints.h"

#include <QMouseEvent>
#include <QQmlEngine>

Qt::WindowFlags DynamicIslandPanel::panelFlags()
{
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
           | Qt::NoDropShadowWindowHint;
}

DynamicIslandPanel::DynamicIslandPanel(QQmlEngine *engine) : QQuickView(engine, nullptr)
{
    setFlags(panelFlags());
    setResizeMode(QQuickView::SizeRootObjectToView);
    QSurfaceFormat surface = format();
    surface.setAlphaBufferSize(8);
    setFormat(surface);
    setColor(Qt::transparent);
    setTitle(QStringLiteral("Zadadur"));
}

void DynamicIslandPanel::mousePressEvent(QMouseEvent *event)
{
    if (shouldInterceptTaps && shouldInterceptTaps()) {
        m_swallowingPress = true;
        event->accept();
        if (onPillTap)
            onPillTap();
        return;
    }
    m_swallowingPress = false;
    QQuickView::mousePressEvent(event);
}

void DynamicIslandPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_swallowingPress) {
        m_swallowingPress = false;
        event->accept();
        return;
    }
    QQuickView::mouseReleaseEvent(event);
}

void DynamicIslandPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The press before it has already been handled as a click of its own.
    if (shouldInterceptTaps && shouldInterceptTaps()) {
        event->accept();
        return;
    }
    QQuickView::mouseDoubleClickEvent(event);
}

void DynamicIslandPanel::showEvent(QShowEvent *event)
{
    QQuickView::showEvent(event);
    DesktopWindowHints::showOnAllWorkspaces(*this);
}
