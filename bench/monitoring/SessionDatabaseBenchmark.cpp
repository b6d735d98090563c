// Session database speed on a history of 100,000 sessions in a real file: the latency of one save as
// the monitoring session sees it (handed to the writer thread and waited for), and of the statistics'
// query of the 200 most recent sessions. Targets: save median < 2 ms, query median < 10 ms.
//
// Usage: session_database_benchmark [rows]
#include "BenchReport.h"

#include "statistics/CervicalDataStore.h"
#include "statistics/CervicalSessionRepository.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <chrono>
#include <cstdio>
#include <random>

namespace {
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

CervicalPostureTimeStats randomTotals(std::mt19937 &random)
{
    std::uniform_real_distribution<double> seconds(0, 1200);
    CervicalPostureTimeStats stats;
    for (CervicalTimeStats *account : {&stats.lookingUp, &stats.lookingStraight, &stats.lookingDownLessTenPercent,
                                       &stats.lookingDownSlightly, &stats.cervicalSpineEmergency})
        account->accumulate(seconds(random), false);
    return stats;
}

// Fills the history in one transaction: years of sessions, a few a day.
void fill(CervicalDataStore &store, int rows, const QDateTime &firstStart)
{
    store.perform([&](QSqlDatabase &db) {
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare("INSERT INTO CervicalSessionRecord VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < rows; ++i) {
            const qint64 start = firstStart.toMSecsSinceEpoch() + qint64(i) * 3 * 3600 * 1000;
            insert.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
            insert.addBindValue(start);
            insert.addBindValue(100.0);
            insert.addBindValue(start + 1800 * 1000);
            for (double value : {20.0, 50.0, 10.0, 15.0, 5.0, 20.0, 50.0, 10.0, 15.0, 5.0})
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
    const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100'000;
    QTemporaryDir folder;
    auto store = std::make_shared<CervicalDataStore>(CervicalDataStore::StoreType::sqlite,
                                                     folder.filePath(CervicalDataStore::fileName));
    auto repository = std::make_unique<CervicalSessionRepository>(store);
    const QDateTime firstStart = QDateTime::fromMSecsSinceEpoch(1'600'000'000'000, Qt::UTC);

    const auto fillStart = Clock::now();
    fill(*store, rows, firstStart);
    const double fillMs = millisecondsSince(fillStart);

    std::mt19937 random(7);
    // A session's saves: the first inserts its row, the later ones update it, as every 30 s.
    std::vector<double> upserts;
    const QDateTime now = firstStart.addSecs(qint64(rows) * 3 * 3600);
    for (int session = 0; session < 100; ++session) {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        const QDateTime started = now.addSecs(session * 3600);
        for (int save = 0; save < 20; ++save) {
            const auto stats = randomTotals(random);
            const auto start = Clock::now();
            repository->upsertSession(id, stats, started, started.addSecs(30 * (save + 1)));
            upserts.push_back(millisecondsSince(start));
        }
    }

    std::vector<double> fetches;
    size_t fetched = 0;
    for (int i = 0; i < 200; ++i) {
        const auto start = Clock::now();
        fetched = repository->fetchRecentSessions(200).size();
        fetches.push_back(millisecondsSince(start));
    }

    // Opening checks the whole file for damage; this is what start-up pays for a long history.
    repository.reset();
    store.reset();
    const auto openStart = Clock::now();
    CervicalDataStore reopened(CervicalDataStore::StoreType::sqlite, folder.filePath(CervicalDataStore::fileName));
    const double openMs = millisecondsSince(openStart);

    std::printf("rows %d, fill %.0f ms, %zu saves, %zu queries of %zu rows\n", rows, fillMs, upserts.size(),
                fetches.size(), fetched);
    bench::printReport({
        {"rows", double(rows)},
        {"upsert_median_ms", bench::median(upserts)},
        {"upsert_p95_ms", bench::percentile(upserts, 0.95)},
        {"fetch200_median_ms", bench::median(fetches)},
        {"fetch200_p95_ms", bench::percentile(fetches, 0.95)},
        {"open_ms", openMs},
        {"peak_mib", bench::peakMemoryMiB()},
    });
    return 0;
}
