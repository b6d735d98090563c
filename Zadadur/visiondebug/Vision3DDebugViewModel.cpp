#include "visiondebug/Vision3DDebugViewModel.h"

#include "camera/CameraPreferences.h"
#include "camera/VideoCapture.h"
#include "localization/LocalizationManager.h"
#include "localization/Localized.h"
#include "monitoring/CameraMenuEntries.h"
#include "system/PrivacySettingsPane.h"
#include "threading/MainThread.h"
#include "visiondebug/Vision2DDebugReadouts.h"
#include "visiondebug/Vision3DDebugReadouts.h"

#include <QPointer>

Vision3DDebugViewModel::Dependencies Vision3DDebugViewModel::Dependencies::standard()
{
    Dependencies dependencies;
    dependencies.videoCapture = VideoCapture::create(modelFrameRate, false);
    dependencies.makeProcessingChain = [](const std::shared_ptr<VideoCapture> &capture) {
        return SkiVision3DProcessingChain::create(capture);
    };
    dependencies.availableCamerasProvider = [] { return getAllVideoDevices(); };
    dependencies.authorizationStatusProvider = [] { return CameraAuthorization::status(); };
    dependencies.requestAccessHandler = [](std::function<void(bool)> completion) {
        CameraAuthorization::requestAccess(std::move(completion));
    };
    dependencies.openSettingsHandler = [] { PrivacySettingsPane::open(PrivacySettingsPane::cameraAnchor); };
    return dependencies;
}

Vision3DDebugViewModel::Vision3DDebugViewModel(QObject *parent)
    : Vision3DDebugViewModel(Dependencies::standard(), parent)
{
}

Vision3DDebugViewModel::Vision3DDebugViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_statusText(localized(QStringLiteral("等待启动")))
{
    m_videoCapture = m_dependencies.videoCapture;
    m_processingChain = m_dependencies.makeProcessingChain(m_videoCapture);
    m_webBridge = m_dependencies.pageHost ? new Vision3DDebugWebBridge(std::move(m_dependencies.pageHost), this)
                                          : new Vision3DDebugWebBridge(this);
    m_previewSource = new CameraPreviewSource(this);
    m_previewSource->setCapture(m_videoCapture);
    m_authorizationStatus = m_dependencies.authorizationStatusProvider();

    m_processingChain->setDelegate(this);
    const QPointer<Vision3DDebugViewModel> weakSelf(this);
    m_webBridge->onError = [weakSelf](const QString &text) {
        if (weakSelf)
            weakSelf->setStatusText(text);
    };
    refreshCameras();
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &Vision3DDebugViewModel::publishFrame);
}

Vision3DDebugViewModel::~Vision3DDebugViewModel()
{
    m_webBridge->onError = nullptr;
    if (m_processingChain->delegate() == this)
        m_processingChain->setDelegate(nullptr);
    m_processingChain->stopProcessing();
}

QString Vision3DDebugViewModel::keypointText() const
{
    return m_frame ? vision3DKeypointText(*m_frame) : QString();
}

QString Vision3DDebugViewModel::confidenceText() const
{
    return m_frame ? vision3DConfidenceText(*m_frame) : QString();
}

QString Vision3DDebugViewModel::frameRateText() const
{
    return visionFrameRateText(m_estimatedFPS);
}

QString Vision3DDebugViewModel::framingStatusName() const
{
    return m_frame ? vision3DFramingStatusName(vision3DFramingStatus(*m_frame)) : QString();
}

QString Vision3DDebugViewModel::framingText() const
{
    return m_frame ? vision3DFramingBadge(vision3DFramingStatus(*m_frame)).text : QString();
}

QColor Vision3DDebugViewModel::framingColor() const
{
    return m_frame ? vision3DFramingBadge(vision3DFramingStatus(*m_frame)).color : QColor();
}

QString Vision3DDebugViewModel::pelvisDistanceText() const
{
    return m_frame ? vision3DPelvisDistanceText(*m_frame).value_or(QString()) : QString();
}

QVariantList Vision3DDebugViewModel::availableCameraList() const
{
    return cameraMenuEntries(m_availableCameras);
}

QVariantMap Vision3DDebugViewModel::selectedCameraMap() const
{
    return cameraMenuEntry(m_selectedCamera);
}

void Vision3DDebugViewModel::publishFrame()
{
    m_jointRows.clear();
    if (m_frame) {
        for (const Vision3DJointRow &row : vision3DJointRows(*m_frame))
            m_jointRows.append(toVariantMap(row));
    }
    emit frameChanged();
}

void Vision3DDebugViewModel::prepare()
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

void Vision3DDebugViewModel::start()
{
    if (m_isRunning)
        return;
    ++m_activeGeneration;
    setRunning(true);
    setStatusText(localized(QStringLiteral("等待 3D 人体姿态")));
    m_processingChain->startProcessing(m_activeGeneration);
}

void Vision3DDebugViewModel::stop()
{
    ++m_activeGeneration;
    m_processingChain->stopProcessing();
    setRunning(false);
    setFrame(std::nullopt);
    m_lastFrameTimestamp.reset();
    setEstimatedFPS(0);
    setStatusText(localized(QStringLiteral("已停止")));
    m_webBridge->clearFrame();
}

void Vision3DDebugViewModel::toggleRunning()
{
    if (m_isRunning)
        stop();
    else
        prepare();
}

void Vision3DDebugViewModel::requestCameraAccess()
{
    const QPointer<Vision3DDebugViewModel> weakSelf(this);
    m_dependencies.requestAccessHandler([weakSelf](bool granted) {
        postToMainThread([weakSelf, granted] {
            if (weakSelf)
                weakSelf->handleCameraAccess(granted);
        });
    });
}

