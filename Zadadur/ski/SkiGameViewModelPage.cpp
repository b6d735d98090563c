// SkiGameViewModel, page: what the model sends the ski page (the session, pauses, jumps, held actions
// and steering) and what the page reports back (its run's state, a renderer failure, a restart).
#include "ski/SkiGameViewModel.h"

#include "ski/SkiGameViewModelParts.h"

#include "camera/VideoCapture.h"
#include "ski/SkiOverlayTexts.h"
#include "threading/MainThread.h"

#include <cmath>

using namespace SkiGameParts;

namespace {

// The result is a copy, so a loop over it does not depend on the set staying unchanged.
std::vector<HeldAction> sorted(const std::set<HeldAction> &actions)
{
    return {actions.begin(), actions.end()}; // the set orders by raw value already
}

} // namespace

// ---- Page ----

void SkiGameViewModel::sendPaused(bool paused, const std::optional<QString> &reason)
{
    // Without a bridge the pause is dropped here; synchronizePageSession works out the pause state
    // afresh when it runs.
    if (m_sceneBridge)
        m_sceneBridge->setPaused(paused, reason);
}

// A jump without a bridge is lost for good: synchronizePageSession repeats holds and steering, but
// no jumps.
void SkiGameViewModel::sendJump()
{
    if (m_sceneBridge)
        m_sceneBridge->triggerJump();
}

// Brings the page to the model's present state. The reset has to come first, because the bridge
// empties its queue on a reset and refuses other commands until one has been queued or sent.
void SkiGameViewModel::synchronizePageSession()
{
    if (!m_sceneBridge || !m_sessionId)
        return;
    m_sceneBridge->reset(*m_sessionId, m_sessionSeed);
    if (m_wantsStarted)
        m_sceneBridge->start();
    // Holds and steering are repeated only when play can go on, and after the pause is lifted.
    // Otherwise the page is paused, and the user's own pause takes precedence as the reason.
    if (!m_isUserPaused && m_controlReadiness == Readiness::ready) {
        m_sceneBridge->setPaused(false);
        for (HeldAction action : sorted(m_heldActions))
            m_sceneBridge->setHeld(action, true);
        if (std::isfinite(m_continuousSteering))
            m_sceneBridge->setSteering(std::clamp(m_continuousSteering, -1.0, 1.0));
    } else {
        m_sceneBridge->setPaused(true, m_isUserPaused ? QStringLiteral("userPaused") : QStringLiteral("controlNotReady"));
    }
}

// Follows the run through incidents to its crash. Reports of another session are dropped, so a
// late one from before a restart cannot end the new run.
void SkiGameViewModel::handlePageState(const SkiWebGameState &state)
{
    if (!m_sessionId || state.sessionId != *m_sessionId)
        return;
    const bool incident = state.phase == QLatin1String("Recovering") || state.phase == QLatin1String("Rescuing");
    // Works on the change only. Running to Recovering releases the input, Recovering to Rescuing
    // does nothing here because both are incidents, and the return to Running releases it again.
    if (incident != m_isIncidentActive) {
        m_isIncidentActive = incident;
        releaseAllHeldActions();
        m_airPodsActionClassifier.reset();
        // handleAirPodsStatus only stores the status during an incident, so earbuds lost in that
        // time cause their pause here.
        if (state.phase == QLatin1String("Running") && m_selectedControlSource == Source::airPods
            && m_airPodsStatus != Status::active)
            pauseForControl(Readiness::waitingForAirPods, QStringLiteral("waitingForAirPods"));
    }
    if (state.phase == QLatin1String("Recovering"))
        setDetectionStatus(QStringLiteral("Getting back up…"));
    else if (state.phase == QLatin1String("Rescuing"))
        setDetectionStatus(QStringLiteral("Ski patrol rescue in progress…"));

    // The page may report Crashed repeatedly; m_isGameOver lets the ending below run once per run.
    if (state.phase != QLatin1String("Crashed") || m_isGameOver)
        return;
    // The restart may have the camera once the game's capture has let it go.
    const std::shared_ptr<CaptureSession> session = m_videoCapture->captureSession();
    // Read before the camera chain is stopped below, so the values describe the capture as it was
    // at the crash.
    const bool restartEnabled = !m_isKeyboardDebugEnabled && session && session->isRunning();
    const CaptureDevicePointer camera = m_selectedCamera ? m_selectedCamera->device : nullptr;
    publish(m_isGameOver, true);
    publish(m_setupStage, Stage::playing);
    releaseAllHeldActions();
    stopTrackingWatchdog();
    m_music.stopAndRewind();
    if (m_selectedControlSource == Source::camera)
        stopBodyChain();
    else
        suspendCameraCorrection();
    setDetectionStatus(skiCrashMessageKey(state.crashReason));
    const QPointer<SkiGameViewModel> weakSelf(this);
    const QString crashedSession = *m_sessionId;
    // By the time the queued work is done, the model may be gone or a new run begun. The wrist
    // restart is configured only if the same session is still over.
    m_videoCapture->performAfterPendingSessionOperations([weakSelf, crashedSession, restartEnabled, camera] {
        if (weakSelf && weakSelf->m_isGameOver && weakSelf->m_sessionId == crashedSession)
            weakSelf->m_wristRestart->configure(restartEnabled, camera);
    });
}

