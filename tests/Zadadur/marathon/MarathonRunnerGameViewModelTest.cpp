// The runner model with fakes: a clock the test sets, its game timer stepped by hand, a pose pipeline
// that records starts and stops (beside a real chain that only serves as the reports' identity), a camera
// permission, earbuds, restart inputs and music. Sessions and publication, the tick's time step, the
// body-pose and earbuds inputs with their holds and waits, what the model leaves running when it goes, the
// camera list and permission, the debug keyboard and the automation hooks.
#include "MarathonModelRig.h"
#include "MarathonTestSupport.h"
#include "TestEnvironment.h"
#include "camera/CameraPreferences.h"
#include "camera/VideoCapture.h"
#include "camera/VideoFrame.h"
#include "fakes/GameRestartFakes.h"
#include "fakes/MonitoringScreenFakes.h"
#include "fakes/ScriptedCamera.h"
#include "localization/LocalizationManager.h"
#include "marathon/MarathonRunnerGameViewModel.h"
#include "pose/PipelineLatencyTracker.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using Stage = GameMotionSetupStage;
using Readiness = GameControlReadiness;
using Status = AirPodsMonitoringStatus;
using Action = MarathonRunnerAction;
using Phase = MarathonRunPhase;
using Source = CervicalMonitoringSource;
using B = BodyJoint2D;

// A person facing our upright, unmirrored camera (origin lower left, y up): her own left on the
// picture's right. She may lean (her own left shoulder lower by `leftShoulderDrop`; negative: her
// right) or lower her shoulders by `squat`.
BodyPoseObservation person(double leftShoulderDrop = 0, double squat = 0)
{
    // Coordinates are fractions of the picture. Standing puts the neck and shoulders at 0.7, the
    // hips at 0.4 and the ankles at 0.05, so the torso is 0.3 long. With `squat` 0.2, s becomes
    // 0.5 and the torso shrinks to 0.1, while hips, knees, ankles and arms stay where they are.
    BodyPoseObservation body;
    body.confidence = 0.9f;
    const double s = 0.7 - squat;
    // One signed number carries both leans, because std::max cuts off the wrong sign for each
    // shoulder. A drop of 0.12 puts the left shoulder at 0.58 and leaves the right at 0.7; a drop
    // of -0.12 does the reverse. Neck and nose stay centred, so a lean shows in the shoulder line
    // alone.
    const std::pair<B, QPointF> points[] = {
        {B::nose, {0.5, s + 0.15}},   {B::neck, {0.5, s}},          {B::root, {0.5, 0.4}},
        {B::leftShoulder, {0.625, s - std::max(0.0, leftShoulderDrop)}},
        {B::rightShoulder, {0.375, s - std::max(0.0, -leftShoulderDrop)}},
        {B::leftElbow, {0.65, 0.55}}, {B::rightElbow, {0.35, 0.55}}, {B::leftWrist, {0.66, 0.42}},
        {B::rightWrist, {0.34, 0.42}}, {B::leftHip, {0.5625, 0.4}}, {B::rightHip, {0.4375, 0.4}},
        {B::leftKnee, {0.56, 0.22}},  {B::rightKnee, {0.44, 0.22}}, {B::leftAnkle, {0.56, 0.05}},
        {B::rightAnkle, {0.44, 0.05}},
    };
    // Each joint gets the same confidence, so position alone tells one pose from another.
    for (const auto &[joint, location] : points)
        body.points[joint] = {location, 0.8f};
    return body;
}

// A classified frame of a calibrated, confirmed standing body with these actions.
MarathonBodyPoseActionFrame standingFrame(std::vector<Action> held = {}, std::optional<Action> triggered = {})
{
    MarathonBodyPoseActionFrame frame;
    frame.bodyAction = MarathonBodyAction::standing;
    frame.isStanding = true;
    // A held lean still counts as standing but no longer as upright. This has to be read before
    // `held` is moved into the frame at the end of the function; after the move the list no longer
    // tells what the caller passed.
    frame.isUprightStanding = held.empty();
    // Confirmed by default, since a confirmed stand is what ends the wait after a switch back to
    // the camera. Tests that need a stand the model must not yet rely on set this to false
    // themselves.
    frame.confirmedStanding = true;
    frame.jumpTrackingReady = true;
    frame.triggeredAction = triggered;
    frame.continuousActions = std::move(held);
    return frame;
}

// A squatting body holding the crouch, maybe jumping off in this frame.
MarathonBodyPoseActionFrame squattingFrame(std::optional<Action> triggered = {})
{
    MarathonBodyPoseActionFrame frame;
    frame.bodyAction = MarathonBodyAction::squatting;
    frame.jumpTrackingReady = true;
    frame.triggeredAction = triggered;
    // The crouch is listed whether or not a jump is triggered, so a call with Action::jump offers
    // the model two actions in one frame and it has to choose between them.
    frame.continuousActions = {Action::crouch};
    return frame;
}

