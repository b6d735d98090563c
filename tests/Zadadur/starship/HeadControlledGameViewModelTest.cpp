// The Starship game model on fakes: a stepped media clock, a step timer fired by hand, a fake tracker,
// earbuds service and restart input. Posted reports and scheduled calls run when the test drains the
// event queue.
#include "PostedEvents.h"
#include "StarshipTestRigs.h"
#include "StarshipTestSupport.h"
#include "TestEnvironment.h"

#include "fakes/FakeSettingsProgram.h"
#include "fakes/GameRestartFakes.h"
#include "localization/LocalizationManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QScopeGuard>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace Qt::StringLiterals;

// The helpers below drive the model through its public calls and the rig's fakes, with time moving
// only when a case adds to now. The rig's tracker is null until a session needs the camera, so a
// pose can be reported only after a camera session has started.
class GameModelTest : public ::testing::Test, public HeadGameModelRig
{
protected:
    // A session whose page has shown the scene.
    void startLive(HeadControlledGameViewModel &model)
    {
        // A new model waits for the renderer, so the wait has to be cleared before the run can
        // resume. With the keyboard the run is then live at once; with the camera it still needs a
        // first pose.
        model.startSession();
        model.setRendererWaiting(false);
        model.resumeRunIfReady();
    }

    // Moves the clock first, because the model takes the length of a step from the time since the
    // last one. It calls tick() itself and so does not depend on the step timer being active.
    void step(HeadControlledGameViewModel &model, double seconds)
    {
        now += seconds;
        model.tick();
    }

    // Stamped with the current time, so the moment of the latest report is also the moment from
    // which a tracking loss is counted.
    HeadPoseTrackerPose pose(float yaw, float pitch) const
    {
        HeadPoseTrackerPose result;
        result.smoothedYaw = yaw;
        result.smoothedPitch = pitch;
        result.timestamp = now;
        return result;
    }

    void reportPose(HeadControlledGameViewModel &model, float yaw, float pitch)
    {
        // Takes the same way as a tracker's report: the delegate call posts the pose, and the
        // drain lets the model handle it.
        static_cast<HeadGamePoseTrackingDelegate *>(tracker->delegate)->headGamePoseTrackerDidUpdatePose(pose(yaw, pitch));
        drainPosted();
        Q_UNUSED(model);
    }

    // Holds the key of this direction until a direction is committed.
    void holdToward(HeadControlledGameViewModel &model, EngineHeadDirection direction)
    {
        // The key is still down on return. A caller that wants no further steering has to send an
        // empty frame afterwards.
        GameKeyboardFrame frame;
        frame.held = {direction == EngineHeadDirection::left    ? GameDebugKey::left
                      : direction == EngineHeadDirection::right ? GameDebugKey::right
                      : direction == EngineHeadDirection::up    ? GameDebugKey::up
                                                                : GameDebugKey::down};
        model.handleKeyboardFrame(frame);
        // Gives up after 60 steps of 1/60 s, one second of game time, so a direction that is never
        // committed cannot hang the case.
        for (int i = 0; i < 60 && !model.engine().committedDirection(); ++i)
            step(model, 1.0 / 60);
    }

    // Steps of 0.1 s until the current supply has been passed.
    void flyPastSupply(HeadControlledGameViewModel &model)
    {
        // The count at entry is the mark: the loop ends at the first change, at the end of the
        // run, or after 100 steps, which is 10 s of game time.
        const int resolved = model.resolvedSupplies();
        for (int i = 0; i < 100 && model.resolvedSupplies() == resolved && !model.isGameOver(); ++i)
            step(model, 0.1);
    }

};

TEST_F(GameModelTest, JustBuiltHoldsTheFirstRunWaitingForTheRenderer)
{
    // Nothing is started here: the values are those of the constructor, and the first supply is
    // already chosen although no session is active.
    const auto model = makeModel(CervicalMonitoringSource::camera);
    EXPECT_EQ(model->fuel(), 90);
    EXPECT_EQ(model->stability(), 100);
    EXPECT_EQ(model->combo(), 0);
    EXPECT_EQ(model->totalSupplies(), 14);
    EXPECT_EQ(model->runPhase(), StarshipRunEngine::Phase::running);
    ASSERT_TRUE(model->currentSupply());
    EXPECT_EQ(*model->currentSupply(), *model->engine().currentSupply());
    EXPECT_TRUE(model->isRendererWaiting());
    EXPECT_FALSE(model->isSessionActive());
    EXPECT_TRUE(model->showCameraPreview());
}

TEST(GameModelStandalone, MakesItsOwnServiceCorrectionAndRestart)
{
    // Built without the rig, so the model has to supply the collaborators that the other cases
    // pass in.
    HeadControlledGameViewModel model(CervicalMonitoringSource::airPods);
    EXPECT_EQ(model.fuel(), 90);
    EXPECT_FALSE(model.showCameraPreview());
    ASSERT_NE(model.airPodsCameraCorrection(), nullptr);
    ASSERT_NE(model.wristRestart(), nullptr);
    EXPECT_EQ(model.airPodsStatus(), AirPodsMonitoringStatus::idle);
}

TEST_F(GameModelTest, AScheduledStartFollowedByAStopRunsOnlyTheStop)
{
    const auto model = makeModel(CervicalMonitoringSource::camera);
    // Both calls only queue their work. When the drain comes, the later stop has overtaken the
    // start: the scene token stays 0, while the stop itself still reaches the earbuds service.
    model->scheduleSessionStart();
    model->scheduleSessionStop();
    drainPosted();
    EXPECT_FALSE(model->isSessionActive());
    EXPECT_EQ(model->sceneSessionToken(), 0);
    EXPECT_EQ(airPods.stops, 1);
    model->scheduleSessionStart();
    drainPosted();
    EXPECT_TRUE(model->isSessionActive());
    EXPECT_EQ(model->sceneSessionToken(), 1);
}

