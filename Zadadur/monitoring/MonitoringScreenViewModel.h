#pragma once
// The application's one model behind neck-posture monitoring: the monitoring screens, the sidebar's
// earbuds line and the floating panel all observe it. It owns the choice of source (camera or earbuds),
// the capture source and camera service (made on first use), the earbuds service it is given, the one
// shared session model and the forwarding service through which that session hears only the reports
// of the active source. It republishes the session's posture at most every 0.2 s and its durations at
// most every 1.0 s (at once when monitoring starts or stops) on an uptime clock in seconds. It also
// polls whether earbuds monitoring could start (every 1.0 s from startAppStatusMonitoring()), keeps
// the camera list and the chosen camera (remembered as "preferredCameraUniqueID"), the set-up step of
// the monitoring flow, and camera-assisted yaw correction of the earbuds.
//
// Texts: the read-outs return lookup keys (views pass them through the text lookup), except
// airPodsPermissionActionTitle, which is already looked up; postureHint holds what the session or a
// service said (already looked up) or a key.
//
// QML: properties of enumerated values are published with their C++ enumerations (Q_ENUM:
// CameraAuthorization::CameraAuthorizationStatus, CervicalPostureState::Value,
// CervicalMonitoringSource::Value, AirPodsMonitoringStatus::Value, AirPodsBluetoothConnectionState,
// CervicalMonitoringSetupStage); displayedPostureState is undefined while no posture is shown; durations
// in seconds. Cameras are maps {id, name, isExternal}; selectedCamera is an empty map when none is chosen.
//
// Threading: create, use and destroy on the main thread. Service reports may arrive on any thread and
// are moved to the main thread; every deferred step holds the model weakly and checks its generation.
#include "monitoring/CervicalMonitoringSetupStage.h"

#include "camera/CameraAuthorization.h"
#include "camera/CameraDeviceInfo.h"
#include "monitoring/airpods/AirPodsMonitoringStatus.h"
#include "monitoring/CervicalMonitoringServicing.h"
#include "monitoring/CervicalMonitoringSnapshot.h"
#include "monitoring/CervicalMonitoringSource.h"
#include "monitoring/CervicalPostureState.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class CervicalAudioPlaying;
class CervicalMonitoringClock;
class CervicalMonitoringViewModel;
class CervicalSessionPersisting;
class VideoCapture;

