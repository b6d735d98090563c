// The Marathon run simulation: time steps, turns at junctions, obstacles, falls, the shenzhen course's
// speed, lanes and finish, the presentation hold, pauses and resets. Expected values come from the
// rules themselves at the stated step; positions compare within 1e-9 m, everything discrete exactly.
#include "MarathonAutopilot.h"
#include "MarathonTestSteps.h"

#include "marathon/MarathonRunEngine.h"
#include "marathon/MarathonRunTuning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {
using Action = MarathonRunnerAction;
using Phase = MarathonRunPhase;
using Reason = MarathonRunGameOverReason;

// Ticks at the step until the condition holds (or the limit of ticks is reached); the number of ticks.
int tickUntil(MarathonRunEngine &engine, const std::function<bool(const MarathonRunSnapshot &)> &done,
              double step = frame, int limit = 100000)
{
    int ticks = 0;
    while (!done(engine.snapshot()) && ticks < limit) {
        engine.tick(step);
        ++ticks;
    }
    return ticks;
}

int tickToDistance(MarathonRunEngine &engine, double distance, double step = frame)
{
    return tickUntil(engine, [distance](const MarathonRunSnapshot &s) { return s.distanceMeters >= distance; }, step);
}

// An action given once, at the first tick that starts at or past a distance.
struct ExtraAction
{
    double at;
    Action action;
};

// Ticks at 1/60 s with the autopilot's actions (and the extra one) until past a distance or the run stops.
void drive(MarathonRunEngine &engine, const MarathonAutopilot &autopilot, double until,
           std::optional<ExtraAction> extra = std::nullopt)
{
    while (engine.snapshot().distanceMeters <= until && engine.snapshot().phase == Phase::running) {
        if (extra && engine.snapshot().distanceMeters >= extra->at) {
            engine.enqueue(extra->action);
            extra.reset();
        }
        if (const auto action = autopilot.next(engine.snapshot()))
            engine.enqueue(*action);
        engine.tick(frame);
    }
}

std::vector<std::int64_t> ids(const auto &items)
{
    std::vector<std::int64_t> result;
    for (const auto &item : items)
        result.push_back(item.id);
    return result;
}

std::vector<std::int64_t> range(std::int64_t first, std::int64_t last)
{
    std::vector<std::int64_t> result;
    for (std::int64_t id = first; id <= last; ++id)
        result.push_back(id);
    return result;
}

TEST(MarathonRunEngine, NewEngines)
{
    const MarathonRunEngine classic;
    const MarathonRunSnapshot &s = classic.snapshot();
    EXPECT_EQ(classic.seed(), 1u);
    EXPECT_EQ(s.course, MarathonCourse::classic);
    EXPECT_EQ(s.speed, 6);
    EXPECT_EQ(ids(classic.segments()), range(0, 17));
    EXPECT_EQ(s.currentSegmentID, 0);
    EXPECT_EQ(ids(s.visibleSegments), range(0, 12));
    EXPECT_EQ(ids(s.visibleObstacles), (std::vector<std::int64_t>{0, 1})); // on segments 6 and 10
    EXPECT_FALSE(s.isInTurnWindow);
    EXPECT_EQ(s.phase, Phase::running);
    EXPECT_EQ(s.player, MarathonPlayerState{});
    EXPECT_EQ(s.distanceMeters, 0);
    EXPECT_EQ(s.score, 0);
    EXPECT_FALSE(s.gameOverReason);
    EXPECT_FALSE(s.queuedTurn);

    const MarathonRunEngine shenzhen(std::nullopt, MarathonCourse::shenzhen);
    EXPECT_EQ(shenzhen.seed(), 1u);
    EXPECT_EQ(shenzhen.snapshot().course, MarathonCourse::shenzhen);
    EXPECT_EQ(shenzhen.snapshot().speed, 0);
    EXPECT_EQ(ids(shenzhen.snapshot().visibleSegments), range(0, 12));
    for (const MarathonTrackSegment &segment : shenzhen.segments())
        EXPECT_EQ(segment.type, MarathonSegmentType::straight);
}

