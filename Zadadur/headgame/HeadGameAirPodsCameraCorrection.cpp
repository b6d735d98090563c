/*
 * The code keeps a camera-based yaw correction in step with a game session and the player's
 * switch. Camera work begins in start() when the correction is active, enabled, not yet running
 * and has a corrector; activate() and toggle() both lead there. Head yaw then travels from the yaw
 * provider's callback, through a post to the main thread, to the corrector. stop() ends the flow
 * but remembers the switch, while shutdown() also clears it. Two counters, one for camera runs and
 * one for permission requests, let a posted result recognise that it belongs to an earlier run or
 * request.
 */
#include "HeadGameAirPodsCameraCorrection.h"

#include "camera/VideoCapture.h"
#include "monitoring/CervicalMonitoringService.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"
#include "monitoring/airpods/HeadGameAirPodsMonitoring.h"
#include "system/PrivacySettingsPane.h"
#include "threading/MainThread.h"
#include "support/AssignIfChanged.h"

#include <QPointer>

HeadGameAirPodsCameraCorrection::Environment HeadGameAirPodsCameraCorrection::Environment::standard()
{
    Environment environment;
    environment.authorizationStatus = [] { return CameraAuthorization::status(); };
    environment.requestAccess = [](std::function<void(bool)> completion) {
        CameraAuthorization::requestAccess(std::move(completion));
    };
    environment.cameraFactory = [] {
        const std::shared_ptr<VideoCapture> capture = VideoCapture::create(30, false);
        const auto service = std::make_shared<CervicalMonitoringService>(capture, 15);
        // The same service fills two roles: it is started and stopped through one pointer and
        // delivers yaw through the other. Both pointers share ownership of it.
        return CameraInput{capture, service, service};
    };
    environment.cameras = [] { return getAllVideoDevices(); };
    return environment;
}

HeadGameAirPodsCameraCorrection::HeadGameAirPodsCameraCorrection(AirPodsYawCorrectionControlling *corrector,
                                                                 Environment environment, QObject *parent)
    : QObject(parent), m_corrector(corrector), m_environment(std::move(environment)),
      m_previewSource(new CameraPreviewSource(this))
{
}

HeadGameAirPodsCameraCorrection::~HeadGameAirPodsCameraCorrection()
{
    // The callback goes first so that the stopping service has nothing to report to. A sample
    // already posted holds a QPointer, finds it null and is dropped.
    if (m_cameraInput && m_cameraInput->yawProvider)
        m_cameraInput->yawProvider->setOnCameraHeadYaw({});
    if (m_isRunning && m_cameraInput && m_cameraInput->service)
        m_cameraInput->service->stop();
}

HeadGameAirPodsCameraCorrection *HeadGameAirPodsCameraCorrection::givenOrOwn(
    HeadGameAirPodsCameraCorrection *given, HeadGameAirPodsMonitoring &airPodsService,
    std::unique_ptr<HeadGameAirPodsCameraCorrection> &owned)
{
    if (given)
        return given;
    // The cast goes sideways from the monitoring interface to the correction interface, so it can
    // yield null. The assertion is absent from builds without asserts; there a null corrector
    // makes start() return at once and toggle() show noCorrectorMessage.
    auto *corrector = dynamic_cast<AirPodsYawCorrectionControlling *>(&airPodsService);
    Q_ASSERT_X(corrector, "HeadGameAirPodsCameraCorrection", "the earbuds service must take camera yaw");
    owned = std::make_unique<HeadGameAirPodsCameraCorrection>(corrector);
    return owned.get();
}

void HeadGameAirPodsCameraCorrection::activate()
{
    m_isSessionAvailable = true;
    m_isActive = true;
    if (m_isEnabled)
        start();
}