class MonitoringScreenViewModel : public QObject, public CervicalMonitoringServiceDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application creates the one monitoring screen model.")

    Q_PROPERTY(bool isMonitoring READ isMonitoring NOTIFY isMonitoringChanged)
    Q_PROPERTY(CameraAuthorization::CameraAuthorizationStatus cameraAuthorizationStatus READ cameraAuthorizationStatus NOTIFY cameraAuthorizationStatusChanged)
    Q_PROPERTY(CervicalPostureState::Value currentPostureState READ currentPostureStateValue NOTIFY currentPostureStateChanged)
    Q_PROPERTY(QString postureHint READ postureHint NOTIFY postureHintChanged)
    Q_PROPERTY(CervicalMonitoringSource::Value selectedMonitoringSource READ selectedMonitoringSourceValue NOTIFY selectedMonitoringSourceChanged)
    Q_PROPERTY(AirPodsMonitoringStatus::Value airPodsStatus READ airPodsStatusValue NOTIFY airPodsStatusChanged)
    Q_PROPERTY(bool isAirPodsStartAvailable READ isAirPodsStartAvailable NOTIFY isAirPodsStartAvailableChanged)
    Q_PROPERTY(AirPodsBluetooth::AirPodsBluetoothConnectionState airPodsBluetoothConnectionState READ airPodsBluetoothConnectionState NOTIFY airPodsBluetoothConnectionStateChanged)
    Q_PROPERTY(bool isAirPodsCameraCorrectionEnabled READ isAirPodsCameraCorrectionEnabled NOTIFY isAirPodsCameraCorrectionEnabledChanged)
    Q_PROPERTY(CervicalMonitoringSetup::CervicalMonitoringSetupStage setupStage READ setupStage NOTIFY setupStageChanged)
    Q_PROPERTY(double totalDuration READ totalDuration NOTIFY durationsChanged)
    Q_PROPERTY(double goodDuration READ goodDuration NOTIFY durationsChanged)
    Q_PROPERTY(double moderateDuration READ moderateDuration NOTIFY durationsChanged)
    Q_PROPERTY(double poorDuration READ poorDuration NOTIFY durationsChanged)
    Q_PROPERTY(double lookingUpDuration READ lookingUpDuration NOTIFY durationsChanged)
    Q_PROPERTY(double lookingStraightDuration READ lookingStraightDuration NOTIFY durationsChanged)
    Q_PROPERTY(double lookingDownLessTenPercentDuration READ lookingDownLessTenPercentDuration NOTIFY durationsChanged)
    Q_PROPERTY(double lookingDownSlightlyDuration READ lookingDownSlightlyDuration NOTIFY durationsChanged)
    Q_PROPERTY(double cervicalEmergencyDuration READ cervicalEmergencyDuration NOTIFY durationsChanged)
    Q_PROPERTY(QVariantList availableCameras READ availableCameraList NOTIFY availableCamerasChanged)
    Q_PROPERTY(QVariantMap selectedCamera READ selectedCameraMap NOTIFY selectedCameraChanged)
    Q_PROPERTY(QString currentCameraName READ currentCameraName NOTIFY currentCameraNameChanged)
    Q_PROPERTY(QString cameraIssueMessage READ cameraIssueMessageText NOTIFY cameraIssueMessageChanged)
    // Why sessions are not being stored (already looked up); empty while they are. Set by a failed save
    // (or a start on a database known to be unusable) and kept until a save succeeds.
    Q_PROPERTY(QString sessionStorageIssueText READ sessionStorageIssueText NOTIFY sessionStorageIssueTextChanged)

    // Read-outs derived from the state above; re-read on stateChanged.
    // A CervicalPostureState::Value, or undefined while none is shown.
    Q_PROPERTY(QVariant displayedPostureState READ displayedPostureStateVariant NOTIFY stateChanged)
    Q_PROPERTY(QString displayedPostureAssetName READ displayedPostureAssetName NOTIFY stateChanged)
    // The picture of currentPostureState, shown while idle too (displayedPostureAssetName is empty then).
    Q_PROPERTY(QString currentPostureAssetName READ currentPostureAssetName NOTIFY currentPostureStateChanged)
    // The camera the camera list marks: the selected one, else the one the choice policy picks from the
    // list; empty for none, and when the selected camera is no longer listed.
    Q_PROPERTY(QString markedCameraID READ markedCameraID NOTIFY stateChanged)
    Q_PROPERTY(QString monitoringIssueText READ monitoringIssueTextValue NOTIFY stateChanged)
    Q_PROPERTY(QString airPodsStatusText READ airPodsStatusText NOTIFY stateChanged)
    Q_PROPERTY(QString airPodsConnectionMessage READ airPodsConnectionMessage NOTIFY stateChanged)
    Q_PROPERTY(QString airPodsIssueMessage READ airPodsIssueMessageText NOTIFY stateChanged)
    Q_PROPERTY(QString airPodsPermissionActionTitle READ airPodsPermissionActionTitleText NOTIFY stateChanged)
    Q_PROPERTY(bool isAirPodsCalibrationReady READ isAirPodsCalibrationReady NOTIFY stateChanged)
    Q_PROPERTY(bool canStartMonitoring READ canStartMonitoring NOTIFY stateChanged)
    Q_PROPERTY(bool hasActiveMonitoringService READ hasActiveMonitoringService NOTIFY stateChanged)
    Q_PROPERTY(bool isAirPodsCameraCorrectionRunning READ isAirPodsCameraCorrectionRunning NOTIFY stateChanged)

