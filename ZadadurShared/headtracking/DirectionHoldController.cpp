#include "headtracking/DirectionHoldController.h"

DirectionHoldController::DirectionHoldController(double holdDuration) : m_holdDuration(holdDuration) {}

std::optional<HeadDirection> DirectionHoldController::update(HeadDirection direction, double timestamp)
{
    switch (direction) {
    case HeadDirection::unknown:
        m_pendingDirection = HeadDirection::unknown;
        return std::nullopt;
    case HeadDirection::forward:
        m_pendingDirection = HeadDirection::unknown;
        if (m_currentDirection != HeadDirection::forward) {
            m_currentDirection = HeadDirection::forward;
            return HeadDirection(HeadDirection::forward);
        }
        return std::nullopt;
    default:
        break;
    }
    if (direction != m_pendingDirection) {
        m_pendingDirection = direction;
        m_pendingStartTime = timestamp;
        return std::nullopt;
    }
    if (direction == m_currentDirection)
        return std::nullopt;
    if (timestamp - m_pendingStartTime >= m_holdDuration) {
        m_currentDirection = direction;
        m_pendingDirection = HeadDirection::unknown;
        m_pendingStartTime = 0;
        return direction;
    }
    return std::nullopt;
}

void DirectionHoldController::reset(HeadDirection direction)
{
    m_currentDirection = direction;
    m_pendingDirection = HeadDirection::unknown;
    m_pendingStartTime = 0;
}
