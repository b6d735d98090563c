#pragma once
// The four directions a head-controlled game reacts to, plus looking straight ahead (forward) and no
// usable reading (unknown). Raw values are capitalised ("Forward", "Left", ...). A plain value.
#include <QString>
#include <array>
#include <optional>

class CervicalPostureState;

class HeadDirection
{
public:
    enum Value { forward, left, right, up, down, unknown };

    constexpr HeadDirection(Value value = forward) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    static const std::array<HeadDirection, 6> &allCases();
    // Exactly one of the six raw values, case-sensitively.
    static std::optional<HeadDirection> fromRawValue(const QString &rawValue);
    QString rawValue() const;

private:
    Value m_value;
};

// Head angles in degrees against the calibrated neutral pose, as the head pose tracker reports them
// (pitch positive = bent down; yaw positive = a turn to the user's own left, so -30 or less is right,
// 30 or more left). Horizontal turns win over vertical tilts; the bounds (+-30 yaw, +-10 pitch) already
// count. Never unknown; a NaN angle fails its tests.
HeadDirection classifyHeadDirection(float yaw, float pitch);

// The direction an earbuds posture class stands for: a straight look keeps its side, looking up either
// way is up, a slight downward look still counts as forward, a clear one as down; no head is unknown.
HeadDirection classifyAirPodsHeadDirection(const CervicalPostureState &state);
