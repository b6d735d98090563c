// The raise-your-wrist restart: the dwell step, the cursors of a frame, and the controller with a fake
// camera input and a clock the test sets.
#include "fakes/GameRestartFakes.h"
#include "gamehost/GameWristRestartController.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using Wrist = GameWristDwell::Wrist;

// A surface of 1024 × 1024 points with a 128-point button at (448, 448): its centre is (0.5, 0.5) and
// its disc's radius 64 points, so unit coordinates land on exact points.
const QSizeF surface(1024, 1024);
const QRectF button(448, 448, 128, 128);
const QPointF inside(0.5, 0.5);

// The map holds the left wrist alone, so the right one counts as not seen in that frame.
GameWristDwell::Cursors leftAt(QPointF point)
{
    return {{Wrist::left, point}};
}

// Steps every 0.1 s from `from` to `to` (both included) with the same cursors.
void hold(GameWristDwell &dwell, const GameWristDwell::Cursors &cursors, double from, double to)
{
    // Each time is computed from the step index, so rounding errors do not add up over a long
    // hold. The 1e-9 keeps the end point included: 29 * 0.1 comes out slightly above 2.9 in
    // binary, and without the tolerance a hold from 0 to 2.9 would lose its last frame.
    for (int step = 0; from + step * 0.1 <= to + 1e-9; ++step)
        dwell.update(cursors, button, surface, from + step * 0.1);
}

// Progress is the time since the wrist entered, divided by 3 s. Entry is at 0, so 2.9 s gives
// about 0.967 without a trigger, and the frame at 3.0 gives exactly 1 and triggers. The steps are
// 0.1 s apart, short enough for the dwell to count as unbroken.
TEST(GameWristDwell, ThreeSecondsInsideTriggerAndNotLess)
{
    GameWristDwell dwell;
    hold(dwell, leftAt(inside), 0, 2.9);
    EXPECT_NEAR(dwell.progress, 2.9 / 3, 1e-9);
    EXPECT_FALSE(dwell.didTrigger);
    dwell.update(leftAt(inside), button, surface, 3.0);
    EXPECT_DOUBLE_EQ(dwell.progress, 1);
    EXPECT_TRUE(dwell.didTrigger);

    // Once triggered nothing moves, and a reset keeps the trigger.
    const GameWristDwell triggered = dwell;
    // An empty cursor map would normally clear the cursors and the progress. The comparison covers
    // the whole state, so it also shows that the last frame time stays where it was.
    dwell.update({}, button, surface, 3.1);
    EXPECT_EQ(dwell, triggered);
    // Since a triggered dwell ignores updates and a reset keeps didTrigger, a reset does not arm
    // it again. A new dwell takes a fresh GameWristDwell.
    dwell.reset();
    EXPECT_TRUE(dwell.didTrigger);
    EXPECT_TRUE(dwell.cursors.empty());
    EXPECT_EQ(dwell.progress, 0);
    EXPECT_FALSE(dwell.lastFrameTime);
}

