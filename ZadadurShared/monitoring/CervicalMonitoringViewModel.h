#pragma once
// Runs one neck-monitoring session at a time: turns a service's observations into seconds per posture
// class, plays a cue when a harmful posture is held too long, saves the session's totals every 30 s
// and at every stop that has counted time, and reports each change through onSnapshot.
//
// Time is credited on the clock's monotonic seconds, not on the observations' wall-clock timestamps:
// the interval since the previous observation goes to the posture just observed, up to
// maximumCreditedInterval; a longer gap (a stalled service, a reconnect) counts as time without a
// detected head. Main thread only. Periodic saves run on a background thread; the stop's save runs
// on the calling thread. Both go through the repository, which applies them in order and never lets an
// older save replace a newer one.
//
// A stopped session whose final save failed is kept in memory and saved again, before the session
// then running, at every later save (periodic, stop, quit): a save is an upsert by session id, so it
// is stored once the cause is gone.
#include "monitoring/CervicalAudioPlaying.h"
#include "monitoring/CervicalMonitoringClock.h"
#include "monitoring/CervicalMonitoringServicing.h"
#include "monitoring/CervicalMonitoringSnapshot.h"
#include "monitoring/CervicalReminderEngine.h"
#include "statistics/CervicalSessionPersisting.h"
#include "threading/SerialQueue.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class CervicalMonitoringViewModel final : public CervicalMonitoringServiceDelegate
{
public:
    static constexpr std::chrono::milliseconds periodicSaveInterval{30'000};
    // Seconds; longer than any pause between two reports of a running service.
    static constexpr double maximumCreditedInterval = 10;

    // Becomes the service's delegate; starts nothing.
    CervicalMonitoringViewModel(std::shared_ptr<CervicalMonitoringServicing> service,
                                std::shared_ptr<CervicalAudioPlaying> audioPlayer,
                                std::shared_ptr<CervicalSessionPersisting> sessionRepository,
                                std::shared_ptr<const CervicalMonitoringClock> clock = CervicalMonitoringClock::system(),
                                std::shared_ptr<CervicalRepeatingTimer> saveTimer = CervicalRepeatingTimer::precise());
    // Stops the save timer and waits for saves already handed to the background.
    ~CervicalMonitoringViewModel() override;

    std::function<void(const CervicalMonitoringSnapshot &)> onSnapshot;
    std::function<void(const QString &)> onError;
    // Whether sessions are being stored: a text for the user (why not) after a failed save, or when a
    // session starts on a database known to be unusable; nullopt after a save that succeeded.
    std::function<void(const std::optional<QString> &)> onStorageIssue;

    // Ignored while a session runs.
    void startMonitoring();
    // Ignored while idle. The session is saved whenever it has counted time, whatever saveStats says.
    void stopMonitoring(bool saveStats);

    void cervicalMonitoringService(CervicalMonitoringServicing &service,
                                   const CervicalMonitoringObservation &observation) override;
    void cervicalMonitoringService(CervicalMonitoringServicing &service, const CervicalMonitoringError &error) override;

    const CervicalPostureTimeStats &currentStats() const { return m_timeStats; }
    CervicalPostureState currentSnapshotState() const { return m_currentState; }
    bool isMonitoring() const { return m_isMonitoring; }
    const std::optional<QString> &sessionID() const { return m_sessionID; }
    const std::optional<QDateTime> &sessionStartDate() const { return m_sessionStartDate; }

    // What the 30-second timer runs: hands a copy of the running session's totals to the background.
    void savePeriodically();
    bool isPeriodicSaveScheduled() const { return m_periodicSaveTimer->isActive(); }
    // Saves the running session now, on the calling thread, without stopping it (for quitting).
    void saveSessionNow();
    // Blocks until the background saves handed in so far are done; their errors then arrive on the
    // main thread's event loop.
    void waitForPendingSaves();
    // Stopped sessions whose last save failed, waiting for the next save.
    qsizetype unsavedSessionCount() const { return m_unsavedSessions.size(); }

private:
    enum class AudioCue { voice1, voice2 };

    // One save of one session, copied so that any thread can run it.
    struct SessionSummary
    {
        QString sessionID;
        CervicalPostureTimeStats stats;
        QDateTime startedAt;
        QDateTime savedAt;
    };
    struct SaveOutcome
    {
        // The summaries the store failed to take (not those the repository refused as invalid).
        QList<SessionSummary> failed;
        std::optional<QString> failure;
    };
    static SaveOutcome store(CervicalSessionPersisting &repository, const QList<SessionSummary> &summaries);
    // The waiting sessions and, when asked for and it has counted time, the current one (this takes a
    // save date).
    QList<SessionSummary> summariesToSave(bool withRunningSession);
    // Main thread: forgets the waiting sessions that were stored, keeps the stopped ones that were not
    // (every failed one but the running session's) and reports the outcome.
    void applySaveOutcome(quint64 attempt, const QList<SessionSummary> &saved, const SaveOutcome &outcome,
                          const std::optional<QString> &runningSessionID);
    void saveOnThisThread(const QList<SessionSummary> &summaries, const std::optional<QString> &runningSessionID);

    void resetSessionState();
    void credit(const CervicalPostureState &state, double now);
    void playCue(AudioCue cue);
    void stopCue();
    void sendSnapshot();
    void reportSaveError(const QString &description);
    // Strictly increasing within a session, so a later save always wins even if the wall clock steps back.
    QDateTime nextSaveDate();

    std::shared_ptr<CervicalMonitoringServicing> m_service;
    std::shared_ptr<CervicalAudioPlaying> m_audioPlayer;
    std::shared_ptr<CervicalSessionPersisting> m_sessionRepository;
    std::shared_ptr<const CervicalMonitoringClock> m_clock;

    CervicalPostureTimeStats m_timeStats;
    CervicalPostureState m_currentState = CervicalPostureState::noHeadDetected;
    // Monotonic seconds of the latest observation, or of the start of the session.
    std::optional<double> m_lastUpdate;
    bool m_isMonitoring = false;
    CervicalReminderEngine m_reminderEngine;
    std::optional<QDateTime> m_sessionStartDate;
    std::optional<QString> m_sessionID;
    std::optional<QDateTime> m_lastSaveDate;
    std::optional<AudioCue> m_currentAudioCue;
    QList<SessionSummary> m_unsavedSessions;
    // Save attempts in the order they were made; an older outcome arriving late does not replace the
    // storage state a newer one reported.
    quint64 m_saveAttempts = 0;
    quint64 m_lastReportedSaveAttempt = 0;

    // Receives the background saves' error reports on the main thread; gone with the view model.
    QObject m_mainThreadContext;
    std::shared_ptr<CervicalRepeatingTimer> m_periodicSaveTimer;
    // Runs the periodic saves one at a time, in the order handed in.
    SerialQueue m_saveQueue{QStringLiteral("cervical-save")};
};
