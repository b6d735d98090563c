#pragma once
// The posture class a monitoring service reports: seven cases, one of them (a straight look) carrying a
// direction, nine values in all. "Left" and "right" are in the user's frame. Texts are looked up in the
// language chosen at the moment of each read. A plain value; safe to copy between threads.
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class CervicalPostureState
{
    Q_GADGET

public:
    // The nine values by name, in declaration order (the ordinal): what QML sees of a posture.
    enum class Value : std::uint8_t {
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
    Q_ENUM(Value)

    enum class Case : std::uint8_t {
        lookingStraight,
        noHeadDetected,
        lookingUpLeft,
        lookingUpRight,
        lookingDownLessTenPercent,
        lookingDownSlightly,
        cervicalSpineEmergency,
    };

    // Raw values "left", "center", "right".
    enum class StraightDirection : std::uint8_t { left, center, right };

    static constexpr CervicalPostureState lookingStraight(StraightDirection direction)
    {
        return CervicalPostureState(Case::lookingStraight, direction);
    }
    static const CervicalPostureState noHeadDetected;
    static const CervicalPostureState lookingUpLeft;
    static const CervicalPostureState lookingUpRight;
    static const CervicalPostureState lookingDownLessTenPercent;
    static const CervicalPostureState lookingDownSlightly;
    static const CervicalPostureState cervicalSpineEmergency;

    // The nine values in declaration order (straight left, centre, right, then the other six cases).
    static const std::array<CervicalPostureState, 9> &allValues();

    static QString rawValue(StraightDirection direction);
    // Exact, case-sensitive match of a raw value.
    static std::optional<StraightDirection> straightDirection(const QString &rawValue);

    constexpr Case kind() const { return m_case; }
    // The direction of a straight look; nullopt for every other case.
    constexpr std::optional<StraightDirection> direction() const
    {
        if (m_case != Case::lookingStraight)
            return std::nullopt;
        return m_direction;
    }
    // Position 0 to 8 in declaration order; the value fits in one byte.
    std::uint8_t ordinal() const;
    Value value() const { return Value(ordinal()); }
    static std::optional<CervicalPostureState> fromOrdinal(int ordinal);

    QString description() const;
    // Name of the posture image among the resources; not translated.
    QString assetName() const;
    std::optional<QString> hint() const;
    constexpr bool isAlerting() const
    {
        return m_case == Case::lookingDownSlightly || m_case == Case::cervicalSpineEmergency;
    }

    constexpr bool operator==(const CervicalPostureState &other) const
    {
        return m_case == other.m_case && (m_case != Case::lookingStraight || m_direction == other.m_direction);
    }

private:
    constexpr CervicalPostureState(Case kind, StraightDirection direction = StraightDirection::center)
        : m_case(kind), m_direction(direction)
    {
    }

    Case m_case;
    // Meaningful only for a straight look.
    StraightDirection m_direction;
};

inline constexpr CervicalPostureState CervicalPostureState::noHeadDetected{Case::noHeadDetected};
inline constexpr CervicalPostureState CervicalPostureState::lookingUpLeft{Case::lookingUpLeft};
inline constexpr CervicalPostureState CervicalPostureState::lookingUpRight{Case::lookingUpRight};
inline constexpr CervicalPostureState CervicalPostureState::lookingDownLessTenPercent{
    Case::lookingDownLessTenPercent};
inline constexpr CervicalPostureState CervicalPostureState::lookingDownSlightly{Case::lookingDownSlightly};
inline constexpr CervicalPostureState CervicalPostureState::cervicalSpineEmergency{Case::cervicalSpineEmergency};
