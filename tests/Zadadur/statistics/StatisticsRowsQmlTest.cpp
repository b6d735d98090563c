// The statistics rows as the screens show them, and the screen model as QML reads it: its typed lists of
// sessions, its optional statistics and its timeframe. Texts are read in English.
#include "fakes/StatisticsFakes.h"
#include "StoredLanguage.h"
#include "localization/LocalizationManager.h"
#include "QmlTestHarness.h"
#include "shell/AppPalette.h"
#include "statistics/CervicalStatisticsScreenModel.h"
#include "statistics/PostureType.h"
#include "statistics/StatisticsFonts.h"
#include "statistics/StatisticsViewRules.h"
#include "system/StandardSettings.h"
#include "TestTime.h"

#include "TestEnvironment.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks that single rows, loaded straight from their QML files, turn numbers into the right text,
// colour and bar length, and that a model bound in inline QML delivers lists, optional values and
// an enum. Every harness collects the warnings of its own scene, and a test that loads one ends by
// expecting none. Start times are counted from this one fixed moment, which the calendar given to
// the model also reports as now, so "today" and "past 7 days" do not move with the clock of the
// machine.
const QDateTime kNow(QDate(2024, 3, 20), QTime(18, 0), kBerlin);

// The language is stored before a harness loads anything, since the expected texts are English
// literals. Clearing the settings afterwards keeps that choice from reaching tests that run later.
class StatisticsViews : public ::testing::Test
{
protected:
    void SetUp() override { storeLanguage(u"en"_s); }
    void TearDown() override { TestEnvironment::clearSettings(); }
};

// Wraps a summary with a fixed id and start, so a test varies only the length and the five shares.
// The shares come in the order up, straight, less than ten percent down, slightly down, emergency.
CervicalSessionDisplayModel displayModel(double duration, const PostureShares &shares)
{
    return {storedSession(u"row"_s, kNow, duration, shares)};
}

// Up 10, straight 50, less than ten percent down 20, slightly 10, emergency 10 score 72: orange.
TEST_F(StatisticsViews, TheSessionRowShowsStartDurationAndColouredScore)
{
    // 125.9 s must read "2 min 05 s": the fraction is dropped rather than rounded up to 06, and
    // the seconds are padded to two digits.
    QmlTestHarness harness;
    ASSERT_TRUE(harness.load(u"statistics/CervicalSessionRow.qml"_s,
                             {{u"session"_s, QVariant::fromValue(displayModel(125.9, {10, 50, 20, 10, 10}))},
                              {u"width"_s, 420}}));
    const AppPalette palette;
    EXPECT_EQ(harness.property(u"sessionRowScore"_s, "text").toString(), u"Posture quality 72.0%"_s);
    EXPECT_EQ(harness.property(u"sessionRowScore"_s, "color").value<QColor>(), palette.orange());
    EXPECT_EQ(harness.property(u"sessionRowDuration"_s, "text").toString(), u"Duration: 2 min 05 s"_s);
    const QString start = harness.property(u"sessionRowStart"_s, "text").toString();
    // The whole text is compared with the rule's own output, and only the date in front is pinned
    // as a literal. That way the row is shown to use the shared rule, while the rule itself cannot
    // drift to another date form unnoticed.
    EXPECT_EQ(start, StatisticsViewRules::sessionStartText(kNow));
    EXPECT_TRUE(start.startsWith(u"Mar 20, "_s)) << start.toStdString();
    EXPECT_TRUE(harness.property(u"sessionRowChevron"_s, "valid").toBool());
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();

    // Above 100 the row still says 100.0%, green; all zero says 0.0%, red.
    QmlTestHarness full;
    // The shares 30 and 80 add up to 110, so this covers the upper limit of the score.
    ASSERT_TRUE(full.load(u"statistics/CervicalSessionRow.qml"_s,
                          {{u"session"_s, QVariant::fromValue(displayModel(60, {30, 80, 0, 0, 0}))}}));
    EXPECT_EQ(full.property(u"sessionRowScore"_s, "text").toString(), u"Posture quality 100.0%"_s);
    EXPECT_EQ(full.property(u"sessionRowScore"_s, "color").value<QColor>(), palette.green());
    QmlTestHarness none;
    ASSERT_TRUE(none.load(u"statistics/CervicalSessionRow.qml"_s,
                          {{u"session"_s, QVariant::fromValue(displayModel(60, {0, 0, 0, 0, 0}))}}));
    EXPECT_EQ(none.property(u"sessionRowScore"_s, "text").toString(), u"Posture quality 0.0%"_s);
    EXPECT_EQ(none.property(u"sessionRowScore"_s, "color").value<QColor>(), palette.red());
}

