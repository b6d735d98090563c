#include "headtracking/HeadDirection.h"

#include "monitoring/CervicalPostureState.h"

namespace {
constexpr const char *kRawValues[] = {"Forward", "Left", "Right", "Up", "Down", "Unknown"};
}

const std::array<HeadDirection, 6> &HeadDirection::allCases()
{
    static const std::array<HeadDirection, 6> cases = {forward, left, right, up, down, unknown};
    return cases;
}

std::optional<HeadDirection> HeadDirection::fromRawValue(const QString &rawValue)
{
    for (HeadDirection direction : allCases()) {
        if (rawValue == QLatin1String(kRawValues[direction]))
            return direction;
    }
    return std::nullopt;
}

QString HeadDirection::rawValue() const
{
    return QLatin1String(kRawValues[m_value]);
}

HeadDirection classifyHeadDirection(float yaw, float pitch)
{
    if (yaw <= -30)
        return HeadDirection::right;
    if (yaw >= 30)
        return HeadDirection::left;
    if (pitch <= -10)
        return HeadDirection::up;
    if (pitch >= 10)
        return HeadDirection::down;
    return HeadDirection::forward;
}

HeadDirection classifyAirPodsHeadDirection(const CervicalPostureState &state)
{
    using Case = CervicalPostureState::Case;
    switch (state.kind()) {
    case Case::lookingStraight:
        switch (*state.direction()) {
        case CervicalPostureState::StraightDirection::left: return HeadDirection::left;
        case CervicalPostureState::StraightDirection::center: return HeadDirection::forward;
        case CervicalPostureState::StraightDirection::right: return HeadDirection::right;
        }
        break;
    case Case::noHeadDetected: return HeadDirection::unknown;
    case Case::lookingUpLeft:
    case Case::lookingUpRight: return HeadDirection::up;
    case Case::lookingDownLessTenPercent: return HeadDirection::forward;
    case Case::lookingDownSlightly:
    case Case::cervicalSpineEmergency: return HeadDirection::down;
    }
    return HeadDirection::unknown;
}