// The fakes, the clock and the launch arguments are members of the rig, and a test changes them
// before it calls make() or one of the start helpers. A test that needs a second model resets the
// first, swaps the fakes it wants fresh and starts again.
class MarathonRunnerGameViewModelTest : public ::testing::Test, public MarathonModelRig
{
protected:
    void SetUp() override
    {
        // The remembered camera lives in the settings, so without this a pick in one test could
        // steer the choice in another. The language is fixed as well, because status texts are
        // compared word for word.
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    MarathonRunnerGameViewModel &startCamera()
    {
        // The order matters: the model is brought to the choice step first and the source is
        // chosen from there. With the camera the run begins at once, whatever the permission says,
        // so callers get a model that is already playing.
        make();
        model->prepareForControlChoice();
        model->chooseControlSource(Source(Source::camera));
        return *model;
    }

    // Calibrated earbuds in play.
    MarathonRunnerGameViewModel &startEarbuds()
    {
        make();
        model->prepareForControlChoice();
        model->chooseControlSource(Source(Source::airPods));
        // Choosing the earbuds alone leaves the model waiting for them; the active status is what
        // moves it on to playing. The status takes effect on a later event turn, so the events are
        // pumped before the model is handed to the test.
        earbuds->reportStatus(Status::active);
        pumpEvents();
        return *model;
    }

    void observe(const CervicalPostureState &state)
    {
        // The observation too is taken on a later turn. Without the pump a test would check the
        // state from before the head move.
        earbuds->report(state);
        pumpEvents();
    }

    // One pose result of the pipeline, as it arrives on the main thread.
    void see(const std::optional<BodyPoseObservation> &body)
    {
        // Nobody in the picture is reported as an empty list. That differs from no report at all,
        // which is what the tracking loss test relies on when it simply lets the clock run on.
        std::vector<Pose> poses;
        if (body)
            poses.push_back(*Pose::fromObservation(*body));
        // The picture is a blank 640 by 480 frame stamped with the test's clock. The report names
        // `chain`, because the model drops reports from a chain that is not its own.
        model->handlePoses(*chain, poses, VideoFrame{cv::Mat(480, 640, CV_8UC4, cv::Scalar::all(0)), now});
    }

    // With `tick` false only the clock moves. A test can then apply a pose at the new time before
    // the game loop runs for that time, as happens when a pose arrives between two ticks.
    void advance(double seconds, bool tick = true)
    {
        now += seconds;
        if (tick)
            model->tick();
    }
};

// ---- Sessions ----

TEST_F(MarathonRunnerGameViewModelTest, StartingWithTheCameraRunsTheLoopWhateverThePermission)
{
    // `processing` tells whether the pose pipeline may run, and `accessRequests` that the user is
    // asked only while the permission is undecided. A denied permission leads to the same status
    // text as an undecided one but to no new request.
    struct Case
    {
        const char *name;
        CameraAuthorizationStatus status;
        bool processing;
        QString statusMessage;
        int accessRequests;
    };
    const Case cases[] = {
        {"authorized", CameraAuthorizationStatus::authorized, true, "开始跑酷", 0},
        {"undecided", CameraAuthorizationStatus::notDetermined, false, "摄像头尚未就绪", 1},
        {"denied", CameraAuthorizationStatus::denied, false, "摄像头尚未就绪", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh fakes for each case, put in place before the model is made, so that request counts
        // and the running flag start over instead of carrying the previous case's values.
        authorization = std::make_shared<FakeAuthorization>();
        authorization->status = c.status;
        processing = std::make_shared<FakeProcessing>();
        startCamera();
        EXPECT_TRUE(model->isSessionActive());
        EXPECT_EQ(model->controlReadiness(), Readiness::ready);
        EXPECT_EQ(model->setupStage(), Stage::playing);
        EXPECT_TRUE(model->isTracking());
        EXPECT_TRUE(model->isGameTimerRunning());
        // Each session start raises the scene token by one, so the first session of a new model
        // has token 1. Restarts later in this file go on to 2.
        EXPECT_EQ(model->sceneSessionToken(), 1);
        EXPECT_EQ(processing->running, c.processing);
        EXPECT_EQ(model->statusMessage(), c.statusMessage);
        EXPECT_EQ(authorization->requests, c.accessRequests);
        EXPECT_EQ(music.value(0), "play");
        ASSERT_TRUE(sink.submissions.size() >= 1);
        EXPECT_EQ(sink.submissions.back().lifecycle, playingLifecycle());
        // The runner stands still until the player runs in place.
        advance(0.1);
        EXPECT_EQ(model->engine().snapshot().speed, 0);
        // The model goes before its records are cleared, because its destruction stops the music
        // and would otherwise leave an entry that the next case finds at index 0.
        model.reset();
        music.clear();
        sink.submissions.clear();
    }
    // The detection line names the missing permission, while the status line of the denied case
    // above only says that the camera is not ready.
    authorization->status = CameraAuthorizationStatus::denied;
    startCamera();
    EXPECT_EQ(model->detectionStatus(), "相机权限不可用，请在桌面环境的设置中允许访问。");
}

TEST_F(MarathonRunnerGameViewModelTest, CameraAccessGrantedLaterStartsThePipeline)
{
    authorization->status = CameraAuthorizationStatus::notDetermined;
    startCamera();
    // The fake keeps the callback instead of answering, so the test decides when the user replies.
    // The run is already going at this point; only the pipeline waits for the answer.
    ASSERT_TRUE(authorization->pending);
    authorization->pending(true);
    EXPECT_FALSE(processing->running) << "the answer is handled on a later turn";
    pumpEvents();
    EXPECT_EQ(model->authorizationStatus(), CameraAuthorizationStatus::authorized);
    EXPECT_TRUE(processing->running);
    // The text shows that the model now waits for a natural stand to calibrate on, not for the
    // camera any longer.
    EXPECT_EQ(model->detectionStatus(), "自然站立校准中...");
}

TEST_F(MarathonRunnerGameViewModelTest, ScheduledAppearAndDisappearRunOnlyTheLaterOne)
{
    // Disappear, then appear in the same turn: the session keeps running.
    startCamera();
    // Both calls only queue work. The later one cancels the earlier, so a quick hide and show of
    // the screen does not tear down a run; if both ran, the stop would end the session before the
    // appear was handled.
    model->scheduleSessionStop();
    model->scheduleControlChoicePreparation();
    pumpEvents();
    EXPECT_TRUE(model->isSessionActive());
    EXPECT_EQ(model->setupStage(), Stage::playing) << "an appear with an active session does nothing";

    // Appear, then disappear: the stop runs.
    model->scheduleControlChoicePreparation();
    model->scheduleSessionStop();
    pumpEvents();
    EXPECT_FALSE(model->isSessionActive());
    EXPECT_FALSE(model->isGameTimerRunning());
    EXPECT_FALSE(processing->running);
    EXPECT_EQ(model->statusMessage(), "已停止");

    // Appear after the stop: the control choice again.
    model->scheduleControlChoicePreparation();
    pumpEvents();
    EXPECT_EQ(model->setupStage(), Stage::choosingControlSource);
    EXPECT_EQ(model->statusMessage(), "请选择摄像头或 AirPods");
}

TEST_F(MarathonRunnerGameViewModelTest, DestroyingTheModelMidRunLeavesNothingRunning)
{
    // Both sources are tried because they leave different things to clean up: the camera run a
    // pose pipeline, the earbuds run a service that holds a delegate and a status callback into
    // the model.
    for (Source source : {Source(Source::camera), Source(Source::airPods)}) {
        SCOPED_TRACE(source.rawValue().toStdString());
        processing = std::make_shared<FakeProcessing>();
        earbuds = std::make_shared<FakeAirPodsService>();
        music.clear();
        make();
        model->prepareForControlChoice();
        model->chooseControlSource(source);
        if (source == Source::airPods) {
            earbuds->reportStatus(Status::active);
            pumpEvents();
        }
        // Guards the test itself: had no run started, the checks for a stopped timer would pass
        // without proving anything.
        ASSERT_TRUE(timer.isActive());
        // The screen's stop is queued, but the model goes first.
        model->scheduleSessionStop();
        // The queued stop must not reach the destroyed model when the events are pumped next. The
        // destructor has to do the stopping itself, which the checks below confirm.
        model.reset();
        pumpEvents();
        EXPECT_FALSE(timer.isActive());
        EXPECT_FALSE(processing->running);
        EXPECT_GE(processing->stops, 1);
        if (source == Source::airPods) {
            EXPECT_GE(earbuds->stops, 1);
        }
        EXPECT_EQ(music.last(), "stop");
        // The service is shared and outlives the model, so a delegate or a callback left behind
        // would point into freed memory at the next head move.
        EXPECT_EQ(earbuds->delegate(), nullptr);
        EXPECT_FALSE(earbuds->onStatusChange);
    }
}

TEST_F(MarathonRunnerGameViewModelTest, PageInteractionsAndFailures)
{
    startCamera();
    // Story scenes: only while playing and not over; the end always applies.
    const std::size_t before = sink.submissions.size();
    model->handlePageInteraction("rescueEnd");
    model->handlePageInteraction("somethingElse");
    EXPECT_EQ(sink.submissions.size(), before) << "ignored events publish nothing";
    // A story scene holds the engine's presentation from npcStart until npcEnd. The pair has to be
    // balanced, or the run would stay held after the scene.
    model->handlePageInteraction("npcStart");
    EXPECT_TRUE(model->engine().isPresentationHeld());
    model->handlePageInteraction("npcEnd");
    EXPECT_FALSE(model->engine().isPresentationHeld());

    // The first failure wins and stops the session; a retry builds a new page view.
    model->handleWebRendererFailure("first");
    model->handleWebRendererFailure("second");
    EXPECT_EQ(model->webRendererFailureReason(), QString("first"));
    EXPECT_FALSE(model->isSessionActive());
    model->retryWebRenderer();
    EXPECT_FALSE(model->hasWebRendererFailure());
    // The instance token goes from 0 to 1 on the retry; a changed token is what calls for a new
    // view. The player then chooses the control source again, since the failure ended the session.
    EXPECT_EQ(model->webRendererInstanceToken(), 1);
    EXPECT_EQ(model->setupStage(), Stage::choosingControlSource);
}

TEST(MarathonRunnerGameOverText, EveryEnding)
{
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    using Reason = MarathonRunGameOverReason;
    // With a reason set, the text comes from that reason; without one, `completed` decides between
    // the finish and the plain end. For a wrong turn the first action is the one the track asked
    // for and the second the one in effect.
    struct Case
    {
        std::optional<Reason> reason;
        bool completed;
        QString text;
    };
    const Case cases[] = {
        {Reason::obstacleCollision(MarathonObstacleType::lowHurdle), false, "撞上低栏"},
        {Reason::obstacleCollision(MarathonObstacleType::overheadBar), false, "撞上横杆"},
        {Reason::wrongTurn(Action::turnLeft, Action::jump), false, "需要向左变道，当前是跳跃"},
        {Reason::offTrack(), false, "冲出跑道"},
        {std::nullopt, true, "完成深圳马拉松 42.195 km"},
        {std::nullopt, false, "跑酷终止"},
    };
    for (const Case &c : cases) {
        MarathonRunSnapshot snapshot;
        snapshot.gameOverReason = c.reason;
        snapshot.completed = c.completed;
        EXPECT_EQ(MarathonRunnerGameViewModel::gameOverText(snapshot), c.text);
    }
}

// ---- Game loop and publication ----

TEST_F(MarathonRunnerGameViewModelTest, TheTimeStepIsCappedAndNeverNegative)
{
    // Each clock step against the step a second model is given: both runs must stay equal.
    struct Case
    {
        const char *name;
        double clockStep;
        double engineStep;
    };
    const Case cases[] = {{"a blocked main thread", 5, 0.12}, {"a clock going back", -1, 0}, {"a normal tick", 0.05, 0.05}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        earbuds = std::make_shared<FakeAirPodsService>();
        // The earbuds are used because their run moves without any player input. In a camera run
        // the runner would stand still, and two distances of 0 would agree whatever the time step.
        startEarbuds();
        // Thirty ticks of 1/60 s make half a second of ordinary running, so both models are
        // already moving when the step under test comes.
        for (int i = 0; i < 30; ++i)
            advance(1.0 / 60);
        advance(c.clockStep);
        const MarathonRunSnapshot stepped = model->engine().snapshot();
        EXPECT_TRUE(model->isTracking());
        model.reset();

        // The second model gets its own service and starts at the clock value 100, so its run can
        // be compared with the first from the beginning. Only the last step differs: for the
        // blocked thread the first run got 5 s of clock time and this one 0.12 s.
        earbuds = std::make_shared<FakeAirPodsService>();
        now = 100;
        startEarbuds();
        for (int i = 0; i < 30; ++i)
            advance(1.0 / 60);
        advance(c.engineStep);
        // The clock's differences carry rounding, hence the tolerance.
        EXPECT_NEAR(model->engine().snapshot().distanceMeters, stepped.distanceMeters, 1e-9);
        EXPECT_NEAR(model->engine().snapshot().speed, stepped.speed, 1e-9);
        EXPECT_GT(stepped.distanceMeters, 0) << "the earbuds run cruises";
        model.reset();
        // Needed above all after the clock went back, so that the next case starts from the same
        // time as its reference run.
        now = 100;
    }
}

TEST_F(MarathonRunnerGameViewModelTest, TwoCommitsBetweenPublicationsPublishOnlyTheSecondId)
{
    startCamera();
    // The start of the session has published already; cleared, the list holds only what follows
    // the two commits.
    sink.submissions.clear();
    model->commitAction(Action::jump, MarathonRunnerGameViewModel::ActionSource::bodyPose, now);
    model->commitAction(Action::turnLeft, MarathonRunnerGameViewModel::ActionSource::bodyPose, now);
    EXPECT_TRUE(sink.submissions.empty()) << "a commit does not publish by itself";
    // Ids 1 and 2 were handed out, but the page will be told only of id 2. A commit time kept for
    // id 1 would wait for a publication that never comes.
    EXPECT_EQ(recorder.pendingActionCommitCount(), 1u) << "the overtaken id's commit time is forgotten";
    // Two ticks, because one would not show that the id is left out of the publications after the
    // first.
    advance(1.0 / 60);
    advance(1.0 / 60);
    std::vector<std::optional<std::int64_t>> ids;
    for (const auto &submission : sink.submissions)
        ids.push_back(submission.actionId);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), std::optional<std::int64_t>(2));
    for (std::size_t i = 1; i < ids.size(); ++i)
        EXPECT_EQ(ids[i], std::nullopt) << "the id rides on the first publication only";
    EXPECT_EQ(model->statusMessage(), "动作锁定：向左变道");

