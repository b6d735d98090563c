#pragma once
// Whether a game screen's window can be seen: not hidden with the application, not minimised, exposed
// (X11 tells no more about covering than exposure: a window fully covered by others may still count as
// exposed), and the machine not asleep. GameWindowActivityObserver is an invisible item a screen places
// in its tree; it watches the window it ends up in and reports the value each time it changes, on a
// later turn of the main thread: of several changes in one turn only the last is delivered, and a
// value equal to the last delivered one is never delivered again. Leaving the window, or its closing,
// reports false.
//
// The watching itself is GameWindowActivityTracker, over a GameActivityWindow (QtGameActivityWindow for
// a real window; tests pass fakes) and a SystemSleepMonitor. Main thread only.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class SystemSleepMonitor;

// What the tracker reads of a window.
class GameActivityWindow : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual bool isVisible() const = 0;
    virtual bool isMinimized() const = 0;
    virtual bool isExposed() const = 0;

signals:
    // Visibility, window state, exposure or activation changed.
    void stateChanged();
    void closing();
};

class QtGameActivityWindow : public GameActivityWindow
{
    Q_OBJECT

public:
    explicit QtGameActivityWindow(QWindow *window, QObject *parent = nullptr);
    ~QtGameActivityWindow() override;

    QWindow *window() const { return m_window; }
    bool isVisible() const override;
    bool isMinimized() const override;
    bool isExposed() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWindow> m_window;
};

class GameWindowActivityTracker : public QObject
{
    Q_OBJECT

public:
    // sleepMonitor: none takes the application's shared one.
    explicit GameWindowActivityTracker(SystemSleepMonitor *sleepMonitor = nullptr, QObject *parent = nullptr);
    ~GameWindowActivityTracker() override;

    std::function<void(bool active)> onActivityChanged;

    // The window the screen is in now; none when it left every window. Replaces the last one.
    void setWindow(std::unique_ptr<GameActivityWindow> window);
    GameActivityWindow *window() const { return m_window.get(); }
    // Stops watching; deliveries still pending are dropped.
    void removeObservers();

    std::optional<bool> lastActivity() const { return m_lastActivity; }
    bool isSleeping() const { return m_isSleeping; }
    bool evaluate() const;

signals:
    void activityChanged(bool active);

private:
    void evaluateActivity();
    void reportActivity(bool active);

    QPointer<SystemSleepMonitor> m_sleepMonitor;
    std::unique_ptr<GameActivityWindow> m_window;
    QList<QMetaObject::Connection> m_observers;
    quint64 m_generation = 0;
    std::optional<bool> m_lastActivity;
    bool m_isSleeping = false;
};

class GameWindowActivityObserver : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GameWindowActivityObserver(QQuickItem *parent = nullptr);
    ~GameWindowActivityObserver() override;

    GameWindowActivityTracker *tracker() const { return m_tracker; }

signals:
    void activityChanged(bool active);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    GameWindowActivityTracker *m_tracker = nullptr;
};
