#pragma once
// The model of one follow-along game (Dance, Kung Fu, Work out) for one level: it loads the level's pose
// recording, runs the camera through the 2D body-pose chain, gets the player into position
// (calibration), then plays the reference video, turns the recorded pose at the video's time into
// target joints and scores the live joints that meet them, with per-joint pop-ups and a combo. The
// three games are one class made from a per-game value table; QML sees them as DanceGameViewModel,
// KungFuGameViewModel and WorkoutGameViewModel.
//
// Coordinates: overlay points (origin top left, y down) for every published point and rectangle;
// normalized picture coordinates (0 to 1, origin lower left, y up) for recordings, live poses and the
// body heights. Our camera frames are upright and unmirrored; the screens show the camera picture
// mirrored, so a live joint (x, y) lands at (minX + w(1 - x), minY + h(1 - y)) of its rectangle: the
// camera picture's aspect-fill rectangle while calibrating (the camera fills the overlay, cropped), the
// video's rectangle (videoContentRect) in gameplay. Recorded joints land at (minX + w x, minY + h(1 - y))
// of videoContentRect.
//
// Times: hits, cool-downs, pop-ups, combos and the start-circle hold are seconds of the injected media
// clock; targets follow the player's position in seconds of the video.
//
// Threads: main thread only. Chain results are taken over on a later turn of the main thread and
// dropped once the model is gone; the performer's body height is measured on a pool thread from the
// recording loaded last and dropped when the model is gone or a newer load happened.
#include "camera/CameraAuthorization.h"
#include "camera/CameraDeviceInfo.h"
#include "followalong/FollowAlongPose.h"
#include "followalong/FollowAlongVideoPlayer.h"
#include "followalong/PlayableLevel.h"
#include "levels/VideoGeometry.h"
#include "levels/VideoPoseData.h"
#include "monitoring/CameraPreviewSource.h"
#include "pose/VideoProcessingChain.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QTimer>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class PipelineLatencyTracker;
class VideoCapture;

// The values in which the three games differ.
struct FollowAlongGameValues
{
    CustomLevelGame game;
    QString scalingSettingKey; // "Dance.scalingEnabled" …
    QString consoleTag; // "Dance", "KungFu", "Workout"
    QString initialBanner; // a text key
    // Dance: the whole body in view and an unbroken hold of a wrist in the circle, and calibration
    // goes on while the player's height can't be measured. Otherwise the first frame with a wrist in
    // the circle finishes calibration, unscaled when the height can't be measured.
    bool holdsWholeBodyToCalibrate = false;

    static const FollowAlongGameValues &of(CustomLevelGame game);
};

// One score pop-up over a target joint.
struct FollowAlongScorePopup
{
    QUuid id;
    QString name; // the target joint's key
    QPointF anchor; // overlay points
    int count = 1; // hits merged into it
    double lastHitAt = 0; // media clock

    friend bool operator==(const FollowAlongScorePopup &, const FollowAlongScorePopup &) = default;
};
using DanceScorePopup = FollowAlongScorePopup;
using KungFuScorePopup = FollowAlongScorePopup;
using WorkoutScorePopup = FollowAlongScorePopup;

