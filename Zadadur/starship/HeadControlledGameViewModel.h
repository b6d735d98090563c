#pragma once
// The model behind a Starship game screen: the player steers a starship with the head (camera head pose
// or earbuds head motion) or, as a developer switch, with the keyboard, into a stream of supplies while
// hazards approach. It runs the rules (StarshipRunEngine) and the world (StarshipWorldState) at 60 steps
// a second, owns the control sources, the raise-your-wrist restart, the camera-assisted earbuds
// correction, and the scene publisher that feeds the page coordinator.
//
// A session runs from startSession() (or restartGame()) to stopSession(); a run within it starts at a
// reset and ends at game over. The run advances only while the session is active, not paused, not over,
// the page shows the scene (renderer wait released), the control delivers input and the host is not
// suspended; every halt drops the step timer.
//
// Times: poses and steps use the media clock, earbuds observations the wall clock (their own hold
// timing), so no hold spans both. A step longer than maxStepSeconds runs as several steps of at most
// that length: the world overshoots from 0.4 s steps.
//
// Main thread only. Tracker and service reports are posted to the main thread again before they are
// handled; scheduled starts and stops are queued calls checked against a generation.
#include "StarshipPerformanceRecorder.h"
#include "StarshipRenderLifecycleState.h"
#include "StarshipScenePayload.h"
#include "StarshipScenePublisher.h"
#include "StarshipWebDiagnosticsPoller.h"
#include "StarshipWebSceneModel.h"

#include "camera/CameraDeviceInfo.h"
#include "monitoring/CameraPreviewSource.h"
#include "gamehost/GameKeyboardMonitor.h"
#include "gamehost/GameWristRestartController.h"
#include "headgame/HeadGameAirPodsCameraCorrection.h"
#include "headgame/HeadGameControlInterfaces.h"
#include "headtracking/HeadDirection.h"
#include "monitoring/CervicalMonitoringSource.h"
#include "monitoring/airpods/AirPodsMonitoringStatus.h"
#include "monitoring/airpods/HeadGameAirPodsMonitoring.h"
#include "starship/StarshipRunEngine.h"
#include "starship/StarshipWorldState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class AirPodsCervicalMonitoringService;

enum class HeadControlledCameraMode { thirdPerson, cockpit, free };
enum class StarshipHostSuspensionReason { applicationInactive, windowNotVisible, systemSleep };

