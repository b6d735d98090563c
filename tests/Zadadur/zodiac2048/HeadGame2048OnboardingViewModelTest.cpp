// The zodiac 2048 onboarding model on fakes: the head-game onboarding's fake tracker, earbuds service,
// correction and counting tick, and games made over fake trackers, players that only record and a
// settings file of the test's own. Posted reports run when the test drains the event queue.
#include "Zodiac2048OnboardingRig.h"

#include "TestEnvironment.h"
#include "localization/Localized.h"
#include "system/StandardSettings.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using State = HeadGameTutorialStepState;

// Camera angles (yaw, pitch) that read as each direction.
constexpr std::pair<float, float> leftAngles{40, 0};
// The sign carries the direction: positive yaw is left and negative yaw right, while negative
// pitch is up and positive pitch down.
constexpr std::pair<float, float> rightAngles{-40, 0};
constexpr std::pair<float, float> upAngles{0, -20};
constexpr std::pair<float, float> downAngles{0, 20};
// Looking straight ahead completes no step, but after the tutorial it is what arms the start
// gesture.
constexpr std::pair<float, float> forwardAngles{0, 0};

// The fixture drives the model without a screen: tests choose a source, report poses or earbuds
// statuses, and read back the stage, step states, hints and launch count. What the page would do
// by itself, such as starting the camera, is called by hand here. Pose times are plain numbers the
// tests choose, and within a test they must keep rising for the holds to count as written.
class Zodiac2048OnboardingTest : public ::testing::Test, public Zodiac2048OnboardingRig
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its folder.
        ASSERT_TRUE(folder.isValid());
    }

    // Writes the same stored flag that isStoredCompleted reads. It is set before the source is
    // chosen, since that choice may launch at once when the tutorial is done.
    static void storeTutorialDone(bool done) { HeadGameTutorialController::storeCompleted(*openStandardSettings(), done); }

    void showCameraTutorial(HeadGameOnboardingViewModel &model)
    {
        model.selectControlSource(CervicalMonitoringSource::camera);
        // Choosing the camera does not stand in for the page that starts the tracker, so the start
        // is asked for here, and the assert makes sure a tracker exists before poses are reported.
        model.startCameraTrackingIfNeeded();
        ASSERT_NE(tracker, nullptr);
    }

    // Reports the same angles at both times, so the hold lasts until minus from: 1.0 is enough for
    // a step, as the exact limit is inclusive.
    void hold(std::pair<float, float> angles, double from, double until)
    {
        reportPose(angles.first, angles.second, from);
        reportPose(angles.first, angles.second, until);
    }

    // The four steps in order, each held for the hold time; ends at from + 8.
    void completeTutorial(double from)
    {
        // Called with 1, this reports left at 1 and 2, right at 3 and 4, up at 5 and 6, and down
        // at 7 and 8. The head is still down at the end, which matters for the start gesture.
        double at = from;
        for (const auto &angles : {leftAngles, rightAngles, upAngles, downAngles}) {
            hold(angles, at, at + 1.0);
            at += 2;
        }
    }

    // Pulls out the states alone, so a test can compare all the steps with one vector.
    static std::vector<State> states(const HeadGameOnboardingViewModel &model)
    {
        std::vector<State> result;
        for (const HeadGameTutorialStep &step : model.tutorialSteps())
            result.push_back(step.state);
        return result;
    }

    // The doubled percent sign prints as one, so progress(25) ends in "(25%)".
    static QString progress(int percent) { return localizedFormat(u"保持低头 1 秒开始 (%d%%)"_s, percent); }

};