    // Not ready, paused or over: nothing is committed.
    model->stopSession();
    model->commitAction(Action::jump, MarathonRunnerGameViewModel::ActionSource::airPods, now);
    EXPECT_EQ(model->lastSceneActionID(), 2);
}

TEST_F(MarathonRunnerGameViewModelTest, RestartReplaysTheSameCourse)
{
    startCamera();
    // The seed is read before the restart. An equal seed and course afterwards mean that the same
    // obstacles are laid out again.
    const std::uint64_t seed = model->engine().seed();
    for (int i = 0; i < 20; ++i)
        advance(1.0 / 60);
    model->restartRun();
    EXPECT_EQ(model->engine().seed(), seed);
    EXPECT_EQ(model->engine().course(), MarathonCourse::shenzhen);
    EXPECT_FALSE(model->isGameOver());
    EXPECT_FALSE(model->isRescuePresentationComplete());
    // The page tells a new run from a continued one by the token, so a restart raises it even
    // though the course is the same.
    EXPECT_EQ(model->sceneSessionToken(), 2);
    EXPECT_GE(processing->stops, 1);
    EXPECT_TRUE(processing->running) << "the pipeline starts again";
}

TEST_F(MarathonRunnerGameViewModelTest, GameOverStopsTheRunUntilARestart)
{
    startCamera();
    advance(0.1);
    // Ends the run directly instead of steering into an obstacle. No reason is recorded that way,
    // which is why the status shows the plain ending text.
    model->handleGameOver();
    EXPECT_TRUE(model->isGameOver());
    EXPECT_FALSE(model->isTracking());
    EXPECT_FALSE(model->isGameTimerRunning());
    EXPECT_FALSE(processing->running) << "the wrist restart uses the camera by itself";
    EXPECT_EQ(music.last(), "stop");
    EXPECT_EQ(model->statusMessage(), "跑酷终止");
    EXPECT_TRUE(sink.submissions.back().lifecycle.isGameOver);

    // Over: ticks, commits and story scenes do nothing; the end of the rescue is taken.
    const MarathonRunSnapshot over = model->engine().snapshot();
    advance(0.1);
    model->commitAction(Action::jump, MarathonRunnerGameViewModel::ActionSource::bodyPose, now);
    model->handlePageInteraction("npcStart");
    EXPECT_EQ(model->engine().snapshot(), over);
    EXPECT_EQ(model->lastSceneActionID(), 0);
    // The same event was ignored during a running game in the page interaction test. Here the game
    // is over, so it completes the rescue.
    model->handlePageInteraction("rescueEnd");
    EXPECT_TRUE(model->isRescuePresentationComplete());

    capture->drain(); // the capture has let the camera go
    model->restartRun();
    EXPECT_FALSE(model->isGameOver());
    EXPECT_FALSE(model->isRescuePresentationComplete());
    EXPECT_TRUE(model->isGameTimerRunning());
    EXPECT_TRUE(processing->running);
}

// ---- Camera body pose ----

TEST_F(MarathonRunnerGameViewModelTest, AJumpAndACrouchInOneFrameCommitOnlyTheJump)
{
    startCamera();
    // The squat offers a jump and a crouch at once. The jump takes the frame and gets id 1;
    // committing both would put two actions on the same moment.
    model->applyBodyPoseFrame(squattingFrame(Action::jump), now);
    EXPECT_EQ(model->lastSceneActionID(), 1);
    EXPECT_EQ(model->lastCommittedAction(), Action::jump);
    EXPECT_FALSE(model->isPoseCrouchHeld()) << "the crouch waits for the next frame";

    // The clock moves without a tick here, because only the times of the pose frames matter for
    // the cooldown.
    advance(0.1, false);
    model->applyBodyPoseFrame(squattingFrame(), now);
    EXPECT_EQ(model->lastSceneActionID(), 2);
    EXPECT_TRUE(model->isPoseCrouchHeld());
    EXPECT_EQ(model->currentDirection(), HeadDirection::down);

    // Up again, then a second crouch within 0.6 s of the first: refused.
    advance(0.1, false);
    model->applyBodyPoseFrame(standingFrame(), now);
    advance(0.1, false);
    model->applyBodyPoseFrame(squattingFrame(), now);
    EXPECT_FALSE(model->isPoseCrouchHeld());
    EXPECT_EQ(model->statusMessage(), "动作冷却中");
    EXPECT_EQ(model->lastSceneActionID(), 2);

    // Two jumps in quick succession both go through; a time that is no number refuses all but jumps.
    model->applyBodyPoseFrame(standingFrame({}, Action::jump), now);
    model->applyBodyPoseFrame(standingFrame({}, Action::jump), now + 0.05);
    EXPECT_EQ(model->lastSceneActionID(), 4);
    // Comparisons with NaN come out false, so a cooldown check on such a time needs a decided
    // outcome. Here a turn is refused, while a jump passes because it does not depend on the time.
    EXPECT_FALSE(model->handleBodyPoseAction(Action::turnRight, std::nan("")));
    EXPECT_TRUE(model->handleBodyPoseAction(Action::jump, std::nan("")));
}

TEST_F(MarathonRunnerGameViewModelTest, AHeldLeanCommitsOneTurnAndStaysHeld)
{
    startCamera();
    // Forty-five frames of 1/30 s hold the lean for 1.5 s, more than twice the 0.6 s cooldown. A
    // cooldown alone would have let further turns through, so the single id shows that the hold
    // itself blocks repeats.
    for (int i = 0; i < 45; ++i) {
        // The order in the loop is clock, pose, tick, so each tick sees the lean that was reported
        // for its own time.
        advance(1.0 / 30, false);
        model->applyBodyPoseFrame(standingFrame({Action::turnLeft}), now);
        model->tick();
    }
    EXPECT_EQ(model->lastSceneActionID(), 1);
    EXPECT_EQ(model->heldPoseTurnAction(), Action::turnLeft);
    EXPECT_EQ(model->currentDirection(), HeadDirection::left);
    EXPECT_EQ(model->engine().snapshot().lane, -1);

    // The lean ends: the hold goes, the indicator returns to forward.
    advance(1.0 / 30, false);
    model->applyBodyPoseFrame(standingFrame(), now);
    EXPECT_EQ(model->heldPoseTurnAction(), std::nullopt);
    EXPECT_EQ(model->currentDirection(), HeadDirection::forward);
}

