#pragma once
// A driver for long deterministic Marathon runs: from the snapshot alone it turns inside the turn
// window, jumps over low hurdles and crouches under overhead bars, timed for the runner's speed.
// Each part can be switched off to show what happens without it. Header-only: the engine benchmark
// drives its run with it too.
#include "marathon/MarathonRunModel.h"
#include "marathon/MarathonRunTuning.h"

#include <optional>

struct MarathonAutopilot
{
    bool turns = true;
    bool jumpsHurdles = true;
    bool crouchesUnderBars = true;

    // Route distance of an obstacle's centre, from the segment that carries it (when visible).
    static std::optional<double> routeDistanceOf(const MarathonRunSnapshot &snapshot, const MarathonObstacle &obstacle)
    {
        for (const MarathonTrackSegment &segment : snapshot.visibleSegments) {
            if (segment.id != obstacle.segmentID)
                continue;
            const MarathonVector3 forward = marathonForward(segment.headingRadians);
            return segment.distanceStart + forward.x * (obstacle.position.x - segment.startPosition.x)
                + forward.z * (obstacle.position.z - segment.startPosition.z);
        }
        return std::nullopt;
    }

    // How far before an obstacle's centre a jump or crouch begins. The runner can hit an obstacle while
    // within half its depth plus half the runner's footprint (0.4 + 0.42 m) of it. A jump keeps the feet
    // above a hurdle's 0.9 m from 0.084 s to 1.036 s of its 1.12 s, so at 6 m/s it may begin 1.32 to
    // 5.40 m before; a one-shot crouch lasts 0.75 s, so 0.82 to 3.68 m. Both windows centre on half the
    // action's duration of running, where the action begins.
    static double jumpLead(double speed) { return speed * MarathonRunTuning::jumpDuration / 2; }
    static double crouchLead(double speed) { return speed * MarathonRunTuning::timedCrouchDuration / 2; }

    std::optional<MarathonRunnerAction> next(const MarathonRunSnapshot &snapshot) const
    {
        if (snapshot.phase != MarathonRunPhase::running)
            return std::nullopt;
        if (turns && snapshot.isInTurnWindow && !snapshot.queuedTurn) {
            for (const MarathonTrackSegment &segment : snapshot.visibleSegments) {
                if (segment.id == snapshot.currentSegmentID)
                    return marathonTurnAction(segment.type);
            }
        }
        const MarathonPlayerState &player = snapshot.player;
        for (const MarathonObstacle &obstacle : snapshot.visibleObstacles) {
            const std::optional<double> at = routeDistanceOf(snapshot, obstacle);
            if (!obstacle.isActive || !at || *at < snapshot.distanceMeters)
                continue;
            const double gap = *at - snapshot.distanceMeters;
            if (obstacle.type == MarathonObstacleType::lowHurdle) {
                if (jumpsHurdles && !player.isJumping && gap <= jumpLead(snapshot.speed) && gap > contactReach)
                    return MarathonRunnerAction::jump;
            } else if (crouchesUnderBars && !player.isJumping && !player.isCrouching
                       && gap <= crouchLead(snapshot.speed) && gap > contactReach) {
                return MarathonRunnerAction::crouch;
            }
            return std::nullopt; // only the next obstacle counts
        }
        return std::nullopt;
    }

    static constexpr double contactReach = 0.4 + 0.42;
};