TEST(GameWristDwell, TheEarlierOfTwoWristsCountsAndTheOtherRemains)
{
    GameWristDwell dwell;
    hold(dwell, leftAt(inside), 0, 0.9);
    hold(dwell, {{Wrist::left, inside}, {Wrist::right, inside}}, 1.0, 2.0);
    EXPECT_NEAR(dwell.progress, 2.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(dwell.enteredAt.at(Wrist::left), 0);
    EXPECT_DOUBLE_EQ(dwell.enteredAt.at(Wrist::right), 1.0);
    // The left hand leaves: progress falls to the right one's, not to zero.
    dwell.update({{Wrist::left, QPointF(0.1, 0.1)}, {Wrist::right, inside}}, button, surface, 2.1);
    // With the left entry gone, the right wrist's 1.0 is the earliest: (2.1 - 1.0) / 3.
    EXPECT_NEAR(dwell.progress, 1.1 / 3, 1e-9);
    // Leaving the button erases the wrist's entry time, so its earlier seconds are lost, but its
    // cursor stays in the map: cursors hold the wrists seen, enteredAt those on the button.
    EXPECT_FALSE(dwell.enteredAt.contains(Wrist::left));
    EXPECT_EQ(dwell.cursors.size(), 2u);
}

// The distance is measured in points from the centre (512, 512) against the radius 64. 576 is
// exactly 64 away and still counts, 576.5 is 64.5 away and does not. The point (450, 450) lies in
// the square but about 87.7 from the centre, since it is 62 off on both axes.
TEST(GameWristDwell, TheDiscCountsNotTheSquare)
{
    const struct {
        const char *name;
        QPointF cursor;
        bool inside;
    } cases[] = {
        {"centre", inside, true},
        {"on the circle", QPointF(576.0 / 1024, 0.5), true},
        {"just outside the circle", QPointF(576.5 / 1024, 0.5), false},
        {"corner of the square", QPointF(450.0 / 1024, 450.0 / 1024), false},
    };
    for (const auto &c : cases) {
        GameWristDwell dwell;
        // Two updates are needed, because the first one inside only records the entry and leaves
        // progress at 0. The 0.15 s between them is short enough not to count as a gap.
        dwell.update(leftAt(c.cursor), button, surface, 1.0);
        dwell.update(leftAt(c.cursor), button, surface, 1.15);
        EXPECT_EQ(dwell.enteredAt.contains(Wrist::left), c.inside) << c.name;
        EXPECT_EQ(dwell.progress > 0, c.inside) << c.name;
    }
}

// The dwell goes on only when the new time is later than the last one and not too far ahead: from
// 1.0, a step to 1.2 still counts and one to 1.3 does not. A repeated or earlier time starts over
// as well, so a clock that is set back cannot leave an old entry time in use.
TEST(GameWristDwell, GapsAndClockStepsStartOver)
{
    const struct {
        const char *name;
        double second;
        bool continues;
    } cases[] = {
        {"gap of 0.2 s", 1.2, true},
        {"gap of 0.3 s", 1.3, false},
        {"same time", 1.0, false},
        {"time going back", 0.9, false},
    };
    for (const auto &c : cases) {
        GameWristDwell dwell;
        hold(dwell, leftAt(inside), 0, 1.0);
        dwell.update(leftAt(inside), button, surface, c.second);
        if (c.continues) {
            // The entry at 0 is kept, so the frame at 1.2 gives 1.2 / 3 = 0.4.
            EXPECT_NEAR(dwell.progress, c.second / 3, 1e-9) << c.name;
        } else {
            EXPECT_EQ(dwell.progress, 0) << c.name;
            // The wrist is still on the button, so starting over does not leave enteredAt empty:
            // this same frame becomes the new entry.
            EXPECT_DOUBLE_EQ(dwell.enteredAt.at(Wrist::left), c.second) << c.name;
        }
        // The last frame time follows the new frame even when it went back to 0.9, so the next gap
        // is measured from there and not from the old 1.0.
        EXPECT_EQ(dwell.lastFrameTime, c.second) << c.name;
    }

    // A time that is not a number changes nothing.
    GameWristDwell dwell;
    hold(dwell, leftAt(inside), 0, 1.0);
    const GameWristDwell before = dwell;
    // The cursors passed are empty on purpose: if the update were processed in part, the left
    // cursor or its entry would vanish and the comparison would fail.
    dwell.update({}, button, surface, std::nan(""));
    EXPECT_EQ(dwell, before);
}

// A surface or target without an area, or with a coordinate that is not a number, gives no disc to
// measure against. The cursors are stored all the same, but no entry time is recorded, so nothing
// can build up for the moment when the geometry becomes usable.
TEST(GameWristDwell, WithoutSurfaceOrTargetCursorsStayAndNothingProgresses)
{
    const struct {
        const char *name;
        QSizeF surface;
        QRectF target;
    } cases[] = {
        {"zero surface", QSizeF(0, 0), button},
        {"zero-height surface", QSizeF(1024, 0), button},
        {"empty target", surface, QRectF()},
        {"flat target", surface, QRectF(448, 448, 128, 0)},
        {"target not a number", surface, QRectF(std::nan(""), 448, 128, 128)},
    };
    for (const auto &c : cases) {
        GameWristDwell dwell;
        // Two frames 0.1 s apart, because a single one would show progress 0 on a valid button
        // too.
        dwell.update(leftAt(inside), c.target, c.surface, 1.0);
        dwell.update(leftAt(inside), c.target, c.surface, 1.1);
        EXPECT_EQ(dwell.cursors, leftAt(inside)) << c.name;
        EXPECT_EQ(dwell.progress, 0) << c.name;
        EXPECT_TRUE(dwell.enteredAt.empty()) << c.name;
    }
}

// A frame in the turned coordinates the cursor rule expects.
EngineVision2DFrame turnedFrame(bool mirrored, std::vector<std::pair<EngineVision2DJoint, EngineVision2DPoint>> points)
{
    EngineVision2DFrame frame;
    frame.isMirrored = mirrored;
    for (const auto &[joint, point] : points)
        frame.points[joint] = point;
    return frame;
}

// A turned point (x, y) becomes the cursor (y, 1 - x) when mirrored and (1 - y, 1 - x) when not:
// (0.2, 0.7) gives (0.7, 0.8) or (0.3, 0.8). Confidence must be at least 0.5, which a value that
// is not a number fails. Points outside 0 to 1 are dropped and not moved to the edge, while x = 1
// itself still counts. Joints other than the wrists give no cursor.
TEST(GameWristDwell, CursorsOfAFrame)
{
    using J = EngineVision2DJoint;
    const struct {
        const char *name;
        EngineVision2DFrame frame;
        GameWristDwell::Cursors expected;
    } cases[] = {
        {"mirrored", turnedFrame(true, {{J::leftWrist, {0.2, 0.7, 0.9f}}}), {{Wrist::left, QPointF(0.7, 0.8)}}},
        {"not mirrored", turnedFrame(false, {{J::rightWrist, {0.2, 0.7, 0.9f}}}), {{Wrist::right, QPointF(0.3, 0.8)}}},
        {"confidence 0.49", turnedFrame(false, {{J::leftWrist, {0.2, 0.7, 0.49f}}}), {}},
        {"confidence 0.5", turnedFrame(false, {{J::leftWrist, {0.2, 0.7, 0.5f}}}), {{Wrist::left, QPointF(0.3, 0.8)}}},
        {"confidence not a number", turnedFrame(false, {{J::leftWrist, {0.2, 0.7, std::nanf("")}}}), {}},
        {"x at 1", turnedFrame(false, {{J::leftWrist, {1.0, 0.5, 0.9f}}}), {{Wrist::left, QPointF(0.5, 0)}}},
        {"x past 1", turnedFrame(false, {{J::leftWrist, {1.0001, 0.5, 0.9f}}}), {}},
        {"y below 0", turnedFrame(false, {{J::leftWrist, {0.5, -0.01, 0.9f}}}), {}},
        {"infinite", turnedFrame(false, {{J::leftWrist, {INFINITY, 0.5, 0.9f}}}), {}},
        {"other joints only", turnedFrame(false, {{J::nose, {0.5, 0.5, 1}}, {J::leftElbow, {0.5, 0.5, 1}}}), {}},
        {"both wrists", turnedFrame(true, {{J::leftWrist, {0.2, 0.7, 0.9f}}, {J::rightWrist, {0.5, 0.25, 0.6f}}}),
         {{Wrist::left, QPointF(0.7, 0.8)}, {Wrist::right, QPointF(0.25, 0.5)}}},
    };
    for (const auto &c : cases) {
        const GameWristDwell::Cursors cursors = GameWristDwell::cursorsFromTurnedFrame(c.frame);
        // The loop below visits only the expected wrists, so the size check is what notices a
        // cursor too many. It also ends the test before at() is asked for a wrist in an empty map.
        ASSERT_EQ(cursors.size(), c.expected.size()) << c.name;
        for (const auto &[wrist, point] : c.expected) {
            EXPECT_NEAR(cursors.at(wrist).x(), point.x(), 1e-12) << c.name;
            EXPECT_NEAR(cursors.at(wrist).y(), point.y(), 1e-12) << c.name;
        }
    }
    // No frame at all gives no cursors, the same answer as a frame without wrists.
    EXPECT_TRUE(GameWristDwell::cursorsFrom(std::nullopt).empty());
}

// The picture's y grows upwards and the cursor's y downwards, so 0.8 becomes 1 - 0.8 = 0.2. The x
// of 0.3 is kept, or becomes 1 - 0.3 = 0.7 when the picture is mirrored. This goes through
// cursorsFrom, which starts from an upright picture and not from turned points.
TEST(GameWristDwell, AnUprightRaisedHandMovesItsCursorUp)
{
    // High in the picture (y 0.8 of 1, origin lower left), at its left third.
    const QPointF raised(0.3, 0.8);
    const auto plain = GameWristDwell::cursorsFrom(uprightWristFrame(false, raised));
    ASSERT_TRUE(plain.contains(Wrist::left));
    EXPECT_NEAR(plain.at(Wrist::left).x(), 0.3, 1e-12);
    EXPECT_NEAR(plain.at(Wrist::left).y(), 0.2, 1e-12);
    // A picture shown mirrored puts the cursor where the mirrored hand is.
    const auto mirrored = GameWristDwell::cursorsFrom(uprightWristFrame(true, raised));
    EXPECT_NEAR(mirrored.at(Wrist::left).x(), 0.7, 1e-12);
    EXPECT_NEAR(mirrored.at(Wrist::left).y(), 0.2, 1e-12);
    // Lowering the hand moves the cursor down.
    const auto lowered = GameWristDwell::cursorsFrom(uprightWristFrame(false, QPointF(0.3, 0.3)));
    // The lowered hand at 0.3 gives a cursor y of 0.7, and a greater y is further down on the
    // surface.
    EXPECT_GT(lowered.at(Wrist::left).y(), plain.at(Wrist::left).y());
}

// The controller gets its camera input, permission and clock as callbacks that read this fixture's
// members when they are called. A test can therefore change `authorization` or `now` between two
// calls on the same controller. The callbacks hold `this`, so a controller must not outlive the
// fixture; the tests keep it in a local variable.
class GameWristRestartControllerTest : public testing::Test
{
protected:
    std::unique_ptr<GameWristRestartController> make(bool reversed = false)
    {
        return std::make_unique<GameWristRestartController>(
            GameWristRestartController::DetectionMode::hands, reversed,
            [this] {
                // Every call makes a new input, so the length of `inputs` tells how often the
                // controller asked for a camera. The list shares ownership, which lets a test look
                // at an input after the controller has let go of it.
                inputs.push_back(std::make_shared<FakeRestartInput>());
                return inputs.back();
            },
            [this] { return authorization; }, [this] { return now; });
    }

    // A frame whose left wrist shows as the cursor `cursor` (unmirrored, not reversed).
    static Vision2DDebugFrame frameWithCursor(QPointF cursor)
    {
        // This undoes the vertical flip of cursorsFrom: for the cursor (0.2, 0.3) the wrist is put
        // at (0.2, 0.7) in the picture, which comes back as (0.2, 0.3).
        return uprightWristFrame(false, QPointF(cursor.x(), 1 - cursor.y()));
    }

    // Hands a frame to the newest input as if its camera had sent it. It needs a running
    // controller, because stopping empties the input's onFrame.
    void deliver(const std::optional<Vision2DDebugFrame> &frame, double at)
    {
        // The clock has to move first: the controller reads the time while it handles the frame.
        now = at;
        inputs.back()->onFrame(frame);
    }

    // Enabled, on the button, started, with the left wrist on the button at `from` and 0.1 s later.
    std::unique_ptr<GameWristRestartController> dwellingFrom(double from)
    {
        auto controller = make();
        // configure comes before start, since start does nothing while the controller is disabled.
        controller->configure(true, camera);
        controller->updateTarget(button, surface);
        controller->start([] {});
        deliver(frameWithCursor(inside), from);
        // The first frame only records the entry; this one brings progress to 0.1 / 3, so tests
        // begin with a dwell that has something to lose.
        deliver(frameWithCursor(inside), from + 0.1);
        return controller;
    }

    std::vector<std::shared_ptr<FakeRestartInput>> inputs;
    CameraAuthorizationStatus authorization = CameraAuthorizationStatus::authorized;
    double now = 100;
    const CaptureDevicePointer camera = std::make_shared<IdentityCamera>();
};

// Each condition is taken alone: first disabled, then enabled without permission, then everything
// in place, then already running. A permission not yet determined is treated like a refused one,
// and no input is even created.
TEST_F(GameWristRestartControllerTest, StartsOnlyWhenEnabledAuthorizedAndIdle)
{
    auto controller = make();
    QSignalSpy published(controller.get(), &GameWristRestartController::captureSessionChanged);
    QSignalSpy dwells(controller.get(), &GameWristRestartController::dwellChanged);

    controller->start([] {});
    EXPECT_TRUE(inputs.empty()) << "disabled";

    controller->configure(true, camera);
    authorization = CameraAuthorizationStatus::denied;
    controller->start([] {});
    authorization = CameraAuthorizationStatus::notDetermined;
    controller->start([] {});
    EXPECT_TRUE(inputs.empty()) << "not authorized";
    EXPECT_FALSE(controller->isRunning());

    // configure stopped once (publishing its cleared state); nothing since.
    const int publishedBefore = published.count();
    const int dwellsBefore = dwells.count();
    authorization = CameraAuthorizationStatus::authorized;
    controller->start([] {});
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0]->starts, 1);
    EXPECT_EQ(inputs[0]->startedWith, camera);
    EXPECT_TRUE(controller->isRunning());
    EXPECT_EQ(controller->captureSession(), inputs[0]->session);
    EXPECT_TRUE(controller->hasCaptureSession());
    EXPECT_EQ(published.count(), publishedBefore + 1);
    // Starting publishes the new session only. The dwell was already clear, so it is not announced
    // again.
    EXPECT_EQ(dwells.count(), dwellsBefore);

    // A second start neither asks for another input nor starts the present one again.
    controller->start([] {});
    EXPECT_EQ(inputs.size(), 1u) << "already running";
    EXPECT_EQ(inputs[0]->starts, 1);
}

