// The statistics screen model over a fake repository and a fixed calendar: its loading state, what it
// publishes from a load, and its failures.
#include "fakes/StatisticsFakes.h"
#include "ProcessThreads.h"
#include "statistics/CervicalDataStore.h"
#include "statistics/CervicalStatisticsScreenModel.h"
#include "TestTime.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Timeframe = CervicalStatisticsScreenModel::Timeframe;

namespace {

const QDateTime kNow(QDate(2024, 3, 20), QTime(18, 0), kBerlin);

CervicalStatisticsCalendar fixedCalendar()
{
    return {kNow, kBerlin, Qt::Monday};
}

// `count` sessions an hour apart, the newest `newestAgeDays` days before now; given oldest first, as no
// repository would.
QList<CervicalSessionSummary> sessions(int count, int newestAgeDays = 0)
{
    QList<CervicalSessionSummary> list;
    for (int i = count - 1; i >= 0; --i) {
        const QDateTime start = kNow.addDays(-newestAgeDays).addSecs(-3600 * (i + 1));
        list << scoredSession(u"s%1"_s.arg(i, 2, 10, QLatin1Char('0')), start, 600, 80);
    }
    return list;
}

class StatisticsScreenModel : public ::testing::Test
{
protected:
    std::unique_ptr<CervicalStatisticsScreenModel> makeModel()
    {
        return std::make_unique<CervicalStatisticsScreenModel>(repository, fixedCalendar);
    }
    bool loaded(const CervicalStatisticsScreenModel &model)
    {
        return QTest::qWaitFor([&] { return !model.isLoading(); });
    }

