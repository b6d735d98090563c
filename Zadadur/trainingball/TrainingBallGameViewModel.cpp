/*
 * Runs the hand-steered ball game: poses from the camera chain become hand positions, and a
 * repeating timer moves the ball towards the point between the hands. Each timer step moves the
 * ball, may add a target, then scores and removes the targets the ball touches. Pose results and
 * the camera permission answer are posted to the main thread before they touch the model's state.
 * Starting needs camera permission; without it the request is made first and the start is repeated
 * once access is granted. Clock, timers, random numbers and camera come in as replaceable
 * functions.
 */
#include "trainingball/TrainingBallGameViewModel.h"

#include "trainingball/TrainingBallCamera.h"

#include "camera/VideoCapture.h"
#include "system/MediaClock.h"
#include "threading/MainThread.h"
#include "support/AssignIfChanged.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {
// Repeating timer that runs from construction until invalidate() or destruction, since the QTimer
// is a member.
class QtGameTimer final : public TrainingBallGameTimer
{
public:
    QtGameTimer(double interval, std::function<void()> fire)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        // Seconds become whole milliseconds, so 1/60 s gives 17. The floor of 1 matters because a
        // zero interval would fire on every pass of the event loop.
        m_timer.setInterval(std::max(1, int(std::lround(interval * 1000))));
        QObject::connect(&m_timer, &QTimer::timeout, std::move(fire));
        m_timer.start();
    }
    void invalidate() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

std::mt19937 &randomEngine()
{
    // Seeded once on first use and then shared by the integer and real draws.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
} // namespace

TrainingBallGameViewModel::Dependencies TrainingBallGameViewModel::Dependencies::standard()
{
    Dependencies d;
    d.mediaClock = [] { return currentMediaTime(); };
    d.scheduleRepeating = [](double interval, std::function<void()> fire) -> std::unique_ptr<TrainingBallGameTimer> {
        return std::make_unique<QtGameTimer>(interval, std::move(fire));
    };
    d.scheduleAfter = [](double seconds, std::function<void()> action) {
        // The application is the context object, so a pending action is not cancelled when the
        // model or scene goes away; callbacks must check for that themselves.
        QTimer::singleShot(int(std::lround(seconds * 1000)), qApp, std::move(action));
    };
    d.randomInt = [](int low, int high) { return std::uniform_int_distribution<int>(low, high)(randomEngine()); };
    d.randomReal = [](double low, double high) {
        // The upper end included, as the game's ranges are.
        return std::uniform_real_distribution<double>(low, std::nextafter(high, high + 1))(randomEngine());
    };
    // Created disabled: the camera opens when the chain starts, never with the model.
    d.makeVideoCapture = [] { return makeTrainingBallCapture(false); };
    d.makeProcessingChain = makeTrainingBallChain;
    d.availableCameras = [] { return getAllVideoDevices(); };
    d.resolveCamera = [](const QList<CameraDeviceInfo> &cameras) { return resolvePreferredOrBestCamera(cameras); };
    d.authorizationStatus = [] { return CameraAuthorization::status(); };
    d.requestAccess = [](std::function<void(bool)> completion) {
        CameraAuthorization::requestAccess(std::move(completion));
    };
    return d;
}

TrainingBallGameViewModel::TrainingBallGameViewModel(QObject *parent)
    : TrainingBallGameViewModel(Dependencies::standard(), parent)
{
}

TrainingBallGameViewModel::TrainingBallGameViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_dependencies(std::move(dependencies))
{
    // The clock is the one dependency given a default here. The others may be left empty and are
    // tested before use.
    if (!m_dependencies.mediaClock)
        m_dependencies.mediaClock = [] { return currentMediaTime(); };
    setupCamera();
}

TrainingBallGameViewModel::~TrainingBallGameViewModel()
{
    // The timer stops first, and the delegate is cleared before the chain is stopped, so the chain
    // no longer holds a pointer to an object being destroyed.
    if (m_gameTimer)
        m_gameTimer->invalidate();
    if (m_videoProcessingChain) {
        m_videoProcessingChain->setDelegate(nullptr);
        m_videoProcessingChain->stopProcessing();
    }
}

