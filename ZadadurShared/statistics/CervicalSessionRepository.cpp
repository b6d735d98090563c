#include "statistics/CervicalSessionRepository.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <array>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString kColumns = u"sessionID, timestamp, duration, lastUpdated, "
                         "lookingUpTime, lookingStraightTime, lookingDownLessTenPercentTime, "
                         "lookingDownSlightlyTime, cervicalSpineEmergencyTime, "
                         "lookingUpPercentage, lookingStraightPercentage, lookingDownLessTenPercentPercentage, "
                         "lookingDownSlightlyPercentage, cervicalSpineEmergencyPercentage"_s;

// One statement, so no reader or second writer ever sees half a save. The start date is written only
// by the insert; an update with an older lastUpdated than the row's is skipped.
const QString kUpsert = u"INSERT INTO CervicalSessionRecord ("_s + kColumns + uR"() VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
ON CONFLICT(sessionID) DO UPDATE SET
    duration = excluded.duration,
    lastUpdated = excluded.lastUpdated,
    lookingUpTime = excluded.lookingUpTime,
    lookingStraightTime = excluded.lookingStraightTime,
    lookingDownLessTenPercentTime = excluded.lookingDownLessTenPercentTime,
    lookingDownSlightlyTime = excluded.lookingDownSlightlyTime,
    cervicalSpineEmergencyTime = excluded.cervicalSpineEmergencyTime,
    lookingUpPercentage = excluded.lookingUpPercentage,
    lookingStraightPercentage = excluded.lookingStraightPercentage,
    lookingDownLessTenPercentPercentage = excluded.lookingDownLessTenPercentPercentage,
    lookingDownSlightlyPercentage = excluded.lookingDownSlightlyPercentage,
    cervicalSpineEmergencyPercentage = excluded.cervicalSpineEmergencyPercentage
WHERE CervicalSessionRecord.lastUpdated IS NULL OR excluded.lastUpdated >= CervicalSessionRecord.lastUpdated)"_s;

const QString kFetchRecent =
    u"SELECT "_s + kColumns + u" FROM CervicalSessionRecord ORDER BY timestamp DESC, rowid DESC LIMIT ?"_s;

// One range of the start index: from `since`, or from the start of the newest-th session when that is
// older (a few more when starts tie there).
const QString kFetchSince = u"SELECT "_s + kColumns
                            + uR"( FROM CervicalSessionRecord WHERE timestamp >= min(?, coalesce(
    (SELECT timestamp FROM CervicalSessionRecord ORDER BY timestamp DESC, rowid DESC LIMIT ? OFFSET ?), ?))
ORDER BY timestamp DESC, rowid DESC)"_s;

[[noreturn]] void throwStatementFailure(const QSqlQuery &query)
{
    throw CervicalDataStoreError(CervicalDataStoreError::statementFailed, query.lastError().text());
}

void execute(QSqlQuery &query)
{
    if (!query.exec())
        throwStatementFailure(query);
}

QDateTime dateFrom(const QVariant &milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds.toLongLong(), Qt::UTC);
}
} // namespace

CervicalSessionRepository::CervicalSessionRepository(std::shared_ptr<CervicalDataStore> store)
    : m_store(std::move(store))
{
}

void CervicalSessionRepository::upsertSession(const QString &sessionID, const CervicalPostureTimeStats &stats,
                                              const QDateTime &startedAt, const QDateTime &lastUpdated)
{
    const std::array<double, 5> totals{stats.lookingUp.total(), stats.lookingStraight.total(),
                                       stats.lookingDownLessTenPercent.total(), stats.lookingDownSlightly.total(),
                                       stats.cervicalSpineEmergency.total()};
    double sum = 0;
    for (double total : totals)
        sum += total;
    if (!(sum > 0))
        throw CervicalSessionPersistenceError(CervicalSessionPersistenceError::invalidDuration);
    if (!startedAt.isValid() || !lastUpdated.isValid())
        throw CervicalSessionPersistenceError(CervicalSessionPersistenceError::invalidDate);

    m_store->perform([&](QSqlDatabase &database) {
        QSqlQuery query(database);
        if (!query.prepare(kUpsert))
            throwStatementFailure(query);
        query.addBindValue(sessionID);
        query.addBindValue(startedAt.toMSecsSinceEpoch());
        query.addBindValue(sum);
        query.addBindValue(lastUpdated.toMSecsSinceEpoch());
        for (double total : totals)
            query.addBindValue(total);
        for (double total : totals)
            query.addBindValue(total / sum * 100);
        execute(query);
    });
}

