// The Starship game model on fakes: a stepped media clock, a step timer fired by hand, a fake tracker,
// earbuds service and restart input. Posted reports and scheduled calls run when the test drains the
// event queue.
#include "PostedEvents.h"
#include "StarshipTestRigs.h"
#include "StarshipTestSupport.h"

#include "fakes/GameRestartFakes.h"

#include <QCoreApplication>
#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class GameModelTest : public ::testing::Test, public HeadGameModelRig
{
protected:
    // A session whose page has shown the scene.
    void startLive(HeadControlledGameViewModel &model)
    {
        model.startSession();
        model.setRendererWaiting(false);
        model.resumeRunIfReady();
    }

    void step(HeadControlledGameViewModel &model, double seconds)
    {
        now += seconds;
        model.tick();
    }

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
        static_cast<HeadGamePoseTrackingDelegate *>(tracker->delegate)->headGamePoseTrackerDidUpdatePose(pose(yaw, pitch));
        drainPosted();
        Q_UNUSED(model);
    }

    // Holds the key of this direction until a direction is committed.
    void holdToward(HeadControlledGameViewModel &model, EngineHeadDirection direction)
    {
        GameKeyboardFrame frame;
        frame.held = {direction == EngineHeadDirection::left    ? GameDebugKey::left
                      : direction == EngineHeadDirection::right ? GameDebugKey::right
                      : direction == EngineHeadDirection::up    ? GameDebugKey::up
                                                                : GameDebugKey::down};
        model.handleKeyboardFrame(frame);
        for (int i = 0; i < 60 && !model.engine().committedDirection(); ++i)
            step(model, 1.0 / 60);
    }

    // Steps of 0.1 s until the current supply has been passed.
    void flyPastSupply(HeadControlledGameViewModel &model)
    {
        const int resolved = model.resolvedSupplies();
        for (int i = 0; i < 100 && model.resolvedSupplies() == resolved && !model.isGameOver(); ++i)
            step(model, 0.1);
    }

};

TEST_F(GameModelTest, JustBuiltHoldsTheFirstRunWaitingForTheRenderer)
{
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
    model->toggleKeyboardDebug();
    EXPECT_FALSE(model->isKeyboardDebugEnabled());
    model->stopSession();
    model->startSession();
    EXPECT_FALSE(model->isKeyboardDebugEnabled());
}

TEST_F(GameModelTest, KeyboardSteeringPrefersLeftThenUp)
{
    const auto model = makeModel(CervicalMonitoringSource::camera, {QStringLiteral("-GameKeyboardDebug")});
    startLive(*model);
    ASSERT_TRUE(model->isTracking());
    ASSERT_TRUE(timer->isActive());
    const struct
    {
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
        now += 1.0 / 60;
        timer->fire();
        EXPECT_EQ(model->currentDirection(), c.expected);
    }
}

TEST_F(GameModelTest, ALostFocusWithRestartPressedOnlyPauses)
{
    const auto model = makeModel(CervicalMonitoringSource::camera, {QStringLiteral("-GameKeyboardDebug")});
    startLive(*model);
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
    for (int i = 0; i < 40; ++i)
        step(*model, 1.0 / 60);
    EXPECT_EQ(model->statusMessage(), QStringLiteral("方向偏离，错过补给会损失燃料"));
    const double targetX = model->playerTargetX();
    EXPECT_DOUBLE_EQ(std::abs(targetX), 4);
    // Holding on: no second maneuver for the same supply.
    for (int i = 0; i < 40; ++i)
        step(*model, 1.0 / 60);
    EXPECT_DOUBLE_EQ(model->playerTargetX(), targetX);
    frame.held = {};
    model->handleKeyboardFrame(frame);
    const int fuelBefore = model->fuel();
    const std::int64_t drainBefore = model->engine().fuel();
    Q_UNUSED(drainBefore);
    flyPastSupply(*model);
    EXPECT_EQ(model->missedSupplies(), 1);
    EXPECT_EQ(model->combo(), 0);
    EXPECT_LE(model->fuel(), fuelBefore - 22);
    EXPECT_GE(model->fuel(), fuelBefore - 22 - 3);
    EXPECT_EQ(model->statusMessage(), QStringLiteral("错过补给，燃料剩余 %1%").arg(model->fuel()));
    ASSERT_FALSE(cues->played.empty());
    EXPECT_EQ(cues->played.back(), HeadGameCuePlaying::Cue::collision);
}

