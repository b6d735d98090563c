// The head-game onboarding model on fakes: a fake tracker (made when the model asks), a fake earbuds
// service, a correction over a fake camera-yaw service, and a tick that only counts. Posted reports run
// when the test drains the event queue; the stored tutorial setting lives in the test's own settings.
#include "PostedEvents.h"
#include "StarshipTestRigs.h"
#include "TestEnvironment.h"

#include "localization/Localized.h"
#include "system/StandardSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The tests drive the model directly, with no screen, so steps that a page would trigger, such as
// starting the camera, are called by hand.
class OnboardingTest : public ::testing::Test, public StarshipOnboardingRig
{
protected:
    // A completion stored by one test would otherwise make the next test's model open with
    // finished rows and launch as soon as a source is ready.
    void SetUp() override { TestEnvironment::clearSettings(); }

    // Call this before makeModel: the rows are expected to show the stored value as soon as the
    // model exists.
    void storeTutorialDone(bool done)
    {
        HeadGameTutorialController::storeCompleted(*openStandardSettings(), done);
    }

    // Camera chosen, the tutorial page shown.
    void showCameraTutorial(HeadGameOnboardingViewModel &model)
    {
        // Choosing the camera moves to the tutorial stage, and the second call does what the
        // tutorial page does when it appears. Poses can be reported only once this has produced a
        // tracker.
        model.selectControlSource(CervicalMonitoringSource::camera);
        model.startCameraTrackingIfNeeded();
        // A fatal assertion leaves just this helper and not the calling test, so a missing tracker
        // shows up here first and the caller still runs on.
        ASSERT_NE(tracker, nullptr);
    }

    // Each direction held for the hold time, in the tutorial's order.
    void completeTutorial(double from)
    {
        // Pairs of yaw and pitch: 40 is left, -40 is right and a pitch of -20 is up. The order
        // matters, since a direction that is not yet due completes nothing.
        const std::pair<float, float> angles[] = {{40, 0}, {-40, 0}, {0, -20}};
        double at = from;
        for (const auto &[yaw, pitch] : angles) {
            reportPose(yaw, pitch, at);
            // A hold needs two readings, one to start it and one a full second later. From 1 the
            // readings fall at 1, 2, 3, 4, 5 and 6, so time always moves forward and the last look
            // is up, not straight.
            reportPose(yaw, pitch, at + 1.0);
            at += 2;
        }
    }

    // Reduces the steps to their states in row order, so that a test can compare all rows at once.
    std::vector<HeadGameTutorialStepState> states(const HeadGameOnboardingViewModel &model) const
    {
        std::vector<HeadGameTutorialStepState> result;
        for (const HeadGameTutorialStep &step : model.tutorialSteps())
            result.push_back(step.state);
        return result;
    }

};

using State = HeadGameTutorialStepState;

TEST_F(OnboardingTest, AStoredCompletionShowsDoneRowsAndTheCameraLaunchesBeforeAnyPermission)
{
    storeTutorialDone(true);
    auto model = makeModel();
    EXPECT_EQ(states(*model), (std::vector{State::completed, State::completed, State::completed}));
    EXPECT_TRUE(model->isTutorialComplete());
    EXPECT_EQ(model->tutorialInstructionText(), localized(u"已完成所有步骤，随时可以开始。"_s));
    // Forward stands for no turn being due, since every step is already complete.
    EXPECT_EQ(model->currentTutorialDirection(), HeadDirection::forward);

    // With the tutorial done, choosing the camera is enough to launch. The permission is still
    // undetermined at that point, so asking for it is left to what comes after the onboarding.
    model->selectControlSource(CervicalMonitoringSource::camera);
    EXPECT_EQ(startRequests, 1);
    EXPECT_TRUE(model->isLaunchingGame());
    EXPECT_EQ(model->authorizationStatus(), CameraAuthorizationStatus::notDetermined);
    EXPECT_EQ(model->headControlHintText(), localized(u"检测到平视保持，正在启动..."_s));
    EXPECT_EQ(tracker, nullptr) << "no camera was opened for the onboarding";
}