void TrainingBallGameViewModel::setupCamera()
{
    if (m_dependencies.makeVideoCapture)
        m_videoCapture = m_dependencies.makeVideoCapture();
    // Done before the chain is made, so the capture already has its preferred camera when the
    // chain receives it.
    refreshCameras();
    if (m_videoCapture && m_dependencies.makeProcessingChain) {
        m_videoProcessingChain = m_dependencies.makeProcessingChain(m_videoCapture);
        if (m_videoProcessingChain)
            m_videoProcessingChain->setDelegate(this);
    }
    if (m_dependencies.authorizationStatus)
        m_authorizationStatus = m_dependencies.authorizationStatus();
}

void TrainingBallGameViewModel::refreshCameras()
{
    m_availableCameras = m_dependencies.availableCameras ? m_dependencies.availableCameras() : QList<CameraDeviceInfo>{};
    // A selection that is still listed is kept and the capture is left alone. Otherwise a camera
    // is resolved again, and a null device is passed on when none is found.
    if (m_selectedCamera && m_availableCameras.contains(*m_selectedCamera)) {
        emit stateChanged();
        return;
    }
    m_selectedCamera = m_dependencies.resolveCamera ? m_dependencies.resolveCamera(m_availableCameras) : std::nullopt;
    if (m_videoCapture)
        m_videoCapture->setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : CaptureDevicePointer{});
    emit stateChanged();
}

void TrainingBallGameViewModel::startGame()
{
    // Any status other than authorized leads to a request, and the game state stays as it was
    // until the answer arrives.
    if (m_authorizationStatus != CameraAuthorizationStatus::authorized) {
        if (!m_dependencies.requestAccess)
            return;
        QPointer<TrainingBallGameViewModel> self(this);
        m_dependencies.requestAccess([self](bool granted) {
            // The pointer is tested inside the posted step, on the main thread, because the model
            // may be gone by the time it runs.
            postToMainThread([self, granted] {
                if (self)
                    self->handleAccessAnswer(granted);
            });
        });
        return;
    }
    m_isTracking = true;
    m_isGameOver = false;
    m_score = 0;
    m_combo = 0;
    // Set before the timer starts, so the first step measures from this moment and not from an
    // earlier game.
    m_lastUpdateTime = now();
    if (m_videoProcessingChain)
        m_videoProcessingChain->startProcessing();
    startGameTimer();
    emit stateChanged();
}

void TrainingBallGameViewModel::handleAccessAnswer(bool granted)
{
    // The status must be stored before startGame() is called, or that call would ask for access
    // again.
    m_authorizationStatus = granted ? CameraAuthorizationStatus::authorized : CameraAuthorizationStatus::denied;
    emit stateChanged();
    if (granted)
        startGame();
}

void TrainingBallGameViewModel::startGameTimer()
{
    // A timer left from an earlier start is ended first; two running timers would step the game
    // twice as often.
    if (m_gameTimer)
        m_gameTimer->invalidate();
    m_gameTimer.reset();
    if (!m_dependencies.scheduleRepeating)
        return;
    QPointer<TrainingBallGameViewModel> self(this);
    m_gameTimer = m_dependencies.scheduleRepeating(frameInterval, [self] {
        if (self)
            self->updateGame();
    });
}

// Score, combo and targets are left as they are; startGame() resets the first two and
// restartGame() also clears the targets.
void TrainingBallGameViewModel::stopGame()
{
    m_isTracking = false;
    if (m_videoProcessingChain)
        m_videoProcessingChain->stopProcessing();
    if (m_gameTimer)
        m_gameTimer->invalidate();
    m_gameTimer.reset();
    emit stateChanged();
}

void TrainingBallGameViewModel::toggleTracking()
{
    // Pausing leaves the game timer running; updateGame() returns early until tracking is on
    // again.
    m_isTracking = !m_isTracking;
    if (m_isTracking) {
        // The pause does not count as a step.
        m_lastUpdateTime = now();
        if (m_videoProcessingChain)
            m_videoProcessingChain->startProcessing();
    } else if (m_videoProcessingChain) {
        m_videoProcessingChain->stopProcessing();
    }
    emit stateChanged();
}

void TrainingBallGameViewModel::restartGame()
{
    // Reset here as well as in startGame(), which returns before its own reset when camera access
    // is still missing.
    m_isGameOver = false;
    m_score = 0;
    m_combo = 0;
    clearTargets();
    startGame();
    emit stateChanged();
}

