// The aggregation model's loads: the real repository on an in-memory database, and a fake one that fails
// or holds its fetches. Completions arrive on the main thread, so the tests let its events run.
#include "fakes/StatisticsFakes.h"
#include "statistics/CervicalDataStore.h"
#include "statistics/CervicalSessionRepository.h"
#include "statistics/CervicalStatisticsViewModel.h"
#include "TestTime.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kNow(QDate(2024, 9, 20), QTime(12, 0), kSantiago);

CervicalStatisticsCalendar fixedCalendar()
{
    return {kNow, kSantiago, Qt::Monday};
}

// Records what the diagnostics say while it lives.
class WarningRecorder
{
public:
    WarningRecorder()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler(&record);
    }
    ~WarningRecorder() { qInstallMessageHandler(m_previous); }
    QStringList messages() const { return s_messages; }

private:
    static void record(QtMsgType, const QMessageLogContext &, const QString &message) { s_messages << message; }
    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

struct Completions {
    int count = 0;
    bool onMainThread = true;
    std::optional<QString> loadError;
    qsizetype sessionCount = -1;
};

std::function<void(const CervicalStatisticsResult &)> recordInto(Completions &completions)
{
    return [&completions](const CervicalStatisticsResult &result) {
        ++completions.count;
        completions.onMainThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
        completions.loadError = result.loadError;
        completions.sessionCount = result.sessions.size();
    };
}