// Follows one whole round: 30 frames from 100 to 102.9 that must not restart, the frame that does,
// a late callback, and the arming of the next round.
TEST_F(GameWristRestartControllerTest, AFullDwellRestartsOnceAndDisables)
{
    auto controller = make();
    controller->configure(true, camera);
    controller->updateTarget(button, surface);
    int restarts = 0;
    controller->start([&] { ++restarts; });
    ASSERT_EQ(inputs.size(), 1u);

    for (int step = 0; step <= 29; ++step)
        deliver(frameWithCursor(inside), 100 + step * 0.1);
    EXPECT_NEAR(controller->dwell().progress, 2.9 / 3, 1e-9);
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(controller->hasLatestFrame());

    // The trigger's callbacks must not reach anything: keep one to call afterwards.
    const auto staleOnFrame = inputs[0]->onFrame;
    // The entry was at 100, so this frame makes exactly 3 s. Everything checked below happens
    // inside this one call: the restart callback runs, the input is stopped and the controller
    // disables itself.
    deliver(frameWithCursor(inside), 103.0);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(controller->isEnabled());
    EXPECT_FALSE(controller->isRunning());
    EXPECT_EQ(controller->camera(), nullptr);
    // The dwell equals a new one, so didTrigger is cleared too. A mere reset would have kept it,
    // and the next round could never progress.
    EXPECT_EQ(controller->dwell(), GameWristDwell());
    EXPECT_FALSE(controller->captureSession());
    EXPECT_FALSE(controller->latestFrame());
    EXPECT_FALSE(controller->cameraError());
    EXPECT_EQ(inputs[0]->stops, 1);
    EXPECT_FALSE(inputs[0]->onFrame);

    // The copy still works although the input's own onFrame is empty, so it is the controller that
    // has to recognise the call as belonging to a finished run.
    staleOnFrame(frameWithCursor(inside));
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(controller->latestFrame());

    // Disabled: the overlay's next start does nothing until the owner configures again.
    controller->start([&] { ++restarts; });
    EXPECT_EQ(inputs.size(), 1u);
    controller->configure(true, camera);
    controller->start([&] { ++restarts; });
    // A second input shows that configure is enough to arm the controller again after a trigger.
    EXPECT_EQ(inputs.size(), 2u);
}

