/*
 * Drives a follow-along game from two independent inputs that meet in scoreLivePose: camera
 * frames, which replace the live joints, and timer ticks during playback, which replace the target
 * joints. start() launches the recording's load and the camera side by side, and calibration
 * cannot finish before finishPoseLoad has stored the video's URL. completeCalibration is the one
 * step from calibration to gameplay: it fixes the scale factor, switches the mode and starts the
 * player, after which the same camera frames are scored instead of checked against the start
 * circle. m_videoContentRect is shared by both inputs and must have been laid out from the overlay
 * size before either can place a joint. stop() and the destructor let go of the player and the
 * camera.
 */
#include "followalong/FollowAlongGameViewModel.h"

#include "camera/CameraPreferences.h"
#include "camera/VideoCapture.h"
#include "gamehost/GameCameraList.h"
#include "levels/VideoGeometry.h"
#include "localization/Localized.h"
#include "pose/PipelineLatencyTracker.h"
#include "system/DiagnosticLine.h"
#include "system/MediaClock.h"
#include "system/PrivacySettingsPane.h"
#include "system/StandardSettings.h"
#include "threading/MainThread.h"
#include "support/AssignIfChanged.h"

#include <QHash>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcFollowAlongGame, "zadadur.followalong.FollowAlongGameViewModel", QtInfoMsg)