TEST_F(OnboardingTest, WithEarbudsTheFirstActiveStatusLaunchesOnceTheTutorialIsDone)
{
    storeTutorialDone(true);
    auto model = makeModel();
    model->selectControlSource(CervicalMonitoringSource::airPods);
    EXPECT_EQ(model->setupStage(), HeadGameSetupStage::calibratingAirPods);
    EXPECT_EQ(airPods.starts, 1);

    // None of these statuses is active, so they change the text shown but neither leave the
    // calibration stage nor launch.
    for (AirPodsMonitoringStatus status : {AirPodsMonitoringStatus::connected, AirPodsMonitoringStatus::calibrationRequired,
                                           AirPodsMonitoringStatus::bluetoothAuthorizationDenied}) {
        airPods.reportStatus(status);
        EXPECT_EQ(model->setupStage(), HeadGameSetupStage::calibratingAirPods) << status.userMessageKey().toStdString();
        EXPECT_EQ(model->detectionStatus(), status.userMessage());
        EXPECT_EQ(startRequests, 0);
    }
    airPods.reportStatus(AirPodsMonitoringStatus::active);
    EXPECT_EQ(startRequests, 1);
    // A status can be reported again while the launch is under way; the repeat must not ask for a
    // second start.
    airPods.reportStatus(AirPodsMonitoringStatus::active);
    EXPECT_EQ(startRequests, 1);
}

TEST_F(OnboardingTest, WithoutTheTutorialAnActiveStatusOpensTheTutorialAndAFallbackReturnsToCalibration)
{
    auto model = makeModel();
    model->selectControlSource(CervicalMonitoringSource::airPods);
    airPods.reportStatus(AirPodsMonitoringStatus::active);
    EXPECT_EQ(model->setupStage(), HeadGameSetupStage::onboarding);
    EXPECT_EQ(model->detectionStatus(), localized(u"AirPods 已校准，等待头部动作"_s));
    EXPECT_TRUE(model->isInputReady());
    EXPECT_EQ(startRequests, 0);

    // Losing the earbuds during the tutorial takes the ready input away and goes back to
    // calibration, from where a new active status can open the tutorial again.
    airPods.reportStatus(AirPodsMonitoringStatus::disconnected);
    EXPECT_EQ(model->setupStage(), HeadGameSetupStage::calibratingAirPods);
    EXPECT_FALSE(model->isInputReady());
}

TEST_F(OnboardingTest, CameraAnglesTurnIntoDirectionsAtTheOnboardingBounds)
{
    struct Case
    {
        float yaw;
        float pitch;
        HeadDirection expected;
    };
    // The bounds belong to the turn: yaw 35 is left and -35 is right, while -34.9 is still
    // forward; pitch -10 is up and -9.9 is forward. Looking down has no direction of its own, so
    // pitch 30 is forward. In the last row both axes are past their bounds and yaw wins over
    // pitch.
    const Case cases[] = {
        {-35, 0, HeadDirection::right}, {35, 0, HeadDirection::left},    {-34.9f, 0, HeadDirection::forward},
        {0, -10, HeadDirection::up},     {0, -9.9f, HeadDirection::forward}, {0, 30, HeadDirection::forward},
        {40, -20, HeadDirection::left},
    };
    auto model = makeModel();
    showCameraTutorial(*model);
    // Readings are one second apart, long enough for a hold, but no turn appears in two
    // neighbouring rows, so no tutorial step completes while the bounds are checked.
    double at = 1;
    for (const Case &c : cases) {
        reportPose(c.yaw, c.pitch, at++);
        EXPECT_EQ(model->currentDirection(), c.expected) << c.yaw << " " << c.pitch;
    }
}

