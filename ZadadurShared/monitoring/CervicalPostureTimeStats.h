#pragma once
// Seconds spent per class of posture in one monitoring session: the total and the current uninterrupted
// run of each of five accounts. Time without a detected head belongs to no account. Plain values that
// never read a clock; the caller hands in every interval.
#include "monitoring/CervicalPostureState.h"

class CervicalTimeStats
{
public:
    double total() const { return m_total; }
    double current() const { return m_current; }

    // Adds to the total; extends the current run, or starts a new one with this interval.
    void accumulate(double seconds, bool continuing)
    {
        m_total += seconds;
        m_current = continuing ? m_current + seconds : seconds;
    }
    void resetCurrent() { m_current = 0; }

    bool operator==(const CervicalTimeStats &other) const = default;

private:
    double m_total = 0;
    double m_current = 0;
};

class CervicalPostureTimeStats
{
public:
    CervicalTimeStats lookingUp;
    CervicalTimeStats lookingStraight;
    CervicalTimeStats lookingDownLessTenPercent;
    CervicalTimeStats lookingDownSlightly;
    CervicalTimeStats cervicalSpineEmergency;

    // The five totals added in declaration order.
    double totalDuration() const;

    // The account a state's time is credited to; nullptr for noHeadDetected.
    CervicalTimeStats *account(const CervicalPostureState &state);
    const CervicalTimeStats *account(const CervicalPostureState &state) const;

    // Ends the current run of every account.
    void resetCurrent();

    bool operator==(const CervicalPostureTimeStats &other) const = default;
};
