/*
 * Turns application, window and sleep events into suspend and resume calls on the game model. Each
 * event source ends in setSuspended() with a reason of its own, so one reason can clear while
 * another still holds. The first reports are made on completion; from then on signals and scene
 * changes drive them.
 */
#include "StarshipHostSuspensionObserver.h"

#include "gamehost/GameWindowActivityObserver.h"
#include "system/SystemSleepMonitor.h"

#include <QGuiApplication>
#include <QQuickWindow>

StarshipHostSuspensionObserver::StarshipHostSuspensionObserver(QQuickItem *parent) : QQuickItem(parent)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { applicationActivityChanged(state == Qt::ApplicationActive); });
    // There may be no sleep monitor, in which case the sleep reason is never raised from here.
    if (SystemSleepMonitor *sleep = SystemSleepMonitor::shared()) {
        connect(sleep, &SystemSleepMonitor::willSleep, this, [this] { systemSleepChanged(true); });
        connect(sleep, &SystemSleepMonitor::didWake, this, [this] { systemSleepChanged(false); });
    }
}

StarshipHostSuspensionObserver::~StarshipHostSuspensionObserver() = default;

void StarshipHostSuspensionObserver::setModel(HeadControlledGameViewModel *model)
{
    if (m_model == model)
        return;
    m_model = model;
    emit modelChanged();
}

void StarshipHostSuspensionObserver::componentComplete()
{
    QQuickItem::componentComplete();
    // Sets the starting state without going through applicationActivityChanged(), which would also
    // recheck the earbuds permissions.
    applyApplicationActivity(QGuiApplication::applicationState() == Qt::ApplicationActive);
    if (window())
        observeWindow(std::make_unique<QtGameActivityWindow>(window()));
}

void StarshipHostSuspensionObserver::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Scene changes before completion are skipped because componentComplete() picks up the window
    // itself.
    if (change != ItemSceneChange || !isComponentComplete())
        return;
    if (value.window)
        observeWindow(std::make_unique<QtGameActivityWindow>(value.window));
    else
        observeWindow(nullptr);
}

void StarshipHostSuspensionObserver::observeWindow(std::unique_ptr<GameActivityWindow> window)
{
    // The old window is disconnected first, so it cannot report for the new one.
    if (m_window)
        m_window->disconnect(this);
    m_window = std::move(window);
    if (!m_window)
        return;
    connect(m_window.get(), &GameActivityWindow::stateChanged, this, &StarshipHostSuspensionObserver::reportWindow);
    // A closing window counts as not visible at once, without waiting for its state to change.
    connect(m_window.get(), &GameActivityWindow::closing, this, [this] { windowVisibilityChanged(false); });
    // The signals tell only of changes, so the present state is reported here.
    reportWindow();
}

void StarshipHostSuspensionObserver::reportWindow()
{
    if (m_window)
        windowVisibilityChanged(m_window->isVisible() && !m_window->isMinimized() && m_window->isExposed());
}

void StarshipHostSuspensionObserver::applicationActivityChanged(bool active)
{
    applyApplicationActivity(active);
    if (active && m_model)
        m_model->recheckAirPodsPermissions();
}

void StarshipHostSuspensionObserver::applyApplicationActivity(bool active)
{
    setSuspended(StarshipHostSuspensionReason::applicationInactive, !active);
}

void StarshipHostSuspensionObserver::windowVisibilityChanged(bool visible)
{
    setSuspended(StarshipHostSuspensionReason::windowNotVisible, !visible);
}

void StarshipHostSuspensionObserver::systemSleepChanged(bool sleeping)
{
    setSuspended(StarshipHostSuspensionReason::systemSleep, sleeping);
}

void StarshipHostSuspensionObserver::setSuspended(StarshipHostSuspensionReason reason, bool suspended)
{
    // Without a model the report is dropped, not stored. The model must be set before completion
    // to receive the starting state.
    if (!m_model)
        return;
    if (suspended)
        m_model->suspendHost(reason);
    else
        m_model->resumeHost(reason);
}