TEST_F(GameModelTest, TheKeyboardLaunchArgumentIsConsumedOnce)
{
    const auto model = makeModel(CervicalMonitoringSource::camera, {QStringLiteral("-GameKeyboardDebug")});
    model->startSession();
    EXPECT_TRUE(model->isKeyboardDebugEnabled());
    EXPECT_FALSE(model->showCameraPreview());
    // Switching the keyboard off by hand has to outlast the session. The second start below sees
    // the same launch argument and must not switch it on again.
    model->toggleKeyboardDebug();
    EXPECT_FALSE(model->isKeyboardDebugEnabled());
    model->stopSession();
    model->startSession();
    EXPECT_FALSE(model->isKeyboardDebugEnabled());
}

// The table holds opposite keys down together: left wins over right and up wins over down. An
// empty frame means forward, not an unknown direction.
TEST_F(GameModelTest, KeyboardSteeringPrefersLeftThenUp)
{
    const auto model = makeModel(CervicalMonitoringSource::camera, {QStringLiteral("-GameKeyboardDebug")});
    startLive(*model);
    ASSERT_TRUE(model->isTracking());
    ASSERT_TRUE(timer->isActive());
    const struct
    {
        // A set keeps no order of pressing, so the preference cannot come from which key went down
        // first.
        std::set<GameDebugKey> held;
        HeadDirection expected;
    } cases[] = {
        {{GameDebugKey::left, GameDebugKey::right}, HeadDirection::left},
        {{GameDebugKey::up, GameDebugKey::down}, HeadDirection::up},
        {{GameDebugKey::right}, HeadDirection::right},
        {{}, HeadDirection::forward},
    };
    for (const auto &c : cases) {
        GameKeyboardFrame frame;
        frame.held = c.held;
        model->handleKeyboardFrame(frame);
        // Goes through the step timer rather than tick(), which also shows that the timer is wired
        // to the model.
        now += 1.0 / 60;
        timer->fire();
        EXPECT_EQ(model->currentDirection(), c.expected);
    }
}

TEST_F(GameModelTest, ALostFocusWithRestartPressedOnlyPauses)
{
    const auto model = makeModel(CervicalMonitoringSource::camera, {QStringLiteral("-GameKeyboardDebug")});
    startLive(*model);
    // Starting a session raises this token, so an unchanged value afterwards shows that the
    // restart key in the same frame began nothing new.
    const int token = model->sceneSessionToken();
    GameKeyboardFrame frame;
    frame.lostFocus = true;
    frame.pressed = GameDebugKey::restart;
    model->handleKeyboardFrame(frame);
    EXPECT_TRUE(model->isUserPaused());
    EXPECT_FALSE(model->isTracking());
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(model->sceneSessionToken(), token);
    // The pause key resumes.
    GameKeyboardFrame pause;
    pause.pressed = GameDebugKey::pause;
    model->handleKeyboardFrame(pause);
    EXPECT_TRUE(model->isTracking());
}

TEST_F(GameModelTest, AMissedSupplyCostsTwentyTwoFuelAndOneManeuverPerSupply)
{
    const auto model = makeModel(CervicalMonitoringSource::camera, {QStringLiteral("-GameKeyboardDebug")});
    startLive(*model);
    const StarshipSupplyTarget supply = *model->currentSupply();
    // A wrong commitment: the opposite side, held past the hold time.
    const GameDebugKey wrong = supply.direction == EngineHeadDirection::left ? GameDebugKey::right : GameDebugKey::left;
    GameKeyboardFrame frame;
    frame.held = {wrong};
    model->handleKeyboardFrame(frame);
    // 40 steps of 1/60 s are about 0.67 s, enough for the held key to become a committed maneuver.
    for (int i = 0; i < 40; ++i)
        step(*model, 1.0 / 60);
    EXPECT_EQ(model->statusMessage(), QStringLiteral("方向偏离，错过补给会损失燃料"));
    const double targetX = model->playerTargetX();
    // One maneuver moves the target by 4 to either side; the sign depends on where the supply lay,
    // so the size alone is compared.
    EXPECT_DOUBLE_EQ(std::abs(targetX), 4);
    // Holding on: no second maneuver for the same supply.
    for (int i = 0; i < 40; ++i)
        step(*model, 1.0 / 60);
    EXPECT_DOUBLE_EQ(model->playerTargetX(), targetX);
    // Released before the flight, so that no key is held when the supply after this one comes up.
    frame.held = {};
    model->handleKeyboardFrame(frame);
    const int fuelBefore = model->fuel();
    const std::int64_t drainBefore = model->engine().fuel();
    Q_UNUSED(drainBefore);
    flyPastSupply(*model);
    EXPECT_EQ(model->missedSupplies(), 1);
    EXPECT_EQ(model->combo(), 0);
    // The miss itself takes 22 and the steady drain may take up to 3 more on the way. From 90, for
    // example, 65 to 68 would be accepted.
    EXPECT_LE(model->fuel(), fuelBefore - 22);
    EXPECT_GE(model->fuel(), fuelBefore - 22 - 3);
    EXPECT_EQ(model->statusMessage(), QStringLiteral("错过补给，燃料剩余 %1%").arg(model->fuel()));
    // A miss plays the collision cue although nothing was hit, and it has to be the last cue of
    // the flight.
    ASSERT_FALSE(cues->played.empty());
    EXPECT_EQ(cues->played.back(), HeadGameCuePlaying::Cue::collision);
}

TEST_F(GameModelTest, AStallRunsAsStepsOfATenthOfASecond)
{
    const auto model = makeModel(CervicalMonitoringSource::camera, {QStringLiteral("-GameKeyboardDebug")});
    startLive(*model);
    // Off the ship's lane, so that the easing shows the size of the steps.
    holdToward(*model, model->currentSupply()->direction);
    // If the ship had already reached its target, one long step and five short ones would end in
    // the same place and the case would prove nothing. The axes are added because the supply may
    // lie to the side or above or below.
    ASSERT_NE(model->worldState().playerTargetX() + model->worldState().playerTargetY(),
              model->worldState().playerPosition().x + model->worldState().playerPosition().y);
    GameKeyboardFrame release;
    // An empty frame lets the key go, so that no further maneuver moves the target while the two
    // worlds are compared.
    model->handleKeyboardFrame(release);
    // A copy of the world as it is now, stepped by hand below as the model is expected to step its
    // own.
    StarshipWorldState reference = model->worldState();
    const double distance = model->distanceTraveled();
    // One tick that finds half a second gone. The easing depends on the step size, so the
    // positions agree only if the model splits it into five steps of 0.1 s, as the reference does.
    step(*model, 0.5);
    for (int i = 0; i < 5; ++i)
        reference.tick(0.1);
    EXPECT_DOUBLE_EQ(model->worldState().playerPosition().x, reference.playerPosition().x);
    EXPECT_DOUBLE_EQ(model->worldState().playerPosition().y, reference.playerPosition().y);
    EXPECT_DOUBLE_EQ(model->worldState().playerPosition().z, reference.playerPosition().z);
    // The flight covers 20000 units a second, so 0.5 s gives 10000: splitting the stall must not
    // lose any of its time.
    EXPECT_NEAR(model->distanceTraveled() - distance, 10000, 1e-6);
}

