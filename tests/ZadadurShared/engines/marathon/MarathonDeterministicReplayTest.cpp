// The deterministic replay of a Marathon run: checkpoint ticks, the script's inputs, and equal
// checkpoints bit for bit from equal seeds and scripts, within a process, from a copy and across two
// processes (this program runs itself a second time and writes its checkpoints as hexadecimal floats).
#include "MarathonAutopilot.h"
#include "MarathonTestSteps.h"

#include "marathon/MarathonDeterministicReplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {
using Replay = MarathonDeterministicReplay;
using Script = MarathonDeterministicReplay::ActionScript;
using Action = MarathonRunnerAction;

std::vector<std::int64_t> ticksOf(const Replay &replay)
{
    std::vector<std::int64_t> ticks;
    for (const Replay::Checkpoint &checkpoint : replay.checkpoints())
        ticks.push_back(checkpoint.tick);
    return ticks;
}

constexpr std::int64_t busyTicks = 1800;

// Thirty seconds of a run on the seed's course: the autopilot's turns, jumps and crouches as queued
// actions, a pause for lost tracking, a crouch held for a while, and at the end both turns and a jump
// held together (whose re-assertion order decides what the run does).
Script busyScript(std::uint64_t seed)
{
    Script script;
    script.pauseTicks = {300};
    script.resumeTicks = {330};
    script.held = {{1000, Action::crouch, true}, {1040, Action::crouch, false}, {1500, Action::turnRight, true},
                   {1500, Action::jump, true},   {1500, Action::turnLeft, true}};
    // The autopilot drives an engine given the same calls in the same order as the replay gives its own.
    MarathonRunEngine engine(seed, MarathonCourse::classic);
    const MarathonAutopilot autopilot;
    std::map<Action, bool> held;
    for (std::int64_t tick = 0; tick < 1500; ++tick) {
        if (script.pauseTicks.contains(tick))
            engine.pauseForTrackingLoss();
        if (script.resumeTicks.contains(tick))
            engine.resumeAfterTrackingLoss();
        for (const Replay::HeldInput &entry : script.held) {
            if (entry.tick == tick) {
                held[entry.action] = entry.isHeld;
                engine.setHeld(entry.action, entry.isHeld);
            }
        }
        if (const auto action = autopilot.next(engine.snapshot())) {
            script.queued[tick].push_back(*action);
            engine.enqueue(*action);
        }
        for (const auto &[action, isHeld] : held)
            engine.setHeld(action, isHeld);
        engine.tick(frame);
    }
    return script;
}

std::vector<Replay::Checkpoint> replayed(std::uint64_t seed, std::int64_t ticks, const Script &script,
                                         std::int64_t every = 7)
{
    Replay replay(seed, frame, every);
    replay.run(ticks, script);
    return replay.checkpoints();
}

void writeHex(std::ostream &out, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    out << text;
}

template <typename Enum>
int optionalCode(std::optional<Enum> value)
{
    return value ? int(*value) : -1;
}

// Every field, floats as exact hexadecimal, so that equal texts mean equal bits.
std::string hexText(const std::vector<Replay::Checkpoint> &checkpoints)
{
    std::ostringstream out;
    const auto optional = [&](const auto &value) {
        if (value)
            out << std::int64_t(*value);
        else
            out << '-';
    };
    for (const Replay::Checkpoint &c : checkpoints) {
        out << c.tick << ' ' << int(c.phase) << ' ';
        writeHex(out, c.distanceMeters);
        out << ' ' << c.score << ' ' << c.clearedObstacles << ' ';
        optional(c.currentSegmentID);
        out << ' ';
        optional(c.queuedTurn);
        out << ' ';
        if (c.gameOverReason)
            out << int(c.gameOverReason->kind()) << ':' << optionalCode(c.gameOverReason->obstacleType()) << ':'
                << optionalCode(c.gameOverReason->expectedTurn()) << ':'
                << optionalCode(c.gameOverReason->actualTurn());
        else
            out << '-';
        for (const double value : {c.playerPosition.x, c.playerPosition.y, c.playerPosition.z,
                                   c.playerDirectionRadians}) {
            out << ' ';
            writeHex(out, value);
        }
        out << ' ' << c.playerIsJumping << c.playerIsCrouching << c.playerIsFalling << " [";
        for (const std::int64_t id : c.visibleSegmentIDs)
            out << id << ',';
        out << "] [";
        for (const std::int64_t id : c.visibleObstacleIDs)
            out << id << ',';
        out << "]\n";
    }
    return out.str();
}

} // namespace

