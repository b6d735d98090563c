#pragma once
// Ski controls from the earbuds: turns follow the sideways tilt of the head (roll, radians; negative
// steers left) with a start and a smaller release angle, a clear look down tucks, and the first
// observation of a look up jumps, spaced by a cooldown (a look up that comes too soon is used up
// without a jump). Times are the observations' seconds. A plain value; not thread-safe.
#include "bodycontrol/MarathonRunnerAction.h"
#include "headtracking/HeadDirection.h"
#include "monitoring/CervicalPostureState.h"

#include <optional>

struct SkiAirPodsActionClassifier
{
    struct Result
    {
        std::optional<MarathonRunnerAction> triggeredAction{}; // only jump
        std::optional<MarathonRunnerAction> heldAction{}; // turnLeft, turnRight or crouch
        HeadDirection direction = HeadDirection::unknown;
        bool isTracking = false;

        bool operator==(const Result &) const = default;
    };

    double turnStartRadians = 0.17453292519943295; // 10 degrees
    double turnReleaseRadians = 0.10471975511965977; // 6 degrees
    double rollMultiplier = 1;
    double jumpCooldownSeconds = 0.65;

    std::optional<MarathonRunnerAction> heldTurn{};
    bool wasLookingUp = false;
    std::optional<double> lastJumpTimestamp{};

    Result classify(CervicalPostureState state, std::optional<double> roll, double timestamp);
    void updateHeldTurn(double roll);
    void reset();
};