public:
    static constexpr double postureRepublishInterval = 0.2;  // seconds
    static constexpr double durationsRepublishInterval = 1.0; // seconds
    static constexpr int airPodsAvailabilityPollIntervalMs = 1000;
    // How long camera monitoring may run without an analysed frame before the camera counts as giving
    // no picture (a camera or video file that cannot be opened or read); longer than any pause between
    // two analysed frames.
    static constexpr int cameraFrameTimeoutMs = 5000;

    using VideoCaptureFactory = std::function<std::shared_ptr<VideoCapture>()>;
    using CameraMonitoringServiceFactory =
        std::function<std::shared_ptr<CervicalMonitoringServicing>(const std::shared_ptr<VideoCapture> &)>;

    // What the model runs on; every member is required (the application delegate passes the machine's
    // own, noted beside each, tests pass fakes). A missing member ends the program at construction.
    struct Dependencies
    {
        VideoCaptureFactory liveVideoCaptureFactory;                  // VideoCapture, disabled (the service starts it)
        CameraMonitoringServiceFactory cameraMonitoringServiceFactory; // camera service at 5 frames/s
        std::function<QList<CameraDeviceInfo>()> availableCamerasProvider;        // getAllVideoDevices()
        std::function<CameraAuthorizationStatus()> authorizationStatusProvider;   // CameraAuthorization::status()
        // The completion may run on any thread.
        std::function<void(std::function<void(bool granted)>)> requestAccessHandler; // CameraAuthorization::requestAccess
        std::function<void()> openSettingsHandler;          // the desktop's camera privacy settings
        std::function<void()> openMotionSettingsHandler;    // the desktop's privacy settings
        std::function<void()> openBluetoothSettingsHandler; // the desktop's Bluetooth settings
        std::function<double()> uiUpdateTimeProvider;       // system uptime in seconds
        // The shared session model's collaborators.
        std::shared_ptr<CervicalAudioPlaying> audioPlayer;            // DefaultCervicalAudioPlayer
        std::shared_ptr<CervicalSessionPersisting> sessionRepository; // repository on CervicalDataStore::shared()
        std::shared_ptr<const CervicalMonitoringClock> sessionClock;  // the system clocks
    };

    MonitoringScreenViewModel() = delete;
    // Binds itself to the earbuds service and to the shared session model; starts nothing.
    explicit MonitoringScreenViewModel(std::shared_ptr<CervicalMonitoringServicing> airPodsMonitoringService,
                                       Dependencies dependencies, QObject *parent = nullptr);
    ~MonitoringScreenViewModel() override;

    // ---- Published state ----
    bool isMonitoring() const { return m_isMonitoring; }
    CameraAuthorizationStatus cameraAuthorizationStatus() const { return m_cameraAuthorizationStatus; }
    CervicalPostureState currentPostureState() const { return m_currentPostureState; }
    QString postureHint() const { return m_postureHint; }
    CervicalMonitoringSource selectedMonitoringSource() const { return m_selectedMonitoringSource; }
    AirPodsMonitoringStatus airPodsStatus() const { return m_airPodsStatus; }
    bool isAirPodsStartAvailable() const { return m_isAirPodsStartAvailable; }
    AirPodsBluetoothConnectionState airPodsBluetoothConnectionState() const { return m_airPodsBluetoothConnectionState; }
    bool isAirPodsCameraCorrectionEnabled() const { return m_isAirPodsCameraCorrectionEnabled; }
    CervicalMonitoringSetupStage setupStage() const { return m_setupStage; }
    double totalDuration() const { return m_totalDuration; }
    double goodDuration() const { return m_goodDuration; }
    double moderateDuration() const { return m_moderateDuration; }
    double poorDuration() const { return m_poorDuration; }
    double lookingUpDuration() const { return m_lookingUpDuration; }
    double lookingStraightDuration() const { return m_lookingStraightDuration; }
    double lookingDownLessTenPercentDuration() const { return m_lookingDownLessTenPercentDuration; }
    double lookingDownSlightlyDuration() const { return m_lookingDownSlightlyDuration; }
    double cervicalEmergencyDuration() const { return m_cervicalEmergencyDuration; }
    const QList<CameraDeviceInfo> &availableCameras() const { return m_availableCameras; }
    const std::optional<CameraDeviceInfo> &selectedCamera() const { return m_selectedCamera; }
    QString currentCameraName() const { return m_currentCameraName; }
    const std::optional<QString> &cameraIssueMessage() const { return m_cameraIssueMessage; }
    QString sessionStorageIssueText() const { return m_sessionStorageIssueText; }

    // ---- Monitoring ----
    Q_INVOKABLE void toggleMonitoring();
    bool canStartMonitoring() const;
    void startMonitoring();
    void presentStartRequirement();
    // The completion runs once, on the main thread, after the camera (if any) has really stopped.
    void stopMonitoring(std::function<void()> completion = {});
    // Before a training game opens: ends monitoring (if anything runs), then the completion.
    void stopForNavigation(std::function<void()> completion);
    // The same for QML: `callback` (a function, or undefined) is called without arguments.
    Q_INVOKABLE void stopForNavigation(const QJSValue &callback);
    void applySnapshot(const CervicalMonitoringSnapshot &snapshot);
    void publishDurations(const CervicalPostureTimeStats &stats);
    // None while idle, and for the earbuds until they are active.
    std::optional<CervicalPostureState> displayedPostureState() const;
    // Pictures: of the displayed posture (empty while none), and of the current one (shown while idle).
    QString displayedPostureAssetName() const;
    QString currentPostureAssetName() const { return m_currentPostureState.assetName(); }

    // ---- Earbuds availability and texts ----
    // At launch: polls the start availability now and then every second.
    void startAppStatusMonitoring();
    void requestAirPodsStartAvailability();
    void handleAirPodsAvailabilityReply(AirPodsBluetoothConnectionState state, quint64 generation);
    void startAirPodsAvailabilityTimer();
    void refreshAirPodsAvailability();
    void stopAirPodsAvailabilityTimer();
    // What each firing of the availability timer runs.
    void airPodsAvailabilityTimerFired();
    void handleAirPodsStatus(AirPodsMonitoringStatus status);
    QString airPodsStatusText() const;
    QString airPodsConnectionMessage() const;
    std::optional<QString> airPodsBlockingStatusMessage() const;
    std::optional<QString> airPodsIssueMessage() const;
    std::optional<QString> airPodsPermissionActionTitle() const;
    Q_INVOKABLE void performAirPodsPermissionAction();
    bool isAirPodsCalibrationReady() const;
    Q_INVOKABLE void calibrateAirPods();

    // ---- Cameras ----
    void prepareCameraSource();
    void refreshCameraAuthorization();
    Q_INVOKABLE void refreshAvailableCameras();
    void selectCamera(const CameraDeviceInfo &camera);
    // For QML: selects the listed camera with this id; an unknown id changes nothing.
    Q_INVOKABLE void selectCamera(const QString &cameraID);
    // The camera the list marks; see the markedCameraID property.
    QString markedCameraID() const { return markedCameraID(m_availableCameras, m_selectedCamera); }
    static QString markedCameraID(const QList<CameraDeviceInfo> &cameras, const std::optional<CameraDeviceInfo> &selected);
    Q_INVOKABLE void scheduleCameraPreparation();
    Q_INVOKABLE void cancelScheduledCameraPreparation();
    Q_INVOKABLE void requestCameraAccessOrOpenSettings();
    static QString cameraPermissionMessage(CameraAuthorizationStatus status);
    Q_INVOKABLE QString cameraPermissionMessage() const { return cameraPermissionMessage(m_cameraAuthorizationStatus); }
    // The camera issue first, then no picture from the camera, then no head.
    std::optional<QString> monitoringIssueText() const;
    // What the frame watchdog runs when camera monitoring has had no analysed frame for
    // cameraFrameTimeoutMs: the camera counts as giving no picture until a frame is analysed.
    void cameraFrameWatchdogFired();
    bool isCameraFrameWatchdogActive() const { return m_cameraFrameWatchdog.isActive(); }
    bool isCameraGivingNoPicture() const { return m_isCameraGivingNoPicture; }

    // ---- Set-up steps ----
    Q_INVOKABLE void chooseSource(CervicalMonitoringSource::Value source);
    Q_INVOKABLE void switchSource(CervicalMonitoringSource::Value source);
    void startAirPodsSession();
    void syncSetupStage();
    Q_INVOKABLE void scheduleSetupStageSync();
    Q_INVOKABLE void leaveSetupFlow();
    Q_INVOKABLE void resumeSetupAfterActivation();
    Q_INVOKABLE void returnToSourceChoice();
    Q_INVOKABLE void requestCameraPermissionForSetup();
    void continueAfterCameraPermission();

    // ---- Camera-assisted earbuds correction ----
    Q_INVOKABLE void setAirPodsCameraCorrectionEnabled(bool enabled);
    void enableAirPodsCameraCorrection();
    void startAirPodsCameraCorrectionIfNeeded();
    void stopAirPodsCameraCorrection(bool clearsToggle);

    // ---- Termination ----
    // When the application quits: stores the running session's totals (without stopping it), stops the
    // availability poll and makes late answers and camera steps stale.
    void prepareForTermination();

    // ---- Internals the shell and tests read ----
    const std::shared_ptr<CervicalMonitoringServicing> &activeMonitoringService() const { return m_activeMonitoringService; }
    bool hasActiveMonitoringService() const { return bool(m_activeMonitoringService); }
    bool isAirPodsCameraCorrectionRunning() const { return m_isAirPodsCameraCorrectionRunning; }
    quint64 lifecycleActionGeneration() const { return m_lifecycleActionGeneration; }
    quint64 setupLifecycleActionGeneration() const { return m_setupLifecycleActionGeneration; }
    quint64 cameraShutdownGeneration() const { return m_cameraShutdownGeneration; }
    quint64 airPodsAvailabilityGeneration() const { return m_airPodsAvailabilityGeneration; }
    bool isAirPodsAvailabilityRequestInFlight() const { return m_isAirPodsAvailabilityRequestInFlight; }
    bool isAirPodsAvailabilityTimerActive() const { return m_airPodsAvailabilityTimer != nullptr; }
    bool isAppStatusMonitoringRequested() const { return m_isAppStatusMonitoringRequested; }
    bool isSetupCameraPermissionRequestInFlight() const { return m_isSetupCameraPermissionRequestInFlight; }
    CervicalMonitoringViewModel &sharedViewModel() const { return *m_sharedViewModel; }
    const std::shared_ptr<CervicalMonitoringServicing> &airPodsMonitoringService() const { return m_airPodsMonitoringService; }
    // Made on first use (these make them).
    std::shared_ptr<VideoCapture> liveVideoCapture();
    std::shared_ptr<CervicalMonitoringServicing> liveMonitoringService();
    bool hasLiveVideoCapture() const { return bool(m_liveVideoCapture); }

    // ---- Reports of the monitoring services (any thread) ----
    void cervicalMonitoringService(CervicalMonitoringServicing &service,
                                   const CervicalMonitoringObservation &observation) override;
    void cervicalMonitoringService(CervicalMonitoringServicing &service, const CervicalMonitoringError &error) override;

