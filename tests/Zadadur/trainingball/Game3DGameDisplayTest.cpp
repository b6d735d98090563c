// The training-ball screen drawing its scene under Xvfb: the floor grid, the live plane, the recorded
// targets, bones and paths down the corridor, and the live skeleton on the plane. And the whole road: a
// level recorded by our analyser, played against the real pose chain on the file camera.
#include "FileCameraPacing.h"
#include "Game3DGameTestSupport.h"
#include "PortraitVideo.h"
#include "QmlTestHarness.h"
#include "TestData.h"

#include "camera/FileCaptureDevice.h"
#include "camera/VideoCapture.h"
#include "levels/OfflineVideoAnalyzer.h"
#include "localization/LocalizationManager.h"
#include "pose/PipelineLatencyTracker.h"
#include "vision/BodyPoseDetector.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A standing figure, arms half raised; `sway` moves it sideways.
std::vector<LandmarkAt> figure(float sway)
{
    const auto at = [sway](const char *name, float x, float y) { return LandmarkAt{QString::fromLatin1(name), x + sway, y}; };
    return {at("nose", 0.5f, 0.85f), at("neck_1", 0.5f, 0.75f), at("left_shoulder_1", 0.4f, 0.72f),
        at("right_shoulder_1", 0.6f, 0.72f), at("left_elbow_1", 0.33f, 0.62f), at("right_elbow_1", 0.67f, 0.62f),
        at("left_wrist_1", 0.28f, 0.52f), at("right_wrist_1", 0.72f, 0.52f), at("left_hip_1", 0.45f, 0.48f),
        at("right_hip_1", 0.55f, 0.48f), at("left_knee_1", 0.45f, 0.3f), at("right_knee_1", 0.55f, 0.3f),
        at("left_ankle_1", 0.45f, 0.12f), at("right_ankle_1", 0.55f, 0.12f)};
}

VideoPoseData swayingRecording(int frames)
{
    std::vector<FrameData> built;
    for (int i = 0; i < frames; ++i) {
        std::vector<LandmarkData> marks;
        for (const LandmarkAt &l : figure(0.1f * std::sin(float(i) / 8)))
            marks.emplace_back(l.name, l.x, l.y, 0.9f);
        std::vector<PoseDataRecord> poses;
        poses.emplace_back(std::move(marks), 0.5f);
        built.emplace_back(double(i) / 30, qint64(i), std::move(poses));
    }
    const QDateTime date(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    return VideoPoseData(u"clip.mp4"_s, date, double(frames) / 30, 30, frames, std::move(built), date, u"1.0.0"_s, 1);
}

} // namespace

TEST(Game3DGameDisplay, TheSceneDrawsTheCorridorAndTheLiveSkeleton)
{
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    Game3DFixture f({{u"sway"_s, {}, swayingRecording(120)}});
    QmlTestHarness harness;
    ASSERT_TRUE(harness.load(u"trainingball/Game3DGameView.qml"_s, {{u"model"_s, QVariant::fromValue(f.model.get())}},
        QSize(1280, 720)));
    // The 3D layer sets the scene up and loads the catalogue's scenario.
    ASSERT_TRUE(harness.waitFor([&] { return !f.model->isLoading() && f.model->poseData().has_value(); }, 20000));
    f.finishIntro();
    f.model->togglePlayback(); // hold still for the picture
    f.showPose(figure(0));
    // Live joints and bones: green. Targets: red shoulders, orange wrists, blue ankles. The plane tints
    // the middle blue; the floor below has grid lines darker than the background.
    struct Colours
    {
        int green = 0, red = 0, orange = 0, blueTint = 0;
        bool drawn() const { return green > 40 && red > 20 && orange > 20 && blueTint > 2000; }
    };
    const auto colours = [](const QImage &image) {
        Colours found;
        found.green = countPixels(image, [](QColor c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 40; });
        found.red = countPixels(image, [](QColor c) { return c.red() > c.green() + 80 && c.red() > c.blue() + 80; });
        found.orange = countPixels(image, [](QColor c) {
            return c.red() > 150 && c.green() > 70 && c.green() < c.red() - 40 && c.blue() < c.green() - 20;
        });
        found.blueTint = countPixels(image, [](QColor c) { return c.blue() > c.red() + 20 && c.blue() > c.green() + 5; });
        return found;
    };
    // The scene draws the shown pose on a later frame.
    QImage picture;
    Colours seen;
    harness.waitFor([&] {
        picture = harness.grab();
        seen = colours(picture);
        return !picture.isNull() && seen.drawn();
    });
    ASSERT_FALSE(picture.isNull());
    picture.save(QStringLiteral(SCREENSHOT_DIR "/training-ball-scene.png"));
    EXPECT_GT(seen.green, 40);
    EXPECT_GT(seen.red, 20);
    EXPECT_GT(seen.orange, 20);
    EXPECT_GT(seen.blueTint, 2000);
    const QImage floor = picture.copy(0, picture.height() * 3 / 4, picture.width(), picture.height() / 4);
    const int gridLines = countPixels(floor, [](QColor c) {
        return std::abs(c.red() - c.green()) < 8 && std::abs(c.green() - c.blue()) < 8 && c.red() < 196 && c.red() > 120;
    });
    EXPECT_GT(gridLines, 50);
}

