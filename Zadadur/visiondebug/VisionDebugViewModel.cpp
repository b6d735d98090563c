/*
 * Keeps one diagnostics run at a time: the derived model's chain, the shared capture and the web
 * bridge are started, stopped and switched together here. A derived constructor calls setUp()
 * first, because prepare() uses the bridge. From there prepare() or a granted permission leads to
 * start(), while stop(), failRun() and a camera change end the run through stopChain() and
 * dropResults(). The generation passed to startChain() marks the run, and the private setters emit
 * their signal only when a value really changes.
 */
#include "visiondebug/VisionDebugViewModel.h"

#include "camera/CameraPreferences.h"
#include "camera/VideoCapture.h"
#include "gamehost/GameCameraList.h"
#include "localization/Localized.h"
#include "monitoring/CameraMenuEntries.h"
#include "system/PrivacySettingsPane.h"
#include "threading/MainThread.h"
#include "visiondebug/Vision2DDebugReadouts.h"
#include "support/AssignIfChanged.h"

#include <QPointer>

void VisionDebugViewModel::Services::useStandard(Services &services)
{
    services.videoCapture = VideoCapture::create(modelFrameRate, false);
    services.availableCamerasProvider = [] { return getAllVideoDevices(); };
    services.authorizationStatusProvider = [] { return CameraAuthorization::status(); };
    services.requestAccessHandler = [](std::function<void(bool)> completion) {
        CameraAuthorization::requestAccess(std::move(completion));
    };
    services.openSettingsHandler = [] { PrivacySettingsPane::open(PrivacySettingsPane::cameraAnchor); };
}

VisionDebugViewModel::VisionDebugViewModel(const Services &services, Texts texts, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_texts(std::move(texts))
    , m_statusText(localized(QStringLiteral("等待启动")))
    , m_videoCapture(services.videoCapture)
{
    m_previewSource = new CameraPreviewSource(this);
    m_previewSource->setCapture(m_videoCapture);
    m_authorizationStatus = m_services.authorizationStatusProvider();
}

VisionDebugViewModel::~VisionDebugViewModel()
{
    // m_bridge is a plain pointer, so the bridge must still exist when this destructor runs.
    if (m_bridge)
        m_bridge->onError = nullptr;
}

void VisionDebugViewModel::setUp(VisionDebugWebBridge *bridge)
{
    m_bridge = bridge;
    const QPointer<VisionDebugViewModel> weakSelf(this);
    m_bridge->onError = [weakSelf](const QString &text) {
        if (weakSelf)
            weakSelf->setStatusText(text);
    };
    refreshCameras();
}

QString VisionDebugViewModel::frameRateText() const
{
    return visionFrameRateText(m_estimatedFPS);
}

QVariantList VisionDebugViewModel::availableCameraList() const
{
    return cameraMenuEntries(m_availableCameras);
}

QVariantMap VisionDebugViewModel::selectedCameraMap() const
{
    return cameraMenuEntry(m_selectedCamera);
}

void VisionDebugViewModel::prepare()
{
    m_bridge->attach();
    setAuthorizationStatus(m_services.authorizationStatusProvider());
    refreshCameras();
    switch (m_authorizationStatus) {
    case CameraAuthorizationStatus::authorized:
        start();
        break;
    // Only a text is set here; the request itself comes from requestCameraAccess(), whose granted
    // answer calls start().
    case CameraAuthorizationStatus::notDetermined:
        setStatusText(localized(QStringLiteral("等待摄像头权限")));
        break;
    case CameraAuthorizationStatus::denied:
    case CameraAuthorizationStatus::restricted:
        setStatusText(localized(QStringLiteral("摄像头权限不可用")));
        break;
    }
}

void VisionDebugViewModel::start()
{
    if (m_isRunning)
        return;
    ++m_activeGeneration;
    setRunning(true);
    runStarting();
    // Set before the chain starts, so that a failure reported from within startChain() replaces
    // this text and not the other way round.
    setStatusText(localized(m_texts.waitingForPose));
    startChain(m_activeGeneration);
}

void VisionDebugViewModel::stop()
{
    // Raised before the chain stops, so anything it still reports while stopping already belongs
    // to an earlier run.
    ++m_activeGeneration;
    stopChain();
    setRunning(false);
    m_lastFrameTimestamp.reset();
    setEstimatedFPS(0);
    setStatusText(localized(QStringLiteral("已停止")));
    dropResults();
}

void VisionDebugViewModel::toggleRunning()
{
    if (m_isRunning)
        stop();
    else
        prepare();
}

void VisionDebugViewModel::requestCameraAccess()
{
    CameraAuthorization::requestAccessFor(this, m_services.requestAccessHandler,
                                          [this](bool granted) { handleCameraAccess(granted); });
}

void VisionDebugViewModel::handleCameraAccess(bool granted)
{
    setAuthorizationStatus(granted ? CameraAuthorizationStatus::authorized : CameraAuthorizationStatus::denied);
    if (granted)
        start();
    else
        setStatusText(localized(QStringLiteral("摄像头权限不可用")));
}

void VisionDebugViewModel::refreshCameras()
{
    m_availableCameras = m_services.availableCamerasProvider();
    emit availableCamerasChanged();
    // A selection that is still listed is kept, and the capture is left untouched. Otherwise a
    // replacement is chosen, or none from an empty list, without storing it as the user's
    // preference.
    if (m_selectedCamera && m_availableCameras.contains(*m_selectedCamera))
        return;
    setSelectedCamera(resolvePreferredOrBestCamera(m_availableCameras));
    m_videoCapture->setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : nullptr);
}

