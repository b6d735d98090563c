#pragma once
// The one model behind the Marathon runner screen. It owns the run (MarathonRunEngine, on the shenzhen
// course) and advances it from a 60 Hz game timer with time steps from the media clock (seconds, at most
// 0.12 s each), feeds it running speed and actions from the chosen control (camera body pose through
// its pose pipeline, or earbuds head motion), and after every change hands the run's snapshot, the
// screen's lifecycle state and the id of an action not yet published to its scene publisher, which the
// page coordinator drains into the runner page. Around the run: the setup steps, game over with the
// raise-your-wrist restart, the page's story interactions and page failures, and the music.
//
// Body poses reach the classifier through the engine adapter: our frames are upright and unmirrored,
// and with the default mirroring a lean to the player's own left changes to the left lane.
//
// One camera at a time: at game over the restart opens its own camera only once the pipeline's capture
// has stopped, and after a restart the pipeline starts only once the restart's camera has closed.
//
// The debug keyboard (launch argument "-GameKeyboardDebug", or the screen's switch) runs the game without
// camera or earbuds: its moves go straight to the engine, with no action id and no text. The soak harness
// plays through the automation hooks, whose actions are committed like the others; it may set the running
// speed only in a process launched with "-MarathonAutoRun".
//
// Reports of the pipeline, the earbuds service, the yaw service and access requests are handled on a
// later turn of the main thread and dropped once the model is gone. Destroying the model stops what it
// runs: the screen's queued stop may never get to run. Texts are looked up when set. Main thread only.
#include "camera/CameraAuthorization.h"
#include "camera/CameraDeviceInfo.h"
#include "gamehost/GameAirPodsMonitoring.h"
#include "gamehost/GameBackgroundMusic.h"
#include "gamehost/GameKeyboardMonitor.h"
#include "gamehost/GameMotionSetupStage.h"
#include "gamehost/GameWristCameraHandOver.h"
#include "gamehost/GameWristRestartController.h"
#include "headtracking/HeadDirection.h"
#include "marathon/MarathonAirPodsActionClassifier.h"
#include "marathon/MarathonBodyPoseActionClassifier.h"
#include "marathon/MarathonLocomotionEstimator.h"
#include "marathon/MarathonPerformanceRecorder.h"
#include "marathon/MarathonRunEngine.h"
#include "marathon/MarathonScenePublisher.h"
#include "monitoring/CameraHeadYawSample.h"
#include "monitoring/CameraPreviewSource.h"
#include "monitoring/CervicalMonitoringServicing.h"
#include "monitoring/CervicalMonitoringSource.h"
#include "monitoring/airpods/AirPodsMonitoringStatus.h"
#include "pose/VideoProcessingChain.h"
#include "pose/Vision2DDebugFrame.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class VideoCapture;

// The pose pipeline as the model drives it.
class MarathonVideoProcessing
{
public:
    virtual ~MarathonVideoProcessing() = default;
    virtual void startProcessing() = 0;
    virtual void stopProcessing() = 0;
};

// Camera permission as the model asks for it.
class MarathonCameraAuthorizationProviding
{
public:
    virtual ~MarathonCameraAuthorizationProviding() = default;
    virtual CameraAuthorizationStatus authorizationStatus() const = 0;
    // The completion may run on any thread.
    virtual void requestAccess(std::function<void(bool granted)> completion) = 0;
};

// The machine's camera permission (CameraAuthorization): authorized unless the cameras exist and cannot
// be opened for want of rights; a request answers later, on the main thread.
class SystemMarathonCameraAuthorizationProvider final : public MarathonCameraAuthorizationProviding
{
public:
    CameraAuthorizationStatus authorizationStatus() const override;
    void requestAccess(std::function<void(bool granted)> completion) override;
};

// The earbuds service through its faces: monitoring, status reports, calibration, yaw correction.
using MarathonAirPodsMonitoring = GameAirPodsMonitoring;

// The looping music of the run.
using MarathonMusicPlaying = GameMusicPlaying;

// What an earbuds look-up did to the held inputs, in order, for an observer.
enum class MarathonAirPodsInputTransition { releasedHeldInputs, submittedJump };