// Clearing an input's callbacks does not reach copies already taken, so the controller must also
// tell runs apart. A frame and an error of the first run arrive during the second one and must
// leave its frame, error and dwell alone.
TEST_F(GameWristRestartControllerTest, CallbacksOfAnEarlierRunAreDropped)
{
    auto controller = make(true);
    controller->configure(true, camera);
    controller->updateTarget(button, surface);
    controller->start([] {});
    const auto firstOnFrame = inputs[0]->onFrame;
    const auto firstOnError = inputs[0]->onError;
    controller->stop();
    controller->start([] {});
    ASSERT_EQ(inputs.size(), 2u);

    now = 200;
    firstOnFrame(frameWithCursor(QPointF(0.2, 0.3)));
    firstOnError(QStringLiteral("old failure"));
    EXPECT_FALSE(controller->latestFrame());
    EXPECT_FALSE(controller->cameraError());
    EXPECT_TRUE(controller->dwell().cursors.empty());

    // The current run's frame counts, its cursor reversed left-right.
    deliver(frameWithCursor(QPointF(0.2, 0.3)), 201);
    ASSERT_TRUE(controller->dwell().cursors.contains(Wrist::left));
    // The controller was made with `reversed` set, so x becomes 1 - 0.2 = 0.8 while y stays 0.3.
    EXPECT_NEAR(controller->dwell().cursors.at(Wrist::left).x(), 0.8, 1e-12);
    EXPECT_NEAR(controller->dwell().cursors.at(Wrist::left).y(), 0.3, 1e-12);
    // The map of variants carries the point after reversal, under the wrist's name.
    EXPECT_EQ(controller->cursorsMap().value(QStringLiteral("left")).toPointF(), controller->dwell().cursors.at(Wrist::left));
}