// The chain is stopped before the capture gets another device, and started again only if it was
// running. A running model at generation 5 goes to 6 here and to 7 in start(); a stopped one only
// to 6.
void VisionDebugViewModel::selectCamera(const CameraDeviceInfo &camera)
{
    const bool wasRunning = m_isRunning;
    if (wasRunning) {
        stopChain();
        setRunning(false);
    }
    ++m_activeGeneration;
    setSelectedCamera(camera);
    m_videoCapture->setPreferredCameraDevice(camera.device);
    CameraPreferences::setPreferredUniqueID(camera.id);
    dropResults();
    m_lastFrameTimestamp.reset();
    setEstimatedFPS(0);
    if (wasRunning)
        start();
}

void VisionDebugViewModel::selectCamera(const QString &cameraID)
{
    if (const std::optional<CameraDeviceInfo> camera = gameCameraWithId(m_availableCameras, cameraID))
        selectCamera(*camera);
}

void VisionDebugViewModel::openCameraPrivacySettings()
{
    m_services.openSettingsHandler();
}

// Smooths the rate with 85 % old and 15 % new value. At an estimate of 30, a frame 0.05 s after
// the last counts as 20, giving 25.5 + 3 = 28.5. An estimate of 0 means none yet, so the first
// usable interval is taken whole.
void VisionDebugViewModel::updateEstimatedFPS(double timestamp)
{
    if (m_lastFrameTimestamp) {
        const double dt = timestamp - *m_lastFrameTimestamp;
        if (dt > 0.001 && dt < 1.0) {
            const double instant = 1 / dt;
            setEstimatedFPS(m_estimatedFPS != 0 ? m_estimatedFPS * 0.85 + instant * 0.15 : instant);
        }
    }
    // Stored even when the interval was rejected: after a pause of 2 s the estimate stays, and the
    // next frame is measured from this one.
    m_lastFrameTimestamp = timestamp;
}

// The generation stays as it is; the next start() raises it. The text comes last, so it is what
// remains on screen.
void VisionDebugViewModel::failRun(const QString &description)
{
    stopChain();
    setRunning(false);
    dropResults();
    setStatusText(localizedFormat(m_texts.chainErrorFormat, description));
}

void VisionDebugViewModel::setStatusText(const QString &text)
{
    if (assignIfChanged(m_statusText, text))
        emit statusTextChanged();
}

void VisionDebugViewModel::setRunning(bool running)
{
    if (assignIfChanged(m_isRunning, running))
        emit isRunningChanged();
}

void VisionDebugViewModel::setEstimatedFPS(double fps)
{
    if (assignIfChanged(m_estimatedFPS, fps))
        emit estimatedFPSChanged();
}

void VisionDebugViewModel::setAuthorizationStatus(CameraAuthorizationStatus status)
{
    if (assignIfChanged(m_authorizationStatus, status))
        emit authorizationStatusChanged();
}

void VisionDebugViewModel::setSelectedCamera(std::optional<CameraDeviceInfo> camera)
{
    if (assignIfChanged(m_selectedCamera, std::move(camera)))
        emit selectedCameraChanged();
}
