#pragma once
// The model behind the Ski screen. The ski page runs the game itself; this model owns everything around
// it: the page session (id and seed), the control source (camera 2D body pose, earbuds head motion or
// the debug keyboard) and its readiness, the user's pause, the camera chain, the earbuds service and
// camera-assisted yaw correction, the tracking watchdog, the music, the raise-your-wrist restart after
// a crash and the camera list. It turns all of this into commands for the page bridge (held weakly; the
// page view's coordinator sets it once its page is ready) and reacts to the states the page reports.
//
// One camera at a time: the game's capture and the wrist restart's own camera never run together. At a
// crash the restart gets its camera only once the game's capture has stopped; after a restart the chain
// (or the yaw service) starts only once the restart's camera has closed.
//
// Frames reach the body classifier through its engine adapter: ours are upright and unmirrored, and with
// the default mirroring (isBodyControlMirrored) a turn to the player's own left steers left.
//
// Reports from the chain, the services, the access request and the timers are handled on a later turn
// of the main thread and dropped once the model is gone. Status texts are looked up when set.
// Main thread only.
#include "bodycontrol/MarathonBodyPoseModel.h"
#include "bodycontrol/SkiBody2DActionClassifier.h"
#include "camera/CameraAuthorization.h"
#include "camera/CameraDeviceInfo.h"
#include "gamehost/GameAirPodsMonitoring.h"
#include "gamehost/GameBackgroundMusic.h"
#include "gamehost/GameKeyboardMonitor.h"
#include "gamehost/GameMotionSetupStage.h"
#include "gamehost/GameRestartWebTarget.h"
#include "gamehost/GameWristCameraHandOver.h"
#include "gamehost/GameWristRestartController.h"
#include "headtracking/HeadDirection.h"
#include "monitoring/CameraHeadYawSample.h"
#include "monitoring/CameraPreviewSource.h"
#include "monitoring/CervicalMonitoringServicing.h"
#include "monitoring/CervicalMonitoringSource.h"
#include "monitoring/airpods/AirPodsMonitoringStatus.h"
#include "pose/Vision2DDebugProcessingChain.h"
#include "ski/SkiAirPodsActionClassifier.h"
#include "ski/SkiWebSceneBridge.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class SkiGameViewModel;
class VideoCapture;

// The page's crash restart button, asked of the model (its crashRestartTarget()); answers on a later turn.
class SkiCrashRestartTarget final : public GameRestartWebTarget
{
    Q_OBJECT

public:
    explicit SkiCrashRestartTarget(SkiGameViewModel *model);
    void probe(Completion completion) override;

private:
    QPointer<SkiGameViewModel> m_model;
};