TEST(MarathonRunEngine, StepsThatAreNotFinitePositiveNumbersChangeNothing)
{
    MarathonRunEngine engine(1);
    engine.tick(0.5);
    const MarathonRunEngine before = engine;
    for (double step : {0.0, -0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        engine.tick(step);
        EXPECT_EQ(engine.snapshot(), before.snapshot()) << step;
    }
    // Nothing hidden changed either: both continue alike.
    MarathonRunEngine control = before;
    engine.tick(0.3);
    control.tick(0.3);
    EXPECT_EQ(engine.snapshot(), control.snapshot());
}

TEST(MarathonRunEngine, OneTickSimulatesAtMostOneSecond)
{
    MarathonRunEngine engine(1);
    engine.tick(1e9);
    EXPECT_EQ(engine.snapshot().phase, Phase::running);
    EXPECT_NEAR(engine.snapshot().distanceMeters, 6, tolerance);

    // A fall takes at most 1 s of a long step too: it ends, and the runner slides 0.35 of a second's run.
    MarathonRunEngine falling(1);
    tickToDistance(falling, 78);
    falling.tick(0.5); // past the junction without turning
    ASSERT_EQ(falling.snapshot().phase, Phase::offTrackFalling);
    const MarathonVector3 at = falling.snapshot().player.position;
    falling.tick(1e9);
    EXPECT_EQ(falling.snapshot().phase, Phase::gameOver);
    EXPECT_NEAR(falling.snapshot().player.position.z, at.z - 6 * 0.35 * 1.0, tolerance);
}

TEST(MarathonRunEngine, ATickRunsSubStepsOfAtMostFiftyMilliseconds)
{
    // The distance of each sub-step uses the speed eased over that sub-step, so it shows the split.
    MarathonRunEngine whole(1, MarathonCourse::shenzhen), split = whole;
    whole.setRunningSpeed(10, false);
    split.setRunningSpeed(10, false);
    whole.tick(0.12);
    for (double step : {0.05, 0.05, 0.02})
        split.tick(step);
    auto eased = [](double seconds) { return 10 * (1 - std::exp(-6 * seconds)); };
    const double expected = 0.05 * eased(0.05) + 0.05 * eased(0.1) + 0.02 * eased(0.12);
    EXPECT_NEAR(whole.snapshot().distanceMeters, expected, tolerance);
    EXPECT_NEAR(split.snapshot().distanceMeters, expected, tolerance);
    EXPECT_NEAR(whole.snapshot().speed, eased(0.12), tolerance);
}

TEST(MarathonRunEngine, QueuedLeftTurnRunsAtTheJunction)
{
    MarathonRunEngine engine(1);
    // The turn window of segment 3 (a left turn, 60 to 80 m) opens 7 m before its end.
    const int opened = tickUntil(engine, [](const MarathonRunSnapshot &s) { return s.isInTurnWindow; });
    EXPECT_EQ(opened, 730);
    EXPECT_GE(engine.snapshot().distanceMeters, 73);
    EXPECT_LT(engine.snapshot().distanceMeters - frame * 6, 73);
    EXPECT_EQ(engine.snapshot().currentSegmentID, 3);

    engine.enqueue(Action::turnLeft);
    EXPECT_EQ(engine.snapshot().queuedTurn, Action::turnLeft);
    EXPECT_EQ(engine.snapshot().player.directionRadians, 0);

    // Executed at the first sub-step that ends 1 m or less before the junction: after tick 790 the
    // runner is still 1.00000000000022 m short of it, so the turn runs on tick 791.
    for (int tick = opened + 1; tick <= 790; ++tick) {
        engine.tick(frame);
        ASSERT_EQ(engine.snapshot().queuedTurn, Action::turnLeft) << "tick " << tick;
    }
    EXPECT_NEAR(engine.snapshot().distanceMeters, 78.99999999999978, 1e-12);
    engine.tick(frame);
    const MarathonRunSnapshot &turned = engine.snapshot();
    EXPECT_FALSE(turned.queuedTurn);
    EXPECT_EQ(turned.distanceMeters, 80);
    EXPECT_EQ(turned.score, 80);
    EXPECT_NEAR(turned.player.directionRadians, -quarter, tolerance);
    EXPECT_NEAR(turned.player.position.x, 0, tolerance);
    EXPECT_NEAR(turned.player.position.z, -80, tolerance);
    EXPECT_EQ(turned.currentSegmentID, 4);
    EXPECT_FALSE(turned.isInTurnWindow);
    EXPECT_EQ(ids(engine.segments()), range(0, 21)) << "18 from the new current segment";

    // Turns are ignored for 0.75 s; after that a turn on the bridge of segment 4 leaves the track.
    for (int after = 1; after <= 46; ++after) {
        engine.tick(frame);
        MarathonRunEngine trial = engine;
        trial.enqueue(Action::turnRight);
        if (after <= 44) {
            EXPECT_EQ(trial.snapshot(), engine.snapshot()) << after << " ticks after the turn";
        } else if (after == 46) {
            EXPECT_EQ(trial.snapshot().phase, Phase::offTrackFalling);
            EXPECT_EQ(trial.snapshot().gameOverReason, Reason::offTrack());
            EXPECT_NEAR(trial.snapshot().player.directionRadians, 0, tolerance);
        }
    }
    // Running on along x toward negative values.
    EXPECT_LT(engine.snapshot().player.position.x, -4);
}

TEST(MarathonRunEngine, TurnsAwayFromTheJunction)
{
    struct Case
    {
        const char *name;
        double at; // metres run before the actions
        std::vector<Action> actions;
        std::optional<Reason> reason; // none: still running
        std::optional<Action> queued;
        double heading;
    } cases[] = {
        {"left turn 10 m before the junction", 70, {Action::turnLeft}, std::nullopt, std::nullopt, 0},
        // The window is the last 7 m: 7.3 to 7.5 m before the junction a turn either way is not looked at,
        // 6.6 to 6.8 m before it the right one is queued.
        {"left turn just before the window", 72.5, {Action::turnLeft}, std::nullopt, std::nullopt, 0},
        {"right turn just before the window", 72.5, {Action::turnRight}, std::nullopt, std::nullopt, 0},
        {"left turn just inside the window", 73.2, {Action::turnLeft}, std::nullopt, Action::turnLeft, 0},
        {"right turn inside the window", 76, {Action::turnRight}, Reason::wrongTurn(Action::turnLeft, Action::turnRight),
         std::nullopt, quarter},
        {"queued turn then the other", 76, {Action::turnLeft, Action::turnRight},
         Reason::wrongTurn(Action::turnLeft, Action::turnRight), std::nullopt, quarter},
        {"left turn inside the window", 79, {Action::turnLeft}, std::nullopt, Action::turnLeft, 0},
        {"left on segment 0", 5, {Action::turnLeft}, Reason::offTrack(), std::nullopt, -quarter},
        {"right on segment 1", 25, {Action::turnRight}, Reason::offTrack(), std::nullopt, quarter},
        {"left on segment 2", 45, {Action::turnLeft}, Reason::offTrack(), std::nullopt, -quarter},
        {"jump and crouch are not turns", 76, {Action::jump, Action::crouch}, std::nullopt, std::nullopt, 0},
    };
    for (const Case &c : cases) {
        MarathonRunEngine engine(1);
        tickToDistance(engine, c.at);
        for (Action action : c.actions)
            engine.enqueue(action);
        const MarathonRunSnapshot &s = engine.snapshot();
        EXPECT_EQ(s.phase, c.reason ? Phase::offTrackFalling : Phase::running) << c.name;
        EXPECT_EQ(s.gameOverReason, c.reason) << c.name;
        EXPECT_EQ(s.player.isFalling, c.reason.has_value()) << c.name;
        EXPECT_EQ(s.queuedTurn, c.queued) << c.name;
        EXPECT_NEAR(s.player.directionRadians, c.heading, tolerance) << c.name;
    }
}

TEST(MarathonRunEngine, RunningPastAJunctionFalls)
{
    MarathonRunEngine engine(1);
    tickUntil(engine, [](const MarathonRunSnapshot &s) { return s.phase != Phase::running; });
    EXPECT_GT(engine.snapshot().distanceMeters, 80);
    EXPECT_LT(engine.snapshot().distanceMeters, 80 + 6 * frame);
    EXPECT_EQ(engine.snapshot().phase, Phase::offTrackFalling);
    EXPECT_EQ(engine.snapshot().gameOverReason, Reason::offTrack());
}

TEST(MarathonRunEngine, FallLastsThenTheRunIsOver)
{
    MarathonRunEngine engine(1);
    tickToDistance(engine, 76);
    engine.enqueue(Action::turnRight);
    const MarathonRunSnapshot fallen = engine.snapshot();
    ASSERT_EQ(fallen.phase, Phase::offTrackFalling);

    engine.tick(0.8);
    EXPECT_EQ(engine.snapshot().phase, Phase::offTrackFalling);
    EXPECT_TRUE(engine.snapshot().player.isFalling);
    // Sliding on at 0.35 of the speed along the new heading (+x); the route distance stays.
    EXPECT_NEAR(engine.snapshot().player.position.x, fallen.player.position.x + 6 * 0.35 * 0.8, tolerance);
    EXPECT_EQ(engine.snapshot().distanceMeters, fallen.distanceMeters);
    // Input is ignored while falling.
    const MarathonRunSnapshot sliding = engine.snapshot();
    engine.enqueue(Action::jump);
    engine.setHeld(Action::crouch, true);
    engine.pauseForTrackingLoss();
    EXPECT_EQ(engine.snapshot(), sliding);

    engine.tick(0.05);
    EXPECT_EQ(engine.snapshot().phase, Phase::gameOver);
    EXPECT_FALSE(engine.snapshot().player.isFalling);
    EXPECT_EQ(engine.snapshot().gameOverReason, Reason::wrongTurn(Action::turnLeft, Action::turnRight));
    const MarathonRunSnapshot over = engine.snapshot();
    engine.tick(1);
    engine.enqueue(Action::turnLeft);
    EXPECT_EQ(engine.snapshot(), over);
}

TEST(MarathonRunEngine, ObstaclesClearedOnlyByTheRightAction)
{
    // Seed 1: a low hurdle at 130 m (segment 6), an overhead bar at 210 m (segment 10).
    using Obstacle = MarathonObstacleType;
    const double jumpBeforeBar = 210 - MarathonAutopilot::jumpLead(6);
    struct Case
    {
        const char *name;
        MarathonAutopilot autopilot;
        std::optional<ExtraAction> extra;
        std::optional<Reason> reason;
        std::int64_t cleared;
    } cases[] = {
        {"running into the hurdle", {.jumpsHurdles = false, .crouchesUnderBars = false}, std::nullopt,
         Reason::obstacleCollision(Obstacle::lowHurdle), 0},
        {"crouching at the hurdle", {.jumpsHurdles = false}, ExtraAction{128, Action::crouch},
         Reason::obstacleCollision(Obstacle::lowHurdle), 0},
        {"jumping the hurdle, running into the bar", {.crouchesUnderBars = false}, std::nullopt,
         Reason::obstacleCollision(Obstacle::overheadBar), 1},
        {"jumping at the bar", {.crouchesUnderBars = false}, ExtraAction{jumpBeforeBar, Action::jump},
         Reason::obstacleCollision(Obstacle::overheadBar), 1},
        {"jumping the hurdle, crouching under the bar", {}, std::nullopt, std::nullopt, 2},
    };
    for (const Case &c : cases) {
        MarathonRunEngine engine(1);
        drive(engine, c.autopilot, 220, c.extra);
        const MarathonRunSnapshot &s = engine.snapshot();
        EXPECT_EQ(s.gameOverReason, c.reason) << c.name;
        EXPECT_EQ(s.clearedObstacles, c.cleared) << c.name;
        if (c.reason) {
            const double at = c.cleared == 0 ? 130 : 210;
            EXPECT_EQ(s.phase, Phase::offTrackFalling) << c.name;
            EXPECT_LE(std::abs(s.distanceMeters - at), 0.82 + tolerance) << c.name;
            EXPECT_EQ(s.player.position.y, 0) << c.name;
            EXPECT_FALSE(s.player.isJumping || s.player.isCrouching) << c.name;
        } else {
            EXPECT_EQ(s.phase, Phase::running) << c.name;
        }
    }
}

TEST(MarathonRunEngine, JumpAndCrouch)
{
    MarathonRunEngine engine(1);
    engine.enqueue(Action::jump);
    EXPECT_TRUE(engine.snapshot().player.isJumping);
    engine.tick(0.56);
    EXPECT_NEAR(engine.snapshot().player.position.y, 3.25, tolerance) << "the peak, half-way";
    // A second jump and a crouch during the jump are ignored; a held crouch waits for the landing.
    const MarathonRunSnapshot midJump = engine.snapshot();
    engine.enqueue(Action::jump);
    engine.enqueue(Action::crouch);
    EXPECT_EQ(engine.snapshot(), midJump);
    engine.setHeld(Action::crouch, true);
    EXPECT_FALSE(engine.snapshot().player.isCrouching);
    engine.tick(0.5);
    EXPECT_TRUE(engine.snapshot().player.isJumping);
    EXPECT_FALSE(engine.snapshot().player.isCrouching);
    engine.tick(0.1);
    EXPECT_FALSE(engine.snapshot().player.isJumping);
    EXPECT_EQ(engine.snapshot().player.position.y, 0);
    EXPECT_TRUE(engine.snapshot().player.isCrouching) << "held crouch after landing";
    engine.tick(2);
    EXPECT_TRUE(engine.snapshot().player.isCrouching) << "a held crouch lasts";
    engine.setHeld(Action::crouch, false);
    EXPECT_FALSE(engine.snapshot().player.isCrouching);

    // A one-shot crouch lasts 0.75 s; another one during it starts the 0.75 s again.
    engine.enqueue(Action::crouch);
    engine.tick(0.5);
    engine.enqueue(Action::crouch);
    engine.tick(0.7);
    EXPECT_TRUE(engine.snapshot().player.isCrouching);
    engine.tick(0.1);
    EXPECT_FALSE(engine.snapshot().player.isCrouching);
    // A jump ends a crouch; a held jump acts as a one-shot one.
    engine.enqueue(Action::crouch);
    engine.setHeld(Action::jump, true);
    EXPECT_TRUE(engine.snapshot().player.isJumping);
    EXPECT_FALSE(engine.snapshot().player.isCrouching);
    engine.tick(0.6);
    engine.tick(0.6);
    EXPECT_FALSE(engine.snapshot().player.isJumping);
    EXPECT_FALSE(engine.snapshot().player.isCrouching);
}

TEST(MarathonRunEngine, ShenzhenRequestedSpeedIsClamped)
{
    struct Case
    {
        double requested;
        bool inspection;
        double expected;
    } cases[] = {
        {15, false, 10}, {15, true, 15}, {200, true, 120}, {7.5, false, 7.5}, {-3, false, 0},
        {std::numeric_limits<double>::quiet_NaN(), false, 0}, {std::numeric_limits<double>::infinity(), true, 0},
    };
    for (const Case &c : cases) {
        MarathonRunEngine engine(1, MarathonCourse::shenzhen);
        engine.setRunningSpeed(c.requested, c.inspection);
        EXPECT_EQ(engine.snapshot().speed, 0) << "not before the next tick";
        engine.tick(0.05);
        EXPECT_NEAR(engine.snapshot().speed, c.expected * (1 - std::exp(-6 * 0.05)), tolerance) << c.requested;
        EXPECT_EQ(engine.snapshot().isSceneInspection, c.inspection) << c.requested;
    }
    MarathonRunEngine classic(1);
    classic.setRunningSpeed(10, true);
    classic.tick(0.05);
    EXPECT_EQ(classic.snapshot().speed, 6);
    EXPECT_FALSE(classic.snapshot().isSceneInspection);
}

TEST(MarathonRunEngine, ShenzhenSpeedEases)
{
    MarathonRunEngine engine(1, MarathonCourse::shenzhen);
    engine.setRunningSpeed(10, false);
    engine.tick(1);
    const double running = 10 * (1 - std::exp(-6.0));
    EXPECT_NEAR(engine.snapshot().speed, running, tolerance);

    // Toward 0 at rate 10 per second, exactly 0 once below 0.08.
    engine.setRunningSpeed(0, false);
    double expected = running;
    for (int tick = 0; expected > 0; ++tick) {
        engine.tick(0.05);
        expected += (0 - expected) * (1 - std::exp(-10 * 0.05));
        if (expected < 0.08)
            expected = 0;
        ASSERT_NEAR(engine.snapshot().speed, expected, tolerance) << tick;
    }
    EXPECT_EQ(engine.snapshot().speed, 0);
}

TEST(MarathonRunEngine, ShenzhenJumpsAndCrouchesCarryTheirSpeed)
{
    // While a jump lasts the speed at take-off is kept, whatever is requested; after it the speed falls.
    MarathonRunEngine engine(1, MarathonCourse::shenzhen);
    engine.setRunningSpeed(10, false);
    engine.tick(1);
    engine.enqueue(Action::jump);
    const double takeOff = engine.snapshot().speed;
    engine.setRunningSpeed(0, false);
    engine.tick(1);
    EXPECT_NEAR(engine.snapshot().speed, takeOff, tolerance);
    engine.tick(0.5);
    EXPECT_LT(engine.snapshot().speed, takeOff / 2);

    // A crouch too; with scene inspection at most 6 m/s are carried.
    MarathonRunEngine inspecting(1, MarathonCourse::shenzhen);
    inspecting.setRunningSpeed(100, true);
    inspecting.tick(1);
    inspecting.enqueue(Action::crouch);
    inspecting.setRunningSpeed(0, true);
    inspecting.tick(0.7);
    EXPECT_NEAR(inspecting.snapshot().speed, 6, 0.1);
    EXPECT_GT(inspecting.snapshot().speed, 6);

    inspecting.stopLocomotion();
    EXPECT_EQ(inspecting.snapshot().speed, 0);
    inspecting.tick(0.05);
    EXPECT_EQ(inspecting.snapshot().speed, 0);
}

TEST(MarathonRunEngine, ShenzhenTurnsChangeLanes)
{
    MarathonRunEngine engine(1, MarathonCourse::shenzhen);
    engine.enqueue(Action::turnLeft);
    EXPECT_EQ(engine.snapshot().lane, -1);
    engine.tick(0.05);
    EXPECT_NEAR(engine.snapshot().player.position.x, -2.7 * (1 - std::exp(-14 * 0.05)), tolerance);
    engine.enqueue(Action::turnLeft);
    EXPECT_EQ(engine.snapshot().lane, -1);
    engine.setHeld(Action::turnRight, true);
    engine.setHeld(Action::turnRight, false);
    engine.enqueue(Action::turnRight);
    engine.enqueue(Action::turnRight);
    EXPECT_EQ(engine.snapshot().lane, 1);
    for (int second = 0; second < 3; ++second)
        engine.tick(1);
    EXPECT_NEAR(engine.snapshot().player.position.x, 2.7, tolerance);
    EXPECT_EQ(engine.snapshot().phase, Phase::running);
    EXPECT_EQ(engine.snapshot().player.directionRadians, 0);
}

TEST(MarathonRunEngine, ShenzhenCompletesAtTheMarathonDistance)
{
    MarathonRunEngine engine(2, MarathonCourse::shenzhen);
    engine.setRunningSpeed(120, true);
    tickUntil(engine, [](const MarathonRunSnapshot &s) { return s.phase != Phase::running; });
    const MarathonRunSnapshot &s = engine.snapshot();
    EXPECT_EQ(s.phase, Phase::gameOver);
    EXPECT_TRUE(s.completed);
    EXPECT_FALSE(s.gameOverReason);
    EXPECT_EQ(s.distanceMeters, 42195);
    EXPECT_EQ(s.score, 42195);
    EXPECT_EQ(s.speed, 0);
    EXPECT_EQ(s.currentSegmentID, 2109);
    EXPECT_EQ(engine.segments().size(), 2127u);
    const MarathonRunSnapshot finished = s;
    engine.tick(1);
    engine.setRunningSpeed(10, true);
    engine.tick(1);
    EXPECT_EQ(engine.snapshot(), finished);
}

TEST(MarathonRunEngine, PresentationHold)
{
    MarathonRunEngine engine(1, MarathonCourse::shenzhen);
    engine.setRunningSpeed(8, false);
    engine.tick(1);
    engine.setHeld(Action::crouch, true);
    const MarathonRunSnapshot before = engine.snapshot();
    engine.setPresentationHeld(true);
    EXPECT_TRUE(engine.isPresentationHeld());
    EXPECT_EQ(engine.snapshot().speed, 0);
    MarathonRunSnapshot held = before;
    held.speed = 0;
    EXPECT_EQ(engine.snapshot(), held);

    // Time stands still and presses are ignored; a release is accepted.
    engine.tick(1);
    engine.enqueue(Action::jump);
    engine.setHeld(Action::turnLeft, true);
    EXPECT_EQ(engine.snapshot(), held);
    engine.setHeld(Action::crouch, false);
    EXPECT_FALSE(engine.snapshot().player.isCrouching);

    engine.setPresentationHeld(false);
    EXPECT_EQ(engine.snapshot().speed, before.speed);
    engine.tick(0.05);
    EXPECT_GT(engine.snapshot().distanceMeters, before.distanceMeters);

    // Holding needs a running run; the classic course has no presentation.
    engine.pauseForTrackingLoss();
    engine.setPresentationHeld(true);
    EXPECT_FALSE(engine.isPresentationHeld());
    MarathonRunEngine classic(1);
    classic.setPresentationHeld(true);
    EXPECT_FALSE(classic.isPresentationHeld());
}

TEST(MarathonRunEngine, TrackingLossPausesTheRun)
{
    MarathonRunEngine engine(1);
    engine.tick(1);
    engine.resumeAfterTrackingLoss();
    EXPECT_EQ(engine.snapshot().phase, Phase::running);
    engine.pauseForTrackingLoss();
    const MarathonRunSnapshot paused = engine.snapshot();
    EXPECT_EQ(paused.phase, Phase::pausedForTrackingLoss);
    engine.tick(1);
    engine.enqueue(Action::turnLeft);
    engine.setHeld(Action::jump, true);
    engine.pauseForTrackingLoss();
    EXPECT_EQ(engine.snapshot(), paused);
    engine.resumeAfterTrackingLoss();
    EXPECT_EQ(engine.snapshot().phase, Phase::running);
    engine.tick(1);
    EXPECT_NEAR(engine.snapshot().distanceMeters, 12, tolerance);
}

TEST(MarathonRunEngine, ResetStartsAgainOnTheSameCourse)
{
    MarathonRunEngine engine(2);
    tickToDistance(engine, 40);
    engine.enqueue(Action::turnLeft);
    ASSERT_EQ(engine.snapshot().phase, Phase::offTrackFalling);
    engine.reset();
    EXPECT_EQ(engine.seed(), 2u);
    EXPECT_EQ(engine.snapshot(), MarathonRunEngine(2).snapshot());
    EXPECT_EQ(engine.segments(), MarathonRunEngine(2).segments());

    MarathonRunEngine shenzhen(1, MarathonCourse::shenzhen);
    shenzhen.setRunningSpeed(10, true);
    shenzhen.tick(1);
    shenzhen.reset(4);
    EXPECT_EQ(shenzhen.seed(), 4u);
    EXPECT_EQ(shenzhen.course(), MarathonCourse::shenzhen);
    EXPECT_EQ(shenzhen.snapshot(), MarathonRunEngine(4, MarathonCourse::shenzhen).snapshot());
    shenzhen.tick(1);
    EXPECT_EQ(shenzhen.snapshot().distanceMeters, 0) << "the requested speed went with the old run";
}

} // namespace
