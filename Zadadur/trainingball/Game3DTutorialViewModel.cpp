/*
 * Turns camera poses into progress through the tutorial's steps. start() connects capture, preview
 * and chain; the chain's poses are posted to the main thread, where handlePoses picks one body,
 * handle tracks whether anybody is in view, and evaluate compares joints with the current step's
 * circles. The circles shown depend on pose presence, completion and step index, so
 * updateActiveTargets has to run after a change to one of these. QML hears of changes through
 * stateChanged.
 */
#include "trainingball/Game3DTutorialViewModel.h"

#include "trainingball/Game3DGameViewModel.h"
#include "trainingball/TrainingBallCamera.h"

#include "camera/VideoCapture.h"
#include "localization/Localized.h"
#include "threading/MainThread.h"

#include <QDebug>
#include <QPointer>

#include <cmath>

namespace {
const QString standHereKey = QStringLiteral("请站在屏幕前 2 米左右，确保全身在画面中");
const QString allDoneKey = QStringLiteral("全部完成，点击开始");
// A point exactly on the rim must touch although mirroring (1 − x) leaves a rounding error behind.
constexpr double rimTolerance = 1e-9;
} // namespace

Game3DTutorialViewModel::Dependencies Game3DTutorialViewModel::Dependencies::standard()
{
    Dependencies d;
    d.makeVideoCapture = [] { return makeTrainingBallCapture(); };
    d.makeProcessingChain = makeTrainingBallChain;
    d.availableCameras = [] { return getAllVideoDevices(); };
    d.resolveCamera = [](const QList<CameraDeviceInfo> &cameras) { return resolvePreferredOrBestCamera(cameras); };
    return d;
}

const std::vector<TutorialTargetID> &Game3DTutorialViewModel::allTargetIDs()
{
    static const std::vector<TutorialTargetID> ids{TutorialTargetID::leftTop, TutorialTargetID::rightTop,
                                                   TutorialTargetID::rightBottom, TutorialTargetID::leftBottom};
    return ids;
}

QString Game3DTutorialViewModel::targetName(TutorialTargetID id)
{
    return rawValueText(id);
}

Game3DTutorialViewModel::Game3DTutorialViewModel(QObject *parent)
    : Game3DTutorialViewModel(Dependencies::standard(), parent)
{
}

Game3DTutorialViewModel::Game3DTutorialViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_instructionText(localized(standHereKey))
    , m_previewSource(new CameraPreviewSource(this))
{
    // The joints carry the swapped names that landmarksAsShown produces, not the detector's. A
    // detected left wrist at (0.8, 0.7) is looked up as the right wrist at (0.2, 0.7), the centre
    // of leftTop.
    m_targetDefinitions = {
        {TutorialTargetID::leftTop, {TutorialTargetID::leftTop, BodyJoint2D::rightWrist, {0.2, 0.7}}},
        {TutorialTargetID::rightTop, {TutorialTargetID::rightTop, BodyJoint2D::leftWrist, {0.8, 0.7}}},
        {TutorialTargetID::rightBottom, {TutorialTargetID::rightBottom, BodyJoint2D::leftAnkle, {0.75, 0.1}}},
        {TutorialTargetID::leftBottom, {TutorialTargetID::leftBottom, BodyJoint2D::rightAnkle, {0.25, 0.1}}},
    };
    // hasCameraSession is read from the preview source, so its changes must be passed on; stop()
    // relies on this, as it emits nothing itself.
    connect(m_previewSource, &CameraPreviewSource::captureChanged, this, &Game3DTutorialViewModel::stateChanged);
}

Game3DTutorialViewModel::~Game3DTutorialViewModel()
{
    // The delegate is cleared before stopping, so the chain, which is shared and may outlive this
    // model, has no pointer to a destroyed object to call.
    if (m_videoProcessingChain) {
        m_videoProcessingChain->setDelegate(nullptr);
        m_videoProcessingChain->stopProcessing();
    }
}

