/*
 * Passes the system bus's sleep signal on as two Qt signals and remembers which came last. If the
 * bus or the subscription fails, the object stays usable and isListening() stays false.
 */
#include "system/SystemSleepMonitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QPointer>

SystemSleepMonitor::SystemSleepMonitor(QObject *parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    m_isListening = bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                                this, SLOT(handlePrepareForSleep(bool)));
}

SystemSleepMonitor *SystemSleepMonitor::shared()
{
    // The QPointer clears itself when the application object deletes its child, so a later
    // application object gets a new monitor; with neither, the result is null.
    static QPointer<SystemSleepMonitor> instance;
    if (!instance && QCoreApplication::instance())
        instance = new SystemSleepMonitor(QCoreApplication::instance());
    return instance;
}

void SystemSleepMonitor::handlePrepareForSleep(bool start)
{
    // Set before emitting, so that slots already read the new state from isSleeping().
    m_isSleeping = start;
    if (start)
        emit willSleep();
    else
        emit didWake();
}