class FollowAlongGameViewModel : public QObject, public VideoProcessingChainDelegate
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int score READ score NOTIFY scoreChanged)
    Q_PROPERTY(GameMode mode READ mode NOTIFY stateChanged)
    // The mode as QML can test it (the enum lives on a type QML cannot name).
    Q_PROPERTY(bool isCalibrating READ isCalibrating NOTIFY stateChanged)
    Q_PROPERTY(QString bannerMessage READ bannerMessage NOTIFY stateChanged)
    Q_PROPERTY(bool showBanner READ showBanner NOTIFY stateChanged)
    Q_PROPERTY(bool isScalingEnabled READ isScalingEnabled NOTIFY stateChanged)
    Q_PROPERTY(CameraAuthorization::CameraAuthorizationStatus authorizationStatus READ authorizationStatus NOTIFY stateChanged)
    // "notDetermined", "restricted", "denied" or "authorized", as the permission cover takes it.
    Q_PROPERTY(QString authorizationStatusName READ authorizationStatusName NOTIFY stateChanged)
    // The running camera's live picture, mirrored for every camera; without a camera it shows nothing.
    Q_PROPERTY(CameraPreviewSource *previewSource READ previewSource CONSTANT)
    // Empty when there is nothing to report.
    Q_PROPERTY(QString errorMessage READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool isVideoReady READ isVideoReady NOTIFY stateChanged)
    // While the level's recording is read (in the background; a long one takes seconds).
    Q_PROPERTY(bool isLoadingPoseData READ isLoadingPoseData NOTIFY stateChanged)
    Q_PROPERTY(QObject *player READ playerObject NOTIFY stateChanged)
    // Each {"id", "name"}.
    Q_PROPERTY(QVariantList availableCameras READ availableCamerasVariant NOTIFY camerasChanged)
    Q_PROPERTY(QString selectedCameraId READ selectedCameraId NOTIFY camerasChanged)
    Q_PROPERTY(bool showCameraPreview READ showCameraPreview WRITE setShowCameraPreview NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap targetPoints READ targetPointsVariant NOTIFY pointsChanged)
    Q_PROPERTY(QVariantMap livePoints READ livePointsVariant NOTIFY pointsChanged)
    Q_PROPERTY(QPointF startCircleCenter READ startCircleCenter WRITE setStartCircleCenter NOTIFY pointsChanged)
    Q_PROPERTY(double startCircleProgress READ startCircleProgress NOTIFY pointsChanged)
    Q_PROPERTY(QVariantMap hitTimestamps READ hitTimestampsVariant NOTIFY scoreChanged)
    // Each {"id", "name", "anchor", "count", "lastHitAt"}.
    Q_PROPERTY(QVariantList scorePopups READ scorePopupsVariant NOTIFY scoreChanged)
    Q_PROPERTY(int comboCount READ comboCount NOTIFY scoreChanged)
    Q_PROPERTY(double comboLastHit READ comboLastHit NOTIFY scoreChanged)
    // null when no milestone was reached.
    Q_PROPERTY(QVariant comboFlashAt READ comboFlashAtVariant NOTIFY scoreChanged)
    Q_PROPERTY(int comboFlashValue READ comboFlashValue NOTIFY scoreChanged)
    Q_PROPERTY(QSizeF overlaySize READ overlaySize WRITE setOverlaySize NOTIFY stateChanged)
    Q_PROPERTY(QRectF videoContentRect READ videoContentRect NOTIFY stateChanged)
    // The clockwise turn, in degrees, that shows the reference video upright: the turn its shown size
    // was read with, for a player that does not apply it itself.
    Q_PROPERTY(int videoRotation READ videoRotation NOTIFY stateChanged)

