// The aggregation of stored sessions, in a zone whose clocks change inside the 30-day window: on
// 8 September 2024 Santiago's clocks jump from midnight to 01:00, so that day has no midnight. "Now" is
// fixed at Friday 20 September 2024, 12:00 there. Scores compare within 1e-9.
#include "fakes/StatisticsFakes.h"
#include "statistics/CervicalStatisticsAggregation.h"
#include "statistics/PostureQualityScore.h"
#include "TestNumbers.h"
#include "TestTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double kTolerance = 1e-9;

// The year comes last because nearly all dates are in 2024: local(9, 20, 12) is noon on 20
// September 2024.
QDateTime local(int month, int day, int hour, int minute = 0, int year = 2024)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), kSantiago);
}

// Asks Qt for the first moment of the day instead of building 00:00, which doesn't exist on every
// day: for 8 September this gives 01:00.
QDateTime dayStart(int month, int day, int year = 2024)
{
    return QDate(year, month, day).startOfDay(kSantiago);
}

// The defaults are the fixed "now" and weeks that begin on Monday. Tests change one of them when
// the week or the month is what they are about.
CervicalStatisticsCalendar santiago(Qt::DayOfWeek firstWeekday = Qt::Monday, QDateTime now = local(9, 20, 12))
{
    return {now, kSantiago, firstWeekday};
}

// Goes through displayModels, so a test states its sessions as stored summaries and still covers
// the conversion that comes before the aggregation.
CervicalStatisticsResult aggregate(const QList<CervicalSessionSummary> &summaries,
                                   const CervicalStatisticsCalendar &calendar)
{
    return aggregateCervicalStatistics(displayModels(summaries), calendar);
}

QStringList idsOf(const QList<CervicalSessionDisplayModel> &sessions)
{
    QStringList ids;
    for (const CervicalSessionDisplayModel &session : sessions)
        ids << session.summary.sessionID;
    return ids;
}

// The shares are percentages in the order up, straight, down by less than ten percent, down
// slightly, emergency.
struct ScoreRow {
    const char *name;
    PostureShares shares;
    double expected;
};

TEST(PostureQualityScore, WeighsTheSharesAndClampsTheSum)
{
    // The rows fix the weights: straight counts fully, less than ten percent 0.6, slightly 0.2,
    // emergency 0, and up 0.8. The first row is 10 × 0.8 + 50 + 20 × 0.6 + 10 × 0.2 = 72. The
    // third is 24 + 80 = 104, cut to 100.
    const ScoreRow rows[] = {
        {"the session row's example", {10, 50, 20, 10, 10}, 72},
        {"straight only", {0, 100, 0, 0, 0}, 100},
        {"a raw 104 is 100", {30, 80, 0, 0, 0}, 100},
        {"down by less than ten percent only", {0, 0, 100, 0, 0}, 60},
        {"down slightly only", {0, 0, 0, 100, 0}, 20},
        {"emergency weighs nothing", {0, 0, 0, 0, 100}, 0},
        {"not a number is 0", {kNaN, 50, 0, 0, 0}, 0},
        {"negative is 0", {0, -10, 0, 0, 0}, 0},
        {"all zero", {0, 0, 0, 0, 0}, 0},
    };
    for (const ScoreRow &row : rows) {
        SCOPED_TRACE(row.name);
        const auto &s = row.shares;
        EXPECT_NEAR(postureQualityScore(s[0], s[1], s[2], s[3], s[4]), row.expected, kTolerance);
        // The same shares go in once as plain numbers and once inside a stored session, so the two
        // ways to a score can't drift apart.
        EXPECT_NEAR(sessionQualityScore(storedSession(u"x"_s, local(9, 20, 9), 1000, s)), row.expected, kTolerance);
    }

    // A period holds seconds rather than shares: 734 of 1000 seconds straight are 73.4 percent at
    // full weight, and the emergency time adds nothing.
    CervicalPeriodTotals day;
    day.totalDuration = 1000;
    day.lookingStraightTime = 734;
    day.cervicalSpineEmergencyTime = 266;
    EXPECT_NEAR(periodQualityScore(day), 73.4, kTolerance);
    // The times stay above zero here, so dividing by the duration would give infinity. The zero
    // duration has to be caught before that.
    day.totalDuration = 0;
    EXPECT_EQ(periodQualityScore(day), 0) << "a period without time scores 0";
}

