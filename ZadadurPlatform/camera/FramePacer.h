#pragma once
// Holds a camera that runs faster than the rate asked of it to that rate on average: a picture is let
// through when it arrives no earlier than a quarter period before it is due. Times in seconds on one
// clock; an interval of 0 or less lets every picture through. Pure; not thread-safe.
class FramePacer
{
public:
    explicit FramePacer(double interval = 0)
        : m_interval(interval)
    {
    }

    bool admit(double now)
    {
        if (m_interval <= 0)
            return true;
        if (m_nextDue >= 0 && now < m_nextDue - m_interval * 0.25)
            return false;
        // Keep to the schedule while arrivals follow it; start a new one after a gap.
        m_nextDue = (m_nextDue >= 0 && now - m_nextDue < m_interval) ? m_nextDue + m_interval : now + m_interval;
        return true;
    }

private:
    double m_interval;
    double m_nextDue = -1;
};
