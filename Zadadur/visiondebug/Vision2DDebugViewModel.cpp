#include "visiondebug/Vision2DDebugViewModel.h"

#include "camera/CameraPreferences.h"
#include "camera/VideoCapture.h"
#include "engineadapters/EngineAdapters.h"
#include "localization/LocalizationManager.h"
#include "localization/Localized.h"
#include "monitoring/CameraMenuEntries.h"
#include "system/PrivacySettingsPane.h"
#include "threading/MainThread.h"
#include "visiondebug/Vision2DDebugReadouts.h"
#include "visiondebug/Vision2DSkiControlsTexts.h"

#include <QPointer>

#include <array>

Vision2DDebugViewModel::Dependencies Vision2DDebugViewModel::Dependencies::standard()
{
    Dependencies dependencies;
    dependencies.videoCapture = VideoCapture::create(modelFrameRate, false);
    dependencies.makeProcessingChain = [](const std::shared_ptr<VideoCapture> &capture) {
        return Vision2DDebugProcessingChain::create(capture, Vision2DDebugProcessingChain::DetectionMode::body);
    };
    dependencies.availableCamerasProvider = [] { return getAllVideoDevices(); };
    dependencies.authorizationStatusProvider = [] { return CameraAuthorization::status(); };
    dependencies.requestAccessHandler = [](std::function<void(bool)> completion) {
        CameraAuthorization::requestAccess(std::move(completion));
    };
    dependencies.openSettingsHandler = [] { PrivacySettingsPane::open(PrivacySettingsPane::cameraAnchor); };
    return dependencies;
}

Vision2DDebugViewModel::Vision2DDebugViewModel(QObject *parent)
    : Vision2DDebugViewModel(Dependencies::standard(), parent)
{
}

Vision2DDebugViewModel::Vision2DDebugViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_statusText(localized(QStringLiteral("等待启动")))
{
    m_controlDiagnostics = m_skiControls.diagnostics();
    m_videoCapture = m_dependencies.videoCapture;
    m_processingChain = m_dependencies.makeProcessingChain(m_videoCapture);
    m_webBridge = m_dependencies.pageHost ? new Vision2DDebugWebBridge(std::move(m_dependencies.pageHost), this)
                                          : new Vision2DDebugWebBridge(this);
    m_previewSource = new CameraPreviewSource(this);
    m_previewSource->setCapture(m_videoCapture);
    m_authorizationStatus = m_dependencies.authorizationStatusProvider();

    m_processingChain->setDelegate(this);
    const QPointer<Vision2DDebugViewModel> weakSelf(this);
    m_webBridge->onError = [weakSelf](const QString &text) {
        if (weakSelf)
            weakSelf->setStatusText(text);
    };
    refreshCameras();
    publishControls();
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, [this] {
        publishFrame();
        publishControls();
    });
}

Vision2DDebugViewModel::~Vision2DDebugViewModel()
{
    m_webBridge->onError = nullptr;
    if (m_processingChain->delegate() == this)
        m_processingChain->setDelegate(nullptr);
    m_processingChain->stopProcessing();
}

bool Vision2DDebugViewModel::isTracking() const
{
    return vision2DIsTracking(m_frame);
}

QString Vision2DDebugViewModel::keypointText() const
{
    return m_frame ? vision2DKeypointText(*m_frame) : QString();
}

QString Vision2DDebugViewModel::confidenceText() const
{
    return m_frame ? vision2DConfidenceText(*m_frame) : QString();
}

QString Vision2DDebugViewModel::frameRateText() const
{
    return visionFrameRateText(m_estimatedFPS);
}

void Vision2DDebugViewModel::publishFrame()
{
    m_jointRows.clear();
    if (m_frame) {
        for (const Vision2DJointRow &row : vision2DJointRows(*m_frame))
            m_jointRows.append(toVariantMap(row));
    }
    emit frameChanged();
}

void Vision2DDebugViewModel::publishControls()
{
    m_skiControlsMap = toVariantMap(skiControlsReadout(m_controlFrame, m_controlDiagnostics));
    emit controlChanged();
}

QVariantList Vision2DDebugViewModel::availableCameraList() const
{
    return cameraMenuEntries(m_availableCameras);
}

QVariantMap Vision2DDebugViewModel::selectedCameraMap() const
{
    return cameraMenuEntry(m_selectedCamera);
}

