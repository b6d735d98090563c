// The statistics charts' geometry (trend points, curve and marks, the posture ring and its hit test, the
// gauge) and the summaries' rows and figures. Texts are read in Simplified Chinese, which has no table of
// its own, so the keys show as they are.
#include "fakes/StatisticsFakes.h"
#include "StoredLanguage.h"
#include "localization/DateTemplateFormat.h"
#include "localization/LocalizationManager.h"
#include "statistics/PostureSummaryRows.h"
#include "statistics/StatisticsChartGeometry.h"
#include "statistics/StatisticsFormatting.h"
#include "system/StandardSettings.h"
#include "TestTime.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Plot coordinates grow downwards: a score s belongs at y = 200 * (1 - s / 100), so 100 is at y 0,
// 0 at y 200, and one score point is 2 units high.
const QSizeF kPlot(600, 200);

class StatisticsChartGeometry : public ::testing::Test
{
protected:
    // The expected labels, titles and ratings below are literal Chinese strings, so the language
    // has to be stored before a test builds any geometry or rows. TearDown clears the settings so
    // that the choice does not outlive the test.
    void SetUp() override { storeLanguage(u"zh-Hans"_s); }
    void TearDown() override { TestEnvironment::clearSettings(); }
};

// Days from `first` (local midnight in Berlin) with their scores, as a past-days window holds them.
QList<DailyQualityScore> days(const QDate &first, const QList<double> &scores)
{
    // Each start is worked out from the calendar date instead of by adding 24 hours, so a clock
    // change leaves neighbours 23 or 25 hours apart. 31 March 2024 starts at 23:00 UTC on the
    // 30th, but 1 April starts at 22:00 UTC on the 31st.
    QList<DailyQualityScore> list;
    for (qsizetype i = 0; i < scores.size(); ++i)
        list.append({first.addDays(i).startOfDay(kBerlin).toUTC(), scores[i]});
    return list;
}

QPointF bezier(const TrendChartSegment &segment, double t)
{
    // The cubic Bézier formula for t from 0 to 1: t = 0 gives the start, t = 1 the end. The four
    // weights add up to 1, and at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    const double u = 1 - t;
    return u * u * u * segment.start + 3 * u * u * t * segment.control1 + 3 * u * t * t * segment.control2
        + t * t * t * segment.end;
}

QStringList colours(const TrendChartGeometry &geometry)
{
    // Kept in point order, so one comparison checks both the number of points and the colour of
    // each.
    QStringList list;
    for (const TrendChartPoint &point : geometry.points)
        list << point.color;
    return list;
}

QStringList labels(const QList<ChartAxisMark> &marks)
{
    QStringList list;
    for (const ChartAxisMark &mark : marks)
        list << mark.label;
    return list;
}

TEST_F(StatisticsChartGeometry, AWeekWithEmptyDaysDrawsEveryDayAndTheEmptyOnesRedOnTheZeroLine)
{
    const QDate first(2024, 12, 9);
    // Seven points leave six gaps of 100 units over the width of 600. The zeros stand at indices
    // 0, 2, 4 and 5, including both a lone empty day and two in a row.
    const TrendChartGeometry week = dailyTrendGeometry(days(first, {0, 85, 0, 70, 0, 0, 90}), kPlot, kBerlin);
    ASSERT_EQ(week.points.size(), 7);
    EXPECT_EQ(colours(week), QStringList({u"red"_s, u"green"_s, u"red"_s, u"orange"_s, u"red"_s, u"red"_s, u"green"_s}));
    // A zero score lies on the bottom edge, which is the full plot height because y grows
    // downwards.
    for (int i : {0, 2, 4, 5})
        EXPECT_DOUBLE_EQ(week.points[i].position.y(), kPlot.height()) << i;
    EXPECT_DOUBLE_EQ(week.points[0].position.x(), 0);
    EXPECT_DOUBLE_EQ(week.points[6].position.x(), kPlot.width());
    EXPECT_DOUBLE_EQ(week.points[3].position.x(), kPlot.width() / 2);
    // A score of 85 is 15 points below the top: 200 * 0.15 = 30.
    EXPECT_DOUBLE_EQ(week.points[1].position.y(), kPlot.height() * 0.15);

    // Each piece of the curve joins neighbours and takes the colour of the point it starts from.
    ASSERT_EQ(week.segments.size(), 6);
    // Comparing the ends exactly with the points proves that the curve has no gaps; the last point
    // only ends a piece, so its colour is used by none.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(week.segments[i].start, week.points[i].position);
        EXPECT_EQ(week.segments[i].end, week.points[i + 1].position);
        EXPECT_EQ(week.segments[i].color, week.points[i].color) << i;
    }

    // One mark a day, labelled by abbreviated month and day; the vertical marks are fixed.
    ASSERT_EQ(week.horizontalMarks.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_DOUBLE_EQ(week.horizontalMarks[i].position, week.points[i].position.x());
        // The label is expected for the Berlin day. The stored instant is 23:00 UTC of the day
        // before, so a label formatted in UTC would be one day early.
        EXPECT_EQ(week.horizontalMarks[i].label,
                  localizedDateFromTemplate(first.addDays(i).startOfDay(kBerlin), u"MMMd"_s, kBerlin));
    }
    EXPECT_EQ(labels(week.verticalMarks), QStringList({u"0"_s, u"25"_s, u"50"_s, u"75"_s, u"100"_s}));
    // Tops down from the plot height: the label 0 sits at y 200, 25 at 150, and 100 at y 0.
    const QList<double> heights{200, 150, 100, 50, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(week.verticalMarks[i].position, heights[i]);
}

