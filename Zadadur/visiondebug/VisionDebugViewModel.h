#pragma once
// What the 2D and 3D skeleton diagnostics models share: the camera source and its live picture, the
// camera permission, the camera list and the chosen camera (remembered through CameraPreferences), the
// run flag and generation, a smoothed rate of delivered camera frames and a one-line status; and the
// runs themselves: prepare, start, stop, a camera change and a chain failure, with hooks for what each
// model's chain and frame need.
//
// Runs: start(), stop() and a camera change each raise the run generation, so that reports of an
// earlier run are dropped by the models.
//
// Status texts are looked up when set. Main thread only.
#include "camera/CameraAuthorization.h"
#include "camera/CameraDeviceInfo.h"
#include "monitoring/CameraPreviewSource.h"
#include "visiondebug/VisionDebugWebBridge.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class VideoCapture;

class VisionDebugViewModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(double estimatedFPS READ estimatedFPS NOTIFY estimatedFPSChanged)
    Q_PROPERTY(CameraAuthorization::CameraAuthorizationStatus authorizationStatus READ authorizationStatus NOTIFY authorizationStatusChanged)
    Q_PROPERTY(QString frameRateText READ frameRateText NOTIFY estimatedFPSChanged)
    // The camera picker's entries and the selected one (an empty map for none).
    Q_PROPERTY(QVariantList availableCameras READ availableCameraList NOTIFY availableCamerasChanged)
    Q_PROPERTY(QVariantMap selectedCamera READ selectedCameraMap NOTIFY selectedCameraChanged)
    // The live picture of the model's capture, for the camera reference.
    Q_PROPERTY(CameraPreviewSource *previewSource READ previewSource CONSTANT)

public:
    static constexpr double modelFrameRate = 30;

    // The machine's services a model runs on; tests pass fakes.
    struct Services
    {
        std::shared_ptr<VideoCapture> videoCapture; // 30 frames/s, disabled until the chain starts
        std::function<QList<CameraDeviceInfo>()> availableCamerasProvider; // getAllVideoDevices()
        std::function<CameraAuthorizationStatus()> authorizationStatusProvider; // CameraAuthorization::status()
        // The completion may run on any thread.
        std::function<void(std::function<void(bool granted)>)> requestAccessHandler;
        std::function<void()> openSettingsHandler; // the desktop's camera privacy settings

        // Fills in the machine's own.
        static void useStandard(Services &services);
    };

    // Lookup keys of the status texts that differ between the models.
    struct Texts
    {
        QString waitingForPose;
        QString chainErrorFormat; // "%@": the error's description
    };

    VisionDebugViewModel(const Services &services, Texts texts, QObject *parent);
    ~VisionDebugViewModel() override;

    QString statusText() const { return m_statusText; }
    bool isRunning() const { return m_isRunning; }
    double estimatedFPS() const { return m_estimatedFPS; }
    CameraAuthorizationStatus authorizationStatus() const { return m_authorizationStatus; }
    const QList<CameraDeviceInfo> &availableCameras() const { return m_availableCameras; }
    const std::optional<CameraDeviceInfo> &selectedCamera() const { return m_selectedCamera; }
    QString frameRateText() const;
    QVariantList availableCameraList() const;
    QVariantMap selectedCameraMap() const;
    CameraPreviewSource *previewSource() const { return m_previewSource; }
    const std::shared_ptr<VideoCapture> &videoCapture() const { return m_videoCapture; }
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

signals:
    void statusTextChanged();
    void isRunningChanged();
    void estimatedFPSChanged();
    void authorizationStatusChanged();
    void availableCamerasChanged();
    void selectedCameraChanged();

protected:
    // Called by the model's constructor once its chain and bridge exist.
    void setUp(VisionDebugWebBridge *bridge);
    virtual void startChain(int64_t generation) = 0;
    virtual void stopChain() = 0;
    // A run begins (before the chain starts).
    virtual void runStarting() {}
    // The run's results go: no frame, and the page told so.
    virtual void dropResults() = 0;
    // A failure of the current run's chain: stops it and shows the description.
    void failRun(const QString &description);
    void setStatusText(const QString &text);

private:
    void setRunning(bool running);
    void setEstimatedFPS(double fps);
    void setAuthorizationStatus(CameraAuthorizationStatus status);
    void setSelectedCamera(std::optional<CameraDeviceInfo> camera);

    Services m_services;
    const Texts m_texts;
    QString m_statusText;
    bool m_isRunning = false;
    double m_estimatedFPS = 0;
    CameraAuthorizationStatus m_authorizationStatus = CameraAuthorizationStatus::notDetermined;
    QList<CameraDeviceInfo> m_availableCameras;
    std::optional<CameraDeviceInfo> m_selectedCamera;
    VisionDebugWebBridge *m_bridge = nullptr;
    CameraPreviewSource *m_previewSource = nullptr;
    std::shared_ptr<VideoCapture> m_videoCapture;
    int64_t m_activeGeneration = 0;
    std::optional<double> m_lastFrameTimestamp;
};
