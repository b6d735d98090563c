/*
 * Times one harmful posture at a time: track() restarts the clock on a change of state, and
 * evaluate() compares the elapsed time with that state's threshold and latches once it fires.
 */
#include "monitoring/CervicalReminderEngine.h"

void CervicalReminderEngine::reset()
{
    m_moderateStart.reset();
    m_severeStart.reset();
    m_moderateTriggered = false;
    m_severeTriggered = false;
}

void CervicalReminderEngine::track(const CervicalPostureState &state, double time)
{
    // Clears the latch too, so tracking the same state again starts a new run that can fire again.
    reset();
    if (state == CervicalPostureState::lookingDownSlightly)
        m_moderateStart = time;
    else if (state == CervicalPostureState::cervicalSpineEmergency)
        m_severeStart = time;
}

std::vector<CervicalReminderEvent> CervicalReminderEngine::evaluate(const CervicalPostureState &state, double time)
{
    const bool moderate = state == CervicalPostureState::lookingDownSlightly;
    if (!moderate && state != CervicalPostureState::cervicalSpineEmergency)
        return {};
    std::optional<double> &start = moderate ? m_moderateStart : m_severeStart;
    bool &triggered = moderate ? m_moderateTriggered : m_severeTriggered;
    if (!start)
        track(state, time);
    if (triggered)
        return {};
    // Written so that a not-a-number difference compares false.
    if (time - *start >= (moderate ? m_moderateThreshold : m_severeThreshold)) {
        // With a severe start at 100 and the default 10 s, a call at 110 fires and one at 111
        // returns nothing.
        triggered = true;
        return {moderate ? CervicalReminderEvent::moderate : CervicalReminderEvent::severe};
    }
    return {};
}
