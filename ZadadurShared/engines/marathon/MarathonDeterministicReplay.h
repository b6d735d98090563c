#pragma once
// Runs a Marathon run on the classic course without clock, camera or page: from a seed, at a fixed time
// step, driven by a script of inputs per tick, recording compact checkpoints of the run every so many
// ticks. The same seed, step, interval and script give checkpoint lists that are equal bit for bit,
// which is how the engine's determinism is checked.
//
// Held inputs are asserted again before every tick in the order of MarathonRunnerAction's cases: the
// engine's setHeld depends on the order of its calls (with both turns held the later one is queued; a
// jump held on the ground leaves the runner in the air, where a crouch is refused), so any other order
// would make the replay itself vary.
//
// A plain value: a copy carries its own run and checkpoints. Not thread-safe.
#include "marathon/MarathonRunEngine.h"
#include "marathon/MarathonRunModel.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

class MarathonDeterministicReplay
{
public:
    struct HeldInput
    {
        std::int64_t tick = 0;
        MarathonRunnerAction action = MarathonRunnerAction::jump;
        bool isHeld = false;
    };

    // Inputs by tick; ticks count from 0 at every run().
    struct ActionScript
    {
        std::map<std::int64_t, std::vector<MarathonRunnerAction>> queued{}; // enqueued in list order
        std::vector<HeldInput> held{}; // applied in list order
        std::set<std::int64_t> pauseTicks{}; // the run pauses as if tracking were lost
        std::set<std::int64_t> resumeTicks{};

        static ActionScript empty() { return {}; }
    };

    // The run's state at a tick. Equal only when every field is equal, doubles bit for bit.
    struct Checkpoint
    {
        std::int64_t tick = 0;
        MarathonRunPhase phase = MarathonRunPhase::running;
        double distanceMeters = 0;
        std::int64_t score = 0;
        std::int64_t clearedObstacles = 0;
        std::optional<std::int64_t> currentSegmentID{};
        std::optional<MarathonRunnerAction> queuedTurn{};
        std::optional<MarathonRunGameOverReason> gameOverReason{};
        MarathonVector3 playerPosition{};
        double playerDirectionRadians = 0;
        bool playerIsJumping = false;
        bool playerIsCrouching = false;
        bool playerIsFalling = false;
        std::vector<std::int64_t> visibleSegmentIDs{};
        std::vector<std::int64_t> visibleObstacleIDs{};

        bool operator==(const Checkpoint &other) const;
    };

    // timestep in seconds must be finite and above 0, checkpointEvery at least 1: anything else is a
    // programming error and throws std::invalid_argument.
    MarathonDeterministicReplay(std::uint64_t seed, double timestep, std::int64_t checkpointEvery);

    // Records a checkpoint at tick 0, then runs `ticks` ticks (at least 0, else std::invalid_argument)
    // under the script, recording one after every checkpointEvery-th tick. Continues the run and the
    // list; forgets the held inputs of an earlier call.
    void run(std::int64_t ticks, const ActionScript &script);
    // The steps run() takes.
    void recordCheckpoint(std::int64_t tick);
    void apply(const ActionScript &script, std::int64_t tick);

    const MarathonRunEngine &engine() const { return m_engine; }
    double timestep() const { return m_timestep; }
    std::int64_t checkpointEvery() const { return m_checkpointEvery; }
    const std::vector<Checkpoint> &checkpoints() const { return m_checkpoints; }
    // The latest state the script gave each action, in case order.
    const std::map<MarathonRunnerAction, bool> &heldLevels() const { return m_heldLevels; }

private:
    MarathonRunEngine m_engine;
    double m_timestep;
    std::int64_t m_checkpointEvery;
    std::vector<Checkpoint> m_checkpoints;
    std::map<MarathonRunnerAction, bool> m_heldLevels;
};
