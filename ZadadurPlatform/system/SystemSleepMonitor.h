#pragma once
// The machine going to sleep and waking up, from logind's PrepareForSleep signal on the system bus
// (true before sleeping, false after waking). Without a system bus or logind (a container, CI) it simply
// never reports, and says nothing about it. Main thread only.
#include <QObject>

class SystemSleepMonitor : public QObject
{
    Q_OBJECT

public:
    // Listens on the system bus when one is there.
    explicit SystemSleepMonitor(QObject *parent = nullptr);
    // The application's one monitor, made on first use and owned by the application object.
    static SystemSleepMonitor *shared();

    // The machine is asleep between willSleep() and didWake().
    bool isSleeping() const { return m_isSleeping; }
    // Whether the system bus could be asked at all.
    bool isListening() const { return m_isListening; }

public slots:
    // logind's signal; the bus calls it, and tests stand in for the bus with it.
    void handlePrepareForSleep(bool start);

signals:
    void willSleep();
    void didWake();

private:
    bool m_isSleeping = false;
    bool m_isListening = false;
};
