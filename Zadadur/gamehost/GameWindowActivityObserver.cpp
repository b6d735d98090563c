/*
 * Turns window signals and events, the application's state and the machine's sleep into one
 * boolean. The item wraps the window it enters in an adapter and hands that to its tracker. A
 * signal from adapter, application or sleep monitor leads to a fresh evaluation or directly to a
 * report of false, and reports are posted rather than delivered at once. A counter raised by each
 * report and by removeObservers() lets a posted value through only while it is still the newest.
 */
#include "gamehost/GameWindowActivityObserver.h"

#include "system/SystemSleepMonitor.h"
#include "threading/MainThread.h"

#include <QGuiApplication>
#include <QQuickWindow>

QtGameActivityWindow::QtGameActivityWindow(QWindow *window, QObject *parent)
    : GameActivityWindow(parent)
    , m_window(window)
{
    if (!window)
        return;
    connect(window, &QWindow::visibilityChanged, this, &GameActivityWindow::stateChanged);
    connect(window, &QWindow::windowStateChanged, this, &GameActivityWindow::stateChanged);
    connect(window, &QWindow::activeChanged, this, &GameActivityWindow::stateChanged);
    // Exposure and closing have no signals of their own.
    window->installEventFilter(this);
}

QtGameActivityWindow::~QtGameActivityWindow()
{
    // The window may be destroyed before this adapter; the QPointer is null then and there is no
    // filter left to remove.
    if (m_window)
        m_window->removeEventFilter(this);
}

bool QtGameActivityWindow::isVisible() const
{
    return m_window && m_window->isVisible() && m_window->visibility() != QWindow::Hidden;
}

bool QtGameActivityWindow::isMinimized() const
{
    // windowStates() is a set of flags, so minimised is also found when it is combined with
    // another state such as maximised.
    return m_window
        && (m_window->visibility() == QWindow::Minimized || (m_window->windowStates() & Qt::WindowMinimized));
}

bool QtGameActivityWindow::isExposed() const
{
    return m_window && m_window->isExposed();
}

bool QtGameActivityWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window.data() && event->type() == QEvent::Close)
        emit closing();
    if (watched == m_window.data() && event->type() == QEvent::Expose) {
        // The window's exposure is updated after its filters ran: read it on the next turn.
        postToMainThread(this, [this] { emit stateChanged(); });
    }
    // The base filter returns false, so the window still receives its close and expose events.
    return GameActivityWindow::eventFilter(watched, event);
}

GameWindowActivityTracker::GameWindowActivityTracker(SystemSleepMonitor *sleepMonitor, QObject *parent)
    : QObject(parent)
    , m_sleepMonitor(sleepMonitor ? sleepMonitor : SystemSleepMonitor::shared())
{
}

GameWindowActivityTracker::~GameWindowActivityTracker()
{
    removeObservers();
}

void GameWindowActivityTracker::removeObservers()
{
    // Outdates posted reports: one that carries 4 finds 5 here and returns without delivering.
    ++m_generation;
    for (const QMetaObject::Connection &connection : std::as_const(m_observers))
        disconnect(connection);
    m_observers.clear();
}

void GameWindowActivityTracker::setWindow(std::unique_ptr<GameActivityWindow> window)
{
    // The application and the sleep monitor outlive a window; without this, each new window would
    // add another set of connections to them.
    removeObservers();
    m_window = std::move(window);
    if (!m_window) {
        reportActivity(false);
        return;
    }
    m_observers.append(connect(m_window.get(), &GameActivityWindow::stateChanged, this,
                               &GameWindowActivityTracker::evaluateActivity));
    // Reports false without evaluating, because the window still counts as visible while its close
    // event is being filtered.
    m_observers.append(connect(m_window.get(), &GameActivityWindow::closing, this, [this] { reportActivity(false); }));
    m_observers.append(connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                               &GameWindowActivityTracker::evaluateActivity));
    if (m_sleepMonitor) {
        m_observers.append(connect(m_sleepMonitor, &SystemSleepMonitor::willSleep, this, [this] {
            // The flag outlasts this report, so a window change during sleep still evaluates to
            // false.
            m_isSleeping = true;
            reportActivity(false);
        }));
        m_observers.append(connect(m_sleepMonitor, &SystemSleepMonitor::didWake, this, [this] {
            m_isSleeping = false;
            evaluateActivity();
        }));
    }
    // Gives the new window a first value without waiting for it to signal.
    evaluateActivity();
}

bool GameWindowActivityTracker::evaluate() const
{
    // An application that is merely inactive does not make the value false.
    return !m_isSleeping && QGuiApplication::applicationState() != Qt::ApplicationHidden && m_window
        && m_window->isVisible() && !m_window->isMinimized() && m_window->isExposed();
}

void GameWindowActivityTracker::evaluateActivity()
{
    reportActivity(evaluate());
}

void GameWindowActivityTracker::reportActivity(bool active)
{
    // If false is reported as 7 and true as 8 in one turn, the first post sees 8 and returns; the
    // second delivers true, unless true was delivered last.
    const quint64 generation = ++m_generation;
    postToMainThread(this, [this, generation, active] {
        // m_lastActivity starts empty and equals neither value, so a first false is delivered too.
        if (generation != m_generation || m_lastActivity == active)
            return;
        m_lastActivity = active;
        if (onActivityChanged)
            onActivityChanged(active);
        emit activityChanged(active);
    });
}

GameWindowActivityObserver::GameWindowActivityObserver(QQuickItem *parent)
    : QQuickItem(parent)
    , m_tracker(new GameWindowActivityTracker(nullptr, this))
{
    connect(m_tracker, &GameWindowActivityTracker::activityChanged, this, &GameWindowActivityObserver::activityChanged);
}

GameWindowActivityObserver::~GameWindowActivityObserver()
{
    // The tracker is a child, deleted only in QObject's destructor; its observers are cut here,
    // while this item is still whole.
    m_tracker->removeObservers();
}

void GameWindowActivityObserver::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // The scene's window is null when the item leaves it, which gives the tracker no window.
    if (change == ItemSceneChange)
        m_tracker->setWindow(value.window ? std::make_unique<QtGameActivityWindow>(value.window) : nullptr);
}