void Vision2DDebugViewModel::prepare()
{
    m_webBridge->attach();
    setAuthorizationStatus(m_dependencies.authorizationStatusProvider());
    refreshCameras();
    switch (m_authorizationStatus) {
    case CameraAuthorizationStatus::authorized:
        start();
        break;
    case CameraAuthorizationStatus::notDetermined:
        setStatusText(localized(QStringLiteral("等待摄像头权限")));
        break;
    case CameraAuthorizationStatus::denied:
    case CameraAuthorizationStatus::restricted:
        setStatusText(localized(QStringLiteral("摄像头权限不可用")));
        break;
    }
}

void Vision2DDebugViewModel::start()
{
    if (m_isRunning)
        return;
    ++m_activeGeneration;
    setRunning(true);
    resetSkiControls();
    setStatusText(localized(QStringLiteral("等待 2D 人体姿态")));
    m_processingChain->startProcessing(m_activeGeneration);
}

void Vision2DDebugViewModel::stop()
{
    ++m_activeGeneration;
    m_processingChain->stopProcessing();
    setRunning(false);
    setFrame(std::nullopt);
    m_lastFrameTimestamp.reset();
    setEstimatedFPS(0);
    setStatusText(localized(QStringLiteral("已停止")));
    resetSkiControls();
}

void Vision2DDebugViewModel::toggleRunning()
{
    if (m_isRunning)
        stop();
    else
        prepare();
}

void Vision2DDebugViewModel::requestCameraAccess()
{
    const QPointer<Vision2DDebugViewModel> weakSelf(this);
    m_dependencies.requestAccessHandler([weakSelf](bool granted) {
        postToMainThread([weakSelf, granted] {
            if (weakSelf)
                weakSelf->handleCameraAccess(granted);
        });
    });
}

void Vision2DDebugViewModel::handleCameraAccess(bool granted)
{
    setAuthorizationStatus(granted ? CameraAuthorizationStatus::authorized : CameraAuthorizationStatus::denied);
    if (granted)
        start();
    else
        setStatusText(localized(QStringLiteral("摄像头权限不可用")));
}

void Vision2DDebugViewModel::refreshCameras()
{
    m_availableCameras = m_dependencies.availableCamerasProvider();
    emit availableCamerasChanged();
    if (m_selectedCamera && m_availableCameras.contains(*m_selectedCamera))
        return;
    setSelectedCamera(resolvePreferredOrBestCamera(m_availableCameras));
    m_videoCapture->setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : nullptr);
}

void Vision2DDebugViewModel::selectCamera(const CameraDeviceInfo &camera)
{
    const bool wasRunning = m_isRunning;
    if (wasRunning) {
        m_processingChain->stopProcessing();
        setRunning(false);
    }
    ++m_activeGeneration;
    setSelectedCamera(camera);
    m_videoCapture->setPreferredCameraDevice(camera.device);
    CameraPreferences::setPreferredUniqueID(camera.id);
    setFrame(std::nullopt);
    resetSkiControls();
    m_lastFrameTimestamp.reset();
    setEstimatedFPS(0);
    if (wasRunning)
        start();
}

void Vision2DDebugViewModel::selectCamera(const QString &cameraID)
{
    for (const CameraDeviceInfo &camera : std::as_const(m_availableCameras)) {
        if (camera.id == cameraID) {
            selectCamera(camera);
            return;
        }
    }
}

void Vision2DDebugViewModel::toggleMirrorControls()
{
    m_mirrorsControls = !m_mirrorsControls;
    emit mirrorsControlsChanged();
    resetSkiControls();
}

void Vision2DDebugViewModel::resetSkiControls()
{
    m_skiControls = SkiBody2DActionClassifier();
    m_controlFrame.reset();
    m_controlDiagnostics = m_skiControls.diagnostics();
    publishControls();
    m_webBridge->updateFrame(m_frame ? std::optional(makeVision2DFramePayload(*m_frame)) : std::nullopt);
}

void Vision2DDebugViewModel::openCameraPrivacySettings()
{
    m_dependencies.openSettingsHandler();
}

void Vision2DDebugViewModel::updateEstimatedFPS(double timestamp)
{
    if (m_lastFrameTimestamp) {
        const double dt = timestamp - *m_lastFrameTimestamp;
        if (dt > 0.001 && dt < 1.0) {
            const double instant = 1 / dt;
            setEstimatedFPS(m_estimatedFPS != 0 ? m_estimatedFPS * 0.85 + instant * 0.15 : instant);
        }
    }
    m_lastFrameTimestamp = timestamp;
}

