/*
 * Acts on the application's top-level windows in one pass, choosing them by visibility, type and
 * state.
 */
#include "shell/WindowActions.h"

#include <QGuiApplication>
#include <QWindow>

void WindowActions::arrangeInFront() const
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->type() != Qt::ToolTip && window->type() != Qt::Popup)
            window->raise();
    }
}

void WindowActions::hideApplication() const
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && (window->type() == Qt::Window || window->type() == Qt::Dialog))
            window->showMinimized();
    }
}

void WindowActions::showAll() const
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        // A minimized window still counts as visible in Qt, so the state flag picks it out;
        // windows the user minimized are restored too.
        if (window->isVisible() && window->windowStates().testFlag(Qt::WindowMinimized))
            window->showNormal();
    }
}