TEST(CervicalStatisticsAggregation, AnEmptyStoreGivesNoFiguresButAWholeMonthOfEmptyCells)
{
    const CervicalStatisticsResult result = aggregate({}, santiago());
    EXPECT_TRUE(result.sessions.isEmpty());
    EXPECT_FALSE(result.todayStatistic || result.past7DaysStatistic || result.past30DaysStatistic);
    EXPECT_TRUE(result.dailyStats.isEmpty() && result.weeklyStats.isEmpty() && result.monthlyStats.isEmpty());
    EXPECT_TRUE(result.dailyChartData.isEmpty() && result.weeklyChartData.isEmpty());
    EXPECT_FALSE(result.bestDayInsight || result.averageQualityInsight || result.totalDurationInsight);
    // The heatmap draws the calendar month and not the sessions, so its 30 September cells are
    // there even without data. Everything else is left empty, which callers can tell apart from a
    // figure of 0.
    ASSERT_EQ(result.monthlyHeatmapData.size(), 30);
    for (int day = 1; day <= 30; ++day) {
        const MonthlyHeatmapData &cell = result.monthlyHeatmapData[day - 1];
        EXPECT_EQ(cell.date, dayStart(9, day)) << day;
        EXPECT_FALSE(cell.hasSessions);
        EXPECT_EQ(cell.qualityScore, 0);
    }
}

// Days 1, 3 and 7 of the past week: seven pairs with zeros between, three records, oldest first. Every
// day of both windows begins where Qt says it does, the day without a midnight too.
TEST(CervicalStatisticsAggregation, PastDaysHaveOnePairPerDayAndRecordsForDaysWithSessions)
{
    // A scored session spends its score in percent looking straight and the rest in emergency: 600
    // seconds at 80 are 480 and 120. Its quality score then equals the number given.
    const QList<CervicalSessionSummary> sessions{
        scoredSession(u"day7"_s, local(9, 20, 8), 600, 80),
        scoredSession(u"day3"_s, local(9, 16, 8), 300, 60),
        scoredSession(u"day1"_s, local(9, 14, 8), 900, 40),
        // 01:30 on the day whose midnight does not exist.
        scoredSession(u"clockChange"_s, local(9, 8, 1, 30), 1200, 100),
    };
    const CervicalStatisticsResult result = aggregate(sessions, santiago());

    ASSERT_TRUE(result.past7DaysStatistic);
    const Past7DaysStatistic &week = *result.past7DaysStatistic;
    EXPECT_EQ(week.startDate, dayStart(9, 14));
    EXPECT_EQ(week.endDate, dayStart(9, 20));
    ASSERT_EQ(week.dailyQualityScores.size(), 7);
    // Index 0 is 14 September and index 6 is today. A day without sessions has a pair with score
    // 0, so the list can be drawn without gaps.
    const double expectedScores[] = {40, 0, 60, 0, 0, 0, 80};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(week.dailyQualityScores[i].date, dayStart(9, 14 + i)) << i;
        EXPECT_NEAR(week.dailyQualityScores[i].score, expectedScores[i], kTolerance) << i;
    }
    ASSERT_EQ(week.dailyStats.size(), 3);
    EXPECT_EQ(week.dailyStats[0].date, dayStart(9, 14));
    EXPECT_EQ(week.dailyStats[1].date, dayStart(9, 16));
    EXPECT_EQ(week.dailyStats[2].date, dayStart(9, 20));
    // The session of 8 September lies before the week's first day and is counted only in the
    // 30-day window below.
    EXPECT_EQ(week.sessionCount, 3);
    EXPECT_NEAR(week.totalDuration, 1800, kTolerance);
    // Straight is the only good time here: (480 + 180 + 360) of 1800 seconds.
    EXPECT_NEAR(week.goodPosturePercentage, 1020.0 / 1800 * 100, kTolerance);
    // The remaining time is emergency: 120 + 120 + 540 = 780 seconds. Good and bad add up to 100
    // only because these sessions have no time looking down by less than ten percent.
    EXPECT_NEAR(week.badPosturePercentage, 780.0 / 1800 * 100, kTolerance);

    ASSERT_TRUE(result.past30DaysStatistic);
    const Past30DaysStatistic &month = *result.past30DaysStatistic;
    ASSERT_EQ(month.dailyQualityScores.size(), 30);
    EXPECT_EQ(month.startDate, dayStart(8, 22));
    for (int i = 0; i < 30; ++i) {
        // The window is 22 August plus 29 days. Steps are taken on the date and not by adding 24
        // hours, because the day of the clock change is an hour shorter and all later days would
        // be off.
        const QDate date = QDate(2024, 8, 22).addDays(i);
        EXPECT_EQ(month.dailyQualityScores[i].date, date.startOfDay(kSantiago)) << date.toString().toStdString();
    }
    EXPECT_EQ(dayStart(9, 8), QDateTime::fromString(u"2024-09-08T04:00:00Z"_s, Qt::ISODate)) << "01:00 local";
    // 22 August plus 17 days is 8 September. The session at 01:30 there began half an hour after
    // the day did.
    EXPECT_NEAR(month.dailyQualityScores[17].score, 100, kTolerance) << "8 September";
    EXPECT_EQ(month.dailyStats.size(), 4);
    EXPECT_EQ(month.sessionCount, 4);
}