void HeadGameAirPodsCameraCorrection::start()
{
    if (!m_isActive || !m_isEnabled || m_isRunning || !m_corrector)
        return;
    // Permission is read at each start because it can change between sessions. On refusal the
    // switch goes off before the error is announced, so listeners to the error already see the
    // correction disabled.
    if (m_environment.authorizationStatus() != CameraAuthorizationStatus::authorized) {
        setEnabled(false);
        setError(accessDeniedMessage, true);
        return;
    }
    // The camera input is made on the first start that gets this far and then kept: stop() leaves
    // it in place for the next run. The device, in contrast, is chosen anew each time, so a camera
    // plugged in or removed between runs is taken into account.
    if (!m_cameraInput)
        m_cameraInput = m_environment.cameraFactory();
    if (m_cameraInput->capture) {
        const std::optional<CameraDeviceInfo> camera = resolvePreferredOrBestCamera(m_environment.cameras());
        if (!camera) {
            setEnabled(false);
            setError(noCameraMessage, false);
            return;
        }
        m_cameraInput->capture->setPreferredCameraDevice(camera->device);
    }
    // Each run gets its own number. For example, the first start() makes it 1, stop() makes it 2
    // and the next start() makes it 3; a sample posted during run 1 then fails the comparison even
    // though the correction is running again.
    const qint64 generation = ++m_generation;
    if (m_cameraInput->yawProvider) {
        m_cameraInput->yawProvider->setOnCameraHeadYaw(
            [self = QPointer(this), generation](const std::optional<CameraHeadYawSample> &sample) {
                // Only the angle crosses to the main thread. A report without a sample is passed
                // on as an empty yaw, not skipped, so the corrector learns that the camera has no
                // reading.
                const std::optional<double> yaw = sample ? std::optional(sample->yawRadians()) : std::nullopt;
                postToMainThread([self, generation, yaw] {
                    // These tests belong inside the posted call: the state that counts is the one
                    // at delivery, not the one when the camera reported.
                    if (self && self->m_isActive && self->m_isRunning && self->m_generation == generation)
                        self->m_corrector->updateCameraYaw(yaw);
                });
            });
    }
    // The corrector is switched on and m_isRunning is set before the service starts, so even the
    // first report passes the check in the callback.
    m_corrector->setCameraYawCorrectionEnabled(true);
    setRunning(true);
    if (m_cameraInput->service)
        m_cameraInput->service->start();
}

void HeadGameAirPodsCameraCorrection::stop()
{
    // These steps come before the early return because they must also take effect when nothing
    // runs: a later start() is refused until activate(), and samples still on their way become
    // outdated.
    m_isActive = false;
    ++m_generation;
    if (m_cameraInput && m_cameraInput->yawProvider)
        m_cameraInput->yawProvider->setOnCameraHeadYaw({});
    if (!m_isRunning)
        return;
    if (m_cameraInput && m_cameraInput->service)
        m_cameraInput->service->stop();
    if (m_corrector)
        m_corrector->setCameraYawCorrectionEnabled(false);
    setRunning(false);
}

void HeadGameAirPodsCameraCorrection::shutdown()
{
    stop();
    m_isSessionAvailable = false;
    // A permission answer still to come carries the older number and is ignored, so it cannot
    // switch the correction on after the session's end.
    ++m_permissionGeneration;
    setRequestingPermission(false);
    setEnabled(false);
    setShowPreview(false);
    if (m_errorMessage) {
        m_errorMessage.reset();
        emit errorMessageChanged();
    }
}

