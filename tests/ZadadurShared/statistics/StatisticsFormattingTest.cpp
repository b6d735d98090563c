// The statistics' shared texts and colours at their boundaries, and the posture classes. Texts are read
// in a language without tables (the keys themselves) and in English.
#include "localization/LocalizationManager.h"
#include "statistics/PostureType.h"
#include "statistics/StatisticsFormatting.h"
#include "StoredLanguage.h"
#include "system/StandardSettings.h"
#include "TestNumbers.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Checks the statistics' texts and colours row by row, from tables that pair an input with its
// expected results. The fixture stores a language before each of its tests and clears the settings
// afterwards, so a test may switch to English or German halfway without affecting the next one.
// The posture test needs no stored language and runs without the fixture.
class StatisticsFormatting : public ::testing::Test
{
protected:
    // Simplified Chinese has no table of its own: the keys show as they are.
    void SetUp() override { storeLanguage(u"zh-Hans"_s); }
    void TearDown() override { TestEnvironment::clearSettings(); }
};

// The two expected texts differ only by the space between minutes and seconds; in English both
// formats give the same text.
struct DurationRow {
    double seconds;
    const char16_t *session;
    const char16_t *summary;
};

TEST_F(StatisticsFormatting, DurationsAreWholeMinutesAndSeconds)
{
    // Fractions are cut, not rounded, and minutes never roll over into hours: 62 * 60 + 5.9 is
    // 3725.9, cut to 3725 s, which is 62 minutes and 05 seconds.
    const DurationRow rows[] = {
        {0, u"0分00秒", u"0分 00秒"},
        {59.9, u"0分59秒", u"0分 59秒"},
        {60, u"1分00秒", u"1分 00秒"},
        {62 * 60 + 5.9, u"62分05秒", u"62分 05秒"},
        // Decided here: what is no finite, non-negative count of seconds shows as nothing.
        {kNaN, u"0分00秒", u"0分 00秒"},
        {kInfinity, u"0分00秒", u"0分 00秒"},
        {-5, u"0分00秒", u"0分 00秒"},
        {1e300, u"0分00秒", u"0分 00秒"},
    };
    for (const DurationRow &row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(formatSessionDuration(row.seconds), QString::fromUtf16(row.session));
        EXPECT_EQ(formatSummaryDuration(row.seconds), QString::fromUtf16(row.summary));
    }
    // The two values lie on either side of the largest qint64, about 9.22e18: the first still
    // converts, the second no longer fits and counts as 0.
    EXPECT_EQ(wholeSeconds(9.2e18), qint64(9.2e18));
    EXPECT_EQ(wholeSeconds(9.3e18), 0);

    storeLanguage(u"en"_s);
    EXPECT_EQ(formatSessionDuration(62 * 60 + 5.9), u"62 min 05 s"_s);
    EXPECT_EQ(formatSummaryDuration(62 * 60 + 5.9), u"62 min 05 s"_s);
}

struct BandRow {
    double score;
    const char *sessionColor;
    const char *scoreColor;
    const char16_t *rating;
};

// The session lists colour by the same bands as the charts, but keep green above 100.
TEST_F(StatisticsFormatting, ScoresHaveColourBandsAndRatingWords)
{
    // Green starts at 80 and orange at 60, while the rating splits the green band again at 90. The
    // 79.99 and 59.99 rows show that a score isn't rounded before it is compared. At 100.5 only
    // the session colour stays green; the score colour and the rating fall to the lowest band.
    const BandRow rows[] = {
        {100, "green", "green", u"优秀"},  {90, "green", "green", u"优秀"},     {89.9, "green", "green", u"良好"},
        {80, "green", "green", u"良好"},   {79.99, "orange", "orange", u"一般"}, {79.9, "orange", "orange", u"一般"},
        {60, "orange", "orange", u"一般"}, {59.99, "red", "red", u"需改进"},   {59.9, "red", "red", u"需改进"},
        {0, "red", "red", u"需改进"},      {100.5, "green", "red", u"需改进"},  {kNaN, "red", "red", u"需改进"},
    };
    for (const BandRow &row : rows) {
        // Names the row in a failure message, since all rows share the same expectations.
        SCOPED_TRACE(row.score);
        EXPECT_EQ(sessionQualityColor(row.score), QLatin1String(row.sessionColor));
        EXPECT_EQ(qualityScoreColor(row.score), QLatin1String(row.scoreColor));
        EXPECT_EQ(qualityRatingText(row.score), QString::fromUtf16(row.rating));
    }
    storeLanguage(u"en"_s);
    EXPECT_EQ(qualityRatingText(95), u"Excellent"_s);
}

