#pragma once
// The two clocks a monitoring session reads: wall-clock time for the dates it stores, and a monotonic
// count of seconds for the time it credits. The system's monotonic clock stops while the machine
// sleeps and never jumps, so neither a suspend nor a clock change becomes posture time. Tests pass a
// fake. Safe from any thread.
#include <QDateTime>

#include <chrono>
#include <functional>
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

// The repeating timer of the periodic save. The real one is a precise QTimer on the thread that starts
// it; tests pass one they drive from their fake clock.
class CervicalRepeatingTimer
{
public:
    virtual ~CervicalRepeatingTimer() = default;
    // Calls `fire` every `interval` until stopped; starting again begins a new interval.
    virtual void start(std::chrono::milliseconds interval, std::function<void()> fire) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    static std::shared_ptr<CervicalRepeatingTimer> precise();
};
