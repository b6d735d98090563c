// The monitoring screen model on the machine's own parts: a video of a real portrait played as the
// camera, the camera monitoring service with the real face detector, the session stored in a temporary
// session database; and a video file that cannot be decoded as the camera.
#include "fakes/MonitoringScreenFakes.h"

#include "app/AppDelegate.h"
#include "fakes/CameraTestSupport.h"
#include "TestData.h"
#include "statistics/CervicalDataStore.h"
#include "monitoring/CervicalMonitoringViewModel.h"
#include "statistics/CervicalSessionRepository.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "PortraitVideo.h"

using namespace Qt::StringLiterals;

namespace {

cv::Mat astronaut()
{
    if (!TestData::exists(u"astronaut.png"_s))
        ADD_FAILURE() << TestData::missingMessage(u"astronaut.png"_s).toStdString();
    return cv::imread(TestData::path(u"astronaut.png"_s).toStdString(), cv::IMREAD_COLOR);
}

// Monitors the video as the camera until a second of posture time is counted, stops, and checks that
// the session reached the database.
void monitorAndStore(const QString &video, const QTemporaryDir &dir)
{
    CameraTest::CameraFileEnvironment camera(video);

    auto store = std::make_shared<CervicalDataStore>(CervicalDataStore::StoreType::sqlite,
                                                     dir.filePath(CervicalDataStore::fileName));
    auto repository = std::make_shared<CervicalSessionRepository>(store);
    // The application's own parts (capture, camera service, camera list, permission, clocks), but for
    // the session store and the sound.
    MonitoringScreenViewModel::Dependencies dependencies = AppDelegate::machineMonitoringDependencies();
    dependencies.sessionRepository = repository;
    dependencies.audioPlayer = std::make_shared<FakeAudioPlayer>(); // no sound device here
    MonitoringScreenViewModel model(std::make_shared<BareAirPodsService>(), std::move(dependencies));

    model.chooseSource(CervicalMonitoringSource::camera);
    ASSERT_EQ(model.cameraAuthorizationStatus(), CameraAuthorizationStatus::authorized);
    EXPECT_EQ(model.setupStage(), CervicalMonitoringSetupStage::monitoring);
    const QString fileCameraID = u"file:"_s + QFileInfo(video).absoluteFilePath();
    model.selectCamera(fileCameraID);
    ASSERT_TRUE(model.selectedCamera());
    ASSERT_EQ(model.selectedCamera()->id, fileCameraID);
    // Choosing the camera does not open it: only the camera service starts the capture.
    bool settled = false;
    model.liveVideoCapture()->performAfterPendingSessionOperations([&] { settled = true; });
    ASSERT_TRUE(CameraTest::waitFor([&] { return settled; }));
    EXPECT_FALSE(model.liveVideoCapture()->captureSession()->isRunning());

    model.toggleMonitoring();
    ASSERT_TRUE(model.isMonitoring());
    ASSERT_TRUE(model.hasActiveMonitoringService());
    // The capture runs at the rate the service analyses (one frame every 0.3 s), not the camera's 30.
    EXPECT_DOUBLE_EQ(model.liveVideoCapture()->modelFrameRate(), 1.0 / 0.3);

    // Observations of a face reach the session: time is credited to a posture (time without a head
    // belongs to no account).
    const auto headTime = [&] { return model.sharedViewModel().currentStats().totalDuration(); };
    const bool counted = CameraTest::waitFor([&] { return headTime() >= 1.0; }, 30000);
    ASSERT_TRUE(counted) << "the session counted " << headTime() << " s with a head";
    EXPECT_TRUE(CameraTest::waitFor([&] { return model.currentPostureState() != CervicalPostureState::noHeadDetected; }, 5000));
    EXPECT_EQ(model.monitoringIssueText(), std::nullopt);
    const double countedSeconds = model.sharedViewModel().currentStats().totalDuration();

    bool stopped = false;
    model.stopMonitoring([&] { stopped = true; });
    EXPECT_FALSE(model.isMonitoring());
    ASSERT_TRUE(CameraTest::waitFor([&] { return stopped; }, 10000)) << "the capture never finished stopping";

    const QList<CervicalSessionSummary> sessions = repository->fetchRecentSessions(10);
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_GE(sessions[0].duration, countedSeconds);
}

} // namespace

TEST(MonitoringEndToEnd, ACameraSessionOnTheFileCameraIsStoredInTheDatabase)
{
    const cv::Mat portrait = astronaut();
    ASSERT_FALSE(portrait.empty());
    QTemporaryDir dir;
    const QString video = writePortraitVideo(dir.filePath(u"portrait.avi"_s), portrait);
    ASSERT_FALSE(video.isEmpty());
    monitorAndStore(video, dir);
}

// A webcam recording as a user makes one: 1280 × 720 H.264 in MP4, the user leaning back about 1.4 m
// from a 70° camera, so the face spans 8 % of the frame's width.
TEST(MonitoringEndToEnd, AnH264DeskRecordingAt1280x720IsMonitoredAndStored)
{
    const cv::Mat portrait = astronaut();
    ASSERT_FALSE(portrait.empty());
    QTemporaryDir dir;
    // The astronaut's face: about 92 px wide around (225, 128) in the 512 px picture.
    const QString video = writeDeskVideo(dir.filePath(u"desk.mp4"_s), portrait, 92, {225, 128}, 0.08);
    ASSERT_FALSE(video.isEmpty()) << "no H.264 encoder";
    monitorAndStore(video, dir);
}

// Random bytes named like a video: the file camera never delivers a frame, which is a camera issue, not
// a missing head.
TEST(MonitoringEndToEnd, AVideoFileThatCannotBeDecodedIsACameraIssue)
{
    QTemporaryDir dir;
    const QString video = dir.filePath(u"noise.mp4"_s);
    {
        QFile file(video);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(20);
        generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / int(sizeof(quint32)));
        file.write(noise);
    }
    CameraTest::CameraFileEnvironment camera(video);
    MonitoringScreenViewModel::Dependencies dependencies = AppDelegate::machineMonitoringDependencies();
    dependencies.sessionRepository =
        std::make_shared<CervicalSessionRepository>(std::make_shared<CervicalDataStore>(CervicalDataStore::StoreType::inMemory));
    dependencies.audioPlayer = std::make_shared<FakeAudioPlayer>();
    MonitoringScreenViewModel model(std::make_shared<BareAirPodsService>(), std::move(dependencies));

    model.chooseSource(CervicalMonitoringSource::camera);
    ASSERT_EQ(model.cameraAuthorizationStatus(), CameraAuthorizationStatus::authorized);
    model.selectCamera(u"file:"_s + QFileInfo(video).absoluteFilePath());
    ASSERT_TRUE(model.selectedCamera());
    model.toggleMonitoring();
    ASSERT_TRUE(model.isMonitoring());

    const QString noPicture = u"摄像头没有画面，请检查摄像头或视频文件能否使用。"_s;
    EXPECT_TRUE(CameraTest::waitFor([&] { return model.monitoringIssueText() == noPicture; }, 20000))
        << "the issue: " << model.monitoringIssueText().value_or(u"none"_s).toStdString();
    EXPECT_EQ(model.property("monitoringIssueText").toString(), noPicture);
    EXPECT_EQ(model.postureHint(), noPicture) << "the key, looked up where it is shown";
    EXPECT_TRUE(model.isMonitoring());

    bool stopped = false;
    model.stopMonitoring([&] { stopped = true; });
    ASSERT_TRUE(CameraTest::waitFor([&] { return stopped; }, 10000));
    EXPECT_EQ(model.monitoringIssueText(), std::nullopt);
}
