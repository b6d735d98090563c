#include "monitoring/CervicalMonitoringViewModel.h"

#include "localization/Localized.h"
#include "statistics/CervicalDataStore.h"
#include "threading/MainThread.h"

#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace {
QString describe(const std::exception &error)
{
    if (const auto *store = dynamic_cast<const CervicalDataStoreError *>(&error))
        return store->localizedDescription();
    return QString::fromUtf8(error.what());
}

QString saveFailedText(const QString &description)
{
    return localized(u"保存会话数据失败："_s) + description;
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
                                                         std::shared_ptr<const CervicalMonitoringClock> clock)
    : m_service(std::move(service)),
      m_audioPlayer(std::move(audioPlayer)),
      m_sessionRepository(std::move(sessionRepository)),
      m_clock(std::move(clock))
{
    m_periodicSaveTimer.setTimerType(Qt::PreciseTimer);
    m_periodicSaveTimer.setInterval(periodicSaveInterval);
    QObject::connect(&m_periodicSaveTimer, &QTimer::timeout, &m_mainThreadContext, [this] { savePeriodically(); });
    m_service->setDelegate(this);
}

CervicalMonitoringViewModel::~CervicalMonitoringViewModel()
{
    m_saveQueue.close(SerialQueue::Pending::run);
}

void CervicalMonitoringViewModel::resetSessionState()
{
    m_timeStats = CervicalPostureTimeStats();
    m_currentState = CervicalPostureState::noHeadDetected;
    m_lastUpdate = m_clock->monotonicSeconds();
    m_reminderEngine.reset();
    m_sessionStartDate.reset();
    m_sessionID.reset();
    m_periodicSaveTimer.stop();
    stopCue();
}

void CervicalMonitoringViewModel::startMonitoring()
{
    if (m_isMonitoring)
        return;
    resetSessionState();
    m_sessionStartDate = m_clock->now();
    m_sessionID = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    m_lastSaveDate.reset();
    m_service->start();
    m_isMonitoring = true;
    m_periodicSaveTimer.start();
    sendSnapshot();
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
    m_periodicSaveTimer.stop();
    if (m_sessionID && m_timeStats.totalDuration() > 0) {
        try {
            m_sessionRepository->upsertSession(*m_sessionID, m_timeStats, m_sessionStartDate.value_or(m_clock->now()),
                                               nextSaveDate());
        } catch (const CervicalSessionPersistenceError &) {
            // Cannot arise: the totals were checked above.
        } catch (const std::exception &error) {
            reportSaveError(describe(error));
        }
    }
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
    credit(state, now);

    for (CervicalReminderEvent event : m_reminderEngine.evaluate(state, now)) {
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

void CervicalMonitoringViewModel::credit(const CervicalPostureState &state, double now)
{
    double elapsed = now - *m_lastUpdate;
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
        elapsed = 0;
    }
    const bool continuing = state == m_currentState;
    if (!continuing) {
        m_timeStats.resetCurrent();
        m_reminderEngine.track(state, now);
    }
    if (CervicalTimeStats *account = m_timeStats.account(state))
        account->accumulate(elapsed, continuing);
    m_lastUpdate = now;
    m_currentState = state;
}

void CervicalMonitoringViewModel::cervicalMonitoringService(CervicalMonitoringServicing &,
                                                            const CervicalMonitoringError &error)
{
    if (onError)
        onError(error.localizedDescription());
}

void CervicalMonitoringViewModel::savePeriodically()
{
    if (!m_isMonitoring || !m_sessionID || !(m_timeStats.totalDuration() > 0))
        return;
    // Everything the save needs is copied here, on the main thread; the background reads nothing else.
    m_saveQueue.async([this, repository = m_sessionRepository, sessionID = *m_sessionID, stats = m_timeStats,
                       startedAt = m_sessionStartDate.value_or(m_clock->now()), savedAt = nextSaveDate()] {
        try {
            repository->upsertSession(sessionID, stats, startedAt, savedAt);
        } catch (const std::exception &error) {
            // The context outlives this task: the destructor waits for the queue first.
            postToMainThread(&m_mainThreadContext, [this, text = describe(error)] { reportSaveError(text); });
        }
    });
}

void CervicalMonitoringViewModel::saveSessionNow()
{
    if (!m_isMonitoring || !m_sessionID || !(m_timeStats.totalDuration() > 0))
        return;
    try {
        m_sessionRepository->upsertSession(*m_sessionID, m_timeStats, m_sessionStartDate.value_or(m_clock->now()),
                                           nextSaveDate());
    } catch (const std::exception &error) {
        reportSaveError(describe(error));
    }
}

void CervicalMonitoringViewModel::waitForPendingSaves()
{
    m_saveQueue.sync([] {});
}

void CervicalMonitoringViewModel::playCue(AudioCue cue)
{
    m_audioPlayer->playSound(cue == AudioCue::voice1 ? u"voice1"_s : u"voice2"_s);
    m_currentAudioCue = cue;
}

void CervicalMonitoringViewModel::stopCue()
{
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

QDateTime CervicalMonitoringViewModel::nextSaveDate()
{
    QDateTime date = m_clock->now();
    if (m_lastSaveDate && date <= *m_lastSaveDate)
        date = m_lastSaveDate->addMSecs(1);
    m_lastSaveDate = date;
    return date;
}