TEST_F(StatisticsViews, ThePostureSummaryRowFillsItsBarToTheShare)
{
    // The label rounds the percentage but the bar does not: 12.4 reads "12%" while the fill is
    // 0.124 × 400 = 49.6 wide. The 0 and 100 rows cover both ends, an empty bar and one as wide as
    // its track.
    const struct {
        double percentage;
        const char16_t *text;
        double fill;
    } rows[] = {{12.4, u"3 min 00 s (12%)", 0.124}, {0, u"3 min 00 s (0%)", 0}, {100, u"3 min 00 s (100%)", 1}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.percentage);
        QmlTestHarness harness;
        ASSERT_TRUE(harness.load(u"statistics/PostureSummaryRow.qml"_s,
                                 {{u"title"_s, u"Straight"_s},
                                  {u"duration"_s, StatisticsViewRules::formatSummaryDuration(180)},
                                  {u"percentage"_s, row.percentage},
                                  {u"color"_s, QColor(Qt::blue)}},
                                 {400, 40}));
        EXPECT_EQ(harness.property(u"postureSummaryTitle"_s, "text").toString(), u"Straight"_s);
        EXPECT_EQ(harness.property(u"postureSummaryDuration"_s, "text").toString(), QString::fromUtf16(row.text));
        const double track = harness.property(u"postureSummaryTrack"_s, "width").toDouble();
        // The width of the track is pinned before the fill is measured against it. With a track of
        // width 0 the fill would match for every row and prove nothing.
        EXPECT_DOUBLE_EQ(track, 400);
        EXPECT_NEAR(harness.property(u"postureSummaryFill"_s, "width").toDouble(), row.fill * track, 1e-9);
        EXPECT_EQ(harness.property(u"postureSummaryFill"_s, "color").value<QColor>(), QColor(Qt::blue));
        EXPECT_EQ(harness.property(u"postureSummaryTrack"_s, "height").toDouble(), 6);
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
    }
}

// The colour roles the statistics hand to the views all name colours of the palette.
TEST_F(StatisticsViews, ColourRolesArePaletteColours)
{
    const AppPalette palette;
    QStringList roles;
    // Collects the role of each posture and those both score rules give for a low, a middle and a
    // high score. The roles are plain strings, so a misspelt one would compile and show up only
    // when looked up.
    for (PostureType type : PostureType::allCases())
        roles << type.color();
    for (double score : {0.0, 70.0, 90.0})
        roles << StatisticsViewRules::sessionQualityColor(score) << StatisticsViewRules::qualityScoreColor(score);
    for (const QString &role : roles)
        EXPECT_GT(palette.named(role).alpha(), 0) << role.toStdString();
    // The loop above asks only for a colour that is not fully transparent. These two compare the
    // looked-up colour itself, so a lookup that gave one visible colour for every name would fail
    // here.
    EXPECT_EQ(palette.named(u"teal"_s), palette.teal());
    EXPECT_EQ(palette.named(u"pink"_s), palette.pink());
}

TEST_F(StatisticsViews, FontsHaveFixedSizesAndWeights)
{
    const struct {
        QFont font;
        int size;
        QFont::Weight weight;
    } rows[] = {
        {StatisticsFonts::title(), 24, QFont::DemiBold}, {StatisticsFonts::heading(), 18, QFont::DemiBold},
        {StatisticsFonts::body(), 17, QFont::Normal},    {StatisticsFonts::detail(), 15, QFont::Normal},
        {StatisticsFonts::small(), 14, QFont::Normal},   {StatisticsFonts::caption(), 13, QFont::Normal},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(row.font.pixelSize(), row.size);
        EXPECT_EQ(row.font.weight(), row.weight) << row.size;
    }
    // Only the weight may change: title goes from DemiBold to Bold and stays at 24 pixels.
    EXPECT_EQ(StatisticsFonts::withWeight(StatisticsFonts::title(), QFont::Bold).weight(), QFont::Bold);
    EXPECT_EQ(StatisticsFonts::withWeight(StatisticsFonts::title(), QFont::Bold).pixelSize(), 24);
}

