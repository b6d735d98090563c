#pragma once
// The pointer stops at an overlay that covers what lies beneath it (a game's page, its controls): the
// blocker takes every press, hover and wheel turn over it. A view around the overlay that scrolls (a game
// screen's GameScrollingFrame in a small window) still scrolls with the wheel turned over the overlay: the
// turn goes to the nearest enclosing Flickable that moves with it, as it would with no overlay there, and
// to nothing else. What the overlay shows above the blocker (its buttons, a scrolling message of its own)
// gets the pointer first.
//
// In QML, as an overlay's first child:  GameOverlayInputBlocker { anchors.fill: parent }
// Main thread only.
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class GameOverlayInputBlocker : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GameOverlayInputBlocker(QQuickItem *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};
