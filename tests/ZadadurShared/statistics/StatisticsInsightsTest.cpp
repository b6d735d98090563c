// The three insight cards from per-day totals (newest day first), in English: the best day, the
// average quality with its trend, the total monitoring time.
#include "localization/LocalizationManager.h"
#include "statistics/InsightCardData.h"
#include "StoredLanguage.h"
#include "system/StandardSettings.h"
#include "TestTime.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Direction = InsightCardData::Trend::Direction;

// A day of `duration` seconds whose score is `score` (that share straight, the rest emergency).
CervicalDailyStatistic day(const QDate &date, double score, double duration = 1000)
{
    CervicalDailyStatistic statistic;
    // The day is stored as the instant it starts in Berlin, in UTC: 20 March 2024 becomes 19
    // March, 23:00. A card shows the right date only if the zone passed along is used to convert
    // back.
    statistic.date = date.startOfDay(kBerlin).toUTC();
    statistic.totalDuration = duration;
    // A score of 73.4 over 1,000 s gives 734 s straight and leaves 266 s for emergency.
    statistic.lookingStraightTime = score / 100 * duration;
    statistic.cervicalSpineEmergencyTime = duration - statistic.lookingStraightTime;
    statistic.sessionCount = 1;
    return statistic;
}

// Days going back from 20 March 2024, one per score (newest first).
QList<CervicalDailyStatistic> days(const QList<double> &scoresNewestFirst)
{
    QList<CervicalDailyStatistic> list;
    for (int i = 0; i < scoresNewestFirst.size(); ++i)
        list << day(QDate(2024, 3, 20).addDays(-i), scoresNewestFirst[i]);
    return list;
}

// The cards are compared as English text, month names included. The settings are cleared before
// the language is stored, as the other order would drop it again, and cleared once more at the end
// so that later tests do not inherit it.
class StatisticsInsights : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        storeLanguage(u"en"_s);
    }
    void TearDown() override { TestEnvironment::clearSettings(); }
};

TEST_F(StatisticsInsights, NoDayNoCards)
{
    EXPECT_EQ(statisticsInsights({}, kBerlin), CervicalStatisticsInsights());
}

TEST_F(StatisticsInsights, OneDayShowsItsDateScoreAndTime)
{
    const auto insights = statisticsInsights({day(QDate(2024, 3, 5), 73.4)}, kBerlin);
    // A missing card has to end the test here, because the lines below dereference all three.
    ASSERT_TRUE(insights.bestDayInsight && insights.averageQualityInsight && insights.totalDurationInsight);
    const InsightCardData &best = *insights.bestDayInsight;
    EXPECT_EQ(best.title, u"Best Day"_s);
    EXPECT_EQ(best.value, u"Mar 5"_s);
    EXPECT_EQ(best.subtitle, u"Quality score 73"_s);
    EXPECT_FALSE(best.trend);
    EXPECT_NEAR(best.colorScore, 73.4, 1e-9);

    const InsightCardData &average = *insights.averageQualityInsight;
    EXPECT_EQ(average.title, u"Average Quality"_s);
    EXPECT_EQ(average.value, u"73"_s);
    EXPECT_EQ(average.subtitle, u"Last 7 days"_s);
    // With no earlier days to compare, the trend is still there, as neutral with 0, while the best
    // day has none.
    EXPECT_EQ(average.trend, (InsightCardData::Trend{Direction::neutral, 0}));

    const InsightCardData &total = *insights.totalDurationInsight;
    EXPECT_EQ(total.title, u"Total Monitoring Time"_s);
    // 1,000 s are 16 min 40 s, and the 40 s are dropped.
    EXPECT_EQ(total.value, u"0 h 16 min"_s);
    EXPECT_EQ(total.subtitle, u"Last 1 day"_s) << "the singular for one day";
    EXPECT_EQ(total.colorScore, 75);
}

TEST_F(StatisticsInsights, TheBestDayIsTheNewestOfTheHighest)
{
    // The two 90s fall on 19 and 17 March.
    const auto insights = statisticsInsights(days({70, 90, 60, 90}), kBerlin);
    EXPECT_EQ(insights.bestDayInsight->value, u"Mar 19"_s);
    EXPECT_EQ(insights.bestDayInsight->colorScore, 90);
}

struct TrendRow {
    const char *name;
    QList<double> scoresNewestFirst;
    QString average;
    // The value is an unsigned percentage; the direction carries the sign.
    InsightCardData::Trend trend;
};

// The figure is the mean of all days; the trend compares the seven most recent days with sessions
// against the up to seven before them.
TEST_F(StatisticsInsights, TheTrendComparesTheRecentSevenDaysWithTheSevenBefore)
{
    // The parentheses matter: braces would make a list of the two scores 7 and 80.
    const QList<double> sevenAt80(7, 80);
    // First row: 600 / 8 = 75, and 80 against 40 is up 100 %. Second: the mean of 67.5 rounds to
    // 68, and 45 against 90 is down 50 %. Last: 840 / 15 = 56, so the fifteenth day counts in the
    // mean; in the trend it would lower the older mean to 52.5 and turn neutral into up.
    const TrendRow rows[] = {
        {"seven at 80, one older at 40", sevenAt80 + QList<double>{40}, u"75"_s, {Direction::up, 100}},
        {"from 90 down to 45", QList<double>(7, 45) + QList<double>(7, 90), u"68"_s, {Direction::down, 50}},
        {"seven days only", {80, 70, 60, 50, 40, 30, 20}, u"50"_s, {Direction::neutral, 0}},
        {"older days beyond fourteen do not count", QList<double>(7, 60) + QList<double>(7, 60) + QList<double>{0},
         u"56"_s, {Direction::neutral, 0}},
    };
    for (const TrendRow &row : rows) {
        SCOPED_TRACE(row.name);
        const auto insights = statisticsInsights(days(row.scoresNewestFirst), kBerlin);
        ASSERT_TRUE(insights.averageQualityInsight);
        EXPECT_EQ(insights.averageQualityInsight->value, row.average);
        ASSERT_TRUE(insights.averageQualityInsight->trend);
        EXPECT_EQ(insights.averageQualityInsight->trend->direction, row.trend.direction);
        EXPECT_NEAR(insights.averageQualityInsight->trend->value, row.trend.value, 1e-9);
    }
}

TEST_F(StatisticsInsights, TheTotalDropsSecondsAndCountsDaysWithSessions)
{
    // The days lie more than eleven weeks apart, yet the subtitle counts three, not the span. The
    // odd 59.9 s would show as 2 h 1 min if the total were rounded to whole seconds first.
    QList<CervicalDailyStatistic> three{day(QDate(2024, 3, 20), 80, 3600), day(QDate(2024, 3, 12), 80, 3600),
                                        day(QDate(2024, 1, 2), 80, 59.9)};
    const auto insights = statisticsInsights(three, kBerlin);
    EXPECT_EQ(insights.totalDurationInsight->value, u"2 h 0 min"_s) << "7,259.9 s";
    EXPECT_EQ(insights.totalDurationInsight->subtitle, u"Last 3 days"_s);

    // Decided here: a total that is no finite count of seconds shows as nothing.
    three[0].totalDuration = std::numeric_limits<double>::infinity();
    // One infinite day makes the whole sum infinite. Converting that to an integer is undefined in
    // C++, so it has to be caught before the conversion.
    EXPECT_EQ(statisticsInsights(three, kBerlin).totalDurationInsight->value, u"0 h 0 min"_s);
}

} // namespace
