#pragma once
// Decides when a harmful posture has been held long enough to remind the user: once per uninterrupted
// run, 60 s into a moderate look-down, 10 s into a severe one. Times are seconds on one clock of the
// caller's choice (the monitoring session uses its monotonic clock); the engine never reads a clock.
// Owned by one session; not shared between threads.
#include "monitoring/CervicalPostureState.h"

#include <optional>
#include <vector>

enum class CervicalReminderEvent { moderate, severe };

class CervicalReminderEngine
{
public:
    explicit CervicalReminderEngine(double moderateThreshold = 60, double severeThreshold = 10)
        : m_moderateThreshold(moderateThreshold), m_severeThreshold(severeThreshold)
    {
    }

    double moderateThreshold() const { return m_moderateThreshold; }
    double severeThreshold() const { return m_severeThreshold; }
    std::optional<double> moderateStart() const { return m_moderateStart; }
    std::optional<double> severeStart() const { return m_severeStart; }
    bool moderateTriggered() const { return m_moderateTriggered; }
    bool severeTriggered() const { return m_severeTriggered; }

    // Stops both clocks; the thresholds stay.
    void reset();
    // A change into `state` at `time`: starts the clock of a harmful state, stops the other one.
    void track(const CervicalPostureState &state, double time);
    // The events due at `time` while `state` holds: empty or one. Starts the state's clock when none
    // runs; other states change nothing. An elapsed time that is negative or not a number never fires.
    std::vector<CervicalReminderEvent> evaluate(const CervicalPostureState &state, double time);

private:
    double m_moderateThreshold;
    double m_severeThreshold;
    std::optional<double> m_moderateStart;
    std::optional<double> m_severeStart;
    bool m_moderateTriggered = false;
    bool m_severeTriggered = false;
};
