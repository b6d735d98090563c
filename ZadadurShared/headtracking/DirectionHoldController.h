#pragma once
// Confirms a head direction once it has been held for holdDuration seconds; a return to forward is
// confirmed at once. A direction fires once per hold. Timestamps are seconds on one monotonic clock
// chosen by the caller; nothing here reads a clock. Used from one thread at a time.
#include "headtracking/HeadDirection.h"

#include <optional>

class DirectionHoldController
{
public:
    explicit DirectionHoldController(double holdDuration);

    double holdDuration() const { return m_holdDuration; }
    // The last confirmed direction; forward at first.
    HeadDirection currentDirection() const { return m_currentDirection; }

    // The direction this reading confirms, or none.
    std::optional<HeadDirection> update(HeadDirection direction, double timestamp);
    void reset(HeadDirection direction);

private:
    double m_holdDuration;
    HeadDirection m_pendingDirection = HeadDirection::unknown;
    double m_pendingStartTime = 0;
    HeadDirection m_currentDirection = HeadDirection::forward;
};