// The repeating game step; the real one is a 16 ms precise QTimer.
class HeadGameStepTimer
{
public:
    virtual ~HeadGameStepTimer() = default;
    virtual void start(std::function<void()> step) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// The two short cues; a cue whose sound is missing plays nothing.
class HeadGameCuePlaying
{
public:
    enum class Cue { directionFeedback, collision };
    virtual ~HeadGameCuePlaying() = default;
    // Restarts the cue from its beginning when it is playing.
    virtual void play(Cue cue) = 0;
    virtual void stopAll() = 0;
};

class HeadControlledGameViewModel : public QObject,
                                    public StarshipWebSceneModel,
                                    private HeadGamePoseTrackingDelegate,
                                    private CervicalMonitoringServiceDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game screen makes its model.")
    Q_PROPERTY(bool isKeyboardDebugEnabled READ isKeyboardDebugEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool isTracking READ isTracking NOTIFY stateChanged)
    Q_PROPERTY(bool isGameOver READ isGameOver NOTIFY stateChanged)
    Q_PROPERTY(bool showCameraPreview READ showCameraPreview WRITE setShowCameraPreview NOTIFY stateChanged)
    Q_PROPERTY(double distanceTraveled READ distanceTraveled NOTIFY stateChanged)
    Q_PROPERTY(double currentSpeed READ currentSpeed NOTIFY stateChanged)
    Q_PROPERTY(QString detectionStatus READ detectionStatus NOTIFY stateChanged)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY stateChanged)
    Q_PROPERTY(QString gameOverReason READ gameOverReasonText NOTIFY stateChanged)
    Q_PROPERTY(int fuel READ fuel NOTIFY stateChanged)
    Q_PROPERTY(int combo READ combo NOTIFY stateChanged)
    Q_PROPERTY(int stability READ stability NOTIFY stateChanged)
    Q_PROPERTY(int collectedSupplies READ collectedSupplies NOTIFY stateChanged)
    Q_PROPERTY(int missedSupplies READ missedSupplies NOTIFY stateChanged)
    Q_PROPERTY(int resolvedSupplies READ resolvedSupplies NOTIFY stateChanged)
    Q_PROPERTY(int totalSupplies READ totalSupplies NOTIFY stateChanged)
    Q_PROPERTY(bool isAirPodsCalibrationPresented READ isAirPodsCalibrationPresented NOTIFY stateChanged)
    Q_PROPERTY(bool areHostWatchdogsSuspended READ areHostWatchdogsSuspended NOTIFY stateChanged)
    Q_PROPERTY(int sceneSessionToken READ sceneSessionToken NOTIFY stateChanged)
    Q_PROPERTY(bool needsCameraPermission READ needsCameraPermission NOTIFY stateChanged)
    Q_PROPERTY(bool showsAirPodsCalibration READ showsAirPodsCalibration NOTIFY stateChanged)
    Q_PROPERTY(bool canCalibrateAirPods READ canCalibrateAirPods NOTIFY stateChanged)
    Q_PROPERTY(QString supplyStatusText READ supplyStatusText NOTIFY stateChanged)
    Q_PROPERTY(QString cameraViewText READ cameraViewText NOTIFY stateChanged)
    Q_PROPERTY(GameWristRestartController *wristRestart READ wristRestart CONSTANT)
    Q_PROPERTY(HeadGameAirPodsCameraCorrection *airPodsCameraCorrection READ airPodsCameraCorrection CONSTANT)
    // For the screen: the page failure ("" for none) and the page view's identity.
    Q_PROPERTY(bool hasWebRendererFailure READ hasWebRendererFailure NOTIFY stateChanged)
    Q_PROPERTY(int webRendererInstanceToken READ webRendererInstanceToken NOTIFY stateChanged)
    // A CervicalMonitoringSource value.
    Q_PROPERTY(int selectedControlSource READ selectedControlSourceValue NOTIFY stateChanged)
    // "thirdPerson", "cockpit" or "free".
    Q_PROPERTY(QString cameraModeName READ cameraModeName NOTIFY stateChanged)
    // A HeadDirection raw value ("Forward" … "Unknown").
    Q_PROPERTY(QString currentDirection READ currentDirectionName NOTIFY stateChanged)
    // "notDetermined", "restricted", "denied" or "authorized".
    Q_PROPERTY(QString authorizationStatus READ authorizationStatusName NOTIFY stateChanged)
    Q_PROPERTY(QString airPodsStatusMessage READ airPodsStatusMessage NOTIFY stateChanged)
    // "" when the earbuds need no settings action.
    Q_PROPERTY(QString airPodsPermissionActionTitle READ airPodsPermissionActionText NOTIFY stateChanged)
    Q_PROPERTY(QVariantList availableCameras READ availableCameraList NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap selectedCamera READ selectedCameraMap NOTIFY stateChanged)
    // The head tracker's capture, for the camera preview; without a capture while there is no tracker.
    Q_PROPERTY(CameraPreviewSource *trackerPreviewSource READ trackerPreviewSource CONSTANT)
    Q_PROPERTY(bool hasTrackerSession READ hasTrackerSession NOTIFY headTrackerSessionChanged)
    // A Vision2DDebugFrame, or nothing.
    Q_PROPERTY(QVariant bodyPreviewFrame READ bodyPreviewFrameValue NOTIFY stateChanged)