TEST_F(OnboardingTest, TutorialStepsCompleteOnlyInOrderAndAForwardReadingRestartsAHold)
{
    auto model = makeModel();
    showCameraTutorial(*model);
    EXPECT_EQ(states(*model), (std::vector{State::active, State::pending, State::pending}));
    EXPECT_EQ(model->currentTutorialDirection(), HeadDirection::left);

    // Right while left is due: nothing moves.
    reportPose(-40, 0, 1.0);
    // The right turn lasts 1.5 seconds, longer than a hold needs, so the rows stay put because of
    // the order and not because of the time.
    reportPose(-40, 0, 2.5);
    EXPECT_EQ(states(*model), (std::vector{State::active, State::pending, State::pending}));

    // Left, a straight look in between, then left again: the hold counts from the second left.
    reportPose(40, 0, 3.0);
    reportPose(0, 0, 3.5);
    reportPose(40, 0, 3.9);
    // Counted from the first left at 3.0 this would be 1.4 seconds and the step would complete.
    // The straight look at 3.5 dropped that hold, so only the 0.5 seconds since 3.9 count.
    reportPose(40, 0, 4.4);
    EXPECT_EQ(states(*model), (std::vector{State::active, State::pending, State::pending}));
    EXPECT_EQ(ticks, 0);
    // 3.9 to 4.9 is one full second, which completes the step and gives one tick; the next
    // direction becomes due at once.
    reportPose(40, 0, 4.9);
    EXPECT_EQ(states(*model), (std::vector{State::completed, State::active, State::pending}));
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(model->currentTutorialDirection(), HeadDirection::right);
    EXPECT_EQ(model->tutorialInstructionText(),
              localizedFormat(u"步骤 %d/%d：请%@并保持 1 秒"_s, 2, 3, localized(u"Look Right"_s)));

    reportPose(-40, 0, 6);
    reportPose(-40, 0, 7);
    reportPose(0, -20, 8);
    reportPose(0, -20, 9);
    EXPECT_EQ(states(*model), (std::vector{State::completed, State::completed, State::completed}));
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(model->isTutorialComplete());
    EXPECT_TRUE(HeadGameTutorialController::isStoredCompleted(*openStandardSettings()));
    // Finishing the tutorial does not start the game by itself. That takes the start button or a
    // held straight look, and the last reading here was up.
    EXPECT_EQ(startRequests, 0);

    // A restart resets the rows and the stored completion together, so the setting does not claim
    // a tutorial that is being repeated.
    model->restartTutorial();
    EXPECT_EQ(states(*model), (std::vector{State::active, State::pending, State::pending}));
    EXPECT_FALSE(HeadGameTutorialController::isStoredCompleted(*openStandardSettings()));
}

TEST_F(OnboardingTest, TheStartGestureCountsOneSecondOfLookingStraightAhead)
{
    auto model = makeModel();
    showCameraTutorial(*model);
    completeTutorial(1);
    const auto progress = [](int percent) { return localizedFormat(u"保持平视 1 秒开始 (%d%%)"_s, percent); };

    // The tutorial ended looking up at 6, so this first straight reading starts the count at 0%.
    // The next one, half a second later, is 0.5 of 1 second, or 50%.
    reportPose(0, 0, 10.0);
    EXPECT_EQ(model->headControlHintText(), progress(0));
    reportPose(0, 0, 10.5);
    EXPECT_EQ(model->headControlHintText(), progress(50));
    // The left turn discards the half second gathered so far. Had it been kept, the reading at
    // 11.0 would be a full second after 10.0 and would start the game.
    reportPose(40, 0, 10.7);
    reportPose(0, 0, 11.0);
    EXPECT_EQ(model->headControlHintText(), progress(0)) << "a turn restarts the count";
    EXPECT_EQ(startRequests, 0);
    reportPose(0, 30, 12.0);
    EXPECT_EQ(startRequests, 1) << "exactly one second is enough, looking down counts as straight";
    EXPECT_EQ(model->headControlHintText(), localized(u"检测到平视保持，正在启动..."_s));
    // Two more seconds of looking straight would fill the count again, but a launch is already
    // under way, so the request count stays at one.
    reportPose(0, 0, 14.0);
    EXPECT_EQ(startRequests, 1);
}