TEST_F(StatisticsChartGeometry, PointsTakeTheirScoreBand)
{
    // The lower limits belong to their band: 80 is green and 60 orange. 79.9 and 59.9 fall in the
    // band below, so the score is compared without rounding first.
    const TrendChartGeometry chart = dailyTrendGeometry(days({2024, 3, 1}, {80, 79.9, 60, 59.9, 100, 0}), kPlot, kBerlin);
    EXPECT_EQ(colours(chart), QStringList({u"green"_s, u"orange"_s, u"orange"_s, u"red"_s, u"green"_s, u"red"_s}));
}

// A Catmull-Rom curve through 0, 100, 100, 0 … overshoots; the monotone one stays between the heights of
// each piece's ends, so inside the plot.
TEST_F(StatisticsChartGeometry, TheCurvePassesThroughEveryPointAndNeverLeavesZeroToHundred)
{
    // The scores mix full-height jumps, a flat pair at 100 and small steps near both limits, the
    // places where a smoothed curve is most likely to swing past its points.
    const TrendChartGeometry chart =
        sessionTrendGeometry({0, 100, 100, 0, 60, 100, 0, 5, 95, 100}, kPlot);
    ASSERT_EQ(chart.segments.size(), 9);
    for (const TrendChartSegment &segment : chart.segments) {
        // A piece may rise or fall, so its ends are sorted first. As y grows downwards, `low` is
        // the end with the higher score.
        const double low = std::min(segment.start.y(), segment.end.y());
        const double high = std::max(segment.start.y(), segment.end.y());
        // 51 samples a piece, both ends included. The 1e-9 margin absorbs floating-point rounding
        // only. The x checks also keep a piece from bulging sideways into its neighbour.
        for (int step = 0; step <= 50; ++step) {
            const QPointF point = bezier(segment, step / 50.0);
            EXPECT_GE(point.y(), low - 1e-9);
            EXPECT_LE(point.y(), high + 1e-9);
            EXPECT_GE(point.x(), segment.start.x() - 1e-9);
            EXPECT_LE(point.x(), segment.end.x() + 1e-9);
        }
    }
    // Flat stretches stay flat.
    EXPECT_DOUBLE_EQ(chart.segments[1].control1.y(), 0);
    // Segment 1 joins the two scores of 100, both at y 0. A Bézier curve stays within the hull of
    // its four points, so with both control points at y 0 as well it cannot leave that line.
    EXPECT_DOUBLE_EQ(chart.segments[1].control2.y(), 0);
}

