#pragma once
// The model behind the zodiac 2048 screen: the board and its rules (Zodiac2048Board), the score and the
// best score kept in the settings, the pacing of moves, the head control that turns a held head
// direction into a move (the camera head tracker or the earbuds' head motion, through one
// DirectionHoldController of 0.6 s), the camera-assisted earbuds correction, the status texts the
// screen shows, and the sounds: a guitar note per direction and looping music.
//
// A move that changes the board pauses moves for 0.3 s; its new tile and the game-over test follow at
// 0.35 s. A restart within that time drops the old move's tile: the delayed tile belongs to the game it
// was played in.
//
// A session runs from start() (the screen appears) to stop() (it disappears); the board is dealt when
// the model is made and survives sessions. Times: camera poses carry the media clock, earbuds
// observations the wall clock; the hold is reset whenever the source changes, so no hold spans both.
//
// Main thread only. Tracker and service reports are queued to the main thread again before they are
// handled, in the order they came, and dropped once the model is gone. The webcam serves one session at
// a time: a source switch starts the new camera user only once the old one's camera has stopped.
#include "Zodiac2048Board.h"
#include "Zodiac2048Sounds.h"

#include "headgame/HeadGameAirPodsCameraCorrection.h"
#include "headgame/HeadGameControlInterfaces.h"

#include "camera/CameraDeviceInfo.h"
#include "headtracking/DirectionHoldController.h"
#include "headtracking/HeadDirection.h"
#include "monitoring/CameraPreviewSource.h"
#include "monitoring/CervicalMonitoringSource.h"
#include "monitoring/airpods/AirPodsMonitoringStatus.h"
#include "monitoring/airpods/HeadGameAirPodsMonitoring.h"

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class AirPodsCervicalMonitoringService;

class HeadControlled2048GameViewModel : public QObject,
                                        private HeadGamePoseTrackingDelegate,
                                        private CervicalMonitoringServiceDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The onboarding screen makes the game's model.")
    Q_PROPERTY(QVariantList tiles READ tilesList NOTIFY stateChanged)
    Q_PROPERTY(int currentScore READ currentScore NOTIFY stateChanged)
    Q_PROPERTY(int bestScore READ bestScore NOTIFY stateChanged)
    Q_PROPERTY(QString currentDirection READ currentDirectionName NOTIFY stateChanged)
    Q_PROPERTY(bool isGameOver READ isGameOver NOTIFY stateChanged)
    Q_PROPERTY(bool isVictory READ isVictory NOTIFY stateChanged)
    Q_PROPERTY(bool isAuthorized READ isAuthorized NOTIFY stateChanged)
    Q_PROPERTY(QString statusMessage READ statusMessageText NOTIFY stateChanged)
    Q_PROPERTY(QString headTrackingMessage READ headTrackingMessageText NOTIFY stateChanged)
    Q_PROPERTY(bool showCameraPreview READ showCameraPreview WRITE setShowCameraPreview NOTIFY stateChanged)
    Q_PROPERTY(bool isSoundEnabled READ isSoundEnabled WRITE setSoundEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool usesAirPods READ usesAirPods NOTIFY stateChanged)
    Q_PROPERTY(bool isAirPodsCalibrationPresented READ isAirPodsCalibrationPresented NOTIFY stateChanged)
    Q_PROPERTY(bool shouldShowCameraPermission READ shouldShowCameraPermission NOTIFY stateChanged)
    Q_PROPERTY(bool shouldShowAirPodsCalibration READ shouldShowAirPodsCalibration NOTIFY stateChanged)
    Q_PROPERTY(bool canCalibrateAirPods READ canCalibrateAirPods NOTIFY stateChanged)
    Q_PROPERTY(QString airPodsPermissionActionTitle READ airPodsPermissionActionTitleText NOTIFY stateChanged)
    Q_PROPERTY(QString cameraPermissionMessage READ cameraPermissionMessage NOTIFY stateChanged)
    Q_PROPERTY(QString airPodsStatusMessage READ airPodsStatusMessage NOTIFY stateChanged)
    // The head tracker made a new capture session; the preview reads it through headTrackerSession().
    Q_PROPERTY(bool hasHeadTrackerSession READ hasHeadTrackerSession NOTIFY headTrackerSessionChanged)
    Q_PROPERTY(HeadGameAirPodsCameraCorrection *airPodsCameraCorrection READ airPodsCameraCorrection CONSTANT)
    // For the screen: the source as a CervicalMonitoringSource value, the cameras as {id, name, isExternal}
    // maps (an empty map for no selection), the camera permission by name, the tracker's live picture.
    Q_PROPERTY(int selectedControlSource READ selectedControlSourceValue NOTIFY stateChanged)
    Q_PROPERTY(bool isSessionActive READ isSessionActive NOTIFY stateChanged)
    Q_PROPERTY(QVariantList availableCameras READ availableCameraList NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap selectedCamera READ selectedCameraMap NOTIFY stateChanged)
    Q_PROPERTY(QString authorizationStatus READ authorizationStatusName NOTIFY stateChanged)
    Q_PROPERTY(QVariant bodyPreviewFrame READ bodyPreviewFrameValue NOTIFY stateChanged)
    Q_PROPERTY(CameraPreviewSource *trackerPreviewSource READ trackerPreviewSource CONSTANT)