class MarathonRunnerGameViewModel : public QObject,
                                    public VideoProcessingChainDelegate,
                                    public GameAirPodsReportReceiver
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The runner screen makes its model")
    Q_PROPERTY(bool isKeyboardDebugEnabled READ isKeyboardDebugEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool isTracking READ isTracking NOTIFY stateChanged)
    Q_PROPERTY(bool isGameOver READ isGameOver NOTIFY stateChanged)
    Q_PROPERTY(bool isRescuePresentationComplete READ isRescuePresentationComplete NOTIFY stateChanged)
    Q_PROPERTY(bool showCameraPreview READ showCameraPreview NOTIFY stateChanged)
    Q_PROPERTY(QVariant bodyPreviewFrame READ bodyPreviewFrameVariant NOTIFY bodyPreviewFrameChanged)
    Q_PROPERTY(bool isBodyControlMirrored READ isBodyControlMirrored NOTIFY stateChanged)
    Q_PROPERTY(QString currentDirection READ currentDirectionName NOTIFY stateChanged)
    Q_PROPERTY(QString detectionStatus READ detectionStatus NOTIFY stateChanged)
    Q_PROPERTY(CameraAuthorization::CameraAuthorizationStatus authorizationStatus READ authorizationStatus NOTIFY stateChanged)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY stateChanged)
    Q_PROPERTY(QString selectedControlSource READ selectedControlSourceName NOTIFY stateChanged)
    Q_PROPERTY(QString controlReadiness READ controlReadinessName NOTIFY stateChanged)
    Q_PROPERTY(bool isUserPaused READ isUserPaused NOTIFY stateChanged)
    Q_PROPERTY(bool isSessionActive READ isSessionActive NOTIFY stateChanged)
    Q_PROPERTY(QString setupStage READ setupStageName NOTIFY stateChanged)
    Q_PROPERTY(bool isAirPodsCameraCorrectionEnabled READ isAirPodsCameraCorrectionEnabled NOTIFY stateChanged)
    Q_PROPERTY(qint64 sceneSessionToken READ sceneSessionToken NOTIFY stateChanged)
    Q_PROPERTY(bool hasWebRendererFailure READ hasWebRendererFailure NOTIFY stateChanged)
    Q_PROPERTY(qint64 webRendererInstanceToken READ webRendererInstanceToken NOTIFY stateChanged)
    Q_PROPERTY(bool canCalibrateAirPods READ canCalibrateAirPods NOTIFY stateChanged)
    Q_PROPERTY(QString airPodsPermissionActionTitle READ airPodsPermissionActionTitleText NOTIFY stateChanged)
    Q_PROPERTY(QString gameOverText READ gameOverText NOTIFY snapshotChanged)
    Q_PROPERTY(QString obstacleCountText READ obstacleCountText NOTIFY snapshotChanged)
    Q_PROPERTY(GameWristRestartController *wristRestart READ wristRestart CONSTANT)
    // Cameras as maps {id, name, isExternal}; names come from the devices and are shown as they are.
    // selectedCamera is an empty map when none is chosen.
    Q_PROPERTY(QVariantList availableCameras READ availableCameraList NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap selectedCamera READ selectedCameraMap NOTIFY stateChanged)
    Q_PROPERTY(bool showsCameraPermissionPrompt READ showsCameraPermissionPrompt NOTIFY stateChanged)
    Q_PROPERTY(QString authorizationStatusName READ authorizationStatusName NOTIFY stateChanged)
    Q_PROPERTY(QString cameraPermissionMessage READ cameraPermissionMessage NOTIFY stateChanged)
    // A CervicalMonitoringSource value, for the control-source picker.
    Q_PROPERTY(int controlSource READ controlSourceValue NOTIFY stateChanged)
    Q_PROPERTY(AirPodsMonitoringStatus::Value airPodsStatus READ airPodsStatusValue NOTIFY stateChanged)
    // The picture of the game's capture for the preview; hasVideoCapture is false without a capture.
    Q_PROPERTY(CameraPreviewSource *previewSource READ previewSource CONSTANT)
    Q_PROPERTY(bool hasVideoCapture READ hasVideoCapture CONSTANT)
    // The head-up display, read afresh on every change of the model or of the run.
    Q_PROPERTY(bool isRunCompleted READ isRunCompleted NOTIFY hudChanged)
    Q_PROPERTY(QString runStateTag READ runStateTag NOTIFY hudChanged)
    Q_PROPERTY(QString trackCueHint READ trackCueHint NOTIFY hudChanged)
    // The raw value of upcomingTrackCue(), "" for none.
    Q_PROPERTY(QString upcomingTrackCueName READ upcomingTrackCueName NOTIFY hudChanged)
    Q_PROPERTY(QString directionLabel READ directionLabel NOTIFY hudChanged)
    Q_PROPERTY(QString distanceValueText READ distanceValueText NOTIFY hudChanged)
    Q_PROPERTY(QString speedValueText READ speedValueText NOTIFY hudChanged)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY hudChanged)
    Q_PROPERTY(QString clearedObstaclesValueText READ clearedObstaclesValueText NOTIFY hudChanged)

