#pragma once
// The training-ball game's model. A recorded pose scenario becomes a corridor of targets (every fifth
// recording frame, 2 units apart in depth); the player's live pose is drawn on a plane that travels down
// the corridor at 5 units a second and hits the targets of the same joint name within 0.3. Each scenario
// of the catalogue is one level, passed with at least 80 % of its targets hit.
//
// The scene is plain data (TrainingBallScene) that the screen's View3D draws. Time comes from an
// injected media clock; banners, results and delays from an injected scheduler; the playback timer
// (1/30 s) calls tick(). The pose file is read off the main thread (QtConcurrent) and handed back to the
// model while it still exists.
//
// Live joints: pictures here are upright and unmirrored, while the joint placement below was written
// for a turned, mirrored picture. It keeps its arithmetic and is fed (x, y) → (y, 1 − x) with left and
// right swapped as a mirrored picture labels them, so the player sees a mirror image and meets the
// recorded performer by mirroring them.
//
// Main thread, except readScenarioPoseData, which reads only the resources folder and may run anywhere.
#include "trainingball/PreRecordedScenarios.h"
#include "trainingball/TrainingBallScene.h"

#include "camera/CameraAuthorization.h"
#include "camera/CameraDeviceInfo.h"
#include "pose/VideoProcessingChain.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QMediaPlayer;
class QAudioOutput;
class QSettings;
class VideoCapture;

class Game3DGameViewModel : public QObject, public VideoProcessingChainDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The training-ball screen makes its model")

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isAnimating READ isAnimating NOTIFY stateChanged)
    Q_PROPERTY(int score READ score NOTIFY stateChanged)
    Q_PROPERTY(QString levelTitle READ levelTitle NOTIFY stateChanged)
    Q_PROPERTY(QString levelProgress READ levelProgress NOTIFY stateChanged)
    Q_PROPERTY(bool showLevelIntro READ showLevelIntro NOTIFY stateChanged)
    Q_PROPERTY(QString levelIntroText READ levelIntroText NOTIFY stateChanged)
    Q_PROPERTY(bool showLevelResult READ showLevelResult NOTIFY stateChanged)
    Q_PROPERTY(QString resultTitle READ resultTitle NOTIFY stateChanged)
    Q_PROPERTY(QString resultScore READ resultScore NOTIFY stateChanged)
    Q_PROPERTY(QString resultStats READ resultStats NOTIFY stateChanged)
    Q_PROPERTY(QString resultSuccessRate READ resultSuccessRate NOTIFY stateChanged)
    Q_PROPERTY(bool isResultSuccess READ isResultSuccess NOTIFY stateChanged)
    Q_PROPERTY(bool showCameraPreview READ showCameraPreview WRITE setShowCameraPreview NOTIFY stateChanged)
    Q_PROPERTY(CameraAuthorization::CameraAuthorizationStatus authorizationStatus READ authorizationStatus NOTIFY stateChanged)
    Q_PROPERTY(QString authorizationStatusName READ authorizationStatusName NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY stateChanged)
    Q_PROPERTY(QVariantList availableCameras READ availableCamerasList NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap selectedCamera READ selectedCameraMap NOTIFY stateChanged)
    Q_PROPERTY(bool isLevelIntroActive READ isLevelIntroActive NOTIFY stateChanged)
    Q_PROPERTY(TrainingBallScene *scene READ scene CONSTANT)