TEST_F(MarathonRunnerGameViewModelTest, TrackingLossPausesAfterOneAndAHalfSecondsAndAStandResumes)
{
    startCamera();
    // One pose frame marks the last time the body was seen; from here on no frame arrives at all.
    model->applyBodyPoseFrame(standingFrame(), now);
    // The limit of 1.5 s lies between the two checks at 1.4 s and 1.6 s. It has to be measured on
    // the clock: the two ticks together step the engine by at most 0.24 s, because each step is
    // capped at 0.12 s.
    advance(1.4);
    EXPECT_EQ(model->engine().snapshot().phase, Phase::running);
    advance(0.2);
    EXPECT_EQ(model->engine().snapshot().phase, Phase::pausedForTrackingLoss);
    EXPECT_EQ(model->detectionStatus(), "未检测到人体姿态");
    EXPECT_EQ(model->statusMessage(), "画面恢复后继续");

    // A body in the picture is not enough to go on. While the classifier still calibrates it
    // cannot tell a stand from a move, so the run stays paused.
    MarathonBodyPoseActionFrame calibrating;
    calibrating.bodyAction = MarathonBodyAction::calibrating;
    model->applyBodyPoseFrame(calibrating, now);
    EXPECT_EQ(model->engine().snapshot().phase, Phase::pausedForTrackingLoss);

    MarathonBodyPoseActionFrame standing = standingFrame();
    // A stand ends the pause even when it is not confirmed. This is looser than the switch from
    // earbuds to camera, where the confirmation is required.
    standing.confirmedStanding = false;
    model->applyBodyPoseFrame(standing, now);
    EXPECT_EQ(model->engine().snapshot().phase, Phase::running);
    EXPECT_EQ(model->statusMessage(), "继续跑酷");
    // A confirmed stand tells whether the runner moves.
    model->applyBodyPoseFrame(standingFrame(), now);
    EXPECT_EQ(model->statusMessage(), "站立，角色已停止");
}

TEST_F(MarathonRunnerGameViewModelTest, SwitchingBackToTheCameraWaitsForAConfirmedStand)
{
    // Starts with the earbuds so that the switch happens in the middle of a run. The switch stops
    // the earbuds service and starts the pose pipeline, but the run itself waits.
    startEarbuds();
    model->switchControlSource(Source(Source::camera));
    EXPECT_EQ(model->controlReadiness(), Readiness::waitingForCamera);
    EXPECT_FALSE(model->isTracking());
    EXPECT_TRUE(processing->running);
    EXPECT_GE(earbuds->stops, 1);

    // The frame carries a lean as well. While the model waits for the camera the lean must not
    // steer, so no id may be drawn from it.
    MarathonBodyPoseActionFrame unconfirmed = standingFrame({Action::turnLeft});
    unconfirmed.confirmedStanding = false;
    model->applyBodyPoseFrame(unconfirmed, now);
    EXPECT_EQ(model->controlReadiness(), Readiness::waitingForCamera);
    EXPECT_EQ(model->lastSceneActionID(), 0);
    EXPECT_EQ(model->statusMessage(), "自然站立校准中");

    model->applyBodyPoseFrame(standingFrame(), now);
    EXPECT_EQ(model->controlReadiness(), Readiness::ready);
    EXPECT_TRUE(model->isTracking());
}

// Real poses through the adapter: with the default mirroring the player's own lean picks her own
// side, a squat crouches; swapping left and right turns the lean round.
TEST_F(MarathonRunnerGameViewModelTest, PosesFromOurCameraSteerTowardThePlayersOwnSide)
{
    struct Case
    {
        const char *name;
        double leftShoulderDrop;
        bool swapped;
        std::int64_t lane;
    };
    const Case cases[] = {
        {"own left", 0.12, false, -1},
        {"own right", -0.12, false, 1},
        {"own left, swapped", 0.12, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startCamera();
        // Swapped before calibration begins, so one setting applies to the whole case and to both
        // the upright and the leaning poses.
        if (c.swapped)
            model->toggleBodyControlMirroring();
        // Forty upright poses over 1.33 s let the classifier learn the player's natural stand.
        // Later leans and squats are judged against it, so the test stops here if the calibration
        // did not finish.
        for (int i = 0; i < 40; ++i) {
            advance(1.0 / 30);
            see(person());
        }
        ASSERT_TRUE(model->bodyPoseClassifier().isCalibrated());
        // The lean lowers one shoulder by 0.12 across a shoulder width of 0.25 and lasts 0.67 s.
        // It has to end in exactly one lane change, hence the check for a last id of 1 beside the
        // lane.
        for (int i = 0; i < 20; ++i) {
            advance(1.0 / 30);
            see(person(c.leftShoulderDrop));
        }
        EXPECT_EQ(model->engine().snapshot().lane, c.lane);
        EXPECT_EQ(model->lastSceneActionID(), 1);
        model.reset();
    }

    startCamera();
    for (int i = 0; i < 40; ++i) {
        advance(1.0 / 30);
        see(person());
    }
    // Twenty-five frames, 0.83 s, with the upper body 0.2 lower than in the calibrated stand. Both
    // shoulders drop alike, so this cannot be taken for a lean.
    for (int i = 0; i < 25; ++i) {
        advance(1.0 / 30);
        see(person(0, 0.2));
    }
    EXPECT_TRUE(model->isPoseCrouchHeld());
    EXPECT_EQ(model->lastCommittedAction(), Action::crouch);
    EXPECT_TRUE(model->engine().snapshot().player.isCrouching);

    // Nobody in the picture: no preview, no speed, "未检测到人体姿态".
    see(std::nullopt);
    EXPECT_EQ(model->detectionStatus(), "未检测到人体姿态");
    EXPECT_FALSE(model->bodyPreviewFrame());
    EXPECT_FALSE(model->isPoseCrouchHeld());
}

TEST_F(MarathonRunnerGameViewModelTest, PoseReportsOutsideALiveCameraRunChangeNothing)
{
    startCamera();
    see(person());
    EXPECT_TRUE(model->bodyPreviewFrame()) << "the preview follows the body while shown";
    model->stopSession();
    // Read after the stop, which may change the text itself. The comparison then shows just what
    // the late pose report does.
    const QString detection = model->detectionStatus();
    see(person());
    EXPECT_FALSE(model->bodyPreviewFrame());
    EXPECT_EQ(model->detectionStatus(), detection);

    // Another chain's report is dropped too.
    model->restartRun();
    // Built on the same capture as the model's own chain. It differs only in being another object,
    // and that identity is what the model goes by.
    const auto other = VideoProcessingChain::create(capture, std::make_shared<PipelineLatencyTracker>(60), nullptr);
    model->handlePoses(*other, {*Pose::fromObservation(person())}, VideoFrame{cv::Mat(480, 640, CV_8UC4), now});
    EXPECT_FALSE(model->bodyPreviewFrame());
}

// ---- Earbuds ----

TEST_F(MarathonRunnerGameViewModelTest, EarbudsStatusesDriveTheSetupSteps)
{
    make();
    model->prepareForControlChoice();
    model->chooseControlSource(Source(Source::airPods));
    // Choosing the earbuds starts the service at once, but the session waits: the stage asks for
    // the earbuds and nothing is tracked yet.
    EXPECT_EQ(earbuds->starts, 1);
    EXPECT_EQ(model->setupStage(), Stage::waitingForAirPods);
    EXPECT_EQ(model->controlReadiness(), Readiness::waitingForAirPods);
    EXPECT_FALSE(model->isTracking());

    // The steps run on one model in this order, and each builds on the one before. The disconnect
    // row expects `playing` only because the active row came just before it.
    struct Step
    {
        Status status;
        Stage stage;
        Readiness readiness;
    };
    const Step steps[] = {
        {Status::waitingForCompatibleHeadphones, Stage::waitingForAirPods, Readiness::waitingForAirPods},
        {Status::connected, Stage::calibratingAirPods, Readiness::waitingForAirPods},
        {Status::active, Stage::playing, Readiness::ready},
        // Kept as it stands: a disconnect changes neither the stage nor the readiness.
        {Status::disconnected, Stage::playing, Readiness::ready},
        {Status::calibrationRequired, Stage::calibratingAirPods, Readiness::waitingForAirPods},
        {Status::authorizationDenied, Stage::waitingForAirPods, Readiness::waitingForAirPods},
    };
    for (const Step &step : steps) {
        // The trace names the status, since a failing row is otherwise hard to find: two rows
        // share the same stage and readiness.
        SCOPED_TRACE(Status(step.status).userMessageKey().toStdString());
        earbuds->reportStatus(step.status);
        pumpEvents();
        EXPECT_EQ(model->airPodsStatus(), step.status);
        EXPECT_EQ(model->setupStage(), step.stage);
        EXPECT_EQ(model->controlReadiness(), step.readiness);
    }
    EXPECT_EQ(model->airPodsPermissionActionTitle(), QString("打开隐私设置"));
    model->openAirPodsPrivacySettings();
    EXPECT_EQ(openedSettings, QStringList{"Privacy_Motion"});
    // Back from the system settings the user may have granted the permission, so a denied status
    // makes the model start the service again and the count goes to 2. With an undecided status
    // the second return starts nothing.
    model->handleApplicationDidBecomeActive();
    EXPECT_EQ(earbuds->starts, 2) << "permissions granted meanwhile take effect";
    earbuds->reportStatus(Status::authorizationNotDetermined);
    pumpEvents();
    model->handleApplicationDidBecomeActive();
    EXPECT_EQ(earbuds->starts, 2);
}

TEST_F(MarathonRunnerGameViewModelTest, TheEarbudsRunWaitsForAValidObservation)
{
    startEarbuds();
    EXPECT_EQ(model->statusMessage(), "AirPods 已校准");
    ASSERT_TRUE(model->isTracking());
    advance(0.1);

    // Losing the head does more than pause the engine: it sets a flag that only a valid
    // observation clears.
    observe(CervicalPostureState::noHeadDetected);
    EXPECT_TRUE(model->airPodsRequiresValidObservation());
    EXPECT_EQ(model->controlReadiness(), Readiness::waitingForAirPods);
    EXPECT_EQ(model->engine().snapshot().phase, Phase::pausedForTrackingLoss);
    EXPECT_EQ(model->detectionStatus(), "未检测到 AirPods 头部姿态");

    // The service still says active: the run keeps waiting.
    earbuds->reportStatus(Status::active);
    pumpEvents();
    EXPECT_EQ(model->controlReadiness(), Readiness::waitingForAirPods);
    EXPECT_EQ(model->setupStage(), Stage::playing);
    EXPECT_EQ(model->detectionStatus(), "等待有效 AirPods 头部姿态");
    EXPECT_EQ(model->statusMessage(), "姿态恢复后继续");

    observe(CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::center));
    EXPECT_FALSE(model->airPodsRequiresValidObservation());
    EXPECT_EQ(model->controlReadiness(), Readiness::ready);
    EXPECT_EQ(model->engine().snapshot().phase, Phase::running);
    EXPECT_TRUE(model->isTracking());

    // A service error waits the same way.
    earbuds->delegate()->cervicalMonitoringService(*earbuds, CervicalMonitoringError("耳机断开"));
    pumpEvents();
    EXPECT_EQ(model->controlReadiness(), Readiness::waitingForAirPods);
    EXPECT_EQ(model->detectionStatus(), "AirPods 异常：耳机断开");
    EXPECT_EQ(model->statusMessage(), "耳机断开");
}