// A screen binds the model by its type: rows for the displayed sessions, the optional statistics as
// values or undefined, the timeframe written back.
TEST_F(StatisticsViews, QmlReadsTheScreenModelsTypedValues)
{
    // Twenty-five sessions lie forty days back, an hour apart and outside the 7-day period, and
    // one lies ten minutes before now. The newest is appended last, so finding it in the first row
    // shows that the rows do not follow the order of storing.
    auto repository = std::make_shared<FakeStatisticsRepository>();
    QList<CervicalSessionSummary> stored;
    for (int i = 0; i < 25; ++i)
        stored << scoredSession(u"s%1"_s.arg(i), kNow.addDays(-40).addSecs(-3600 * i), 600, 80);
    stored << scoredSession(u"today"_s, kNow.addSecs(-600), 600, 72);
    repository->set(stored);
    // The calendar is handed over as a function returning a fixed moment, zone and first weekday,
    // so the model's periods are the same on every run.
    CervicalStatisticsScreenModel model(repository,
                                        [] { return CervicalStatisticsCalendar{kNow, kBerlin, Qt::Monday}; });

    QmlTestHarness harness;
    // The root mirrors what the model exposes into plain properties that C++ can read back. A
    // missing statistic gives -1, which cannot be mistaken for a count of 0. The model travels as
    // a QObject pointer and is checked against the declared type when it is set on the required
    // property.
    QObject *root = harness.loadInline(R"(
        import QtQuick
        import Zadadur
        Column {
            id: root
            required property CervicalStatisticsScreenModel model
            property int rows: repeater.count
            property string firstRow: repeater.count > 0 ? repeater.itemAt(0).session.summary.sessionID : ""
            property bool hasToday: model.todayStatistic !== undefined
            property int todayCount: hasToday ? model.todayStatistic.sessionCount : -1
            property int weekDays: model.past7DaysStatistic !== undefined
                                   ? model.past7DaysStatistic.dailyQualityScores.length : -1
            property string titles: model.timeframes.map(t => L10n.tr(model.timeframeTitle(t))).join("|")
            Repeater {
                id: repeater
                model: root.model.displayedSessions
                delegate: CervicalSessionRow {
                    required property var modelData
                    session: modelData
                    width: 400
                }
            }
            function chooseWeek() { model.selectedTimeframe = 2 }
        }
    )", {{u"model"_s, QVariant::fromValue(static_cast<QObject *>(&model))}});
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->property("hasToday").toBool()) << "undefined before the first load";
    EXPECT_EQ(root->property("rows").toInt(), 0);

    model.reloadStatistics();
    // The load finishes later, so the values are read only after it has ended and the bindings
    // have settled.
    ASSERT_TRUE(harness.waitFor([&] { return !model.isLoading(); }));
    harness.settle();
    // 26 sessions are stored, but the displayed list stops at 20.
    EXPECT_EQ(root->property("rows").toInt(), 20);
    EXPECT_EQ(root->property("firstRow").toString(), u"today"_s);
    EXPECT_TRUE(root->property("hasToday").toBool());
    EXPECT_EQ(root->property("todayCount").toInt(), 1);
    // One entry for each of the seven days, although only today has a session.
    EXPECT_EQ(root->property("weekDays").toInt(), 7);
    EXPECT_EQ(root->property("titles").toString(), u"Sessions|Today|Week|Month"_s);
    // The QML function assigns the bare number 2, which must arrive in C++ as the week. Reordering
    // the enum would break such a write without a compile error.
    QMetaObject::invokeMethod(root, "chooseWeek");
    EXPECT_EQ(model.selectedTimeframe(), CervicalStatisticsScreenModel::Timeframe::week);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

} // namespace
