// The hand-steered ball: hits and score, the walls, spawning, the clock across a pause, the one game
// timer and steering by the wrists. Clock, timer, delays and random numbers are fakes; the scene is the
// in-memory one.
#include "trainingball/TrainingBallGameViewModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <random>

namespace {
// Hands out one-shot handles for repeating callbacks and remembers which are still running, so a
// test can count the timers or fire one by hand. Handles hold a raw pointer back here, so the
// FakeTimers has to outlive every one of them.
class FakeTimers
{
public:
    struct Timer final : TrainingBallGameTimer
    {
        FakeTimers *owner;
        int id;
        Timer(FakeTimers *o, int i) : owner(o), id(i) {}
        // Dropping a handle stops its timer too. Erasing an id that is already gone does nothing,
        // so an explicit invalidate() followed by destruction is fine.
        ~Timer() override { invalidate(); }
        void invalidate() override { owner->live.erase(id); }
    };

    std::map<int, std::function<void()>> live;
    int nextId = 0;

    std::unique_ptr<TrainingBallGameTimer> make(std::function<void()> fire)
    {
        const int id = nextId++;
        live[id] = std::move(fire);
        return std::make_unique<Timer>(this, id);
    }
};

// A game on fakes that moves only when a test tells it to. Members are destroyed in reverse order,
// so the model goes before the timers and the scene it uses; keep it declared after them.
struct BallGame
{
    double now = 100;
    FakeTimers timers;
    // Actions land here with their delay ignored and run only when a test calls them.
    std::vector<std::function<void()>> delayed;
    // The fixed seed makes runs repeatable, though the distributions may draw different values
    // from it in another standard library.
    std::mt19937 engine{42};
    // Real draws scripted ahead of the seeded ones (a target draws red, green, blue, x, y).
    std::deque<double> scriptedReals;
    int spawnRolls = 0;
    TrainingBallGameSceneModel scene;
    std::unique_ptr<TrainingBallGameViewModel> model;

    explicit BallGame(CameraAuthorizationStatus status = CameraAuthorizationStatus::authorized)
    {
        // The lambdas capture this, so a BallGame must stay where it was built.
        TrainingBallGameViewModel::Dependencies d;
        d.mediaClock = [this] { return now; };
        d.scheduleRepeating = [this](double, std::function<void()> fire) { return timers.make(std::move(fire)); };
        d.scheduleAfter = [this](double, std::function<void()> action) { delayed.push_back(std::move(action)); };
        d.randomInt = [this](int low, int high) {
            ++spawnRolls;
            return std::uniform_int_distribution<int>(low, high)(engine);
        };
        // Scripted values are returned as they are, without regard to low and high, so a test can
        // put a target anywhere.
        d.randomReal = [this](double low, double high) {
            if (!scriptedReals.empty()) {
                const double value = scriptedReals.front();
                scriptedReals.pop_front();
                return value;
            }
            return std::uniform_real_distribution<double>(low, high)(engine);
        };
        d.authorizationStatus = [status] { return status; };
        d.requestAccess = [this](std::function<void(bool)> completion) { answer = std::move(completion); };
        model = std::make_unique<TrainingBallGameViewModel>(std::move(d));
        model->setSceneView(&scene);
    }

    // The five values join the end of the queue, so they fit this target only if nothing scripted
    // earlier is left over.
    void spawnAt(double x, double y)
    {
        scriptedReals.insert(scriptedReals.end(), {0.5, 0.6, 0.7, x, y});
        model->spawnTarget();
    }

    // The clock moves first, so the update sees exactly the given seconds as elapsed.
    void step(double seconds = 1.0 / 60)
    {
        now += seconds;
        model->updateGame();
    }

    // Holds the completion of the last permission request; empty until the model has asked.
    std::function<void(bool)> answer;
};

// Gives the body and each joint the same confidence of 0.9. The result is dereferenced unchecked,
// so the points have to be ones a pose can be made from.
Pose poseWith(const std::map<BodyJoint2D, QPointF> &points)
{
    BodyPoseObservation observation;
    observation.confidence = 0.9f;
    for (const auto &[joint, point] : points)
        observation.points[joint] = {point, 0.9f};
    return *Pose::fromObservation(observation);
}
} // namespace