TEST_F(MarathonRunnerGameViewModelTest, ALookUpReleasesTheHoldsBeforeItsJump)
{
    startEarbuds();
    std::vector<MarathonAirPodsInputTransition> transitions;
    // The handler runs inside the model's input handling, so it can check the state between the
    // release and the jump. After the observation only the order of the recorded transitions would
    // be left to look at.
    model->airPodsInputTransitionHandler = [&](MarathonAirPodsInputTransition t) {
        transitions.push_back(t);
        if (t == MarathonAirPodsInputTransition::releasedHeldInputs) {
            EXPECT_FALSE(model->heldPoseTurnAction()) << "released before the jump";
        }
    };
    // A look to the left is a held input and goes to the engine with the next tick, which is why
    // the lane is checked only after the advance. The jump below is committed and draws id 1.
    observe(CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::left));
    EXPECT_EQ(model->heldPoseTurnAction(), Action::turnLeft);
    EXPECT_EQ(model->consumedPoseTurnAction(), Action::turnLeft) << "a lane change counts as taken at once";
    EXPECT_EQ(model->lastSceneActionID(), 0) << "a held head turn is never committed";
    advance(1.0 / 60);
    EXPECT_EQ(model->engine().snapshot().lane, -1);

    // This posture is both up and left. It counts as a jump, and the left hold is dropped first,
    // so the runner does not keep turning while in the air.
    observe(CervicalPostureState::lookingUpLeft);
    EXPECT_EQ(transitions, (std::vector{MarathonAirPodsInputTransition::releasedHeldInputs,
                                        MarathonAirPodsInputTransition::submittedJump}));
    EXPECT_EQ(model->lastSceneActionID(), 1);
    EXPECT_EQ(model->currentDirection(), HeadDirection::up);
    EXPECT_EQ(model->statusMessage(), "AirPods 动作：跳跃");

    // A look down after the jump is taken as a held crouch again; the earlier release does not
    // block new holds.
    observe(CervicalPostureState::lookingDownSlightly);
    EXPECT_TRUE(model->isPoseCrouchHeld());
}

TEST_F(MarathonRunnerGameViewModelTest, RecalibratingHoldsTheRunUntilTheCalibrationReportsActive)
{
    startEarbuds();
    // Recalibration is offered here because the earbuds are in use and active.
    ASSERT_TRUE(model->canCalibrateAirPods());
    model->recalibrateAirPods();
    EXPECT_EQ(model->setupStage(), Stage::calibratingAirPods);
    EXPECT_EQ(model->controlReadiness(), Readiness::waitingForAirPods);

    // The status is still active: head moves while calibrating neither resume nor steer.
    observe(CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::right));
    observe(CervicalPostureState::lookingUpRight);
    EXPECT_EQ(model->controlReadiness(), Readiness::waitingForAirPods);
    EXPECT_FALSE(model->isTracking());
    EXPECT_EQ(model->lastSceneActionID(), 0);
    EXPECT_FALSE(model->heldPoseTurnAction());

    // Starting the calibration does not resume the run by itself; the active status reported after
    // it does. The same status was in force before, so the model has to react to the report and
    // not to a change of value.
    model->calibrateAirPods();
    EXPECT_EQ(earbuds->calibrations, 1);
    earbuds->reportStatus(Status::active);
    pumpEvents();
    EXPECT_EQ(model->setupStage(), Stage::playing);
    EXPECT_EQ(model->controlReadiness(), Readiness::ready);
    EXPECT_TRUE(model->isTracking());
}

TEST_F(MarathonRunnerGameViewModelTest, CameraCorrectionNeedsACameraAndThePermission)
{
    startEarbuds();
    authorization->status = CameraAuthorizationStatus::notDetermined;
    // The first toggle cannot switch the correction on yet: with an undecided permission it asks
    // and remembers the wish. The refusal then clears it and shows why.
    model->toggleAirPodsCameraCorrection();
    EXPECT_EQ(authorization->requests, 1);
    authorization->pending(false);
    pumpEvents();
    EXPECT_FALSE(model->isAirPodsCameraCorrectionEnabled());
    EXPECT_EQ(model->statusMessage(), "相机权限不可用，请在桌面环境的设置中允许访问。");

    // Authorized, but no camera chosen yet.
    authorization->status = CameraAuthorizationStatus::authorized;
    model->toggleAirPodsCameraCorrection();
    EXPECT_FALSE(model->isAirPodsCameraCorrectionEnabled());
    EXPECT_EQ(model->statusMessage(), "未检测到可用摄像头");
}

// ---- Camera choice and permission ----

TEST_F(MarathonRunnerGameViewModelTest, TheCameraListKeepsItsChoiceAndRemembersAPick)
{
    const CameraDeviceInfo builtIn = fakeCamera("built-in", "内置摄像头", false, CaptureDevicePosition::front);
    const CameraDeviceInfo usb = fakeCamera("usb-1", "USB Camera", true);
    cameras = {builtIn, usb};
    make();
    ASSERT_TRUE(model->selectedCamera());
    EXPECT_EQ(model->selectedCamera()->id, "usb-1") << "an external camera first";
    // The capture was given its device once while the model was made. The counts below go up only
    // when the chosen camera really changes, so a refresh does not restart a working picture.
    EXPECT_EQ(capture->preferredDevices.size(), 1u);

    // Another camera became the remembered one while the chosen one stays connected.
    CameraPreferences::setPreferredUniqueID(QString("built-in"));
    model->refreshAvailableCameras();
    EXPECT_EQ(model->selectedCamera()->id, "usb-1");
    EXPECT_EQ(capture->preferredDevices.size(), 1u) << "the capture is not touched";

    // The chosen camera is gone: the remembered one takes over.
    cameras = {builtIn};
    // The remembered camera matters only now that the chosen one is missing. An unplugged camera
    // therefore costs the player no visit to the menu as long as the remembered one is there.
    model->refreshAvailableCameras();
    EXPECT_EQ(model->selectedCamera()->id, "built-in");
    EXPECT_EQ(capture->preferredDevices.size(), 2u);

    // No camera at all: no choice, and the capture's preferred device is cleared.
    cameras.clear();
    model->refreshAvailableCameras();
    EXPECT_FALSE(model->selectedCamera());
    ASSERT_EQ(capture->preferredDevices.size(), 3u);
    // The null entry is a call of its own, the third. Without it the capture would go on holding a
    // device that is no longer connected.
    EXPECT_EQ(capture->preferredDevices.back(), nullptr);
    EXPECT_TRUE(model->selectedCameraMap().isEmpty());

    // A pick from the menu is remembered for every camera screen; an unknown id does nothing.
    TestEnvironment::clearSettings();
    cameras = {builtIn, usb};
    model->refreshAvailableCameras();
    model->selectCamera(QString("built-in"));
    EXPECT_EQ(model->selectedCamera()->id, "built-in");
    EXPECT_EQ(CameraPreferences::preferredUniqueID(), QString("built-in"));
    model->selectCamera(QString("unplugged"));
    EXPECT_EQ(model->selectedCamera()->id, "built-in");
    EXPECT_EQ(model->availableCameraList().size(), 2);
    EXPECT_EQ(model->availableCameraList().value(1).toMap().value("name").toString(), "USB Camera");
}

