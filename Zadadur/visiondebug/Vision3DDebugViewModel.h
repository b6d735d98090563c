#pragma once
// The model of the 3D skeleton diagnostics screen. It owns the camera source, the 3D body-pose chain on
// it and the page bridge. Every frame the chain delivers for the current run is published and handed to
// the page (none clears the page's skeleton); a one-line status, a smoothed frame rate of the delivered
// camera frames, the camera permission, the camera list and the chosen camera (remembered through
// CameraPreferences) are published too. The chain's balance estimate is not used here.
//
// Runs: start(), stop() and a camera change each raise the run generation, so that reports of an
// earlier run are dropped. Chain reports are handled on a later turn of the main thread (the chain may
// report from within a start or stop), checking the delivering chain and the generation again.
//
// Frames are upright and in the chain's units (metres, body space with the pelvis at the origin).
// Status texts are looked up when set. Main thread only.
#include "camera/CameraAuthorization.h"
#include "camera/CameraDeviceInfo.h"
#include "monitoring/CameraPreviewSource.h"
#include "pose/SkiVision3DProcessingChain.h"
#include "visiondebug/Vision3DDebugWebBridge.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class VideoCapture;

class Vision3DDebugViewModel : public QObject, public SkiVision3DProcessingChainDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The 3D diagnostics screen makes its model")
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(double estimatedFPS READ estimatedFPS NOTIFY estimatedFPSChanged)
    Q_PROPERTY(CameraAuthorization::CameraAuthorizationStatus authorizationStatus READ authorizationStatus NOTIFY authorizationStatusChanged)
    Q_PROPERTY(Vision3DDebugWebBridge *webBridge READ webBridge CONSTANT)
    // What the screen shows, built once per change of the frame or the language.
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY frameChanged)
    // The header read-outs; empty without a frame.
    Q_PROPERTY(QString keypointText READ keypointText NOTIFY frameChanged)
    Q_PROPERTY(QString confidenceText READ confidenceText NOTIFY frameChanged)
    Q_PROPERTY(QString frameRateText READ frameRateText NOTIFY estimatedFPSChanged)
    // The framing badge ("fullBody", "edgeRisk", "unavailable"), its text and colour; empty without a frame.
    Q_PROPERTY(QString framingStatus READ framingStatusName NOTIFY frameChanged)
    Q_PROPERTY(QString framingText READ framingText NOTIFY frameChanged)
    Q_PROPERTY(QColor framingColor READ framingColor NOTIFY frameChanged)
    // The joint table: the pelvis distance ("" without a camera-relative pelvis) and the rows
    // (toVariantMap of Vision3DJointRow); empty without a frame.
    Q_PROPERTY(QString pelvisDistanceText READ pelvisDistanceText NOTIFY frameChanged)
    Q_PROPERTY(QVariantList jointRows READ jointRows NOTIFY frameChanged)
    // The camera picker's entries and the selected one (an empty map for none).
    Q_PROPERTY(QVariantList availableCameras READ availableCameraList NOTIFY availableCamerasChanged)
    Q_PROPERTY(QVariantMap selectedCamera READ selectedCameraMap NOTIFY selectedCameraChanged)
    // The live picture of the model's capture, for the camera reference.
    Q_PROPERTY(CameraPreviewSource *previewSource READ previewSource CONSTANT)

