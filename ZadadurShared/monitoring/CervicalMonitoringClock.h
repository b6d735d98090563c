#pragma once
// The two clocks a monitoring session reads: wall-clock time for the dates it stores, and a monotonic
// count of seconds for the time it credits. The system's monotonic clock stops while the machine
// sleeps and never jumps, so neither a suspend nor a clock change becomes posture time. Tests pass a
// fake. Safe from any thread.
#include <QDateTime>

#include <memory>

class CervicalMonitoringClock
{
public:
    virtual ~CervicalMonitoringClock() = default;
    virtual QDateTime now() const = 0;
    // Seconds from an arbitrary origin; never decreases.
    virtual double monotonicSeconds() const = 0;

    static std::shared_ptr<const CervicalMonitoringClock> system();
};
