#pragma once
// Camera-assisted correction of the earbuds' yaw drift for the head games. While it runs, a camera
// monitoring service of its own watches the face and every smoothed camera yaw goes to the earbuds
// service, which re-takes its straight-ahead reference whenever the camera sees the head straight
// ahead. The player switches it on (toggle); the game makes it available and active for the time of a
// session with earbuds control (activate), pauses it (stop) and ends it (shutdown). It owns the camera
// session, asks for camera access and picks the camera.
//
// Errors end in errorMessage, a text key the alert looks up where it is shown; the earbuds control goes
// on without camera help. Late camera reports and permission answers are dropped by generation.
// Main thread only; the camera reports and the permission answer are posted back to it.
#include "camera/CameraAuthorization.h"
#include "camera/CameraDeviceInfo.h"
#include "monitoring/CameraHeadYawSample.h"
#include "monitoring/CervicalMonitoringServicing.h"
#include "monitoring/CameraPreviewSource.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class AirPodsYawCorrectionControlling;
class HeadGameAirPodsMonitoring;
class VideoCapture;

class HeadGameAirPodsCameraCorrection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A head game owns its camera correction.")
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(bool isRequestingPermission READ isRequestingPermission NOTIFY isRequestingPermissionChanged)
    Q_PROPERTY(bool showPreview READ showPreview WRITE setShowPreview NOTIFY showPreviewChanged)
    // A text key; "" while no alert is due. Writing "" dismisses the alert.
    Q_PROPERTY(QString errorMessage READ errorMessageText WRITE setErrorMessageText NOTIFY errorMessageChanged)
    Q_PROPERTY(bool canOpenCameraSettings READ canOpenCameraSettings NOTIFY errorMessageChanged)
    // The correction's camera for its small preview; empty while nothing runs.
    Q_PROPERTY(CameraPreviewSource *previewSource READ previewSource CONSTANT)

public:
    static inline const QString accessDeniedMessage = QStringLiteral(
        "请在桌面环境的隐私设置中允许摄像头访问，或检查摄像头设备的访问权限，以开启辅助纠偏。当前仍可使用 AirPods 操控。");
    static inline const QString noCorrectorMessage = QStringLiteral("当前 AirPods 输入不支持摄像头辅助纠偏");
    static inline const QString unknownAuthorizationMessage = QStringLiteral("相机权限状态未知");
    static inline const QString noCameraMessage = QStringLiteral("未检测到可用摄像头");

    // The camera and the service that reads the head yaw from it (one object in both roles).
    struct CameraInput
    {
        std::shared_ptr<VideoCapture> capture;
        std::shared_ptr<CervicalMonitoringServicing> service;
        std::shared_ptr<CameraHeadYawProviding> yawProvider;
    };

    struct Environment
    {
        std::function<CameraAuthorizationStatus()> authorizationStatus;
        // Answers later, on the main thread.
        std::function<void(std::function<void(bool granted)>)> requestAccess;
        std::function<CameraInput()> cameraFactory;
        std::function<QList<CameraDeviceInfo>()> cameras;

        // The system's camera permission, the machine's cameras, and a capture at 30 frames a second
        // (not started) under a camera monitoring service that reads the yaw of 15 frames a second.
        static Environment standard();
    };

    // corrector: the earbuds service that takes the camera yaw; none when the control cannot be
    // corrected. It must outlive the correction.
    explicit HeadGameAirPodsCameraCorrection(AirPodsYawCorrectionControlling *corrector,
                                             Environment environment = Environment::standard(),
                                             QObject *parent = nullptr);
    ~HeadGameAirPodsCameraCorrection() override;

    // The correction a head game's model uses: `given`, or else one of its own, kept in `owned`, over the
    // earbuds service (which must take camera yaw).
    static HeadGameAirPodsCameraCorrection *givenOrOwn(HeadGameAirPodsCameraCorrection *given,
                                                       HeadGameAirPodsMonitoring &airPodsService,
                                                       std::unique_ptr<HeadGameAirPodsCameraCorrection> &owned);

    // A game session with earbuds control began or resumed: the switch works, and an enabled
    // correction starts.
    void activate();
    void start();
    // Pauses: the switch keeps its state, so activate() resumes.
    void stop();
    // The session ended: everything off, no error, pending permission answers ignored.
    void shutdown();
    // The player's switch.
    Q_INVOKABLE void toggle();
    // Runs the action on the main thread once the camera's queued stops have been carried out (at once,
    // posted, without a camera).
    void performAfterPendingSessionOperations(std::function<void()> action);
    // The owner may switch it on itself before start().
    void setEnabled(bool enabled);

    // The desktop's camera privacy settings.
    Q_INVOKABLE static void openCameraSettings();

    bool isEnabled() const { return m_isEnabled; }
    bool isRunning() const { return m_isRunning; }
    bool isRequestingPermission() const { return m_isRequestingPermission; }
    bool showPreview() const { return m_showPreview; }
    void setShowPreview(bool show);
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    void setErrorMessageText(const QString &text);
    bool canOpenCameraSettings() const { return m_canOpenCameraSettings; }
    bool isSessionAvailable() const { return m_isSessionAvailable; }
    bool isActive() const { return m_isActive; }
    const std::optional<CameraInput> &cameraInput() const { return m_cameraInput; }
    // Whether the correction's camera session runs now.
    bool isCaptureSessionRunning() const;
    CameraPreviewSource *previewSource() const { return m_previewSource; }

signals:
    void isEnabledChanged();
    void isRunningChanged();
    void isRequestingPermissionChanged();
    void showPreviewChanged();
    void errorMessageChanged();

private:
    void setRunning(bool running);
    void setRequestingPermission(bool requesting);
    void setError(std::optional<QString> message, bool canOpenSettings);
    void clearError();

    AirPodsYawCorrectionControlling *const m_corrector;
    Environment m_environment;
    std::optional<CameraInput> m_cameraInput;
    bool m_isEnabled = false;
    bool m_isRunning = false;
    bool m_isRequestingPermission = false;
    bool m_showPreview = false;
    std::optional<QString> m_errorMessage;
    bool m_canOpenCameraSettings = false;
    bool m_isSessionAvailable = false;
    bool m_isActive = false;
    qint64 m_generation = 0;
    qint64 m_permissionGeneration = 0;
    CameraPreviewSource *m_previewSource = nullptr;
};