public:
    static constexpr double modelFrameRate = 30;

    using ChainFactory =
        std::function<std::shared_ptr<SkiVision3DProcessingChain>(const std::shared_ptr<VideoCapture> &)>;

    // What the model runs on; standard() gives the machine's own, tests pass fakes.
    struct Dependencies
    {
        std::shared_ptr<VideoCapture> videoCapture;   // 30 frames/s, disabled until the chain starts
        ChainFactory makeProcessingChain;             // on that capture
        std::unique_ptr<GameWebPageHosting> pageHost; // none: the program's GameWebView
        std::function<QList<CameraDeviceInfo>()> availableCamerasProvider; // getAllVideoDevices()
        std::function<CameraAuthorizationStatus()> authorizationStatusProvider; // CameraAuthorization::status()
        // The completion may run on any thread.
        std::function<void(std::function<void(bool granted)>)> requestAccessHandler;
        std::function<void()> openSettingsHandler; // the desktop's camera privacy settings

        static Dependencies standard();
    };

    explicit Vision3DDebugViewModel(QObject *parent = nullptr);
    explicit Vision3DDebugViewModel(Dependencies dependencies, QObject *parent = nullptr);
    ~Vision3DDebugViewModel() override;

    const std::optional<SkiVision3DFrame> &frame() const { return m_frame; }
    QString statusText() const { return m_statusText; }
    bool isRunning() const { return m_isRunning; }
    double estimatedFPS() const { return m_estimatedFPS; }
    CameraAuthorizationStatus authorizationStatus() const { return m_authorizationStatus; }
    const QList<CameraDeviceInfo> &availableCameras() const { return m_availableCameras; }
    const std::optional<CameraDeviceInfo> &selectedCamera() const { return m_selectedCamera; }

    bool hasFrame() const { return m_frame.has_value(); }
    QString keypointText() const;
    QString confidenceText() const;
    QString frameRateText() const;
    QString framingStatusName() const;
    QString framingText() const;
    QColor framingColor() const;
    QString pelvisDistanceText() const;
    QVariantList jointRows() const { return m_jointRows; }
    QVariantList availableCameraList() const;
    QVariantMap selectedCameraMap() const;
    CameraPreviewSource *previewSource() const { return m_previewSource; }

    Vision3DDebugWebBridge *webBridge() const { return m_webBridge; }
    const std::shared_ptr<VideoCapture> &videoCapture() const { return m_videoCapture; }
    const std::shared_ptr<SkiVision3DProcessingChain> &processingChain() const { return m_processingChain; }
    int64_t activeGeneration() const { return m_activeGeneration; }
    std::optional<double> lastFrameTimestamp() const { return m_lastFrameTimestamp; }

    // The screen's appear action (after setting the display options): loads the page, reads the
    // permission and the cameras, and starts when the camera may be used.
    Q_INVOKABLE void prepare();
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void toggleRunning();
    Q_INVOKABLE void requestCameraAccess();
    void handleCameraAccess(bool granted);
    Q_INVOKABLE void refreshCameras();
    void selectCamera(const CameraDeviceInfo &camera);
    // The camera of availableCameras with this id; nothing when none has it.
    Q_INVOKABLE void selectCamera(const QString &cameraID);
    Q_INVOKABLE void openCameraPrivacySettings();
    void updateEstimatedFPS(double timestamp);

    // Chain reports (main thread); each is handled on a later turn.
    void skiVision3DProcessingChain(SkiVision3DProcessingChain &chain, const std::optional<SkiVision3DFrame> &didProduce,
                                    const std::optional<SkiBalanceMetrics> &balance, int64_t generation,
                                    double presentationTime) override;
    void skiVision3DProcessingChain(SkiVision3DProcessingChain &chain, const VisionRequestError &didFailWithError,
                                    int64_t generation) override;

signals:
    void frameChanged();
    void statusTextChanged();
    void isRunningChanged();
    void estimatedFPSChanged();
    void authorizationStatusChanged();
    void availableCamerasChanged();
    void selectedCameraChanged();

private:
    void handleFrame(const SkiVision3DProcessingChain *chain, const std::optional<SkiVision3DFrame> &frame,
                     int64_t generation, double timestamp);
    void handleFailure(const SkiVision3DProcessingChain *chain, const QString &description, int64_t generation);
    QString frameStatusText(const std::optional<SkiVision3DFrame> &frame) const;

    void setFrame(std::optional<SkiVision3DFrame> frame);
    void publishFrame();
    void setStatusText(const QString &text);
    void setRunning(bool running);
    void setEstimatedFPS(double fps);
    void setAuthorizationStatus(CameraAuthorizationStatus status);
    void setSelectedCamera(std::optional<CameraDeviceInfo> camera);

    Dependencies m_dependencies;
    std::optional<SkiVision3DFrame> m_frame;
    QString m_statusText;
    bool m_isRunning = false;
    double m_estimatedFPS = 0;
    QVariantList m_jointRows;
    CameraAuthorizationStatus m_authorizationStatus = CameraAuthorizationStatus::notDetermined;
    QList<CameraDeviceInfo> m_availableCameras;
    std::optional<CameraDeviceInfo> m_selectedCamera;
    Vision3DDebugWebBridge *m_webBridge = nullptr;
    CameraPreviewSource *m_previewSource = nullptr;
    std::shared_ptr<VideoCapture> m_videoCapture;
    std::shared_ptr<SkiVision3DProcessingChain> m_processingChain;
    int64_t m_activeGeneration = 0;
    std::optional<double> m_lastFrameTimestamp;
};