class SkiGameViewModel : public QObject,
                         public Vision2DDebugProcessingChainDelegate,
                         public GameAirPodsReportReceiver
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Ski screen makes its model")
    Q_PROPERTY(bool showCameraPreview READ showCameraPreview NOTIFY stateChanged)
    Q_PROPERTY(bool isBodyControlMirrored READ isBodyControlMirrored NOTIFY stateChanged)
    Q_PROPERTY(QString currentDirection READ currentDirectionName NOTIFY stateChanged)
    Q_PROPERTY(QString detectionStatus READ detectionStatus NOTIFY stateChanged)
    Q_PROPERTY(CameraAuthorization::CameraAuthorizationStatus authorizationStatus READ authorizationStatus NOTIFY stateChanged)
    Q_PROPERTY(QString selectedControlSource READ selectedControlSourceName NOTIFY stateChanged)
    Q_PROPERTY(QString controlReadiness READ controlReadinessName NOTIFY stateChanged)
    Q_PROPERTY(QString setupStage READ setupStageName NOTIFY stateChanged)
    Q_PROPERTY(bool isUserPaused READ isUserPaused NOTIFY stateChanged)
    Q_PROPERTY(bool isSessionActive READ isSessionActive NOTIFY stateChanged)
    Q_PROPERTY(bool isGameOver READ isGameOver NOTIFY stateChanged)
    Q_PROPERTY(bool wantsStarted READ wantsStarted NOTIFY stateChanged)
    Q_PROPERTY(bool isKeyboardDebugEnabled READ isKeyboardDebugEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool isAirPodsCameraCorrectionEnabled READ isAirPodsCameraCorrectionEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool hasWebRendererFailure READ hasWebRendererFailure NOTIFY stateChanged)
    Q_PROPERTY(int webRendererInstanceToken READ webRendererInstanceToken NOTIFY stateChanged)
    Q_PROPERTY(QString selectedCameraId READ selectedCameraId NOTIFY stateChanged)
    Q_PROPERTY(QVariant body2DFrame READ body2DFrameVariant NOTIFY body2DFrameChanged)
    Q_PROPERTY(bool isAwaitingCameraCalibration READ isAwaitingCameraCalibration NOTIFY stateChanged)
    Q_PROPERTY(bool needsCameraPermission READ needsCameraPermission NOTIFY stateChanged)
    Q_PROPERTY(bool canCalibrateAirPods READ canCalibrateAirPods NOTIFY stateChanged)
    Q_PROPERTY(QString airPodsStatusText READ airPodsStatusText NOTIFY stateChanged)
    Q_PROPERTY(QString cameraPermissionText READ cameraPermissionText NOTIFY stateChanged)
    Q_PROPERTY(GameWristRestartController *wristRestart READ wristRestart CONSTANT)
    // The same state in the forms the screen's shared views take.
    Q_PROPERTY(QString authorizationStatusName READ authorizationStatusName NOTIFY stateChanged)
    Q_PROPERTY(CervicalMonitoringSource::Value controlSource READ controlSourceValue NOTIFY stateChanged)
    Q_PROPERTY(AirPodsMonitoringStatus::Value airPodsStatus READ airPodsStatusValue NOTIFY stateChanged)
    Q_PROPERTY(QString airPodsStatusKey READ airPodsStatusKeyText NOTIFY stateChanged)
    Q_PROPERTY(QString airPodsPermissionActionTitle READ airPodsPermissionActionTitle NOTIFY stateChanged)
    // Cameras as maps {id, name, isExternal}; selectedCamera is an empty map when none is chosen.
    Q_PROPERTY(QVariantList availableCameras READ availableCameraList NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap selectedCamera READ selectedCameraMap NOTIFY stateChanged)
    // The picture of the game's capture for the previews; hasVideoCapture is false without a capture.
    Q_PROPERTY(CameraPreviewSource *previewSource READ previewSource CONSTANT)
    Q_PROPERTY(bool hasVideoCapture READ hasVideoCapture CONSTANT)
    // crashRestartTarget() as the restart overlay asks for its target.
    Q_PROPERTY(GameRestartWebTarget *crashRestartWebTarget READ crashRestartWebTarget CONSTANT)