void Vision3DDebugViewModel::handleCameraAccess(bool granted)
{
    setAuthorizationStatus(granted ? CameraAuthorizationStatus::authorized : CameraAuthorizationStatus::denied);
    if (granted)
        start();
    else
        setStatusText(localized(QStringLiteral("摄像头权限不可用")));
}

void Vision3DDebugViewModel::refreshCameras()
{
    m_availableCameras = m_dependencies.availableCamerasProvider();
    emit availableCamerasChanged();
    if (m_selectedCamera && m_availableCameras.contains(*m_selectedCamera))
        return;
    setSelectedCamera(resolvePreferredOrBestCamera(m_availableCameras));
    m_videoCapture->setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : nullptr);
}

void Vision3DDebugViewModel::selectCamera(const CameraDeviceInfo &camera)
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
    m_webBridge->clearFrame();
    m_lastFrameTimestamp.reset();
    setEstimatedFPS(0);
    if (wasRunning)
        start();
}

void Vision3DDebugViewModel::selectCamera(const QString &cameraID)
{
    for (const CameraDeviceInfo &camera : std::as_const(m_availableCameras)) {
        if (camera.id == cameraID) {
            selectCamera(camera);
            return;
        }
    }
}

void Vision3DDebugViewModel::openCameraPrivacySettings()
{
    m_dependencies.openSettingsHandler();
}

void Vision3DDebugViewModel::updateEstimatedFPS(double timestamp)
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

void Vision3DDebugViewModel::skiVision3DProcessingChain(SkiVision3DProcessingChain &chain,
                                                        const std::optional<SkiVision3DFrame> &didProduce,
                                                        const std::optional<SkiBalanceMetrics> &, int64_t generation,
                                                        double presentationTime)
{
    // The chain may be in the middle of a start or stop of ours: handle the report on a later turn.
    postToMainThread(this, [this, chain = &chain, frame = didProduce, generation, presentationTime] {
        handleFrame(chain, frame, generation, presentationTime);
    });
}

void Vision3DDebugViewModel::skiVision3DProcessingChain(SkiVision3DProcessingChain &chain,
                                                        const VisionRequestError &didFailWithError, int64_t generation)
{
    postToMainThread(this, [this, chain = &chain, description = QString::fromUtf8(didFailWithError.what()),
                            generation] { handleFailure(chain, description, generation); });
}

void Vision3DDebugViewModel::handleFrame(const SkiVision3DProcessingChain *chain,
                                         const std::optional<SkiVision3DFrame> &frame, int64_t generation,
                                         double timestamp)
{
    if (chain != m_processingChain.get() || generation != m_activeGeneration || !m_isRunning)
        return;
    setFrame(frame);
    m_webBridge->updateFrame(frame);
    updateEstimatedFPS(timestamp);
    setStatusText(frameStatusText(frame));
}

void Vision3DDebugViewModel::handleFailure(const SkiVision3DProcessingChain *chain, const QString &description,
                                           int64_t generation)
{
    if (chain != m_processingChain.get() || generation != m_activeGeneration)
        return;
    m_processingChain->stopProcessing();
    setRunning(false);
    setFrame(std::nullopt);
    m_webBridge->clearFrame();
    setStatusText(localizedFormat(QStringLiteral("3D Vision 错误：%@"), description));
}

QString Vision3DDebugViewModel::frameStatusText(const std::optional<SkiVision3DFrame> &frame) const
{
    if (m_webBridge->state().kind == VisionDebugWebBridge::State::Kind::failed)
        return m_webBridge->state().failure;
    if (!frame)
        return localized(QStringLiteral("未识别到完整人体"));
    switch (vision3DFramingStatus(*frame)) {
    case Vision3DFramingStatus::edgeRisk:
        return localized(QStringLiteral("请后退，确保头、手腕和脚踝完整入镜"));
    case Vision3DFramingStatus::unavailable:
        return localized(QStringLiteral("3D 骨架可用 · 入镜状态未知"));
    case Vision3DFramingStatus::fullBody:
        break;
    }
    return frame->joints3D.size() == SkiVision3DJoint::allCases().size()
               ? localized(QStringLiteral("3D 骨架完整 · 全身入镜"))
               : localized(QStringLiteral("3D 骨架部分可用"));
}

void Vision3DDebugViewModel::setFrame(std::optional<SkiVision3DFrame> frame)
{
    if (!m_frame && !frame)
        return;
    m_frame = std::move(frame);
    publishFrame();
}

void Vision3DDebugViewModel::setStatusText(const QString &text)
{
    if (m_statusText == text)
        return;
    m_statusText = text;
    emit statusTextChanged();
}

void Vision3DDebugViewModel::setRunning(bool running)
{
    if (m_isRunning == running)
        return;
    m_isRunning = running;
    emit isRunningChanged();
}

void Vision3DDebugViewModel::setEstimatedFPS(double fps)
{
    if (m_estimatedFPS == fps)
        return;
    m_estimatedFPS = fps;
    emit estimatedFPSChanged();
}

void Vision3DDebugViewModel::setAuthorizationStatus(CameraAuthorizationStatus status)
{
    if (m_authorizationStatus == status)
        return;
    m_authorizationStatus = status;
    emit authorizationStatusChanged();
}

void Vision3DDebugViewModel::setSelectedCamera(std::optional<CameraDeviceInfo> camera)
{
    if (m_selectedCamera == camera)
        return;
    m_selectedCamera = std::move(camera);
    emit selectedCameraChanged();
}
