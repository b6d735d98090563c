#pragma once
// The runner model on fakes, for the tests of the model, its page coordinator and its screen: a clock
// the test sets, a game timer stepped by hand, a pose pipeline that records starts and stops (beside a
// real chain that only serves as the reports' identity), a camera permission, earbuds, restart inputs,
// music and a sink that records what the model publishes.
#include "camera/VideoCapture.h"
#include "fakes/GameRestartFakes.h"
#include "fakes/MonitoringScreenFakes.h"
#include "RecordingSceneSink.h"
#include "fakes/ScriptedCamera.h"
#include "marathon/MarathonRunnerGameViewModel.h"
#include "pose/PipelineLatencyTracker.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

// Runs five rounds because handling one event can post another, which a later round then delivers.
// It does not wait, so work that depends on time passing or on another thread may still be
// outstanding when it returns.
inline void pumpEvents()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The counters reveal repeated calls that the flag hides: two starts in a row leave running true
// but starts at 2.
class FakeProcessing final : public MarathonVideoProcessing
{
public:
    void startProcessing() override
    {
        ++starts;
        running = true;
    }
    void stopProcessing() override
    {
        ++stops;
        running = false;
    }
    int starts = 0;
    int stops = 0;
    bool running = false;
};

class FakeAuthorization final : public MarathonCameraAuthorizationProviding
{
public:
    CameraAuthorizationStatus authorizationStatus() const override { return status; }
    void requestAccess(std::function<void(bool)> completion) override
    {
        ++requests;
        // Kept unanswered until the test calls it with the user's choice. A second request
        // replaces the first, and status stays as it is unless the test changes it too.
        pending = std::move(completion);
    }
    CameraAuthorizationStatus status = CameraAuthorizationStatus::authorized;
    int requests = 0;
    std::function<void(bool)> pending;
};

class FakeMusic final : public MarathonMusicPlaying
{
public:
    explicit FakeMusic(QStringList *log) : m_log(log) {}
    void play() override { *m_log << "play"; }
    void pause() override { *m_log << "pause"; }
    void stopAndRewind() override { *m_log << "stop"; }

private:
    // Not owned: the log lives in the rig, so its entries outlast the player and run on across
    // players.
    QStringList *m_log;
};

struct MarathonModelRig
{
    virtual ~MarathonModelRig() = default;

    MarathonRunnerGameViewModel &make(bool withEarbuds = true, MarathonCourse course = MarathonCourse::shenzhen)
    {
        capture = std::make_shared<FakeVideoCapture>();
        capture->setEnabled(false); // the chain below must not open a camera
        chain = VideoProcessingChain::create(capture, std::make_shared<PipelineLatencyTracker>(60), nullptr);
        MarathonRunnerGameViewModel::Dependencies d;
        d.videoCapture = capture;
        d.videoProcessingChain = chain;
        d.videoProcessing = processing;
        if (withEarbuds)
            d.airPodsService = MarathonAirPodsMonitoring::from(earbuds);
        // Hands out the same fake as above, so with withEarbuds false the model starts without a
        // service but can still obtain these earbuds later.
        d.airPodsServiceFactory = [this] { return MarathonAirPodsMonitoring::from(earbuds); };
        d.airPodsCameraCalibrationService = yawService;
        d.cameraAuthorization = authorization;
        d.availableCamerasProvider = [this] { return cameras; };
        d.launchArguments = launchArguments;
        d.course = course;
        d.wristInputFactory = [this]() -> std::shared_ptr<GameRestartCameraInput> {
            // Each input stays in the vector, so a test can drive the newest one and count how
            // many were made.
            wristInputs.push_back(std::make_shared<FakeRestartInput>());
            return wristInputs.back();
        };
        d.wristAuthorization = [] { return CameraAuthorizationStatus::authorized; };
        d.wristClock = [this] { return now; };
        d.openPrivacySettings = [this](const QString &anchor) { openedSettings << anchor; };
        d.mediaClock = [this] { return now; };
        d.gameTimer = &timer;
        d.makeMusicPlayer = [this] { return std::make_unique<FakeMusic>(&music); };
        d.recorder = &recorder;
        model = std::make_unique<MarathonRunnerGameViewModel>(std::move(d));
        model->scenePublisher().attach(&sink, false);
        return *model;
    }

    double now = 100;
    QTimer timer;
    QStringList music;
    QStringList openedSettings;
    MarathonPerformanceRecorder recorder{true, 600, 0, [this] { return now; }};
    RecordingSink sink;
    std::shared_ptr<FakeVideoCapture> capture;
    std::shared_ptr<VideoProcessingChain> chain;
    std::shared_ptr<FakeProcessing> processing = std::make_shared<FakeProcessing>();
    std::shared_ptr<FakeAirPodsService> earbuds = std::make_shared<FakeAirPodsService>();
    std::shared_ptr<FakeCameraService> yawService = std::make_shared<FakeCameraService>();
    std::shared_ptr<FakeAuthorization> authorization = std::make_shared<FakeAuthorization>();
    std::vector<std::shared_ptr<FakeRestartInput>> wristInputs;
    QList<CameraDeviceInfo> cameras;
    QStringList launchArguments;
    // Declared last so that it is destroyed first, while the timer, recorder, sink and log it was
    // given by pointer still exist.
    std::unique_ptr<MarathonRunnerGameViewModel> model;
};