// Each case plays its events on a new model, then checks the stage, the number of launches and
// whether a game exists. Last, appearing again must lead back to the choice of source, even after
// a launch.
TEST_F(Zodiac2048OnboardingTest, StagesFollowTheChoiceTheEarbudsAndTheRememberedTutorial)
{
    using Stage = HeadGameSetupStage;
    using Status = AirPodsMonitoringStatus;
    struct Case
    {
        const char *name;
        bool tutorialDone;
        std::function<void(HeadGame2048OnboardingViewModel &, FakeAirPodsService &)> events;
        Stage expected;
        bool launched;
    };
    // The source is captured by value, because the returned function runs later, when the argument
    // of this one is gone.
    const auto choose = [](CervicalMonitoringSource::Value source) {
        return [source](HeadGame2048OnboardingViewModel &model, FakeAirPodsService &) {
            model.selectControlSource(source);
        };
    };
    // Chooses the earbuds first and then reports the statuses in order, so a case can describe a
    // connection that comes up and is lost again.
    const auto earbudsThen = [](std::vector<Status> statuses) {
        return [statuses](HeadGame2048OnboardingViewModel &model, FakeAirPodsService &service) {
            model.selectControlSource(CervicalMonitoringSource::airPods);
            for (Status status : statuses)
                service.reportStatus(status);
        };
    };
    // A launch leaves the stage where it was: with the tutorial done, earbuds that turn active
    // start the game while the stage still reads calibratingAirPods. Without a launch, the active
    // status moves on to onboarding, and losing the earbuds moves back.
    const Case cases[] = {
        {"appearing", false, [](auto &, auto &) {}, Stage::choosingControlSource, false},
        {"camera", false, choose(CervicalMonitoringSource::camera), Stage::onboarding, false},
        {"camera, tutorial done", true, choose(CervicalMonitoringSource::camera), Stage::onboarding, true},
        {"earbuds", false, choose(CervicalMonitoringSource::airPods), Stage::calibratingAirPods, false},
        {"earbuds active", false, earbudsThen({Status::connected, Status::active}), Stage::onboarding, false},
        {"earbuds active, tutorial done", true, earbudsThen({Status::active}), Stage::calibratingAirPods, true},
        {"earbuds lost after active", false, earbudsThen({Status::active, Status::disconnected}),
         Stage::calibratingAirPods, false},
        {"a second choice", false,
         [](HeadGame2048OnboardingViewModel &model, FakeAirPodsService &) {
             // The first choice stands. The later camera choice changes nothing, so the stage
             // stays with the earbuds.
             model.selectControlSource(CervicalMonitoringSource::airPods);
             model.selectControlSource(CervicalMonitoringSource::camera);
         },
         Stage::calibratingAirPods, false},
        {"earbuds failure", false,
         [](HeadGame2048OnboardingViewModel &model, FakeAirPodsService &service) {
             model.selectControlSource(CervicalMonitoringSource::airPods);
             service.reportStatus(Status::active);
             // The error goes straight to the delegate and is handled from the event queue, so the
             // queue is drained before the stage is read.
             service.delegate()->cervicalMonitoringService(service, CervicalMonitoringError(u"lost"_s));
             QCoreApplication::sendPostedEvents();
         },
         Stage::calibratingAirPods, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        storeTutorialDone(c.tutorialDone);
        // The counter and the fake earbuds belong to the fixture and are shared by the cases, so
        // the count must start from zero for each.
        startRequests = 0;
        auto model = makeZodiacModel();
        c.events(*model, airPods);
        EXPECT_EQ(model->setupStage(), c.expected);
        EXPECT_EQ(startRequests, c.launched ? 1 : 0);
        EXPECT_EQ(model->game() != nullptr, c.launched);
        model->resetForAppear();
        EXPECT_EQ(model->setupStage(), Stage::choosingControlSource);
    }
}

// Wrong directions must not advance the step however long they last, and the right one must do so
// at exactly one second, with one tick.
TEST_F(Zodiac2048OnboardingTest, EachStepNeedsItsOwnDirectionHeldForOneSecondAndTicksWhenDone)
{
    auto model = makeZodiacModel();
    showCameraTutorial(*model);
    EXPECT_EQ(states(*model), (std::vector{State::active, State::pending, State::pending, State::pending}));
    // The expected text passes through the same localizing calls as the model's, because this
    // fixture does not fix the language.
    EXPECT_EQ(model->tutorialInstructionText(),
              localizedFormat(u"步骤 %d/%d：请%@并保持 1 秒"_s, 1, 4, localized(u"Look Left"_s)));
    EXPECT_EQ(model->guideDirection(), HeadDirection::left);

    double at = 1;
    // Each wrong direction is held for 1.5 seconds, longer than a step needs, so a failure to
    // advance can come only from the direction. The holds begin at 1, 3, 5 and 7, which leaves the
    // time at 9.
    for (const auto &angles : {rightAngles, upAngles, downAngles, forwardAngles}) {
        hold(angles, at, at + 1.5);
        at += 2;
    }
    EXPECT_EQ(states(*model), (std::vector{State::active, State::pending, State::pending, State::pending}));
    EXPECT_EQ(ticks, 0);

    reportPose(leftAngles.first, leftAngles.second, at);
    // The left look began at 9.0. At 9.9 it is a tenth of a second short, and at 10.0 it reaches
    // the limit and ticks.
    reportPose(leftAngles.first, leftAngles.second, at + 0.9);
    EXPECT_EQ(ticks, 0);
    reportPose(leftAngles.first, leftAngles.second, at + 1.0);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(states(*model), (std::vector{State::completed, State::active, State::pending, State::pending}));
    EXPECT_EQ(model->guideDirection(), HeadDirection::right);
    EXPECT_EQ(model->tutorialInstructionText(),
              localizedFormat(u"步骤 %d/%d：请%@并保持 1 秒"_s, 2, 4, localized(u"Look Right"_s)));
}

// Follows the gesture from the end of the tutorial to the launch. A down look counts only after a
// forward look, its progress comes from the pose times, and a turn away restarts the count without
// needing another forward look.
TEST_F(Zodiac2048OnboardingTest, TheStartGestureIsForwardThenOneSecondDownAndALeftReadingClearsTheHold)
{
    auto model = makeZodiacModel();
    showCameraTutorial(*model);
    completeTutorial(1);
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(model->isTutorialComplete());
    EXPECT_EQ(model->tutorialInstructionText(), localized(u"已完成所有步骤，随时可以开始。"_s));
    EXPECT_TRUE(HeadGameTutorialController::isStoredCompleted(*openStandardSettings()));
    EXPECT_EQ(model->guideDirection(), HeadDirection::down);

    // Still looking down from the last step: nothing starts.
    hold(downAngles, 10, 12);
    // The head has been down since the last step, and two more seconds of it start nothing, as no
    // forward look has come since the tutorial was completed.
    EXPECT_EQ(startRequests, 0);
    EXPECT_EQ(model->headControlHintText(), localized(u"轻轻低头并保持 1 秒也可开始"_s));

    // This forward look arms the gesture; from here on a down look counts.
    reportPose(forwardAngles.first, forwardAngles.second, 13);
    reportPose(downAngles.first, downAngles.second, 14.0);
    reportPose(downAngles.first, downAngles.second, 14.25);
    // Down since 14.0, now 14.25: a quarter of the needed second, shown as 25%.
    EXPECT_EQ(model->headControlHintText(), progress(25));

    // A turn to the left forgets the hold but keeps the hint; the next down counts from zero.
    reportPose(leftAngles.first, leftAngles.second, 14.5);
    EXPECT_EQ(model->headControlHintText(), progress(25));
    reportPose(downAngles.first, downAngles.second, 15.0);
    // Had the hold from 14.0 been kept, this report at 15.0 would have started the game. Instead
    // it begins a new hold at 0%, which reaches 50% at 15.5 and the full second at 16.0.
    EXPECT_EQ(model->headControlHintText(), progress(0));
    reportPose(downAngles.first, downAngles.second, 15.5);
    EXPECT_EQ(model->headControlHintText(), progress(50));
    EXPECT_EQ(startRequests, 0);
    reportPose(downAngles.first, downAngles.second, 16.0);
    EXPECT_EQ(startRequests, 1);
    EXPECT_EQ(model->headControlHintText(), localized(u"检测到低头，正在启动..."_s));
    ASSERT_NE(model->game(), nullptr);

    // After the launch, both ways of starting are tried again, the whole gesture and then the
    // direct call, and neither may raise the count.
    reportPose(forwardAngles.first, forwardAngles.second, 17);
    hold(downAngles, 18, 20);
    model->startGame();
    EXPECT_EQ(startRequests, 1) << "one launch only";
}

TEST_F(Zodiac2048OnboardingTest, RestartingTheTutorialClearsItsStepsTheStoredCompletionAndTheGesture)
{
    auto model = makeZodiacModel();
    showCameraTutorial(*model);
    completeTutorial(1);
    // Arms the gesture first, so that the restart has something to clear.
    reportPose(forwardAngles.first, forwardAngles.second, 10);
    EXPECT_TRUE(model->hasSeenForwardSinceTutorialCompleted());

    model->restartTutorial();
    EXPECT_EQ(states(*model), (std::vector{State::active, State::pending, State::pending, State::pending}));
    EXPECT_FALSE(model->isTutorialComplete());
    EXPECT_FALSE(model->showsStartButton());
    EXPECT_FALSE(model->hasSeenForwardSinceTutorialCompleted());
    // The stored flag must go too, otherwise choosing a source later would launch the game without
    // the tutorial being repeated.
    EXPECT_FALSE(HeadGameTutorialController::isStoredCompleted(*openStandardSettings()));
    EXPECT_EQ(model->headControlHintText(), localized(u"轻轻低头并保持 1 秒也可开始"_s));

    // Done again: the last step's head-down still needs a straight look before it starts anything.
    completeTutorial(20);
    // The forward look at time 10 belonged to the earlier completion. It must not count for this
    // one, so holding down for two seconds starts nothing.
    hold(downAngles, 30, 32);
    EXPECT_EQ(startRequests, 0);
}

// Calls startGame in three situations: with the camera denied, with the camera allowed but the
// tutorial undone, and with both in place. Only the last may launch, and the first also leaves a
// message about the permission.
TEST_F(Zodiac2048OnboardingTest, TheStartButtonNeedsTheInputAndTheDoneTutorial)
{
    auto model = makeZodiacModel();
    model->selectControlSource(CervicalMonitoringSource::camera);
    model->startCameraTrackingIfNeeded();
    tracker->delegate->headGamePoseTrackerDidChangeAuthorization(CameraAuthorizationStatus::denied);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(model->needsCameraPermission());
    model->startGame();
    EXPECT_EQ(model->detectionStatus(), localized(u"请先授予相机权限"_s));

    tracker->delegate->headGamePoseTrackerDidChangeAuthorization(CameraAuthorizationStatus::authorized);
    QCoreApplication::sendPostedEvents();
    model->startGame();
    // The count covers both earlier calls, so it also proves that the one made without permission
    // did not launch.
    EXPECT_EQ(startRequests, 0) << "the tutorial is not done";
    completeTutorial(1);
    model->startGame();
    EXPECT_EQ(startRequests, 1);
}

TEST_F(Zodiac2048OnboardingTest, ACameraLaunchGivesTheGameANewServiceAndItsCameraOnlyAfterTheOnboardingsStopped)
{
    auto model = makeZodiacModel();
    showCameraTutorial(*model);
    completeTutorial(1);
    // Appearing already stops the service, so the count is noted here and compared with its later
    // value instead of with zero.
    const int serviceStops = airPods.stops;
    model->startGame();

    HeadControlled2048GameViewModel *game = model->game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->selectedControlSource(), CervicalMonitoringSource::camera);
    ASSERT_NE(freshAirPods, nullptr);
    EXPECT_EQ(&game->airPodsService(), freshAirPods);
    EXPECT_EQ(game->airPodsStatus(), AirPodsMonitoringStatus::idle);
    EXPECT_NE(game->airPodsCameraCorrection(), correction.get()) << "the game makes its own correction";
    EXPECT_GT(airPods.stops, serviceStops) << "the onboarding's service stops";
    // The stop has been asked for but has not finished yet; the fake holds it open until
    // finishStops.
    EXPECT_EQ(tracker->stops, 1);

    // The game makes its tracker right away but must not start it while the onboarding's stop is
    // pending, as both use the same webcam.
    game->start();
    ASSERT_NE(gameTracker, nullptr);
    EXPECT_EQ(gameTracker->starts, 0) << "the webcam is still the onboarding's";
    // Reporting the stop as finished releases the camera. The game's start follows through the
    // event queue, which is why the queue is drained before the count is read.
    tracker->finishStops();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(gameTracker->starts, 1);
    // Ends the session the test started, before the model and the fakes are destroyed.
    game->stop();
}