// The last frame is at 10.1. A tick at 10.3 finds it 0.2 s old and leaves everything, a tick at
// 10.4 finds it 0.3 s old and clears both dwell and frame, with one signal each. The spies are
// created after the first frames, so they count from zero.
TEST_F(GameWristRestartControllerTest, TheWatchdogClearsAStalledCameraOncePublishingOnlyChanges)
{
    auto controller = dwellingFrom(10.0);
    ASSERT_GT(controller->dwell().progress, 0);
    QSignalSpy dwells(controller.get(), &GameWristRestartController::dwellChanged);
    QSignalSpy frames(controller.get(), &GameWristRestartController::latestFrameChanged);

    now = 10.3; // 0.2 s after the last frame: not yet stale
    controller->watchdogTick();
    EXPECT_EQ(dwells.count(), 0);
    EXPECT_EQ(frames.count(), 0);
    EXPECT_TRUE(controller->latestFrame());

    now = 10.4;
    controller->watchdogTick();
    EXPECT_EQ(dwells.count(), 1);
    EXPECT_EQ(frames.count(), 1);
    EXPECT_TRUE(controller->dwell().cursors.empty());
    EXPECT_EQ(controller->dwell().progress, 0);
    EXPECT_FALSE(controller->dwell().lastFrameTime);
    EXPECT_FALSE(controller->latestFrame());
    EXPECT_FALSE(controller->cameraError()) << "a stall is no error";
    EXPECT_TRUE(controller->isRunning()) << "the watchdog never stops the camera";

    now = 11;
    // The state is already clear, so further ticks have nothing to change and send no signals,
    // however old the last frame gets.
    controller->watchdogTick();
    controller->watchdogTick();
    EXPECT_EQ(dwells.count(), 1);
    EXPECT_EQ(frames.count(), 1);

    // A frame without wrists clears nothing more than it shows: no cursors, frame still published.
    deliver(uprightWristFrame(false, std::nullopt), 11.1);
    EXPECT_TRUE(controller->latestFrame());
    EXPECT_TRUE(controller->dwell().cursors.empty());
    now = 11.2;
    // Taken after the frame, which may itself have published a dwell change; only the tick that
    // follows is judged.
    const int before = dwells.count();
    controller->watchdogTick();
    EXPECT_EQ(dwells.count(), before) << "idle cursors are not republished";
}