TEST_F(StatisticsChartGeometry, SessionChartNumbersTheSessionsFromOne)
{
    // One session has no span to spread over, so it goes in the middle, at x 300, and there is no
    // neighbour to draw a curve to.
    const TrendChartGeometry one = sessionTrendGeometry({72}, kPlot);
    ASSERT_EQ(one.points.size(), 1);
    EXPECT_TRUE(one.segments.isEmpty());
    EXPECT_DOUBLE_EQ(one.points[0].position.x(), kPlot.width() / 2);
    EXPECT_EQ(labels(one.horizontalMarks), QStringList({u"第1次"_s}));

    // At most ten marks: every second of twenty sessions, every fifth of thirty.
    const TrendChartGeometry twenty = sessionTrendGeometry(QList<double>(20, 80), kPlot);
    // With a step of 2 the marks stand at indices 0, 2, … 18 and read 1, 3, … 19. The tenth mark
    // is therefore the 19th session, and the second mark shares its x with the third point.
    EXPECT_EQ(twenty.points.size(), 20);
    EXPECT_EQ(twenty.horizontalMarks.size(), 10);
    EXPECT_EQ(twenty.horizontalMarks[9].label, u"第19次"_s);
    EXPECT_DOUBLE_EQ(twenty.horizontalMarks[1].position, twenty.points[2].position.x());
    // A step of 3 would also keep to ten marks for thirty sessions, but the expected step is 5:
    // indices 0 to 25, labelled 1 to 26, six marks in all.
    EXPECT_EQ(labels(sessionTrendGeometry(QList<double>(30, 80), kPlot).horizontalMarks),
              QStringList({u"第1次"_s, u"第6次"_s, u"第11次"_s, u"第16次"_s, u"第21次"_s, u"第26次"_s}));
    EXPECT_EQ(labels(sessionTrendGeometry({1, 2, 3}, kPlot).horizontalMarks),
              QStringList({u"第1次"_s, u"第2次"_s, u"第3次"_s}));

    // Without sessions the score scale still stands, so an empty chart keeps its five vertical
    // marks.
    const TrendChartGeometry none = sessionTrendGeometry({}, kPlot);
    EXPECT_TRUE(none.points.isEmpty());
    EXPECT_TRUE(none.horizontalMarks.isEmpty());
    EXPECT_EQ(none.verticalMarks.size(), 5);
}

// Thirty days from 21 November, across a month's end: the marks fall every 5 days and read as days of
// the month.
TEST_F(StatisticsChartGeometry, MonthlyMarksFallEveryFiveDays)
{
    // The window runs from 21 November to 20 December. Indices 0 and 5 are 21 and 26 November, and
    // index 10 is 1 December, where the labels start again from 1.
    const TrendChartGeometry month = monthlyTrendGeometry(days({2024, 11, 21}, QList<double>(30, 50)), kPlot, kBerlin);
    EXPECT_EQ(month.points.size(), 30);
    EXPECT_EQ(labels(month.horizontalMarks),
              QStringList({u"21"_s, u"26"_s, u"1"_s, u"6"_s, u"11"_s, u"16"_s}));
    for (int i = 0; i < month.horizontalMarks.size(); ++i)
        EXPECT_DOUBLE_EQ(month.horizontalMarks[i].position, month.points[5 * i].position.x());

    // Days go by the calendar: the 23-hour day of the clock change in spring is a whole day wide.
    const TrendChartGeometry spring = dailyTrendGeometry(days({2024, 3, 30}, {50, 50, 50}), kPlot, kBerlin);
    // The window is 30 March to 1 April, with the short day in the middle. Measured in elapsed
    // hours, the second point would be at 600 * 24 / 47, about 306, instead of 300.
    EXPECT_DOUBLE_EQ(spring.points[1].position.x(), kPlot.width() / 2);
}

// The percentage is right only for durations that total 360 s. Other tests pass other totals: 600
// s gives about 167 %, yet a sweep of 360 degrees is expected, so sectors must be sized from
// durations, not from this field.
QList<PostureDistributionData> distribution(const QList<std::pair<PostureType, double>> &durations)
{
    QList<PostureDistributionData> data;
    for (const auto &[type, duration] : durations)
        data.append({QUuid::createUuid(), type, duration, duration / 3.6});
    return data;
}

