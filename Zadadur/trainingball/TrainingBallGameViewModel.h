#pragma once
// A small game without a screen of its own: a ball under weak gravity is pulled toward the point
// between the player's wrists, bounces off the walls of a square field (±8 scene units) and collects
// target spheres that appear at random; each one collected raises the combo and adds ten times the
// combo to the score. The owner gives it a scene (TrainingBallGameScene) with a ball in it; without
// them the steps move and hit nothing.
//
// Steering: the wrists arrive as normalized picture points (origin lower left, y up) of the unmirrored
// picture. The player sees the game as a mirror, so their midpoint is mirrored and scaled so that the
// picture spans the field: x = (0.5 − x) × 16, y = (y − 0.5) × 16. Hands to the player's right move
// the ball to the right.
//
// Clock (seconds, monotonic), the repeating 1/60 s timer, delays and random numbers are injected.
// Main thread only: chain reports and the permission answer are handled on a later turn there.
#include "camera/CameraAuthorization.h"
#include "camera/CameraDeviceInfo.h"
#include "pose/VideoProcessingChain.h"
#include "trainingball/TrainingBallGameScene.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class VideoCapture;

// A running repeating timer; gone when invalidated or destroyed.
class TrainingBallGameTimer
{
public:
    virtual ~TrainingBallGameTimer() = default;
    virtual void invalidate() = 0;
};

class TrainingBallGameViewModel : public QObject, public VideoProcessingChainDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The owner of the game makes its model.")
    Q_PROPERTY(bool isTracking READ isTracking NOTIFY stateChanged)
    Q_PROPERTY(bool isGameOver READ isGameOver WRITE setGameOver NOTIFY stateChanged)
    Q_PROPERTY(bool showCameraPreview READ showCameraPreview WRITE setShowCameraPreview NOTIFY stateChanged)
    Q_PROPERTY(int score READ score NOTIFY stateChanged)
    Q_PROPERTY(int combo READ combo NOTIFY stateChanged)