// An error clears the picture and the dwell but does not stop the input, so the camera can recover
// by itself. The next frame then removes the message.
TEST_F(GameWristRestartControllerTest, AnInputErrorShowsUntilTheNextFrame)
{
    auto controller = dwellingFrom(1.0);

    inputs[0]->onError(QStringLiteral("The hand model could not run"));
    EXPECT_EQ(controller->cameraError(), QStringLiteral("The hand model could not run"));
    EXPECT_TRUE(controller->hasCameraError());
    EXPECT_FALSE(controller->latestFrame());
    EXPECT_TRUE(controller->dwell().cursors.empty());
    EXPECT_EQ(controller->dwell().progress, 0);
    EXPECT_TRUE(controller->isRunning());
    EXPECT_EQ(inputs[0]->stops, 0);

    deliver(frameWithCursor(inside), 1.2);
    EXPECT_FALSE(controller->cameraError());
    EXPECT_TRUE(controller->latestFrame());
    // The frame comes 0.1 s after the one at 1.1, close enough to continue the dwell. Its entry at
    // 1.2 and not 1.0 therefore comes from the error and not from a gap.
    EXPECT_EQ(controller->dwell().enteredAt.at(Wrist::left), 1.2) << "the dwell began again";
}

TEST_F(GameWristRestartControllerTest, ATargetOrSurfaceChangeRestartsTheDwell)
{
    auto controller = make();
    controller->configure(true, camera);
    QSignalSpy targets(controller.get(), &GameWristRestartController::targetChanged);
    controller->updateTarget(button, surface);
    controller->start([] {});
    deliver(frameWithCursor(inside), 1.0);
    deliver(frameWithCursor(inside), 1.1);
    ASSERT_GT(controller->dwell().progress, 0);

    QSignalSpy dwells(controller.get(), &GameWristRestartController::dwellChanged);
    // Repeating the same values must be harmless: if it restarted the dwell, a caller that reports
    // its layout repeatedly would keep it from ever reaching 3 s.
    controller->updateTarget(button, surface);
    EXPECT_EQ(dwells.count(), 0) << "the same target and surface change nothing";
    EXPECT_EQ(targets.count(), 1);

    // Only the height changes. The cursor (0.5, 0.5) now lands at y 450, which is 62 points from
    // the centre and still on the disc, yet the dwell starts over: any change of geometry discards
    // the time gathered.
    controller->updateTarget(button, QSizeF(1024, 900));
    EXPECT_EQ(dwells.count(), 1);
    EXPECT_EQ(controller->dwell().progress, 0);
    EXPECT_TRUE(controller->dwell().enteredAt.empty());
    EXPECT_EQ(controller->surface(), QSizeF(1024, 900));
    EXPECT_EQ(controller->target(), button);
}