public:
    enum class ActionSource { automation, bodyPose, airPods };
    using MusicFactory = std::function<std::unique_ptr<MarathonMusicPlaying>()>;

    static constexpr double modelFrameRate = 30;
    static constexpr double cameraYawFrameRate = 15;
    static constexpr int latencyWindowSize = 60;
    static constexpr int gameTimerIntervalMilliseconds = 16;
    static constexpr double maxTickSeconds = 0.12;
    static constexpr double lossTimeout = 1.5;
    static constexpr double locomotionTimeout = 0.3;
    static constexpr double runningTextSpeed = 0.1;
    static constexpr double bodyPoseActionInterval = 0.6;
    static constexpr double airPodsJumpCooldown = 0.45;
    static constexpr double airPodsCruisingSpeed = 6;
    static constexpr double earbudsHorizontalThresholdDegrees = 25;
    static constexpr double musicVolume = 0.24;
    static constexpr double keyboardWalkingSpeed = 6;
    static constexpr double keyboardInspectionSpeed = 120;
    static constexpr double keyboardSpeedUpRate = 1.5;
    static constexpr double keyboardSlowDownRate = 6;
    static constexpr double keyboardStopSpeed = 0.08;
    static constexpr double sceneInspectionSpeed = 10;
    static constexpr int actionNeutralDelayMilliseconds = 220;
    static constexpr double trackCueDistance = 9;
    static inline const QString keyboardDebugArgument = QStringLiteral("-GameKeyboardDebug");
    static inline const QString autoRunArgument = QStringLiteral("-MarathonAutoRun");

    // What the model runs on; standard() gives the machine's own, tests pass fakes.
    struct Dependencies
    {
        std::shared_ptr<VideoCapture> videoCapture; // 30 frames/s, disabled until processing starts
        // The pipeline whose delegate the model is; its reports from any other chain are dropped.
        std::shared_ptr<VideoProcessingChain> videoProcessingChain;
        // What start and stop go to; none: the chain itself.
        std::shared_ptr<MarathonVideoProcessing> videoProcessing;
        MarathonAirPodsMonitoring airPodsService; // used from the start when given
        std::function<MarathonAirPodsMonitoring()> airPodsServiceFactory; // made on first need otherwise
        // The camera yaw service for earbuds correction, on the same capture (CameraHeadYawProviding).
        std::shared_ptr<CervicalMonitoringServicing> airPodsCameraCalibrationService;
        std::shared_ptr<MarathonCameraAuthorizationProviding> cameraAuthorization;
        std::function<QList<CameraDeviceInfo>()> availableCamerasProvider; // getAllVideoDevices(); none: no camera
        QStringList launchArguments; // the application's; matched exactly
        MarathonCourse course = MarathonCourse::shenzhen;
        GameWristRestartController::InputFactory wristInputFactory; // none: the controller's own
        GameWristRestartController::Authorization wristAuthorization;
        GameWristRestartController::Clock wristClock;
        std::function<void(const QString &anchor)> openPrivacySettings; // PrivacySettingsPane anchors
        std::function<double()> mediaClock; // seconds, monotonic
        QTimer *gameTimer = nullptr; // the model sets it up (precise, 16 ms, repeating); none: its own
        MusicFactory makeMusicPlayer; // none from the factory: nothing to play
        MarathonPerformanceRecorder *recorder = nullptr; // none: the shared one

        static Dependencies standard();
    };

    explicit MarathonRunnerGameViewModel(QObject *parent = nullptr);
    explicit MarathonRunnerGameViewModel(Dependencies dependencies, QObject *parent = nullptr);
    ~MarathonRunnerGameViewModel() override;

    // The default earbuds service: head pose with yaw in the camera's geometry, 25° to a side.
    static MarathonAirPodsMonitoring defaultAirPodsServiceFactory();

    // Published state.
    const MarathonRunEngine &engine() const { return m_engine; }
    bool isKeyboardDebugEnabled() const { return m_isKeyboardDebugEnabled; }
    bool isTracking() const { return m_isTracking; }
    bool isGameOver() const { return m_isGameOver; }
    bool isRescuePresentationComplete() const { return m_isRescuePresentationComplete; }
    bool showCameraPreview() const { return m_showCameraPreview; }
    const std::optional<Vision2DDebugFrame> &bodyPreviewFrame() const { return m_bodyPreviewFrame; }
    QVariant bodyPreviewFrameVariant() const;
    bool isBodyControlMirrored() const { return m_isBodyControlMirrored; }
    HeadDirection currentDirection() const { return m_currentDirection; }
    QString currentDirectionName() const { return m_currentDirection.rawValue(); }
    QString detectionStatus() const { return m_detectionStatus; }
    CameraAuthorizationStatus authorizationStatus() const { return m_authorizationStatus; }
    QString statusMessage() const { return m_statusMessage; }
    const QList<CameraDeviceInfo> &availableCameras() const { return m_availableCameras; }
    const std::optional<CameraDeviceInfo> &selectedCamera() const { return m_selectedCamera; }
    QVariantList availableCameraList() const;
    QVariantMap selectedCameraMap() const;
    CervicalMonitoringSource selectedControlSource() const { return m_selectedControlSource; }
    QString selectedControlSourceName() const { return m_selectedControlSource.rawValue(); }
    GameControlReadiness controlReadiness() const { return m_controlReadiness; }
    QString controlReadinessName() const { return ::controlReadinessName(m_controlReadiness); }
    AirPodsMonitoringStatus airPodsStatus() const { return m_airPodsStatus; }
    bool isUserPaused() const { return m_isUserPaused; }
    bool isSessionActive() const { return m_isSessionActive; }
    GameMotionSetupStage setupStage() const { return m_setupStage; }
    QString setupStageName() const { return ::setupStageName(m_setupStage); }
    bool isAirPodsCameraCorrectionEnabled() const { return m_isAirPodsCameraCorrectionEnabled; }
    qint64 sceneSessionToken() const { return m_sceneSessionToken; }
    const std::optional<QString> &webRendererFailureReason() const { return m_webRendererFailureReason; }
    QString webRendererFailureText() const { return m_webRendererFailureReason.value_or(QString()); }
    bool hasWebRendererFailure() const { return m_webRendererFailureReason.has_value(); }
    qint64 webRendererInstanceToken() const { return m_webRendererInstanceToken; }

    // Read by the screen.
    QString gameOverText() const { return gameOverText(m_engine.snapshot()); }
    static QString gameOverText(const MarathonRunSnapshot &snapshot);
    QString obstacleCountText() const;
    bool canCalibrateAirPods() const;
    std::optional<QString> airPodsPermissionActionTitle() const;
    QString airPodsPermissionActionTitleText() const { return airPodsPermissionActionTitle().value_or(QString()); }
    static QString cameraPermissionText(CameraAuthorizationStatus status);
    bool showsCameraPermissionPrompt() const;
    // The action the track ahead asks for (also the harness's guide).
    std::optional<MarathonRunnerAction> upcomingTrackCue() const { return upcomingTrackCue(m_engine.snapshot()); }
    static std::optional<MarathonRunnerAction> upcomingTrackCue(const MarathonRunSnapshot &snapshot);
    static QString actionName(MarathonRunnerAction action);
    QString authorizationStatusName() const;
    QString cameraPermissionMessage() const { return cameraPermissionText(m_authorizationStatus); }
    int controlSourceValue() const { return int(CervicalMonitoringSource::Value(m_selectedControlSource)); }
    AirPodsMonitoringStatus::Value airPodsStatusValue() const { return m_airPodsStatus; }
    CameraPreviewSource *previewSource() const { return m_previewSource; }
    bool hasVideoCapture() const { return bool(m_videoCapture); }

    // The head-up display's texts. Numbers are plain decimals without grouping: distance in whole
    // metres, speed with one decimal.
    bool isRunCompleted() const { return m_engine.snapshot().completed; }
    QString runStateTag() const { return runStateTag(m_isUserPaused, m_engine.snapshot().phase); }
    static QString runStateTag(bool isUserPaused, MarathonRunPhase phase);
    QString trackCueHint() const { return trackCueHint(m_engine.snapshot()); }
    static QString trackCueHint(const MarathonRunSnapshot &snapshot);
    QString upcomingTrackCueName() const;
    QString directionLabel() const { return directionLabel(m_currentDirection); }
    static QString directionLabel(HeadDirection direction);
    QString distanceValueText() const { return distanceValueText(m_engine.snapshot().distanceMeters); }
    static QString distanceValueText(double meters);
    QString speedValueText() const { return speedValueText(m_engine.snapshot().speed); }
    static QString speedValueText(double metersPerSecond);
    // The HUD's and the end screen's figures, in the stored language's number format.
    QString scoreText() const;
    QString clearedObstaclesValueText() const;
    // Switches to a CervicalMonitoringSource value (the picker's); anything else does nothing.
    Q_INVOKABLE void switchControlSourceValue(int source);
    QString bodyPoseDetectionText(const MarathonBodyPoseActionFrame &frame) const;
    GameWristRestartController *wristRestart() const { return m_wristRestart; }
    const std::shared_ptr<VideoCapture> &videoCapture() const { return m_videoCapture; }

    // Read by the page coordinator.
    MarathonScenePublisher &scenePublisher() { return m_scenePublisher; }
    MarathonRenderLifecycleState makeLifecycleState() const;

    // Internal state, for tests.
    bool isGameTimerRunning() const { return m_gameTimer && m_gameTimer->isActive(); }
    bool hasMusicPlayer() const { return m_music.hasPlayer(); }
    std::optional<std::int64_t> pendingSceneActionID() const { return m_pendingSceneActionID; }
    std::int64_t lastSceneActionID() const { return m_lastSceneActionID; }
    std::optional<MarathonRunnerAction> heldPoseTurnAction() const { return m_heldPoseTurnAction; }
    std::optional<MarathonRunnerAction> consumedPoseTurnAction() const { return m_consumedPoseTurnAction; }
    bool isPoseCrouchHeld() const { return m_isPoseCrouchHeld; }
    std::optional<MarathonRunnerAction> lastCommittedAction() const { return m_lastCommittedAction; }
    double lastPoseTimestamp() const { return m_lastPoseTimestamp; }
    bool airPodsRequiresValidObservation() const { return m_airPodsRequiresValidObservation; }
    bool isAirPodsCameraCorrectionRunning() const { return m_isAirPodsCameraCorrectionRunning; }
    const MarathonAirPodsMonitoring &loadedAirPodsService() const { return m_loadedAirPodsService; }
    const MarathonBodyPoseActionCooldown &bodyPoseActionCooldown() const { return m_bodyPoseActionCooldown; }
    const MarathonBodyPoseActionClassifier &bodyPoseClassifier() const { return m_bodyPoseClassifier; }
    const std::set<GameDebugKey> &keyboardHeld() const { return m_keyboardHeld; }
    double keyboardSpeed() const { return m_keyboardSpeed; }
    std::optional<MarathonRunnerAction> heldAutomationAction() const { return m_heldAutomationAction; }
    std::optional<MarathonRunnerAction> consumedAutomationTurnAction() const { return m_consumedAutomationTurnAction; }
    bool isActionNeutralTimerPending() const { return m_actionNeutralTimer->isActive(); }

    // Observer of earbuds jumps; nothing in the application sets it.
    std::function<void(MarathonAirPodsInputTransition)> airPodsInputTransitionHandler;

    // The screen.
    Q_INVOKABLE void scheduleControlChoicePreparation();
    Q_INVOKABLE void scheduleSessionStop();
    void chooseControlSource(CervicalMonitoringSource source);
    void switchControlSource(CervicalMonitoringSource source);
    // "camera" or "airPods"; anything else does nothing.
    Q_INVOKABLE void chooseControlSource(const QString &rawValue);
    Q_INVOKABLE void switchControlSource(const QString &rawValue);
    Q_INVOKABLE void restartRun();
    Q_INVOKABLE void retryWebRenderer();
    Q_INVOKABLE void toggleBodyControlMirroring();
    Q_INVOKABLE void toggleCameraPreview();
    void setShowCameraPreview(bool show);
    Q_INVOKABLE void calibrateAirPods();
    Q_INVOKABLE void recalibrateAirPods();
    Q_INVOKABLE void toggleAirPodsCameraCorrection();
    Q_INVOKABLE void openAirPodsPrivacySettings();
    Q_INVOKABLE void handleApplicationDidBecomeActive();
    Q_INVOKABLE void requestCameraAccess();
    Q_INVOKABLE void openCameraPrivacySettings();
    Q_INVOKABLE void refreshAvailableCameras();
    void selectCamera(const CameraDeviceInfo &camera);
    // A camera of availableCameras by its id; an unknown id does nothing.
    Q_INVOKABLE void selectCamera(const QString &cameraId);

    // The debug keyboard.
    Q_INVOKABLE void toggleKeyboardDebug();
    void startKeyboardDebug();
    Q_INVOKABLE void handleKeyboardFrame(const GameKeyboardFrame &frame);
    Q_INVOKABLE void togglePause();

    // Automation (the soak harness).
    void performAutomationAction(MarathonRunnerAction action);
    void releaseAutomationAction(MarathonRunnerAction action);
    // Only in a process launched with autoRunArgument.
    void setAutomationRunningSpeed(double speed);

    // The page coordinator.
    void handlePageInteraction(const QString &event);
    void handleWebRendererFailure(const QString &reason);

    // The session (also the soak harness's).
    void prepareForControlChoice();
    void startRun();
    void stopSession();

    // The game loop and its shared steps.
    void tick();
    void commitAction(MarathonRunnerAction action, ActionSource source, double timestamp);
    void markTurnConsumed(MarathonRunnerAction action, ActionSource source);
    void releasePoseHolds();
    void beginTracking();
    void suspendTracking(GameControlReadiness readiness);
    void resumeTracking();
    void publishSceneSnapshot();
    void handleGameOver();
    void resetRun();

    // Camera body pose (handlePoses and handleVideoProcessingError run on the main thread).
    void handlePoses(VideoProcessingChain &chain, const std::vector<Pose> &poses, const VideoFrame &frame);
    void handleVideoProcessingError(VideoProcessingChain &chain, const QString &description);
    void applyBodyPoseFrame(const MarathonBodyPoseActionFrame &frame, double timestamp);
    bool handleBodyPoseAction(MarathonRunnerAction action, double timestamp);
    void checkTrackingLoss(double now);
    void startCameraProcessing();
    void startCameraIfAuthorized();
    void resumeCameraControl();
    void handleCameraAccessResult(bool granted);

    // Earbuds (the handlers run on the main thread).
    void startAirPodsControl(bool startingService);
    void handleAirPodsStatus(AirPodsMonitoringStatus status) override;
    void handleAirPodsObservation(const CervicalMonitoringObservation &observation) override;
    void handleAirPodsServiceError(const QString &description) override;
    void applyAirPodsHeldAction(std::optional<MarathonRunnerAction> held);
    void enableAirPodsCameraCorrection();
    void startAirPodsCameraCorrection();
    void stopAirPodsCameraCorrection();
    void handleCameraHeadYaw(const std::optional<CameraHeadYawSample> &sample);

    // Entry points: each report is handled on a later turn of the main thread.
    void videoProcessingChain(VideoProcessingChain &chain, const std::vector<Pose> &didDetect,
                              const VideoFrame &in) override;
    void videoProcessingChain(VideoProcessingChain &chain, const VisionRequestError &didFailWithError) override;