const std::vector<TutorialStep> &Game3DTutorialViewModel::steps() const
{
    // Built on first use and then kept, so the texts stay in the language that was active at that
    // moment. evaluate and updateActiveTargets hold references into this list, which is safe
    // because it is not rebuilt.
    if (!m_steps) {
        using T = TutorialTargetID;
        m_steps = std::vector<TutorialStep>{
            {localized(QStringLiteral("左手碰触左上圆")), {T::leftTop}},
            {localized(QStringLiteral("右手碰触右上圆")), {T::rightTop}},
            {localized(QStringLiteral("右脚碰触右下圆")), {T::rightBottom}},
            {localized(QStringLiteral("左脚碰触左下圆")), {T::leftBottom}},
            {localized(QStringLiteral("双手同时触碰上方两个圆")), {T::leftTop, T::rightTop}},
            {localized(QStringLiteral("双脚同时触碰下方两个圆")), {T::leftBottom, T::rightBottom}},
        };
    }
    return *m_steps;
}

void Game3DTutorialViewModel::start()
{
    // stop() keeps the capture, so calling start() after it also returns here. A new run of the
    // tutorial needs a new model.
    if (m_videoCapture || !m_dependencies.makeVideoCapture)
        return;
    m_videoCapture = m_dependencies.makeVideoCapture();
    if (!m_videoCapture)
        return;
    const QList<CameraDeviceInfo> cameras =
        m_dependencies.availableCameras ? m_dependencies.availableCameras() : QList<CameraDeviceInfo>{};
    const std::optional<CameraDeviceInfo> camera =
        m_dependencies.resolveCamera ? m_dependencies.resolveCamera(cameras) : std::nullopt;
    // Without a resolved camera the capture gets no preference and the tutorial still starts.
    if (camera)
        m_videoCapture->setPreferredCameraDevice(camera->device);

    m_previewSource->setCapture(m_videoCapture);
    // The targets are placed for a mirrored picture, whichever way the camera faces.
    if (VideoPreviewLayer *layer = m_previewSource->layer())
        layer->setMirrored(true);

    if (m_dependencies.makeProcessingChain) {
        m_videoProcessingChain = m_dependencies.makeProcessingChain(m_videoCapture);
        if (m_videoProcessingChain) {
            // The delegate is set before processing starts, so the first results already have a
            // receiver.
            m_videoProcessingChain->setDelegate(this);
            m_videoProcessingChain->startProcessing();
        }
    }

    // Poses reported since startProcessing are still waiting for a later main-thread turn, so this
    // reset cannot wipe out progress.
    m_tutorialCompleted = false;
    m_activeStepIndex = 0;
    m_hasPoseInFrame = false;
    updateActiveTargets();
    // Shows the first step's text although nobody has been seen yet; the first frame without a
    // pose puts the stand-here text back.
    updateInstructionText();
    emit stateChanged();
}

void Game3DTutorialViewModel::stop()
{
    if (m_videoProcessingChain)
        m_videoProcessingChain->stopProcessing();
    m_previewSource->setCapture(nullptr);
}

void Game3DTutorialViewModel::releaseCamera()
{
    // Comes first, so that session work caused by stopping is already pending when the callback
    // below is queued behind it.
    stop();
    if (!m_videoCapture) {
        emit cameraReleased();
        return;
    }
    // The model may be destroyed while the capture is still finishing; the signal is then dropped.
    QPointer<Game3DTutorialViewModel> self(this);
    m_videoCapture->performAfterPendingSessionOperations([self] {
        if (self)
            emit self->cameraReleased();
    });
}

void Game3DTutorialViewModel::videoProcessingChain(VideoProcessingChain &, const std::vector<Pose> &didDetect,
                                                   const VideoFrame &)
{
    // The poses are copied because the task runs after this callback has returned, when the
    // chain's vector may no longer exist.
    postToMainThread(this, [self = QPointer(this), poses = didDetect] {
        if (self)
            self->handlePoses(poses);
    });
}