TEST_F(GameWristRestartControllerTest, DestroyingTheControllerStopsItsCamera)
{
    auto controller = make();
    controller->configure(true, camera);
    controller->start([] {});
    ASSERT_TRUE(inputs[0]->running);
    // The fixture's list keeps the input alive after the controller is gone, so it can be seen
    // that the destructor stopped it and took back its callback.
    controller.reset();
    EXPECT_FALSE(inputs[0]->running);
    EXPECT_FALSE(inputs[0]->onFrame);
}

TEST_F(GameWristRestartControllerTest, DisableAndConfigureStopAndRememberTheCamera)
{
    auto controller = make();
    QSignalSpy enabled(controller.get(), &GameWristRestartController::isEnabledChanged);
    controller->configure(true, camera);
    EXPECT_TRUE(controller->isEnabled());
    EXPECT_EQ(controller->camera(), camera);
    controller->start([] {});
    // Configuring stops a running input first, even when it is called to switch off, and the
    // camera given replaces the remembered one.
    controller->configure(false, nullptr);
    EXPECT_FALSE(controller->isRunning());
    EXPECT_EQ(inputs[0]->stops, 1);
    EXPECT_FALSE(controller->isEnabled());
    controller->configure(true, camera);
    controller->disable();
    EXPECT_FALSE(controller->isEnabled());
    EXPECT_EQ(controller->camera(), nullptr);
    controller->stop();
    controller->stop(); // safe in any state
    // The switch went on, off, on and off again, which makes four changes at the least.
    EXPECT_GE(enabled.count(), 4);
}

} // namespace