TEST(Game3DGameDisplay, APlayerMirroringTheRecordedPerformerHitsTheTargetsAndPassesTheLevel)
{
    // The performer: a picture mirrored, recorded by our analyser. The player: the same picture as the
    // webcam sends it, played by the file camera. Standing as the mirror image of the performer, the
    // player's joints meet the performer's targets.
    if (!TestData::exists(u"messi5.jpg"_s))
        GTEST_FAIL() << TestData::missingMessage(u"messi5.jpg"_s).toStdString();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    QTemporaryDir dir;
    const cv::Mat picture = cv::imread(TestData::path(u"messi5.jpg"_s).toStdString(), cv::IMREAD_COLOR);
    cv::Mat mirrored;
    cv::flip(picture, mirrored, 1);
    const QString performerVideo = writePortraitVideo(dir.filePath(u"performer.avi"_s), mirrored);
    const QString playerVideo = writePortraitVideo(dir.filePath(u"player.avi"_s), picture);
    ASSERT_FALSE(performerVideo.isEmpty());
    ASSERT_FALSE(playerVideo.isEmpty());

    auto analyzer = OfflineVideoAnalyzer::create(QUrl::fromLocalFile(performerVideo), std::make_shared<BodyPoseDetector>());
    std::optional<OfflineAnalysisOutcome> outcome;
    analyzer->start({}, [&](const OfflineAnalysisOutcome &result) { outcome = result; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 120000));
    ASSERT_EQ(outcome->index(), 0u) << std::get<OfflineAnalysisError>(*outcome).what();
    const VideoPoseData recording = std::get<OfflineAnalysisResult>(*outcome).poseData;

    qputenv(FileCaptureDevice::environmentVariable, playerVideo.toLocal8Bit());
    // Every picture reaches the pose chain however loaded the machine is.
    const SteppingFileCamera stepping;
    const CaptureDevicePointer camera = FileCaptureDevice::fromEnvironment();
    ASSERT_TRUE(camera);
    Game3DFixture f({{u"performer"_s, {}, recording}});
    Game3DGameViewModel::Dependencies d = fakeDependencies(f.time);
    d.makeVideoCapture = [] { return VideoCapture::create(30, true); };
    d.makeProcessingChain = [](const std::shared_ptr<VideoCapture> &capture) {
        return VideoProcessingChain::create(capture, std::make_shared<PipelineLatencyTracker>(60));
    };
    d.availableCamerasProvider = [] { return getAllVideoDevices(); };
    const QString cameraID = camera->uniqueID();
    d.resolveCamera = [cameraID](const QList<CameraDeviceInfo> &cameras) -> std::optional<CameraDeviceInfo> {
        for (const CameraDeviceInfo &c : cameras) {
            if (c.id == cameraID)
                return c;
        }
        return std::nullopt;
    };
    f.model = std::make_unique<Game3DGameViewModel>(f.resources.path(), openStandardSettings(), d);

    f.model->setupScene();
    f.waitForLoad();
    ASSERT_TRUE(f.model->poseData().has_value());
    ASSERT_TRUE(f.model->selectedCamera());
    EXPECT_EQ(f.model->selectedCamera()->id, cameraID);
    f.model->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.model->liveNodes().size() > 8; }, 60000));
    f.finishIntro();
    ASSERT_TRUE(f.model->isAnimating());
    const int total = f.model->levelTotalTargetCount();
    EXPECT_GT(total, 20);
    for (int i = 0; i < 30 * 60 && f.model->isAnimating(); ++i) {
        f.tickAfter(1.0 / 30);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    f.model->leave();
    EXPECT_GT(f.model->levelCollisionDestroyedCount(), total * 8 / 10) << f.model->levelProgress().toStdString();
    EXPECT_TRUE(f.model->levelCompleted()) << f.model->levelProgress().toStdString();
    EXPECT_GE(f.model->score(), f.model->levelCollisionDestroyedCount());
    qunsetenv(FileCaptureDevice::environmentVariable);
}