signals:
    void isMonitoringChanged();
    void cameraAuthorizationStatusChanged();
    void currentPostureStateChanged();
    void postureHintChanged();
    void selectedMonitoringSourceChanged();
    void airPodsStatusChanged();
    void isAirPodsStartAvailableChanged();
    void airPodsBluetoothConnectionStateChanged();
    void isAirPodsCameraCorrectionEnabledChanged();
    void setupStageChanged();
    void durationsChanged();
    void availableCamerasChanged();
    void selectedCameraChanged();
    void currentCameraNameChanged();
    void cameraIssueMessageChanged();
    void sessionStorageIssueTextChanged();
    // Any of the above, or the active service or the correction camera, changed.
    void stateChanged();

private:
    class ForwardingMonitoringService;

    static void requireDependencies(const Dependencies &dependencies);
    void bindAirPodsMonitoringService();
    void bindSharedViewModelCallbacks();
    void scheduleLifecycleAction(quint64 &generation, std::function<void()> action);
    void performOnMain(std::function<void()> work);
    void queryAirPodsStartAvailability();
    void ensureAirPodsAvailabilityTimer();

    // Setters that publish only a change.
    void setIsMonitoring(bool value);
    void setCameraAuthorizationStatus(CameraAuthorizationStatus value);
    void setCurrentPostureState(const CervicalPostureState &value);
    void setPostureHint(const QString &value);
    void setSelectedMonitoringSource(CervicalMonitoringSource value);
    void setAirPodsStatus(AirPodsMonitoringStatus value);
    void setIsAirPodsStartAvailable(bool value);
    void setAirPodsBluetoothConnectionState(AirPodsBluetoothConnectionState value);
    void setIsAirPodsCameraCorrectionEnabled(bool value);
    void setSetupStage(CervicalMonitoringSetupStage value);
    void setAvailableCameras(const QList<CameraDeviceInfo> &value);
    void setSelectedCamera(const std::optional<CameraDeviceInfo> &value);
    void setCurrentCameraName(const QString &value);
    void setCameraIssueMessage(const std::optional<QString> &value);
    void setSessionStorageIssueText(const QString &value);
    void setActiveMonitoringService(std::shared_ptr<CervicalMonitoringServicing> service);
    void setIsAirPodsCameraCorrectionRunning(bool value);
    void setIsCameraGivingNoPicture(bool value);

    // QML forms.
    CervicalPostureState::Value currentPostureStateValue() const { return m_currentPostureState.value(); }
    CervicalMonitoringSource::Value selectedMonitoringSourceValue() const { return m_selectedMonitoringSource; }
    AirPodsMonitoringStatus::Value airPodsStatusValue() const { return m_airPodsStatus; }
    QVariantList availableCameraList() const;
    QVariantMap selectedCameraMap() const;
    QString cameraIssueMessageText() const { return m_cameraIssueMessage.value_or(QString()); }
    QVariant displayedPostureStateVariant() const;
    QString monitoringIssueTextValue() const { return monitoringIssueText().value_or(QString()); }
    QString airPodsIssueMessageText() const { return airPodsIssueMessage().value_or(QString()); }
    QString airPodsPermissionActionTitleText() const { return airPodsPermissionActionTitle().value_or(QString()); }

    // Published.
    bool m_isMonitoring = false;
    CameraAuthorizationStatus m_cameraAuthorizationStatus = CameraAuthorizationStatus::notDetermined;
    CervicalPostureState m_currentPostureState = CervicalPostureState::noHeadDetected;
    QString m_postureHint;
    CervicalMonitoringSource m_selectedMonitoringSource = CervicalMonitoringSource::camera;
    AirPodsMonitoringStatus m_airPodsStatus = AirPodsMonitoringStatus::idle;
    bool m_isAirPodsStartAvailable = false;
    AirPodsBluetoothConnectionState m_airPodsBluetoothConnectionState =
        AirPodsBluetoothConnectionState::authorizationNotDetermined;
    bool m_isAirPodsCameraCorrectionEnabled = false;
    CervicalMonitoringSetupStage m_setupStage = CervicalMonitoringSetupStage::choosingSource;
    double m_totalDuration = 0;
    double m_goodDuration = 0;
    double m_moderateDuration = 0;
    double m_poorDuration = 0;
    double m_lookingUpDuration = 0;
    double m_lookingStraightDuration = 0;
    double m_lookingDownLessTenPercentDuration = 0;
    double m_lookingDownSlightlyDuration = 0;
    double m_cervicalEmergencyDuration = 0;
    QList<CameraDeviceInfo> m_availableCameras;
    std::optional<CameraDeviceInfo> m_selectedCamera;
    QString m_currentCameraName;
    std::optional<QString> m_cameraIssueMessage;
    QString m_sessionStorageIssueText;

    // Private.
    Dependencies m_dependencies;
    std::shared_ptr<VideoCapture> m_liveVideoCapture;
    std::shared_ptr<CervicalMonitoringServicing> m_liveMonitoringService;
    std::shared_ptr<ForwardingMonitoringService> m_sharedForwarder;
    std::unique_ptr<CervicalMonitoringViewModel> m_sharedViewModel;
    std::shared_ptr<CervicalMonitoringServicing> m_airPodsMonitoringService;
    std::shared_ptr<CervicalMonitoringServicing> m_activeMonitoringService;
    bool m_isAirPodsCameraCorrectionRunning = false;
    QTimer *m_airPodsAvailabilityTimer = nullptr;
    bool m_isAirPodsAvailabilityRequestInFlight = false;
    quint64 m_airPodsAvailabilityGeneration = 0;
    bool m_isAppStatusMonitoringRequested = false;
    quint64 m_lifecycleActionGeneration = 0;
    quint64 m_setupLifecycleActionGeneration = 0;
    quint64 m_cameraShutdownGeneration = 0;
    std::optional<double> m_lastPostureUIUpdateTime;
    std::optional<double> m_lastMetricsUIUpdateTime;
    bool m_isSetupCameraPermissionRequestInFlight = false;
    QTimer m_cameraFrameWatchdog;
    bool m_isCameraGivingNoPicture = false;
};