public:
    enum class GameMode { calibration, gameplay };
    Q_ENUM(GameMode)

    static constexpr double modelFrameRate = 30;
    static constexpr int latencyWindowSize = 60;
    static constexpr int playbackTickMilliseconds = 33; // about 1/30 s
    static constexpr double startCircleRadius = 44;
    static constexpr double holdSeconds = 0.7;
    static constexpr double minimumScale = 0.6;
    static constexpr double maximumScale = 1.8;
    static constexpr float minimumLandmarkConfidence = 0.2f;
    static constexpr double hitRadius = 60;
    static constexpr double coolDownSeconds = 0.35;
    static constexpr double popupMergeSeconds = 0.7;
    static constexpr double popupLifetimeSeconds = 1.2;
    static constexpr double comboGapSeconds = 1.5;
    static const QSet<int> &comboFlashMilestones();
    static const std::vector<QString> &fallbackScoringLandmarks();
    // Qt's video sink gives up starting when the main thread does not answer within its own short wait
    // (a loaded machine): the video is started again this many times before it counts as unplayable.
    static constexpr int playerRestartLimit = 2;

    // What the model runs on; standard() gives the machine's own, tests pass fakes.
    struct Dependencies
    {
        std::function<std::shared_ptr<VideoCapture>()> makeVideoCapture; // 30 frames/s, starts enabled
        std::function<std::shared_ptr<VideoProcessingChain>(
            std::shared_ptr<VideoCapture>, std::shared_ptr<PipelineLatencyTracker>)> makeProcessingChain;
        std::function<QList<CameraDeviceInfo>()> availableCamerasProvider;
        std::function<CameraAuthorizationStatus()> authorizationStatusProvider;
        // The completion may run on any thread.
        std::function<void(std::function<void(bool granted)>)> requestAccessHandler;
        std::function<double()> mediaClock; // seconds, monotonic
        std::function<std::unique_ptr<FollowAlongVideoPlaying>(const QUrl &)> makePlayer;
        // The reference video's stored size and turn; none when the file cannot be read.
        std::function<std::optional<VideoGeometry>(const QUrl &)> videoGeometry;

        static Dependencies standard();
    };

    FollowAlongGameViewModel(CustomLevelGame game, PlayableLevel level, Dependencies dependencies,
                             QObject *parent = nullptr);
    ~FollowAlongGameViewModel() override;

    const FollowAlongGameValues &values() const { return *m_values; }

    // Published state.
    int score() const { return m_score; }
    GameMode mode() const { return m_mode; }
    bool isCalibrating() const { return m_mode == GameMode::calibration; }
    const QString &bannerMessage() const { return m_bannerMessage; } // a text key
    bool showBanner() const { return m_showBanner; }
    bool isScalingEnabled() const { return m_isScalingEnabled; }
    CameraAuthorizationStatus authorizationStatus() const { return m_authorizationStatus; }
    QString authorizationStatusName() const;
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    QString errorText() const { return m_errorMessage.value_or(QString()); }
    bool isVideoReady() const { return m_isVideoReady; }
    bool isLoadingPoseData() const { return m_isLoadingPoseData; }
    const QList<CameraDeviceInfo> &availableCameras() const { return m_availableCameras; }
    const std::optional<CameraDeviceInfo> &selectedCamera() const { return m_selectedCamera; }
    QString selectedCameraId() const { return m_selectedCamera ? m_selectedCamera->id : QString(); }
    bool showCameraPreview() const { return m_showCameraPreview; }
    void setShowCameraPreview(bool show);
    const JointPoints &targetPoints() const { return m_targetPoints; }
    const JointPoints &livePoints() const { return m_livePoints; }
    QPointF startCircleCenter() const { return m_startCircleCenter; }
    void setStartCircleCenter(QPointF center);
    double startCircleProgress() const { return m_startCircleProgress; }
    const QMap<QString, double> &hitTimestamps() const { return m_hitTimestamps; }
    const QMap<QString, FollowAlongScorePopup> &scorePopups() const { return m_scorePopups; }
    int comboCount() const { return m_comboCount; }
    double comboLastHit() const { return m_comboLastHit; }
    std::optional<double> comboFlashAt() const { return m_comboFlashAt; }
    int comboFlashValue() const { return m_comboFlashValue; }
    QSizeF overlaySize() const { return m_overlaySize; }
    void setOverlaySize(QSizeF size);
    QRectF videoContentRect() const { return m_videoContentRect; }

    // The rest of the state, for the screen and tests.
    const PlayableLevel &level() const { return m_level; }
    const QSet<QString> &scoringLandmarkNames() const { return m_scoringLandmarkNames; }
    FollowAlongVideoPlaying *player() const { return m_player.get(); }
    QObject *playerObject() const { return m_player ? m_player->mediaObject() : nullptr; }
    const std::shared_ptr<VideoCapture> &videoCapture() const { return m_videoCapture; }
    CameraPreviewSource *previewSource() const { return m_previewSource; }
    // Seconds of the clock that stamps hits, pop-ups and combos.
    Q_INVOKABLE double mediaTime() const { return m_dependencies.mediaClock(); }
    const std::function<double()> &mediaClock() const { return m_dependencies.mediaClock; }
    const std::shared_ptr<VideoProcessingChain> &videoProcessingChain() const { return m_chain; }
    QSizeF videoSize() const { return m_videoSize; }
    int videoRotation() const { return m_videoRotation; }
    const std::shared_ptr<const VideoPoseData> &videoPoseData() const { return m_videoPoseData; }
    const std::optional<QUrl> &danceVideoURL() const { return m_videoURL; }
    double liveScaleFactor() const { return m_liveScaleFactor; }
    const QMap<QString, double> &lastScoredAtByName() const { return m_lastScoredAtByName; }
    std::optional<double> startHoldBeganAt() const { return m_startHoldBeganAt; }
    std::optional<double> videoReferenceHeightNormalized() const { return m_videoReferenceHeight; }
    std::optional<double> playerReferenceHeightNormalized() const { return m_playerReferenceHeight; }
    const JointPoints &currentNormalizedLivePoints() const { return m_currentNormalizedLivePoints; }

    // The screen.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void toggleScaling();
    Q_INVOKABLE void refreshAvailableCameras();
    Q_INVOKABLE void updateVideoContentRect();
    // The permission cover's request: the same handling of the answer as start().
    Q_INVOKABLE void requestCameraAccess();
    // The desktop's camera privacy settings, where they are known; nothing is reported back.
    Q_INVOKABLE void openCameraPrivacySettings();
    // A camera the user chose from availableCameras, remembered for the next time; unknown ids do nothing.
    Q_INVOKABLE void selectCamera(const QString &cameraId);

    // Reads the level's recording on a worker thread; isLoadingPoseData until it is in (or failed).
    void loadPoseData();
    void startCamera();

    // The poses of one camera frame and the frame's picture size (empty: unknown).
    void handleDetectedPoses(const std::vector<Pose> &poses, QSizeF frameSize = {});
    // One tick of playback: the targets at the player's position.
    void handlePlaybackTick();
    void handlePlaybackEnded();
    void updateTargets(double videoTime);
    void scoreLivePose(double now);

    // The frame nearest a video time (frames in ascending time; equal distance: the later frame).
    static std::optional<FrameData> nearestPoseFrame(const VideoPoseData &data, double videoTime);
    std::optional<FrameData> nearestPoseFrame(double videoTime) const;
    // The performer's tallest body height over the recording, normalized; none when never measured.
    static std::optional<double> videoReferenceHeight(const VideoPoseData &data);
    std::optional<double> videoReferenceHeight() const;
    // The content scaled to cover the container, centred (cropped), relative to the container's origin
    // plus that origin; the zero rectangle when any side is not positive.
    static QRectF aspectFillRect(const QSizeF &content, const QRectF &container);

    // VideoProcessingChainDelegate (main thread).
    void videoProcessingChain(VideoProcessingChain &chain, const std::vector<Pose> &didDetect,
                              const VideoFrame &in) override;
    void videoProcessingChain(VideoProcessingChain &chain, const VisionRequestError &didFailWithError) override;