void TrainingBallGameViewModel::updateGame()
{
    if (!m_isTracking || m_isGameOver)
        return;
    const double current = now();
    const double deltaTime = current - m_lastUpdateTime;
    m_lastUpdateTime = current;
    updateBall(deltaTime);
    if (int(m_targetNodes.size()) < maximumTargets && m_dependencies.randomInt) {
        // Two of the hundred possible values pass, so below the limit a target appears about once
        // in 50 steps.
        if (m_dependencies.randomInt(0, 99) < 2)
            spawnTarget();
    }
    // Checked after the move and the spawn, so a target added on top of the ball can be hit in the
    // same step.
    checkCollisions();
}

// Maps the midpoint of the hands from the 0 to 1 range to field units, mirroring x. With a half
// size of 8, the midpoint (0.25, 0.75) gives (4, 4).
QPointF TrainingBallGameViewModel::steeringPoint() const
{
    const QPointF midpoint = (m_leftHandPos + m_rightHandPos) / 2;
    const double span = 2 * fieldHalfSize;
    return {(0.5 - midpoint.x()) * span, (midpoint.y() - 0.5) * span};
}

// Puts a coordinate beyond the wall back on it and reverses the velocity at half strength: with a
// half size of 8, 8.5 moving at 3 becomes 8 moving at -1.5.
void TrainingBallGameViewModel::bounceOffWall(double &coordinate, double &velocity)
{
    if (std::abs(coordinate) > fieldHalfSize) {
        coordinate = coordinate > 0 ? fieldHalfSize : -fieldHalfSize;
        velocity *= -0.5;
    }
}

void TrainingBallGameViewModel::updateBall(double deltaTime)
{
    TrainingBallGameScene *scene = m_sceneView;
    if (!scene || !scene->hasBall())
        return;
    const QPointF target = steeringPoint();
    m_ballVelocityY += m_gravity * deltaTime;
    // The pull grows with the distance to the steering point. From rest at x 0 with the point at 4
    // and a step of 0.1 s, velocity is 0.8, damped to 0.76, and the ball moves 0.38.
    m_ballVelocityX += (target.x() - scene->ballPosition().x()) * 2 * deltaTime;
    m_ballVelocityY = (m_ballVelocityY + (target.y() - scene->ballPosition().y()) * 2 * deltaTime) * 0.95;
    m_ballVelocityX *= 0.95;

    QVector3D position = scene->ballPosition();
    position.setX(float(position.x() + m_ballVelocityX * deltaTime * 5));
    scene->setBallPosition(position);
    position = scene->ballPosition();
    position.setY(float(position.y() + m_ballVelocityY * deltaTime * 5));
    scene->setBallPosition(position);

    double x = scene->ballPosition().x();
    double y = scene->ballPosition().y();
    const double oldX = x;
    const double oldY = y;
    bounceOffWall(x, m_ballVelocityX);
    bounceOffWall(y, m_ballVelocityY);
    // bounceOffWall() leaves values inside the field untouched, so this exact comparison is true
    // only after a correction.
    if (x != oldX || y != oldY)
        scene->setBallPosition(QVector3D(float(x), float(y), scene->ballPosition().z()));

    const QVector3D angles = scene->ballEulerAngles();
    // One full turn a second about x and three quarters of a turn about z.
    scene->setBallEulerAngles(QVector3D(float(angles.x() + 2 * std::numbers::pi * deltaTime), angles.y(),
                                        float(angles.z() + 1.5 * std::numbers::pi * deltaTime)));
}

void TrainingBallGameViewModel::spawnTarget()
{
    TrainingBallGameScene *scene = m_sceneView;
    if (!scene || !m_dependencies.randomReal)
        return;
    const QColor colour = QColor::fromRgbF(float(m_dependencies.randomReal(0.3, 1.0)),
                                           float(m_dependencies.randomReal(0.3, 1.0)),
                                           float(m_dependencies.randomReal(0.3, 1.0)), 1.0f);
    // The ranges lie inside the field, and z is 0 for each target. The colour channels start at
    // 0.3, which keeps targets from being nearly black.
    const double x = m_dependencies.randomReal(-6, 6);
    const double y = m_dependencies.randomReal(-4, 4);
    m_targetNodes.push_back(scene->addTarget(QVector3D(float(x), float(y), 0), float(targetRadius), colour));
}