// Around changes of the clocks at midnight (forward and back, west and east of Greenwich), at 02:00,
// and in zones without changes, every day of the windows and the heatmap begins where Qt says it does,
// and a session just after now's midnight is today's.
TEST(CervicalStatisticsAggregation, DaysBeginWhereQtSaysInEveryZone)
{
    const struct {
        const char *zone;
        QDate today;
    } rows[] = {
        {"America/Santiago", {2024, 9, 20}}, {"America/Santiago", {2024, 4, 30}}, {"Asia/Beirut", {2024, 3, 31}},
        {"Asia/Beirut", {2024, 10, 27}},     {"Europe/Berlin", {2024, 3, 31}},    {"Pacific/Auckland", {2024, 4, 7}},
        {"Asia/Kolkata", {2024, 2, 29}},     {"UTC", {2024, 12, 31}},
    };
    for (const auto &row : rows) {
        const QTimeZone zone(row.zone);
        ASSERT_TRUE(zone.isValid()) << row.zone;
        SCOPED_TRACE(std::string(row.zone) + " " + row.today.toString(Qt::ISODate).toStdString());
        // The first moment of the day in that zone, which need not be 00:00. Both the session and
        // "now" are measured from it.
        const QDateTime midnight = row.today.startOfDay(zone);
        // One second into the day is the tightest case: a day start computed even slightly too
        // late would put the session into yesterday. "Now" is twelve elapsed hours after the
        // start, whatever the clocks show.
        const auto result = aggregate({scoredSession(u"a"_s, midnight.addSecs(1), 60, 80)},
                                                        {midnight.addSecs(3600 * 12), zone, Qt::Monday});
        ASSERT_TRUE(result.todayStatistic);
        ASSERT_TRUE(result.past30DaysStatistic);
        for (int i = 0; i < 30; ++i) {
            // Index 29 is today and index 0 is 29 days earlier, so each window reaches back over
            // the clock change when there is one nearby.
            const QDate date = row.today.addDays(i - 29);
            EXPECT_EQ(result.past30DaysStatistic->dailyQualityScores[i].date, date.startOfDay(zone))
                << date.toString(Qt::ISODate).toStdString();
        }
        for (const MonthlyHeatmapData &cell : result.monthlyHeatmapData) {
            // The cell's moment is turned back into a local date first. A cell that is an hour
            // early would give the day before, and its start would then not match.
            const QDate date = cell.date.toTimeZone(zone).date();
            EXPECT_EQ(cell.date, date.startOfDay(zone)) << date.toString(Qt::ISODate).toStdString();
        }
        EXPECT_EQ(result.monthlyHeatmapData.size(), row.today.daysInMonth());
    }
}