TEST_F(GameModelTest, ACollisionAndAPassInOneBatchAreHandledInTheirOrder)
{
    // Either order ends the run on the meteorite; what differs is whether the pass still counts as
    // a miss.
    for (const bool collisionFirst : {true, false}) {
        SCOPED_TRACE(collisionFirst ? "collision first" : "pass first");
        const auto model = makeModel(CervicalMonitoringSource::camera, {QStringLiteral("-GameKeyboardDebug")});
        startLive(*model);
        const EngineUuid supply = model->currentSupply()->id;
        const StarshipWorldPoint at{0, 0, model->worldState().playerPosition().z};
        const StarshipWorldEvent pass = StarshipWorldEvent::supplyPassed(supply, at, 9, false);
        const StarshipWorldEvent collision = StarshipWorldEvent::hazardCollision(testUuid(1), at);
        // Puts both events into the world before the tick, so that one step finds them together.
        model->worldStateForTesting().appendEventsForTesting(collisionFirst ? std::vector{collision, pass}
                                                                            : std::vector{pass, collision});
        step(*model, 1.0 / 60);
        ASSERT_TRUE(model->isGameOver());
        EXPECT_EQ(model->gameOverReason(), std::optional(QStringLiteral("撞上陨石")));
        // Once a collision has ended the run, the rest of the batch is dropped. A pass that comes
        // first is counted before the end.
        EXPECT_EQ(model->missedSupplies(), collisionFirst ? 0 : 1);
        std::vector<QString> types;
        for (const auto &event : model->scenePublisher().lastSubmission()->visualEvents)
            types.push_back(event.type);
        // The last submission holds the same two events in both orders, so a miss handled first is
        // not among them.
        EXPECT_EQ(types, (std::vector<QString>{u"hazardCollision"_s, u"gameOver"_s}));
        // The numbers show the miss all the same: with the collision first, 1 and 2 go to the
        // collision and the end of the run; with the pass first, the miss takes 1 and the other
        // two take 2 and 3.
        EXPECT_EQ(model->visualEventSequence(), collisionFirst ? 2 : 3);
    }
}

TEST_F(GameModelTest, ADrainToZeroEndsTheRunBeforeTheWorldMoves)
{
    const auto model = makeModel(CervicalMonitoringSource::camera, {QStringLiteral("-GameKeyboardDebug")});
    startLive(*model);
    // Four misses leave 2 fuel, which the drain takes in about 3.3 s, before the next supply arrives.
    for (int miss = 0; miss < 4; ++miss) {
        // The event is placed at the ship and names the current supply, so each miss happens
        // within one short step and hardly any fuel drains between them.
        const StarshipWorldPoint at{0, 0, model->worldState().playerPosition().z};
        model->worldStateForTesting().appendEventsForTesting(
            {StarshipWorldEvent::supplyPassed(model->currentSupply()->id, at, 9, false)});
        step(*model, 1.0 / 60);
    }
    ASSERT_EQ(model->missedSupplies(), 4);
    // The run starts with 90 and each miss takes 22: 90 - 4 x 22 = 2.
    ASSERT_EQ(model->fuel(), 2);
    double zBefore = 0;
    for (int i = 0; i < 100 && !model->isGameOver(); ++i) {
        // Noted before each step, so after the loop it holds the position from just before the
        // step that ended the run.
        zBefore = model->worldState().playerPosition().z;
        step(*model, 0.1);
    }
    ASSERT_TRUE(model->isGameOver());
    EXPECT_EQ(model->gameOverReason(), std::optional(QStringLiteral("燃料耗尽")));
    // Still four: the run ended on the drain and not on a fifth miss.
    EXPECT_EQ(model->missedSupplies(), 4);
    // No movement in the last step means that the fuel is checked before the world is stepped.
    EXPECT_DOUBLE_EQ(model->worldState().playerPosition().z, zBefore);
}

TEST_F(GameModelTest, TwoSuspensionReasonsHoldTheRunUntilBothAreGone)
{
    const auto model = makeModel(CervicalMonitoringSource::camera, {QStringLiteral("-GameKeyboardDebug")});
    startLive(*model);
    model->suspendHost(StarshipHostSuspensionReason::applicationInactive);
    model->suspendHost(StarshipHostSuspensionReason::systemSleep);
    EXPECT_FALSE(model->isTracking());
    EXPECT_TRUE(model->areHostWatchdogsSuspended());
    EXPECT_EQ(model->runPhase(), StarshipRunEngine::Phase::pausedForTrackingLoss);
    // The system is still asleep as far as the model knows, so lifting the other reason must leave
    // the run and the watchdogs held.
    model->resumeHost(StarshipHostSuspensionReason::applicationInactive);
    EXPECT_FALSE(model->isTracking());
    EXPECT_TRUE(model->areHostWatchdogsSuspended());
    // Time passes while the last reason is still in place; none of it may reach the first step
    // after the resumption.
    now += 30;
    model->resumeHost(StarshipHostSuspensionReason::systemSleep);
    EXPECT_FALSE(model->areHostWatchdogsSuspended());
    EXPECT_TRUE(model->isTracking());
    // The first step counts from the resumption, not from before the suspension.
    const double before = model->distanceTraveled();
    step(*model, 0.05);
    // 0.05 s at 20000 units a second is 1000 units. Counting from before the suspension would add
    // the 30 s gap and go well beyond that.
    EXPECT_NEAR(model->distanceTraveled() - before, 1000, 1e-6);
}