namespace {

// Times and distances come from a clock and from arithmetic in double precision; the inclusive
// boundaries (44 pt, 60 pt, 0.35 s, 0.7 s …) hold up to this much rounding.
constexpr double tolerance = 1e-9;

// The banners are text keys: they are stored and compared untranslated in m_bannerMessage, while
// the error texts go through localized() before they are stored.
const QString bodyNotInViewBanner = QStringLiteral("请全身入镜");
const QString danceWaitingBanner = QStringLiteral("将任意手腕移动到圆圈内并保持开始");
const QString heightNotMeasurableBanner = QStringLiteral("无法计算身高：请确保识别到眼睛和脚踝");
// What the screen says when the level cannot be played; the reader's or the player's own words go to the log.
const QString poseLoadFailedText = QStringLiteral("动作数据无法读取。");
const QString videoUnplayableText = QStringLiteral("视频无法播放。");

// These spellings must equal the keys that poses and recordings use, because joints are found by
// exact string lookup.
const QString leftWrist = QStringLiteral("left_wrist_1");
const QString rightWrist = QStringLiteral("right_wrist_1");
const QString leftShoulder = QStringLiteral("left_shoulder_1");
const QString rightShoulder = QStringLiteral("right_shoulder_1");
const QString leftHip = QStringLiteral("left_hip_1");
const QString rightHip = QStringLiteral("right_hip_1");
const QString neck = QStringLiteral("neck_1");
const QString root = QStringLiteral("root");

QPointF midpoint(QPointF a, QPointF b)
{
    return (a + b) / 2;
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The neck from the shoulders when it was not seen (only from both when `fromEitherShoulder` is
// false), and the root as the middle of the hips whenever both are seen.
void addDerivedJoints(JointPoints &joints, bool fromEitherShoulder)
{
    // A neck that was really seen wins over the estimate. With one shoulder missing, the other
    // shoulder's own position stands in if the caller allows it; with none, the neck stays absent.
    if (!joints.contains(neck)) {
        const auto left = joints.constFind(leftShoulder);
        const auto right = joints.constFind(rightShoulder);
        if (left != joints.cend() && right != joints.cend())
            joints.insert(neck, midpoint(*left, *right));
        else if (fromEitherShoulder && left != joints.cend())
            joints.insert(neck, *left);
        else if (fromEitherShoulder && right != joints.cend())
            joints.insert(neck, *right);
    }
    // Unlike the neck, an existing root is overwritten when both hips are there, so root and hips
    // agree. With a hip missing, whatever root was there stays.
    const auto left = joints.constFind(leftHip);
    const auto right = joints.constFind(rightHip);
    if (left != joints.cend() && right != joints.cend())
        joints.insert(root, midpoint(*left, *right));
}

// Collects the key of each joint from root to rightAnkle by counting through the enum, so it
// relies on those two being the first and last values of an unbroken run. Joints without a unified
// name are left out. The set is built on the first call and then reused.
const QSet<QString> &unifiedJointKeys()
{
    static const QSet<QString> keys = [] {
        QSet<QString> all;
        for (int joint = int(BodyJoint2D::root); joint <= int(BodyJoint2D::rightAnkle); ++joint) {
            if (const std::optional<QString> key = Pose::unifiedName(BodyJoint2D(joint)))
                all.insert(*key);
        }
        return all;
    }();
    return keys;
}

QVariantMap pointsVariant(const JointPoints &points)
{
    QVariantMap map;
    for (auto it = points.cbegin(); it != points.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

} // namespace

// Returns references to function-local statics, which is why the model can keep a plain pointer to
// its values for its whole life.
const FollowAlongGameValues &FollowAlongGameValues::of(CustomLevelGame game)
{
    static const FollowAlongGameValues dance{CustomLevelGame::dance, QStringLiteral("Dance.scalingEnabled"),
                                             QStringLiteral("Dance"),
                                             QStringLiteral("请全身入镜\n将任意手腕移动到圆圈内并保持开始"), true};
    static const FollowAlongGameValues kungFu{CustomLevelGame::kungFu, QStringLiteral("KungFu.scalingEnabled"),
                                              QStringLiteral("KungFu"), QStringLiteral("将任意手腕移动到圆圈内开始"),
                                              false};
    static const FollowAlongGameValues workout{CustomLevelGame::workout, QStringLiteral("Workout.scalingEnabled"),
                                               QStringLiteral("Workout"), QStringLiteral("将任意手腕移动到圆圈内开始"),
                                               false};
    switch (game) {
    case CustomLevelGame::dance:
        return dance;
    case CustomLevelGame::kungFu:
        return kungFu;
    case CustomLevelGame::workout:
        break;
    }
    // The workout values sit after the switch so that the function returns something for every
    // value of game, while the switch itself has no default and the compiler can still point out
    // an enumerator that is not handled.
    return workout;
}

// Matched by equality in registerComboHit: a combo flashes on reaching 5, 10 and 20, and a longer
// one does not flash again.
const QSet<int> &FollowAlongGameViewModel::comboFlashMilestones()
{
    static const QSet<int> milestones{5, 10, 20};
    return milestones;
}

const std::vector<QString> &FollowAlongGameViewModel::fallbackScoringLandmarks()
{
    static const std::vector<QString> names{QStringLiteral("left_wrist_1"), QStringLiteral("right_wrist_1"),
                                            QStringLiteral("left_ankle_1"), QStringLiteral("right_ankle_1")};
    return names;
}

FollowAlongGameViewModel::Dependencies FollowAlongGameViewModel::Dependencies::standard()
{
    Dependencies d;
    // The capture is created at modelFrameRate, 30 frames per second.
    d.makeVideoCapture = [] { return VideoCapture::create(modelFrameRate, true); };
    d.makeProcessingChain = [](std::shared_ptr<VideoCapture> capture, std::shared_ptr<PipelineLatencyTracker> tracker) {
        return VideoProcessingChain::create(std::move(capture), std::move(tracker));
    };
    d.availableCamerasProvider = [] { return getAllVideoDevices(); };
    d.authorizationStatusProvider = [] { return CameraAuthorization::status(); };
    d.requestAccessHandler = [](std::function<void(bool)> completion) {
        CameraAuthorization::requestAccess(std::move(completion));
    };
    d.mediaClock = [] { return currentMediaTime(); };
    d.makePlayer = makeFollowAlongVideoPlayer;
    d.videoGeometry = ::videoGeometry;
    return d;
}

FollowAlongGameViewModel::FollowAlongGameViewModel(CustomLevelGame game, PlayableLevel level,
                                                   Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_values(&FollowAlongGameValues::of(game))
    , m_dependencies(std::move(dependencies))
    , m_bannerMessage(m_values->initialBanner)
    , m_level(std::move(level))
    , m_previewSource(new CameraPreviewSource(this))
{
    // Names that are no joint key could never become targets: a level listing only such names scores
    // the wrists and ankles like a level listing none.
    for (const QString &name : m_level.landmarks) {
        // Level files may spell a joint differently, so the name is brought to its key before the
        // test. Names that come out equal collapse into one entry of the set.
        const QString key = canonicalJointName(name);
        if (unifiedJointKeys().contains(key))
            m_scoringLandmarkNames.insert(key);
    }
    if (m_scoringLandmarkNames.isEmpty()) {
        for (const QString &name : fallbackScoringLandmarks())
            m_scoringLandmarkNames.insert(name);
    }
    // Read once here; afterwards the status changes through handleAccessAnswer, and start()
    // decides by this stored value.
    m_authorizationStatus = m_dependencies.authorizationStatusProvider();
    // Scaling is on unless the player has switched it before: a missing setting leaves the
    // member's default of true instead of reading as false.
    const std::unique_ptr<QSettings> settings = openStandardSettings();
    if (settings->contains(m_values->scalingSettingKey))
        m_isScalingEnabled = settings->value(m_values->scalingSettingKey).toBool();

    // A quit ends the game while the window that shows its video is still whole: the screen itself goes
    // only in the window's teardown, and the window's end waits on a player still playing into it.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &FollowAlongGameViewModel::stop);
    // The interval alone is set here; the timer starts with the first player in startPlayback.
    // Ticks that find the video paused or still loading do nothing, so the last targets stay in
    // place.
    m_playbackTimer.setInterval(playbackTickMilliseconds);
    connect(&m_playbackTimer, &QTimer::timeout, this, [this] {
        if (m_player && m_player->isPlaying())
            handlePlaybackTick();
    });
}

FollowAlongGameViewModel::~FollowAlongGameViewModel()
{
    // The same teardown as stop() but without signals, since listeners should not be called for an
    // object that is going away. stopCamera also takes the model off the chain as its delegate,
    // which must happen while the model still exists.
    m_playbackTimer.stop();
    releasePlayer();
    stopCamera();
}

void FollowAlongGameViewModel::setShowCameraPreview(bool show)
{
    if (assignIfChanged(m_showCameraPreview, show))
        emit stateChanged();
}

void FollowAlongGameViewModel::setStartCircleCenter(QPointF center)
{
    if (assignIfChanged(m_startCircleCenter, center))
        emit pointsChanged();
}

// Stores the size without laying anything out: the rectangle follows at the next
// updateVideoContentRect, which gameplay also calls from updateTargets.
void FollowAlongGameViewModel::setOverlaySize(QSizeF size)
{
    if (assignIfChanged(m_overlaySize, size))
        emit stateChanged();
}

void FollowAlongGameViewModel::start()
{
    // The load runs in the background and the camera does not wait for it. The player can already
    // see the calibration picture meanwhile, but completeCalibration refuses to finish until the
    // load has delivered.
    loadPoseData();
    if (m_authorizationStatus == CameraAuthorizationStatus::authorized)
        startCamera();
    else
        requestCameraAccess();
}

void FollowAlongGameViewModel::requestCameraAccess()
{
    CameraAuthorization::requestAccessFor(this, m_dependencies.requestAccessHandler,
                                          [this](bool granted) { handleAccessAnswer(granted); });
}

void FollowAlongGameViewModel::handleAccessAnswer(bool granted)
{
    // The answer is stored and announced before the camera starts, so the screen learns of a
    // refusal as well, when no further step follows.
    m_authorizationStatus = granted ? CameraAuthorizationStatus::authorized : CameraAuthorizationStatus::denied;
    emit stateChanged();
    if (granted)
        startCamera();
}

// Can be called repeatedly, as it also runs when the application quits: a player or chain that is
// already gone is passed over. The score, the hit times and the mode are kept.
void FollowAlongGameViewModel::stop()
{
    m_playbackTimer.stop();
    // Let go without pausing first: a pause waits for the video pipeline to settle, which may need the
    // main thread this call holds.
    releasePlayer();
    if (m_chain)
        m_chain->stopProcessing();
    m_previewSource->setCapture(nullptr);
    m_videoCapture.reset();
    m_scorePopups.clear();
    // m_comboLastHit can stay as it is: with the count at 0 the next hit gives 1 whether it falls
    // inside the combo gap or after it.
    m_comboCount = 0;
    m_comboFlashAt.reset();
    emit stateChanged();
    emit scoreChanged();
}

// Switches whether the factor is applied, not the factor itself. handleDetectedPoses reads the
// flag on each gameplay frame, so a change shows with the next frame and switching back needs no
// new calibration.
void FollowAlongGameViewModel::toggleScaling()
{
    m_isScalingEnabled = !m_isScalingEnabled;
    const std::unique_ptr<QSettings> settings = openStandardSettings();
    settings->setValue(m_values->scalingSettingKey, m_isScalingEnabled);
    // Writes the setting out at once rather than at a later time of QSettings' choosing.
    settings->sync();
    emit stateChanged();
}

void FollowAlongGameViewModel::loadPoseData()
{
    // A result of an older load is dropped.
    const quint64 generation = ++m_poseLoadGeneration;
    m_isLoadingPoseData = true;
    emit stateChanged();
    // The worker carries this guarded pointer along without looking through it. It is tested and
    // used in the posted call on the main thread, where the model lives, so the model cannot
    // vanish between test and use.
    const QPointer<FollowAlongGameViewModel> weakSelf(this);
    (void)QtConcurrent::run([path = m_level.poseURL.toLocalFile(), weakSelf, generation] {
        std::shared_ptr<const VideoPoseData> data;
        std::optional<double> height;
        QString error;
        try {
            // The names become joint keys here, once, off the main thread. updateTargets depends
            // on it, because it compares landmark names with the scoring keys directly.
            data = std::make_shared<const VideoPoseData>(remapJointNames(VideoPoseData::fromFile(path)));
            height = videoReferenceHeight(*data);
        } catch (const std::exception &failure) {
            // The failure travels as text, since the exception ends with this block. Data that
            // stayed null is what tells finishPoseLoad that reading failed.
            error = QString::fromUtf8(failure.what());
        }
        postToMainThread([weakSelf, generation, data, height, error] {
            if (weakSelf && weakSelf->m_poseLoadGeneration == generation)
                weakSelf->finishPoseLoad(data, height, error);
        });
    });
}

void FollowAlongGameViewModel::finishPoseLoad(std::shared_ptr<const VideoPoseData> data, std::optional<double> height,
                                              const QString &error)
{
    // Cleared before the outcome is looked at, so the loading state also ends after a failure;
    // setErrorMessage then announces both changes with one signal.
    m_isLoadingPoseData = false;
    if (!data) {
        qCWarning(lcFollowAlongGame, "pose data of %s unreadable: %s", qUtf8Printable(m_level.poseURL.toString()),
                  qUtf8Printable(error));
        setErrorMessage(localized(poseLoadFailedText));
        return;
    }
    m_videoPoseData = std::move(data);
    m_videoReferenceHeight = height;
    // Setting the URL is what opens the way to gameplay: completeCalibration returns early while
    // it is empty, so a failed first load keeps the game in calibration.
    m_videoURL = m_level.videoURL;
    const std::optional<VideoGeometry> geometry = m_dependencies.videoGeometry(m_level.videoURL);
    // An unreadable video gives a zero size, and updateVideoContentRect then uses the whole
    // overlay in place of a fitted rectangle.
    const QSizeF shown = geometry ? geometry->rotatedSize() : QSizeF(0, 0);
    // A rotated size can carry negative sides; the layout needs plain lengths.
    m_videoSize = QSizeF(std::abs(shown.width()), std::abs(shown.height()));
    m_videoRotation = geometry ? geometry->rotationDegrees : 0;
    emit stateChanged();
}

void FollowAlongGameViewModel::stopCamera()
{
    // The chain is shared, so dropping this reference need not destroy it. Processing is stopped
    // and the delegate cleared first, so that a chain kept alive elsewhere no longer calls into
    // the model.
    if (m_chain) {
        m_chain->stopProcessing();
        m_chain->setDelegate(nullptr);
    }
    m_chain.reset();
    // The preview lets go before the model gives up its own reference to the capture.
    m_previewSource->setCapture(nullptr);
    m_videoCapture.reset();
}

void FollowAlongGameViewModel::startCamera()
{
    // The model's own access request and the permission cover may both start the camera: one capture
    // and one chain at a time.
    stopCamera();
    // The capture has to exist before refreshAvailableCameras, which hands a newly resolved camera
    // to it, and before the chain, which is built around it.
    m_videoCapture = m_dependencies.makeVideoCapture();
    m_previewSource->setCapture(m_videoCapture);
    // Both pictures of the camera face the player like a mirror, whichever way the camera faces.
    if (VideoPreviewLayer *layer = m_previewSource->layer())
        layer->setMirrored(true);
    refreshAvailableCameras();
    auto tracker = std::make_shared<PipelineLatencyTracker>(latencyWindowSize);
    m_chain = m_dependencies.makeProcessingChain(m_videoCapture, std::move(tracker));
    // The delegate is set before processing starts, so that no early result finds nobody
    // listening.
    m_chain->setDelegate(this);
    m_chain->startProcessing();
    emit stateChanged();
}

void FollowAlongGameViewModel::refreshAvailableCameras()
{
    m_availableCameras = m_dependencies.availableCamerasProvider();
    // A selection that is still listed is kept, so plugging in another camera does not override
    // the player's choice. The list itself may have changed, hence the signal.
    if (m_selectedCamera && m_availableCameras.contains(*m_selectedCamera)) {
        emit camerasChanged();
        return;
    }
    // Reached when nothing is selected yet or the selected camera has gone. With no camera left
    // the selection becomes empty and the capture is given a null device.
    m_selectedCamera = resolvePreferredOrBestCamera(m_availableCameras);
    if (m_videoCapture)
        m_videoCapture->setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : CaptureDevicePointer());
    emit camerasChanged();
}

QString FollowAlongGameViewModel::authorizationStatusName() const
{
    return CameraAuthorization::name(m_authorizationStatus);
}

void FollowAlongGameViewModel::openCameraPrivacySettings()
{
    PrivacySettingsPane::open(PrivacySettingsPane::cameraAnchor);
}

void FollowAlongGameViewModel::selectCamera(const QString &cameraId)
{
    // A true result is taken to mean that m_selectedCamera now holds the chosen camera: the next
    // line dereferences it without a test.
    if (!chooseGameCamera(m_availableCameras, cameraId, m_selectedCamera, m_videoCapture))
        return;
    CameraPreferences::setPreferredUniqueID(m_selectedCamera->id);
    emit camerasChanged();
}

void FollowAlongGameViewModel::updateVideoContentRect()
{
    // An overlay that has not been laid out yet, or has collapsed, keeps the previous rectangle,
    // so joints are not squeezed into a point.
    if (m_overlaySize.width() <= 1 || m_overlaySize.height() <= 1)
        return;
    const QRectF overlay(QPointF(0, 0), m_overlaySize);
    QRectF rect = overlay;
    // Calibration uses the whole overlay, as there the camera picture fills it. In gameplay the
    // video is letterboxed, and targets must fall on the picture and not on the bars beside it.
    if (m_mode == GameMode::gameplay && m_videoSize.width() > 0 && m_videoSize.height() > 0)
        rect = aspectFitRect(m_videoSize, overlay);
    // This runs on every tick that yields a recorded pose, so an unchanged rectangle must not
    // raise stateChanged about thirty times a second.
    if (rect == m_videoContentRect)
        return;
    m_videoContentRect = rect;
    emit stateChanged();
}

void FollowAlongGameViewModel::startPlayback(const QUrl &url)
{
    releasePlayer();
    m_player = m_dependencies.makePlayer(url);
    // Says that a player exists, not that a frame has been decoded.
    m_isVideoReady = true;
    // The player is ours and stops calling with its destruction.
    m_player->onPlaybackEnded = [this] { handlePlaybackEnded(); };
    // Both callbacks are in place before play(), so a failure during starting is already reported
    // here.
    m_player->onError = [this, url](const QString &text) { handlePlayerError(url, text); };
    m_playerRestarts = 0;
    m_playbackTimer.start();
    m_player->play();
    emit stateChanged();
}

void FollowAlongGameViewModel::releasePlayer()
{
    // Counted up even without a player, so that a restart queued by handlePlayerError recognises
    // that its player has been let go.
    ++m_playerGeneration;
    if (!m_player)
        return;
    // Cleared before the player is destroyed, so nothing it reports during its own teardown
    // reaches the model.
    m_player->onPlaybackEnded = nullptr;
    m_player->onError = nullptr;
    m_player.reset();
}

void FollowAlongGameViewModel::handlePlayerError(const QUrl &url, const QString &text)
{
    // With a limit of 2, the first and second errors each start the video again and the third
    // gives up with a message. The count goes back to 0 when the video plays to its end, so rare
    // failures in a long session do not add up.
    if (m_playerRestarts >= playerRestartLimit) {
        qCWarning(lcFollowAlongGame, "video %s unplayable: %s", qUtf8Printable(url.toString()), qUtf8Printable(text));
        setErrorMessage(localized(videoUnplayableText));
        return;
    }
    ++m_playerRestarts;
    printDiagnosticLine(QStringLiteral("[%1] Reference video failed (%2), starting it again")
                            .arg(m_values->consoleTag, text));
    // Not from inside the player's own error report.
    QMetaObject::invokeMethod(
        this,
        [this, generation = m_playerGeneration] {
            // The player may have been replaced before this queued call runs. An error at
            // generation 3 followed by a new player at generation 4 fails the comparison, and the
            // new player is left alone.
            if (m_player && generation == m_playerGeneration)
                m_player->restart();
        },
        Qt::QueuedConnection);
}

// Loops the video for as long as the game lasts; score, combo and cool-downs run on across the
// seam because they follow the media clock, not the video's time.
void FollowAlongGameViewModel::handlePlaybackEnded()
{
    if (!m_player)
        return;
    m_playerRestarts = 0;
    m_player->seekToStart();
    m_player->play();
}

void FollowAlongGameViewModel::handlePlaybackTick()
{
    if (m_player)
        updateTargets(m_player->currentTime());
}

std::optional<FrameData> FollowAlongGameViewModel::nearestPoseFrame(const VideoPoseData &data, double videoTime)
{
    const std::vector<FrameData> &frames = data.frames();
    if (frames.empty())
        return std::nullopt;
    // Binary search for the first frame at or after videoTime, or the last frame when the time
    // lies beyond the recording. With frames at 0, 0.5 and 1.0 and a time of 0.6, the middle frame
    // is too early and lo ends at 1.0.
    size_t lo = 0;
    size_t hi = frames.size() - 1;
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (videoTime > frames[mid].timestamp())
            lo = mid + 1;
        else
            hi = mid;
    }
    // The frame just before may be closer: for 0.6 the distances are 0.4 to 1.0 and 0.1 to 0.5, so
    // it steps back to 0.5. The comparison is strict, so 0.25, equally far from 0 and 0.5, stays
    // with 0.5.
    if (lo > 0 && std::abs(frames[lo].timestamp() - videoTime) > std::abs(frames[lo - 1].timestamp() - videoTime))
        --lo;
    return frames[lo];
}

std::optional<FrameData> FollowAlongGameViewModel::nearestPoseFrame(double videoTime) const
{
    if (!m_videoPoseData)
        return std::nullopt;
    return nearestPoseFrame(*m_videoPoseData, videoTime);
}

std::optional<double> FollowAlongGameViewModel::videoReferenceHeight(const VideoPoseData &data)
{
    // A long level has hundreds of thousands of landmarks but few distinct names: each name is made a
    // joint key once, and only the joints a body height reads are kept.
    static const QSet<QString> heightJoints{QStringLiteral("left_eye_1"), QStringLiteral("right_eye_1"),
                                            QStringLiteral("nose"), QStringLiteral("neck_1"),
                                            QStringLiteral("left_ankle_1"), QStringLiteral("right_ankle_1")};
    // Maps each raw name to its joint key, or to an empty optional when the height does not use
    // it, so names that are not needed are remembered too and not converted again.
    QHash<QString, std::optional<QString>> keys;
    std::optional<double> tallest;
    for (const FrameData &frame : data.frames()) {
        const std::optional<PoseDataRecord> pose = VideoPoseData::getPrimaryPose(frame);
        if (!pose)
            continue;
        JointPoints joints;
        for (const LandmarkData &landmark : pose->landmarks()) {
            // Written as a negated comparison so that a confidence that is not a number is skipped
            // as well.
            if (!(landmark.confidence() >= minimumLandmarkConfidence))
                continue;
            auto key = keys.constFind(landmark.name());
            if (key == keys.cend()) {
                const QString canonical = canonicalJointName(landmark.name());
                key = keys.insert(landmark.name(),
                                  heightJoints.contains(canonical) ? std::optional<QString>(canonical) : std::nullopt);
            }
            if (*key)
                joints.insert(**key, QPointF(landmark.x(), landmark.y()));
        }
        const std::optional<double> height = bodyHeight(joints);
        // The tallest frame counts, so that frames in which the performer bends or crouches do not
        // make the reference too small.
        if (height && (!tallest || *height > *tallest))
            tallest = height;
    }
    // A height of zero or less is reported as not measured, so callers never get a value that is
    // useless for a ratio.
    if (tallest && *tallest > 0)
        return tallest;
    return std::nullopt;
}

std::optional<double> FollowAlongGameViewModel::videoReferenceHeight() const
{
    if (!m_videoPoseData)
        return std::nullopt;
    return videoReferenceHeight(*m_videoPoseData);
}

QRectF FollowAlongGameViewModel::aspectFillRect(const QSizeF &content, const QRectF &container)
{
    if (!(container.width() > 0 && container.height() > 0 && content.width() > 0 && content.height() > 0))
        return QRectF();
    // The larger ratio covers both sides. Content of 1600 x 900 in a 900 x 900 container at the
    // origin has ratios 0.5625 and 1, so it keeps its size and lands at x = (900 - 1600) / 2 =
    // -350, y = 0, cropped by 350 on each side.
    const double scale = std::max(container.width() / content.width(), container.height() / content.height());
    const double width = content.width() * scale;
    const double height = content.height() * scale;
    return QRectF(container.x() + (container.width() - width) / 2, container.y() + (container.height() - height) / 2,
                  width, height);
}

void FollowAlongGameViewModel::videoProcessingChain(VideoProcessingChain &, const std::vector<Pose> &didDetect,
                                                    const VideoFrame &in)
{
    // Just the size is taken from the frame, so the posted call does not keep the picture alive.
    // An invalid frame gives a size without positive sides, and calibration then maps joints to
    // the plain content rectangle.
    const QSizeF frameSize = in.isValid() ? QSizeF(in.width(), in.height()) : QSizeF();
    postToMainThread(this, [this, poses = didDetect, frameSize] { handleDetectedPoses(poses, frameSize); });
}

void FollowAlongGameViewModel::videoProcessingChain(VideoProcessingChain &, const VisionRequestError &didFailWithError)
{
    // The text is built before posting, because the error is a reference that need not outlive
    // this call. Such errors are printed and the game goes on.
    const QString line = QStringLiteral("[%1] Video processing error: %2")
                             .arg(m_values->consoleTag, QString::fromUtf8(didFailWithError.what()));
    postToMainThread(this, [line] { printDiagnosticLine(line); });
}

void FollowAlongGameViewModel::handleDetectedPoses(const std::vector<Pose> &poses, QSizeF frameSize)
{
    if (poses.empty()) {
        // Nobody in view breaks a hold in progress, so the player has to begin it anew. In
        // gameplay the targets stay, and scoreLivePose finds no live joints to compare with them.
        m_livePoints.clear();
        if (m_mode == GameMode::calibration) {
            m_startCircleProgress = 0;
            m_startHoldBeganAt.reset();
        }
        emit pointsChanged();
        return;
    }
    // With several people in the picture the one covering the largest area plays; of equal areas
    // the first is kept.
    const Pose *pose = &poses.front();
    for (const Pose &candidate : poses) {
        if (candidate.area() > pose->area())
            pose = &candidate;
    }
    if (m_videoContentRect.width() <= 1 || m_videoContentRect.height() <= 1)
        return;

    // While calibrating the overlay shows the camera picture filling it, cropped.
    QRectF rect = m_videoContentRect;
    if (m_mode == GameMode::calibration && frameSize.width() > 0 && frameSize.height() > 0)
        rect = aspectFillRect(frameSize, m_videoContentRect);

    // The same joints in two systems: overlay points for drawing, the circle and scoring, and
    // unmirrored picture coordinates for measuring the body. In a rectangle at (-350, 0) of 1600 x
    // 900, the landmark (0.25, 0.75) lands at x = -350 + 1600 * 0.75 = 850 and y = 900 * 0.25 =
    // 225.
    JointPoints mapped;
    JointPoints normalized;
    for (const Pose::LandmarkInfo &landmark : pose->getUnifiedLandmarks()) {
        // Mirrored like the camera picture on screen.
        mapped.insert(landmark.name, QPointF(rect.left() + rect.width() * (1 - landmark.x),
                                             rect.top() + rect.height() * (1 - landmark.y)));
        normalized.insert(landmark.name, QPointF(landmark.x, landmark.y));
    }
    // One shoulder is good enough for a neck on screen, but the normalized set goes into the
    // height measurement, where a neck shifted to one side is not wanted.
    addDerivedJoints(mapped, true);
    addDerivedJoints(normalized, false);

    const double now = m_dependencies.mediaClock();
    if (m_mode == GameMode::calibration) {
        // Must come before updateCalibration, which may store the measured factor within this same
        // call; resetting afterwards would lose it.
        m_liveScaleFactor = 1;
        m_livePoints = mapped;
        m_currentNormalizedLivePoints = normalized;
        m_targetPoints.clear();
        emit pointsChanged();
        updateCalibration(mapped, normalized, now);
        // Even when this frame has just finished calibration it is not scored: its joints were
        // placed in the camera's rectangle, not the video's.
        return;
    }
    // The measured factor stays stored while scaling is off, and 1 leaves the joints where they
    // are.
    const double factor = m_isScalingEnabled ? m_liveScaleFactor : 1.0;
    m_livePoints = scalePointsAboutRoot(mapped, factor);
    emit pointsChanged();
    // Scoring runs on camera frames as well as on ticks, since either a moving player or a moving
    // target can bring the two together.
    scoreLivePose(now);
}

void FollowAlongGameViewModel::updateCalibration(const JointPoints &livePoints, const JointPoints &normalizedPoints,
                                                 double now)
{
    if (m_mode != GameMode::calibration)
        return;
    const bool holds = m_values->holdsWholeBodyToCalibrate;
    // For the game that holds, losing sight of a body part cancels the hold completely instead of
    // pausing it.
    if (holds && !missingBodyParts(normalizedPoints).isEmpty()) {
        m_startHoldBeganAt.reset();
        setProgress(0);
        setBanner(bodyNotInViewBanner);
        return;
    }
    setBanner(holds ? danceWaitingBanner : m_values->initialBanner);

    // One start time serves both wrists, so changing hands inside the circle does not interrupt
    // the hold as long as one wrist is in it on each frame.
    for (const QString &wrist : {leftWrist, rightWrist}) {
        const auto point = livePoints.constFind(wrist);
        if (point == livePoints.cend() || distance(*point, m_startCircleCenter) > startCircleRadius + tolerance)
            continue;
        if (!holds) {
            setProgress(1);
            completeCalibration(normalizedPoints);
            return;
        }
        if (!m_startHoldBeganAt)
            m_startHoldBeganAt = now;
        // A hold begun at 10.0 stands at 0.35 / 0.7 = 0.5 at 10.35. At 10.7 rounding may leave the
        // result a hair under 1, which the tolerance below accepts as complete.
        const double progress = std::clamp((now - *m_startHoldBeganAt) / holdSeconds, 0.0, 1.0);
        if (progress < 1 - tolerance) {
            setProgress(progress);
            return;
        }
        // Cleared before completing, because completion can be refused when the height or the
        // recording is missing. The next frame then begins a fresh hold instead of completing
        // again at once.
        m_startHoldBeganAt.reset();
        setProgress(1);
        completeCalibration(normalizedPoints);
        return;
    }
    // Reached when neither wrist is seen inside the circle.
    m_startHoldBeganAt.reset();
    setProgress(0);
}

void FollowAlongGameViewModel::completeCalibration(const JointPoints &normalizedPoints)
{
    // Without a loaded recording there is nothing to play, so the game stays in calibration and a
    // later frame tries again.
    if (m_mode != GameMode::calibration || !m_videoURL)
        return;
    // Our frames are upright, so the player's height runs along y, as the performer's does.
    const std::optional<double> height = bodyHeight(normalizedPoints);
    const bool measured = height && *height > 0;
    double factor = 1;
    if (!measured) {
        // The game that holds insists on a measured height and keeps calibrating; the others go on
        // with a factor of 1.
        if (m_values->holdsWholeBodyToCalibrate) {
            setBanner(heightNotMeasurableBanner);
            return;
        }
        m_playerReferenceHeight.reset();
    } else {
        m_playerReferenceHeight = height;
        // Measures the recording here when the load brought no height; this scan runs on the main
        // thread.
        if (!m_videoReferenceHeight)
            m_videoReferenceHeight = videoReferenceHeight();
        // Brings the player to the performer's size. Heights of 0.6 for the performer and 0.4 for
        // the player give 1.5; a player of 0.3 would give 2.0 and is held at 1.8, and the lower
        // bound is 0.6.
        if (m_videoReferenceHeight && *m_videoReferenceHeight > 0)
            factor = std::clamp(*m_videoReferenceHeight / *height, minimumScale, maximumScale);
    }
    m_liveScaleFactor = factor;
    // The mode changes before the layout below, because updateVideoContentRect fits the video only
    // in gameplay; the other order would leave the camera's rectangle for the first targets.
    m_mode = GameMode::gameplay;
    m_showBanner = false;
    emit stateChanged();
    updateVideoContentRect();
    startPlayback(*m_videoURL);
}

void FollowAlongGameViewModel::updateTargets(double videoTime)
{
    if (m_mode != GameMode::gameplay || !m_videoPoseData)
        return;
    // When the recording has no frame or no pose for this moment, the function returns with the
    // previous targets still in place.
    const std::optional<FrameData> frame = nearestPoseFrame(videoTime);
    if (!frame)
        return;
    const std::optional<PoseDataRecord> pose = VideoPoseData::getPrimaryPose(*frame);
    if (!pose)
        return;
    // The overlay may have been resized since the last tick, so the layout is brought up to date
    // before any target is placed.
    updateVideoContentRect();
    const QRectF rect = m_videoContentRect;
    if (rect.width() <= 1 || rect.height() <= 1)
        return;
    // Built from nothing on each call, so a joint that this frame lacks or saw too faintly stops
    // being a target.
    JointPoints targets;
    for (const LandmarkData &landmark : pose->landmarks()) {
        if (landmark.confidence() < minimumLandmarkConfidence)
            continue;
        // The recording's names were made joint keys when it was loaded.
        if (!m_scoringLandmarkNames.contains(landmark.name()))
            continue;
        // Not mirrored, unlike the live joints: the video is shown as recorded. In a rectangle at
        // (100, 0) of 800 x 600, the landmark (0.25, 0.75) lands at x = 300 and y = 150.
        targets.insert(landmark.name(),
                       QPointF(rect.left() + rect.width() * landmark.x(), rect.top() + rect.height() * (1 - landmark.y())));
    }
    m_targetPoints = std::move(targets);
    emit pointsChanged();
    scoreLivePose(m_dependencies.mediaClock());
}

void FollowAlongGameViewModel::scoreLivePose(double now)
{
    if (m_mode != GameMode::gameplay || m_targetPoints.isEmpty() || m_livePoints.isEmpty())
        return;
    // Live joints are grouped by base name, so each one that shares the target's base name may hit
    // it, and the nearest of them decides.
    const auto groups = groupPointsByBaseJointName(m_livePoints);
    bool scored = false;
    for (auto target = m_targetPoints.cbegin(); target != m_targetPoints.cend(); ++target) {
        const auto candidates = groups.constFind(baseJointName(target.key()));
        if (candidates == groups.cend())
            continue;
        double nearest = std::numeric_limits<double>::infinity();
        for (const auto &[name, point] : *candidates)
            nearest = std::min(nearest, distance(point, target.value()));
        if (nearest > hitRadius + tolerance)
            continue;
        // The cool-down belongs to one target joint and does not block the others. After a hit at
        // 10.0 a match at 10.2 is ignored and one at 10.35 counts again, so a joint resting on its
        // target keeps scoring at that pace.
        const auto last = m_lastScoredAtByName.constFind(target.key());
        if (last != m_lastScoredAtByName.cend() && now - *last < coolDownSeconds - tolerance)
            continue;
        m_lastScoredAtByName.insert(target.key(), now);
        ++m_score;
        m_hitTimestamps.insert(target.key(), now);
        addScorePopup(target.key(), target.value(), now);
        registerComboHit(now);
        scored = true;
    }
    // One signal for all hits of the pass, sent after the loop so that no listener runs while the
    // targets are being walked.
    if (scored)
        emit scoreChanged();
}

void FollowAlongGameViewModel::addScorePopup(const QString &name, QPointF anchor, double now)
{
    auto existing = m_scorePopups.find(name);
    // Each hit extends the window, so hits at 10.0, 10.5 and 11.1 share one pop-up with a count of
    // 3. One at 12.0 comes 0.9 s later and replaces the entry with a new id and a count of 1,
    // which lets the screen tell it from the old one.
    if (existing != m_scorePopups.end() && now - existing->lastHitAt <= popupMergeSeconds + tolerance) {
        ++existing->count;
        existing->lastHitAt = now;
        existing->anchor = anchor;
    } else {
        m_scorePopups.insert(name, FollowAlongScorePopup{QUuid::createUuid(), name, anchor, 1, now});
    }
    // Expired entries of all joints are cleared here, and thus when a hit arrives; between hits
    // they remain in the map. The entry just touched has age 0 and survives.
    m_scorePopups.removeIf([now](const auto &entry) {
        return now - entry.value().lastHitAt >= popupLifetimeSeconds - tolerance;
    });
}

// Called once per joint hit, so two joints hit in the same pass add 2. The gap of 1.5 s is
// measured from the previous hit, not from the combo's beginning.
void FollowAlongGameViewModel::registerComboHit(double now)
{
    if (now - m_comboLastHit > comboGapSeconds + tolerance)
        m_comboCount = 1;
    else
        ++m_comboCount;
    m_comboLastHit = now;
    // The value and time stay after the flash, and the screen can work out its age from the time;
    // stop() clears the time.
    if (comboFlashMilestones().contains(m_comboCount)) {
        m_comboFlashValue = m_comboCount;
        m_comboFlashAt = now;
    }
}

void FollowAlongGameViewModel::setBanner(const QString &key)
{
    // Calibration sets the banner on each frame, so an unchanged visible one must not signal. A
    // hidden banner with the same key is shown again.
    if (m_bannerMessage == key && m_showBanner)
        return;
    m_bannerMessage = key;
    m_showBanner = true;
    emit stateChanged();
}

void FollowAlongGameViewModel::setProgress(double progress)
{
    if (assignIfChanged(m_startCircleProgress, progress))
        emit pointsChanged();
}

void FollowAlongGameViewModel::setErrorMessage(const QString &text)
{
    m_errorMessage = text;
    emit stateChanged();
}

QVariantList FollowAlongGameViewModel::availableCamerasVariant() const
{
    QVariantList cameras;
    for (const CameraDeviceInfo &camera : m_availableCameras)
        cameras.append(QVariantMap{{QStringLiteral("id"), camera.id}, {QStringLiteral("name"), camera.name}});
    return cameras;
}

QVariantMap FollowAlongGameViewModel::targetPointsVariant() const
{
    return pointsVariant(m_targetPoints);
}

QVariantMap FollowAlongGameViewModel::livePointsVariant() const
{
    return pointsVariant(m_livePoints);
}

QVariantMap FollowAlongGameViewModel::hitTimestampsVariant() const
{
    QVariantMap map;
    for (auto it = m_hitTimestamps.cbegin(); it != m_hitTimestamps.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

QVariantList FollowAlongGameViewModel::scorePopupsVariant() const
{
    QVariantList popups;
    // The map is walked in key order, so the list is sorted by joint name and not by the time of
    // the hits.
    for (const FollowAlongScorePopup &popup : m_scorePopups) {
        popups.append(QVariantMap{{QStringLiteral("id"), popup.id.toString(QUuid::WithoutBraces)},
                                  {QStringLiteral("name"), popup.name},
                                  {QStringLiteral("anchor"), popup.anchor},
                                  {QStringLiteral("count"), popup.count},
                                  {QStringLiteral("lastHitAt"), popup.lastHitAt}});
    }
    return popups;
}

QVariant FollowAlongGameViewModel::comboFlashAtVariant() const
{
    // An empty variant means that no milestone was reached since the start or the last stop().
    return m_comboFlashAt ? QVariant(*m_comboFlashAt) : QVariant();
}

// Delegates to the constructor below with the machine's own camera, clock and player; the other
// overload takes them from outside. The Kung Fu and Work out classes are built the same way.
DanceGameViewModel::DanceGameViewModel(PlayableLevel level, QObject *parent)
    : DanceGameViewModel(std::move(level), Dependencies::standard(), parent)
{
}

DanceGameViewModel::DanceGameViewModel(PlayableLevel level, Dependencies dependencies, QObject *parent)
    : FollowAlongGameViewModel(CustomLevelGame::dance, std::move(level), std::move(dependencies), parent)
{
}

KungFuGameViewModel::KungFuGameViewModel(PlayableLevel level, QObject *parent)
    : KungFuGameViewModel(std::move(level), Dependencies::standard(), parent)
{
}

KungFuGameViewModel::KungFuGameViewModel(PlayableLevel level, Dependencies dependencies, QObject *parent)
    : FollowAlongGameViewModel(CustomLevelGame::kungFu, std::move(level), std::move(dependencies), parent)
{
}

WorkoutGameViewModel::WorkoutGameViewModel(PlayableLevel level, QObject *parent)
    : WorkoutGameViewModel(std::move(level), Dependencies::standard(), parent)
{
}

// Like its two siblings, it adds just the game's value, which picks the row of
// FollowAlongGameValues that the shared base class runs on.
WorkoutGameViewModel::WorkoutGameViewModel(PlayableLevel level, Dependencies dependencies, QObject *parent)
    : FollowAlongGameViewModel(CustomLevelGame::workout, std::move(level), std::move(dependencies), parent)
{
}