TEST_F(StatisticsChartGeometry, TheRingSizesSectorsByDurationAndFindsThemByAngleAndRadius)
{
    // The durations total 360 s, so one second is one degree: the sectors cover 0 to 90, 90 to 180
    // and 180 to 360, in the order of the data.
    const RingGeometry ring = postureRingGeometry(
        distribution({{PostureType::lookingUp, 90}, {PostureType::lookingStraight, 90}, {PostureType::lookingDownSlight, 180}}),
        200, std::nullopt);
    EXPECT_EQ(ring.centre, QPointF(100, 100));
    EXPECT_DOUBLE_EQ(ring.outerRadius, 100);
    EXPECT_DOUBLE_EQ(ring.innerRadius, 50);
    ASSERT_EQ(ring.sectors.size(), 3);
    EXPECT_DOUBLE_EQ(ring.sectors[1].startAngle, 90);
    EXPECT_DOUBLE_EQ(ring.sectors[2].sweepAngle, 180);
    for (const RingSector &sector : ring.sectors) {
        EXPECT_FALSE(sector.path.isEmpty());
        EXPECT_DOUBLE_EQ(sector.opacity, 1);
        EXPECT_EQ(sector.color, sector.type.color());
    }

    // Angles clockwise from the top, at the middle of the ring's width.
    const auto at = [&ring](double angle, double radius) {
        // Sine gives x and minus cosine gives y, because angle 0 points up and y grows downwards.
        // 45 degrees at radius 75 becomes about (153, 47), in the upper right quarter.
        const double radians = angle * M_PI / 180;
        return postureAt(ring, {100 + radius * std::sin(radians), 100 - radius * std::cos(radians)});
    };
    EXPECT_EQ(at(45, 75), PostureType::lookingUp);
    EXPECT_EQ(at(135, 75), PostureType::lookingStraight);
    EXPECT_EQ(at(270, 75), PostureType::lookingDownSlight);
    // These two lie either side of the seam at the top, one just inside the outer radius of 100
    // and the other just outside the inner radius of 50.
    EXPECT_EQ(at(359, 99), PostureType::lookingDownSlight);
    EXPECT_EQ(at(0.5, 51), PostureType::lookingUp);
    EXPECT_EQ(at(45, 40), std::nullopt) << "in the hole";
    EXPECT_EQ(at(45, 101), std::nullopt) << "outside";
    // The centre has no angle of its own; it has to be rejected by its radius of 0.
    EXPECT_EQ(postureAt(ring, {100, 100}), std::nullopt);
}

TEST_F(StatisticsChartGeometry, OnePostureMakesAFullRing)
{
    const RingGeometry ring = postureRingGeometry(distribution({{PostureType::lookingStraight, 600}}), 250, std::nullopt);
    ASSERT_EQ(ring.sectors.size(), 1);
    // A sweep of 360 degrees cannot be one ordinary arc: its start and end would coincide, and an
    // SVG arc with equal end points is not drawn. Hence the whole circles expected of the path.
    EXPECT_DOUBLE_EQ(ring.sectors[0].sweepAngle, 360);
    // Two closed circles, the outer and the hole.
    EXPECT_EQ(ring.sectors[0].path.count(u'M'), 2);
    EXPECT_EQ(ring.sectors[0].path.count(u'Z'), 2);
    // Radius 100 lies within the ring of outer radius 125. The walk starts at 0, so the place
    // where the sweep begins and ends is tested too.
    for (double angle = 0; angle < 360; angle += 30) {
        const double radians = angle * M_PI / 180;
        EXPECT_EQ(postureAt(ring, {125 + 100 * std::sin(radians), 125 - 100 * std::cos(radians)}),
                  PostureType::lookingStraight)
            << angle;
    }
}

TEST_F(StatisticsChartGeometry, ASelectionFadesTheOtherSectors)
{
    const auto data = distribution({{PostureType::lookingStraight, 300}, {PostureType::lookingDownEmergency, 100}});
    // Rebuilds the ring from the same data for each selection, so the selection alone can account
    // for a change in opacity.
    const auto opacities = [&data](std::optional<PostureType> selected) {
        QList<double> list;
        for (const RingSector &sector : postureRingGeometry(data, 200, selected).sectors)
            list << sector.opacity;
        return list;
    };
    EXPECT_EQ(opacities(std::nullopt), QList<double>({1, 1}));
    EXPECT_EQ(opacities(PostureType::lookingDownEmergency), QList<double>({0.3, 1}));
    // A selection without a sector still counts as a selection: both sectors fade, and the ring
    // does not fall back to full opacity.
    EXPECT_EQ(opacities(PostureType::lookingUp), QList<double>({0.3, 0.3})) << "not in the data";
}