TEST(TrainingBallGame, HitsInOneStepScoreInListOrderAndAllGo)
{
    struct Case
    {
        const char *name;
        int comboBefore;
        std::vector<QPointF> targets; // the ball is at the origin
        int hits;
    };
    // The cases bracket the reach of a hit: 0.5 and 0.53 from the ball's centre count, 0.54 and
    // 0.6 do not.
    const Case cases[] = {
        {"two of three from combo 0", 0, {{0.5, 0}, {4, 4}, {0, -0.53}}, 2},
        {"two from combo 3", 3, {{0.3, 0.3}, {-0.2, 0.1}}, 2},
        {"0.54 away misses", 0, {{0.54, 0}, {0, -0.6}}, 0},
    };
    for (const Case &c : cases) {
        BallGame game;
        game.scene.placeBall({}, 0.3f);
        // Earlier single hits build the combo up.
        for (int i = 0; i < c.comboBefore; ++i) {
            // One target per check, well within reach, so each round raises the combo by exactly
            // one.
            game.spawnAt(0.1, 0);
            game.model->checkCollisions();
        }
        ASSERT_EQ(game.model->combo(), c.comboBefore) << c.name;
        const int scoreBefore = game.model->score();
        // Forgets the removals of the build-up hits. Their bursts therefore stay in the scene,
        // which is why bursts are compared with burstsBefore and not with zero.
        game.delayed.clear();
        const size_t burstsBefore = game.scene.hitEffects().size();

        for (const QPointF &target : c.targets)
            game.spawnAt(target.x(), target.y());
        game.model->checkCollisions();

        const int cb = c.comboBefore;
        // Each hit raises the combo first and then scores ten times the new value: from combo 0
        // that is 10 + 20 = 30, from combo 3 it is 40 + 50 = 90. The formula knows only two hits
        // or none, so a case with another count needs it extended.
        const int expectedScore = c.hits == 2 ? 10 * (cb + 1) + 10 * (cb + 2) : 0;
        EXPECT_EQ(game.model->combo(), cb + c.hits) << c.name;
        EXPECT_EQ(game.model->score() - scoreBefore, expectedScore) << c.name;
        EXPECT_EQ(game.model->targetNodes().size(), c.targets.size() - size_t(c.hits)) << c.name;
        EXPECT_EQ(game.scene.targets().size(), c.targets.size() - size_t(c.hits)) << c.name;
        EXPECT_EQ(game.scene.hitEffects().size() - burstsBefore, size_t(c.hits)) << c.name;
        // Each burst goes when its delay has run.
        for (auto &removal : game.delayed)
            removal();
        EXPECT_EQ(game.scene.hitEffects().size(), burstsBefore) << c.name;
    }
}

TEST(TrainingBallGame, WallsStopTheBallAndTurnItBackAtHalfSpeed)
{
    struct Case
    {
        double coordinate;
        double velocity;
        double expectedCoordinate;
        double expectedVelocity;
    };
    // Only a coordinate beyond 8 either way is put back and its velocity reversed and halved;
    // exactly on the wall, both values stay.
    const Case cases[] = {
        {8.3, 2, 8, -1},
        {8, 2, 8, 2},
        {-8.3, -2, -8, 1},
        {-8, -2, -8, -2},
        {7.9, 3, 7.9, 3},
    };
    for (const Case &c : cases) {
        double coordinate = c.coordinate;
        double velocity = c.velocity;
        TrainingBallGameViewModel::bounceOffWall(coordinate, velocity);
        EXPECT_DOUBLE_EQ(coordinate, c.expectedCoordinate) << c.coordinate;
        EXPECT_DOUBLE_EQ(velocity, c.expectedVelocity) << c.coordinate;
    }

    // Through a whole step: a ball flying right at the wall stays on it.
    BallGame game;
    game.scene.placeBall({7.95f, 0, 0}, 0.3f);
    // At 20 a second, one step of 1/60 s covers about 0.33, enough to carry the ball from 7.95
    // past the wall at 8. Set before startGame(), which has to leave it alone.
    game.model->setBallVelocity(20, 0);
    game.model->startGame();
    game.step();
    EXPECT_FLOAT_EQ(game.scene.ballPosition().x(), 8);
    EXPECT_LT(game.model->ballVelocityX(), 0);
}

TEST(TrainingBallGame, SpawnsAboutTwoInAHundredStepsAndNeverASixth)
{
    BallGame game;
    game.model->startGame();
    int spawned = 0;
    const int steps = 20000;
    for (int i = 0; i < steps; ++i) {
        const size_t before = game.model->targetNodes().size();
        game.step();
        spawned += int(game.model->targetNodes().size() - before);
        // Below the cap every step rolls once.
        game.model->clearTargets();
    }
    // With 20000 rolls the standard deviation of the share is about 0.001, so the tolerance is
    // some four of them.
    EXPECT_NEAR(double(spawned) / steps, 0.02, 0.004);

    // Five alive: no roll, no sixth.
    for (int i = 0; i < 5; ++i)
        game.spawnAt(6, 4 - i);
    // An unchanged count shows that the cap is tested before the roll, not after it. The targets
    // must stay clear of the ball, as a hit would free a place.
    const int rolls = game.spawnRolls;
    for (int i = 0; i < 500; ++i)
        game.step();
    EXPECT_EQ(game.model->targetNodes().size(), 5u);
    EXPECT_EQ(game.spawnRolls, rolls);
}