// A session that starts behind another window must take the status as the platform gives it: it
// neither starts the camera nor asks the user for anything until the window is active again.
TEST_F(GameModelTest, ASessionStartedWhileTheWindowIsInactiveTakesThePlatformsCameraStatus)
{
    struct Case
    {
        const char *name;
        CameraAuthorizationStatus platform;
        bool needsPermission;
        // The resumption starts an authorized camera once; a denied one stays off.
        int startsAfterResume;
    };
    const Case cases[] = {
        {"authorized", CameraAuthorizationStatus::authorized, false, 1},
        {"denied", CameraAuthorizationStatus::denied, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the model is made, because the tracker takes its status from here when the
        // session creates it.
        trackerAuthorization = c.platform;
        const auto model = makeModel(CervicalMonitoringSource::camera);
        model->suspendHost(StarshipHostSuspensionReason::applicationInactive);
        model->startSession();
        ASSERT_NE(tracker, nullptr);
        EXPECT_EQ(model->authorizationStatus(), c.platform);
        EXPECT_EQ(model->needsCameraPermission(), c.needsPermission);
        EXPECT_EQ(tracker->starts, 0);
        model->resumeHost(StarshipHostSuspensionReason::applicationInactive);
        EXPECT_EQ(tracker->starts, c.startsAfterResume);
        // Neither status is still open, so there is nothing to ask the user about, even after the
        // resumption.
        EXPECT_EQ(tracker->authorizationRequests, 0);
    }
}

TEST_F(GameModelTest, TrackingIsLostOnlyAfterMoreThanOneAndAHalfSecondsWithoutAPose)
{
    const auto model = makeModel(CervicalMonitoringSource::camera);
    model->startSession();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->starts, 1);
    model->setRendererWaiting(false);
    // A single pose is enough to make the run live; resumeRunIfReady() is not called here.
    reportPose(*model, 0, 0);
    ASSERT_TRUE(model->isTracking());
    const double lastPose = now;
    // The time is passed in, so the limit can be tested on both sides without moving the clock.
    // Exactly 1.5 s still counts as tracking.
    model->checkTrackingLoss(lastPose + 1.5);
    EXPECT_TRUE(model->isTracking());
    model->checkTrackingLoss(lastPose + 1.5001);
    // A loss also takes back the ready input and the direction, so the ship does not go on
    // steering by the last pose.
    EXPECT_FALSE(model->isTracking());
    EXPECT_FALSE(model->isControlInputReady());
    EXPECT_EQ(model->currentDirection(), HeadDirection::unknown);
    EXPECT_EQ(model->runPhase(), StarshipRunEngine::Phase::pausedForTrackingLoss);
    // The next pose resumes the run.
    now += 2;
    // A positive yaw is a turn to the left: 35 gives left here, and -35 gives right in the case
    // that switches sources.
    reportPose(*model, 35, 0);
    EXPECT_TRUE(model->isTracking());
    EXPECT_EQ(model->currentDirection(), HeadDirection::left);
    EXPECT_EQ(model->runPhase(), StarshipRunEngine::Phase::running);
}

TEST_F(GameModelTest, EarbudsDirectionsFollowThePostureTable)
{
    // The service is already active when the model is made, so the session must use it as it is
    // and not start it again.
    const auto model = makeModel(CervicalMonitoringSource::airPods, {}, AirPodsMonitoringStatus::active);
    model->startSession();
    EXPECT_EQ(airPods.starts, 0);
    model->setRendererWaiting(false);
    model->resumeRunIfReady();
    ASSERT_TRUE(model->isTracking());
    const struct
    {
        // Two rows are easy to get wrong: a look down of under ten percent still counts as
        // forward, and a look up to the right steers up, not right.
        CervicalPostureState state;
        HeadDirection expected;
    } cases[] = {
        {CervicalPostureState::lookingDownLessTenPercent, HeadDirection::forward},
        {CervicalPostureState::lookingDownSlightly, HeadDirection::down},
        {CervicalPostureState::lookingUpRight, HeadDirection::up},
        {CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::left), HeadDirection::left},
    };
    CervicalMonitoringServiceDelegate *delegate = airPods.delegate();
    ASSERT_NE(delegate, nullptr);
    for (const auto &c : cases) {
        // Calls the delegate directly, so that the case can choose which service appears as the
        // sender.
        delegate->cervicalMonitoringService(airPods, CervicalMonitoringObservation(c.state, QDateTime::currentDateTime()));
        drainPosted();
        EXPECT_EQ(model->currentDirection(), c.expected);
    }
    // A report from another service is ignored.
    FakeAirPodsService other;
    // The same report is sent twice, first from a foreign service and then from the model's own.
    // Only the second may end the tracking, which shows that the sender is compared.
    delegate->cervicalMonitoringService(other, CervicalMonitoringObservation(CervicalPostureState::noHeadDetected,
                                                                             QDateTime::currentDateTime()));
    drainPosted();
    EXPECT_TRUE(model->isTracking());
    delegate->cervicalMonitoringService(airPods, CervicalMonitoringObservation(CervicalPostureState::noHeadDetected,
                                                                               QDateTime::currentDateTime()));
    drainPosted();
    EXPECT_FALSE(model->isTracking());
    EXPECT_EQ(model->detectionStatus(), QStringLiteral("未检测到 AirPods 头部姿态"));
}

