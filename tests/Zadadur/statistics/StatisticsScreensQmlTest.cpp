// The statistics screen, its period pages and the session detail over a fake repository and a fixed
// calendar (Sunday 15 December 2024, 18:00 in the system's zone; weeks from Monday), offscreen, read in English.
#include "StatisticsViewTesting.h"
#include "fakes/StatisticsFakes.h"
#include "statistics/CervicalStatisticsScreenModel.h"
#include "statistics/PostureType.h"

#include "TestEnvironment.h"

#include <QAccessible>
#include <QSignalSpy>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The system's zone, in which the past-days summaries write their dates.
const QTimeZone kZone = QTimeZone::systemTimeZone();
// Set in the system's zone instead of a fixed one because the summaries write their dates in that
// zone. Expected texts such as "12/9 - 12/15" therefore hold whatever zone the machine runs in.
const QDateTime kMidDecemberEvening(QDate(2024, 12, 15), QTime(18, 0), kZone);

// A test fills the fake repository, makes a model over it, loads the screen, waits for the load
// and then picks a timeframe. The repository has to be filled or held before the screen is loaded,
// because showing the screen starts the first fetch. Tests declare the model before the harness,
// so the harness and its views are destroyed first and never hold a model that is gone.
class StatisticsScreens : public ::testing::Test
{
protected:
    void SetUp() override { storeLanguage(u"en"_s); }
    void TearDown() override { TestEnvironment::clearSettings(); }

    // Each call gives a new model over the same repository, so a test can start afresh on the
    // sessions it has stored. The fixed calendar makes an offset such as addDays(-3) fall on a
    // known date, here Thursday 12 December.
    std::unique_ptr<CervicalStatisticsScreenModel> makeModel()
    {
        return std::make_unique<CervicalStatisticsScreenModel>(
            repository, [] { return CervicalStatisticsCalendar{kMidDecemberEvening, kZone, Qt::Monday}; });
    }

    // The screen as the root of a stack, as the detail area holds it.
    QQuickItem *loadScreen(QmlTestHarness &harness, CervicalStatisticsScreenModel &model)
    {
        // The window is 3000 high so that twenty rows and a chart are laid out and visible without
        // scrolling. The model reaches the screen through the stack's required property, which
        // replaces the model the screen would otherwise use by the one over the fake repository.
        // The model is not owned here and must outlive the harness. A root that is no QQuickItem
        // gives null, which callers should assert on before they search it.
        QObject *root = harness.loadInline(R"(
            import QtQuick
            import QtQuick.Controls
            import Zadadur
            StackView {
                id: stack
                objectName: "stack"
                required property CervicalStatisticsScreenModel model
                initialItem: CervicalStatisticsScreen {
                    objectName: "screen"
                    screenModel: stack.model
                    navigationStack: stack
                }
            }
        )", {{u"model"_s, QVariant::fromValue(static_cast<QObject *>(&model))}}, {800, 3000});
        return qobject_cast<QQuickItem *>(root);
    }

    // Settling after the load gives the bindings time to follow the new values before items are
    // counted. A failed assertion leaves only this helper: the test is marked as failed but goes
    // on with its next line.
    void waitLoaded(QmlTestHarness &harness, CervicalStatisticsScreenModel &model)
    {
        ASSERT_TRUE(harness.waitFor([&] { return !model.isLoading(); }));
        harness.settle();
    }

    // Sets the timeframe on the model the screen itself holds, without a click on the picker. This
    // needs the screen to be loaded already under the object name "screen".
    static void choose(QmlTestHarness &harness, CervicalStatisticsScreenModel::Timeframe timeframe)
    {
        QObject *screen = harness.find(u"screen"_s);
        screen->property("screenModel").value<CervicalStatisticsScreenModel *>()->setSelectedTimeframe(timeframe);
        harness.settle();
    }

    // GoogleTest builds a new fixture for every test, so each test starts with a repository of its
    // own and with its counters unused.
    std::shared_ptr<FakeStatisticsRepository> repository = std::make_shared<FakeStatisticsRepository>();
};

