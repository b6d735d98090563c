/*
 * Maps each posture value to a position from 0 to 8 and uses that position to index its texts, its
 * image name and the reverse lookup. The row table, allValues() and the header's enums share one
 * order that nothing here checks, so a change to one must be made in all. Chinese source strings
 * pass through localized() at each read, so no translated text is kept here.
 */
#include "monitoring/CervicalPostureState.h"

#include "localization/Localized.h"

namespace {
using namespace Qt::Literals::StringLiterals;
using Direction = CervicalPostureState::StraightDirection;

struct PostureStateRow {
    const char16_t *description;
    const char *assetName;
    const char16_t *hint; // nullptr: none
};

// Declaration order: straight left, centre, right, then the six other cases.
constexpr PostureStateRow kPostureStateRows[] = {
    {u"平视 · 左", "GiraffeStrightLeft", nullptr},
    {u"平视 · 中", "GiraffeStrightCenter", nullptr},
    {u"平视 · 右", "GiraffeStrightRight", nullptr},
    {u"检测不到头部", "GiraffeStrightCenter", u"请调整姿势或光线"},
    {u"抬头 · 左", "GiraffeHeadUpLeft", nullptr},
    {u"抬头 · 右", "GiraffeHeadUpRight", nullptr},
    {u"轻微低头 (<10%)", "GiraffeStrightCenter", nullptr},
    {u"中度低头 (10-20%)", "GiraffeHeadDown", u"保持警觉，注意改善姿态"},
    {u"严重低头 (>20%)", "GiraffeLay", u"请迅速抬头，避免颈椎受压"},
};
} // namespace

const std::array<CervicalPostureState, 9> &CervicalPostureState::allValues()
{
    static constexpr std::array<CervicalPostureState, 9> values{
        lookingStraight(Direction::left),
        lookingStraight(Direction::center),
        lookingStraight(Direction::right),
        noHeadDetected,
        lookingUpLeft,
        lookingUpRight,
        lookingDownLessTenPercent,
        lookingDownSlightly,
        cervicalSpineEmergency,
    };
    return values;
}

QString CervicalPostureState::rawValue(StraightDirection direction)
{
    switch (direction) {
    case Direction::left: return u"left"_s;
    case Direction::center: return u"center"_s;
    case Direction::right: return u"right"_s;
    }
    return {};
}

std::optional<CervicalPostureState::StraightDirection> CervicalPostureState::straightDirection(const QString &rawValue)
{
    // Searches through rawValue(), so the spelling of each direction lives in one place; "Left" or
    // an empty string gives nullopt.
    for (Direction direction : {Direction::left, Direction::center, Direction::right}) {
        if (rawValue == CervicalPostureState::rawValue(direction))
            return direction;
    }
    return std::nullopt;
}

std::uint8_t CervicalPostureState::ordinal() const
{
    // Other cases shift by two because one case fills three places: noHeadDetected is 1 + 2 = 3,
    // cervicalSpineEmergency 6 + 2 = 8, the last row.
    if (m_case == Case::lookingStraight)
        return static_cast<std::uint8_t>(m_direction);
    // The straight look takes the first three places.
    return static_cast<std::uint8_t>(static_cast<int>(m_case) + 2);
}

std::optional<CervicalPostureState> CervicalPostureState::fromOrdinal(int ordinal)
{
    // Must come before the cast: −1 would turn into a huge index, and 9 is already one past the
    // end.
    if (ordinal < 0 || ordinal >= static_cast<int>(allValues().size()))
        return std::nullopt;
    return allValues()[static_cast<size_t>(ordinal)];
}

QString CervicalPostureState::description() const
{
    return localized(QString::fromUtf16(kPostureStateRows[ordinal()].description));
}

QString CervicalPostureState::assetName() const
{
    return QString::fromLatin1(kPostureStateRows[ordinal()].assetName);
}

std::optional<QString> CervicalPostureState::hint() const
{
    const char16_t *text = kPostureStateRows[ordinal()].hint;
    if (!text)
        return std::nullopt;
    return localized(QString::fromUtf16(text));
}