public:
    static constexpr double stepIntervalSeconds = 1.0 / 60.0;
    static constexpr int stepIntervalMilliseconds = 16;
    static constexpr double maxStepSeconds = 0.1;
    static constexpr double simulatedSpeedMPS = 20000;
    static constexpr double lossTimeout = 1.5;
    static constexpr std::int64_t supplyMissFuelPenalty = 22;
    static constexpr std::int64_t suppliesPerBatch = 14;
    static constexpr std::int64_t initialFuel = 90;
    static constexpr double fuelDrainPerSecond = 0.6;
    static inline const QString keyboardDebugArgument = QStringLiteral("-GameKeyboardDebug");

    using HeadTrackerFactory = std::function<std::unique_ptr<HeadGamePoseTracking>()>;

    struct Environment
    {
        std::function<double()> mediaClock;
        std::shared_ptr<HeadGameStepTimer> stepTimer;
        std::shared_ptr<HeadGameCuePlaying> cues;
        QStringList arguments;
        std::function<QList<CameraDeviceInfo>()> cameras;
        // Nothing for a fresh seed from the system's random source each run.
        std::optional<std::uint64_t> runSeed;

        // The media clock, a 16 ms precise timer, the cue sounds, the process arguments and the
        // machine's cameras.
        static Environment standard();
    };

    // cameraCorrection: none makes one over the earbuds service, which must then be a
    // AirPodsYawCorrectionControlling. wristRestart: none makes one with hand detection and a mirrored
    // cursor. The service, a given correction and a given restart must outlive the model.
    HeadControlledGameViewModel(CervicalMonitoringSource::Value controlSource, HeadGameAirPodsMonitoring &airPodsService,
                                AirPodsMonitoringStatus airPodsStatus,
                                HeadGameAirPodsCameraCorrection *cameraCorrection, std::optional<std::uint64_t> worldSeed,
                                StarshipPerformanceRecorder &performanceRecorder,
                                GameWristRestartController *wristRestart, HeadTrackerFactory headTrackerFactory,
                                Environment environment = Environment::standard(), QObject *parent = nullptr);
    // A standalone screen's model: its own earbuds service (threshold 25 degrees), the shared recorder,
    // its own correction and restart, the real tracker.
    explicit HeadControlledGameViewModel(CervicalMonitoringSource::Value controlSource = CervicalMonitoringSource::camera,
                                         QObject *parent = nullptr);
    ~HeadControlledGameViewModel() override;

    // Session lifecycle.
    Q_INVOKABLE void scheduleSessionStart();
    Q_INVOKABLE void scheduleSessionStop();
    Q_INVOKABLE void startSession();
    Q_INVOKABLE void stopSession() override;
    Q_INVOKABLE void restartGame();
    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void cycleCameraMode();

    // Run loop.
    void tick();
    void applyDirection(HeadDirection direction, double timestamp);
    // Moves the ship's target one lane that way, within the world's bounds.
    void applyManeuver(HeadDirection direction);
    void suspendRun();
    void resumeRunIfReady() override;
    void beginRendererWait() override;
    void suspendHost(StarshipHostSuspensionReason reason);
    void resumeHost(StarshipHostSuspensionReason reason);
    void publishScene() override;
    StarshipRenderLifecycleState renderLifecycle() const;

    // Control sources and input.
    Q_INVOKABLE void refreshCameras();
    void selectCamera(const CameraDeviceInfo &camera);
    Q_INVOKABLE void requestCameraPermission();
    Q_INVOKABLE static void openCameraPrivacySettings();
    void selectControlSource(CervicalMonitoringSource::Value source);
    Q_INVOKABLE void presentAirPodsCalibration();
    Q_INVOKABLE void openAirPodsPermissionSettings();
    Q_INVOKABLE void recheckAirPodsPermissions();
    Q_INVOKABLE void toggleKeyboardDebug();
    Q_INVOKABLE void handleKeyboardFrame(const GameKeyboardFrame &frame);
    void checkTrackingLoss(double now);

    // Written by the page coordinator.
    void setRendererWaiting(bool waiting) override { m_isRendererWaiting = waiting; }
    void setWebRendererFailureReason(std::optional<QString> reason) override;
    void setWebCameraPose(std::optional<StarshipWebDiagnosticsPoller::CameraPose> pose) override;
    void incrementWebRendererInstanceToken();

    // Display values.
    bool needsCameraPermission() const;
    bool showsAirPodsCalibration() const;
    bool canCalibrateAirPods() const;
    std::optional<QString> airPodsPermissionActionTitle() const;
    QString supplyStatusText() const;
    QString cameraViewText() const;

    // State.
    bool isKeyboardDebugEnabled() const { return m_isKeyboardDebugEnabled; }
    void setLaunchKeyboardPending(bool pending) { m_launchKeyboardPending = pending; }
    bool isLaunchKeyboardPending() const { return m_launchKeyboardPending; }
    const std::set<GameDebugKey> &keyboardHeld() const { return m_keyboardHeld; }
    bool isTracking() const { return m_isTracking; }
    bool isGameOver() const { return m_isGameOver; }
    bool showCameraPreview() const { return m_showCameraPreview; }
    void setShowCameraPreview(bool show);
    const std::optional<Vision2DDebugFrame> &bodyPreviewFrame() const { return m_bodyPreviewFrame; }
    HeadDirection currentDirection() const { return m_currentDirection; }
    double distanceTraveled() const { return m_distanceTraveled; }
    double currentSpeed() const { return m_currentSpeed; }
    const QString &detectionStatus() const { return m_detectionStatus; }
    CameraAuthorizationStatus authorizationStatus() const { return m_authorizationStatus; }
    const QString &statusMessage() const { return m_statusMessage; }
    HeadControlledCameraMode cameraMode() const { return m_cameraMode; }
    const std::optional<QString> &gameOverReason() const { return m_gameOverReason; }
    QString gameOverReasonText() const { return m_gameOverReason.value_or(QString()); }
    const QList<CameraDeviceInfo> &availableCameras() const { return m_availableCameras; }
    const std::optional<CameraDeviceInfo> &selectedCamera() const { return m_selectedCamera; }
    const std::optional<StarshipSupplyTarget> &currentSupply() const { return m_currentSupply; }
    int fuel() const { return m_fuel; }
    int combo() const { return m_combo; }
    int stability() const { return m_stability; }
    int collectedSupplies() const { return m_collectedSupplies; }
    int missedSupplies() const { return m_missedSupplies; }
    int resolvedSupplies() const { return m_resolvedSupplies; }
    int totalSupplies() const { return m_totalSupplies; }
    StarshipRunEngine::Phase runPhase() const { return m_runPhase; }
    CervicalMonitoringSource::Value selectedControlSource() const { return m_selectedControlSource; }
    AirPodsMonitoringStatus airPodsStatus() const { return m_airPodsStatus; }
    bool isAirPodsCalibrationPresented() const { return m_isAirPodsCalibrationPresented; }
    bool areHostWatchdogsSuspended() const override { return m_areHostWatchdogsSuspended; }
    StarshipScenePublisher &scenePublisher() override { return m_scenePublisher; }
    int sceneSessionToken() const override { return m_sceneSessionToken; }
    const std::optional<QString> &webRendererFailureReason() const override { return m_webRendererFailureReason; }
    int webRendererInstanceToken() const { return m_webRendererInstanceToken; }
    HeadGamePoseTracking *headTracker() const { return m_headTracker.get(); }
    GameWristRestartController *wristRestart() const { return m_wristRestart; }
    HeadGameAirPodsCameraCorrection *airPodsCameraCorrection() const { return m_airPodsCameraCorrection; }
    bool isSessionActive() const { return m_isSessionActive; }
    bool isUserPaused() const { return m_isUserPaused; }
    bool isControlInputReady() const { return m_isControlInputReady; }
    bool isRendererWaiting() const override { return m_isRendererWaiting; }
    const std::set<StarshipHostSuspensionReason> &hostSuspensionReasons() const { return m_hostSuspensionReasons; }
    const StarshipRunEngine &engine() const { return m_engine; }
    const StarshipWorldState &worldState() const { return m_worldState; }
    // For tests that stage the world (hazards, events).
    StarshipWorldState &worldStateForTesting() { return m_worldState; }
    double playerTargetX() const { return m_playerTargetX; }
    double playerTargetY() const { return m_playerTargetY; }
    std::int64_t visualEventSequence() const { return m_visualEventSequence; }
    double lastPoseTimestamp() const { return m_lastPoseTimestamp; }

    // The screen's side.
    QString webRendererFailureText() const { return m_webRendererFailureReason.value_or(QString()); }
    bool hasWebRendererFailure() const { return m_webRendererFailureReason.has_value(); }
    int selectedControlSourceValue() const { return m_selectedControlSource; }
    QString cameraModeName() const;
    QString currentDirectionName() const { return m_currentDirection.rawValue(); }
    QString authorizationStatusName() const;
    QString airPodsStatusMessage() const { return m_airPodsStatus.userMessage(); }
    QString airPodsPermissionActionText() const { return airPodsPermissionActionTitle().value_or(QString()); }
    QVariantList availableCameraList() const;
    QVariantMap selectedCameraMap() const;
    CameraPreviewSource *trackerPreviewSource() const { return m_trackerPreviewSource; }
    bool hasTrackerSession() const { return m_headTracker && m_headTracker->session(); }
    QVariant bodyPreviewFrameValue() const;
    // Retry after a page failure: the failure goes, a new page view is made and the session starts.
    Q_INVOKABLE void retryWebRenderer();
    Q_INVOKABLE void selectCameraByID(const QString &cameraID);
    Q_INVOKABLE void selectControlSourceValue(int source);
    // Calibrates the earbuds' neutral pose when that is possible at the moment of the call.
    Q_INVOKABLE void calibrateAirPodsIfPossible();

    // Status line of a camera mode.
    static QString cameraModeStatusLine(HeadControlledCameraMode mode);