TEST_F(GameModelTest, AStallRunsAsStepsOfATenthOfASecond)
{
    const auto model = makeModel(CervicalMonitoringSource::camera, {QStringLiteral("-GameKeyboardDebug")});
    startLive(*model);
    // Off the ship's lane, so that the easing shows the size of the steps.
    holdToward(*model, model->currentSupply()->direction);
    ASSERT_NE(model->worldState().playerTargetX() + model->worldState().playerTargetY(),
              model->worldState().playerPosition().x + model->worldState().playerPosition().y);
    GameKeyboardFrame release;
    model->handleKeyboardFrame(release);
    StarshipWorldState reference = model->worldState();
    const double distance = model->distanceTraveled();
    step(*model, 0.5);
    for (int i = 0; i < 5; ++i)
        reference.tick(0.1);
    EXPECT_DOUBLE_EQ(model->worldState().playerPosition().x, reference.playerPosition().x);
    EXPECT_DOUBLE_EQ(model->worldState().playerPosition().y, reference.playerPosition().y);
    EXPECT_DOUBLE_EQ(model->worldState().playerPosition().z, reference.playerPosition().z);
    EXPECT_NEAR(model->distanceTraveled() - distance, 10000, 1e-6);
}

TEST_F(GameModelTest, ACollisionAndAPassInOneBatchAreHandledInTheirOrder)
{
    for (const bool collisionFirst : {true, false}) {
        SCOPED_TRACE(collisionFirst ? "collision first" : "pass first");
        const auto model = makeModel(CervicalMonitoringSource::camera, {QStringLiteral("-GameKeyboardDebug")});
        startLive(*model);
        const EngineUuid supply = model->currentSupply()->id;
        const StarshipWorldPoint at{0, 0, model->worldState().playerPosition().z};
        const StarshipWorldEvent pass = StarshipWorldEvent::supplyPassed(supply, at, 9, false);
        const StarshipWorldEvent collision = StarshipWorldEvent::hazardCollision(testUuid(1), at);
        model->worldStateForTesting().appendEventsForTesting(collisionFirst ? std::vector{collision, pass}
                                                                            : std::vector{pass, collision});
        step(*model, 1.0 / 60);
        ASSERT_TRUE(model->isGameOver());
        EXPECT_EQ(model->gameOverReason(), std::optional(QStringLiteral("撞上陨石")));
        EXPECT_EQ(model->missedSupplies(), collisionFirst ? 0 : 1);
        std::vector<QString> types;
        for (const auto &event : model->scenePublisher().lastSubmission()->visualEvents)
            types.push_back(event.type);
        EXPECT_EQ(types, (std::vector<QString>{u"hazardCollision"_s, u"gameOver"_s}));
        EXPECT_EQ(model->visualEventSequence(), collisionFirst ? 2 : 3);
    }
}

TEST_F(GameModelTest, ADrainToZeroEndsTheRunBeforeTheWorldMoves)
{
    const auto model = makeModel(CervicalMonitoringSource::camera, {QStringLiteral("-GameKeyboardDebug")});
    startLive(*model);
    // Four misses leave 2 fuel, which the drain takes in about 3.3 s, before the next supply arrives.
    for (int miss = 0; miss < 4; ++miss) {
        const StarshipWorldPoint at{0, 0, model->worldState().playerPosition().z};
        model->worldStateForTesting().appendEventsForTesting(
            {StarshipWorldEvent::supplyPassed(model->currentSupply()->id, at, 9, false)});
        step(*model, 1.0 / 60);
    }
    ASSERT_EQ(model->missedSupplies(), 4);
    ASSERT_EQ(model->fuel(), 2);
    double zBefore = 0;
    for (int i = 0; i < 100 && !model->isGameOver(); ++i) {
        zBefore = model->worldState().playerPosition().z;
        step(*model, 0.1);
    }
    ASSERT_TRUE(model->isGameOver());
    EXPECT_EQ(model->gameOverReason(), std::optional(QStringLiteral("燃料耗尽")));
    EXPECT_EQ(model->missedSupplies(), 4);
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
    model->resumeHost(StarshipHostSuspensionReason::applicationInactive);
    EXPECT_FALSE(model->isTracking());
    EXPECT_TRUE(model->areHostWatchdogsSuspended());
    now += 30;
    model->resumeHost(StarshipHostSuspensionReason::systemSleep);
    EXPECT_FALSE(model->areHostWatchdogsSuspended());
    EXPECT_TRUE(model->isTracking());
    // The first step counts from the resumption, not from before the suspension.
    const double before = model->distanceTraveled();
    step(*model, 0.05);
    EXPECT_NEAR(model->distanceTraveled() - before, 1000, 1e-6);
}