TEST_F(StatisticsFormatting, PlainFormatsIgnoreTheLanguage)
{
    // German writes a decimal comma, so the point in 72.0% shows that the stored language has no
    // effect.
    storeLanguage(u"de"_s);
    EXPECT_EQ(plainFormat(u"%.1f%%"_s, 72), u"72.0%"_s);
    EXPECT_EQ(plainFormat(u"%.0f%%"_s, 12.4), u"12%"_s);
    // Rounds to the nearest number, unlike the durations, which are cut.
    EXPECT_EQ(plainFormat(u"%.0f"_s, 79.6), u"80"_s);
}

TEST(PostureTypes, NameColourAndStandForTheShiftedStoredTimes)
{
    // Each time is distinct and each percentage is ten times its time, so a posture reading the
    // wrong field fails. The stored names are one step off: lookingDownLessTenPercentTime belongs
    // to lookingDownSlight, and lookingDownSlightlyTime to lookingDownModerate.
    CervicalSessionSummary summary;
    summary.lookingUpTime = 1;
    summary.lookingStraightTime = 2;
    summary.lookingDownLessTenPercentTime = 3;
    summary.lookingDownSlightlyTime = 4;
    summary.cervicalSpineEmergencyTime = 5;
    summary.lookingUpPercentage = 10;
    summary.lookingStraightPercentage = 20;
    summary.lookingDownLessTenPercentPercentage = 30;
    summary.lookingDownSlightlyPercentage = 40;
    summary.cervicalSpineEmergencyPercentage = 50;

    const struct {
        PostureType::Value value;
        const char16_t *rawValue;
        const char *color;
        double time;
    } rows[] = {
        {PostureType::lookingUp, u"抬头", "blue", 1},
        {PostureType::lookingStraight, u"平视", "teal", 2},
        {PostureType::lookingDownSlight, u"轻微低头", "orange", 3},
        {PostureType::lookingDownModerate, u"中度低头", "pink", 4},
        {PostureType::lookingDownEmergency, u"严重低头", "red", 5},
    };
    // Must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(PostureType::allCases().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const PostureType type = PostureType::allCases()[i];
        SCOPED_TRACE(type.rawValue().toStdString());
        EXPECT_EQ(type, rows[i].value) << "declaration order";
        EXPECT_EQ(type.rawValue(), QString::fromUtf16(rows[i].rawValue));
        EXPECT_EQ(PostureType::fromRawValue(type.rawValue()), type);
        EXPECT_EQ(type.color(), QLatin1String(rows[i].color));
        EXPECT_EQ(type.time(summary), rows[i].time);
        EXPECT_EQ(type.percentage(summary), rows[i].time * 10);
    }
    EXPECT_EQ(PostureType::fromRawValue(u"平视"_s), PostureType(PostureType::lookingStraight));
    // Only the exact raw value matches: a trailing space or the enumerator's own name yields
    // nothing.
    for (const QString &other : {u"Straight"_s, u""_s, u"平视 "_s, u"lookingStraight"_s})
        EXPECT_FALSE(PostureType::fromRawValue(other)) << other.toStdString();
}

} // namespace
