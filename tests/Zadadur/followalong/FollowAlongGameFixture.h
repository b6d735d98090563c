#pragma once
// What the follow-along game model tests share: a player that plays nothing and whose position the test
// sets, a media clock the test moves, live poses built from named joints, pose recordings written to a
// temporary folder, and chain deliveries handed to the model as its chain would hand them.
#include "TestEnvironment.h"
#include "camera/CameraPreferences.h"
#include "camera/VideoCapture.h"
#include "fakes/ScriptedCamera.h"
#include "fakes/ScriptedDetectors.h"
#include "followalong/FollowAlongGameViewModel.h"
#include "localization/LocalizationManager.h"
#include "pose/PipelineLatencyTracker.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

class FakeVideoPlayer final : public FollowAlongVideoPlaying
{
public:
    explicit FakeVideoPlayer(QStringList *log) : m_log(log) {}
    ~FakeVideoPlayer() override { *m_log << QStringLiteral("close"); }
    void play() override { *m_log << QStringLiteral("play"); }
    void pause() override { *m_log << QStringLiteral("pause"); }
    void seekToStart() override { *m_log << QStringLiteral("seek 0"); }
    void restart() override { *m_log << QStringLiteral("restart"); }
    // Never playing as far as the model's own ticks go: the tests tick by hand.
    bool isPlaying() const override { return false; }
    double currentTime() const override { return time; }

    double time = 0;

private:
    QStringList *m_log;
};

// Runs what the model posted to the main thread.
inline void runPosted()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A pose from unified joint keys at normalized points (origin lower left).
inline Pose livePose(const std::map<QString, QPointF> &joints)
{
    BodyPoseObservation observation;
    observation.confidence = 0.9f;
    for (const auto &[name, point] : joints) {
        for (int joint = int(BodyJoint2D::root); joint <= int(BodyJoint2D::rightAnkle); ++joint) {
            if (Pose::unifiedName(BodyJoint2D(joint)) == name)
                observation.points[BodyJoint2D(joint)] = {point, 0.9f};
        }
    }
    return *Pose::fromObservation(observation);
}

// A whole standing body, eyes at `eyeY` and ankles at `ankleY`, with joints moved where a case puts them.
inline std::map<QString, QPointF> standingBody(double eyeY = 0.9, double ankleY = 0.1,
                                               std::map<QString, QPointF> moved = {})
{
    std::map<QString, QPointF> body{
        {"nose", {0.5, eyeY - 0.02}},          {"left_eye_1", {0.52, eyeY}},          {"right_eye_1", {0.48, eyeY}},
        {"left_shoulder_1", {0.6, 0.72}},      {"right_shoulder_1", {0.4, 0.72}},     {"left_elbow_1", {0.65, 0.6}},
        {"right_elbow_1", {0.35, 0.6}},        {"left_wrist_1", {0.7, 0.5}},          {"right_wrist_1", {0.3, 0.5}},
        {"left_hip_1", {0.55, 0.45}},          {"right_hip_1", {0.45, 0.45}},         {"left_knee_1", {0.55, 0.28}},
        {"right_knee_1", {0.45, 0.28}},        {"left_ankle_1", {0.55, ankleY}},      {"right_ankle_1", {0.45, ankleY}},
    };
    for (const auto &[name, point] : moved)
        body[name] = point;
    return body;
}

inline PoseDataRecord recordedPose(const std::map<QString, QPointF> &joints, float confidence = 0.9f)
{
    std::vector<LandmarkData> landmarks;
    for (const auto &[name, point] : joints)
        landmarks.emplace_back(name, float(point.x()), float(point.y()), confidence);
    return PoseDataRecord(std::move(landmarks), 0.3f);
}

inline VideoPoseData recording(std::vector<FrameData> frames)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    const double duration = frames.empty() ? 0 : frames.back().timestamp();
    const qint64 count = qint64(frames.size());
    return VideoPoseData(QStringLiteral("clip.mp4"), at, duration, 30, count, std::move(frames), at,
                         QStringLiteral("1.0"), 1);
}

class FollowAlongGameFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::english);
        ASSERT_TRUE(folder.isValid());
    }

    void TearDown() override
    {
        std::weak_ptr<VideoCapture> capture = model ? model->videoCapture() : nullptr;
        model.reset();
        runPosted();
        if (auto alive = capture.lock()) {
            bool stopped = false;
            alive->performAfterPendingSessionOperations([&stopped] { stopped = true; });
            EXPECT_TRUE(waitUntil([&] { return stopped; }));
        }
    }

    QString writeRecording(const VideoPoseData &data, const QString &name = QStringLiteral("pose.json"))
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data.toJson());
        return path;
    }

    PlayableLevel level(const QString &posePath, std::vector<QString> landmarks = {})
    {
        return PlayableLevel{PlayableLevel::Bundled{1}, QUrl::fromLocalFile(folder.filePath(QStringLiteral("clip.mp4"))),
                             QUrl::fromLocalFile(posePath), std::move(landmarks), QStringLiteral("landscape"),
                             QStringLiteral("1")};
    }

    FollowAlongGameViewModel::Dependencies dependencies()
    {
        FollowAlongGameViewModel::Dependencies d;
        d.makeVideoCapture = [] { return VideoCapture::create(30, false); };
        d.makeProcessingChain = [this](std::shared_ptr<VideoCapture> capture,
                                       std::shared_ptr<PipelineLatencyTracker> tracker) {
            ++chainsMade;
            return VideoProcessingChain::create(std::move(capture), std::move(tracker), detector);
        };
        d.availableCamerasProvider = [this] { return cameras; };
        d.authorizationStatusProvider = [this] { return authorization; };
        d.requestAccessHandler = [this](std::function<void(bool)> completion) {
            ++accessRequests;
            completion(grantsAccess);
        };
        d.mediaClock = [this] { return now; };
        d.makePlayer = [this](const QUrl &url) {
            playerLog << QStringLiteral("open ") + url.fileName();
            auto player = std::make_unique<FakeVideoPlayer>(&playerLog);
            lastPlayer = player.get();
            return player;
        };
        d.videoGeometry = [this](const QUrl &) {
            // Stored across when a quarter turn stands it upright.
            const QSize stored = videoRotation % 180 == 0 ? videoSize.toSize() : videoSize.toSize().transposed();
            return std::optional<VideoGeometry>(VideoGeometry{stored.width(), stored.height(), videoRotation});
        };
        return d;
    }

    FollowAlongGameViewModel &make(CustomLevelGame game, const PlayableLevel &playable)
    {
        switch (game) {
        case CustomLevelGame::dance:
            model = std::make_unique<DanceGameViewModel>(playable, dependencies());
            break;
        case CustomLevelGame::kungFu:
            model = std::make_unique<KungFuGameViewModel>(playable, dependencies());
            break;
        case CustomLevelGame::workout:
            model = std::make_unique<WorkoutGameViewModel>(playable, dependencies());
            break;
        }
        return *model;
    }

    // One frame of the chain: the poses found in a picture of this size.
    void deliver(std::vector<Pose> poses)
    {
        VideoFrame frame;
        frame.bgra = cv::Mat(picture.height(), picture.width(), CV_8UC4, cv::Scalar(0, 0, 0, 255));
        model->videoProcessingChain(*model->videoProcessingChain(), poses, frame);
        runPosted();
    }
    void deliver(const std::map<QString, QPointF> &joints) { deliver(std::vector<Pose>{livePose(joints)}); }

    // The normalized live point that the model draws at this overlay point in gameplay (the video's
    // rectangle being the whole overlay).
    QPointF liveAt(QPointF overlayPoint) const
    {
        return {1 - overlayPoint.x() / overlay.width(), 1 - overlayPoint.y() / overlay.height()};
    }

    // Where the standing body's left wrist is drawn while calibrating.
    QPointF calibrationLeftWrist() const
    {
        const QRectF fill = FollowAlongGameViewModel::aspectFillRect(picture, QRectF(QPointF(0, 0), overlay));
        return {fill.left() + fill.width() * (1 - 0.7), fill.top() + fill.height() * (1 - 0.5)};
    }

    // Starts the model on the overlay with the circle where the standing body's left wrist is drawn,
    // and calibrates it with that body (held for Dance).
    void startAndCalibrate(double eyeY = 0.9, double ankleY = 0.1)
    {
        model->setOverlaySize(overlay);
        model->updateVideoContentRect();
        startAndLoad();
        calibrate(eyeY, ankleY);
    }

    // Starts the model and waits until its recording is read (in the background).
    void startAndLoad()
    {
        model->start();
        runPosted();
        EXPECT_TRUE(waitUntil([&] { return !model->isLoadingPoseData(); }));
    }

    // Calibrates the started model with the standing body, its left wrist held in the circle (long
    // enough for Dance).
    void calibrate(double eyeY = 0.9, double ankleY = 0.1)
    {
        model->setStartCircleCenter(calibrationLeftWrist());
        deliver(standingBody(eyeY, ankleY));
        now += 0.7;
        deliver(standingBody(eyeY, ankleY));
    }

    QTemporaryDir folder;
    std::shared_ptr<ScriptedCamera> camera = std::make_shared<ScriptedCamera>();
    QList<CameraDeviceInfo> cameras{CameraDeviceInfo(camera)};
    std::shared_ptr<ScriptedBodyDetector> detector = std::make_shared<ScriptedBodyDetector>();
    CameraAuthorizationStatus authorization = CameraAuthorizationStatus::authorized;
    bool grantsAccess = true;
    int accessRequests = 0;
    int chainsMade = 0;
    double now = 5000;
    QSizeF videoSize{400, 300}; // as shown
    int videoRotation = 0; // clockwise turn that shows the stored picture upright
    QSizeF overlay{400, 300};
    QSize picture{640, 480};
    QStringList playerLog;
    FakeVideoPlayer *lastPlayer = nullptr;
    std::unique_ptr<FollowAlongGameViewModel> model;
};