TEST_F(OnboardingTest, AStartWithoutReadyInputAsksForThePermissionAndLaunchesNothing)
{
    storeTutorialDone(true);
    auto model = makeModel();
    // Choosing the earbuds without an active status leaves the input not ready, even though the
    // stored tutorial is done.
    model->selectControlSource(CervicalMonitoringSource::airPods);
    model->startGame();
    EXPECT_EQ(model->detectionStatus(), localized(u"请先授予相机权限"_s));
    EXPECT_EQ(startRequests, 0);

    // Unlike startGame, launchGame does not check the input, so it goes through here. The second
    // call finds the launch already begun and adds no request.
    model->launchGame();
    model->launchGame();
    EXPECT_EQ(startRequests, 1);
}

TEST_F(OnboardingTest, ChoicesOutsideTheFirstStageAreIgnored)
{
    auto model = makeModel();
    model->selectControlSource(CervicalMonitoringSource::airPods);
    model->selectControlSource(CervicalMonitoringSource::camera);
    EXPECT_EQ(model->selectedControlSource(), CervicalMonitoringSource::airPods);
    EXPECT_EQ(model->setupStage(), HeadGameSetupStage::calibratingAirPods);

    // The reset goes back to the first stage, which is what makes a new choice count again.
    model->resetForAppear();
    model->selectControlSource(CervicalMonitoringSource::camera);
    model->selectControlSource(CervicalMonitoringSource::airPods);
    EXPECT_EQ(model->selectedControlSource(), CervicalMonitoringSource::camera);
    EXPECT_EQ(model->setupStage(), HeadGameSetupStage::onboarding);
}

TEST_F(OnboardingTest, TearDownKeepsTheEarbudsOnlyForAnActiveEarbudsLaunch)
{
    struct Case
    {
        const char *name;
        CervicalMonitoringSource::Value source;
        AirPodsMonitoringStatus status;
        bool launch;
        bool keepsService;
    };
    // Keeping the service takes all three conditions: earbuds as the source, an active status and
    // a launch. The second and third rows each drop one of them from the first, and the last one
    // changes the source.
    const Case cases[] = {
        {"earbuds launch, active", CervicalMonitoringSource::airPods, AirPodsMonitoringStatus::active, true, true},
        {"earbuds, active, no launch", CervicalMonitoringSource::airPods, AirPodsMonitoringStatus::active, false, false},
        {"earbuds launch, connected", CervicalMonitoringSource::airPods, AirPodsMonitoringStatus::connected, true, false},
        {"camera launch", CervicalMonitoringSource::camera, AirPodsMonitoringStatus::idle, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto model = makeModel();
        model->selectControlSource(c.source);
        // No completion is stored, so an active status opens the tutorial and does not launch; a
        // launch happens only where the row asks for one. The status of the camera row is not
        // reported at all.
        if (c.source == CervicalMonitoringSource::airPods)
            airPods.reportStatus(c.status);
        if (c.launch)
            model->launchGame();
        const int stopsBefore = airPods.stops;
        bool released = false;
        // The callback has to run in every case, also when the earbuds are kept, because whoever
        // waits for the teardown cannot go on without it.
        model->tearDown([&] { released = true; });
        drainPosted();
        // An unchanged stop count means the service was kept. The correction session must share
        // its fate: kept with the earbuds, closed without them.
        EXPECT_EQ(airPods.stops == stopsBefore, c.keepsService);
        EXPECT_TRUE(released);
        EXPECT_EQ(correction->isSessionAvailable(), c.keepsService);
    }
}

TEST_F(OnboardingTest, TheLaunchHandsTheEarbudsOnOnlyWhenTheyAreActive)
{
    // Earbuds active: the same service and correction.
    {
        // With the tutorial stored as done, the active status already begins the launch, and
        // launch then makes the game. No camera is open on this path, so draining the queue is
        // enough.
        storeTutorialDone(true);
        auto model = makeModel();
        model->selectControlSource(CervicalMonitoringSource::airPods);
        airPods.reportStatus(AirPodsMonitoringStatus::active);
        model->launch(false);
        drainPosted();
        HeadControlledGameViewModel *game = model->launchedGame();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->selectedControlSource(), CervicalMonitoringSource::airPods);
        // The game takes over the very same correction object, and the active status shows that
        // its earbuds need no new calibration. No fresh service may be made beside them.
        EXPECT_EQ(game->airPodsCameraCorrection(), correction.get());
        EXPECT_EQ(game->airPodsStatus(), AirPodsMonitoringStatus::active);
        EXPECT_FALSE(game->isLaunchKeyboardPending());
        EXPECT_EQ(freshAirPods, nullptr);
    }
    // Camera, and the keyboard start: a fresh service, the game's own correction.
    for (bool keyboard : {false, true}) {
        SCOPED_TRACE(keyboard ? "keyboard" : "camera");
        // With the tutorial not done, choosing the camera does not launch, so the camera can be
        // opened and the launch has a stop to wait for.
        storeTutorialDone(false);
        freshAirPods = nullptr;
        tracker = nullptr;
        auto model = makeModel();
        model->selectControlSource(CervicalMonitoringSource::camera);
        model->startCameraTrackingIfNeeded();
        model->launch(keyboard);
        EXPECT_EQ(model->launchedGame(), nullptr) << "the onboarding camera has not stopped yet";
        ASSERT_NE(tracker, nullptr);
        tracker->finishStops();
        drainPosted();
        HeadControlledGameViewModel *game = model->launchedGame();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->selectedControlSource(), CervicalMonitoringSource::camera);
        // The game must not share the onboarding's correction here, because that one belongs to
        // the earbuds service being left behind.
        EXPECT_NE(game->airPodsCameraCorrection(), correction.get());
        EXPECT_EQ(game->airPodsStatus(), AirPodsMonitoringStatus::idle);
        // The model only notes that a keyboard start is wanted; in the screen test keyboard
        // control is on after the game's screen has appeared.
        EXPECT_EQ(game->isLaunchKeyboardPending(), keyboard);
        EXPECT_NE(freshAirPods, nullptr);
    }
}