TEST_F(StatisticsChartGeometry, ASessionsSectorsAreItsPosturesWithTime)
{
    // The five numbers are percentages of the session's duration, so 100 % of 600 s is 600 s. The
    // four postures at 0 % get no sector.
    const CervicalSessionSummary straight = storedSession(u"s"_s, QDateTime::currentDateTimeUtc(), 600, {0, 100, 0, 0, 0});
    const QList<PostureDistributionData> one = sessionPostureDistribution(straight);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].type, PostureType::lookingStraight);
    EXPECT_DOUBLE_EQ(one[0].duration, 600);

    // The shifted classes: less than ten percent down is slight, slightly down moderate.
    const QList<PostureDistributionData> mixed =
        sessionPostureDistribution(storedSession(u"m"_s, QDateTime::currentDateTimeUtc(), 100, {0, 50, 30, 20, 0}));
    // Looking up and the last class have no time and are dropped, so index 1 holds the third
    // percentage. In a session of 100 s, percentages and seconds are the same number.
    ASSERT_EQ(mixed.size(), 3);
    EXPECT_EQ(mixed[1].type, PostureType::lookingDownSlight);
    EXPECT_DOUBLE_EQ(mixed[1].percentage, 30);
    EXPECT_EQ(mixed[2].type, PostureType::lookingDownModerate);
    EXPECT_DOUBLE_EQ(mixed[2].duration, 20);
}

TEST_F(StatisticsChartGeometry, TheGaugeRoundsTheTextButColoursAndRatesTheScore)
{
    // The sweep is the score times 3.6. At 79.6 the text says 80 but the colour stays orange, and
    // 89.99 reads 90 but keeps the rating below the top one: limits are tested on the score
    // itself.
    const struct {
        double score;
        double sweep;
        const char16_t *text;
        const char16_t *color;
        const char16_t *rating;
    } cases[] = {
        {79.6, 286.56, u"80", u"orange", u"一般"}, {72, 259.2, u"72", u"orange", u"一般"},
        {100, 360, u"100", u"green", u"优秀"},     {0, 0, u"0", u"red", u"需改进"},
        {89.99, 323.964, u"90", u"green", u"良好"},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.score);
        const GaugeGeometry gauge = qualityGaugeGeometry(item.score);
        EXPECT_NEAR(gauge.sweepAngle, item.sweep, 1e-9);
        EXPECT_EQ(gauge.scoreText, QString::fromUtf16(item.text));
        EXPECT_EQ(gauge.color, QString::fromUtf16(item.color));
        EXPECT_EQ(gauge.rating, QString::fromUtf16(item.rating));
    }
    // NaN would otherwise carry through the multiplication into the drawing, and 150 would give
    // 540 degrees, so the sweep is kept between nothing and one full circle.
    EXPECT_DOUBLE_EQ(qualityGaugeGeometry(std::numeric_limits<double>::quiet_NaN()).sweepAngle, 0);
    EXPECT_DOUBLE_EQ(qualityGaugeGeometry(150).sweepAngle, 360);
}

PostureSummaryRowData row(const char16_t *title, const QString &duration, double percentage, const char16_t *color)
{
    return {QString::fromUtf16(title), duration, percentage, QString::fromUtf16(color)};
}