signals:
    void stateChanged();
    void camerasChanged();
    void pointsChanged();
    void scoreChanged();

private:
    void handleAccessAnswer(bool granted);
    void stopCamera();
    void startPlayback(const QUrl &url);
    void releasePlayer();
    void handlePlayerError(const QUrl &url, const QString &text);
    void updateCalibration(const JointPoints &livePoints, const JointPoints &normalizedPoints, double now);
    void completeCalibration(const JointPoints &normalizedPoints);
    void addScorePopup(const QString &name, QPointF anchor, double now);
    void registerComboHit(double now);
    void setBanner(const QString &key);
    void setProgress(double progress);
    void setErrorMessage(const QString &text);
    void finishPoseLoad(std::shared_ptr<const VideoPoseData> data, std::optional<double> height, const QString &error);

    QVariantList availableCamerasVariant() const;
    QVariantMap targetPointsVariant() const;
    QVariantMap livePointsVariant() const;
    QVariantMap hitTimestampsVariant() const;
    QVariantList scorePopupsVariant() const;
    QVariant comboFlashAtVariant() const;

    const FollowAlongGameValues *m_values;
    Dependencies m_dependencies;

    int m_score = 0;
    GameMode m_mode = GameMode::calibration;
    QString m_bannerMessage;
    bool m_showBanner = true;
    bool m_isScalingEnabled = true;
    CameraAuthorizationStatus m_authorizationStatus = CameraAuthorizationStatus::notDetermined;
    std::optional<QString> m_errorMessage;
    bool m_isVideoReady = false;
    bool m_isLoadingPoseData = false;
    QList<CameraDeviceInfo> m_availableCameras;
    std::optional<CameraDeviceInfo> m_selectedCamera;
    bool m_showCameraPreview = false;
    JointPoints m_targetPoints;
    JointPoints m_livePoints;
    QPointF m_startCircleCenter;
    double m_startCircleProgress = 0;
    QMap<QString, double> m_hitTimestamps;
    QMap<QString, FollowAlongScorePopup> m_scorePopups;
    int m_comboCount = 0;
    double m_comboLastHit = 0;
    std::optional<double> m_comboFlashAt;
    int m_comboFlashValue = 0;

    std::unique_ptr<FollowAlongVideoPlaying> m_player;
    // Restarts since the video last played to its end; a late restart finds another player by its number.
    int m_playerRestarts = 0;
    quint64 m_playerGeneration = 0;
    QTimer m_playbackTimer;
    PlayableLevel m_level;
    QSet<QString> m_scoringLandmarkNames;
    std::shared_ptr<VideoCapture> m_videoCapture;
    CameraPreviewSource *m_previewSource = nullptr;
    std::shared_ptr<VideoProcessingChain> m_chain;
    QSizeF m_videoSize;
    int m_videoRotation = 0;
    std::shared_ptr<const VideoPoseData> m_videoPoseData;
    std::optional<QUrl> m_videoURL;
    double m_liveScaleFactor = 1;
    QMap<QString, double> m_lastScoredAtByName;
    std::optional<double> m_startHoldBeganAt;
    std::optional<double> m_videoReferenceHeight;
    std::optional<double> m_playerReferenceHeight;
    JointPoints m_currentNormalizedLivePoints;
    QRectF m_videoContentRect;
    QSizeF m_overlaySize;
    quint64 m_poseLoadGeneration = 0;
};

class DanceGameViewModel : public FollowAlongGameViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Dance screen makes its model")

public:
    explicit DanceGameViewModel(PlayableLevel level, QObject *parent = nullptr);
    DanceGameViewModel(PlayableLevel level, Dependencies dependencies, QObject *parent = nullptr);
};

class KungFuGameViewModel : public FollowAlongGameViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Kung Fu screen makes its model")

public:
    explicit KungFuGameViewModel(PlayableLevel level, QObject *parent = nullptr);
    KungFuGameViewModel(PlayableLevel level, Dependencies dependencies, QObject *parent = nullptr);
};

class WorkoutGameViewModel : public FollowAlongGameViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Work out screen makes its model")

public:
    explicit WorkoutGameViewModel(PlayableLevel level, QObject *parent = nullptr);
    WorkoutGameViewModel(PlayableLevel level, Dependencies dependencies, QObject *parent = nullptr);
};
