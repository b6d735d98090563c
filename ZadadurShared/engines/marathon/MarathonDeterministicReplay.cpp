#include "marathon/MarathonDeterministicReplay.h"

#include <bit>
#include <cmath>
#include <stdexcept>

namespace {

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameBits(const MarathonVector3 &a, const MarathonVector3 &b)
{
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}

} // namespace

bool MarathonDeterministicReplay::Checkpoint::operator==(const Checkpoint &o) const
{
    // Bit for bit: a tolerance would hide the drift this exists to find, and -0 and NaN must not pass.
    return tick == o.tick && phase == o.phase && sameBits(distanceMeters, o.distanceMeters) && score == o.score
        && clearedObstacles == o.clearedObstacles && currentSegmentID == o.currentSegmentID
        && queuedTurn == o.queuedTurn && gameOverReason == o.gameOverReason
        && sameBits(playerPosition, o.playerPosition) && sameBits(playerDirectionRadians, o.playerDirectionRadians)
        && playerIsJumping == o.playerIsJumping && playerIsCrouching == o.playerIsCrouching
        && playerIsFalling == o.playerIsFalling && visibleSegmentIDs == o.visibleSegmentIDs
        && visibleObstacleIDs == o.visibleObstacleIDs;
}

MarathonDeterministicReplay::MarathonDeterministicReplay(std::uint64_t seed, double timestep,
                                                         std::int64_t checkpointEvery)
    : m_engine(seed, MarathonCourse::classic)
    , m_timestep(timestep)
    , m_checkpointEvery(checkpointEvery)
{
    if (!std::isfinite(timestep) || timestep <= 0)
        throw std::invalid_argument("replay time step must be a positive number of seconds");
    if (checkpointEvery < 1)
        throw std::invalid_argument("replay checkpoint interval must be at least one tick");
}

void MarathonDeterministicReplay::run(std::int64_t ticks, const ActionScript &script)
{
    if (ticks < 0)
        throw std::invalid_argument("replay tick count must not be negative");
    m_heldLevels.clear();
    recordCheckpoint(0);
    for (std::int64_t i = 0; i < ticks; ++i) {
        apply(script, i);
        for (const auto &[action, isHeld] : m_heldLevels)
            m_engine.setHeld(action, isHeld);
        m_engine.tick(m_timestep);
        if ((i + 1) % m_checkpointEvery == 0)
            recordCheckpoint(i + 1);
    }
}

void MarathonDeterministicReplay::apply(const ActionScript &script, std::int64_t tick)
{
    if (script.pauseTicks.contains(tick))
        m_engine.pauseForTrackingLoss();
    if (script.resumeTicks.contains(tick))
        m_engine.resumeAfterTrackingLoss();
    for (const HeldInput &entry : script.held) {
        if (entry.tick != tick)
            continue;
        m_heldLevels[entry.action] = entry.isHeld;
        m_engine.setHeld(entry.action, entry.isHeld);
    }
    if (const auto queued = script.queued.find(tick); queued != script.queued.end()) {
        for (const MarathonRunnerAction action : queued->second)
            m_engine.enqueue(action);
    }
}

void MarathonDeterministicReplay::recordCheckpoint(std::int64_t tick)
{
    const MarathonRunSnapshot &s = m_engine.snapshot();
    Checkpoint checkpoint{.tick = tick,
                          .phase = s.phase,
                          .distanceMeters = s.distanceMeters,
                          .score = s.score,
                          .clearedObstacles = s.clearedObstacles,
                          .currentSegmentID = s.currentSegmentID,
                          .queuedTurn = s.queuedTurn,
                          .gameOverReason = s.gameOverReason,
                          .playerPosition = s.player.position,
                          .playerDirectionRadians = s.player.directionRadians,
                          .playerIsJumping = s.player.isJumping,
                          .playerIsCrouching = s.player.isCrouching,
                          .playerIsFalling = s.player.isFalling};
    checkpoint.visibleSegmentIDs.reserve(s.visibleSegments.size());
    for (const MarathonTrackSegment &segment : s.visibleSegments)
        checkpoint.visibleSegmentIDs.push_back(segment.id);
    checkpoint.visibleObstacleIDs.reserve(s.visibleObstacles.size());
    for (const MarathonObstacle &obstacle : s.visibleObstacles)
        checkpoint.visibleObstacleIDs.push_back(obstacle.id);
    m_checkpoints.push_back(std::move(checkpoint));
}