TEST_F(StatisticsChartGeometry, PeriodRowsShareTheTotalDuration)
{
    // Two sessions of today: 1800 s, up 180, straight 900, less than ten 360, slightly 270, emergency 90.
    TodayStatistic today;
    today.totalDuration = 1800;
    today.sessionCount = 2;
    // The sessions have null start times, since the rows need only durations and percentages.
    // Their lengths differ, so the rows have to add up seconds across sessions: 10 % of 1000 and
    // of 800 make 180 s, a tenth of 1800.
    today.sessions = {{storedSession(u"a"_s, {}, 1000, {10, 50, 20, 15, 5})},
                      {storedSession(u"b"_s, {}, 800, {10, 50, 20, 15, 5})}};
    EXPECT_EQ(periodPostureRows(today),
              QList<PostureSummaryRowData>({row(u"抬头", u"3分 00秒"_s, 10, u"blue"),
                                            row(u"平视", u"15分 00秒"_s, 50, u"teal"),
                                            row(u"轻微低头", u"6分 00秒"_s, 20, u"orange"),
                                            row(u"中度低头", u"4分 30秒"_s, 15, u"pink"),
                                            row(u"严重低头", u"1分 30秒"_s, 5, u"red")}));

    // Past days sum their days; time without a head counts in no row; no total gives 0 %.
    PastDaysStatistic week;
    // Two equal days give 2 * 400 = 800 s straight and 2 * 100 = 200 s in the last class, which is
    // 80 % and 20 % of 1000 s.
    week.totalDuration = 1000;
    CervicalDailyStatistic day;
    day.lookingStraightTime = 400;
    day.cervicalSpineEmergencyTime = 100;
    week.dailyStats = {day, day};
    const QList<PostureSummaryRowData> rows = periodPostureRows(week);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_DOUBLE_EQ(rows[1].percentage, 80);
    EXPECT_DOUBLE_EQ(rows[4].percentage, 20);
    // A posture without time keeps its row here, unlike in the ring, so the row indices stay
    // fixed.
    EXPECT_EQ(rows[0].duration, u"0分 00秒"_s);
    // The days still hold time while the total is 0, so a plain division would give infinity; each
    // row must read 0 instead.
    week.totalDuration = 0;
    for (const PostureSummaryRowData &zero : periodPostureRows(week))
        EXPECT_DOUBLE_EQ(zero.percentage, 0);
}

TEST_F(StatisticsChartGeometry, ASessionsRowsAndCards)
{
    const CervicalSessionSummary straight = storedSession(u"s"_s, {}, 600, {0, 100, 0, 0, 0});
    const QList<PostureSummaryRowData> rows = sessionPostureRows(straight);
    ASSERT_EQ(rows.size(), 5);
    // A session's rows write durations without the space between minutes and seconds that the
    // period rows have, so the two expected formats are not interchangeable.
    EXPECT_EQ(rows[1], row(u"平视", u"10分00秒"_s, 100, u"teal"));
    EXPECT_EQ(rows[4], row(u"严重低头", u"0分00秒"_s, 0, u"red"));
    EXPECT_EQ(sessionSummaryCards(straight),
              QList<PostureSummaryRowData>({row(u"良好姿态时间", u"10分00秒"_s, 100, u"green"),
                                            row(u"轻微低头", u"0分00秒"_s, 0, u"orange"),
                                            row(u"不良姿态时间", u"0分00秒"_s, 0, u"red")}));
    // In 100 s, 25 and 15 percent make 40 s for the third card, while the fifth row of the same
    // session shows 15 s alone.
    const CervicalSessionSummary mixed = storedSession(u"m"_s, {}, 100, {10, 20, 30, 25, 15});
    // The red card sums moderate and severe, so it cannot carry the severe row's title.
    EXPECT_EQ(sessionSummaryCards(mixed)[2], row(u"不良姿态时间", u"0分40秒"_s, 40, u"red"));
    EXPECT_EQ(sessionPostureRows(mixed)[4], row(u"严重低头", u"0分15秒"_s, 15, u"red"));
}

TEST_F(StatisticsChartGeometry, DateRangeAndMinutes)
{
    PastDaysStatistic week;
    // Midnight in Berlin is 23:00 UTC of the day before. The text has to be formed in the given
    // zone, or it would read 12/8 - 12/14.
    week.startDate = QDate(2024, 12, 9).startOfDay(kBerlin).toUTC();
    week.endDate = QDate(2024, 12, 15).startOfDay(kBerlin).toUTC();
    EXPECT_EQ(pastDaysRangeText(week, kBerlin), u"12/9 - 12/15"_s);

    // Minutes are cut off, not rounded: 119.9 s is 1 and 59 s is 0. Infinity and NaN must be
    // caught before the conversion, which C++ leaves undefined for values an integer cannot hold,
    // and negative time counts as 0.
    const struct {
        double seconds;
        qint64 minutes;
    } cases[] = {{119.9, 1}, {59, 0}, {7260, 121}, {std::numeric_limits<double>::infinity(), 0},
                 {std::numeric_limits<double>::quiet_NaN(), 0}, {-60, 0}};
    for (const auto &item : cases)
        EXPECT_EQ(wholeMinutes(item.seconds), item.minutes) << item.seconds;
}

} // namespace