void HeadGameAirPodsCameraCorrection::toggle()
{
    // A press while the permission question is open counts as switching off and cancels that
    // request. shutdown() also clears the session flags, so they are saved and put back; otherwise
    // the next press would return at the availability check.
    if (m_isEnabled || m_isRequestingPermission) {
        const bool wasActive = m_isActive;
        const bool wasAvailable = m_isSessionAvailable;
        shutdown();
        m_isActive = wasActive;
        m_isSessionAvailable = wasAvailable;
        return;
    }
    if (!m_isSessionAvailable)
        return;
    clearError();
    if (!m_corrector) {
        setError(noCorrectorMessage, false);
        return;
    }
    switch (m_environment.authorizationStatus()) {
    case CameraAuthorizationStatus::restricted:
    case CameraAuthorizationStatus::denied:
        setError(accessDeniedMessage, true);
        return;
    case CameraAuthorizationStatus::notDetermined: {
        setRequestingPermission(true);
        // stop() does not change this number, so an answer given during a pause still counts. It
        // enables the correction, start() returns because the session is inactive, and the next
        // activate() begins the run.
        const qint64 generation = ++m_permissionGeneration;
        m_environment.requestAccess([self = QPointer(this), generation](bool granted) {
            postToMainThread([self, generation, granted] {
                if (!self || self->m_permissionGeneration != generation)
                    return;
                self->setRequestingPermission(false);
                if (granted) {
                    self->setEnabled(true);
                    self->setShowPreview(true);
                    self->start();
                } else {
                    self->setError(accessDeniedMessage, true);
                }
            });
        });
        return;
    }
    case CameraAuthorizationStatus::authorized:
        setEnabled(true);
        setShowPreview(true);
        start();
        return;
    }
    // Reached only when the status matches none of the cases above.
    setError(unknownAuthorizationMessage, false);
}

void HeadGameAirPodsCameraCorrection::performAfterPendingSessionOperations(std::function<void()> action)
{
    if (m_cameraInput && m_cameraInput->capture)
        m_cameraInput->capture->performAfterPendingSessionOperations(std::move(action));
    else
        postToMainThread(std::move(action));
}

void HeadGameAirPodsCameraCorrection::openCameraSettings()
{
    PrivacySettingsPane::open(PrivacySettingsPane::cameraAnchor);
}

bool HeadGameAirPodsCameraCorrection::isCaptureSessionRunning() const
{
    // The capture session itself is asked, since m_isRunning only records that start() or stop()
    // has made its calls.
    if (!m_cameraInput || !m_cameraInput->capture)
        return false;
    const std::shared_ptr<CaptureSession> session = m_cameraInput->capture->captureSession();
    return session && session->isRunning();
}

void HeadGameAirPodsCameraCorrection::setEnabled(bool enabled)
{
    if (assignIfChanged(m_isEnabled, enabled))
        emit isEnabledChanged();
}

void HeadGameAirPodsCameraCorrection::setShowPreview(bool show)
{
    if (assignIfChanged(m_showPreview, show))
        emit showPreviewChanged();
}

void HeadGameAirPodsCameraCorrection::setErrorMessageText(const QString &text)
{
    if (text.isEmpty())
        clearError();
    else
        setError(text, m_canOpenCameraSettings);
}

void HeadGameAirPodsCameraCorrection::setRunning(bool running)
{
    if (m_isRunning == running)
        return;
    m_isRunning = running;
    // The preview gets its capture, or null when stopping, before the signal goes out, so a
    // listener finds the preview source up to date.
    m_previewSource->setCapture(running && m_cameraInput ? m_cameraInput->capture : nullptr);
    emit isRunningChanged();
}

void HeadGameAirPodsCameraCorrection::setRequestingPermission(bool requesting)
{
    if (assignIfChanged(m_isRequestingPermission, requesting))
        emit isRequestingPermissionChanged();
}

void HeadGameAirPodsCameraCorrection::setError(std::optional<QString> message, bool canOpenSettings)
{
    m_errorMessage = std::move(message);
    m_canOpenCameraSettings = canOpenSettings;
    emit errorMessageChanged();
}

void HeadGameAirPodsCameraCorrection::clearError()
{
    // Both fields are checked because the message and the settings flag share one change signal.
    if (!m_errorMessage && !m_canOpenCameraSettings)
        return;
    m_errorMessage.reset();
    m_canOpenCameraSettings = false;
    emit errorMessageChanged();
}
