#pragma once
// Small builders the runner page tests share: snapshots with a chosen track, lifecycle states, and a
// steering hand for real runs.
#include "marathon/MarathonRenderLifecycleState.h"
#include "marathon/MarathonRunEngine.h"
#include "marathon/MarathonRunModel.h"

#include <QString>

#include <cmath>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline MarathonTrackSegment testSegment(std::int64_t id, MarathonSegmentType type)
{
    return {.id = id,
            .type = type,
            .startPosition = {0.5 * double(id), 0, -10.0 * double(id)},
            .headingRadians = 0,
            .length = 10,
            .width = 4,
            .distanceStart = 10.0 * double(id)};
}

// A snapshot on the course whose visible track has the given segment types, in order.
inline MarathonRunSnapshot testSnapshot(std::vector<MarathonSegmentType> types = {},
                                        MarathonCourse course = MarathonCourse::classic)
{
    MarathonRunSnapshot snapshot;
    snapshot.course = course;
    snapshot.player = {.position = {1, 0.25, -3}, .directionRadians = 0};
    for (std::size_t i = 0; i < types.size(); ++i)
        snapshot.visibleSegments.push_back(testSegment(std::int64_t(i), types[i]));
    snapshot.distanceMeters = 12.5;
    snapshot.speed = 6;
    return snapshot;
}

// An active, tracked, ready session that is playing with the camera.
inline MarathonRenderLifecycleState playingLifecycle()
{
    return {.isSessionActive = true,
            .isTracking = true,
            .isUserPaused = false,
            .controlReadiness = MarathonRenderLifecycleState::ControlReadiness::ready,
            .setupStage = MarathonRenderLifecycleState::SetupStage::playing,
            .selectedControlSource = MarathonRenderLifecycleState::ControlSource::camera,
            .isGameOver = false};
}

// The nearest active obstacle ahead of the runner on its own line (not round a corner), with its distance.
inline std::optional<std::pair<MarathonObstacleType, double>> obstacleAhead(const MarathonRunSnapshot &snapshot)
{
    const MarathonVector3 forward = marathonForward(snapshot.player.directionRadians);
    std::optional<std::pair<MarathonObstacleType, double>> nearest;
    for (const MarathonObstacle &obstacle : snapshot.visibleObstacles) {
        const double dx = obstacle.position.x - snapshot.player.position.x;
        const double dz = obstacle.position.z - snapshot.player.position.z;
        const double along = dx * forward.x + dz * forward.z;
        const double across = std::abs(-dx * forward.z + dz * forward.x);
        if (obstacle.isActive && along > 0 && across < 1 && (!nearest || along < nearest->second))
            nearest = std::pair{obstacle.type, along};
    }
    return nearest;
}

// A runner that takes its turns and clears what is ahead, as a player would.
inline void steerLikeAPlayer(MarathonRunEngine &engine)
{
    const MarathonRunSnapshot &snapshot = engine.snapshot();
    if (snapshot.isInTurnWindow && !snapshot.queuedTurn && snapshot.currentSegmentID) {
        for (const MarathonTrackSegment &segment : snapshot.visibleSegments) {
            if (segment.id == *snapshot.currentSegmentID) {
                if (const auto turn = marathonTurnAction(segment.type))
                    engine.enqueue(*turn);
            }
        }
    }
    const auto ahead = obstacleAhead(snapshot);
    if (ahead && ahead->second < 3.5 && !snapshot.player.isJumping && !snapshot.player.isCrouching)
        engine.enqueue(ahead->first == MarathonObstacleType::lowHurdle ? MarathonRunnerAction::jump
                                                                       : MarathonRunnerAction::crouch);
}
