#include "gamehost/GameOverlayInputBlocker.h"

#include <QCoreApplication>
#include <QWheelEvent>

GameOverlayInputBlocker::GameOverlayInputBlocker(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
}

// Taken, so the press and what follows it (move, release, double click) stay here.
void GameOverlayInputBlocker::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void GameOverlayInputBlocker::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void GameOverlayInputBlocker::hoverEnterEvent(QHoverEvent *event)
{
    event->accept();
}

void GameOverlayInputBlocker::hoverMoveEvent(QHoverEvent *event)
{
    event->accept();
}

void GameOverlayInputBlocker::wheelEvent(QWheelEvent *event)
{
    event->accept();
    // A view at its end leaves the turn to the views around it, as Flickables among themselves do.
    for (QQuickItem *ancestor = parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->inherits("QQuickFlickable") || !ancestor->property("interactive").toBool())
            continue;
        QWheelEvent passed(mapToItem(ancestor, event->position()), event->globalPosition(), event->pixelDelta(),
                           event->angleDelta(), event->buttons(), event->modifiers(), event->phase(),
                           event->inverted(), event->source(), event->pointingDevice());
        passed.setTimestamp(event->timestamp());
        QCoreApplication::sendEvent(ancestor, &passed);
        if (passed.isAccepted())
            return;
    }
}