public:
    static constexpr int gridSize = Zodiac2048Board::gridSize;
    static constexpr double holdDuration = 0.6;
    static constexpr int movePauseMilliseconds = 300;
    static constexpr int newTileDelayMilliseconds = 350;
    static inline const QString bestScoreKey = QStringLiteral("2048BestScore");

    using HeadTrackerFactory = std::function<std::unique_ptr<HeadGamePoseTracking>()>;

    struct Environment
    {
        Zodiac2048Board::RandomSource random;
        // Runs action on the main thread after the delay, unless context is gone by then.
        std::function<void(QObject *context, int milliseconds, std::function<void()> action)> schedule;
        std::function<std::unique_ptr<QSettings>()> settings;
        Zodiac2048AudioPlayerFactory audioPlayerFactory;
        QString resourcesDirectory; // where the sound lookup finds the sounds
        std::function<QList<CameraDeviceInfo>()> cameras;

        // The system's random source, single-shot timers, the user's settings, makeMediaAudioPlayer over
        // the program's resources and the machine's cameras.
        static Environment standard();
    };

    // cameraCorrection: none makes one over the earbuds service, which must then take camera yaw
    // (AirPodsYawCorrectionControlling). The service and a given correction must outlive the model.
    HeadControlled2048GameViewModel(CervicalMonitoringSource::Value controlSource,
                                    HeadGameAirPodsMonitoring &airPodsService, AirPodsMonitoringStatus airPodsStatus,
                                    HeadGameAirPodsCameraCorrection *cameraCorrection,
                                    HeadTrackerFactory headTrackerFactory, Environment environment = Environment::standard(),
                                    QObject *parent = nullptr);
    // The camera as source, its own earbuds service over the headphone motion manager (pitch as
    // measured, yaw in the camera's geometry, 25 degrees either side straight), its own correction and
    // the real tracker.
    explicit HeadControlled2048GameViewModel(QObject *parent = nullptr);
    ~HeadControlled2048GameViewModel() override;

    // Board and rules.
    void startNewGame();
    Q_INVOKABLE void restartGame();
    void spawnRandomTile();
    void move(HeadDirection direction);
    bool slideLeft();
    bool slideRight();
    bool slideUp();
    bool slideDown();
    bool hasNoMovesLeft() const;
    void updateBestScore();

    // Session and input.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    void selectControlSource(CervicalMonitoringSource::Value source);
    // The same by value; values that are no source are ignored.
    Q_INVOKABLE void selectControlSourceValue(int source);
    Q_INVOKABLE void requestCameraAccess();
    Q_INVOKABLE void openCameraPrivacySettings();
    Q_INVOKABLE void openAirPodsPermissionSettings();
    Q_INVOKABLE void refreshAvailableCameras();
    void selectCamera(const CameraDeviceInfo &camera);
    // A camera of availableCameras by its id; an unknown id changes nothing.
    Q_INVOKABLE void selectCameraByID(const QString &cameraID);
    // The calibrate button: brings up the calibration step when calibrating is possible.
    Q_INVOKABLE void presentAirPodsCalibration();
    Q_INVOKABLE void calibrateAirPods();
    // The application became active again: earbuds permissions may have changed.
    Q_INVOKABLE void recheckAirPodsPermissions();

    // Sounds.
    void playDirectionSound(HeadDirection direction);
    void updateBackgroundMusicPlayback();

    // Board state.
    const Zodiac2048Board::Tiles &tiles() const { return m_board.tiles(); }
    QVariantList tilesList() const;
    // For tests that stage a board.
    void setTilesForTesting(const Zodiac2048Board::Tiles &tiles);
    int currentScore() const { return m_currentScore; }
    int bestScore() const { return m_bestScore; }
    bool isGameOver() const { return m_isGameOver; }
    bool isVictory() const { return m_isVictory; }
    bool canMove() const { return m_canMove; }

    // Input state.
    HeadDirection currentDirection() const { return m_currentDirection; }
    QString currentDirectionName() const { return m_currentDirection.rawValue(); }
    bool isAuthorized() const { return m_isAuthorized; }
    CameraAuthorizationStatus authorizationStatus() const { return m_authorizationStatus; }
    const std::optional<QString> &statusMessage() const { return m_statusMessage; }
    QString statusMessageText() const { return m_statusMessage.value_or(QString()); }
    const std::optional<QString> &headTrackingMessage() const { return m_headTrackingMessage; }
    QString headTrackingMessageText() const { return m_headTrackingMessage.value_or(QString()); }
    bool showCameraPreview() const { return m_showCameraPreview; }
    void setShowCameraPreview(bool show);
    const std::optional<Vision2DDebugFrame> &bodyPreviewFrame() const { return m_bodyPreviewFrame; }
    bool isSoundEnabled() const { return m_isSoundEnabled; }
    void setSoundEnabled(bool enabled);
    const QList<CameraDeviceInfo> &availableCameras() const { return m_availableCameras; }
    const std::optional<CameraDeviceInfo> &selectedCamera() const { return m_selectedCamera; }
    CervicalMonitoringSource::Value selectedControlSource() const { return m_selectedControlSource; }
    bool usesAirPods() const { return m_selectedControlSource == CervicalMonitoringSource::airPods; }
    AirPodsMonitoringStatus airPodsStatus() const { return m_airPodsStatus; }
    QString airPodsStatusMessage() const { return m_airPodsStatus.userMessage(); }
    bool isAirPodsCalibrationPresented() const { return m_isAirPodsCalibrationPresented; }
    bool isSessionActive() const { return m_isSessionActive; }
    bool shouldClearStatusOnNextPose() const { return m_shouldClearStatusOnNextPose; }
    HeadGamePoseTracking *headTracker() const { return m_headTracker.get(); }
    std::shared_ptr<CaptureSession> headTrackerSession() const;
    bool hasHeadTrackerSession() const { return bool(headTrackerSession()); }
    HeadGameAirPodsMonitoring &airPodsService() const { return m_airPodsService; }
    HeadGameAirPodsCameraCorrection *airPodsCameraCorrection() const { return m_airPodsCameraCorrection; }
    int selectedControlSourceValue() const { return int(m_selectedControlSource); }
    QVariantList availableCameraList() const;
    QVariantMap selectedCameraMap() const;
    QString authorizationStatusName() const;
    QVariant bodyPreviewFrameValue() const;
    CameraPreviewSource *trackerPreviewSource() const { return m_trackerPreviewSource; }

    // Display values.
    bool shouldShowCameraPermission() const;
    bool shouldShowAirPodsCalibration() const;
    bool canCalibrateAirPods() const;
    std::optional<QString> airPodsPermissionActionTitle() const;
    QString airPodsPermissionActionTitleText() const { return airPodsPermissionActionTitle().value_or(QString()); }
    QString cameraPermissionMessage() const;

    // Which players loaded and are usable (direction forward stands for the music).
    bool hasSound(HeadDirection direction) const;