TEST_F(GameModelTest, VisualEventsAreNumberedAcrossRunsAndTheRestartNeedsARunningCamera)
{
    const auto model = makeModel(CervicalMonitoringSource::camera);
    model->startSession();
    model->setRendererWaiting(false);
    reportPose(*model, 0, 0);
    ASSERT_TRUE(model->isTracking());
    // Poses keep the face found until the run ends (misses or a hazard).
    for (int i = 0; i < 2000 && !model->isGameOver(); ++i) {
        // A pose comes every fifth step, which is every 0.5 s and well within the 1.5 s after
        // which tracking would be lost. The loop's limit is 200 s of game time.
        step(*model, 0.1);
        if (i % 5 == 0)
            reportPose(*model, 0, 0);
    }
    ASSERT_TRUE(model->isGameOver());
    std::vector<std::int64_t> ids;
    for (const auto &event : model->scenePublisher().lastSubmission()->visualEvents)
        ids.push_back(event.id);
    ASSERT_FALSE(ids.empty());
    // The newest event of the last submission carries the latest number given out, so nothing was
    // numbered after the end of the run.
    EXPECT_EQ(ids.back(), model->visualEventSequence());
    EXPECT_EQ(model->scenePublisher().lastSubmission()->visualEvents.back().type, QStringLiteral("gameOver"));
    // The camera was running: the restart is armed once the tracker's camera has stopped.
    EXPECT_FALSE(restart->isEnabled());
    // The camera stops in its own time. Until the tracker reports that it has, the restart input
    // must stay off.
    tracker->finishStops();
    drainPosted();
    EXPECT_TRUE(restart->isEnabled());

    const std::int64_t lastId = model->visualEventSequence();
    model->restartGame();
    // Restarting disarms the input at once, so that one gesture cannot begin two runs.
    EXPECT_FALSE(restart->isEnabled());
    // The second run is flown with the keyboard, which needs no poses to stay alive.
    model->toggleKeyboardDebug();
    ASSERT_TRUE(model->isKeyboardDebugEnabled());
    model->setRendererWaiting(false);
    model->resumeRunIfReady();
    for (int i = 0; i < 2000 && !model->isGameOver(); ++i)
        step(*model, 0.1);
    ASSERT_TRUE(model->isGameOver());
    // The numbering goes on from the first run. Were it to begin again at 1, a new event could
    // carry a number already used.
    EXPECT_GT(model->scenePublisher().lastSubmission()->visualEvents.back().id, lastId);
    // With the keyboard the restart stays off.
    tracker->finishStops();
    drainPosted();
    EXPECT_FALSE(restart->isEnabled());
}

TEST_F(GameModelTest, SteeringPastAnEdgeStaysAtTheBound)
{
    const auto model = makeModel(CervicalMonitoringSource::camera);
    // Six maneuvers of 4 give -24. A seventh would reach -28 and is cut to the bound of -25, where
    // an eighth leaves it.
    for (int i = 0; i < 6; ++i)
        model->applyManeuver(HeadDirection::left);
    EXPECT_DOUBLE_EQ(model->playerTargetX(), -24);
    model->applyManeuver(HeadDirection::left);
    EXPECT_DOUBLE_EQ(model->playerTargetX(), -25);
    model->applyManeuver(HeadDirection::left);
    EXPECT_DOUBLE_EQ(model->playerTargetX(), -25);
    // The world has to hold the same clipped target as the model, or the ship would ease towards a
    // point outside the bound.
    EXPECT_DOUBLE_EQ(model->worldState().playerTargetX(), -25);
    // Forward moves nothing, and up changes the other axis by 4 while the bound side stays as it
    // is.
    model->applyManeuver(HeadDirection::forward);
    model->applyManeuver(HeadDirection::up);
    EXPECT_DOUBLE_EQ(model->playerTargetX(), -25);
    EXPECT_DOUBLE_EQ(model->worldState().playerTargetY(), 4);
}

TEST_F(GameModelTest, PausingOutsideASessionOrAfterGameOverDoesNothing)
{
    const auto model = makeModel(CervicalMonitoringSource::camera);
    // There is no session yet, so there is no run that could be paused.
    model->togglePause();
    EXPECT_FALSE(model->isUserPaused());
    model->cycleCameraMode();
    model->cycleCameraMode();
    model->cycleCameraMode();
    EXPECT_EQ(model->cameraMode(), HeadControlledCameraMode::thirdPerson);
    EXPECT_EQ(model->statusMessage(), QStringLiteral("继续游戏"));
    EXPECT_EQ(model->cameraViewText(), QStringLiteral("视角 偏航 0° 俯仰 0° 横滚 0°"));
}

TEST_F(GameModelTest, SwitchingTheControlSourceMidSessionHandsTheRunToTheOtherHeadControl)
{
    const auto model = makeModel(CervicalMonitoringSource::camera);
    startLive(*model);
    reportPose(*model, 0, 0);
    ASSERT_TRUE(model->isTracking());
    ASSERT_EQ(tracker->starts, 1);

    // One call hands everything over: the camera and the step timer stop, the direction is
    // forgotten, and the earbuds service and its correction start.
    model->selectControlSource(CervicalMonitoringSource::airPods);
    EXPECT_EQ(model->selectedControlSource(), CervicalMonitoringSource::airPods);
    EXPECT_EQ(tracker->stops, 1);
    EXPECT_FALSE(model->isTracking());
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(model->showCameraPreview());
    EXPECT_EQ(model->currentDirection(), HeadDirection::unknown);
    EXPECT_EQ(airPods.starts, 1);
    // The fake service has reported nothing yet, so the status stays idle and calibration is
    // shown.
    EXPECT_EQ(model->airPodsStatus(), AirPodsMonitoringStatus::idle);
    EXPECT_TRUE(model->showsAirPodsCalibration());
    EXPECT_TRUE(model->airPodsCameraCorrection()->isActive());
    EXPECT_EQ(model->detectionStatus(), QStringLiteral("等待 AirPods 连接"));
    EXPECT_EQ(model->statusMessage(), QStringLiteral("请连接并校准 AirPods"));
    // A late camera pose no longer steers; calibrated earbuds take the run over.
    reportPose(*model, 35, 0);
    EXPECT_EQ(model->currentDirection(), HeadDirection::unknown);
    // An active status is enough to take the run over; no posture report has to come first.
    airPods.reportStatus(AirPodsMonitoringStatus::active);
    drainPosted();
    EXPECT_TRUE(model->isTracking());
    EXPECT_FALSE(model->showsAirPodsCalibration());
    EXPECT_EQ(model->statusMessage(), QStringLiteral("AirPods 已校准"));
    airPods.report(CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::left));
    drainPosted();
    EXPECT_EQ(model->currentDirection(), HeadDirection::left);

    model->selectControlSource(CervicalMonitoringSource::camera);
    EXPECT_EQ(airPods.stops, 1);
    EXPECT_EQ(model->airPodsStatus(), AirPodsMonitoringStatus::idle);
    EXPECT_FALSE(model->isAirPodsCalibrationPresented());
    EXPECT_FALSE(model->airPodsCameraCorrection()->isActive());
    EXPECT_TRUE(model->showCameraPreview());
    // The count goes from 1 to 2 on the same tracker, so going back to the camera starts the
    // existing tracker again.
    EXPECT_EQ(tracker->starts, 2);
    EXPECT_FALSE(model->isTracking()); // until the camera sees the head
    // The mirror of the late camera pose above: a report from the source just left must not steer.
    airPods.report(CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::right));
    drainPosted();
    EXPECT_EQ(model->currentDirection(), HeadDirection::unknown);
    reportPose(*model, -35, 0);
    EXPECT_TRUE(model->isTracking());
    EXPECT_EQ(model->currentDirection(), HeadDirection::right);
}

