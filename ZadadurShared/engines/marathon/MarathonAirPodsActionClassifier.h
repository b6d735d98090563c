#pragma once
// Steers the runner by head posture alone, from the posture states of the earbuds monitoring service:
// a held turn while the head looks to a side, a held crouch while it looks down, and one jump each time
// the head starts looking up, spaced by a cooldown. A look-up that comes too soon is used up without a
// jump: the head must look away and up again. Times are the observations' timestamps in seconds.
// A plain value; not thread-safe.
#include "common/EngineHeadDirection.h"
#include "common/EnginePostureState.h"
#include "marathon/MarathonRunModel.h"

#include <optional>

struct MarathonAirPodsActionFrame
{
    std::optional<MarathonRunnerAction> triggeredAction{}; // one-shot action of this observation
    std::optional<MarathonRunnerAction> heldAction{}; // held while the posture lasts
    EngineHeadDirection direction = EngineHeadDirection::unknown; // shown to the player
    bool isTrackingAvailable = false; // the head was detected

    bool operator==(const MarathonAirPodsActionFrame &) const = default;
};

class MarathonAirPodsActionClassifier
{
public:
    // A negative cooldown or one that is not a number gives 0.
    explicit MarathonAirPodsActionClassifier(double jumpCooldownSeconds);

    double jumpCooldownSeconds() const { return m_jumpCooldownSeconds; }

    // The next look-up jumps whatever the time.
    void reset();
    MarathonAirPodsActionFrame classify(EnginePostureState state, double timestamp);

private:
    double m_jumpCooldownSeconds;
    bool m_wasLookingUp = false;
    std::optional<double> m_lastJumpTimestamp;
};
