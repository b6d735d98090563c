/*
 * Provides the real clock and timer behind the two interfaces: one shared clock without state of
 * its own, and a new timer for each call of precise(). The timer keeps the callback handed to
 * start() and runs it on each timeout until stop().
 */
#include "monitoring/CervicalMonitoringClock.h"

#include <QTimer>

#include <time.h>

namespace {
class SystemClock final : public CervicalMonitoringClock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    double monotonicSeconds() const override
    {
        timespec time{};
        clock_gettime(CLOCK_MONOTONIC, &time);
        // Whole seconds plus nanoseconds: 12 s and 500000000 ns give 12.5.
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }
};

class PreciseTimer final : public CervicalRepeatingTimer
{
public:
    PreciseTimer()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        // The timer is also the connection's context, so the connection ends with it and the
        // captured this cannot outlive the object.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            // A copy: the callback may stop the timer.
            if (const std::function<void()> fire = m_fire)
                fire();
        });
    }
    void start(std::chrono::milliseconds interval, std::function<void()> fire) override
    {
        m_fire = std::move(fire);
        m_timer.start(interval);
    }
    void stop() override
    {
        m_timer.stop();
        // Releases whatever the callback captured.
        m_fire = nullptr;
    }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_fire;
};
} // namespace

std::shared_ptr<const CervicalMonitoringClock> CervicalMonitoringClock::system()
{
    static const auto clock = std::make_shared<const SystemClock>();
    return clock;
}

std::shared_ptr<CervicalRepeatingTimer> CervicalRepeatingTimer::precise()
{
    return std::make_shared<PreciseTimer>();
}