// The day's pair is the plain mean of its session scores, whatever their durations; the chart's day
// score weighs the summed times instead.
TEST(CervicalStatisticsAggregation, ADaysPairIsTheMeanOfItsSessionScores)
{
    const QList<CervicalSessionSummary> sessions{
        scoredSession(u"b"_s, local(9, 18, 15), 1800, 50),
        scoredSession(u"a"_s, local(9, 18, 9), 600, 90),
    };
    const CervicalStatisticsResult result = aggregate(sessions, santiago());
    ASSERT_TRUE(result.past7DaysStatistic);
    // Index 4 is 18 September, and (50 + 90) / 2 is 70. Weighted by duration it would be 60, which
    // is the value the chart has below.
    EXPECT_NEAR(result.past7DaysStatistic->dailyQualityScores[4].score, 70, kTolerance);
    ASSERT_EQ(result.dailyChartData.size(), 1);
    // 90 percent of 600 seconds and 50 percent of 1800 are 540 and 900 seconds straight, 1440 of
    // 2400 in all.
    EXPECT_NEAR(result.dailyChartData[0].qualityScore, (540.0 + 900.0) / 2400 * 100, kTolerance);
    EXPECT_NEAR(result.dailyChartData[0].totalDuration, 2400, kTolerance);
    EXPECT_NEAR(result.dailyChartData[0].lookingDownEmergencyTime, 60 + 900, kTolerance);
}

// Days go by a session's start: one running past midnight counts for the day it began, one dated
// tomorrow has its own day, week and month but no window, and the moment the clocks jump begins a day.
TEST(CervicalStatisticsAggregation, DaysGoByTheLocalStart)
{
    // The two sessions at the jump are a minute apart but belong to different days: 03:59 UTC is
    // still 23:59 on 7 September, while 04:00 UTC is already 01:00 on the 8th.
    const QList<CervicalSessionSummary> sessions{
        scoredSession(u"tomorrow"_s, local(9, 21, 10), 600, 80),
        scoredSession(u"lateYesterday"_s, local(9, 19, 23, 59), 600, 90),
        scoredSession(u"atTheJump"_s, QDateTime::fromString(u"2024-09-08T04:00:00Z"_s, Qt::ISODate), 60, 50),
        scoredSession(u"beforeTheJump"_s, QDateTime::fromString(u"2024-09-08T03:59:00Z"_s, Qt::ISODate), 60, 70),
    };
    const CervicalStatisticsResult result = aggregate(sessions, santiago());

    EXPECT_EQ(idsOf(result.sessions), QStringList({u"tomorrow"_s, u"lateYesterday"_s, u"atTheJump"_s,
                                                   u"beforeTheJump"_s}));
    // The late session runs from 23:59 until 00:09 today, but its end doesn't count. Tomorrow's
    // session is no substitute either, so there is no record for today although others exist.
    EXPECT_FALSE(result.todayStatistic) << "nothing started today";
    ASSERT_EQ(result.dailyStats.size(), 4);
    EXPECT_EQ(result.dailyStats[0].date, dayStart(9, 21));
    EXPECT_EQ(result.dailyStats[1].date, dayStart(9, 19));
    EXPECT_EQ(result.dailyStats[2].date, dayStart(9, 8));
    EXPECT_EQ(result.dailyStats[3].date, dayStart(9, 7));
    EXPECT_EQ(result.weeklyStats.first().weekStart, dayStart(9, 16));
    EXPECT_EQ(result.weeklyStats.first().sessionCount, 2) << "tomorrow's week is this week";
    EXPECT_EQ(result.monthlyStats.first().sessionCount, 4);

    ASSERT_TRUE(result.past7DaysStatistic);
    // The window ends with today, so tomorrow's session is left out even though it is in this
    // week's statistic above.
    EXPECT_EQ(result.past7DaysStatistic->sessionCount, 1) << "the session from yesterday only";
    EXPECT_NEAR(result.past7DaysStatistic->dailyQualityScores[5].score, 90, kTolerance);
    EXPECT_EQ(result.past7DaysStatistic->dailyQualityScores[6].score, 0) << "today";
    ASSERT_TRUE(result.past30DaysStatistic);
    // Yesterday's session and the two around the jump; tomorrow's is missing here too, against
    // four in the month's own statistic.
    EXPECT_EQ(result.past30DaysStatistic->sessionCount, 3);
}