TEST(TrainingBallGame, PauseDoesNotCountAsAStepAndRestartKeepsOneTimer)
{
    BallGame game;
    game.scene.placeBall({}, 0.3f);
    game.model->startGame();
    EXPECT_EQ(game.timers.live.size(), 1u);
    game.step();
    game.model->toggleTracking();
    EXPECT_FALSE(game.model->isTracking());
    EXPECT_EQ(game.timers.live.size(), 1u) << "the timer runs on through a pause";
    const float spinBefore = game.scene.ballEulerAngles().x();
    game.step(120); // a long pause: steps do nothing
    EXPECT_FLOAT_EQ(game.scene.ballEulerAngles().x(), spinBefore);

    game.model->toggleTracking();
    // Had the pause counted, the angle would have grown by 120 further turns instead of about
    // 0.105.
    game.step(1.0 / 60);
    // The ball spins 2π a second: the first step after the pause lasted 1/60 s.
    EXPECT_NEAR(game.scene.ballEulerAngles().x() - spinBefore, 2 * std::numbers::pi / 60, 1e-4);

    game.model->restartGame();
    game.model->restartGame();
    EXPECT_EQ(game.timers.live.size(), 1u);
    // The live timer steps the game.
    const float spin = game.scene.ballEulerAngles().x();
    // Clock and callback are driven by hand instead of through step(), so this fails if the timer
    // is not wired to the update.
    game.now += 1.0 / 60;
    game.timers.live.begin()->second();
    EXPECT_GT(game.scene.ballEulerAngles().x(), spin);

    game.model->stopGame();
    EXPECT_TRUE(game.timers.live.empty());
    EXPECT_FALSE(game.model->isTracking());
}

TEST(TrainingBallGame, FirstPoseSteersAndNoPoseKeepsTheSteeringPoint)
{
    BallGame game;
    EXPECT_EQ(game.model->steeringPoint(), QPointF(0, 0));

    // Two people: the first one in the list steers. Its wrists meet left of the centre of the webcam's
    // picture and high: to the player's own right and up, where the ball goes.
    const Pose first = poseWith({{BodyJoint2D::leftWrist, {0.3, 0.75}},
                                 {BodyJoint2D::rightWrist, {0.2, 0.75}},
                                 {BodyJoint2D::nose, {0.25, 0.9}}});
    // These wrists lie on the other side of the centre in both directions, so steering by the
    // wrong person, or by an average, would show.
    const Pose second = poseWith({{BodyJoint2D::leftWrist, {0.9, 0.2}}, {BodyJoint2D::rightWrist, {0.8, 0.2}}});
    game.model->handlePoses({first, second});
    EXPECT_EQ(game.model->leftHandPos(), QPointF(0.3, 0.75));
    EXPECT_EQ(game.model->rightHandPos(), QPointF(0.2, 0.75));
    EXPECT_EQ(game.model->nosePos(), QPointF(0.25, 0.9));
    EXPECT_EQ(game.model->detectedLandmarks().size(), 3u);
    const QPointF steering = game.model->steeringPoint();
    // The wrists' midpoint is (0.25, 0.75), a quarter of the picture off the centre each way, and
    // comes out as 4 on both axes, with x mirrored.
    EXPECT_NEAR(steering.x(), 4, 1e-9);
    EXPECT_NEAR(steering.y(), 4, 1e-9);

    game.model->handlePoses({});
    EXPECT_TRUE(game.model->detectedLandmarks().empty());
    EXPECT_EQ(game.model->steeringPoint(), steering);

    // The ball is pulled that way.
    game.scene.placeBall({}, 0.3f);
    game.model->startGame();
    for (int i = 0; i < 30; ++i)
        game.step();
    EXPECT_GT(game.scene.ballPosition().x(), 0);
}

TEST(TrainingBallGame, WithoutPermissionStartAsksAndAnAnswerDecides)
{
    for (const bool granted : {true, false}) {
        BallGame game(CameraAuthorizationStatus::notDetermined);
        game.model->startGame();
        EXPECT_FALSE(game.model->isTracking());
        ASSERT_TRUE(game.answer);
        game.answer(granted);
        // Delivers what the answer may have posted to the event queue before the state is checked.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(game.model->authorizationStatus(),
                  granted ? CameraAuthorizationStatus::authorized : CameraAuthorizationStatus::denied);
        EXPECT_EQ(game.model->isTracking(), granted);
        EXPECT_EQ(game.timers.live.size(), granted ? 1u : 0u);
    }

    // Without a scene or ball nothing moves, spawns or scores.
    BallGame bare;
    bare.model->setSceneView(nullptr);
    bare.model->startGame();
    // At about two spawns in a hundred steps, 300 steps would normally bring several targets, so
    // an empty list means something.
    for (int i = 0; i < 300; ++i)
        bare.step();
    EXPECT_TRUE(bare.model->targetNodes().empty());
    EXPECT_EQ(bare.model->score(), 0);
}
