/*
 * Turns posture observations into time accounts, spoken reminders and saved session totals. Each
 * observation first credits the time since the previous one, then asks the reminder engine for
 * events, and ends with a snapshot. Saves run on the calling thread or, for the periodic timer, on
 * a queue that works on copies. Both ways end in applySaveOutcome(), which keeps the totals of
 * stopped sessions that could not be stored and sends them along with later saves.
 */
#include "monitoring/CervicalMonitoringViewModel.h"

#include "localization/Localized.h"
#include "statistics/CervicalDataStore.h"
#include "support/ProgramSounds.h"
#include "threading/MainThread.h"

#include <QUuid>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
// The store's own error carries a text worded for the user; for other exceptions only what() is
// available.
QString describeError(const std::exception &error)
{
    if (const auto *store = dynamic_cast<const CervicalDataStoreError *>(&error))
        return store->localizedDescription();
    return QString::fromUtf8(error.what());
}

QString saveFailedText(const QString &description)
{
    return localized(u"保存会话数据失败："_s) + description;
}

QString notStoredText(const QString &description)
{
    return localizedFormat(u"会话未被保存：%@"_s, description);
}

bool isLookingDown(const CervicalPostureState &state)
{
    return state == CervicalPostureState::lookingDownLessTenPercent
           || state == CervicalPostureState::lookingDownSlightly || state == CervicalPostureState::cervicalSpineEmergency;
}
} // namespace

CervicalMonitoringViewModel::CervicalMonitoringViewModel(std::shared_ptr<CervicalMonitoringServicing> service,
                                                         std::shared_ptr<CervicalAudioPlaying> audioPlayer,
                                                         std::shared_ptr<CervicalSessionPersisting> sessionRepository,
                                                         std::shared_ptr<const CervicalMonitoringClock> clock,
                                                         std::shared_ptr<CervicalRepeatingTimer> saveTimer)
    : m_service(std::move(service)),
      m_audioPlayer(std::move(audioPlayer)),
      m_sessionRepository(std::move(sessionRepository)),
      m_clock(std::move(clock)),
      m_periodicSaveTimer(std::move(saveTimer))
{
    // The service holds its delegate weakly, so the destructor does not have to detach.
    m_service->setDelegate(this);
}

CervicalMonitoringViewModel::~CervicalMonitoringViewModel()
{
    // The timer stops first so that no further save is queued; the queue then runs the saves it
    // already holds instead of dropping them.
    m_periodicSaveTimer->stop();
    m_saveQueue.close(SerialQueue::Pending::run);
}

// Leaves m_unsavedSessions alone, so totals that failed to save survive into the next session. It
// also gives m_lastUpdate a value, which ends the special treatment of observations made before
// the first start.
void CervicalMonitoringViewModel::resetSessionState()
{
    m_timeStats = CervicalPostureTimeStats();
    m_currentState = CervicalPostureState::noHeadDetected;
    m_lastUpdate = m_clock->monotonicSeconds();
    m_reminderEngine.reset();
    m_sessionStartDate.reset();
    m_sessionID.reset();
    m_periodicSaveTimer->stop();
    stopCue();
}

void CervicalMonitoringViewModel::startMonitoring()
{
    if (m_isMonitoring)
        return;
    // Must come before the start date and the ID are set, as it clears both.
    resetSessionState();
    m_sessionStartDate = m_clock->now();
    // Every save of this session uses the same ID, so later saves update one stored session.
    m_sessionID = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    m_lastSaveDate.reset();
    m_service->start();
    m_isMonitoring = true;
    m_periodicSaveTimer->start(periodicSaveInterval, [this] { savePeriodically(); });
    sendSnapshot();
    if (const std::optional<QString> issue = m_sessionRepository->knownStorageIssue(); issue && onStorageIssue)
        onStorageIssue(notStoredText(*issue));
}

void CervicalMonitoringViewModel::stopMonitoring(bool saveStats)
{
    // The totals are saved either way: a stop never drops counted time.
    Q_UNUSED(saveStats);
    if (!m_isMonitoring)
        return;
    m_service->stop();
    stopCue();
    m_reminderEngine.reset();
    m_isMonitoring = false;
    m_periodicSaveTimer->stop();
    // The stopped session's totals are kept if this save fails.
    saveOnThisThread(summariesToSave(true), std::nullopt);
    // Only after the save: the summary is built from the ID, the start date and the totals cleared
    // here.
    resetSessionState();
    sendSnapshot();
}

