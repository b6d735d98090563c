// The monitoring screen model on the machine's own parts: a video of a real portrait played as the
// camera, the camera monitoring service with the real face detector, the session stored in a temporary
// session database.
#include "fakes/MonitoringScreenFakes.h"

#include "app/AppDelegate.h"
#include "fakes/CameraTestSupport.h"
#include "TestData.h"
#include "statistics/CervicalDataStore.h"
#include "monitoring/CervicalMonitoringViewModel.h"
#include "statistics/CervicalSessionRepository.h"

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