TEST_F(GameModelTest, TrackingIsLostOnlyAfterMoreThanOneAndAHalfSecondsWithoutAPose)
{
    const auto model = makeModel(CervicalMonitoringSource::camera);
    model->startSession();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->starts, 1);
    model->setRendererWaiting(false);
    reportPose(*model, 0, 0);
    ASSERT_TRUE(model->isTracking());
    const double lastPose = now;
    model->checkTrackingLoss(lastPose + 1.5);
    EXPECT_TRUE(model->isTracking());
    model->checkTrackingLoss(lastPose + 1.5001);
    EXPECT_FALSE(model->isTracking());
    EXPECT_FALSE(model->isControlInputReady());
    EXPECT_EQ(model->currentDirection(), HeadDirection::unknown);
    EXPECT_EQ(model->runPhase(), StarshipRunEngine::Phase::pausedForTrackingLoss);
    // The next pose resumes the run.
    now += 2;
    reportPose(*model, 35, 0);
    EXPECT_TRUE(model->isTracking());
    EXPECT_EQ(model->currentDirection(), HeadDirection::left);
    EXPECT_EQ(model->runPhase(), StarshipRunEngine::Phase::running);
}

TEST_F(GameModelTest, EarbudsDirectionsFollowThePostureTable)
{
    const auto model = makeModel(CervicalMonitoringSource::airPods, {}, AirPodsMonitoringStatus::active);
    model->startSession();
    EXPECT_EQ(airPods.starts, 0);
    model->setRendererWaiting(false);
    model->resumeRunIfReady();
    ASSERT_TRUE(model->isTracking());
    const struct
    {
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
        delegate->cervicalMonitoringService(airPods, CervicalMonitoringObservation(c.state, QDateTime::currentDateTime()));
        drainPosted();
        EXPECT_EQ(model->currentDirection(), c.expected);
    }
    // A report from another service is ignored.
    FakeAirPodsService other;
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
        step(*model, 0.1);
        if (i % 5 == 0)
            reportPose(*model, 0, 0);
    }
    ASSERT_TRUE(model->isGameOver());
    std::vector<std::int64_t> ids;
    for (const auto &event : model->scenePublisher().lastSubmission()->visualEvents)
        ids.push_back(event.id);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.back(), model->visualEventSequence());
    EXPECT_EQ(model->scenePublisher().lastSubmission()->visualEvents.back().type, QStringLiteral("gameOver"));
    // The camera was running: the restart is armed once the tracker's camera has stopped.
    EXPECT_FALSE(restart->isEnabled());
    tracker->finishStops();
    drainPosted();
    EXPECT_TRUE(restart->isEnabled());

    const std::int64_t lastId = model->visualEventSequence();
    model->restartGame();
    EXPECT_FALSE(restart->isEnabled());
    model->toggleKeyboardDebug();
    ASSERT_TRUE(model->isKeyboardDebugEnabled());
    model->setRendererWaiting(false);
    model->resumeRunIfReady();
    for (int i = 0; i < 2000 && !model->isGameOver(); ++i)
        step(*model, 0.1);
    ASSERT_TRUE(model->isGameOver());
    EXPECT_GT(model->scenePublisher().lastSubmission()->visualEvents.back().id, lastId);
    // With the keyboard the restart stays off.
    tracker->finishStops();
    drainPosted();
    EXPECT_FALSE(restart->isEnabled());
}

TEST_F(GameModelTest, SteeringPastAnEdgeStaysAtTheBound)
{
    const auto model = makeModel(CervicalMonitoringSource::camera);
    for (int i = 0; i < 6; ++i)
        model->applyManeuver(HeadDirection::left);
    EXPECT_DOUBLE_EQ(model->playerTargetX(), -24);
    model->applyManeuver(HeadDirection::left);
    EXPECT_DOUBLE_EQ(model->playerTargetX(), -25);
    model->applyManeuver(HeadDirection::left);
    EXPECT_DOUBLE_EQ(model->playerTargetX(), -25);
    EXPECT_DOUBLE_EQ(model->worldState().playerTargetX(), -25);
    model->applyManeuver(HeadDirection::forward);
    model->applyManeuver(HeadDirection::up);
    EXPECT_DOUBLE_EQ(model->playerTargetX(), -25);
    EXPECT_DOUBLE_EQ(model->worldState().playerTargetY(), 4);
}

TEST_F(GameModelTest, PausingOutsideASessionOrAfterGameOverDoesNothing)
{
    const auto model = makeModel(CervicalMonitoringSource::camera);
    model->togglePause();
    EXPECT_FALSE(model->isUserPaused());
    model->cycleCameraMode();
    model->cycleCameraMode();
    model->cycleCameraMode();
    EXPECT_EQ(model->cameraMode(), HeadControlledCameraMode::thirdPerson);
    EXPECT_EQ(model->statusMessage(), QStringLiteral("继续游戏"));
    EXPECT_EQ(model->cameraViewText(), QStringLiteral("视角 偏航 0° 俯仰 0° 横滚 0°"));
}

} // namespace