TEST_F(StatisticsScreens, LoadsFirstThenShowsTheEmptyStateWithoutThePicker)
{
    // Holding the fetch keeps the model in its loading state until release() is called. Without it
    // the load could end before the loading label is looked for.
    repository->hold();
    auto model = makeModel();
    QmlTestHarness harness;
    QQuickItem *root = loadScreen(harness, *model);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(itemTexts(visibleItems(root, u"statisticsLoadingLabel"_s)), QStringList({u"Loading statistics..."_s}));
    EXPECT_TRUE(visibleItems(root, u"statisticsEmptyState"_s).isEmpty());
    repository->release();
    waitLoaded(harness, *model);

    EXPECT_TRUE(visibleItems(root, u"statisticsLoadingLabel"_s).isEmpty());
    EXPECT_EQ(itemTexts(visibleItems(root, u"statisticsEmptyTitle"_s)), QStringList({u"No Monitoring Data"_s}));
    EXPECT_EQ(itemTexts(visibleItems(root, u"statisticsEmptyMessage"_s)),
              QStringList({u"Start posture monitoring to collect data"_s}));
    // With nothing stored at all there is no period worth choosing, so the picker stays away. A
    // single old session is enough to bring it back, as a later test shows.
    EXPECT_TRUE(visibleItems(root, u"timeframePicker"_s).isEmpty());
    EXPECT_TRUE(visibleItems(root, u"statisticsErrorState"_s).isEmpty());
    // The title property carries the Chinese key and not its translation, so it stays the same
    // while the texts on the screen are read in English.
    EXPECT_EQ(root->property("currentItem").value<QObject *>()->property("navigationTitle").toString(), u"姿态统计"_s);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST_F(StatisticsScreens, AReadErrorShowsItsOwnStateInPlaceOfTheEmptyOne)
{
    // The failure is set before the screen loads, since the first fetch has to meet it. The tags
    // in the message check that text from an exception is shown as written: as rich text, "<b>"
    // would vanish from view and make the word bold.
    repository->setFailure([] { throw std::runtime_error("disk <b>gone</b>"); });
    auto model = makeModel();
    QmlTestHarness harness;
    // The failed read is expected to log a warning. Announcing it beforehand lets the test still
    // end on an empty list of warnings, so that any other warning counts as a failure.
    harness.expectWarning(u"fetch failed"_s);
    QQuickItem *root = loadScreen(harness, *model);
    waitLoaded(harness, *model);
    EXPECT_EQ(itemTexts(visibleItems(root, u"statisticsErrorMessage"_s)), QStringList({u"disk <b>gone</b>"_s}));
    EXPECT_EQ(visibleItems(root, u"statisticsErrorMessage"_s)[0]->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(visibleItems(root, u"statisticsErrorTitle"_s).size(), 1);
    EXPECT_TRUE(visibleItems(root, u"statisticsEmptyState"_s).isEmpty());
    EXPECT_TRUE(visibleItems(root, u"timeframePicker"_s).isEmpty());
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST_F(StatisticsScreens, TheSessionReportChartsAndListsTheTwentyNewest)
{
    QList<CervicalSessionSummary> stored;
    // Session i starts i + 1 hours before now and scores 50 + i, so id, age and score all tell the
    // same order: s00 is the newest with 50, s19 the twentieth with 69. The ten from s20 on must
    // not appear.
    for (int i = 0; i < 30; ++i)
        stored << scoredSession(u"s%1"_s.arg(i, 2, 10, QLatin1Char('0')), kMidDecemberEvening.addSecs(-3600 * (i + 1)), 600, 50 + i);
    repository->set(stored);
    auto model = makeModel();
    QmlTestHarness harness;
    QQuickItem *root = loadScreen(harness, *model);
    waitLoaded(harness, *model);

    EXPECT_EQ(visibleItems(root, u"timeframePicker"_s).size(), 1);
    const QList<QQuickItem *> rows = visibleItems(root, u"statisticsSessionRow"_s);
    ASSERT_EQ(rows.size(), 20);
    EXPECT_EQ(rows[0]->property("session").value<CervicalSessionDisplayModel>().summary.sessionID, u"s00"_s);
    EXPECT_EQ(rows[19]->property("session").value<CervicalSessionDisplayModel>().summary.sessionID, u"s19"_s);
    EXPECT_EQ(visibleItems(root, u"trendChartPoint"_s).size(), 20);
    // Segments join neighbouring points, so 20 points need 19.
    EXPECT_EQ(visibleItems(root, u"trendChartSegment"_s).size(), 19);
    // The axis runs over the full scale from 0 to 100 although the scores lie between 50 and 69.
    // An axis fitted to the data would make small differences look large.
    EXPECT_EQ(itemTexts(visibleItems(root, u"trendChartVerticalLabel"_s)),
              QStringList({u"0"_s, u"25"_s, u"50"_s, u"75"_s, u"100"_s}));
    EXPECT_EQ(itemTexts(visibleItems(root, u"trendChartHorizontalLabel"_s)).value(0), u"#1"_s);
    // The newest scores 50: red; the twentieth 69: orange.
    EXPECT_EQ(visibleItems(root, u"trendChartPoint"_s).value(0, root)->property("colorRole").toString(), u"red"_s);
    // The root serves as the default so that a missing point fails the comparison with an empty
    // role and does not crash on a null pointer.
    EXPECT_EQ(visibleItems(root, u"trendChartPoint"_s).value(19, root)->property("colorRole").toString(), u"orange"_s);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST_F(StatisticsScreens, PeriodReportsShowOnlyWhereTheirWindowHasSessions)
{
    // Thursday of this week, and forty days back.
    repository->set({scoredSession(u"thu"_s, kMidDecemberEvening.addDays(-3), 600, 90),
                     scoredSession(u"old"_s, kMidDecemberEvening.addDays(-40), 600, 70)});
    auto model = makeModel();
    QmlTestHarness harness;
    QQuickItem *root = loadScreen(harness, *model);
    waitLoaded(harness, *model);

    // No session lies on Sunday the 15th, so the day page shows neither cards nor rows nor
    // heading. The picker has to stay, or there would be no way from here to a period that has
    // data.
    choose(harness, CervicalStatisticsScreenModel::Timeframe::day);
    EXPECT_EQ(visibleItems(root, u"timeframePicker"_s).size(), 1);
    EXPECT_TRUE(visibleItems(root, u"insightGridTitle"_s).isEmpty());
    EXPECT_TRUE(visibleItems(root, u"statisticsSessionRow"_s).isEmpty());
    EXPECT_TRUE(visibleItems(root, u"todayDetailHeading"_s).isEmpty());

    // The window is the seven days ending today, 9 to 15 December, and holds the Thursday session
    // of the 12th. The trend has a point for every day, so one session still gives 7 points, and
    // each of the five postures has its row.
    choose(harness, CervicalStatisticsScreenModel::Timeframe::week);
    EXPECT_EQ(itemTexts(visibleItems(root, u"insightGridTitle"_s)), QStringList({u"Past 7 Days Overview"_s}));
    EXPECT_EQ(itemTexts(visibleItems(root, u"summaryDateRange"_s)), QStringList({u"12/9 - 12/15"_s}));
    EXPECT_EQ(itemTexts(visibleItems(root, u"trendChartTitle"_s)), QStringList({u"Weekly Trend"_s}));
    EXPECT_EQ(visibleItems(root, u"trendChartPoint"_s).size(), 7);
    EXPECT_EQ(visibleItems(root, u"summaryPostureRow"_s).size(), 5);

    // The month page draws 30 daily points but only 6 labels below them. The session of forty days
    // back, 5 November, lies outside this window too.
    choose(harness, CervicalStatisticsScreenModel::Timeframe::month);
    EXPECT_EQ(itemTexts(visibleItems(root, u"trendChartTitle"_s)), QStringList({u"Monthly Trend"_s}));
    EXPECT_EQ(visibleItems(root, u"trendChartPoint"_s).size(), 30);
    EXPECT_EQ(visibleItems(root, u"trendChartHorizontalLabel"_s).size(), 6);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST_F(StatisticsScreens, OnlyOldSessionsShowThePickerAndNothingInThePeriods)
{
    // The session report is bounded by a count and not by a date, so it still lists this session,
    // while every period page stays blank. The empty state is reserved for a store without any
    // session.
    repository->set({scoredSession(u"old"_s, kMidDecemberEvening.addDays(-40), 600, 70)});
    auto model = makeModel();
    QmlTestHarness harness;
    QQuickItem *root = loadScreen(harness, *model);
    waitLoaded(harness, *model);
    EXPECT_EQ(visibleItems(root, u"timeframePicker"_s).size(), 1);
    EXPECT_TRUE(visibleItems(root, u"statisticsEmptyState"_s).isEmpty());
    EXPECT_EQ(visibleItems(root, u"statisticsSessionRow"_s).size(), 1);
    for (auto timeframe : {CervicalStatisticsScreenModel::Timeframe::day, CervicalStatisticsScreenModel::Timeframe::week,
                           CervicalStatisticsScreenModel::Timeframe::month}) {
        choose(harness, timeframe);
        EXPECT_TRUE(visibleItems(root, u"insightGridTitle"_s).isEmpty()) << int(timeframe);
        EXPECT_TRUE(visibleItems(root, u"statisticsSessionRow"_s).isEmpty()) << int(timeframe);
    }
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

// Two sessions today, 1,800 s in all: up 180, straight 900, less than ten 360, slightly 270, emergency 90.
TEST_F(StatisticsScreens, TheDayReportSumsTodaysSessions)
{
    // Both sessions have the same shares, so the percentages stay the same whatever the weighting,
    // while the durations depend on the sum: 800 + 1000 = 1800 s. The later one is stored first,
    // so that the order of the rows can be told from the order of storing.
    repository->set({storedSession(u"late"_s, kMidDecemberEvening.addSecs(-1200), 800, {10, 50, 20, 15, 5}),
                     storedSession(u"early"_s, kMidDecemberEvening.addSecs(-7200), 1000, {10, 50, 20, 15, 5})});
    auto model = makeModel();
    QmlTestHarness harness;
    QQuickItem *root = loadScreen(harness, *model);
    waitLoaded(harness, *model);
    choose(harness, CervicalStatisticsScreenModel::Timeframe::day);

    // The third card counts slightly down and emergency, 15 + 5 = 20%, and the second counts up
    // and straight, 10 + 50 = 60%. The 20% spent less than ten percent down belongs to neither,
    // which is why the two do not add up to 100.
    EXPECT_EQ(itemTexts(visibleItems(root, u"insightGridTitle"_s)), QStringList({u"Today's Overview"_s}));
    EXPECT_EQ(itemTexts(visibleItems(root, u"insightCardValue"_s)),
              QStringList({u"30 min"_s, u"60.0%"_s, u"20.0%"_s, u"2 sessions"_s}));
    // Each duration is the posture's share of 1800 s: 15% is 270 s, written as "4 min 30 s".
    EXPECT_EQ(itemTexts(visibleItems(root, u"postureSummaryDuration"_s)),
              QStringList({u"3 min 00 s (10%)"_s, u"15 min 00 s (50%)"_s, u"6 min 00 s (20%)"_s,
                           u"4 min 30 s (15%)"_s, u"1 min 30 s (5%)"_s}));
    EXPECT_EQ(itemTexts(visibleItems(root, u"summaryTotalDuration"_s)), QStringList({u"Total: 30 min 00 s"_s}));
    EXPECT_EQ(itemTexts(visibleItems(root, u"summarySessionCount"_s)), QStringList({u"Sessions: 2"_s}));
    // A single day needs no range of dates; the week page does show one.
    EXPECT_TRUE(visibleItems(root, u"summaryDateRange"_s).isEmpty());
    // Today's sessions oldest first, in the chart and below the heading.
    EXPECT_EQ(visibleItems(root, u"trendChartPoint"_s).size(), 2);
    EXPECT_EQ(visibleItems(root, u"todayDetailHeading"_s).size(), 1);
    const QList<QQuickItem *> rows = visibleItems(root, u"statisticsSessionRow"_s);
    ASSERT_EQ(rows.size(), 2);
    // The day page runs from oldest to newest, the reverse of the session report, where the newest
    // comes first.
    EXPECT_EQ(rows[0]->property("session").value<CervicalSessionDisplayModel>().summary.sessionID, u"early"_s);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST_F(StatisticsScreens, CardsShowWholeMinutesAndOneDecimal)
{
    // The grid is loaded on its own, without a model, so that values on the edge of rounding can
    // be set directly. 119.9 s gives "1 min" because minutes are cut off and not rounded up, while
    // 62.345 becomes "62.3%" and 12.0 keeps its decimal.
    QmlTestHarness harness;
    QObject *grid = harness.load(u"statistics/InsightCardGrid.qml"_s,
                                 {{u"titleKey"_s, u"当日概览"_s},
                                  {u"totalDuration"_s, 119.9},
                                  {u"goodPosturePercentage"_s, 62.345},
                                  {u"badPosturePercentage"_s, 12.0},
                                  {u"sessionCount"_s, 0}});
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(itemTexts(visibleItems(qobject_cast<QQuickItem *>(grid), u"insightCardValue"_s)),
              QStringList({u"1 min"_s, u"62.3%"_s, u"12.0%"_s, u"0 sessions"_s}));
    // No trend is passed in, so no card may reserve or show a trend text.
    EXPECT_TRUE(visibleItems(qobject_cast<QQuickItem *>(grid), u"insightCardTrend"_s).isEmpty());
    // The count takes the singular where the language has one.
    grid->setProperty("sessionCount", 1);
    harness.settle();
    EXPECT_EQ(itemTexts(visibleItems(qobject_cast<QQuickItem *>(grid), u"insightCardValue"_s)).value(3), u"1 session"_s);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

// Opens the detail as the root of its own window, without a list or a stack around it. There is
// nothing to pop here, so these tests watch the sessionDeleted signal and the repository; the way
// back to the list is covered by the tests that use the whole screen.
class SessionDetail : public StatisticsScreens
{
protected:
    // The summary is handed over directly, so the repository needs to hold the session only where
    // a test deletes it or counts what is left. The check inside is an EXPECT because ASSERT
    // returns without a value and cannot be used in a function that returns one. Callers get null
    // if the root is no item.
    QQuickItem *openDetail(QmlTestHarness &harness, CervicalStatisticsScreenModel &model,
                           const CervicalSessionSummary &summary)
    {
        QObject *root = harness.load(u"statistics/CervicalSessionDetailScreen.qml"_s,
                                     {{u"summary"_s, QVariant::fromValue(summary)},
                                      {u"screenModel"_s, QVariant::fromValue(static_cast<QObject *>(&model))}},
                                     {800, 2400});
        EXPECT_TRUE(harness.waitForRendered());
        return qobject_cast<QQuickItem *>(root);
    }
};

TEST_F(SessionDetail, AnAllStraightSessionFillsTheGaugeAndTheRing)
{
    auto model = makeModel();
    QmlTestHarness harness;
    QQuickItem *detail = openDetail(harness, *model, storedSession(u"s"_s, kMidDecemberEvening, 600, {0, 100, 0, 0, 0}));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(itemTexts(visibleItems(detail, u"gaugeScore"_s)), QStringList({u"100"_s}));
    EXPECT_EQ(itemTexts(visibleItems(detail, u"gaugeRating"_s)), QStringList({u"Excellent"_s}));
    // A posture with a share of 0 gets no sector, so a single one closes the whole ring. The cards
    // and the five posture rows below keep their places even at 0.
    EXPECT_EQ(visibleItems(detail, u"ringSector"_s).size(), 1);
    // The line stays hidden until a posture is selected, which the press further down does.
    EXPECT_TRUE(visibleItems(detail, u"ringDetailLine"_s).isEmpty());
    EXPECT_EQ(itemTexts(visibleItems(detail, u"detailCardPercentage"_s)),
              QStringList({u"100.0%"_s, u"0.0%"_s, u"0.0%"_s}));
    EXPECT_EQ(itemTexts(visibleItems(detail, u"detailCardDuration"_s)),
              QStringList({u"10 min 00 s"_s, u"0 min 00 s"_s, u"0 min 00 s"_s}));
    EXPECT_EQ(visibleItems(detail, u"detailPostureRow"_s).size(), 5);
    // The red card sums moderate and severe: its title is none of the posture rows'.
    EXPECT_EQ(itemTexts(visibleItems(detail, u"detailCardTitle"_s)),
              QStringList({u"Good Posture Time"_s, u"Slightly Down"_s, u"Poor Posture Time"_s}));
    EXPECT_EQ(detail->property("navigationTitle").toString(), u"会话详情"_s);

    // A press on the ring selects its posture and shows the detail line.
    QQuickItem *ring = visibleItems(detail, u"ringArea"_s).value(0);
    ASSERT_NE(ring, nullptr);
    // The point lies at the middle of the width and a tenth of the height from the top, on the
    // band and not in the hole. It is mapped to the scene because QTest takes mouse positions in
    // window coordinates.
    const QPointF onRing = ring->mapToScene({ring->width() / 2, ring->height() * 0.1});
    QTest::mousePress(harness.window(), Qt::LeftButton, {}, onRing.toPoint());
    QTest::mouseRelease(harness.window(), Qt::LeftButton, {}, onRing.toPoint());
    harness.settle();
    // With one sector filling the circle, every angle belongs to straight, so the exact place
    // along the band does not matter.
    EXPECT_EQ(harness.property(u"detailRing"_s, "selectedPosture").toInt(), int(PostureType::lookingStraight));
    EXPECT_EQ(itemTexts(visibleItems(detail, u"ringDetailLabel"_s)), QStringList({u"Looking straight"_s}));
    EXPECT_EQ(itemTexts(visibleItems(detail, u"ringDetailValue"_s)), QStringList({u"10 min 00 s · 100.0%"_s}));
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST_F(SessionDetail, CancellingTheConfirmationDeletesNothing)
{
    const CervicalSessionSummary session = storedSession(u"s"_s, kMidDecemberEvening, 600, {0, 100, 0, 0, 0});
    repository->set({session});
    auto model = makeModel();
    QmlTestHarness harness;
    QQuickItem *detail = openDetail(harness, *model, session);
    // The signal is named by a string because it is declared in QML and has no C++ member to point
    // to. The spy has to be in place before the first click, or an early signal would be missed.
    QSignalSpy deleted(detail, SIGNAL(sessionDeleted()));
    clickItem(harness, visibleItems(detail, u"deleteButton"_s).value(0));
    // A popup is a QObject but not a QQuickItem, so it is found among the children of the detail
    // and not with visibleItems.
    QObject *confirmation = detail->findChild<QObject *>(u"deleteConfirmation"_s);
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(confirmation->property("visible").toBool());
    clickInPopup(harness, detail, u"deleteConfirmation"_s, u"cancelDeleteButton"_s);
    EXPECT_FALSE(confirmation->property("visible").toBool());
    // The flag has to fall together with the dialog. If it stayed true, the screen's state would
    // claim an open confirmation that nobody sees.
    EXPECT_FALSE(detail->property("isShowingDeleteConfirmation").toBool());
    // Three separate traces are checked: no call reached the repository, no signal went out, and
    // the session is still stored.
    EXPECT_EQ(repository->deletes(), 0);
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_EQ(repository->storedSessions().size(), 1);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST_F(SessionDetail, AFailedDeletionAlertsAndKeepsTheSession)
{
    const CervicalSessionSummary session = storedSession(u"s"_s, kMidDecemberEvening, 600, {0, 100, 0, 0, 0});
    repository->set({session});
    // The repository throws on deletion, again with tags in the message, to see that the alert
    // shows the text as written.
    repository->setDeleteFailure([] { throw std::runtime_error("save <i>failed</i>"); });
    auto model = makeModel();
    QmlTestHarness harness;
    QQuickItem *detail = openDetail(harness, *model, session);
    QSignalSpy deleted(detail, SIGNAL(sessionDeleted()));
    clickItem(harness, visibleItems(detail, u"deleteButton"_s).value(0));
    clickInPopup(harness, detail, u"deleteConfirmation"_s, u"confirmDeleteButton"_s);

    // The counter takes in the failed attempt as well, so it reads 1 while the session is still
    // stored. This shows that the deletion was really tried and not skipped.
    EXPECT_EQ(repository->deletes(), 1);
    QObject *alert = detail->findChild<QObject *>(u"deleteFailedAlert"_s);
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->property("visible").toBool());
    QObject *message = detail->findChild<QObject *>(u"deleteFailedMessage"_s);
    EXPECT_EQ(message->property("text").toString(), u"save <i>failed</i>"_s);
    EXPECT_EQ(message->property("textFormat").toInt(), Qt::PlainText);
    // The busy flag must be cleared on the failing path too, otherwise the detail would stay in
    // its deleting state after the alert is closed.
    EXPECT_FALSE(detail->property("isDeleting").toBool());
    EXPECT_EQ(repository->storedSessions().size(), 1);
    // The signal stands for a completed deletion. If it were sent here, a listener would leave the
    // detail of a session that still exists.
    EXPECT_EQ(deleted.count(), 0);
    clickInPopup(harness, detail, u"deleteFailedAlert"_s, u"deleteFailedOkButton"_s);
    EXPECT_FALSE(alert->property("visible").toBool());
    // Closing the alert clears the message. Both null and undefined are accepted, since either may
    // stand for "no message" in a QML property.
    EXPECT_TRUE(detail->property("deletionErrorMessage").isNull() || !detail->property("deletionErrorMessage").isValid());
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

// From the list to the detail and back: the deletion reloads once and pops, and the screen ends on its
// empty state; the chosen timeframe survives the return.
TEST_F(StatisticsScreens, DeletingTheOnlySessionReturnsToTheEmptyList)
{
    repository->set({storedSession(u"only"_s, kMidDecemberEvening.addSecs(-600), 600, {0, 100, 0, 0, 0})});
    auto model = makeModel();
    QmlTestHarness harness;
    QQuickItem *root = loadScreen(harness, *model);
    waitLoaded(harness, *model);
    // The day is chosen because it is not the timeframe the screen starts with. Had the return
    // reset the choice, the check at the end would see the session report.
    choose(harness, CervicalStatisticsScreenModel::Timeframe::day);
    clickItem(harness, visibleItems(root, u"statisticsSessionRow"_s).value(0));
    waitForStack(harness, root);
    EXPECT_EQ(root->property("depth").toInt(), 2);
    auto *detail = root->property("currentItem").value<QQuickItem *>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->property("summary").value<CervicalSessionSummary>().sessionID, u"only"_s);
    // Taken after the detail has opened, so that the first load is not counted among the fetches
    // the deletion causes.
    const int fetchesBefore = repository->started();
    QSignalSpy deleted(detail, SIGNAL(sessionDeleted()));

    clickItem(harness, visibleItems(detail, u"deleteButton"_s).value(0));
    clickInPopup(harness, detail, u"deleteConfirmation"_s, u"confirmDeleteButton"_s);
    EXPECT_EQ(repository->deletes(), 1);
    // The spy keeps its own count, so it can still be read once the stack has gone back to the
    // list.
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_EQ(root->property("depth").toInt(), 1);
    // The reload runs on after the pop. Looking for the empty state before it has ended could
    // still find the old row.
    waitLoaded(harness, *model);
    ASSERT_TRUE(harness.waitForRendered());
    // One reload from the deletion; the return to the root asks for another.
    EXPECT_GE(repository->started(), fetchesBefore + 1);
    EXPECT_TRUE(repository->storedSessions().isEmpty());
    EXPECT_EQ(visibleItems(root, u"statisticsEmptyState"_s).size(), 1);
    EXPECT_TRUE(visibleItems(root, u"statisticsSessionRow"_s).isEmpty());
    EXPECT_EQ(model->selectedTimeframe(), CervicalStatisticsScreenModel::Timeframe::day);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

// Returning from a detail without deleting reloads too.
TEST_F(StatisticsScreens, ReturningFromADetailReloads)
{
    repository->set({storedSession(u"only"_s, kMidDecemberEvening.addSecs(-600), 600, {0, 100, 0, 0, 0})});
    auto model = makeModel();
    QmlTestHarness harness;
    QQuickItem *root = loadScreen(harness, *model);
    waitLoaded(harness, *model);
    // Showing the screen has fetched exactly once. That number is the base for the check after the
    // return, which must find exactly one more.
    EXPECT_EQ(repository->started(), 1);
    clickItem(harness, visibleItems(root, u"statisticsSessionRow"_s).value(0));
    waitForStack(harness, root);
    auto *detail = root->property("currentItem").value<QQuickItem *>();
    clickItem(harness, visibleItems(detail, u"backButton"_s).value(0));
    waitForStack(harness, root);
    // The detail was left by its back button, so the depth is 1 again and the row must still be
    // there after the reload.
    EXPECT_EQ(root->property("depth").toInt(), 1);
    waitLoaded(harness, *model);
    EXPECT_EQ(repository->started(), 2);
    EXPECT_EQ(visibleItems(root, u"statisticsSessionRow"_s).size(), 1);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

// A keyboard or screen-reader user opens a session too: each row is a button in the focus chain, named by
// its three lines, and Enter or Space opens it.
TEST_F(StatisticsScreens, TheKeyboardOpensASessionRow)
{
    repository->set({storedSession(u"first"_s, kMidDecemberEvening.addSecs(-600), 600, {0, 100, 0, 0, 0}),
                     storedSession(u"second"_s, kMidDecemberEvening.addSecs(-7200), 600, {0, 100, 0, 0, 0})});
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // Every key gets its own model and window, because opening a session leaves the stack at
        // depth 2 and the next key has to start from the list.
        SCOPED_TRACE(key);
        auto model = makeModel();
        QmlTestHarness harness;
        QQuickItem *root = loadScreen(harness, *model);
        waitLoaded(harness, *model);
        const QList<QQuickItem *> links = visibleItems(root, u"sessionRowLink"_s);
        ASSERT_EQ(links.size(), 2);
        // Asks for the interface a screen reader would get. The second link is taken, the same one
        // the keyboard opens below.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(links[1]);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        const QString name = accessible->text(QAccessible::Name);
        QQuickItem *row = visibleItems(root, u"statisticsSessionRow"_s).value(1);
        for (const char *line : {"sessionRowStart", "sessionRowDuration", "sessionRowScore"}) {
            const QString text = itemTexts(visibleItems(row, QString::fromLatin1(line))).value(0);
            // An empty text is ruled out first, since contains() is true for an empty string and a
            // missing line would pass unnoticed.
            EXPECT_FALSE(text.isEmpty()) << line;
            EXPECT_TRUE(name.contains(text)) << line << ": " << name.toStdString();
        }

        // Tab moves from the first link to the second.
        harness.window()->requestActivate();
        // Active focus exists only in the active window. Without this wait the Tab could be sent
        // too early and hasActiveFocus() would be false.
        ASSERT_TRUE(QTest::qWaitForWindowActive(harness.window()));
        links[0]->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(harness.window(), Qt::Key_Tab);
        ASSERT_TRUE(links[1]->hasActiveFocus());
        QTest::keyClick(harness.window(), key);
        waitForStack(harness, root);
        ASSERT_EQ(root->property("depth").toInt(), 2);
        // Finding "second" shows that the key opened the focused row. A handler that always took
        // the first row would reach depth 2 as well and be caught only here.
        EXPECT_EQ(root->property("currentItem").value<QQuickItem *>()->property("summary").value<CervicalSessionSummary>().sessionID,
                  u"second"_s);
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
    }
}

} // namespace
