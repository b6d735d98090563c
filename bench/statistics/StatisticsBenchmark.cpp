// Statistics speed: aggregating 100,000 sessions spread over two years (no limit on their number), newest
// first as the repository gives them (and, for comparison, in no order), and a whole load as the
// statistics screen waits for it: the 200 newest sessions read from a database file of 100,000,
// aggregated on the statistics queue and handed to the main thread. Targets: the medians of the ordered
// aggregation and of the load under 20 ms. The zone is Berlin's, so the history crosses four changes of
// the clocks.
//
// Usage: statistics_benchmark [sessions] [rounds]
#include "BenchReport.h"

#include "statistics/CervicalDataStore.h"
#include "statistics/CervicalSessionRepository.h"
#include "statistics/CervicalStatisticsViewModel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace {
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// SplitMix64: the same sessions on every machine and standard library.
class SplitMix64
{
public:
    explicit SplitMix64(quint64 seed) : m_state(seed) {}
    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * 0x1.0p-53; }

private:
    quint64 m_state;
};

const QTimeZone kZone("Europe/Berlin");
const QDateTime kNow(QDate(2025, 6, 18), QTime(17, 30), kZone);
constexpr qint64 kTwoYearsMs = 2LL * 365 * 24 * 3600 * 1000;

// `count` sessions newest first, as the repository gives them, evenly over the two years before now,
// each up to 40 minutes long with random shares.
QList<CervicalSessionSummary> history(int count)
{
    SplitMix64 random(23);
    QList<CervicalSessionSummary> sessions;
    sessions.reserve(count);
    const qint64 now = kNow.toMSecsSinceEpoch();
    for (int i = 0; i < count; ++i) {
        CervicalSessionSummary session;
        session.sessionID = QStringLiteral("session-%1").arg(i);
        session.timestamp = QDateTime::fromMSecsSinceEpoch(now - qint64(double(i) / count * kTwoYearsMs), Qt::UTC);
        double *times[] = {&session.lookingUpTime, &session.lookingStraightTime,
                           &session.lookingDownLessTenPercentTime, &session.lookingDownSlightlyTime,
                           &session.cervicalSpineEmergencyTime};
        double *shares[] = {&session.lookingUpPercentage, &session.lookingStraightPercentage,
                            &session.lookingDownLessTenPercentPercentage, &session.lookingDownSlightlyPercentage,
                            &session.cervicalSpineEmergencyPercentage};
        for (double *time : times) {
            *time = 1 + random.unit() * 480;
            session.duration += *time;
        }
        for (int k = 0; k < 5; ++k)
            *shares[k] = *times[k] / session.duration * 100;
        session.lastUpdated = session.timestamp.addMSecs(qint64(session.duration * 1000));
        sessions.append(session);
    }
    return sessions;
}

void fill(CervicalDataStore &store, const QList<CervicalSessionSummary> &sessions)
{
    store.perform([&](QSqlDatabase &db) {
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare("INSERT INTO CervicalSessionRecord VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const CervicalSessionSummary &s : sessions) {
            insert.addBindValue(s.sessionID);
            insert.addBindValue(s.timestamp.toMSecsSinceEpoch());
            insert.addBindValue(s.duration);
            insert.addBindValue(s.lastUpdated->toMSecsSinceEpoch());
            for (double value : {s.lookingUpTime, s.lookingStraightTime, s.lookingDownLessTenPercentTime,
                                 s.lookingDownSlightlyTime, s.cervicalSpineEmergencyTime, s.lookingUpPercentage,
                                 s.lookingStraightPercentage, s.lookingDownLessTenPercentPercentage,
                                 s.lookingDownSlightlyPercentage, s.cervicalSpineEmergencyPercentage})
                insert.addBindValue(value);
            insert.exec();
        }
        db.commit();
    });
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100'000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 40;
    const CervicalStatisticsCalendar calendar{kNow, kZone, Qt::Monday};
    const QList<CervicalSessionSummary> sessions = history(count);
    const QList<CervicalSessionDisplayModel> displayed = displayModels(sessions);

    // The aggregation alone, on a private copy each round (the copy is not timed).
    std::vector<double> aggregations;
    qsizetype days = 0;
    for (int round = 0; round < rounds + 2; ++round) {
        QList<CervicalSessionDisplayModel> input = displayed;
        input.detach();
        const auto start = Clock::now();
        const CervicalStatisticsResult result = aggregateCervicalStatistics(std::move(input), calendar);
        const double ms = millisecondsSince(start);
        days = result.dailyStats.size();
        if (round >= 2) // the first rounds warm the caches and the zone's data
            aggregations.push_back(ms);
    }

    // The same sessions in no order: sorted before they are grouped.
    QList<CervicalSessionDisplayModel> shuffled = displayed;
    SplitMix64 random(7);
    for (qsizetype i = shuffled.size() - 1; i > 0; --i)
        std::swap(shuffled[i], shuffled[qsizetype(random.next() % quint64(i + 1))]);
    std::vector<double> shuffledAggregations;
    for (int round = 0; round < rounds / 4 + 1; ++round) {
        QList<CervicalSessionDisplayModel> input = shuffled;
        input.detach();
        const auto start = Clock::now();
        const CervicalStatisticsResult result = aggregateCervicalStatistics(std::move(input), calendar);
        shuffledAggregations.push_back(millisecondsSince(start));
    }

    // A whole load from a database file, as the screen waits for it.
    QTemporaryDir folder;
    auto store = std::make_shared<CervicalDataStore>(CervicalDataStore::StoreType::sqlite,
                                                     folder.filePath(CervicalDataStore::fileName));
    fill(*store, sessions);
    CervicalStatisticsViewModel model(std::make_shared<CervicalSessionRepository>(store),
                                      [calendar] { return calendar; });
    std::vector<double> loads;
    qsizetype loaded = 0;
    for (int round = 0; round < rounds + 2; ++round) {
        QEventLoop loop;
        const auto start = Clock::now();
        double ms = 0;
        model.load([&](const CervicalStatisticsResult &result) {
            ms = millisecondsSince(start);
            loaded = result.sessions.size();
            loop.quit();
        });
        loop.exec();
        if (round >= 2)
            loads.push_back(ms);
    }

    std::printf("%d sessions over two years (%lld days), %d rounds; loads of %lld sessions from the file\n", count,
                qint64(days), rounds, qint64(loaded));
    bench::printReport({
        {"sessions", double(count)},
        {"aggregate_all_median_ms", bench::median(aggregations)},
        {"aggregate_all_p95_ms", bench::percentile(aggregations, 0.95)},
        {"aggregate_all_unordered_median_ms", bench::median(shuffledAggregations)},
        {"load200_median_ms", bench::median(loads)},
        {"load200_p95_ms", bench::percentile(loads, 0.95)},
        {"peak_mib", bench::peakMemoryMiB()},
    });
    return 0;
}