// Stores one session of 100 s (80 % straight) every `spacing` back from a minute before now.
void storeSessions(CervicalDataStore &store, int count, qint64 spacingSeconds)
{
    store.perform([&](QSqlDatabase &database) {
        QSqlQuery insert(database);
        insert.prepare(u"INSERT INTO CervicalSessionRecord VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
        for (int i = 0; i < count; ++i) {
            const qint64 start = kNow.addSecs(-qint64(i) * spacingSeconds - 60).toMSecsSinceEpoch();
            insert.addBindValue(u"s%1"_s.arg(i, 3, 10, QLatin1Char('0')));
            insert.addBindValue(start);
            insert.addBindValue(100.0);
            insert.addBindValue(start);
            for (double value : {0.0, 80.0, 0.0, 0.0, 20.0, 0.0, 80.0, 0.0, 0.0, 20.0})
                insert.addBindValue(value);
            ASSERT_TRUE(insert.exec());
        }
    });
}

const CervicalStatisticsResult &loadOnce(CervicalStatisticsViewModel &model)
{
    Completions completions;
    model.load(recordInto(completions));
    EXPECT_TRUE(QTest::qWaitFor([&] { return completions.count == 1; }));
    EXPECT_TRUE(completions.onMainThread);
    return model.results();
}

// 250 stored sessions, one every three hours back from now: the list holds the 200 newest, the figures
// count all 250 (they lie within the reach of the periods).
TEST(CervicalStatisticsViewModel, ListsTheTwoHundredNewestAndCountsAllOfThePeriods)
{
    auto store = std::make_shared<CervicalDataStore>(CervicalDataStore::StoreType::inMemory);
    storeSessions(*store, 250, 3 * 3600);
    CervicalStatisticsViewModel model(std::make_shared<CervicalSessionRepository>(store), fixedCalendar);
    const CervicalStatisticsResult &results = loadOnce(model);

    ASSERT_EQ(results.sessions.size(), 200);
    EXPECT_EQ(results.sessions.first().summary.sessionID, u"s000"_s);
    EXPECT_EQ(results.sessions.last().summary.sessionID, u"s199"_s);
    const QDateTime oldest = kNow.addSecs(-249 * 3 * 3600 - 60);
    const CervicalDailyStatistic &oldestDay = results.dailyStats.last();
    EXPECT_EQ(oldestDay.date, oldest.toTimeZone(kSantiago).date().startOfDay(kSantiago));
    qint64 counted = 0;
    for (const CervicalDailyStatistic &day : results.dailyStats)
        counted += day.sessionCount;
    EXPECT_EQ(counted, 250);
    EXPECT_FALSE(results.loadError);
}

// 48 sessions a day for 40 days: today, the past 7 and 30 days and the month count every session of
// theirs, far more than 200, while the list stays at 200 and what lies beyond the periods is not read.
TEST(CervicalStatisticsViewModel, PeriodsCountEverySessionBeyondTheListedTwoHundred)
{
    auto store = std::make_shared<CervicalDataStore>(CervicalDataStore::StoreType::inMemory);
    storeSessions(*store, 48 * 40, 1800);
    CervicalStatisticsViewModel model(std::make_shared<CervicalSessionRepository>(store), fixedCalendar);
    const CervicalStatisticsResult &results = loadOnce(model);

    // The stored sessions whose local day is `first` or later (Santiago's clocks go forward on 8 September).
    const auto storedFrom = [](QDate first) {
        qint64 count = 0;
        for (int i = 0; i < 48 * 40; ++i)
            count += kNow.addSecs(-qint64(i) * 1800 - 60).toTimeZone(kSantiago).date() >= first;
        return count;
    };
    const QDate today = kNow.date();
    EXPECT_EQ(results.sessions.size(), 200);
    ASSERT_TRUE(results.todayStatistic && results.past7DaysStatistic && results.past30DaysStatistic);
    // Now is 12:00 and the first session starts at 11:59: 24 sessions today.
    EXPECT_EQ(results.todayStatistic->sessionCount, 24);
    EXPECT_EQ(results.past7DaysStatistic->sessionCount, 24 + 6 * 48);
    EXPECT_DOUBLE_EQ(results.past7DaysStatistic->totalDuration, (24 + 6 * 48) * 100.0);
    EXPECT_EQ(results.past30DaysStatistic->sessionCount, storedFrom(today.addDays(-29)));
    for (const QList<DailyQualityScore> *scores :
         {&results.past7DaysStatistic->dailyQualityScores, &results.past30DaysStatistic->dailyQualityScores})
        for (const DailyQualityScore &day : *scores)
            EXPECT_GT(day.score, 0) << day.date.toString(Qt::ISODate).toStdString();
    // September's twenty days so far, each full but today.
    ASSERT_FALSE(results.monthlyStats.isEmpty());
    EXPECT_EQ(results.monthlyStats.first().sessionCount, storedFrom(QDate(2024, 9, 1)));
    qint64 read = 0;
    for (const CervicalDailyStatistic &day : results.dailyStats)
        read += day.sessionCount;
    EXPECT_LT(read, 48 * 40);
}

// A failing read is no empty store: the figures are those of one, the completion still comes once, and
// the error's description is kept and logged.
TEST(CervicalStatisticsViewModel, AFailedFetchCompletesOnceWithItsError)
{
    auto repository = std::make_shared<FakeStatisticsRepository>();
    repository->set({scoredSession(u"a"_s, kNow.addSecs(-600), 600, 80)});
    const CervicalDataStoreError error(CervicalDataStoreError::statementFailed, u"disk I/O error"_s);
    repository->setFailure([error] { throw error; });
    CervicalStatisticsViewModel model(repository, fixedCalendar);
    WarningRecorder warnings;
    Completions completions;
    model.load(recordInto(completions));
    ASSERT_TRUE(QTest::qWaitFor([&] { return completions.count == 1; }));
    EXPECT_EQ(completions.loadError, error.localizedDescription());
    EXPECT_EQ(completions.sessionCount, 0);
    EXPECT_FALSE(model.results().todayStatistic || model.results().bestDayInsight);
    EXPECT_EQ(model.results().monthlyHeatmapData.size(), 30);
    EXPECT_TRUE(warnings.messages().contains(u"[CervicalStatistics] fetch failed: "_s + error.localizedDescription()))
        << warnings.messages().join(u'\n').toStdString();

    // Whatever else is thrown is described too. Loads complete in order, so the first one's completions
    // have all arrived once a later one's has.
    Completions later;
    repository->setFailure([] { throw std::runtime_error("no table"); });
    model.load(recordInto(later));
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.count == 1; }));
    EXPECT_EQ(completions.count, 1) << "the failed load completes once";
    EXPECT_EQ(later.loadError, u"no table"_s);

    repository->setFailure(nullptr);
    model.load(recordInto(later));
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.count == 2; }));
    EXPECT_FALSE(later.loadError);
    EXPECT_EQ(later.sessionCount, 1);
}

// Loads handed in while one runs wait for it; each completes once, in order; a model that goes away
// meanwhile leaves its loads to finish.
TEST(CervicalStatisticsViewModel, OverlappingLoadsRunOneAfterTheOther)
{
    auto repository = std::make_shared<FakeStatisticsRepository>();
    repository->hold();
    QList<int> order;
    {
        CervicalStatisticsViewModel model(repository, fixedCalendar);
        for (int i = 0; i < 3; ++i)
            model.load([&order, i](const CervicalStatisticsResult &) { order << i; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return repository->started() == 1; }));
    }
    EXPECT_EQ(repository->started(), 1) << "the second load waits for the first";
    repository->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 3; }));
    EXPECT_EQ(order, QList<int>({0, 1, 2}));
    EXPECT_EQ(repository->maxConcurrent(), 1);
}

} // namespace