TEST(OnboardingResources, ABundleImageIsLookedUpInItsFolderThenAtTheRoot)
{
    QTemporaryDir resources;
    ASSERT_TRUE(QDir(resources.path()).mkpath(u"images"_s));
    // LookLeft lies both in the folder and at the root, so the result shows which place is
    // searched first. The files stay empty, as the lookup is judged by the URL it returns.
    for (const QString &file : {u"images/LookLeft.gif"_s, u"LookLeft.gif"_s, u"RootOnly.gif"_s}) {
        QFile made(resources.filePath(file));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    // The variable points the resource lookup at the temporary folder. It is set after the fatal
    // assertions, so an early return cannot leave it behind for later tests.
    qputenv("ZADADUR_RESOURCES_DIR", resources.path().toLocal8Bit());
    struct Case
    {
        QString name;
        QString folder;
        QString expected;
    };
    // A file in the named folder wins over one at the root, the root is the fallback, no folder
    // means the root directly, and a name found in neither place gives an empty URL.
    const Case cases[] = {
        {u"LookLeft"_s, u"images"_s, u"images/LookLeft.gif"_s},
        {u"RootOnly"_s, u"images"_s, u"RootOnly.gif"_s},
        {u"LookLeft"_s, QString(), u"LookLeft.gif"_s},
        {u"Missing"_s, u"images"_s, QString()},
    };
    for (const Case &c : cases) {
        const QUrl found = HeadGameOnboardingViewModel::loadBundleImage(c.name, u"gif"_s, c.folder);
        EXPECT_EQ(found, c.expected.isEmpty() ? QUrl() : QUrl::fromLocalFile(resources.filePath(c.expected)))
            << c.name.toStdString() << " in " << c.folder.toStdString();
    }
    // The checks in the loop are not fatal, so this line is reached even after a mismatch and the
    // variable does not outlive the folder it names.
    qunsetenv("ZADADUR_RESOURCES_DIR");
}

} // namespace