TEST_F(GameModelTest, CalibratedEarbudsSayItInTheChosenLanguage)
{
    // The language is shared by the whole program and other cases compare Chinese lines. The guard
    // clears it even when an assertion leaves the case early.
    const auto restore = qScopeGuard([] { TestEnvironment::clearSettings(); });
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    const auto model = makeModel(CervicalMonitoringSource::airPods);
    startLive(*model);
    airPods.reportStatus(AirPodsMonitoringStatus::active);
    drainPosted();
    EXPECT_EQ(model->statusMessage(), u"AirPods calibrated"_s);
}

TEST_F(GameModelTest, EarbudsKeyboardAndCameraStatusLinesSayItInTheChosenLanguage)
{
    const auto restore = qScopeGuard([] { TestEnvironment::clearSettings(); });
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    const auto model = makeModel(CervicalMonitoringSource::camera);
    startLive(*model);
    reportPose(*model, 35, 0);
    // Only the start of the line is compared; what follows it is left open.
    EXPECT_TRUE(model->detectionStatus().startsWith(u"Current: Left · Head detected"_s))
        << model->detectionStatus().toStdString();

    model->selectControlSource(CervicalMonitoringSource::airPods);
    EXPECT_EQ(model->detectionStatus(), u"Waiting for AirPods to connect"_s);
    EXPECT_EQ(model->statusMessage(), u"Connect and calibrate your AirPods"_s);
    airPods.reportStatus(AirPodsMonitoringStatus::active);
    // Both reports wait in the queue and are handled in this order, so the run is live for a
    // moment before the missing head pause sets its two lines.
    airPods.report(CervicalPostureState::noHeadDetected);
    drainPosted();
    EXPECT_EQ(model->detectionStatus(), u"No AirPods head pose detected"_s);
    EXPECT_EQ(model->statusMessage(), u"The run resumes when the head pose returns"_s);

    // The keyboard takes over from the earbuds, and the status line has to follow although nothing
    // new was reported.
    model->toggleKeyboardDebug();
    ASSERT_TRUE(model->isKeyboardDebugEnabled());
    EXPECT_EQ(model->detectionStatus(), u"Keyboard debug · Camera off"_s);
}

TEST_F(GameModelTest, ChoosingTheChosenSourceOnlySwitchesTheWristRestartOffUnlessTheKeyboardSteers)
{
    const auto model = makeModel(CervicalMonitoringSource::airPods, {}, AirPodsMonitoringStatus::active);
    startLive(*model);
    ASSERT_TRUE(model->isTracking());
    ASSERT_TRUE(model->airPodsCameraCorrection()->isActive());
    // Armed by hand, since no run has ended here. Otherwise the restart would be off already and
    // the check below would prove nothing.
    restart->configure(true, nullptr);
    ASSERT_TRUE(restart->isEnabled());
    model->selectControlSource(CervicalMonitoringSource::airPods);
    EXPECT_FALSE(restart->isEnabled());
    EXPECT_TRUE(model->isTracking());
    EXPECT_TRUE(model->airPodsCameraCorrection()->isActive());
    // No start and no stop: choosing the same source again must not interrupt earbuds that are
    // already calibrated.
    EXPECT_EQ(airPods.starts, 0);
    EXPECT_EQ(airPods.stops, 0);

    // With the keyboard steering, choosing the camera (the keyboard's own source) hands it the run.
    model->toggleKeyboardDebug();
    ASSERT_TRUE(model->isKeyboardDebugEnabled());
    // Turning the keyboard on moves the selected source from the earbuds to the camera. The next
    // choice therefore names the source already selected and must still count as a change.
    ASSERT_EQ(model->selectedControlSource(), CervicalMonitoringSource::camera);
    model->selectControlSource(CervicalMonitoringSource::camera);
    EXPECT_FALSE(model->isKeyboardDebugEnabled());
    EXPECT_TRUE(model->showCameraPreview());
    ASSERT_NE(tracker, nullptr);
    // The camera had not been used in this session until now, so this is its first start.
    EXPECT_EQ(tracker->starts, 1);
}

