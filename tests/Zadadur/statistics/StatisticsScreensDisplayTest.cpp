// The statistics screens of the application on a real display (Xvfb), over the session database of the
// test's own data folder: screenshots of the four reports and of a session's detail (kept next to the
// test binary as statistics-<page>.png for a look), and the deletion of the only session down to the
// empty state and out of the database file.
#include "StatisticsViewTesting.h"
#include "TestEnvironment.h"
#include "statistics/CervicalDataStore.h"
#include "statistics/CervicalSessionRepository.h"
#include "statistics/CervicalStatisticsScreenModel.h"


using namespace Qt::StringLiterals;

namespace {

// A session of `minutes` that started `hoursAgo` hours ago, split over the five accounts by percent.
void storeSession(CervicalSessionRepository &repository, const QString &id, double hoursAgo, double minutes,
                  const std::array<double, 5> &shares)
{
    CervicalPostureTimeStats stats;
    CervicalTimeStats *accounts[] = {&stats.lookingUp, &stats.lookingStraight, &stats.lookingDownLessTenPercent,
                                     &stats.lookingDownSlightly, &stats.cervicalSpineEmergency};
    for (int i = 0; i < 5; ++i)
        accounts[i]->accumulate(shares[i] / 100 * minutes * 60, false);
    const QDateTime start = QDateTime::currentDateTime().addSecs(qint64(-hoursAgo * 3600));
    repository.upsertSession(id, stats, start, start.addSecs(qint64(minutes * 60)));
}

TEST(StatisticsScreensDisplay, ReportsDetailAndDeletion)
{
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    const auto store = CervicalDataStore::shared();
    CervicalSessionRepository repository(store);
    repository.deleteAll();
    // A few minutes ago and earlier today (the early one only when today is old enough), two and five
    // days back, and twenty days back.
    storeSession(repository, u"now"_s, 0.1, 25, {10, 55, 20, 10, 5});
    const double hoursToday = QTime(0, 0).secsTo(QTime::currentTime()) / 3600.0;
    if (hoursToday > 2)
        storeSession(repository, u"earlier"_s, 1.5, 40, {5, 40, 25, 20, 10});
    storeSession(repository, u"two-days"_s, 48, 30, {15, 70, 10, 5, 0});
    storeSession(repository, u"five-days"_s, 120, 60, {5, 30, 30, 20, 15});
    storeSession(repository, u"twenty-days"_s, 480, 45, {10, 60, 20, 10, 0});

    QmlTestHarness harness;
    auto *stack = qobject_cast<QQuickItem *>(harness.loadInline(R"(
        import QtQuick
        import QtQuick.Controls
        import Zadadur
        StackView {
            id: stack
            initialItem: CervicalStatisticsScreen {
                objectName: "screen"
                navigationStack: stack
            }
        }
    )", {}, {900, 1000}));
    ASSERT_NE(stack, nullptr);
    QObject *screen = harness.find(u"screen"_s);
    auto *model = screen->property("screenModel").value<CervicalStatisticsScreenModel *>();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(harness.waitFor([&] { return !model->isLoading(); }));
    ASSERT_TRUE(harness.waitForRendered());

    const QList<std::pair<CervicalStatisticsScreenModel::Timeframe, QString>> pages{
        {CervicalStatisticsScreenModel::Timeframe::session, u"session"_s},
        {CervicalStatisticsScreenModel::Timeframe::day, u"day"_s},
        {CervicalStatisticsScreenModel::Timeframe::week, u"week"_s},
        {CervicalStatisticsScreenModel::Timeframe::month, u"month"_s}};
    for (const auto &[timeframe, name] : pages) {
        model->setSelectedTimeframe(timeframe);
        ASSERT_TRUE(harness.waitForRendered());
        if (timeframe != CervicalStatisticsScreenModel::Timeframe::session)
            EXPECT_FALSE(visibleItems(stack, u"insightGridTitle"_s).isEmpty()) << name.toStdString();
        EXPECT_TRUE(harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/statistics-%1.png").arg(name)));
    }

    model->setSelectedTimeframe(CervicalStatisticsScreenModel::Timeframe::session);
    ASSERT_TRUE(harness.waitForRendered());
    clickItem(harness, visibleItems(stack, u"statisticsSessionRow"_s).value(0));
    waitForStack(harness, stack);
    ASSERT_EQ(stack->property("depth").toInt(), 2);
    ASSERT_TRUE(harness.waitForRendered());
    EXPECT_TRUE(harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/statistics-detail.png")));
    clickItem(harness, visibleItems(stack->property("currentItem").value<QQuickItem *>(), u"backButton"_s).value(0));
    waitForStack(harness, stack);
    ASSERT_TRUE(harness.waitFor([&] { return !model->isLoading(); }));

    // Down to one stored session, then delete it from its detail.
    repository.deleteAll();
    storeSession(repository, u"only"_s, 0.1, 10, {0, 100, 0, 0, 0});
    model->reloadStatistics();
    ASSERT_TRUE(harness.waitFor([&] { return !model->isLoading(); }));
    ASSERT_TRUE(harness.waitForRendered());
    clickItem(harness, visibleItems(stack, u"statisticsSessionRow"_s).value(0));
    waitForStack(harness, stack);
    auto *detail = stack->property("currentItem").value<QQuickItem *>();
    ASSERT_EQ(detail->property("summary").value<CervicalSessionSummary>().sessionID, u"only"_s);
    // The button lies below the fold: scroll the detail to its end.
    auto *flickable = visibleItems(detail, u"detailScroll"_s).value(0)->property("contentItem").value<QQuickItem *>();
    ASSERT_NE(flickable, nullptr);
    flickable->setProperty("contentY", flickable->property("contentHeight").toDouble() - flickable->height());
    ASSERT_TRUE(harness.waitForRendered());
    clickItem(harness, visibleItems(detail, u"deleteButton"_s).value(0));
    clickInPopup(harness, detail, u"deleteConfirmation"_s, u"confirmDeleteButton"_s);
    EXPECT_EQ(stack->property("depth").toInt(), 1);
    ASSERT_TRUE(harness.waitFor([&] { return !model->isLoading(); }));
    ASSERT_TRUE(harness.waitForRendered());
    EXPECT_EQ(visibleItems(stack, u"statisticsEmptyState"_s).size(), 1);
    EXPECT_TRUE(visibleItems(stack, u"statisticsSessionRow"_s).isEmpty());
    // The store holds its file exclusively while open: a repository of its own over it finds nothing.
    CervicalSessionRepository reader(store);
    EXPECT_TRUE(reader.fetchRecentSessions(0).isEmpty());
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

} // namespace