public:
    struct LandmarkInfo
    {
        QString name;
        double x = 0;
        double y = 0;
    };

    struct Dependencies
    {
        std::function<double()> mediaClock;
        // Calls `fire` every `interval` seconds on the main thread until the timer is invalidated.
        std::function<std::unique_ptr<TrainingBallGameTimer>(double interval, std::function<void()> fire)>
            scheduleRepeating;
        // Runs the action on the main thread after the delay.
        std::function<void(double seconds, std::function<void()> action)> scheduleAfter;
        // Uniform in [low, high], both included.
        std::function<int(int low, int high)> randomInt;
        std::function<double(double low, double high)> randomReal;
        std::function<std::shared_ptr<VideoCapture>()> makeVideoCapture;
        std::function<std::shared_ptr<VideoProcessingChain>(const std::shared_ptr<VideoCapture> &)>
            makeProcessingChain;
        std::function<QList<CameraDeviceInfo>()> availableCameras;
        std::function<std::optional<CameraDeviceInfo>(const QList<CameraDeviceInfo> &)> resolveCamera;
        std::function<CameraAuthorizationStatus()> authorizationStatus;
        // The completion may run on any thread.
        std::function<void(std::function<void(bool granted)>)> requestAccess;

        static Dependencies standard();
    };

    static constexpr double frameInterval = 1.0 / 60;
    static constexpr double fieldHalfSize = 8;
    static constexpr double ballRadius = 0.3;
    static constexpr double targetRadius = 0.24;
    static constexpr double hitDistance = 0.54; // ball radius + target radius
    static constexpr int maximumTargets = 5;
    static constexpr double hitEffectDuration = 0.5;

    explicit TrainingBallGameViewModel(QObject *parent = nullptr);
    explicit TrainingBallGameViewModel(Dependencies dependencies, QObject *parent = nullptr);
    ~TrainingBallGameViewModel() override;

    // The owner's scene; held weakly.
    void setSceneView(TrainingBallGameScene *scene) { m_sceneView = scene; }
    TrainingBallGameScene *sceneView() const { return m_sceneView; }

    void setupCamera();
    Q_INVOKABLE void refreshCameras();
    Q_INVOKABLE void startGame();
    Q_INVOKABLE void stopGame();
    Q_INVOKABLE void toggleTracking();
    Q_INVOKABLE void restartGame();
    void startGameTimer();
    void updateGame();
    void updateBall(double deltaTime);
    void spawnTarget();
    void clearTargets();
    void checkCollisions();
    void showHitEffect(const QVector3D &position);

    // A coordinate past a wall is put on the wall and its velocity turned back at half speed; exactly
    // on the wall counts as inside.
    static void bounceOffWall(double &coordinate, double &velocity);
    // Where the ball is pulled: the mirrored wrist midpoint in scene units (see above).
    QPointF steeringPoint() const;

    // One frame's poses: the first one steers; none empties the landmarks and keeps the hands.
    void handlePoses(const std::vector<Pose> &poses);

    void videoProcessingChain(VideoProcessingChain &, const std::vector<Pose> &didDetect, const VideoFrame &in) override;
    void videoProcessingChain(VideoProcessingChain &, const VisionRequestError &didFailWithError) override;

    bool isTracking() const { return m_isTracking; }
    bool isGameOver() const { return m_isGameOver; }
    void setGameOver(bool gameOver);
    bool showCameraPreview() const { return m_showCameraPreview; }
    void setShowCameraPreview(bool shown);
    int score() const { return m_score; }
    int combo() const { return m_combo; }
    const std::vector<LandmarkInfo> &detectedLandmarks() const { return m_detectedLandmarks; }
    CameraAuthorizationStatus authorizationStatus() const { return m_authorizationStatus; }
    const QList<CameraDeviceInfo> &availableCameras() const { return m_availableCameras; }
    const std::optional<CameraDeviceInfo> &selectedCamera() const { return m_selectedCamera; }
    const std::vector<TrainingBallGameScene::NodeId> &targetNodes() const { return m_targetNodes; }
    double ballVelocityX() const { return m_ballVelocityX; }
    double ballVelocityY() const { return m_ballVelocityY; }
    void setBallVelocity(double x, double y)
    {
        m_ballVelocityX = x;
        m_ballVelocityY = y;
    }
    QPointF leftHandPos() const { return m_leftHandPos; }
    QPointF rightHandPos() const { return m_rightHandPos; }
    QPointF nosePos() const { return m_nosePos; }
    bool hasGameTimer() const { return bool(m_gameTimer); }

signals:
    void stateChanged();

private:
    void handleAccessAnswer(bool granted);
    double now() const { return m_dependencies.mediaClock(); }

    Dependencies m_dependencies;
    bool m_isTracking = false;
    bool m_isGameOver = false;
    bool m_showCameraPreview = false;
    int m_score = 0;
    int m_combo = 0;
    std::vector<LandmarkInfo> m_detectedLandmarks;
    CameraAuthorizationStatus m_authorizationStatus = CameraAuthorizationStatus::notDetermined;
    QList<CameraDeviceInfo> m_availableCameras;
    std::optional<CameraDeviceInfo> m_selectedCamera;
    std::shared_ptr<VideoProcessingChain> m_videoProcessingChain;
    std::shared_ptr<VideoCapture> m_videoCapture;
    std::unique_ptr<TrainingBallGameTimer> m_gameTimer;
    double m_lastUpdateTime = 0;
    std::vector<TrainingBallGameScene::NodeId> m_targetNodes;
    double m_ballVelocityX = 0;
    double m_ballVelocityY = 0;
    double m_gravity = -0.5;
    QPointF m_leftHandPos{0.5, 0.5};
    QPointF m_rightHandPos{0.5, 0.5};
    QPointF m_nosePos{0.5, 0.8};
    QPointer<TrainingBallGameScene> m_sceneView;
};