// Today's sessions oldest first (equal starts keep the order they came in), with their totals. Looking
// down by less than ten percent is neither good nor bad and scores 60.
TEST(CervicalStatisticsAggregation, TodayListsTodaysSessionsOldestFirst)
{
    // The two sessions at 07:00 show how ties are treated. All of today's sessions look down by
    // less than ten percent, while yesterday's is all good posture and would show in today's
    // figures if it slipped in.
    const QList<CervicalSessionSummary> sessions{
        storedSession(u"first"_s, local(9, 20, 7), 300, {0, 0, 100, 0, 0}),
        storedSession(u"second"_s, local(9, 20, 7), 300, {0, 0, 100, 0, 0}),
        storedSession(u"later"_s, local(9, 20, 11), 400, {0, 0, 100, 0, 0}),
        storedSession(u"yesterday"_s, local(9, 19, 11), 400, {20, 80, 0, 0, 0}),
    };
    const CervicalStatisticsResult result = aggregate(sessions, santiago());
    EXPECT_EQ(idsOf(result.sessions), QStringList({u"later"_s, u"first"_s, u"second"_s, u"yesterday"_s}));
    ASSERT_TRUE(result.todayStatistic);
    const TodayStatistic &today = *result.todayStatistic;
    // Simply reversing the newest-first list would put "second" before "first". Equal starts have
    // to keep their incoming order in both directions.
    EXPECT_EQ(idsOf(today.sessions), QStringList({u"first"_s, u"second"_s, u"later"_s}));
    EXPECT_EQ(today.sessionCount, 3);
    EXPECT_NEAR(today.totalDuration, 1000, kTolerance);
    EXPECT_EQ(today.goodPosturePercentage, 0);
    EXPECT_EQ(today.badPosturePercentage, 0);
    // Index 6 is today: three scores of 60 have a mean of 60.
    EXPECT_NEAR(result.past7DaysStatistic->dailyQualityScores[6].score, 60, kTolerance);
}

// The two lists run in parallel: the count at an index belongs to the week that starts at the same
// index.
struct WeekRow {
    Qt::DayOfWeek firstWeekday;
    QList<QDateTime> weekStarts; // newest first
    QList<qint64> sessionCounts;
};

// Friday 30 August and Sunday 1 September, and Sunday 15 September: with Monday first the month's end
// lies inside one week, and a Sunday belongs to the week that began six days earlier; with Sunday first
// each Sunday begins its own week. The months split either way.
TEST(CervicalStatisticsAggregation, WeeksBeginOnTheFirstWeekdayAndMayCrossAMonthEnd)
{
    const QList<CervicalSessionSummary> sessions{
        scoredSession(u"sunday15"_s, local(9, 15, 10), 600, 80),
        scoredSession(u"sunday1"_s, local(9, 1, 10), 600, 80),
        scoredSession(u"friday30"_s, local(8, 30, 10), 600, 80),
    };
    // With Monday first, 30 August and 1 September share the week of 26 August, hence the count of
    // 2. With Sunday first, 1 September starts its own week and the Friday falls into that of 25
    // August.
    const WeekRow rows[] = {
        {Qt::Monday, {dayStart(9, 9), dayStart(8, 26)}, {1, 2}},
        {Qt::Sunday, {dayStart(9, 15), dayStart(9, 1), dayStart(8, 25)}, {1, 1, 1}},
    };
    for (const WeekRow &row : rows) {
        SCOPED_TRACE(int(row.firstWeekday));
        const CervicalStatisticsResult result = aggregate(sessions, santiago(row.firstWeekday));
        QList<QDateTime> starts;
        QList<qint64> counts;
        for (const CervicalWeeklyStatistic &week : result.weeklyStats) {
            starts << week.weekStart;
            counts << week.sessionCount;
        }
        EXPECT_EQ(starts, row.weekStarts);
        EXPECT_EQ(counts, row.sessionCounts);
        // Months don't depend on the first weekday, so these expectations hold for both rows: two
        // sessions in September and one in August.
        ASSERT_EQ(result.monthlyStats.size(), 2);
        EXPECT_EQ(result.monthlyStats[0].monthStart, dayStart(9, 1));
        EXPECT_EQ(result.monthlyStats[0].sessionCount, 2);
        EXPECT_EQ(result.monthlyStats[1].monthStart, dayStart(8, 1));
        EXPECT_EQ(result.monthlyStats[1].sessionCount, 1);
        ASSERT_EQ(result.weeklyChartData.size(), result.weeklyStats.size());
        // Each session has 480 good and 120 bad seconds. In the Monday row the last week has two
        // sessions and the first only one, so this also shows that the chart data runs newest
        // first like the statistics.
        EXPECT_NEAR(result.weeklyChartData.last().goodPostureDuration, 480 * row.sessionCounts.last(), kTolerance);
        EXPECT_NEAR(result.weeklyChartData.last().badPostureDuration, 120 * row.sessionCounts.last(), kTolerance);
    }
}

