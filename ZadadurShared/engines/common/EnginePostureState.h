#pragma once
// The posture classes a neck-monitoring service reports, as the engines see them: the nine values of the
// framework's CervicalPostureState in its order (a straight look carries its direction in the case).
// The one conversion lives in engineadapters/EngineAdapters.h.
#include <cstdint>

enum class EnginePostureState : std::uint8_t {
    lookingStraightLeft,
    lookingStraightCenter,
    lookingStraightRight,
    noHeadDetected,
    lookingUpLeft,
    lookingUpRight,
    lookingDownLessTenPercent,
    lookingDownSlightly,
    cervicalSpineEmergency,
};
