#include "monitoring/CervicalMonitoringClock.h"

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
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }
};
} // namespace

std::shared_ptr<const CervicalMonitoringClock> CervicalMonitoringClock::system()
{
    static const auto clock = std::make_shared<const SystemClock>();
    return clock;
}
