/*
 * Turns one posture and roll observation at a time into a jump, a held action or neither. Looking
 * up or down takes precedence over turning and drops the held turn; the remaining postures are
 * steered by roll. The state kept between calls makes the result depend on observations arriving
 * in time order.
 */
#include "ski/SkiAirPodsActionClassifier.h"

#include <cmath>

using Case = CervicalPostureState::Case;

SkiAirPodsActionClassifier::Result SkiAirPodsActionClassifier::classify(CervicalPostureState state,
                                                                        std::optional<double> roll, double timestamp)
{
    // lastJumpTimestamp survives a lost head, so a brief dropout cannot shorten the cooldown.
    if (state.kind() == Case::noHeadDetected || !roll || !std::isfinite(*roll)) {
        heldTurn.reset();
        wasLookingUp = false;
        return {};
    }
    if (state.kind() == Case::lookingUpLeft || state.kind() == Case::lookingUpRight) {
        heldTurn.reset();
        Result result{std::nullopt, std::nullopt, HeadDirection::up, true};
        if (wasLookingUp)
            return result;
        wasLookingUp = true;
        // After a jump at 10.0 s, a look up at 10.5 s gives none, even if held past 10.65 s,
        // because wasLookingUp is already set.
        if (!lastJumpTimestamp || timestamp >= *lastJumpTimestamp + jumpCooldownSeconds) {
            lastJumpTimestamp = timestamp;
            result.triggeredAction = MarathonRunnerAction::jump;
        }
        return result;
    }
    if (state.kind() == Case::lookingDownSlightly || state.kind() == Case::cervicalSpineEmergency) {
        heldTurn.reset();
        wasLookingUp = false;
        return {std::nullopt, MarathonRunnerAction::crouch, HeadDirection::down, true};
    }
    wasLookingUp = false;
    updateHeldTurn(*roll);
    if (heldTurn == MarathonRunnerAction::turnLeft)
        return {std::nullopt, heldTurn, HeadDirection::left, true};
    if (heldTurn == MarathonRunnerAction::turnRight)
        return {std::nullopt, heldTurn, HeadDirection::right, true};
    return {std::nullopt, std::nullopt, HeadDirection::forward, true};
}

void SkiAirPodsActionClassifier::updateHeldTurn(double roll)
{
    // With the default angles and multiplier, a roll of -0.2 starts a left turn, -0.12 keeps it
    // and -0.1 releases it.
    const double value = roll * rollMultiplier;
    if (value < -turnStartRadians)
        heldTurn = MarathonRunnerAction::turnLeft;
    else if (value > turnStartRadians)
        heldTurn = MarathonRunnerAction::turnRight;
    else if ((heldTurn == MarathonRunnerAction::turnLeft && value < -turnReleaseRadians)
             || (heldTurn == MarathonRunnerAction::turnRight && value > turnReleaseRadians))
        return;
    else
        heldTurn.reset();
}

void SkiAirPodsActionClassifier::reset()
{
    heldTurn.reset();
    wasLookingUp = false;
    lastJumpTimestamp.reset();
}