void Game3DTutorialViewModel::videoProcessingChain(VideoProcessingChain &, const VisionRequestError &didFailWithError)
{
    const QString description = QString::fromStdString(didFailWithError.what());
    // An error is only logged: step, instruction and circles stay as they are, and the next poses
    // carry on from there.
    postToMainThread(
        [description] { qInfo().noquote() << QStringLiteral("[Tutorial] Video processing error: ") + description; });
}

void Game3DTutorialViewModel::handlePoses(const std::vector<Pose> &poses)
{
    const Pose *largest = nullptr;
    for (const Pose &pose : poses) {
        if (!largest || pose.area() > largest->area())
            largest = &pose;
    }
    // A frame without poses is passed on as nullopt rather than skipped, since that is how handle
    // learns that the player has left the picture.
    handle(largest ? std::optional<Pose>(*largest) : std::nullopt);
}

void Game3DTutorialViewModel::handle(const std::optional<Pose> &pose)
{
    // Losing the body hides the circles but keeps m_activeStepIndex, so a player who returns
    // resumes at the same step. The flag is cleared before updateActiveTargets because that method
    // reads it.
    if (!pose) {
        m_hasPoseInFrame = false;
        updateActiveTargets();
        publish(m_instructionText, localized(standHereKey));
        emit stateChanged();
        return;
    }
    // Only the first pose after an absence needs this, to bring the circles back. Unless the
    // tutorial is complete, the same pose then goes on to evaluate, which replaces the stand-here
    // text.
    if (!m_hasPoseInFrame) {
        m_hasPoseInFrame = true;
        updateActiveTargets();
        emit stateChanged();
    }
    if (!m_tutorialCompleted)
        evaluate(*pose);
}

std::vector<Pose::LandmarkInfo> Game3DTutorialViewModel::landmarksAsShown(const Pose &pose)
{
    std::vector<Pose::LandmarkInfo> landmarks = pose.getPublicLandmarkInfos();
    for (Pose::LandmarkInfo &landmark : landmarks) {
        // Name and x must change together. With x alone mirrored, each circle would wait for the
        // hand or foot of the other side. The mirroring is horizontal, so y stays.
        landmark.name = Game3DGameViewModel::mirroredJointName(landmark.name);
        landmark.x = 1.0 - landmark.x;
    }
    return landmarks;
}

void Game3DTutorialViewModel::evaluate(const Pose &pose)
{
    const std::vector<TutorialStep> &allSteps = steps();
    // handle stops calling once the tutorial is complete, so this branch serves direct calls; it
    // also keeps the index below within the list.
    if (m_activeStepIndex >= int(allSteps.size())) {
        m_tutorialCompleted = true;
        updateInstructionText();
        emit stateChanged();
        return;
    }
    const TutorialStep &step = allSteps[size_t(m_activeStepIndex)];
    const std::vector<Pose::LandmarkInfo> landmarks = landmarksAsShown(pose);

    // Every circle of the step must be touched in this one pose; one missing joint or one miss
    // fails it. Touches from earlier frames are not remembered, which is what makes the two-circle
    // steps simultaneous.
    bool touched = true;
    for (TutorialTargetID id : step.targets) {
        const auto definition = m_targetDefinitions.find(id);
        if (definition == m_targetDefinitions.end()) {
            touched = false;
            break;
        }
        const QString jointName = bodyJointKeyText(definition->second.joint);
        // Either name may contain the other, so a landmark name with extra text around the joint's
        // key still matches. The first match in landmark order is used.
        const auto landmark = std::find_if(landmarks.begin(), landmarks.end(), [&](const Pose::LandmarkInfo &l) {
            return l.name.contains(jointName) || jointName.contains(l.name);
        });
        if (landmark == landmarks.end()) {
            touched = false;
            break;
        }
        const QPointF target = definition->second.normalizedPoint;
        // Measured in normalized units, with x and y weighing the same whatever the picture's
        // proportions. For leftTop at (0.2, 0.7), a wrist at (0.26, 0.78) is 0.10 away and
        // touches; one at (0.29, 0.82) is 0.15 away and misses.
        const double distance = std::hypot(landmark->x - target.x(), landmark->y - target.y());
        if (distance > detectionThreshold + rimTolerance) {
            touched = false;
            break;
        }
    }

    if (!touched) {
        // A plain assignment is enough here, as stateChanged is emitted below in either case.
        m_instructionText = localizedFormat(QStringLiteral("请将%@移动到绿色圆形"), targetDescription(step.targets));
        updateActiveTargets();
        emit stateChanged();
        return;
    }

    // Index and completion flag must both be settled before updateActiveTargets reads them.
    // Finishing the last step, index 5, makes the index 6, the size of the list, and completes the
    // tutorial.
    ++m_activeStepIndex;
    if (m_activeStepIndex >= int(allSteps.size())) {
        m_tutorialCompleted = true;
        m_instructionText = localized(allDoneKey);
    } else {
        m_instructionText =
            localizedFormat(QStringLiteral("完成！继续：%@"), allSteps[size_t(m_activeStepIndex)].instruction);
    }
    updateActiveTargets();
    emit stateChanged();
}