// Out of order in, newest first out; equal starts keep their order; a start that is no moment goes last
// and into no figure.
TEST(CervicalStatisticsAggregation, SortsNewestFirstAndLeavesAnInvalidStartOutOfTheFigures)
{
    // The session without a start comes in first and must come out last. The two at the same
    // moment need a stable sort to stay in order.
    const QList<CervicalSessionSummary> sessions{
        scoredSession(u"noStart"_s, QDateTime(), 600, 80),
        scoredSession(u"old"_s, local(9, 10, 9), 600, 80),
        scoredSession(u"new"_s, local(9, 18, 9), 600, 80),
        scoredSession(u"tieA"_s, local(9, 12, 9), 600, 80),
        scoredSession(u"tieB"_s, local(9, 12, 9), 600, 80),
    };
    const CervicalStatisticsResult result = aggregate(sessions, santiago());
    EXPECT_EQ(idsOf(result.sessions),
              QStringList({u"new"_s, u"tieA"_s, u"tieB"_s, u"old"_s, u"noStart"_s}));
    // Counting over all days shows that the fifth session was dropped and not filed under some
    // default date. It stays in the list of sessions all the same.
    qint64 counted = 0;
    for (const CervicalDailyStatistic &day : result.dailyStats)
        counted += day.sessionCount;
    EXPECT_EQ(counted, 4);
    EXPECT_EQ(result.past30DaysStatistic->sessionCount, 4);
}

// A clock set centuries off puts a session far from the others: it still gets its own local day, week and
// month.
TEST(CervicalStatisticsAggregation, AStrayDateCenturiesAwayTakesItsOwnDay)
{
    // The three dates span five centuries, so the aggregation can't rely on days close to "now".
    // The 1850 session starts half an hour after midnight, where a wrong offset would move it into
    // the year before.
    const QList<CervicalSessionSummary> sessions{
        scoredSession(u"future"_s, local(7, 4, 23, 30, 2350), 600, 80),
        scoredSession(u"recent"_s, local(9, 18, 9), 600, 80),
        scoredSession(u"past"_s, local(1, 1, 0, 30, 1850), 600, 80),
    };
    const CervicalStatisticsResult result = aggregate(sessions, santiago());
    ASSERT_EQ(result.dailyStats.size(), 3);
    EXPECT_EQ(result.dailyStats[0].date, dayStart(7, 4, 2350));
    EXPECT_EQ(result.dailyStats[2].date, dayStart(1, 1, 1850));
    ASSERT_EQ(result.monthlyStats.size(), 3);
    EXPECT_EQ(result.monthlyStats[0].monthStart, dayStart(7, 1, 2350));
    // A week may also cross the end of a year: 1 January 1850 was a Tuesday, so its week starts on
    // 31 December 1849.
    EXPECT_EQ(result.weeklyStats[2].weekStart, dayStart(12, 31, 1849)) << "the Monday before";
    EXPECT_EQ(result.past30DaysStatistic->sessionCount, 1);
}