TEST_F(MarathonRunnerGameViewModelTest, CameraAccessAnswersTakeTheirBranch)
{
    // Granted during a camera run: the list is read again and the pipeline starts.
    authorization->status = CameraAuthorizationStatus::notDetermined;
    startCamera();
    EXPECT_TRUE(model->showsCameraPermissionPrompt());
    cameras = {fakeCamera("usb-1", "USB Camera", true)};
    // The answer is handed to the model directly, without the fake's stored callback, so each
    // branch can be checked on its own.
    model->handleCameraAccessResult(true);
    pumpEvents();
    EXPECT_TRUE(processing->running);
    ASSERT_TRUE(model->selectedCamera());
    EXPECT_EQ(model->selectedCamera()->id, "usb-1");
    EXPECT_FALSE(model->showsCameraPermissionPrompt());

    // Denied: the prompt stays with its text and nothing is retried.
    model.reset();
    processing = std::make_shared<FakeProcessing>();
    authorization = std::make_shared<FakeAuthorization>();
    authorization->status = CameraAuthorizationStatus::notDetermined;
    startCamera();
    model->handleCameraAccessResult(false);
    EXPECT_EQ(model->authorizationStatus(), CameraAuthorizationStatus::denied);
    EXPECT_FALSE(processing->running);
    EXPECT_TRUE(model->showsCameraPermissionPrompt());
    // The one request is that of the start. A refusal must not lead to asking again, as the user
    // has just answered; the way forward is the system settings.
    EXPECT_EQ(authorization->requests, 1);
    model->openCameraPrivacySettings();
    EXPECT_EQ(openedSettings, QStringList{"Privacy_Camera"});

    // Granted while the earbuds ask for camera correction: the correction comes on.
    model.reset();
    authorization = std::make_shared<FakeAuthorization>();
    authorization->status = CameraAuthorizationStatus::notDetermined;
    startEarbuds();
    // The toggle is pending until the answer comes. The USB camera put on the list above is still
    // there, so a grant can switch the correction on, unlike in the test where no camera was
    // connected.
    model->toggleAirPodsCameraCorrection();
    EXPECT_FALSE(model->isAirPodsCameraCorrectionEnabled());
    model->handleCameraAccessResult(true);
    EXPECT_TRUE(model->isAirPodsCameraCorrectionEnabled());
    EXPECT_EQ(model->statusMessage(), "摄像头辅助纠偏已开启");
    EXPECT_FALSE(model->showsCameraPermissionPrompt()) << "not with the earbuds";

    // Denied while the earbuds ask: the request is dropped with the permission text.
    model.reset();
    authorization = std::make_shared<FakeAuthorization>();
    authorization->status = CameraAuthorizationStatus::notDetermined;
    startEarbuds();
    model->toggleAirPodsCameraCorrection();
    model->handleCameraAccessResult(false);
    EXPECT_FALSE(model->isAirPodsCameraCorrectionEnabled());
    EXPECT_EQ(model->statusMessage(), "相机权限不可用，请在桌面环境的设置中允许访问。");
    // A second toggle asks afresh instead of switching a stale request off.
    authorization->status = CameraAuthorizationStatus::authorized;
    model->toggleAirPodsCameraCorrection();
    EXPECT_TRUE(model->isAirPodsCameraCorrectionEnabled());
}

TEST_F(MarathonRunnerGameViewModelTest, TheSystemPermissionAnswersOnALaterTurn)
{
    SystemMarathonCameraAuthorizationProvider provider;
    std::optional<bool> answer;
    // Uses the real provider and not the fake. The callback writes to a local variable by
    // reference, so the test waits for the answer before it returns.
    provider.requestAccess([&](bool granted) { answer = granted; });
    EXPECT_FALSE(answer) << "never from within the call";
    ASSERT_TRUE(waitUntil([&] {
        pumpEvents();
        return answer.has_value();
    }));
    // The permission depends on the machine the test runs on. The answer is therefore compared
    // with the provider's own status and not with a fixed value.
    EXPECT_EQ(*answer, provider.authorizationStatus() == CameraAuthorizationStatus::authorized);
}

// ---- Debug keyboard ----

GameKeyboardFrame keys(std::set<GameDebugKey> held, std::optional<GameDebugKey> pressed = {}, bool lostFocus = false)
{
    GameKeyboardFrame frame;
    frame.held = std::move(held);
    frame.pressed = pressed;
    frame.lostFocus = lostFocus;
    return frame;
}

TEST_F(MarathonRunnerGameViewModelTest, TheLaunchArgumentStartsKeyboardModeOnce)
{
    // The arguments are set before make(), so the model sees them from its first preparation on.
    launchArguments = {"zadadur", "-GameKeyboardDebugX", "-GameKeyboardDebug"};
    make();
    model->prepareForControlChoice();
    EXPECT_TRUE(model->isKeyboardDebugEnabled());
    EXPECT_TRUE(model->isSessionActive());
    EXPECT_TRUE(model->isTracking());
    EXPECT_EQ(model->setupStage(), Stage::playing);
    EXPECT_EQ(model->controlReadiness(), Readiness::ready);
    EXPECT_EQ(model->detectionStatus(), "键盘调试 · 摄像头未启用");
    EXPECT_EQ(model->statusMessage(), "按住 W 跑步，按住 Shift 加速巡览");
    EXPECT_EQ(model->sceneSessionToken(), 1);
    EXPECT_FALSE(processing->running) << "no camera in keyboard mode";
    EXPECT_FALSE(model->showsCameraPermissionPrompt());

    // Switched off: back to the control-source step, and keyboard mode is not started again.
    model->toggleKeyboardDebug();
    EXPECT_FALSE(model->isKeyboardDebugEnabled());
    EXPECT_FALSE(model->isSessionActive());
    EXPECT_EQ(model->setupStage(), Stage::choosingControlSource);
    // The argument is still present, so a second preparation would switch the mode on again if the
    // model did not remember that it has been used.
    model->prepareForControlChoice();
    EXPECT_EQ(model->setupStage(), Stage::choosingControlSource);

    // Without the exact argument the first preparation shows the step.
    model.reset();
    // The lower-case spelling does not count: the argument is matched with regard to case.
    launchArguments = {"zadadur", "-gamekeyboarddebug"};
    make();
    model->prepareForControlChoice();
    EXPECT_FALSE(model->isKeyboardDebugEnabled());
    EXPECT_EQ(model->setupStage(), Stage::choosingControlSource);
}

TEST_F(MarathonRunnerGameViewModelTest, KeyboardFramesSteerPauseAndRestart)
{
    using K = GameDebugKey;
    make();
    model->toggleKeyboardDebug();
    ASSERT_TRUE(model->isKeyboardDebugEnabled());
    const std::int64_t idsBefore = model->lastSceneActionID();

    // Moves go straight to the engine: no action id and no status text.
    struct Move
    {
        const char *name;
        GameKeyboardFrame frame;
        std::int64_t lane;
        bool jumping;
        bool crouching;
    };
    const Move moves[] = {
        {"left", keys({K::left}, K::left), -1, false, false},
        {"right", keys({K::right}, K::right), 0, false, false},
        {"down held", keys({K::down}), 0, false, true},
        {"down released", keys({}), 0, false, false},
        {"jump", keys({K::jump}, K::jump), 0, true, false},
    };
    for (const Move &m : moves) {
        SCOPED_TRACE(m.name);
        model->handleKeyboardFrame(m.frame);
        EXPECT_EQ(model->engine().snapshot().lane, m.lane);
        EXPECT_EQ(model->engine().snapshot().player.isJumping, m.jumping);
        EXPECT_EQ(model->engine().snapshot().player.isCrouching, m.crouching);
        EXPECT_EQ(model->statusMessage(), "按住 W 跑步，按住 Shift 加速巡览");
        EXPECT_FALSE(model->pendingSceneActionID());
        EXPECT_EQ(model->lastSceneActionID(), idsBefore);
    }

    // Focus loss pauses a running game; while paused it changes nothing.
    model->handleKeyboardFrame(keys({K::up}, {}, true));
    EXPECT_TRUE(model->isUserPaused());
    EXPECT_FALSE(model->isTracking());
    EXPECT_FALSE(model->isGameTimerRunning());
    EXPECT_EQ(music.back(), "pause");
    // A second focus loss must not toggle the pause off. Only the pause key may resume.
    model->handleKeyboardFrame(keys({}, {}, true));
    EXPECT_TRUE(model->isUserPaused());
    model->handleKeyboardFrame(keys({K::left}, K::left));
    EXPECT_EQ(model->engine().snapshot().lane, 0) << "moves wait while paused";

    // The pause key resumes.
    model->handleKeyboardFrame(keys({K::pause}, K::pause));
    EXPECT_FALSE(model->isUserPaused());
    EXPECT_TRUE(model->isTracking());
    EXPECT_TRUE(model->isGameTimerRunning());
    // The pause key counts when it is pressed, even if it is not in `held`. That way a long press
    // pauses once instead of flipping back and forth with each frame.
    model->handleKeyboardFrame(keys({}, K::pause));
    EXPECT_TRUE(model->isUserPaused());
    model->handleKeyboardFrame(keys({}, K::pause));

    // The restart key begins a new run in keyboard mode.
    model->handleKeyboardFrame(keys({K::right}, K::right));
    ASSERT_EQ(model->engine().snapshot().lane, 1);
    const qint64 token = model->sceneSessionToken();
    model->handleKeyboardFrame(keys({K::restart}, K::restart));
    EXPECT_EQ(model->engine().snapshot().lane, 0);
    EXPECT_EQ(model->sceneSessionToken(), token + 1);
    EXPECT_TRUE(model->isKeyboardDebugEnabled());
    EXPECT_TRUE(model->isTracking());

    // Over (walked into the first obstacle): moves, pauses and focus loss are ignored; the restart key
    // still starts again.
    model->handleKeyboardFrame(keys({K::up}, K::up));
    // The steps of 0.1 s stay under the cap of 0.12 s, so each one counts in full. The limit of
    // 6000 ticks, 600 s of running, keeps the test from going on forever if no obstacle is hit.
    for (int i = 0; i < 6000 && !model->isGameOver(); ++i)
        advance(0.1);
    ASSERT_TRUE(model->isGameOver());
    const MarathonRunSnapshot over = model->engine().snapshot();
    model->handleKeyboardFrame(keys({K::left}, K::left));
    model->handleKeyboardFrame(keys({K::jump, K::down}, K::jump));
    model->handleKeyboardFrame(keys({}, K::pause));
    model->handleKeyboardFrame(keys({}, {}, true));
    EXPECT_EQ(model->engine().snapshot(), over);
    EXPECT_FALSE(model->isUserPaused());
    model->handleKeyboardFrame(keys({K::restart}, K::restart));
    EXPECT_FALSE(model->isGameOver());

    // Frames outside keyboard mode do nothing.
    model->toggleKeyboardDebug();
    model->handleKeyboardFrame(keys({K::left}, K::left));
    EXPECT_EQ(model->engine().snapshot().lane, 0);
    EXPECT_FALSE(model->isUserPaused());
}