public:
    using NodeId = TrainingBallScene::NodeId;
    using Scheduler = std::function<void(double seconds, std::function<void()> action)>;

    // One live body as the chain reports it: its area and its landmarks under unified joint names
    // (normalized image coordinates, origin lower left).
    struct LivePose
    {
        double area = 0;
        std::vector<Pose::LandmarkInfo> landmarks;
    };

    // What the model runs on; standard() gives the machine's own, tests pass fakes.
    struct Dependencies
    {
        std::function<double()> mediaClock;                 // seconds, monotonic
        Scheduler scheduleAfter;                            // runs the action on the main thread later
        bool runsPlaybackTimer = true;                      // false: the caller drives tick()
        std::function<std::shared_ptr<VideoCapture>()> makeVideoCapture; // 30 frames/s, enabled
        std::function<std::shared_ptr<VideoProcessingChain>(const std::shared_ptr<VideoCapture> &)>
            makeProcessingChain;
        std::function<QList<CameraDeviceInfo>()> availableCamerasProvider;
        std::function<std::optional<CameraDeviceInfo>(const QList<CameraDeviceInfo> &)> resolveCamera;
        std::function<void(const QString &cameraID)> storePreferredCamera;
        std::function<CameraAuthorizationStatus()> authorizationStatusProvider;
        // The completion may run on any thread.
        std::function<void(std::function<void(bool granted)>)> requestAccessHandler;
        std::function<void()> openPrivacySettings;
        bool playsSounds = true;
        // The hit's short sound from its file, as what plays it; nothing when the file cannot be used.
        // By default the program's short-sound output.
        std::function<std::function<void()>(const QString &file)> loadShortSound;

        static Dependencies standard();
    };

    // Scene constants.
    static constexpr double planeWidth = 2.0;
    static constexpr double planeHeight = 32.0 / 9.0;
    static constexpr double frameSpacing = 2.0;
    static constexpr int sampleEvery = 5;
    static constexpr double playbackTimerFPS = 30;
    static constexpr double playbackSpeed = 5.0;
    static constexpr double liveXYPlaneZBase = -4.0;
    static constexpr double liveXYPlaneScale = 1.2;
    static constexpr double liveXYPlaneAlpha = 0.18;
    static constexpr double cameraFollowDistance = 2.0;
    static constexpr double cameraFOV = 100;
    static constexpr double collisionEpsilon = 0.3;
    static constexpr double liveLandmarkRadius = 0.06;
    static constexpr double levelIntroDisplayDuration = 3.0;
    static constexpr double levelCompletionCollisionRatio = 0.8;
    static constexpr double levelResultDisplayDuration = 5.0;
    static constexpr double pulseInterval = 0.25;
    static inline const QColor liveXYPlaneColor = QColor::fromRgbF(0.0f, 0.478f, 1.0f, 1);

    // The bones of the recorded and the live skeleton, first joint giving the colour.
    static const std::vector<std::pair<QString, QString>> &boneConnections();
    static QColor landmarkColor(const QString &name);

    // The program's resources and the standard settings store.
    explicit Game3DGameViewModel(QObject *parent = nullptr);
    Game3DGameViewModel(QString resourcesDirectory, std::unique_ptr<QSettings> defaults, QObject *parent = nullptr);
    Game3DGameViewModel(QString resourcesDirectory, std::unique_ptr<QSettings> defaults, Dependencies dependencies,
        QObject *parent = nullptr);
    ~Game3DGameViewModel() override;

    static VideoPoseData remapJointNames(const VideoPoseData &recording) { return ::remapJointNames(recording); }
    static QStringList collectLandmarkNames(const VideoPoseData &recording) { return ::collectLandmarkNames(recording); }
    static QSet<QString> configuredLandmarkNames(const std::optional<PreRecordedScenarioConfig> &scenario,
        const QSet<QString> &available)
    {
        return ::configuredLandmarkNames(scenario, available);
    }

    // ---- Scenarios ----

    // Reads, orders and stores the catalogue and returns the starting scenario, which becomes active.
    // Throws like ::loadPrerecordConfig; nothing is stored then.
    PreRecordedScenarioConfig loadPrerecordConfig();
    // As above, with the fallback catalogue installed on any error.
    PreRecordedScenarioConfig loadPrerecordConfigOrDefault();
    // The scenario's recording with unified joint names; throws like ::readScenarioPoseData.
    VideoPoseData readScenarioPoseData(const PreRecordedScenarioConfig &scenario) const;
    // The active scenario's stored selection, limited to allLandmarkNames.
    QSet<QString> loadEnabledLandmarks() const;
    // Writes the active scenario's stored selection.
    void saveEnabledLandmarks(const QSet<QString> &names);
    // For a newly loaded recording: sets allLandmarkNames and enabledLandmarkNames, writing the stored
    // selection when it must be replaced. Returns the configured names.
    QSet<QString> selectEnabledLandmarks(const VideoPoseData &recording);

    // ---- Set-up and running ----

    // Builds the scene (camera, lights, axes), the capture pipeline and the sounds, loads the catalogue
    // and starts loading its starting scenario.
    Q_INVOKABLE void setupScene();
    Q_INVOKABLE void refreshCameras();
    // Starts the chain and the music with camera access, else asks for it.
    Q_INVOKABLE void start();
    // What the screen does when it goes away: playback, chain and music stop; the model stays.
    Q_INVOKABLE void leave();
    // The play/pause button: refused while a banner or a load runs.
    Q_INVOKABLE void togglePlayback();
    // A camera chosen in the menu; remembered even without a capture source.
    Q_INVOKABLE void selectCamera(const QString &cameraID);
    Q_INVOKABLE void requestCameraAccess();
    Q_INVOKABLE void openCameraSettings();
    // Moves the effects on to the clock's time; the screen calls it every frame while effects run.
    Q_INVOKABLE void advanceEffects();

    // Ignored while a load runs; the result arrives on a later turn of the event loop.
    void loadScenario(const PreRecordedScenarioConfig &scenario);
    void applyLoadedScenario(const PreRecordedScenarioConfig &scenario, VideoPoseData poseData);
    void handleScenarioLoadFailure(const QString &localizedDescription);
    void handleCameraAccessAnswer(bool granted);

    void videoProcessingChain(VideoProcessingChain &, const std::vector<Pose> &didDetect, const VideoFrame &in) override;
    void videoProcessingChain(VideoProcessingChain &, const VisionRequestError &didFailWithError) override;
    void handleDetectedPoses(const std::vector<LivePose> &poses);

    // ---- Scene ----

    void clearPrerecordedNodes();
    void buildTrajectoryNodes(const VideoPoseData &recording);
    void buildFrameNodes(const VideoPoseData &recording);
    void updateSceneExtent();
    void rebuildGridPlane();
    void updateLiveXYPlane(double z);
    void updateCameraFollow(double z);
    void applyLandmarkVisibility();
    // Scene position of a recorded landmark of frame position i.
    static QVector3D recordedPosition(double x, double y, qsizetype frame);
    // Scene position of a live landmark (normalized picture coordinates) at depth z, and its joint name.
    static QVector3D livePosition(double x, double y, double z);
    static QString mirroredJointName(const QString &name);

    // ---- Collisions ----

    void syncLiveNodesToPlayback();
    void updateLiveSkeleton();
    void detectCollisions(int frameIndex);
    bool checkCollision(const QString &jointName, const QVector3D &position, double zWindow, double epsilon);
    // Passes every target behind liveZ (all of them with +infinity).
    void destroyPassedTargets(double liveZ);
    void removeFromFrameNodeLists(NodeId node);

    // ---- Playback and levels ----

    void startPlayback();
    void stopPlayback();
    void tick();
    void startLevel(const QSet<QString> &enabledLandmarks, const QSet<QString> &configuredLandmarks,
        const PreRecordedScenarioConfig &scenario, bool showIntro);
    void updateLevelProgress();
    bool isLevelPassed() const;
    void checkLevelCompletion();
    bool handlePlaybackEnded();
    bool advanceToNextScenario(bool force);
    void switchToScenario(const PreRecordedScenarioConfig &scenario, bool resetScore);
    QString nextScenarioName() const;
    // Where the playback ends: a little past the plane reaching the last targets.
    double endDistance() const;

    // Published state.
    bool isLoading() const { return m_isLoading; }
    bool isAnimating() const { return m_isAnimating; }
    int score() const { return m_score; }
    const QString &levelTitle() const { return m_levelTitle; }
    const QString &levelProgress() const { return m_levelProgress; }
    bool showLevelIntro() const { return m_showLevelIntro; }
    const QString &levelIntroText() const { return m_levelIntroText; }
    bool showLevelResult() const { return m_showLevelResult; }
    const QString &resultTitle() const { return m_resultTitle; }
    const QString &resultScore() const { return m_resultScore; }
    const QString &resultStats() const { return m_resultStats; }
    const QString &resultSuccessRate() const { return m_resultSuccessRate; }
    bool isResultSuccess() const { return m_isResultSuccess; }
    bool showCameraPreview() const { return m_showCameraPreview; }
    void setShowCameraPreview(bool shown);
    CameraAuthorizationStatus authorizationStatus() const { return m_authorizationStatus; }
    QString authorizationStatusName() const;
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    bool hasError() const { return m_errorMessage.has_value(); }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    const QList<CameraDeviceInfo> &availableCameras() const { return m_availableCameras; }
    const std::optional<CameraDeviceInfo> &selectedCamera() const { return m_selectedCamera; }
    QVariantList availableCamerasList() const;
    QVariantMap selectedCameraMap() const;

    // Model state.
    bool isLevelIntroActive() const { return m_isLevelIntroActive; }
    bool isScenarioLoading() const { return m_isScenarioLoading; }
    bool isShowingLevelResult() const { return m_isShowingLevelResult; }
    TrainingBallScene *scene() { return &m_scene; }
    const TrainingBallScene &sceneData() const { return m_scene; }
    const std::optional<PreRecordedConfig> &prerecordConfig() const { return m_prerecordConfig; }
    const std::vector<PreRecordedScenarioConfig> &scenarioList() const { return m_scenarioList; }
    qsizetype currentScenarioIndex() const { return m_currentScenarioIndex; }
    const std::optional<PreRecordedScenarioConfig> &activeScenarioConfig() const { return m_activeScenarioConfig; }
    const QStringList &allLandmarkNames() const { return m_allLandmarkNames; }
    const QSet<QString> &enabledLandmarkNames() const { return m_enabledLandmarkNames; }
    void setEnabledLandmarkNames(QSet<QString> names) { m_enabledLandmarkNames = std::move(names); }
    const std::optional<VideoPoseData> &poseData() const { return m_poseData; }
    int collisionScore() const { return m_collisionScore; }
    int levelTotalTargetCount() const { return m_levelTotalTargetCount; }
    int levelCollisionDestroyedCount() const { return m_levelCollisionDestroyedCount; }
    int levelNaturalDestroyedCount() const { return m_levelNaturalDestroyedCount; }
    bool levelCompleted() const { return m_levelCompleted; }
    int currentLevelNumber() const { return m_currentLevelNumber; }
    const QString &currentLevelName() const { return m_currentLevelName; }
    double playbackDistance() const { return m_playbackDistance; }
    void setPlaybackDistance(double distance) { m_playbackDistance = distance; }
    int currentAnimationFrame() const { return m_currentAnimationFrame; }
    double zExtent() const { return m_zExtent; }

    struct FrameNodes
    {
        std::vector<NodeId> skeletons;
        std::vector<NodeId> landmarks;
    };
    struct SkeletonNode
    {
        NodeId node;
        QString a;
        QString b;
    };
    const std::vector<FrameNodes> &frameNodes() const { return m_frameNodes; }
    const std::vector<QHash<QString, QVector3D>> &precomputedFramePositions() const { return m_precomputedFramePositions; }
    const std::map<QString, std::vector<NodeId>> &prerecordedLandmarkNodesByName() const
    {
        return m_prerecordedLandmarkNodesByName;
    }
    const std::vector<SkeletonNode> &prerecordedSkeletonNodes() const { return m_prerecordedSkeletonNodes; }
    const std::map<QString, NodeId> &trajectoryNodesByName() const { return m_trajectoryNodesByName; }
    const std::map<QString, NodeId> &liveNodes() const { return m_liveNodes; }
    const std::map<QString, NodeId> &liveSkeletonNodes() const { return m_liveSkeletonNodes; }
    std::optional<NodeId> liveXYPlaneNode() const { return m_liveXYPlaneNode; }
    std::optional<NodeId> gridPlaneNode() const { return m_gridPlaneNode; }
    const std::shared_ptr<VideoCapture> &videoCapture() const { return m_videoCapture; }
    const std::shared_ptr<VideoProcessingChain> &processingChain() const { return m_videoProcessingChain; }