// Sessions newest first are read in one pass, others are sorted first: both give the same figures.
TEST(CervicalStatisticsAggregation, TheOrderSessionsComeInDoesNotMatter)
{
    QList<CervicalSessionSummary> newestFirst;
    for (int i = 0; i < 90; ++i) {
        // Each start is 10 to just over 11 hours before the previous one, so the list is strictly
        // newest first. It begins tomorrow, passes through today and goes back about 40 days,
        // beyond the longest window.
        const QDateTime start = local(9, 21, 9).addSecs(-qint64(i) * 11 * 3600 - (i % 7) * 600);
        // The first and last share balance each other, so every row adds up to 100 while the
        // scores still differ: with i % 5 = 3 it is 3 + 60 + 20 + 10 + 7.
        const PostureShares shares{double(i % 5), 60, 20, 10, double(10 - i % 5)};
        newestFirst << storedSession(u"s%1"_s.arg(i), start, 300 + 10 * i, shares);
    }
    QList<CervicalSessionSummary> reversed(newestFirst.rbegin(), newestFirst.rend());
    // All even indices and then all odd ones: each half is newest first, but the whole is not. A
    // check that looked only at the beginning of the list would be deceived by it.
    QList<CervicalSessionSummary> interleaved;
    for (int i = 0; i < 90; i += 2)
        interleaved << newestFirst[i];
    for (int i = 1; i < 90; i += 2)
        interleaved << newestFirst[i];

    // Chart points and cells get a new identity in each aggregation, so two results never compare
    // equal until these are cleared. The result is taken by value, which leaves the caller's
    // untouched.
    const auto withoutIdentities = [](CervicalStatisticsResult result) {
        for (auto &point : result.dailyChartData)
            point.id = QUuid();
        for (auto &point : result.weeklyChartData)
            point.id = QUuid();
        for (auto &cell : result.monthlyHeatmapData)
            cell.id = QUuid();
        return result;
    };
    const CervicalStatisticsResult expected = withoutIdentities(aggregate(newestFirst, santiago()));
    ASSERT_TRUE(expected.todayStatistic && expected.past30DaysStatistic);
    // More than 30 days with sessions means that the data reaches past the 30-day window, so its
    // old edge is covered as well.
    EXPECT_GT(expected.dailyStats.size(), 30);
    for (const auto &input : {reversed, interleaved}) {
        const CervicalStatisticsResult result = withoutIdentities(aggregate(input, santiago()));
        // No tolerance is given from here on. A change that adds up the times in the order of the
        // input could fail by the last bit of rounding alone.
        EXPECT_EQ(result.sessions, expected.sessions);
        EXPECT_EQ(result.todayStatistic, expected.todayStatistic);
        EXPECT_EQ(result.past7DaysStatistic, expected.past7DaysStatistic);
        EXPECT_EQ(result.past30DaysStatistic, expected.past30DaysStatistic);
        EXPECT_EQ(result.dailyStats, expected.dailyStats);
        EXPECT_EQ(result.weeklyStats, expected.weeklyStats);
        EXPECT_EQ(result.monthlyStats, expected.monthlyStats);
        EXPECT_EQ(result.dailyChartData, expected.dailyChartData);
        EXPECT_EQ(result.monthlyHeatmapData, expected.monthlyHeatmapData);
        EXPECT_EQ(result.averageQualityInsight, expected.averageQualityInsight);
    }
}

struct HeatmapRow {
    const char *name;
    QList<double> scoresNewestFirst;
    double expected;
};