TEST_F(MarathonRunnerGameViewModelTest, TheKeyboardSpeedEasesTowardItsTarget)
{
    using K = GameDebugKey;
    make();
    model->toggleKeyboardDebug();
    // The same step goes into the clock and into the formula, and it is below the cap of 0.12 s; a
    // larger one would be cut and the expected speeds would no longer match.
    const double dt = 0.1;

    // Boost held: toward 120 at rate 1.5, in scene inspection.
    model->handleKeyboardFrame(keys({K::boost}, K::boost));
    double expected = 0;
    for (int i = 0; i < 10; ++i) {
        advance(dt);
        // Each tick closes a share of 1 - exp(-0.15), about 0.139, of the gap to 120. The first
        // tick gives about 16.7, and after ten ticks the speed is about 93.2. The exponential form
        // makes the result independent of how the time is cut into ticks.
        expected += (1 - std::exp(-dt * 1.5)) * (120 - expected);
        EXPECT_NEAR(model->keyboardSpeed(), expected, 1e-9);
        EXPECT_TRUE(model->engine().snapshot().isSceneInspection);
    }
    ASSERT_GT(model->keyboardSpeed(), 10);

    // Every key released: down at rate 6, inspection while above 10, then a snap to 0 below 0.08.
    model->handleKeyboardFrame(keys({}));
    bool snapped = false;
    for (int i = 0; i < 200 && model->keyboardSpeed() > 0; ++i) {
        const double before = model->keyboardSpeed();
        advance(dt);
        // On release each tick keeps exp(-0.6), about 0.549, of the speed. From 93.2 it goes to
        // 51.2, 28.1, 15.4 and 8.5, so inspection ends with the fourth tick. The twelfth would
        // give about 0.07, below 0.08, and snaps to 0.
        const double eased = before + (1 - std::exp(-dt * 6)) * (0 - before);
        if (eased < 0.08) {
            EXPECT_EQ(model->keyboardSpeed(), 0);
            // An eased value never reaches 0 by itself, so a positive `eased` together with a
            // speed of 0 proves that the snap happened.
            snapped = eased > 0;
        } else {
            EXPECT_NEAR(model->keyboardSpeed(), eased, 1e-9);
        }
        EXPECT_EQ(model->engine().snapshot().isSceneInspection, model->keyboardSpeed() > 10);
    }
    EXPECT_TRUE(snapped);

    // W held: toward the walking speed, outside inspection.
    model->handleKeyboardFrame(keys({K::up}, K::up));
    advance(dt);
    // The speed has snapped to 0, so the first tick toward 6 gives 0.139 times 6, about 0.84. This
    // is an ordinary run, with inspection off although the same easing is used.
    EXPECT_NEAR(model->keyboardSpeed(), (1 - std::exp(-dt * 1.5)) * 6, 1e-9);
    EXPECT_FALSE(model->engine().snapshot().isSceneInspection);
}

// ---- Automation ----

TEST_F(MarathonRunnerGameViewModelTest, AutomationPressesCommitOnceAndReleasesOnlyWhatIsHeld)
{
    startCamera();
    model->performAutomationAction(Action::jump);
    const std::int64_t id = model->lastSceneActionID();
    EXPECT_EQ(model->statusMessage(), "自动化动作：跳跃");
    EXPECT_EQ(model->detectionStatus(), "自动化输入：跳跃");
    EXPECT_TRUE(model->isActionNeutralTimerPending());
    model->performAutomationAction(Action::jump);
    // A script may send the press again while it holds the action. Drawing a new id each time
    // would make the page play the same jump twice.
    EXPECT_EQ(model->lastSceneActionID(), id) << "a second press of the held action commits nothing";

    // Releasing what is not held does nothing; releasing the held one frees it for the next press.
    model->releaseAutomationAction(Action::crouch);
    EXPECT_EQ(model->heldAutomationAction(), Action::jump);
    model->releaseAutomationAction(Action::jump);
    EXPECT_FALSE(model->heldAutomationAction());
    // Lets the runner land before the crouch is asked for. The loop ends after at most 40 ticks, 2
    // s, even if the jump did not.
    for (int i = 0; i < 40 && model->engine().snapshot().player.isJumping; ++i)
        advance(0.05);
    model->performAutomationAction(Action::crouch);
    EXPECT_EQ(model->lastSceneActionID(), id + 1);
    EXPECT_TRUE(model->engine().snapshot().player.isCrouching);
    advance(0.1);
    EXPECT_TRUE(model->engine().snapshot().player.isCrouching) << "a held crouch stays down";
    model->releaseAutomationAction(Action::crouch);
    EXPECT_FALSE(model->engine().snapshot().player.isCrouching);

    // The running speed is taken only in a process launched for the soak harness.
    model->setAutomationRunningSpeed(6);
    advance(0.1);
    EXPECT_EQ(model->engine().snapshot().speed, 0);
    model.reset();
    launchArguments = {"zadadur", "-MarathonAutoRun"};
    startCamera();
    model->setAutomationRunningSpeed(6);
    advance(0.1);
    EXPECT_GT(model->engine().snapshot().speed, 0);
    EXPECT_FALSE(model->engine().snapshot().isSceneInspection);

    // Nothing while the run cannot take it.
    model->stopSession();
    model->performAutomationAction(Action::jump);
    EXPECT_FALSE(model->heldAutomationAction());
}

TEST_F(MarathonRunnerGameViewModelTest, AHeldAutomationTurnIsPressedUntilTheEngineTakesIt)
{
    // Lanes take it at once.
    startCamera();
    model->performAutomationAction(Action::turnRight);
    EXPECT_EQ(model->engine().snapshot().lane, 1);
    EXPECT_EQ(model->consumedAutomationTurnAction(), Action::turnRight);

    // A classic junction only once the runner is close enough to queue it.
    model.reset();
    launchArguments = {"-MarathonAutoRun"};
    make(true, MarathonCourse::classic);
    model->prepareForControlChoice();
    model->chooseControlSource(Source(Source::camera));
    model->setAutomationRunningSpeed(6);
    std::optional<Action> turn;
    // Runs until the track first asks for something, at most 2000 ticks or 100 s. The assertion
    // after the loop makes sure that this first cue is a turn and not an obstacle.
    for (int i = 0; i < 2000 && !turn; ++i) {
        advance(0.05);
        turn = model->upcomingTrackCue();
    }
    ASSERT_TRUE(turn && isTurn(*turn)) << "the classic course reaches its first junction";
    // The cue appears before the turn can be taken. This gap is what the test needs: the press
    // falls into it and must not be lost.
    ASSERT_FALSE(model->engine().snapshot().isInTurnWindow);
    model->performAutomationAction(*turn);
    EXPECT_FALSE(model->engine().snapshot().queuedTurn);
    EXPECT_FALSE(model->consumedAutomationTurnAction()) << "not yet taken";
    // No further press is sent from here on. When the turn is queued at last, it can only come
    // from the held action that the ticks offer to the engine again.
    for (int i = 0; i < 2000 && !model->engine().snapshot().queuedTurn; ++i) {
        model->setAutomationRunningSpeed(6);
        advance(0.05);
    }
    EXPECT_EQ(model->engine().snapshot().queuedTurn, turn) << "the held turn was pressed again by the ticks";
    EXPECT_EQ(model->consumedAutomationTurnAction(), turn);
    // A turn pressed too early must not count as a wrong turn and end the run.
    EXPECT_FALSE(model->isGameOver());
}