signals:
    void stateChanged();

private:
    PreRecordedScenarioConfig install(PreRecordedCatalogue catalogue);
    QLocale collationLocale() const;
    double now() const;
    void after(double seconds, std::function<void()> action);
    // Announces only a real change.
    template<typename T>
    void publish(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        emit stateChanged();
    }
    void showBanner(const QString &text, double duration, std::function<void()> completion);
    void showResult(bool success, std::function<void()> completion);
    void handleLevelIntroFinished();
    void passLevel();
    void countLevelEvent(const QString &name, int &counter);
    void highlightLiveJoint(NodeId node, double time);
    void loadSounds();
    void playCollisionSound();

    QString m_resourcesDirectory;
    std::unique_ptr<QSettings> m_defaults;
    // The stored language's collation locale, read again once the settings' revision moves.
    mutable std::optional<QLocale> m_collationLocale;
    mutable quint64 m_collationLocaleRevision = 0;
    Dependencies m_dependencies;

    // Published.
    bool m_isLoading = true;
    bool m_isAnimating = false;
    int m_score = 0;
    QString m_levelTitle;
    QString m_levelProgress;
    bool m_showLevelIntro = false;
    QString m_levelIntroText;
    bool m_showLevelResult = false;
    QString m_resultTitle;
    QString m_resultScore;
    QString m_resultStats;
    QString m_resultSuccessRate;
    bool m_isResultSuccess = false;
    bool m_showCameraPreview = false;
    CameraAuthorizationStatus m_authorizationStatus = CameraAuthorizationStatus::notDetermined;
    std::optional<QString> m_errorMessage;
    QList<CameraDeviceInfo> m_availableCameras;
    std::optional<CameraDeviceInfo> m_selectedCamera;

    // Scene and recording.
    TrainingBallScene m_scene;
    bool m_sceneSetUp = false;
    bool m_wasStarted = false; // shown and not left since
    std::optional<VideoPoseData> m_poseData;
    std::vector<FrameNodes> m_frameNodes;
    std::vector<QHash<QString, QVector3D>> m_precomputedFramePositions;
    std::map<QString, std::vector<NodeId>> m_prerecordedLandmarkNodesByName;
    std::vector<SkeletonNode> m_prerecordedSkeletonNodes;
    std::map<QString, NodeId> m_trajectoryNodesByName;
    std::vector<NodeId> m_trajectoryNodes;
    std::optional<NodeId> m_liveXYPlaneNode;
    std::optional<NodeId> m_gridPlaneNode;
    double m_zExtent = 0;
    // Depth of the last frame that carries targets; none without targets.
    std::optional<qsizetype> m_lastTargetFrame;

    // Scenarios and levels.
    std::optional<PreRecordedConfig> m_prerecordConfig;
    std::vector<PreRecordedScenarioConfig> m_scenarioList;
    qsizetype m_currentScenarioIndex = 0;
    std::optional<PreRecordedScenarioConfig> m_activeScenarioConfig;
    QStringList m_allLandmarkNames;
    QSet<QString> m_enabledLandmarkNames;
    // The one joint set of the level: its total, hits and misses.
    QSet<QString> m_levelTargetNames;
    bool m_isScenarioLoading = false;
    int m_levelTotalTargetCount = 0;
    int m_levelCollisionDestroyedCount = 0;
    int m_levelNaturalDestroyedCount = 0;
    bool m_levelCompleted = false;
    bool m_levelFailed = false;
    int m_currentLevelNumber = 0;
    QString m_currentLevelName;
    bool m_shouldResetScoreOnNextLoad = true;
    bool m_isLevelIntroActive = false;
    bool m_isShowingLevelResult = false;

    // Capture and live pose.
    std::shared_ptr<VideoCapture> m_videoCapture;
    std::shared_ptr<VideoProcessingChain> m_videoProcessingChain;
    std::map<QString, NodeId> m_liveNodes;
    std::map<QString, NodeId> m_liveSkeletonNodes;
    QHash<QString, double> m_lastCollisionAt;
    int m_collisionScore = 0;
    std::function<void()> m_playCollisionSound;
    QMediaPlayer *m_backgroundMusicPlayer = nullptr;

    // Playback.
    int m_currentAnimationFrame = 0;
    QTimer m_animationTimer;
    double m_playbackDistance = 0;
    std::optional<double> m_lastTickTime;
};