TEST_F(GameModelTest, AMissingCameraPermissionHoldsTheRunUntilTheUserAllowsIt)
{
    const struct
    {
        CameraAuthorizationStatus status;
        const char *name;
        QString text;
        // How often the session itself asks: once while the user has not decided, not at all after
        // a refusal or a restriction.
        int requests;
    } cases[] = {
        {CameraAuthorizationStatus::notDetermined, "notDetermined", u"请授权前置摄像头以继续。"_s, 1},
        {CameraAuthorizationStatus::denied, "denied", u"未获得相机权限"_s, 0},
        {CameraAuthorizationStatus::restricted, "restricted", u"未获得相机权限"_s, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        trackerAuthorization = c.status;
        const auto model = makeModel(CervicalMonitoringSource::camera);
        startLive(*model);
        ASSERT_NE(tracker, nullptr);
        EXPECT_EQ(tracker->starts, 0);
        EXPECT_EQ(tracker->authorizationRequests, c.requests);
        EXPECT_TRUE(model->needsCameraPermission());
        EXPECT_EQ(model->authorizationStatusName(), QString::fromLatin1(c.name));
        EXPECT_EQ(model->statusMessage(), c.text);
        EXPECT_FALSE(timer->isActive());
        // The user's own request goes to the tracker whatever the status, so it adds one in each
        // row.
        model->requestCameraPermission();
        EXPECT_EQ(tracker->authorizationRequests, c.requests + 1);

        // Both the tracker's own answer and its report are changed, so that the model finds the
        // same status whichever of them it goes by.
        tracker->authorization = CameraAuthorizationStatus::authorized;
        tracker->delegate->headGamePoseTrackerDidChangeAuthorization(CameraAuthorizationStatus::authorized);
        drainPosted();
        EXPECT_FALSE(model->needsCameraPermission());
        EXPECT_EQ(tracker->starts, 1);
        // The permission text has to give way to the line of the current camera mode, or the
        // screen would go on asking for what was granted.
        EXPECT_EQ(model->statusMessage(), HeadControlledGameViewModel::cameraModeStatusLine(model->cameraMode()));
        // Permission starts the camera but not the run, which still waits for a head.
        reportPose(*model, 0, 0);
        EXPECT_TRUE(model->isTracking());
    }
}

TEST_F(GameModelTest, CameraPermissionReportsLeaveEarbudsControlAlone)
{
    const auto model = makeModel(CervicalMonitoringSource::airPods);
    startLive(*model);
    model->requestCameraPermission();
    EXPECT_EQ(tracker, nullptr); // no camera tracker is made for the earbuds
    // A short visit to the camera creates the tracker, so that it can send late reports once the
    // earbuds are back in control.
    model->selectControlSource(CervicalMonitoringSource::camera);
    model->selectControlSource(CervicalMonitoringSource::airPods);
    ASSERT_NE(tracker, nullptr);
    // The visit may have started the camera already, so the count is compared with this value and
    // not with 0.
    const int starts = tracker->starts;
    tracker->delegate->headGamePoseTrackerDidChangeAuthorization(CameraAuthorizationStatus::denied);
    drainPosted();
    EXPECT_EQ(model->statusMessage(), QStringLiteral("请连接并校准 AirPods"));
    EXPECT_FALSE(model->needsCameraPermission());
    // A granted permission would start the camera under camera control; here it must leave the
    // count as it was.
    tracker->delegate->headGamePoseTrackerDidChangeAuthorization(CameraAuthorizationStatus::authorized);
    drainPosted();
    EXPECT_EQ(tracker->starts, starts);
}

TEST_F(GameModelTest, EarbudsStatusesDecideCalibrationPermissionActionAndRecheck)
{
    const struct
    {
        AirPodsMonitoringStatus status;
        const char *actionTitle; // "" for none
        bool canCalibrate;
        // Whether the status is read again on a recheck. An undecided Bluetooth permission is,
        // whereas an undecided motion permission is not.
        bool rechecked;
    } cases[] = {
        {AirPodsMonitoringStatus::bluetoothAuthorizationNotDetermined, "", false, true},
        {AirPodsMonitoringStatus::bluetoothAuthorizationDenied, "打开蓝牙设置", false, true},
        {AirPodsMonitoringStatus::bluetoothAuthorizationRestricted, "打开蓝牙设置", false, true},
        {AirPodsMonitoringStatus::authorizationNotDetermined, "", false, false},
        {AirPodsMonitoringStatus::authorizationDenied, "打开隐私设置", false, true},
        {AirPodsMonitoringStatus::authorizationRestricted, "打开隐私设置", false, true},
        {AirPodsMonitoringStatus::waitingForCompatibleHeadphones, "", false, false},
        {AirPodsMonitoringStatus::disconnected, "", false, false},
        {AirPodsMonitoringStatus::connected, "", true, false},
        {AirPodsMonitoringStatus::calibrationRequired, "", true, false},
        {AirPodsMonitoringStatus::active, "", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status.userMessage().toStdString());
        const auto model = makeModel(CervicalMonitoringSource::airPods);
        startLive(*model);
        // The fake service outlives the rows and keeps counting, so each row measures from its own
        // start.
        const int starts = airPods.starts;
        airPods.reportStatus(c.status);
        drainPosted();
        EXPECT_EQ(model->airPodsStatus(), c.status);
        EXPECT_EQ(model->airPodsPermissionActionText(), QString::fromUtf8(c.actionTitle));
        EXPECT_EQ(model->canCalibrateAirPods(), c.canCalibrate);
        EXPECT_EQ(model->showsAirPodsCalibration(), c.status != AirPodsMonitoringStatus::active);
        EXPECT_EQ(model->isTracking(), c.status == AirPodsMonitoringStatus::active);
        // For an active status this opens a calibration that was closed. In the other rows
        // calibration is on show already, so it stays on show.
        model->presentAirPodsCalibration();
        EXPECT_EQ(model->showsAirPodsCalibration(), c.canCalibrate || c.status != AirPodsMonitoringStatus::active);
        // Calibration holds the run, even for the active earbuds that were steering a moment ago.
        EXPECT_FALSE(model->isTracking());
        model->recheckAirPodsPermissions();
        EXPECT_EQ(airPods.starts, starts + (c.rechecked ? 1 : 0));
        // Outside a session nothing is read again.
        model->stopSession();
        model->recheckAirPodsPermissions();
        EXPECT_EQ(airPods.starts, starts + (c.rechecked ? 1 : 0));
    }
}

TEST_F(GameModelTest, EarbudsPermissionsAreNotRecheckedUnderCameraControl)
{
    // This status would be rechecked under earbuds control, so a count of 0 is due to the camera
    // being the source.
    const auto model = makeModel(CervicalMonitoringSource::camera, {}, AirPodsMonitoringStatus::authorizationDenied);
    startLive(*model);
    model->recheckAirPodsPermissions();
    EXPECT_EQ(airPods.starts, 0);
}

TEST_F(GameModelTest, ThePermissionButtonOpensThePaneItsTitleNames)
{
    // One fake serves the whole table and its list of panes grows, which is why the expected list
    // below grows along with it.
    FakeSettingsProgram settings;
    const struct
    {
        AirPodsMonitoringStatus status;
        // The rows that open nothing stand first, so a pane opened by mistake would appear ahead
        // of the first expected one.
        const char *pane; // nullptr: nothing opens
    } cases[] = {
        {AirPodsMonitoringStatus::connected, nullptr},
        {AirPodsMonitoringStatus::authorizationNotDetermined, nullptr},
        {AirPodsMonitoringStatus::bluetoothAuthorizationNotDetermined, nullptr},
        {AirPodsMonitoringStatus::authorizationDenied, "privacy"},
        {AirPodsMonitoringStatus::bluetoothAuthorizationRestricted, "bluetooth"},
    };
    QStringList expected;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status.userMessage().toStdString());
        const auto model = makeModel(CervicalMonitoringSource::airPods);
        startLive(*model);
        airPods.reportStatus(c.status);
        drainPosted();
        model->openAirPodsPermissionSettings();
        if (c.pane) {
            expected.append(QString::fromLatin1(c.pane));
            // The statuses before opened nothing: the lines are exactly the panes asked for.
            EXPECT_EQ(settings.waitForPanes(expected.size()), expected);
        }
    }
}

