#pragma once
// A session repository for the statistics: it returns the sessions the test stored (at most the limit,
// in the order given, unsorted), throws what the test wants thrown, and can hold every fetch until the
// test lets it go. Also builds stored sessions from shares, and lets test failures print moments
// readably. Fetches may come from any thread.
#include "statistics/CervicalSessionPersisting.h"

#include <QDateTime>
#include <QList>

#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>

class FakeStatisticsRepository : public CervicalSessionPersisting
{
public:
    void upsertSession(const QString &, const CervicalPostureTimeStats &, const QDateTime &, const QDateTime &) override
    {
    }
    QList<CervicalSessionSummary> fetchRecentSessions(int limit) override
    {
        std::unique_lock lock(mutex);
        ++fetchesStarted;
        maxConcurrentFetches = std::max(maxConcurrentFetches, ++fetchesRunning);
        released.wait(lock, [this] { return !holding; });
        --fetchesRunning;
        ++fetchesFinished;
        if (failure)
            failure();
        return limit > 0 ? stored.first(std::min<qsizetype>(limit, stored.size())) : stored;
    }
    // Removes the stored session, or throws what setDeleteFailure wants thrown and keeps it.
    void deleteSession(const QString &sessionID) override
    {
        std::lock_guard lock(mutex);
        ++deleteCalls;
        if (deleteFailure)
            deleteFailure();
        stored.removeIf([&sessionID](const CervicalSessionSummary &session) { return session.sessionID == sessionID; });
    }
    void deleteAll() override {}

    void set(QList<CervicalSessionSummary> sessions)
    {
        std::lock_guard lock(mutex);
        stored = std::move(sessions);
    }
    void setFailure(std::function<void()> thrower)
    {
        std::lock_guard lock(mutex);
        failure = std::move(thrower);
    }
    void setDeleteFailure(std::function<void()> thrower)
    {
        std::lock_guard lock(mutex);
        deleteFailure = std::move(thrower);
    }
    int deletes()
    {
        std::lock_guard lock(mutex);
        return deleteCalls;
    }
    QList<CervicalSessionSummary> storedSessions()
    {
        std::lock_guard lock(mutex);
        return stored;
    }
    void hold()
    {
        std::lock_guard lock(mutex);
        holding = true;
    }
    void release()
    {
        {
            std::lock_guard lock(mutex);
            holding = false;
        }
        released.notify_all();
    }
    int started()
    {
        std::lock_guard lock(mutex);
        return fetchesStarted;
    }
    int finished()
    {
        std::lock_guard lock(mutex);
        return fetchesFinished;
    }
    int maxConcurrent()
    {
        std::lock_guard lock(mutex);
        return maxConcurrentFetches;
    }

private:
    std::mutex mutex;
    std::condition_variable released;
    QList<CervicalSessionSummary> stored;
    std::function<void()> failure;
    std::function<void()> deleteFailure;
    int deleteCalls = 0;
    bool holding = false;
    int fetchesStarted = 0;
    int fetchesFinished = 0;
    int fetchesRunning = 0;
    int maxConcurrentFetches = 0;
};

// Shares in percent in the order up, straight, down by less than ten percent, down slightly, emergency.
using PostureShares = std::array<double, 5>;

// A stored session of `duration` seconds whose times are its shares of the duration.
inline CervicalSessionSummary storedSession(const QString &id, const QDateTime &start, double duration,
                                            const PostureShares &shares)
{
    CervicalSessionSummary session;
    session.sessionID = id;
    session.timestamp = start;
    session.duration = duration;
    session.lookingUpPercentage = shares[0];
    session.lookingStraightPercentage = shares[1];
    session.lookingDownLessTenPercentPercentage = shares[2];
    session.lookingDownSlightlyPercentage = shares[3];
    session.cervicalSpineEmergencyPercentage = shares[4];
    session.lookingUpTime = shares[0] / 100 * duration;
    session.lookingStraightTime = shares[1] / 100 * duration;
    session.lookingDownLessTenPercentTime = shares[2] / 100 * duration;
    session.lookingDownSlightlyTime = shares[3] / 100 * duration;
    session.cervicalSpineEmergencyTime = shares[4] / 100 * duration;
    return session;
}

// A session whose score is `score`: that share straight, the rest in the emergency posture.
inline CervicalSessionSummary scoredSession(const QString &id, const QDateTime &start, double duration, double score)
{
    return storedSession(id, start, duration, {0, score, 0, 0, 100 - score});
}

// GoogleTest prints moments as ISO dates with their offset.
inline void PrintTo(const QDateTime &moment, std::ostream *out)
{
    *out << moment.toString(Qt::ISODateWithMs).toStdString();
}
