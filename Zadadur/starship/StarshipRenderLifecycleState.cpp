#include "StarshipRenderLifecycleState.h"

using Phase = StarshipRunEngine::Phase;

StarshipRenderLifecycleState StarshipRenderLifecycleState::inactiveSession()
{
    return {};
}

StarshipRenderLifecycleState StarshipRenderLifecycleState::runningSession()
{
    return {.isSessionActive = true, .isTracking = true};
}

QLatin1String StarshipRenderLifecycleState::rendererPhase() const
{
    if (!isSessionActive)
        return phaseInactive;
    if (isGameOver || enginePhase == Phase::gameOver)
        return phaseGameOver;
    if (enginePhase == Phase::finished)
        return phaseFinished;
    if (isUserPaused)
        return phaseUserPaused;
    if (isRendererWaiting)
        return phaseWaitingForRenderer;
    if (controlReadiness == ControlReadiness::waitingForAirPods)
        return phaseWaitingForAirPods;
    if (controlReadiness == ControlReadiness::waitingForCamera)
        return phaseWaitingForCamera;
    if (enginePhase == Phase::pausedForTrackingLoss)
        return phaseTrackingLost;
    if (enginePhase == Phase::running && isTracking)
        return phaseRunning;
    return phaseSuspended;
}

QLatin1String StarshipRenderLifecycleState::enginePhaseName() const
{
    switch (enginePhase) {
    case Phase::calibrating: return QLatin1String("Calibrating");
    case Phase::launching: return QLatin1String("Launching");
    case Phase::running: return QLatin1String("Running");
    case Phase::pausedForTrackingLoss: return QLatin1String("PausedForTrackingLoss");
    case Phase::finished: return QLatin1String("Finished");
    case Phase::gameOver: return QLatin1String("GameOver");
    }
    return QLatin1String("GameOver");
}
