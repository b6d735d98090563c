#include "statistics/PostureType.h"

namespace {
struct PostureTypeRow {
    const char16_t *rawValue;
    const char16_t *color;
    double CervicalSessionSummary::*time;
    double CervicalSessionSummary::*percentage;
};

constexpr PostureTypeRow kPostureTypeRows[] = {
    {u"抬头", u"blue", &CervicalSessionSummary::lookingUpTime, &CervicalSessionSummary::lookingUpPercentage},
    {u"平视", u"teal", &CervicalSessionSummary::lookingStraightTime,
     &CervicalSessionSummary::lookingStraightPercentage},
    {u"轻微低头", u"orange", &CervicalSessionSummary::lookingDownLessTenPercentTime,
     &CervicalSessionSummary::lookingDownLessTenPercentPercentage},
    {u"中度低头", u"pink", &CervicalSessionSummary::lookingDownSlightlyTime,
     &CervicalSessionSummary::lookingDownSlightlyPercentage},
    {u"严重低头", u"red", &CervicalSessionSummary::cervicalSpineEmergencyTime,
     &CervicalSessionSummary::cervicalSpineEmergencyPercentage},
};
} // namespace

const std::array<PostureType, 5> &PostureType::allCases()
{
    static const std::array<PostureType, 5> cases{lookingUp, lookingStraight, lookingDownSlight, lookingDownModerate,
                                                  lookingDownEmergency};
    return cases;
}

std::optional<PostureType> PostureType::fromRawValue(const QString &rawValue)
{
    for (PostureType type : allCases()) {
        if (type.rawValue() == rawValue)
            return type;
    }
    return std::nullopt;
}

QString PostureType::rawValue() const
{
    return QString::fromUtf16(kPostureTypeRows[m_value].rawValue);
}

QString PostureType::color() const
{
    return QString::fromUtf16(kPostureTypeRows[m_value].color);
}

double PostureType::time(const CervicalSessionSummary &summary) const
{
    return summary.*kPostureTypeRows[m_value].time;
}

double PostureType::percentage(const CervicalSessionSummary &summary) const
{
    return summary.*kPostureTypeRows[m_value].percentage;
}