namespace {
QList<CervicalSessionSummary> readSummaries(QSqlQuery &query)
{
    QList<CervicalSessionSummary> summaries;
    while (query.next()) {
        CervicalSessionSummary summary;
        summary.sessionID = query.value(0).toString();
        summary.timestamp = dateFrom(query.value(1));
        summary.duration = query.value(2).toDouble();
        if (!query.isNull(3))
            summary.lastUpdated = dateFrom(query.value(3));
        summary.lookingUpTime = query.value(4).toDouble();
        summary.lookingStraightTime = query.value(5).toDouble();
        summary.lookingDownLessTenPercentTime = query.value(6).toDouble();
        summary.lookingDownSlightlyTime = query.value(7).toDouble();
        summary.cervicalSpineEmergencyTime = query.value(8).toDouble();
        summary.lookingUpPercentage = query.value(9).toDouble();
        summary.lookingStraightPercentage = query.value(10).toDouble();
        summary.lookingDownLessTenPercentPercentage = query.value(11).toDouble();
        summary.lookingDownSlightlyPercentage = query.value(12).toDouble();
        summary.cervicalSpineEmergencyPercentage = query.value(13).toDouble();
        summaries.append(std::move(summary));
    }
    if (query.lastError().isValid())
        throwStatementFailure(query);
    return summaries;
}
} // namespace

QList<CervicalSessionSummary> CervicalSessionRepository::fetchRecentSessions(int limit)
{
    return m_store->perform([&](QSqlDatabase &database) {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!query.prepare(kFetchRecent))
            throwStatementFailure(query);
        query.addBindValue(limit > 0 ? limit : -1);
        execute(query);
        return readSummaries(query);
    });
}

QList<CervicalSessionSummary> CervicalSessionRepository::fetchSessionsSince(const QDateTime &since, int newest)
{
    constexpr qint64 earliest = std::numeric_limits<qint64>::min();
    return m_store->perform([&](QSqlDatabase &database) {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!query.prepare(kFetchSince))
            throwStatementFailure(query);
        query.addBindValue(since.isValid() ? since.toMSecsSinceEpoch() : earliest);
        // Fewer sessions than `newest`: all of them; none asked for: the range starts at `since`.
        query.addBindValue(newest > 0 ? 1 : 0);
        query.addBindValue(std::max(newest, 1) - 1);
        query.addBindValue(newest > 0 ? earliest : std::numeric_limits<qint64>::max());
        execute(query);
        return readSummaries(query);
    });
}

void CervicalSessionRepository::deleteSession(const QString &sessionID)
{
    m_store->perform([&](QSqlDatabase &database) {
        QSqlQuery query(database);
        if (!query.prepare(u"DELETE FROM CervicalSessionRecord WHERE sessionID = ?"_s))
            throwStatementFailure(query);
        query.addBindValue(sessionID);
        execute(query);
    });
}

void CervicalSessionRepository::deleteAll()
{
    m_store->perform([&](QSqlDatabase &database) {
        QSqlQuery query(database);
        if (!query.exec(u"DELETE FROM CervicalSessionRecord"_s))
            throwStatementFailure(query);
    });
}

std::optional<QString> CervicalSessionRepository::knownStorageIssue() const
{
    if (const std::optional<CervicalDataStoreError> error = m_store->loadError())
        return error->localizedDescription();
    return std::nullopt;
}