// The first failure is kept and later ones are ignored, so the shown reason stays that of the
// original failure.
void SkiGameViewModel::handleRendererFailure(const QString &reason)
{
    if (m_webRendererFailureReason)
        return;
    publish(m_webRendererFailureReason, std::optional<QString>(reason));
    releaseAllHeldActions();
    stopControlInputs();
    m_music.stopAndRewind();
}

// A request counts only for the session that has just ended, so a second click after the restart
// does nothing.
void SkiGameViewModel::handlePageRestartRequest(const QString &sessionId)
{
    if (m_isSessionActive && m_isGameOver && m_sessionId == sessionId)
        restartRun();
}

// Gives an empty result when the run is not over, when there is no bridge, and when the page call
// fails; the caller cannot tell these apart. In the first two cases the completion runs before
// this method returns.
void SkiGameViewModel::crashRestartTarget(std::function<void(std::optional<QRectF>)> completion)
{
    if (!m_isGameOver || !m_sceneBridge) {
        completion(std::nullopt);
        return;
    }
    m_sceneBridge->crashActionButtonRect(
        [completion](std::optional<QRectF> rect, std::optional<SkiWebSceneBridge::CallError> error) {
            completion(error ? std::nullopt : rect);
        });
}

// ---- Held actions and steering ----

void SkiGameViewModel::applyHeldActions(const std::set<HeldAction> &wanted)
{
    if (m_controlReadiness != Readiness::ready || m_isUserPaused || m_isGameOver || m_isIncidentActive) {
        releaseAllHeldActions();
        return;
    }
    // Only differences are sent, releases first. With steerLeft held and steerRight wanted, the
    // page gets steerLeft up and then steerRight down, so it never has both.
    for (HeldAction action : sorted(m_heldActions)) {
        if (!wanted.contains(action) && m_sceneBridge)
            m_sceneBridge->setHeld(action, false);
    }
    for (HeldAction action : sorted(wanted)) {
        if (!m_heldActions.contains(action) && m_sceneBridge)
            m_sceneBridge->setHeld(action, true);
    }
    // Recorded even without a bridge, so that synchronizePageSession can send the holds later.
    m_heldActions = wanted;
}

void SkiGameViewModel::releaseAllHeldActions()
{
    for (HeldAction action : sorted(m_heldActions)) {
        if (m_sceneBridge)
            m_sceneBridge->setHeld(action, false);
    }
    m_heldActions.clear();
    // Steering already at zero sends nothing, which keeps repeated releases from filling the
    // command queue.
    if (std::abs(m_continuousSteering) > 0.0001) {
        if (m_sceneBridge)
            m_sceneBridge->setSteering(0);
        m_continuousSteering = 0;
    }
    publish(m_currentDirection, HeadDirection(HeadDirection::unknown));
}

// Sends steering only when it differs from the last stored value by at least 0.005. After 0.500, a
// value of 0.503 is skipped but 0.506 is sent, so slow drift still gets through. NaN is ignored,
// while an infinite value becomes -1 or 1.
void SkiGameViewModel::updateContinuousSteering(double value)
{
    if (std::isnan(value))
        return;
    const double clamped = std::clamp(value, -1.0, 1.0);
    if (std::abs(clamped - m_continuousSteering) < 0.005)
        return;
    m_continuousSteering = clamped;
    if (m_sceneBridge)
        m_sceneBridge->setSteering(clamped);
}