signals:
    void stateChanged();
    void headTrackerSessionChanged();

private:
    HeadControlled2048GameViewModel(std::unique_ptr<AirPodsCervicalMonitoringService> airPodsService, QObject *parent);

    // HeadGamePoseTrackingDelegate: each report is queued to the main thread again.
    void headGamePoseTrackerDidUpdatePose(const HeadPoseTrackerPose &pose) override;
    void headGamePoseTrackerDidLoseFace() override;
    void headGamePoseTrackerDidChangeAuthorization(CameraAuthorizationStatus status) override;
    void headGamePoseTrackerDidConfigure(const std::shared_ptr<CaptureSession> &session) override;
    void headGamePoseTrackerDidFail(const QString &message) override;
    void headGamePoseTrackerDidCalibrate() override {}
    void headGamePoseTrackerDidUpdateBodyFrame(const std::optional<Vision2DDebugFrame> &frame) override;
    // CervicalMonitoringServiceDelegate: only the model's own service counts.
    void cervicalMonitoringService(CervicalMonitoringServicing &service,
                                   const CervicalMonitoringObservation &observation) override;
    void cervicalMonitoringService(CervicalMonitoringServicing &service, const CervicalMonitoringError &error) override;
    void queueOnMainThread(std::function<void()> step);

    bool slide(Zodiac2048Board::Direction direction);
    void finishDelayedMove(qint64 gameGeneration);
    void stopCameraCorrection();
    void activateCameraCorrection();
    void installAirPodsHandlers();
    HeadGamePoseTracking &ensureHeadTracker();
    void startCameraTrackingIfReady();
    void handleCameraAuthorization(CameraAuthorizationStatus status);
    void handleHeadPose(const HeadPoseTrackerPose &pose);
    void handleFaceLost();
    void handleAuthorizationReport(CameraAuthorizationStatus status);
    void handleTrackerError(const QString &message);
    void handleBodyFrame(const std::optional<Vision2DDebugFrame> &frame);
    void handleAirPodsStatus(AirPodsMonitoringStatus status);
    void handleAirPodsObservation(const CervicalMonitoringObservation &observation);
    void handleAirPodsError(const CervicalMonitoringError &error);
    void applyHeldDirection(HeadDirection direction, double timestamp);
    void applyBodyPreviewSetting();
    void loadDirectionSounds();
    void startBackgroundMusic();
    // A player that later fails is dropped from slot; afterFailure runs then.
    std::unique_ptr<Zodiac2048AudioPlayer> loadPlayer(const QString &name, int alternative,
                                                      std::unique_ptr<Zodiac2048AudioPlayer> *slot,
                                                      std::function<void()> afterFailure);
    void loadMusic(int alternative);
    std::unique_ptr<Zodiac2048AudioPlayer> *playerSlot(HeadDirection direction);

    // Declared first: the correction the model makes over it goes before it.
    std::unique_ptr<AirPodsCervicalMonitoringService> m_ownedAirPodsService;
    Environment m_environment;
    Zodiac2048Board m_board;
    int m_currentScore = 0;
    int m_bestScore = 0;
    HeadDirection m_currentDirection = HeadDirection::unknown;
    bool m_isGameOver = false;
    bool m_isAuthorized = false;
    CameraAuthorizationStatus m_authorizationStatus = CameraAuthorizationStatus::notDetermined;
    std::optional<QString> m_statusMessage;
    std::optional<QString> m_headTrackingMessage;
    bool m_showCameraPreview = false;
    std::optional<Vision2DDebugFrame> m_bodyPreviewFrame;
    bool m_isSoundEnabled = true;
    bool m_isVictory = false;
    QList<CameraDeviceInfo> m_availableCameras;
    std::optional<CameraDeviceInfo> m_selectedCamera;
    CervicalMonitoringSource::Value m_selectedControlSource;
    AirPodsMonitoringStatus m_airPodsStatus;
    bool m_isAirPodsCalibrationPresented = false;
    std::unique_ptr<HeadGamePoseTracking> m_headTracker;
    HeadTrackerFactory m_headTrackerFactory;
    HeadGameAirPodsMonitoring &m_airPodsService;
    std::unique_ptr<HeadGameAirPodsCameraCorrection> m_ownedCameraCorrection;
    HeadGameAirPodsCameraCorrection *m_airPodsCameraCorrection = nullptr;
    bool m_isSessionActive = false;
    bool m_shouldClearStatusOnNextPose = false;
    DirectionHoldController m_directionHoldController{holdDuration};
    bool m_canMove = true;
    std::unique_ptr<Zodiac2048AudioPlayer> m_downDirectionPlayer;
    std::unique_ptr<Zodiac2048AudioPlayer> m_leftDirectionPlayer;
    std::unique_ptr<Zodiac2048AudioPlayer> m_rightDirectionPlayer;
    std::unique_ptr<Zodiac2048AudioPlayer> m_upDirectionPlayer;
    std::unique_ptr<Zodiac2048AudioPlayer> m_backgroundMusicPlayer;
    // Counts deals: a delayed tile of an earlier game is dropped.
    qint64 m_gameGeneration = 0;
    // Counts source switches: a camera hand-over of an earlier switch is dropped.
    qint64 m_sourceSwitchGeneration = 0;
    CameraPreviewSource *m_trackerPreviewSource = nullptr;
};