void TrainingBallGameViewModel::clearTargets()
{
    if (TrainingBallGameScene *scene = m_sceneView) {
        for (TrainingBallGameScene::NodeId node : m_targetNodes)
            scene->removeTarget(node);
    }
    // The ids are forgotten even when there is no scene to remove them from.
    m_targetNodes.clear();
}

void TrainingBallGameViewModel::checkCollisions()
{
    TrainingBallGameScene *scene = m_sceneView;
    if (!scene || !scene->hasBall())
        return;
    const QVector3D ball = scene->ballPosition();
    std::vector<size_t> hits;
    for (size_t i = 0; i < m_targetNodes.size(); ++i) {
        const QVector3D target = scene->targetPosition(m_targetNodes[i]);
        if (ball.distanceToPoint(target) < hitDistance) {
            hits.push_back(i);
            // The combo rises before it is used, so two hits in one step from a combo of 0 score
            // 10 + 20 = 30. A step without hits does not lower it.
            ++m_combo;
            m_score += 10 * m_combo;
            showHitEffect(target);
        }
    }
    // Indices were collected in ascending order and are erased from the back, so with hits 1 and
    // 3, erasing 3 first leaves index 1 valid.
    for (auto index = hits.rbegin(); index != hits.rend(); ++index) {
        scene->removeTarget(m_targetNodes[*index]);
        m_targetNodes.erase(m_targetNodes.begin() + std::ptrdiff_t(*index));
    }
    if (!hits.empty())
        emit stateChanged();
}

void TrainingBallGameViewModel::showHitEffect(const QVector3D &position)
{
    TrainingBallGameScene *scene = m_sceneView;
    if (!scene)
        return;
    const TrainingBallGameScene::NodeId effect = scene->addHitEffect(position);
    if (!m_dependencies.scheduleAfter)
        return;
    // The scene may be destroyed before the delay ends, so the removal holds only a weak pointer
    // and the id.
    QPointer<TrainingBallGameScene> weakScene(scene);
    m_dependencies.scheduleAfter(hitEffectDuration, [weakScene, effect] {
        if (weakScene)
            weakScene->removeHitEffect(effect);
    });
}

void TrainingBallGameViewModel::handlePoses(const std::vector<Pose> &poses)
{
    // Hand positions are kept when nobody is detected, so the ball goes on being steered to the
    // last known point.
    if (poses.empty()) {
        m_detectedLandmarks.clear();
        emit stateChanged();
        return;
    }
    std::vector<LandmarkInfo> landmarks;
    // Only the first pose steers the game. A wrist missing from it keeps its previous position.
    for (const Pose::LandmarkInfo &landmark : poses.front().getUnifiedLandmarks()) {
        landmarks.push_back({landmark.name, landmark.x, landmark.y});
        const QPointF point(landmark.x, landmark.y);
        if (landmark.name == QLatin1String("left_wrist_1"))
            m_leftHandPos = point;
        else if (landmark.name == QLatin1String("right_wrist_1"))
            m_rightHandPos = point;
        else if (landmark.name == QLatin1String("nose"))
            m_nosePos = point;
    }
    m_detectedLandmarks = std::move(landmarks);
    emit stateChanged();
}

void TrainingBallGameViewModel::videoProcessingChain(VideoProcessingChain &, const std::vector<Pose> &didDetect,
                                                     const VideoFrame &)
{
    // The poses are copied into the posted step, which may run after the referenced vector is
    // gone.
    postToMainThread(this, [self = QPointer(this), poses = didDetect] {
        if (self)
            self->handlePoses(poses);
    });
}

void TrainingBallGameViewModel::videoProcessingChain(VideoProcessingChain &, const VisionRequestError &didFailWithError)
{
    // The text is taken out before posting, so the step needs neither the error object nor the
    // model.
    const QString description = QString::fromStdString(didFailWithError.what());
    postToMainThread([description] { qInfo().noquote() << QStringLiteral("Video processing error: ") + description; });
}

void TrainingBallGameViewModel::setGameOver(bool gameOver)
{
    // Ending the game this way makes updateGame() return early; the timer and the camera chain are
    // not stopped here.
    if (assignIfChanged(m_isGameOver, gameOver))
        emit stateChanged();
}

void TrainingBallGameViewModel::setShowCameraPreview(bool shown)
{
    if (assignIfChanged(m_showCameraPreview, shown))
        emit stateChanged();
}
