#include "marathon/MarathonAirPodsActionClassifier.h"

#include <cmath>

MarathonAirPodsActionClassifier::MarathonAirPodsActionClassifier(double jumpCooldownSeconds)
    : m_jumpCooldownSeconds(jumpCooldownSeconds > 0 ? jumpCooldownSeconds : 0)
{
}

void MarathonAirPodsActionClassifier::reset()
{
    m_wasLookingUp = false;
    m_lastJumpTimestamp.reset();
}

MarathonAirPodsActionFrame MarathonAirPodsActionClassifier::classify(EnginePostureState state, double timestamp)
{
    using S = EnginePostureState;
    using A = MarathonRunnerAction;
    using H = EngineHeadDirection;
    if (state != S::lookingUpLeft && state != S::lookingUpRight)
        m_wasLookingUp = false;
    switch (state) {
    case S::lookingStraightLeft: return {std::nullopt, A::turnLeft, H::left, true};
    case S::lookingStraightCenter: return {std::nullopt, std::nullopt, H::forward, true};
    case S::lookingStraightRight: return {std::nullopt, A::turnRight, H::right, true};
    case S::noHeadDetected: return {std::nullopt, std::nullopt, H::unknown, false};
    case S::lookingDownLessTenPercent: return {std::nullopt, std::nullopt, H::forward, true};
    case S::lookingDownSlightly:
    case S::cervicalSpineEmergency: return {std::nullopt, A::crouch, H::down, true};
    case S::lookingUpLeft:
    case S::lookingUpRight: break;
    }

    std::optional<MarathonRunnerAction> trigger;
    if (!m_wasLookingUp) {
        m_wasLookingUp = true;
        // A timestamp that is not finite never jumps: kept as the last jump it would block every later one.
        if (std::isfinite(timestamp)
            && (!m_lastJumpTimestamp || timestamp >= *m_lastJumpTimestamp + m_jumpCooldownSeconds)) {
            m_lastJumpTimestamp = timestamp;
            trigger = A::jump;
        }
    }
    return {trigger, std::nullopt, H::up, true};
}