// The heatmap's day value is a running pairwise mean from the newest session to the oldest.
TEST(MonthlyHeatmap, RunsAPairwiseMeanFromTheNewestSession)
{
    // The third row tells the methods apart: from the newest, 100 and 100 give 100, then (100 +
    // 40) / 2 = 70. A plain mean would be 80, and starting from the oldest would give 85.
    const HeatmapRow rows[] = {
        {"40 then 80", {40, 80}, 60},
        {"40, 80, 60", {40, 80, 60}, 60},
        {"100, 100, 40", {100, 100, 40}, 70},
    };
    for (const HeatmapRow &row : rows) {
        SCOPED_TRACE(row.name);
        QList<CervicalSessionSummary> sessions;
        // Score i is placed at hour 20 - i of the same day, so the list's order is newest first,
        // as the field's name says.
        for (int i = 0; i < row.scoresNewestFirst.size(); ++i)
            sessions << scoredSession(QString::number(i), local(9, 18, 20 - i), 600, row.scoresNewestFirst[i]);
        // A session of another month is keyed but never shown.
        sessions << scoredSession(u"august"_s, local(8, 18, 10), 600, 100);
        const CervicalStatisticsResult result = aggregate(sessions, santiago());
        ASSERT_EQ(result.monthlyHeatmapData.size(), 30);
        for (const MonthlyHeatmapData &cell : result.monthlyHeatmapData) {
            // The August session has the same day number as this cell. A lookup by day number
            // alone would mix its 100 into the value.
            const bool isDay = cell.date == dayStart(9, 18);
            EXPECT_EQ(cell.hasSessions, isDay);
            EXPECT_NEAR(cell.qualityScore, isDay ? row.expected : 0, kTolerance);
        }
    }
}

TEST(MonthlyHeatmap, HasOneCellPerDayOfTheCurrentMonth)
{
    const struct {
        // Covers February in a leap year and in a common one, and the last minute of a year, where
        // a slip into UTC would already show January.
        QDateTime now;
        int cells;
    } rows[] = {{local(2, 15, 12, 0, 2024), 29}, {local(2, 15, 12, 0, 2023), 28}, {local(12, 31, 23, 59), 31}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.now.toString(Qt::ISODate).toStdString());
        const auto result = aggregate({}, santiago(Qt::Monday, row.now));
        ASSERT_EQ(result.monthlyHeatmapData.size(), row.cells);
        // The first of the month is taken from the local date of "now", and the last cell is
        // counted on from it, so 29 cells end on 29 February.
        const QDate first(row.now.date().year(), row.now.date().month(), 1);
        EXPECT_EQ(result.monthlyHeatmapData.first().date, first.startOfDay(kSantiago));
        EXPECT_EQ(result.monthlyHeatmapData.last().date, first.addDays(row.cells - 1).startOfDay(kSantiago));
    }
}

// Chart records and heatmap cells get new identities on every load; their values stay.
TEST(ChartSeries, ReloadingGivesEqualValuesUnderNewIdentities)
{
    const QList<CervicalSessionSummary> sessions{scoredSession(u"a"_s, local(9, 18, 9), 600, 80)};
    auto first = aggregate(sessions, santiago());
    auto second = aggregate(sessions, santiago());
    ASSERT_EQ(first.dailyChartData.size(), 1);
    // Equal input still gives different identities, so code that keeps an identity can't use it to
    // find the same point after a reload.
    EXPECT_NE(first.dailyChartData[0].id, second.dailyChartData[0].id);
    EXPECT_NE(first.weeklyChartData[0].id, second.weeklyChartData[0].id);
    EXPECT_NE(first.monthlyHeatmapData[0].id, second.monthlyHeatmapData[0].id);
    // With the identities cleared in both results, the comparisons below look at values only.
    for (auto *result : {&first, &second}) {
        for (auto &point : result->dailyChartData)
            point.id = QUuid();
        for (auto &point : result->weeklyChartData)
            point.id = QUuid();
        for (auto &cell : result->monthlyHeatmapData)
            cell.id = QUuid();
    }
    EXPECT_EQ(first.dailyChartData, second.dailyChartData);
    EXPECT_EQ(first.weeklyChartData, second.weeklyChartData);
    EXPECT_EQ(first.monthlyHeatmapData, second.monthlyHeatmapData);
    // The daily statistics were not touched above and are equal as they came, so only the chart
    // and heatmap records needed clearing.
    EXPECT_EQ(first.dailyStats, second.dailyStats);
}

} // namespace