    std::shared_ptr<FakeStatisticsRepository> repository = std::make_shared<FakeStatisticsRepository>();
};

TEST_F(StatisticsScreenModel, ANewModelIsLoadingAndHoldsNothing)
{
    auto model = makeModel();
    EXPECT_TRUE(model->isLoading());
    EXPECT_EQ(model->selectedTimeframe(), Timeframe::session);
    EXPECT_TRUE(model->sessions().isEmpty());
    EXPECT_FALSE(model->todayStatistic() || model->past7DaysStatistic() || model->past30DaysStatistic());
    EXPECT_FALSE(model->hasStatistics());
    EXPECT_FALSE(model->loadError());
    // Reads run one after the other: once a reload has completed, any read the creation asked for has run.
    model->reloadStatistics();
    ASSERT_TRUE(loaded(*model));
    EXPECT_EQ(repository->started(), 1) << "creating the model reads nothing";
}

// 25 sessions: the list holds all of them newest first, the screen shows the 20 newest.
TEST_F(StatisticsScreenModel, AReloadGoesFromLoadingToLoaded)
{
    repository->set(sessions(25));
    auto model = makeModel();
    QSignalSpy loading(model.get(), &CervicalStatisticsScreenModel::isLoadingChanged);
    QSignalSpy sessionsChanged(model.get(), &CervicalStatisticsScreenModel::sessionsChanged);
    QSignalSpy hasStatistics(model.get(), &CervicalStatisticsScreenModel::hasStatisticsChanged);
    model->reloadStatistics();
    EXPECT_EQ(loading.count(), 1) << "said again although it was already loading";
    EXPECT_TRUE(model->isLoading());
    ASSERT_TRUE(loaded(*model));
    EXPECT_EQ(loading.count(), 2);
    EXPECT_EQ(sessionsChanged.count(), 1);
    EXPECT_EQ(hasStatistics.count(), 1);

    ASSERT_EQ(model->sessions().size(), 25);
    const QList<CervicalSessionDisplayModel> shown = model->displayedSessions();
    ASSERT_EQ(shown.size(), 20);
    EXPECT_EQ(shown.first().summary.sessionID, u"s00"_s);
    EXPECT_EQ(shown.last().summary.sessionID, u"s19"_s);
    EXPECT_EQ(shown, model->sessions().first(20));
    ASSERT_TRUE(model->todayStatistic());
    EXPECT_EQ(model->todayStatistic()->sessionCount, 18) << "from 00:00 to 17:00";
    ASSERT_TRUE(model->past7DaysStatistic() && model->past30DaysStatistic());
    EXPECT_EQ(model->past30DaysStatistic()->sessionCount, 25);
    EXPECT_TRUE(model->hasStatistics());

    // The same figures again publish nothing new but the end of loading.
    model->reloadStatistics();
    ASSERT_TRUE(loaded(*model));
    EXPECT_EQ(sessionsChanged.count(), 1);

    repository->set(sessions(20));
    model->reloadStatistics();
    ASSERT_TRUE(loaded(*model));
    EXPECT_EQ(model->displayedSessions(), model->sessions());
    EXPECT_EQ(model->displayedSessions().size(), 20);
}

TEST_F(StatisticsScreenModel, HasStatisticsCountsOldSessionsToo)
{
    auto model = makeModel();
    model->reloadStatistics();
    ASSERT_TRUE(loaded(*model));
    EXPECT_FALSE(model->hasStatistics()) << "an empty store";
    EXPECT_TRUE(model->sessions().isEmpty());

    repository->set(sessions(3, 40));
    model->reloadStatistics();
    ASSERT_TRUE(loaded(*model));
    EXPECT_FALSE(model->todayStatistic() || model->past7DaysStatistic() || model->past30DaysStatistic());
    EXPECT_TRUE(model->hasStatistics()) << "sessions more than 30 days back";
}

// A read that fails ends the loading once, publishes the error in place of "no data yet", and the next
// good read takes it away.
TEST_F(StatisticsScreenModel, AFailedReadPublishesItsError)
{
    repository->set(sessions(2));
    const CervicalDataStoreError error(CervicalDataStoreError::persistentStoreLoadFailed, u"database is locked"_s);
    repository->setFailure([error] { throw error; });
    auto model = makeModel();
    QSignalSpy loading(model.get(), &CervicalStatisticsScreenModel::isLoadingChanged);
    QSignalSpy loadError(model.get(), &CervicalStatisticsScreenModel::loadErrorChanged);
    model->reloadStatistics();
    ASSERT_TRUE(loaded(*model));
    EXPECT_EQ(loadError.count(), 1);
    EXPECT_EQ(model->loadError(), error.localizedDescription());
    EXPECT_EQ(model->property("loadError").toString(), error.localizedDescription());
    EXPECT_FALSE(model->hasStatistics());

    repository->setFailure(nullptr);
    model->reloadStatistics();
    ASSERT_TRUE(loaded(*model));
    // Reloads complete in order: the failed one's completions have all arrived by now.
    EXPECT_EQ(loading.count(), 4) << "one completion each";
    EXPECT_FALSE(model->loadError());
    EXPECT_EQ(model->property("loadError").toString(), QString());
    EXPECT_EQ(model->sessions().size(), 2);
}

// Reloads that overlap each end in their own completion; the last one leaves the newest figures. A model
// gone before its completion is left alone while the load finishes.
TEST_F(StatisticsScreenModel, OverlappingReloadsAndAModelGoneBeforeItsCompletion)
{
    auto model = makeModel();
    repository->hold();
    model->reloadStatistics();
    ASSERT_TRUE(QTest::qWaitFor([&] { return repository->started() == 1; }));
    repository->set(sessions(4));
    model->reloadStatistics();
    repository->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return repository->finished() == 2; }));
    ASSERT_TRUE(loaded(*model));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->sessions().size() == 4; }));
    EXPECT_FALSE(model->isLoading());

    repository->hold();
    model->reloadStatistics();
    ASSERT_TRUE(QTest::qWaitFor([&] { return repository->started() == 3; }));
    model.reset();
    repository->release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return repository->finished() == 3; }));
    // The load's last step, on the main thread, lets go of its queue: the queue's thread then ends.
    EXPECT_TRUE(QTest::qWaitFor([] { return threadsNamed("CervicalStatistics") == 0; }));
}

TEST_F(StatisticsScreenModel, TheTimeframeIsTheUsersAndSurvivesReloads)
{
    EXPECT_EQ(CervicalStatisticsScreenModel::allTimeframes(),
              (std::array{Timeframe::session, Timeframe::day, Timeframe::week, Timeframe::month}));
    const QStringList titles{u"单次会话"_s, u"当天报告"_s, u"周报告"_s, u"月报告"_s};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(CervicalStatisticsScreenModel::timeframeTitle(CervicalStatisticsScreenModel::allTimeframes()[i]),
                  titles[qsizetype(i)]);

    auto model = makeModel();
    QSignalSpy changed(model.get(), &CervicalStatisticsScreenModel::selectedTimeframeChanged);
    model->setSelectedTimeframe(Timeframe::week);
    model->setSelectedTimeframe(Timeframe::week);
    EXPECT_EQ(changed.count(), 1);
    model->reloadStatistics();
    ASSERT_TRUE(loaded(*model));
    EXPECT_EQ(model->selectedTimeframe(), Timeframe::week);
}

} // namespace