signals:
    void stateChanged();
    void snapshotChanged();
    void bodyPreviewFrameChanged();
    // With every stateChanged and snapshotChanged.
    void hudChanged();

private:
    MarathonPerformanceRecorder &recorder() const;
    double now() const { return m_dependencies.mediaClock(); }
    MarathonAirPodsMonitoring &airPodsService() { return airPodsServiceMadeBy(m_dependencies.airPodsServiceFactory); }
    void applyHeldActions();
    void stepKeyboardSpeed(double dt);
    void restartActionNeutralTimer();
    void handleActionNeutralTimeout();
    void startGameTimer();
    void stopGameTimer();
    void clearHeldInputs();
    void stopVideoProcessing();
    void turnOffWristRestart();
    void scheduleLifecycleAction(void (MarathonRunnerGameViewModel::*action)());
    void beginRun(bool startingAirPodsService);
    void resetInputClassifiers();
    void updateBodyPreview(std::optional<Vision2DDebugFrame> frame);
    void setBodyPreviewFrame(std::optional<Vision2DDebugFrame> frame);
    bool isCameraInputLive() const;
    bool isAirPodsSessionActive() const;
    void setDetectionStatus(const QString &text) { publish(m_detectionStatus, text); }
    void setStatusMessage(const QString &text) { publish(m_statusMessage, text); }
    template <typename T>
    void publish(T &field, T value)
    {
        if (field == value)
            return;
        field = std::move(value);
        emit stateChanged();
    }

    Dependencies m_dependencies;
    MarathonRunEngine m_engine{std::nullopt, MarathonCourse::shenzhen};
    bool m_isKeyboardDebugEnabled = false;
    bool m_isTracking = false;
    bool m_isGameOver = false;
    GameWristRestartController *m_wristRestart = nullptr;
    bool m_isRescuePresentationComplete = false;
    bool m_showCameraPreview = false;
    std::optional<Vision2DDebugFrame> m_bodyPreviewFrame;
    bool m_isBodyControlMirrored = false;
    HeadDirection m_currentDirection = HeadDirection::unknown;
    QString m_detectionStatus;
    CameraAuthorizationStatus m_authorizationStatus = CameraAuthorizationStatus::notDetermined;
    QString m_statusMessage;
    std::optional<CameraDeviceInfo> m_selectedCamera;
    CervicalMonitoringSource m_selectedControlSource = CervicalMonitoringSource::camera;
    GameControlReadiness m_controlReadiness = GameControlReadiness::ready;
    AirPodsMonitoringStatus m_airPodsStatus = AirPodsMonitoringStatus::idle;
    bool m_isUserPaused = false;
    bool m_isSessionActive = false;
    GameMotionSetupStage m_setupStage = GameMotionSetupStage::choosingControlSource;
    bool m_isAirPodsCameraCorrectionEnabled = false;
    MarathonScenePublisher m_scenePublisher;
    qint64 m_sceneSessionToken = 0;
    std::optional<QString> m_webRendererFailureReason;
    qint64 m_webRendererInstanceToken = 0;
    std::optional<std::int64_t> m_pendingSceneActionID;
    std::int64_t m_lastSceneActionID = 0;
    std::shared_ptr<VideoCapture> m_videoCapture;
    CameraPreviewSource *m_previewSource = nullptr;
    std::shared_ptr<MarathonVideoProcessing> m_videoProcessing;
    std::shared_ptr<VideoProcessingChain> m_videoProcessingChain;
    MarathonAirPodsMonitoring m_loadedAirPodsService;
    std::shared_ptr<CervicalMonitoringServicing> m_airPodsCameraCalibrationService;
    std::shared_ptr<MarathonCameraAuthorizationProviding> m_cameraAuthorization;
    GameMusicSlot m_music;
    MarathonBodyPoseActionClassifier m_bodyPoseClassifier{MarathonBodyPoseActionTuning::runnerGame()};
    MarathonLocomotionEstimator m_locomotionEstimator;
    MarathonBodyPoseActionCooldown m_bodyPoseActionCooldown{bodyPoseActionInterval};
    MarathonAirPodsActionClassifier m_airPodsActionClassifier{airPodsJumpCooldown};
    bool m_airPodsRequiresValidObservation = false;
    bool m_isAirPodsCameraCorrectionRunning = false;
    bool m_airPodsCameraCorrectionRequested = false;
    QList<CameraDeviceInfo> m_availableCameras;
    bool m_launchKeyboardPending = false;
    std::set<GameDebugKey> m_keyboardHeld;
    double m_keyboardSpeed = 0;
    QTimer *m_actionNeutralTimer = nullptr;
    std::int64_t m_lifecycleActionGeneration = 0;
    QPointer<QTimer> m_gameTimer;
    double m_lastUpdateTime = 0;
    double m_lastPoseTimestamp = 0;
    std::optional<MarathonRunnerAction> m_lastCommittedAction;
    double m_lastActionTimestamp = 0;
    std::optional<MarathonRunnerAction> m_heldAutomationAction;
    std::optional<MarathonRunnerAction> m_heldPoseTurnAction;
    bool m_isPoseCrouchHeld = false;
    std::optional<MarathonRunnerAction> m_consumedAutomationTurnAction;
    std::optional<MarathonRunnerAction> m_consumedPoseTurnAction;
    // The pipeline start waiting for the restart's camera, dropped by a later stop.
    std::int64_t m_cameraStartGeneration = 0;
    GameWristCameraHandOver m_cameraHandOver;
};
