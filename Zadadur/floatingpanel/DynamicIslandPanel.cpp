/*
 * Hosts the QML content in a window that is larger than the content by the shadow margin, and
 * converts between the two frames. Each press is either swallowed or passed to the content, and
 * the choice is remembered until the release. The input region depends on the window's size, so it
 * is applied again on every show and resize.
 */
#include "floatingpanel/DynamicIslandPanel.h"

#include "system/DesktopWindowHints.h"

#include <QMouseEvent>
#include <QQmlEngine>

Qt::WindowFlags DynamicIslandPanel::panelFlags()
{
    // The content draws its own shadow (see the header).
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
           | Qt::NoDropShadowWindowHint;
}

DynamicIslandPanel::DynamicIslandPanel(QQmlEngine *engine)
    : DynamicIslandPanel(engine, DesktopWindowHints::isCompositing())
{
}

DynamicIslandPanel::DynamicIslandPanel(QQmlEngine *engine, bool drawsShadow)
    : QQuickView(engine, nullptr), m_shadowMargin(drawsShadow ? shadowMarginWidth : 0)
{
    setFlags(panelFlags());
    setResizeMode(QQuickView::SizeRootObjectToView);
    QSurfaceFormat surface = format();
    // The alpha channel has to be requested before the native window is created; without it the
    // transparent colour would have no effect.
    surface.setAlphaBufferSize(8);
    setFormat(surface);
    setColor(Qt::transparent);
    setTitle(QStringLiteral("Zadadur"));
}

QRect DynamicIslandPanel::contentGeometry() const
{
    return geometry().adjusted(m_shadowMargin, 0, -m_shadowMargin, -m_shadowMargin);
}

void DynamicIslandPanel::setContentGeometry(const QRect &frame)
{
    // With a margin of 16, content at (880, -6) sized 160x36 gives a window at (864, -6) sized
    // 192x52. The top gets no margin.
    setGeometry(frame.adjusted(-m_shadowMargin, 0, m_shadowMargin, m_shadowMargin));
}

QRect DynamicIslandPanel::contentRect() const
{
    return QRect(QPoint(0, 0), size()).adjusted(m_shadowMargin, 0, -m_shadowMargin, -m_shadowMargin);
}

void DynamicIslandPanel::applyInputRegion()
{
    if (m_shadowMargin > 0)
        DesktopWindowHints::setInputRegion(*this, contentRect());
}

void DynamicIslandPanel::mousePressEvent(QMouseEvent *event)
{
    // The margin lets clicks through; one that reaches it anyway (no shape extension) does nothing.
    if (!contentRect().contains(event->position().toPoint())) {
        m_swallowingPress = true;
        event->accept();
        return;
    }
    if (shouldInterceptTaps && shouldInterceptTaps()) {
        // Set before the callback: onPillTap opens the card, after which shouldInterceptTaps
        // answers false, yet the release of this press must still not reach the content.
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
    applyInputRegion();
}

void DynamicIslandPanel::resizeEvent(QResizeEvent *event)
{
    QQuickView::resizeEvent(event);
    applyInputRegion();
}