public:
    using HeldAction = SkiWebSceneBridge::HeldAction;
    using ChainFactory =
        std::function<std::shared_ptr<Vision2DDebugProcessingChain>(const std::shared_ptr<VideoCapture> &)>;
    // The camera head yaw service on the game's capture; it must also provide CameraHeadYawProviding.
    using CameraYawServiceFactory =
        std::function<std::shared_ptr<CervicalMonitoringServicing>(const std::shared_ptr<VideoCapture> &)>;

    static constexpr double modelFrameRate = 30;
    static constexpr double cameraYawFrameRate = 15;
    static constexpr int watchdogIntervalMilliseconds = 250;
    static constexpr double trackingLossSeconds = 1.5;
    static constexpr double musicVolume = 0.24;
    static constexpr double earbudsHorizontalThresholdDegrees = 25;
    static inline const QString keyboardDebugArgument = QStringLiteral("-GameKeyboardDebug");

    // What the model runs on; standard() gives the machine's own, tests pass fakes.
    struct Dependencies
    {
        std::shared_ptr<VideoCapture> videoCapture; // 30 frames/s, disabled at start
        ChainFactory makeProcessingChain; // body mode
        CameraYawServiceFactory makeCameraYawService; // 15 frames/s
        GameAirPodsMonitoring airPodsService; // used from the start when given
        std::function<GameAirPodsMonitoring()> airPodsServiceFactory; // made on first need otherwise
        GameWristRestartController::InputFactory wristInputFactory; // none: the controller's own
        GameWristRestartController::Authorization wristAuthorization;
        GameWristRestartController::Clock wristClock;
        std::function<QList<CameraDeviceInfo>()> availableCamerasProvider;
        std::function<CameraAuthorizationStatus()> authorizationStatusProvider;
        // The completion may run on any thread.
        std::function<void(std::function<void(bool granted)>)> requestAccessHandler;
        std::function<void(const QString &anchor)> openPrivacySettings; // PrivacySettingsPane anchors
        std::function<double()> mediaClock; // seconds, monotonic
        std::function<quint32()> randomSeed;
        std::function<QString()> makeSessionId; // "ski-" and a new UUID
        QTimer *watchdogTimer = nullptr; // the model sets it up (0.25 s, repeating); none: its own
        // None when there is nothing to play (the factory says why, where that is worth a line).
        std::function<std::unique_ptr<GameMusicPlaying>()> makeMusicPlayer;
        QStringList launchArguments;

        static Dependencies standard();
    };

    explicit SkiGameViewModel(QObject *parent = nullptr);
    explicit SkiGameViewModel(Dependencies dependencies, QObject *parent = nullptr);
    ~SkiGameViewModel() override;

    // Published state.
    bool showCameraPreview() const { return m_showCameraPreview; }
    bool isBodyControlMirrored() const { return m_isBodyControlMirrored; }
    HeadDirection currentDirection() const { return m_currentDirection; }
    QString currentDirectionName() const { return m_currentDirection.rawValue(); }
    QString detectionStatus() const { return m_detectionStatus; }
    CameraAuthorizationStatus authorizationStatus() const { return m_authorizationStatus; }
    CervicalMonitoringSource selectedControlSource() const { return m_selectedControlSource; }
    QString selectedControlSourceName() const { return m_selectedControlSource.rawValue(); }
    GameControlReadiness controlReadiness() const { return m_controlReadiness; }
    QString controlReadinessName() const { return ::controlReadinessName(m_controlReadiness); }
    AirPodsMonitoringStatus airPodsStatus() const { return m_airPodsStatus; }
    bool isUserPaused() const { return m_isUserPaused; }
    bool isSessionActive() const { return m_isSessionActive; }
    bool isGameOver() const { return m_isGameOver; }
    GameMotionSetupStage setupStage() const { return m_setupStage; }
    QString setupStageName() const { return ::setupStageName(m_setupStage); }
    bool isAirPodsCameraCorrectionEnabled() const { return m_isAirPodsCameraCorrectionEnabled; }
    const std::optional<QString> &webRendererFailureReason() const { return m_webRendererFailureReason; }
    QString webRendererFailureText() const { return m_webRendererFailureReason.value_or(QString()); }
    bool hasWebRendererFailure() const { return m_webRendererFailureReason.has_value(); }
    int webRendererInstanceToken() const { return m_webRendererInstanceToken; }
    const QList<CameraDeviceInfo> &availableCameras() const { return m_availableCameras; }
    const std::optional<CameraDeviceInfo> &selectedCamera() const { return m_selectedCamera; }
    QString selectedCameraId() const { return m_selectedCamera ? m_selectedCamera->id : QString(); }
    const std::optional<Vision2DDebugFrame> &body2DFrame() const { return m_body2DFrame; }
    QVariant body2DFrameVariant() const;
    bool wantsStarted() const { return m_wantsStarted; }
    bool isKeyboardDebugEnabled() const { return m_isKeyboardDebugEnabled; }

    QString authorizationStatusName() const;
    CervicalMonitoringSource::Value controlSourceValue() const { return m_selectedControlSource; }
    AirPodsMonitoringStatus::Value airPodsStatusValue() const { return m_airPodsStatus; }
    QString airPodsStatusKeyText() const { return airPodsStatusKey(m_airPodsStatus); }
    // The earbuds step's permission button (a key), empty when the status needs none.
    QString airPodsPermissionActionTitle() const;
    QVariantList availableCameraList() const;
    QVariantMap selectedCameraMap() const;
    CameraPreviewSource *previewSource() const { return m_previewSource; }
    bool hasVideoCapture() const { return bool(m_videoCapture); }

    bool isAwaitingCameraCalibration() const;
    bool needsCameraPermission() const;
    bool canCalibrateAirPods() const;
    QString airPodsStatusText() const;
    QString cameraPermissionText() const;

    // Internal state, for the page view and tests.
    GameWristRestartController *wristRestart() const { return m_wristRestart; }
    GameRestartWebTarget *crashRestartWebTarget() const { return m_crashRestartWebTarget; }
    SkiWebSceneBridge *sceneBridge() const { return m_sceneBridge; }
    const std::optional<QString> &sessionId() const { return m_sessionId; }
    quint32 sessionSeed() const { return m_sessionSeed; }
    const std::set<HeldAction> &heldActions() const { return m_heldActions; }
    double continuousSteering() const { return m_continuousSteering; }
    bool isIncidentActive() const { return m_isIncidentActive; }
    int64_t activeVisionGeneration() const { return m_activeVisionGeneration; }
    double lastPoseTimestamp() const { return m_lastPoseTimestamp; }
    bool isTrackingWatchdogRunning() const { return m_watchdogRunning; }
    bool airPodsNeedsObservation() const { return m_airPodsNeedsObservation; }
    const SkiAirPodsActionClassifier &airPodsActionClassifier() const { return m_airPodsActionClassifier; }
    const SkiBody2DActionClassifier &bodyPoseClassifier() const { return m_bodyPoseClassifier; }
    const std::shared_ptr<VideoCapture> &videoCapture() const { return m_videoCapture; }
    const std::shared_ptr<Vision2DDebugProcessingChain> &processingChain() const { return m_chain; }
    const std::shared_ptr<CervicalMonitoringServicing> &cameraYawService() const { return m_cameraYawService; }
    const GameAirPodsMonitoring &loadedAirPodsService() const { return m_loadedAirPodsService; }
    bool hasMusicPlayer() const { return m_music.hasPlayer(); }

    // The page view's coordinator: the bridge of a prepared page (held weakly), then a synchronize.
    void setSceneBridge(SkiWebSceneBridge *bridge) { m_sceneBridge = bridge; }
    Q_INVOKABLE void synchronizePageSession();
    void handlePageState(const SkiWebGameState &state);
    Q_INVOKABLE void handleRendererFailure(const QString &reason);
    // A restart the page asked for: only for the current session of a run that is over.
    void handlePageRestartRequest(const QString &sessionId);

    // The screen.
    enum class LifecycleAction { appear, disappear };
    void scheduleLifecycleAction(LifecycleAction action);
    Q_INVOKABLE void scheduleAppear() { scheduleLifecycleAction(LifecycleAction::appear); }
    Q_INVOKABLE void scheduleDisappear() { scheduleLifecycleAction(LifecycleAction::disappear); }
    void handleScreenAppear();
    void handleScreenDisappear();
    Q_INVOKABLE void handleApplicationDidBecomeActive();
    void chooseControlSource(CervicalMonitoringSource source);
    void switchControlSource(CervicalMonitoringSource source);
    // "camera" or "airPods"; anything else does nothing.
    Q_INVOKABLE void chooseControlSource(const QString &rawValue);
    Q_INVOKABLE void switchControlSource(const QString &rawValue);
    Q_INVOKABLE void switchControlSourceValue(CervicalMonitoringSource::Value source)
    {
        switchControlSource(CervicalMonitoringSource(source));
    }
    Q_INVOKABLE void toggleKeyboardDebug();
    Q_INVOKABLE void requestCameraAccess();
    Q_INVOKABLE void openAirPodsPrivacySettings();
    Q_INVOKABLE void openCameraPrivacySettings();
    Q_INVOKABLE void calibrateAirPods();
    Q_INVOKABLE void recalibrateAirPods();
    Q_INVOKABLE void toggleCameraCorrection();
    Q_INVOKABLE void toggleCameraPreview();
    Q_INVOKABLE void toggleBodyControlMirroring();
    Q_INVOKABLE void refreshCameras();
    void selectCamera(const CameraDeviceInfo &camera);
    // The camera of availableCameras with this id; nothing when none has it.
    Q_INVOKABLE void selectCamera(const QString &cameraId);
    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void restartRun();
    Q_INVOKABLE void retryRenderer();
    // The crash overlay's restart button in fractions of the page, or none (no bridge, no game over,
    // a failed read). The completion runs on the main thread.
    void crashRestartTarget(std::function<void(std::optional<QRectF>)> completion);
    Q_INVOKABLE void handleKeyboard(const GameKeyboardFrame &frame);

    // Entry points (each is handled on a later turn of the main thread).
    void vision2DDebugProcessingChain(Vision2DDebugProcessingChain &chain,
                                      const std::optional<Vision2DDebugFrame> &didProduce, int64_t generation,
                                      double presentationTime) override;
    void vision2DDebugProcessingChain(Vision2DDebugProcessingChain &chain, const VisionRequestError &didFailWithError,
                                      int64_t generation) override;
    void handleCameraAccessResult(bool granted);
    void handleAirPodsStatus(AirPodsMonitoringStatus status) override;
    void handleCameraHeadYaw(const std::optional<CameraHeadYawSample> &sample);

    // The input rules (also driven directly by tests).
    void handleBodyFrame(const std::optional<Vision2DDebugFrame> &frame, double timestamp);
    void applyBodyActions(const MarathonBodyPoseActionFrame &result);
    void handleAirPodsObservation(const CervicalMonitoringObservation &observation) override;
    void handleAirPodsServiceError(const QString &description) override;
    void applyAirPodsActions(const SkiAirPodsActionClassifier::Result &result);
    void applyHeldActions(const std::set<HeldAction> &wanted);
    void releaseAllHeldActions();
    void updateContinuousSteering(double value);
    void checkTracking();

    // The English key of the status text for an earbuds status and of the posture text of a state.
    static QString airPodsStatusKey(AirPodsMonitoringStatus status);
    static QString postureTextKey(CervicalPostureState state);

