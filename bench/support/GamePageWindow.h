#pragma once
// A game page view shown in a window of its own for the page benchmarks, and a wait that keeps the
// event loop turning.
#include "gamehost/GameWebView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <functional>

namespace bench {

inline void waitUntil(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class GamePageWindow
{
public:
    GamePageWindow() { m_engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }
    // The surface goes before the window and the engine that made it.
    ~GamePageWindow() { delete m_surface; }
    GamePageWindow(const GamePageWindow &) = delete;
    GamePageWindow &operator=(const GamePageWindow &) = delete;

    // Shows the view's surface at the given size; false (with the reason printed) when QML failed.
    bool show(GameWebView &view, int width, int height)
    {
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qt/qml/Zadadur/gamehost/GameWebSurface.qml")));
        auto *surface = qobject_cast<QQuickItem *>(component.createWithInitialProperties({{"host", QVariant::fromValue(&view)}}));
        if (!surface) {
            fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return false;
        }
        m_surface = surface;
        surface->setParentItem(m_window.contentItem());
        m_window.resize(width, height);
        surface->setSize(m_window.size());
        m_window.show();
        return true;
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQuickItem *m_surface = nullptr;
};

} // namespace bench