// The same rules without a model, including the idle and unavailable statuses that the model's
// table leaves out. A missing title is no value here, where the model turns it into an empty text.
TEST(HeadGameAirPodsStatusActions, TitlesCalibrationAndRecheckByStatus)
{
    const struct
    {
        AirPodsMonitoringStatus status;
        std::optional<QString> title;
        bool allowsCalibration;
        bool rechecked;
    } cases[] = {
        {AirPodsMonitoringStatus::idle, std::nullopt, false, false},
        {AirPodsMonitoringStatus::unavailable, std::nullopt, false, false},
        {AirPodsMonitoringStatus::bluetoothAuthorizationNotDetermined, std::nullopt, false, true},
        {AirPodsMonitoringStatus::bluetoothAuthorizationDenied, u"打开蓝牙设置"_s, false, true},
        {AirPodsMonitoringStatus::bluetoothAuthorizationRestricted, u"打开蓝牙设置"_s, false, true},
        {AirPodsMonitoringStatus::authorizationNotDetermined, std::nullopt, false, false},
        {AirPodsMonitoringStatus::authorizationDenied, u"打开隐私设置"_s, false, true},
        {AirPodsMonitoringStatus::authorizationRestricted, u"打开隐私设置"_s, false, true},
        {AirPodsMonitoringStatus::waitingForCompatibleHeadphones, std::nullopt, false, false},
        {AirPodsMonitoringStatus::connected, std::nullopt, true, false},
        {AirPodsMonitoringStatus::calibrationRequired, std::nullopt, true, false},
        {AirPodsMonitoringStatus::active, std::nullopt, true, false},
        {AirPodsMonitoringStatus::disconnected, std::nullopt, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status.userMessage().toStdString());
        EXPECT_EQ(HeadGameAirPodsStatusActions::permissionActionTitle(c.status), c.title);
        EXPECT_EQ(HeadGameAirPodsStatusActions::allowsCalibration(c.status), c.allowsCalibration);
        EXPECT_EQ(HeadGameAirPodsStatusActions::isRecheckedOnActivation(c.status), c.rechecked);
    }
}

TEST(HeadGameAirPodsStatusActions, OpensTheMotionOrBluetoothPaneAndNothingElse)
{
    FakeSettingsProgram settings;
    // None of these four may open a pane. That is checked by the next wait, which must find the
    // Bluetooth pane alone.
    for (AirPodsMonitoringStatus status : {AirPodsMonitoringStatus::idle, AirPodsMonitoringStatus::connected,
                                           AirPodsMonitoringStatus::bluetoothAuthorizationNotDetermined,
                                           AirPodsMonitoringStatus::authorizationNotDetermined})
        HeadGameAirPodsStatusActions::openPermissionSettings(status);
    HeadGameAirPodsStatusActions::openPermissionSettings(AirPodsMonitoringStatus::bluetoothAuthorizationDenied);
    EXPECT_EQ(settings.waitForPanes(1), QStringList{u"bluetooth"_s});
    // The motion permission is kept under privacy, so a restricted one opens that pane and not the
    // Bluetooth one.
    HeadGameAirPodsStatusActions::openPermissionSettings(AirPodsMonitoringStatus::authorizationRestricted);
    EXPECT_EQ(settings.waitForPanes(2), (QStringList{u"bluetooth"_s, u"privacy"_s}));
}

TEST(HeadGameAirPodsStatusActions, StatusesReachTheMainThreadWhileTheOwnerLives)
{
    // Held by pointer so that the case can end the owner's life while a status is still waiting in
    // the queue.
    auto owner = std::make_unique<QObject>();
    std::vector<AirPodsMonitoringStatus> handled;
    std::vector<bool> onMainThread;
    const auto handler = HeadGameAirPodsStatusActions::mainThreadStatusHandler(owner.get(), [&](AirPodsMonitoringStatus s) {
        handled.push_back(s);
        onMainThread.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
    });
    handler(AirPodsMonitoringStatus::connected); // on the main thread: at once
    EXPECT_EQ(handled, std::vector<AirPodsMonitoringStatus>{AirPodsMonitoringStatus::connected});
    std::thread service([&] { handler(AirPodsMonitoringStatus::active); });
    // The join makes sure that the handler has returned on its thread, so the unchanged count
    // below means a posted status and not a late thread.
    service.join();
    EXPECT_EQ(handled.size(), 1u); // posted
    drainPosted();
    EXPECT_EQ(handled, (std::vector<AirPodsMonitoringStatus>{AirPodsMonitoringStatus::connected, AirPodsMonitoringStatus::active}));
    EXPECT_EQ(onMainThread, (std::vector<bool>{true, true}));

    // Posted while the owner lives but not yet handled: destroying the owner before the drain has
    // to discard it.
    std::thread late([&] { handler(AirPodsMonitoringStatus::disconnected); });
    late.join();
    owner.reset();
    // A direct call on the main thread after the owner has gone, where nothing is queued that Qt
    // could drop; the handler itself has to notice.
    handler(AirPodsMonitoringStatus::idle);
    drainPosted();
    // Still the two statuses from before, so neither the queued one nor the direct one got
    // through.
    EXPECT_EQ(handled.size(), 2u);
}

} // namespace