TEST_F(MarathonRunnerGameViewModelTest, TheNeutralTimerReturnsTheDirectionUnlessSomethingIsHeld)
{
    // With the permission denied the resting text is a fixed one about the camera, so the return
    // to neutral can be checked in the detection line as well.
    authorization->status = CameraAuthorizationStatus::denied;
    startCamera();
    model->performAutomationAction(Action::turnLeft);
    model->releaseAutomationAction(Action::turnLeft);
    EXPECT_EQ(model->currentDirection(), HeadDirection::left);
    // This timer does not follow the test's clock: `now` stands still here, and the event loop is
    // pumped until the timer has fired.
    ASSERT_TRUE(waitUntil([&] {
        pumpEvents();
        return !model->isActionNeutralTimerPending();
    }));
    EXPECT_EQ(model->currentDirection(), HeadDirection::forward);
    EXPECT_EQ(model->detectionStatus(), "体感模式需要相机权限");

    // With an action still held the direction stays.
    model->performAutomationAction(Action::crouch);
    ASSERT_TRUE(waitUntil([&] {
        pumpEvents();
        return !model->isActionNeutralTimerPending();
    }));
    EXPECT_EQ(model->currentDirection(), HeadDirection::down);
}

// ---- Track cue ----

TEST_F(MarathonRunnerGameViewModelTest, TheTrackCueNamesWhatTheTrackAsksFor)
{
    using T = MarathonSegmentType;
    // The offsets from the point (1, -3) are 0.6 and 0.8 of the distance, which as a right
    // triangle gives back the distance itself. For 5 m they are 3 and 4. The height of 5 would
    // lengthen the distance if it were counted.
    const auto obstacle = [](MarathonObstacleType type, double distance, bool active = true) {
        MarathonObstacle o;
        o.type = type;
        // Across and along the track: only the plain horizontal distance counts.
        o.position = {1 + distance * 0.6, 5, -3 - distance * 0.8};
        o.isActive = active;
        return o;
    };
    // The table follows the order of the decision: a queued turn, then a turn segment, then the
    // nearest active obstacle closer than 9 m. At 8.9 m the hurdle gives a cue, at exactly 9.0 m
    // it does not.
    struct Case
    {
        const char *name;
        std::vector<T> types;
        std::optional<std::int64_t> current;
        std::optional<Action> queued;
        std::vector<MarathonObstacle> obstacles;
        std::optional<Action> cue;
    };
    const Case cases[] = {
        {"queued turn first", {T::straight}, 0, Action::turnRight,
         {obstacle(MarathonObstacleType::lowHurdle, 2)}, Action::turnRight},
        {"a left turn segment", {T::straight, T::turnLeft}, 1, {}, {}, Action::turnLeft},
        {"a right turn segment", {T::turnRight}, 0, {}, {}, Action::turnRight},
        {"no current segment", {T::straight}, {}, {}, {obstacle(MarathonObstacleType::lowHurdle, 2)}, {}},
        {"current segment not visible", {T::straight}, 4, {}, {obstacle(MarathonObstacleType::lowHurdle, 2)}, {}},
        {"hurdle at 8.9 m", {T::straight}, 0, {}, {obstacle(MarathonObstacleType::lowHurdle, 8.9)}, Action::jump},
        {"hurdle at 9.0 m", {T::straight}, 0, {}, {obstacle(MarathonObstacleType::lowHurdle, 9.0)}, {}},
        {"bar on a bridge", {T::bridge}, 0, {}, {obstacle(MarathonObstacleType::overheadBar, 4)}, Action::crouch},
        {"nearest wins", {T::straight}, 0, {},
         {obstacle(MarathonObstacleType::lowHurdle, 6), obstacle(MarathonObstacleType::overheadBar, 3)}, Action::crouch},
        {"passed obstacles do not count", {T::straight}, 0, {},
         {obstacle(MarathonObstacleType::overheadBar, 1, false), obstacle(MarathonObstacleType::lowHurdle, 5)},
         Action::jump},
        {"no obstacle", {T::straight}, 0, {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The segments are numbered from 0 in the order of the list. With one straight segment a
        // current id of 4 is therefore not among the visible ones, and no cue is given although a
        // hurdle is near.
        MarathonRunSnapshot snapshot = testSnapshot(c.types);
        snapshot.currentSegmentID = c.current;
        snapshot.queuedTurn = c.queued;
        snapshot.visibleObstacles = c.obstacles;
        EXPECT_EQ(MarathonRunnerGameViewModel::upcomingTrackCue(snapshot), c.cue);
    }
}

} // namespace

namespace {

// What the runner's head-up display reads: the run tag, the cue line by speed and track, the direction
// label and the figures (plain decimals, never grouped).
TEST(MarathonRunnerHudTexts, TagsCueLinesDirectionsAndFigures)
{
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    using Phase = MarathonRunPhase;
    // A pause by the player outranks the phase, even after the end of the run. A pause for lost
    // tracking shows the same tag as one the player asked for.
    const std::vector<std::tuple<bool, Phase, QString>> tags{
        {false, Phase::running, "RUN"},          {true, Phase::running, "PAUSE"},
        {false, Phase::pausedForTrackingLoss, "PAUSE"}, {false, Phase::offTrackFalling, "FALL"},
        {false, Phase::gameOver, "STOP"},         {true, Phase::gameOver, "PAUSE"},
    };
    for (const auto &[paused, phase, tag] : tags)
        EXPECT_EQ(MarathonRunnerGameViewModel::runStateTag(paused, phase), tag) << tag.toStdString();

    // On a straight segment, with an obstacle 5 m ahead or a turn queued.
    const auto track = [](double speed, std::optional<MarathonObstacleType> obstacle,
                          std::optional<MarathonRunnerAction> queued = {}) {
        MarathonRunSnapshot snapshot = testSnapshot({MarathonSegmentType::straight}, MarathonCourse::shenzhen);
        snapshot.currentSegmentID = 0;
        snapshot.speed = speed;
        snapshot.queuedTurn = queued;
        if (obstacle) {
            // Placed at (1, -8), 5 m straight ahead of the runner at (1, -3) and so inside the 9 m
            // limit for a cue.
            snapshot.visibleObstacles.push_back({.id = 1, .type = *obstacle, .segmentID = 0,
                                                 .position = {1, 0, -8}, .size = {1, 1, 1}, .isActive = true});
        }
        return snapshot;
    };
    const QString standStill = "原地摆臂、抬膝开始跑步 · 左右倾斜变道";
    // The first two rows differ only in speed. Below 0.1 the line explains how to start running,
    // even with a hurdle in sight; from 0.1 on it names the obstacle.
    const std::vector<std::tuple<const char *, MarathonRunSnapshot, QString>> cues{
        {"standing with a hurdle ahead", track(0.09, MarathonObstacleType::lowHurdle), standStill},
        {"running at the threshold to a hurdle", track(0.1, MarathonObstacleType::lowHurdle), "前方：跳跃"},
        {"running to a bar", track(6, MarathonObstacleType::overheadBar), "前方：下蹲"},
        {"a turn is shown by the arrow alone", track(6, std::nullopt, MarathonRunnerAction::turnRight), "保持节奏"},
        {"nothing ahead", track(6, std::nullopt), "保持节奏"},
    };
    for (const auto &[name, snapshot, line] : cues)
        EXPECT_EQ(MarathonRunnerGameViewModel::trackCueHint(snapshot), line) << name;

    const std::vector<std::pair<HeadDirection, QString>> directions{
        {HeadDirection::forward, "站立"}, {HeadDirection::left, "向左变道"}, {HeadDirection::right, "向右变道"},
        {HeadDirection::up, "跳跃"},      {HeadDirection::down, "下蹲"},     {HeadDirection::unknown, "检测中"},
    };
    for (const auto &[direction, label] : directions)
        EXPECT_EQ(MarathonRunnerGameViewModel::directionLabel(direction), label) << label.toStdString();

    // Distances are shown without decimals and speeds with exactly one, so 5.96 becomes 6.0 and a
    // standing runner shows 0.0. The figure keeps its form while the speed changes.
    EXPECT_EQ(MarathonRunnerGameViewModel::distanceValueText(12.4), "12");
    EXPECT_EQ(MarathonRunnerGameViewModel::distanceValueText(42195), "42195") << "no grouping";
    EXPECT_EQ(MarathonRunnerGameViewModel::distanceValueText(0), "0");
    EXPECT_EQ(MarathonRunnerGameViewModel::speedValueText(5.96), "6.0");
    EXPECT_EQ(MarathonRunnerGameViewModel::speedValueText(0), "0.0");
}

} // namespace
