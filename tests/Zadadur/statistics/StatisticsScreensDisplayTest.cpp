// The statistics screens of the application on a real display (Xvfb), over the session database of the
// test's own data folder: screenshots of the four reports and of a session's detail (kept next to the
// test binary as statistics-<page>.png for a look), and the deletion of the only session down to the
// empty state and out of the database file.
#include "StatisticsViewTesting.h"
#include "TestEnvironment.h"
#include "statistics/CervicalDataStore.h"
#include "statistics/CervicalStatisticsScreenModel.h"


using namespace Qt::StringLiterals;

namespace {

TEST(StatisticsScreensDisplay, ReportsDetailAndDeletion)
{
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    const auto store = CervicalDataStore::shared();
    CervicalSessionRepository repository(store);
    repository.deleteAll();
    storeSampleSessions(repository);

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