void Vision2DDebugViewModel::vision2DDebugProcessingChain(Vision2DDebugProcessingChain &chain,
                                                          const std::optional<Vision2DDebugFrame> &didProduce,
                                                          int64_t generation, double presentationTime)
{
    // The chain may be in the middle of a start or stop of ours: handle the report on a later turn.
    postToMainThread(this, [this, chain = &chain, frame = didProduce, generation, presentationTime] {
        handleFrame(chain, frame, generation, presentationTime);
    });
}

void Vision2DDebugViewModel::vision2DDebugProcessingChain(Vision2DDebugProcessingChain &chain,
                                                          const VisionRequestError &didFailWithError,
                                                          int64_t generation)
{
    postToMainThread(this, [this, chain = &chain, description = QString::fromUtf8(didFailWithError.what()),
                            generation] { handleFailure(chain, description, generation); });
}

void Vision2DDebugViewModel::handleFrame(const Vision2DDebugProcessingChain *chain,
                                         const std::optional<Vision2DDebugFrame> &frame, int64_t generation,
                                         double timestamp)
{
    if (chain != m_processingChain.get() || generation != m_activeGeneration || !m_isRunning)
        return;
    setFrame(frame);
    m_controlFrame = m_skiControls.classify(frame ? std::optional(toEngineVision2DFrame(*frame)) : std::nullopt,
                                            timestamp, m_mirrorsControls);
    m_controlDiagnostics = m_skiControls.diagnostics();
    publishControls();
    m_webBridge->updateFrame(frame ? std::optional(makeVision2DFramePayload(*frame, m_controlDiagnostics))
                                   : std::nullopt);
    updateEstimatedFPS(timestamp);
    setStatusText(framingStatus(frame));
}

void Vision2DDebugViewModel::handleFailure(const Vision2DDebugProcessingChain *chain, const QString &description,
                                           int64_t generation)
{
    if (chain != m_processingChain.get() || generation != m_activeGeneration)
        return;
    m_processingChain->stopProcessing();
    setRunning(false);
    setFrame(std::nullopt);
    resetSkiControls();
    setStatusText(localizedFormat(QStringLiteral("2D Vision 错误：%@"), description));
}

QString Vision2DDebugViewModel::framingStatus(const std::optional<Vision2DDebugFrame> &frame) const
{
    if (m_webBridge->state().kind == Vision2DDebugWebBridge::State::Kind::failed)
        return m_webBridge->state().failure;
    if (!frame || frame->points.empty())
        return localized(QStringLiteral("未识别到人体"));
    const auto inside = [](double value) { return value >= framingMargin && value <= 1 - framingMargin; };
    for (const Vision2DDebugJoint joint : std::array<Vision2DDebugJoint, 4>{
             Vision2DDebugJoint::leftWrist, Vision2DDebugJoint::rightWrist, Vision2DDebugJoint::leftAnkle,
             Vision2DDebugJoint::rightAnkle}) {
        const auto point = frame->points.find(joint);
        if (point == frame->points.end() || !(point->second.confidence >= framingConfidence)
            || !inside(point->second.location.x()) || !inside(point->second.location.y()))
            return localized(QStringLiteral("请确保手腕和脚踝完整入镜"));
    }
    return localized(QStringLiteral("2D 骨架可用 · 全身关键点可见"));
}

void Vision2DDebugViewModel::setFrame(std::optional<Vision2DDebugFrame> frame)
{
    if (m_frame == frame)
        return;
    m_frame = std::move(frame);
    publishFrame();
}

void Vision2DDebugViewModel::setStatusText(const QString &text)
{
    if (m_statusText == text)
        return;
    m_statusText = text;
    emit statusTextChanged();
}

void Vision2DDebugViewModel::setRunning(bool running)
{
    if (m_isRunning == running)
        return;
    m_isRunning = running;
    emit isRunningChanged();
}

void Vision2DDebugViewModel::setEstimatedFPS(double fps)
{
    if (m_estimatedFPS == fps)
        return;
    m_estimatedFPS = fps;
    emit estimatedFPSChanged();
}

void Vision2DDebugViewModel::setAuthorizationStatus(CameraAuthorizationStatus status)
{
    if (m_authorizationStatus == status)
        return;
    m_authorizationStatus = status;
    emit authorizationStatusChanged();
}

void Vision2DDebugViewModel::setSelectedCamera(std::optional<CameraDeviceInfo> camera)
{
    if (m_selectedCamera == camera)
        return;
    m_selectedCamera = std::move(camera);
    emit selectedCameraChanged();
}