signals:
    void stateChanged();
    void body2DFrameChanged();

private:
    void pauseForControl(GameControlReadiness readiness, const QString &reason);
    void activateControls();
    void resumeControl();
    void startCameraControl();
    void stopControlInputs();
    void startNewSession();
    void startTrackingWatchdog();
    void stopTrackingWatchdog();
    void stopBodyChain();
    GameAirPodsMonitoring &airPodsService() { return airPodsServiceMadeBy(m_dependencies.airPodsServiceFactory); }
    void startCameraCorrection();
    void disableCameraCorrection();
    void suspendCameraCorrection();
    void requestVideoAccess();
    void sendJump();
    void sendPaused(bool paused, const std::optional<QString> &reason = std::nullopt);

    void setDetectionStatus(const QString &key);
    void setBody2DFrame(std::optional<Vision2DDebugFrame> frame);
    template <typename T>
    void publish(T &field, T value)
    {
        if (field == value)
            return;
        field = std::move(value);
        emit stateChanged();
    }

    Dependencies m_dependencies;
    GameWristRestartController *m_wristRestart = nullptr;
    GameRestartWebTarget *m_crashRestartWebTarget = nullptr;
    CameraPreviewSource *m_previewSource = nullptr;
    bool m_showCameraPreview = false;
    bool m_isBodyControlMirrored = true;
    HeadDirection m_currentDirection = HeadDirection::unknown;
    QString m_detectionStatus;
    CameraAuthorizationStatus m_authorizationStatus = CameraAuthorizationStatus::notDetermined;
    CervicalMonitoringSource m_selectedControlSource = CervicalMonitoringSource::camera;
    GameControlReadiness m_controlReadiness = GameControlReadiness::ready;
    AirPodsMonitoringStatus m_airPodsStatus = AirPodsMonitoringStatus::idle;
    bool m_isUserPaused = false;
    bool m_isSessionActive = false;
    bool m_isGameOver = false;
    GameMotionSetupStage m_setupStage = GameMotionSetupStage::choosingControlSource;
    bool m_isAirPodsCameraCorrectionEnabled = false;
    std::optional<QString> m_webRendererFailureReason;
    int m_webRendererInstanceToken = 0;
    QList<CameraDeviceInfo> m_availableCameras;
    std::optional<CameraDeviceInfo> m_selectedCamera;
    std::optional<Vision2DDebugFrame> m_body2DFrame;
    QPointer<SkiWebSceneBridge> m_sceneBridge;
    std::optional<QString> m_sessionId;
    quint32 m_sessionSeed = 0;
    bool m_wantsStarted = false;
    std::set<HeldAction> m_heldActions;
    bool m_isKeyboardDebugEnabled = false;
    bool m_launchKeyboardPending = false;
    SkiBody2DActionClassifier m_bodyPoseClassifier;
    SkiAirPodsActionClassifier m_airPodsActionClassifier;
    double m_continuousSteering = 0;
    bool m_isIncidentActive = false;
    std::shared_ptr<VideoCapture> m_videoCapture;
    std::shared_ptr<Vision2DDebugProcessingChain> m_chain;
    GameAirPodsMonitoring m_loadedAirPodsService;
    std::shared_ptr<CervicalMonitoringServicing> m_cameraYawService;
    GameMusicSlot m_music;
    double m_lastPoseTimestamp = 0;
    QPointer<QTimer> m_watchdogTimer;
    bool m_watchdogRunning = false;
    int m_lifecycleGeneration = 0;
    int64_t m_activeVisionGeneration = 0;
    bool m_airPodsNeedsObservation = false;
    bool m_cameraPreviewPreferenceInitialized = false;
    GameWristCameraHandOver m_cameraHandOver;
};
