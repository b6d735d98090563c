#pragma once
// Hand-written fakes for the monitoring session: a service the test drives, a clock it sets and a
// timer on that clock, a cue player and a repository that record what they were asked.
#include "monitoring/CervicalAudioPlaying.h"
#include "monitoring/CervicalMonitoringClock.h"
#include "monitoring/CervicalMonitoringServicing.h"
#include "statistics/CervicalSessionPersisting.h"

#include <QStringList>

#include <functional>
#include <mutex>

class FakeMonitoringService : public CervicalMonitoringServicing
{
public:
    CervicalMonitoringServiceDelegate *delegate() const override { return m_delegate.get(); }
    void setDelegate(CervicalMonitoringServiceDelegate *delegate) override { m_delegate = delegate; }
    void start() override { ++starts; }
    void stop() override { ++stops; }

    void report(const CervicalPostureState &state, const QDateTime &timestamp = QDateTime::currentDateTimeUtc())
    {
        if (auto *receiver = delegate())
            receiver->cervicalMonitoringService(*this, CervicalMonitoringObservation(state, timestamp));
    }
    void fail(const QString &text)
    {
        if (auto *receiver = delegate())
            receiver->cervicalMonitoringService(*this, CervicalMonitoringError(text));
    }

    int starts = 0;
    int stops = 0;

private:
    WeakCervicalMonitoringServiceDelegate m_delegate;
};

// Starts at an arbitrary moment; advance() moves both clocks together.
class FakeClock : public CervicalMonitoringClock
{
public:
    QDateTime now() const override { return wallStart.addMSecs(qRound64(wallOffset * 1000)); }
    double monotonicSeconds() const override { return monotonic; }

    void advance(double seconds)
    {
        monotonic += seconds;
        wallOffset += seconds;
    }

    QDateTime wallStart = QDateTime::fromMSecsSinceEpoch(1'760'000'000'000, Qt::UTC);
    double wallOffset = 0;
    double monotonic = 5000;
};

// A repeating timer on a FakeClock's monotonic seconds: fireDue() fires it once for every interval
// the clock has passed since it started, as a real timer would have by then.
class FakeRepeatingTimer : public CervicalRepeatingTimer
{
public:
    explicit FakeRepeatingTimer(std::shared_ptr<const FakeClock> clock) : m_clock(std::move(clock)) {}

    void start(std::chrono::milliseconds interval, std::function<void()> fire) override
    {
        m_interval = std::chrono::duration<double>(interval).count();
        m_fire = std::move(fire);
        m_due = m_clock->monotonicSeconds() + m_interval;
    }
    void stop() override { m_fire = nullptr; }
    bool isActive() const override { return bool(m_fire); }

    void fireDue()
    {
        while (m_fire && m_interval > 0 && m_clock->monotonicSeconds() >= m_due) {
            m_due += m_interval;
            const std::function<void()> fire = m_fire;
            fire();
        }
    }

private:
    std::shared_ptr<const FakeClock> m_clock;
    std::function<void()> m_fire;
    double m_interval = 0;
    double m_due = 0;
};

class FakeAudioPlayer : public CervicalAudioPlaying
{
public:
    void playSound(const QString &name) override { calls << "play " + name; }
    void stop() override { calls << "stop"; }
    QStringList calls;
};

class FakeSessionRepository : public CervicalSessionPersisting
{
public:
    struct Upsert {
        QString sessionID;
        CervicalPostureTimeStats stats;
        QDateTime startedAt, lastUpdated;
    };

    void upsertSession(const QString &sessionID, const CervicalPostureTimeStats &stats, const QDateTime &startedAt,
                       const QDateTime &lastUpdated) override
    {
        std::lock_guard lock(mutex);
        if (failure)
            failure();
        upserts.push_back({sessionID, stats, startedAt, lastUpdated});
    }
    QList<CervicalSessionSummary> fetchRecentSessions(int) override { return {}; }
    void deleteSession(const QString &) override {}
    void deleteAll() override {}

    std::mutex mutex;
    std::vector<Upsert> upserts;
    // Throws what the test wants thrown.
    std::function<void()> failure;
};