void CervicalMonitoringViewModel::cervicalMonitoringService(CervicalMonitoringServicing &,
                                                            const CervicalMonitoringObservation &observation)
{
    const CervicalPostureState state = observation.state();
    const double now = m_clock->monotonicSeconds();
    if (!m_lastUpdate) {
        // Nothing has been started yet: only remember where the user is.
        m_lastUpdate = now;
        m_currentState = state;
        m_reminderEngine.track(state, now);
        sendSnapshot();
        return;
    }
    // Comes before evaluate(), so the engine has already been told of a change of posture when it
    // is asked for events.
    credit(state, now);

    for (CervicalReminderEvent event : m_reminderEngine.evaluate(state, now)) {
        // A severe reminder replaces a moderate cue but does not restart itself, and a moderate
        // one starts only when no cue is current. A cue stays current until stopCue(), so a
        // repeated event does not play it again.
        if (event == CervicalReminderEvent::severe && m_currentAudioCue != AudioCue::voice2) {
            stopCue();
            playCue(AudioCue::voice2);
        } else if (event == CervicalReminderEvent::moderate && !m_currentAudioCue) {
            playCue(AudioCue::voice1);
        }
    }
    // A cue plays on while the user only improves to a slight look-down.
    if (!isLookingDown(state))
        stopCue();
    sendSnapshot();
}

// Adds the time since the last report to the account of the posture reported now, not of the
// previous one. With reports at 10.0 s and 10.3 s, the 0.3 s go to the posture seen at 10.3 s.
void CervicalMonitoringViewModel::credit(const CervicalPostureState &state, double now)
{
    double elapsed = now - *m_lastUpdate;
    // Written as a negated comparison so that NaN becomes 0 as well as a negative difference.
    if (!(elapsed > 0))
        elapsed = 0;
    if (elapsed > maximumCreditedInterval) {
        // The head was not seen for that long: like a report of no head at the start of the gap.
        if (m_currentState != CervicalPostureState::noHeadDetected) {
            m_timeStats.resetCurrent();
            m_reminderEngine.track(CervicalPostureState::noHeadDetected, now);
            m_currentState = CervicalPostureState::noHeadDetected;
            stopCue();
        }
        // The gap is credited to no account, even when no head was detected before it.
        elapsed = 0;
    }
    // After a long gap the current state is no head, so the same posture as before the gap counts
    // as a new stretch.
    const bool continuing = state == m_currentState;
    if (!continuing) {
        m_timeStats.resetCurrent();
        m_reminderEngine.track(state, now);
    }
    // A state without an account gets no time, but it still moves m_lastUpdate on, so the next
    // report does not claim its interval.
    if (CervicalTimeStats *account = m_timeStats.account(state))
        account->accumulate(elapsed, continuing);
    m_lastUpdate = now;
    m_currentState = state;
}

void CervicalMonitoringViewModel::cervicalMonitoringService(CervicalMonitoringServicing &,
                                                            const CervicalMonitoringError &error)
{
    // An error leaves the session, its accounts and a playing cue as they are.
    if (onError)
        onError(error.localizedDescription());
}

void CervicalMonitoringViewModel::savePeriodically()
{
    // Without counted time there is nothing to add to the store; sessions kept from earlier
    // failures wait for a later save.
    if (!m_isMonitoring || !m_sessionID || !(m_timeStats.totalDuration() > 0))
        return;
    // Everything the save needs is copied here, on the main thread; the background reads nothing else.
    m_saveQueue.async([this, repository = m_sessionRepository, summaries = summariesToSave(true),
                       running = m_sessionID, attempt = ++m_saveAttempts] {
        const SaveOutcome outcome = store(*repository, summaries);
        // The context outlives this task: the destructor waits for the queue first.
        postToMainThread(&m_mainThreadContext, [this, attempt, summaries, outcome, running] {
            applySaveOutcome(attempt, summaries, outcome, running);
        });
    });
}

void CervicalMonitoringViewModel::saveSessionNow()
{
    // While a session runs, its ID is passed along so that its failed summary is not kept.
    // Otherwise only the waiting sessions are saved.
    saveOnThisThread(summariesToSave(m_isMonitoring), m_sessionID);
}

QList<CervicalMonitoringViewModel::SessionSummary> CervicalMonitoringViewModel::summariesToSave(bool withRunningSession)
{
    QList<SessionSummary> summaries = m_unsavedSessions;
    // Each summary of the running session takes a new save date, which later tells it apart from
    // older summaries with the same ID.
    if (withRunningSession && m_sessionID && m_timeStats.totalDuration() > 0)
        summaries.append({*m_sessionID, m_timeStats, m_sessionStartDate.value_or(m_clock->now()), nextSaveDate()});
    return summaries;
}

// Touches only its arguments, so it can run on the save queue as well as on the calling thread.
CervicalMonitoringViewModel::SaveOutcome CervicalMonitoringViewModel::store(CervicalSessionPersisting &repository,
                                                                            const QList<SessionSummary> &summaries)
{
    SaveOutcome outcome;
    for (const SessionSummary &summary : summaries) {
        // The try block is inside the loop so that one failing session does not keep the others
        // from being stored. Only the first failure's text is reported.
        try {
            repository.upsertSession(summary.sessionID, summary.stats, summary.startedAt, summary.savedAt);
        } catch (const CervicalSessionPersistenceError &) {
            // Cannot arise: only sessions with counted time are saved.
        } catch (const std::exception &error) {
            outcome.failed.append(summary);
            if (!outcome.failure)
                outcome.failure = describeError(error);
        }
    }
    return outcome;
}