// Failures print checkpoints as text rather than bytes (found by lookup in the checkpoint's namespace).
void PrintTo(const MarathonDeterministicReplay::Checkpoint &checkpoint, std::ostream *out)
{
    *out << hexText({checkpoint});
}

namespace {

TEST(MarathonDeterministicReplayTest, CheckpointTicks)
{
    const struct
    {
        std::int64_t every;
        std::int64_t ticks;
        std::vector<std::int64_t> expected;
    } cases[] = {
        {3, 0, {0}},
        {3, 10, {0, 3, 6, 9}},
        {1, 4, {0, 1, 2, 3, 4}},
        {5, 4, {0}},
        {5, 5, {0, 5}},
    };
    for (const auto &c : cases) {
        Replay replay(42, frame, c.every);
        replay.run(c.ticks, Script::empty());
        EXPECT_EQ(ticksOf(replay), c.expected) << c.every << " over " << c.ticks;
    }
    // A second run continues the run and the list, numbering its ticks from 0 again.
    Replay replay(42, frame, 3);
    replay.run(4, Script::empty());
    const double distance = replay.engine().snapshot().distanceMeters;
    replay.run(3, Script::empty());
    EXPECT_EQ(ticksOf(replay), (std::vector<std::int64_t>{0, 3, 0, 3}));
    EXPECT_EQ(replay.checkpoints()[2].distanceMeters, distance);
    EXPECT_GT(replay.checkpoints()[3].distanceMeters, distance);
}

TEST(MarathonDeterministicReplayTest, TheCheckpointCarriesTheSnapshot)
{
    Replay replay(7, frame, 60);
    replay.run(120, Script::empty());
    const MarathonRunSnapshot &s = replay.engine().snapshot();
    const Replay::Checkpoint &last = replay.checkpoints().back();
    EXPECT_EQ(last.tick, 120);
    EXPECT_EQ(last.phase, s.phase);
    EXPECT_EQ(last.distanceMeters, s.distanceMeters);
    EXPECT_GT(last.distanceMeters, 0);
    EXPECT_EQ(last.score, s.score);
    EXPECT_EQ(last.currentSegmentID, s.currentSegmentID);
    EXPECT_EQ(last.playerPosition, s.player.position);
    EXPECT_EQ(last.playerDirectionRadians, s.player.directionRadians);
    ASSERT_EQ(last.visibleSegmentIDs.size(), s.visibleSegments.size());
    ASSERT_FALSE(last.visibleSegmentIDs.empty());
    EXPECT_EQ(last.visibleSegmentIDs.front(), s.visibleSegments.front().id);
    ASSERT_EQ(last.visibleObstacleIDs.size(), s.visibleObstacles.size());
}

TEST(MarathonDeterministicReplayTest, ScriptedInputs)
{
    // A tick that both pauses and resumes pauses first, so the tick runs.
    Script both;
    both.pauseTicks = {2};
    both.resumeTicks = {2};
    Script pauseOnly;
    pauseOnly.pauseTicks = {2};
    EXPECT_EQ(replayed(3, 4, both, 1).back().phase, MarathonRunPhase::running);
    EXPECT_EQ(replayed(3, 4, both, 1), replayed(3, 4, Script::empty(), 1));
    EXPECT_EQ(replayed(3, 4, pauseOnly, 1).back().phase, MarathonRunPhase::pausedForTrackingLoss);

    // A crouch held from tick 5 stays asserted on every tick until released at tick 80.
    Script crouch;
    crouch.held = {{5, Action::crouch, true}, {80, Action::crouch, false}};
    Replay replay(3, frame, 1);
    replay.run(70, crouch);
    for (const Replay::Checkpoint &checkpoint : replay.checkpoints())
        EXPECT_EQ(checkpoint.playerIsCrouching, checkpoint.tick >= 6) << checkpoint.tick;
    EXPECT_EQ(replay.heldLevels(), (std::map<Action, bool>{{Action::crouch, true}}));
    // The next run forgets what the last one held.
    replay.run(0, Script::empty());
    EXPECT_TRUE(replay.heldLevels().empty());

    // Queued actions reach the engine at their tick.
    Script jump;
    jump.queued[10] = {Action::jump};
    const auto jumped = replayed(3, 12, jump, 1);
    EXPECT_FALSE(jumped[10].playerIsJumping);
    EXPECT_TRUE(jumped[11].playerIsJumping);
}

TEST(MarathonDeterministicReplayTest, RefusesImpossibleSteps)
{
    EXPECT_THROW(Replay(1, 0, 1), std::invalid_argument);
    EXPECT_THROW(Replay(1, -frame, 1), std::invalid_argument);
    EXPECT_THROW(Replay(1, std::numeric_limits<double>::quiet_NaN(), 1), std::invalid_argument);
    EXPECT_THROW(Replay(1, frame, 0), std::invalid_argument);
    Replay replay(1, frame, 1);
    EXPECT_THROW(replay.run(-1, Script::empty()), std::invalid_argument);
    EXPECT_TRUE(replay.checkpoints().empty());
}

TEST(MarathonDeterministicReplayTest, CheckpointsCompareBitForBit)
{
    Replay::Checkpoint a;
    Replay::Checkpoint b;
    EXPECT_EQ(a, b);
    b.distanceMeters = -0.0;
    EXPECT_NE(a, b);
    a.distanceMeters = b.distanceMeters = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(a, b);
    b = a;
    b.playerPosition.z = std::nextafter(0.0, 1.0);
    EXPECT_NE(a, b);
    b = a;
    b.visibleObstacleIDs = {4};
    EXPECT_NE(a, b);
}

TEST(MarathonDeterministicReplayTest, SameSeedAndScriptGiveTheSameCheckpoints)
{
    const Script script = busyScript(11);
    const auto first = replayed(11, busyTicks, script);
    ASSERT_EQ(first.size(), busyTicks / 7 + 1);
    // The autopilot's actions keep the runner going until everything is held at once.
    const Replay::Checkpoint &beforeHolding = first[1498 / 7];
    ASSERT_EQ(beforeHolding.tick, 1498);
    EXPECT_EQ(beforeHolding.phase, MarathonRunPhase::running);
    EXPECT_GT(beforeHolding.clearedObstacles, 0) << beforeHolding.distanceMeters;
    EXPECT_GT(beforeHolding.visibleSegmentIDs.front(), 0);
    // Every run, including one holding both turns and a jump at once.
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(replayed(11, busyTicks, script), first) << "run " << run;

    // A copy made mid-run carries on exactly as the original.
    Replay original(11, frame, 7);
    original.run(1400, script);
    Replay copy = original;
    original.run(400, script);
    copy.run(400, script);
    EXPECT_EQ(copy.checkpoints(), original.checkpoints());
    EXPECT_EQ(copy.engine().snapshot(), original.engine().snapshot());

    // Another seed lays another course.
    EXPECT_NE(replayed(12, busyTicks, script), first);
    EXPECT_NE(replayed(11, busyTicks, Script::empty()), first);
}

// The parent runs this program again with only this test and a file to write; the child writes its
// checkpoints and stops there. Equal bytes mean equal bits in a separate address space and heap.
TEST(MarathonDeterministicReplayTest, SameSeedAndScriptGiveIdenticalBytesAcrossProcesses)
{
    const std::string text = hexText(replayed(11, busyTicks, busyScript(11)));
    if (const char *output = std::getenv("ZADADUR_REPLAY_CHECKPOINTS")) {
        std::ofstream(output, std::ios::binary) << text;
        return;
    }
    char pathTemplate[] = "/tmp/zadadur-replay-XXXXXX";
    const int fd = mkstemp(pathTemplate);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string path = pathTemplate;

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("ZADADUR_REPLAY_CHECKPOINTS", path.c_str(), 1);
        const char *filter = "--gtest_filter=MarathonDeterministicReplayTest."
                             "SameSeedAndScriptGiveIdenticalBytesAcrossProcesses";
        execl("/proc/self/exe", "replay-child", filter, static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;

    std::ifstream in(path, std::ios::binary);
    const std::string childText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(childText, text);
}

} // namespace