QString Game3DTutorialViewModel::targetDescription(const std::vector<TutorialTargetID> &ids) const
{
    QStringList names;
    for (TutorialTargetID id : ids) {
        if (const auto definition = m_targetDefinitions.find(id); definition != m_targetDefinitions.end())
            names.append(displayName(definition->second.joint));
    }
    return names.join(QStringLiteral("、"));
}

QString Game3DTutorialViewModel::displayName(BodyJoint2D joint)
{
    // Left and right are crossed on purpose: the joints carry mirrored names, so the "right" wrist
    // is announced as the player's left hand. Joints without a case here show their raw key.
    switch (joint) {
    case BodyJoint2D::rightWrist:
        return localized(QStringLiteral("左手"));
    case BodyJoint2D::leftWrist:
        return localized(QStringLiteral("右手"));
    case BodyJoint2D::leftAnkle:
        return localized(QStringLiteral("右脚"));
    case BodyJoint2D::rightAnkle:
        return localized(QStringLiteral("左脚"));
    default:
        return bodyJointKeyText(joint);
    }
}

void Game3DTutorialViewModel::updateActiveTargets()
{
    const std::vector<TutorialStep> &allSteps = steps();
    std::vector<TutorialTargetID> active;
    if (m_hasPoseInFrame && !m_tutorialCompleted && m_activeStepIndex < int(allSteps.size())) {
        const std::vector<TutorialTargetID> &wanted = allSteps[size_t(m_activeStepIndex)].targets;
        // Walking allTargetIDs rather than the step's own list fixes the order: the last step
        // names leftBottom first, yet rightBottom comes first in the result. A steady order also
        // lets publish recognise an unchanged list.
        for (TutorialTargetID id : allTargetIDs()) {
            if (std::find(wanted.begin(), wanted.end(), id) != wanted.end())
                active.push_back(id);
        }
    }
    publish(m_activeTargetIDs, active);
}

void Game3DTutorialViewModel::updateInstructionText()
{
    const std::vector<TutorialStep> &allSteps = steps();
    QString text;
    if (m_tutorialCompleted)
        text = localized(allDoneKey);
    else if (m_activeStepIndex < int(allSteps.size()))
        text = allSteps[size_t(m_activeStepIndex)].instruction;
    publish(m_instructionText, text);
}

QStringList Game3DTutorialViewModel::activeTargetNames() const
{
    QStringList names;
    for (TutorialTargetID id : m_activeTargetIDs)
        names.append(targetName(id));
    return names;
}

QVariantList Game3DTutorialViewModel::targetList() const
{
    QVariantList list;
    for (TutorialTargetID id : allTargetIDs()) {
        // at() throws for an id without a definition, so a new target must be added to
        // m_targetDefinitions as well as to allTargetIDs.
        const TutorialTarget &target = m_targetDefinitions.at(id);
        list.append(QVariantMap{{QStringLiteral("id"), targetName(id)},
                                {QStringLiteral("x"), target.normalizedPoint.x()},
                                {QStringLiteral("y"), target.normalizedPoint.y()}});
    }
    return list;
}