void CervicalMonitoringViewModel::saveOnThisThread(const QList<SessionSummary> &summaries,
                                                   const std::optional<QString> &runningSessionID)
{
    if (summaries.isEmpty())
        return;
    const SaveOutcome outcome = store(*m_sessionRepository, summaries);
    applySaveOutcome(++m_saveAttempts, summaries, outcome, runningSessionID);
}

void CervicalMonitoringViewModel::applySaveOutcome(quint64 attempt, const QList<SessionSummary> &saved,
                                                   const SaveOutcome &outcome,
                                                   const std::optional<QString> &runningSessionID)
{
    // The date is part of the match: storing an older summary of a session must not remove a newer
    // one that still waits.
    const auto sameSave = [](const SessionSummary &a, const SessionSummary &b) {
        return a.sessionID == b.sessionID && a.savedAt == b.savedAt;
    };
    const auto contains = [&](const QList<SessionSummary> &list, const SessionSummary &summary) {
        return std::any_of(list.begin(), list.end(), [&](const SessionSummary &other) { return sameSave(other, summary); });
    };
    // Waiting sessions this attempt carried and stored are done.
    m_unsavedSessions.removeIf([&](const SessionSummary &waiting) {
        return contains(saved, waiting) && !contains(outcome.failed, waiting);
    });
    // A stopped session's totals are in memory nowhere else: keep its newest summary for the next save.
    // A running session needs nothing kept: its next save carries all its totals.
    for (const SessionSummary &failed : outcome.failed) {
        // A periodic save carries the ID of the session that ran when it was queued. If its
        // failure arrives after the stop, it is still skipped, since the stop has saved later
        // totals itself.
        if (failed.sessionID == runningSessionID)
            continue;
        // A waiting summary that fails again finds itself here with an equal date and stays in
        // place; only a later one replaces it.
        const auto newer = std::find_if(m_unsavedSessions.begin(), m_unsavedSessions.end(), [&](const SessionSummary &waiting) {
            return waiting.sessionID == failed.sessionID && waiting.savedAt >= failed.savedAt;
        });
        if (newer != m_unsavedSessions.end())
            continue;
        m_unsavedSessions.removeIf([&](const SessionSummary &waiting) { return waiting.sessionID == failed.sessionID; });
        m_unsavedSessions.append(failed);
    }
    if (outcome.failure)
        reportSaveError(*outcome.failure);
    // Outcomes can arrive out of order. If periodic attempt 4 is queued and attempt 5 finishes
    // first on this thread, the late result of 4 must not overwrite the storage state that 5
    // reported.
    if (attempt < m_lastReportedSaveAttempt)
        return;
    m_lastReportedSaveAttempt = attempt;
    // A success sends nullopt, which withdraws an issue reported earlier.
    if (onStorageIssue)
        onStorageIssue(outcome.failure ? std::optional<QString>(notStoredText(*outcome.failure)) : std::nullopt);
}

void CervicalMonitoringViewModel::waitForPendingSaves()
{
    // Returns when the queued saves have run; their outcomes may still wait to be applied on the
    // main thread.
    m_saveQueue.sync([] {});
}

void CervicalMonitoringViewModel::playCue(AudioCue cue)
{
    m_audioPlayer->playSound(cue == AudioCue::voice1 ? ProgramSounds::reminderModerate : ProgramSounds::reminderSevere);
    m_currentAudioCue = cue;
}

void CervicalMonitoringViewModel::stopCue()
{
    // The player is stopped only for a cue started here, so callers may call this at any time, as
    // resetSessionState() does.
    if (!m_currentAudioCue)
        return;
    m_audioPlayer->stop();
    m_currentAudioCue.reset();
}

void CervicalMonitoringViewModel::sendSnapshot()
{
    if (onSnapshot)
        onSnapshot(CervicalMonitoringSnapshot(m_currentState, m_timeStats, m_isMonitoring));
}

void CervicalMonitoringViewModel::reportSaveError(const QString &description)
{
    if (onError)
        onError(saveFailedText(description));
}

// Gives strictly rising dates within a session, even when the wall clock stands still or is set
// back. If the last save was at 12:00:00.500 and the clock reads the same or earlier, the result
// is 12:00:00.501. startMonitoring() clears the last date, so each session begins from the clock
// again.
QDateTime CervicalMonitoringViewModel::nextSaveDate()
{
    QDateTime date = m_clock->now();
    if (m_lastSaveDate && date <= *m_lastSaveDate)
        date = m_lastSaveDate->addMSecs(1);
    m_lastSaveDate = date;
    return date;
}
