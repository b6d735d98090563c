// SkiGameViewModel, earbuds: the earbuds service's observations turned into the page's actions, its
// status reports and errors, calibration and the earbuds' permissions.
#include "ski/SkiGameViewModel.h"

#include "ski/SkiGameViewModelParts.h"

#include "localization/Localized.h"
#include "system/PrivacySettingsPane.h"
#include "threading/MainThread.h"

using namespace SkiGameParts;

// An error after the crash is dropped, so the crash text stays. During a run the flag set here
// keeps a later active status from resuming play on its own: handleAirPodsStatus then waits until
// a tracked observation has cleared it.
void SkiGameViewModel::handleAirPodsServiceError(const QString &description)
{
    if (m_isGameOver)
        return;
    m_airPodsNeedsObservation = true;
    pauseForControl(Readiness::waitingForAirPods, QStringLiteral("airPodsError"));
    publish(m_detectionStatus, localizedFormat(QStringLiteral("AirPods error: %@"), description));
}

// Turns one observation into page input, or into a pause when tracking is lost. The active check
// reads the status stored by handleAirPodsStatus, so observations that arrive before that report
// are ignored.
void SkiGameViewModel::handleAirPodsObservation(const CervicalMonitoringObservation &observation)
{
    if (m_selectedControlSource != Source::airPods || m_airPodsStatus != Status::active || !m_isSessionActive
        || m_isUserPaused || m_isGameOver || m_isIncidentActive)
        return;
    // Calibrating: the player looks straight ahead for the neutral pose; play resumes once the
    // service reports the calibration active.
    if (m_setupStage == Stage::calibratingAirPods)
        return;
    // A missing head pose stays empty instead of becoming 0, which would look like a level head.
    const std::optional<double> roll = observation.airPodsHeadPose()
                                         ? std::optional(observation.airPodsHeadPose()->roll())
                                         : std::nullopt;
    // The classifier gets seconds with their fraction: 1500 ms becomes 1.5. The cast to double
    // comes before the division, so the milliseconds are kept.
    const SkiAirPodsActionClassifier::Result result = m_airPodsActionClassifier.classify(
        observation.state(), roll, double(observation.timestamp().toMSecsSinceEpoch()) / 1000.0);
    if (!result.isTracking) {
        m_airPodsNeedsObservation = true;
        pauseForControl(Readiness::waitingForAirPods, QStringLiteral("airPodsTrackingLost"));
        setDetectionStatus(QStringLiteral("No AirPods head pose detected"));
        return;
    }
    // Controls are activated before the result is applied, because applyHeldActions releases
    // everything while readiness is not ready.
    m_airPodsNeedsObservation = false;
    if (m_controlReadiness != Readiness::ready)
        activateControls();
    if (result.direction == HeadDirection::left)
        setDetectionStatus(QStringLiteral("AirPods: holding left turn"));
    else if (result.direction == HeadDirection::right)
        setDetectionStatus(QStringLiteral("AirPods: holding right turn"));
    else if (result.direction == HeadDirection::forward)
        setDetectionStatus(QStringLiteral("AirPods tilt: centered"));
    else
        publish(m_detectionStatus, localizedFormat(QStringLiteral("AirPods input: %@"),
                                                   localized(postureTextKey(observation.state()))));
    applyAirPodsActions(result);
}

void SkiGameViewModel::applyAirPodsActions(const SkiAirPodsActionClassifier::Result &result)
{
    // A jump replaces whatever was held. The direction is published last, since
    // releaseAllHeldActions sets it to unknown.
    if (result.triggeredAction == MarathonRunnerAction::jump) {
        releaseAllHeldActions();
        sendJump();
        publish(m_currentDirection, HeadDirection(HeadDirection::up));
        return;
    }
    // At most one action is wanted at a time. With none, the set stays empty and applyHeldActions
    // releases what the previous observation held.
    std::set<HeldAction> wanted;
    if (result.heldAction == MarathonRunnerAction::turnLeft)
        wanted.insert(HeldAction::steerLeft);
    else if (result.heldAction == MarathonRunnerAction::turnRight)
        wanted.insert(HeldAction::steerRight);
    else if (result.heldAction == MarathonRunnerAction::crouch)
        wanted.insert(HeldAction::tuck);
    updateContinuousSteering(0);
    applyHeldActions(wanted);
    publish(m_currentDirection, result.direction);
}

// The status is stored even during an incident or after a crash, where it causes no pause.
// handlePageState reads it when the incident ends and makes up for the pause skipped here.
void SkiGameViewModel::handleAirPodsStatus(AirPodsMonitoringStatus status)
{
    if (!m_isSessionActive || m_selectedControlSource != Source::airPods)
        return;
    publish(m_airPodsStatus, status);
    if (m_isIncidentActive)
        return;
    if (m_isGameOver) {
        if (status == Status::disconnected)
            m_airPodsActionClassifier.reset();
        return;
    }
    switch (status) {
    case Status::active:
        // An active status alone does not resume play after an error or lost tracking; the next
        // tracked observation has to do it.
        if (m_airPodsNeedsObservation) {
            pauseForControl(Readiness::waitingForAirPods, QStringLiteral("waitingForAirPodsObservation"));
        } else {
            setDetectionStatus(airPodsCalibratedKey);
            activateControls();
        }
        return;
    case Status::connected:
    case Status::calibrationRequired:
        // While this stage is set, handleAirPodsObservation ignores every observation, so only an
        // active status can lead back to play.
        publish(m_setupStage, Stage::calibratingAirPods);
        break;
    case Status::disconnected:
        m_airPodsActionClassifier.reset();
        publish(m_setupStage, Stage::waitingForAirPods);
        break;
    default:
        publish(m_setupStage, Stage::waitingForAirPods);
        break;
    }
    setDetectionStatus(airPodsStatusKey(status));
    pauseForControl(Readiness::waitingForAirPods, QStringLiteral("waitingForAirPods"));
}

// Asks the monitoring to start again when the user returns to the application, for statuses that
// may have changed meanwhile. A service that has not been loaded is left alone.
void SkiGameViewModel::handleApplicationDidBecomeActive()
{
    if (m_isSessionActive && m_selectedControlSource == Source::airPods && m_loadedAirPodsService
        && m_airPodsStatus.isRecheckedOnActivation())
        m_loadedAirPodsService.monitoring->start();
}

void SkiGameViewModel::calibrateAirPods()
{
    if (canCalibrateAirPods())
        airPodsService().calibration->calibrateNeutralPose();
}

// Only pauses and shows the calibration stage; the neutral pose itself is taken by
// calibrateAirPods. Observations are ignored from here until the service reports active again.
void SkiGameViewModel::recalibrateAirPods()
{
    if (!canCalibrateAirPods())
        return;
    pauseForControl(Readiness::waitingForAirPods, QStringLiteral("airPodsCalibration"));
    publish(m_setupStage, Stage::calibratingAirPods);
}

// A status without a settings anchor opens nothing.
void SkiGameViewModel::openAirPodsPrivacySettings()
{
    if (const std::optional<QString> anchor = m_airPodsStatus.permissionSettingsAnchor())
        m_dependencies.openPrivacySettings(*anchor);
}