// Here the running service goes over to the game as it is, in contrast to the camera launch, where
// the game gets a new one. The onboarding must therefore no longer stop it.
TEST_F(Zodiac2048OnboardingTest, AnEarbudsLaunchHandsOverTheRunningServiceItsStatusAndTheCorrection)
{
    storeTutorialDone(true);
    auto model = makeZodiacModel();
    model->selectControlSource(CervicalMonitoringSource::airPods);
    // With the tutorial stored as done, the active status itself triggers the launch; startGame is
    // not called.
    airPods.reportStatus(AirPodsMonitoringStatus::active);

    HeadControlled2048GameViewModel *game = model->game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->selectedControlSource(), CervicalMonitoringSource::airPods);
    // The cast brings both sides to the same base type, so the comparison is about the identity of
    // the object.
    EXPECT_EQ(&game->airPodsService(), static_cast<HeadGameAirPodsMonitoring *>(&airPods));
    EXPECT_EQ(game->airPodsStatus(), AirPodsMonitoringStatus::active);
    EXPECT_EQ(game->airPodsCameraCorrection(), correction.get());
    EXPECT_EQ(freshAirPods, nullptr);
    EXPECT_EQ(airPods.stops, 1) << "only the stop of appearing";

    // A status that comes in after the launch does not make a later tear-down stop what the game runs.
    airPods.reportStatus(AirPodsMonitoringStatus::connected);
    // Tearing down must leave the service running, because the game now depends on it; the count
    // stays at the one stop from appearing.
    model->tearDownInputs();
    EXPECT_EQ(airPods.stops, 1);
    // The launch status is fixed at the moment of the launch, so the later connected report does
    // not replace active.
    EXPECT_EQ(model->launchAirPodsStatus(), AirPodsMonitoringStatus::active);
}

} // namespace