signals:
    void stateChanged();
    // The tracker built a new session: previews attach to it.
    void headTrackerSessionChanged();

private:
    HeadControlledGameViewModel(std::unique_ptr<AirPodsCervicalMonitoringService> airPodsService,
                                CervicalMonitoringSource::Value controlSource, QObject *parent);

    // HeadGamePoseTrackingDelegate: each report is posted to the main thread again.
    void headGamePoseTrackerDidUpdatePose(const HeadPoseTrackerPose &pose) override;
    void headGamePoseTrackerDidLoseFace() override;
    void headGamePoseTrackerDidChangeAuthorization(CameraAuthorizationStatus status) override;
    void headGamePoseTrackerDidConfigure(const std::shared_ptr<CaptureSession> &session) override;
    void headGamePoseTrackerDidFail(const QString &message) override;
    void headGamePoseTrackerDidCalibrate() override;
    void headGamePoseTrackerDidUpdateBodyFrame(const std::optional<Vision2DDebugFrame> &frame) override;
    // CervicalMonitoringServiceDelegate: only the model's own service counts.
    void cervicalMonitoringService(CervicalMonitoringServicing &service,
                                   const CervicalMonitoringObservation &observation) override;
    void cervicalMonitoringService(CervicalMonitoringServicing &service, const CervicalMonitoringError &error) override;
    void postFromOwnService(const CervicalMonitoringServicing &service, std::function<void()> step);

    StarshipRunEngine makeEngine() const;
    void syncEngineState();
    void runStep(double delta, double now);
    void syncSupplyTarget();
    void processWorldEvents();
    void resolveSupply(const EngineUuid &id, bool withinCollectRadius, const StarshipWorldPoint &position);
    void finishRun(const QString &reason);
    void resetRun();
    void stopSoundEffects();
    void startGameTimer();
    void stopGameTimer();
    void holdEngine();
    void beginSceneSession();
    void queueVisualEvent(const QString &type, const StarshipWorldPoint &position, bool relative,
                          std::optional<QString> kind, std::optional<std::int64_t> scoreDelta);
    void installAirPodsStatusHandler();
    void disableWristRestart();
    void handOverCameraToWristRestart(CaptureDevicePointer camera);
    void clearUnidentifiedActionCommit();
    void stopHeadTracker();

    void prepareControlInput(bool startAirPodsService);
    void startCameraTracking();
    HeadGamePoseTracking &makeHeadTrackerIfNeeded();
    void applySelectedCameraToTracker();
    void activateAirPodsCameraCorrection();
    void handleTrackingLost();
    void handleHeadPose(const HeadPoseTrackerPose &pose);
    void handleCameraAuthorization(CameraAuthorizationStatus status);
    void handleTrackerError(const QString &message);
    void handleBodyPreviewFrame(const std::optional<Vision2DDebugFrame> &frame);
    void handleAirPodsStatus(AirPodsMonitoringStatus status);
    void handleAirPodsObservation(const CervicalMonitoringObservation &observation);
    void handleAirPodsError(const CervicalMonitoringError &error);
    // A usable reading of either head control: the run resumes when it can and the ship steers.
    void steerWithReading(HeadDirection direction, double timestamp);
    QString cameraPermissionText(CameraAuthorizationStatus status) const;

    // Declared first: the model's correction holds it, so it goes last.
    std::unique_ptr<AirPodsCervicalMonitoringService> m_ownedAirPodsService;
    std::unique_ptr<GameWristRestartController> m_ownedWristRestart;
    GameWristRestartController *m_wristRestart = nullptr;
    bool m_isKeyboardDebugEnabled = false;
    bool m_launchKeyboardPending = false;
    std::set<GameDebugKey> m_keyboardHeld;
    bool m_isTracking = false;
    bool m_isGameOver = false;
    bool m_showCameraPreview = false;
    std::optional<Vision2DDebugFrame> m_bodyPreviewFrame;
    HeadDirection m_currentDirection = HeadDirection::unknown;
    double m_distanceTraveled = 0;
    double m_currentSpeed = 0;
    QString m_detectionStatus;
    CameraAuthorizationStatus m_authorizationStatus = CameraAuthorizationStatus::notDetermined;
    QString m_statusMessage;
    HeadControlledCameraMode m_cameraMode = HeadControlledCameraMode::thirdPerson;
    std::optional<QString> m_gameOverReason;
    QList<CameraDeviceInfo> m_availableCameras;
    std::optional<CameraDeviceInfo> m_selectedCamera;
    std::optional<StarshipSupplyTarget> m_currentSupply;
    int m_fuel = 100;
    int m_combo = 0;
    int m_stability = 100;
    int m_collectedSupplies = 0;
    int m_missedSupplies = 0;
    int m_resolvedSupplies = 0;
    int m_totalSupplies = 0;
    StarshipRunEngine::Phase m_runPhase = StarshipRunEngine::Phase::running;
    CervicalMonitoringSource::Value m_selectedControlSource;
    AirPodsMonitoringStatus m_airPodsStatus;
    bool m_isAirPodsCalibrationPresented = false;
    bool m_areHostWatchdogsSuspended = false;
    StarshipScenePublisher m_scenePublisher;
    int m_sceneSessionToken = 0;
    std::optional<QString> m_webRendererFailureReason;
    int m_webRendererInstanceToken = 0;
    std::unique_ptr<HeadGamePoseTracking> m_headTracker;
    HeadTrackerFactory m_headTrackerFactory;
    HeadGameAirPodsMonitoring &m_airPodsService;
    std::unique_ptr<HeadGameAirPodsCameraCorrection> m_ownedCameraCorrection;
    HeadGameAirPodsCameraCorrection *m_airPodsCameraCorrection = nullptr;
    bool m_isSessionActive = false;
    bool m_isUserPaused = false;
    bool m_isControlInputReady = false;
    std::set<StarshipHostSuspensionReason> m_hostSuspensionReasons;
    StarshipRunEngine m_engine;
    double m_lastUpdateTime = 0;
    double m_lastPoseTimestamp = 0;
    StarshipPerformanceRecorder &m_performanceRecorder;
    bool m_isRendererWaiting = true;
    qint64 m_lifecycleActionGeneration = 0;
    qint64 m_wristHandOverGeneration = 0;
    std::int64_t m_visualEventSequence = 0;
    std::vector<StarshipScenePayload::VisualEvent> m_pendingVisualEvents;
    std::optional<StarshipWebDiagnosticsPoller::CameraPose> m_webCameraPose;
    std::optional<QString> m_appliedCameraID;
    StarshipWorldState m_worldState;
    double m_playerTargetX = 0;
    double m_playerTargetY = 0;
    std::optional<EngineUuid> m_activeSupplyTargetID;
    std::optional<EngineUuid> m_didApplyManeuverForSupplyID;
    Environment m_environment;
    CameraPreviewSource *m_trackerPreviewSource = nullptr;
};
