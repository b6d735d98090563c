#pragma once
// The fixed numbers of a Marathon run and the rail rule of a track segment. Lengths in metres, times in
// seconds, speeds in metres per second. Constants only; usable from any thread.
#include "marathon/MarathonRunModel.h"

#include <cstdint>

namespace MarathonRunTuning {
inline constexpr double segmentLength = 20;
inline constexpr double trackWidth = 8.4;
inline constexpr std::int64_t visibleSegmentCount = 12; // shown ahead of the current segment
inline constexpr std::int64_t keptBehindSegmentCount = 2; // shown behind it
inline constexpr std::int64_t generatedAheadSegmentCount = 18; // generated from it on
inline constexpr double obstacleRenderBehindDistance = 18; // an obstacle further behind is not shown
inline constexpr double turnToleranceDistance = 7; // turn window before the end of a turn segment
inline constexpr double turnExecuteThreshold = 1; // a queued turn runs this close to the segment's end
inline constexpr double turnCooldownDuration = 0.75;
inline constexpr double initialSpeed = 6; // the classic course's constant speed
inline constexpr double maxSimulationStep = 0.05;
// One tick simulates at most this many sub-steps (1 s) and drops the rest, so that the first tick after
// the computer slept cannot hold the thread that ticks.
inline constexpr int maxSimulationStepsPerTick = 20;
inline constexpr double jumpHeight = 3.25;
inline constexpr double jumpDuration = 1.12;
inline constexpr double timedCrouchDuration = 0.75; // a one-shot crouch
inline constexpr double offTrackFallDuration = 0.85;
} // namespace MarathonRunTuning

namespace MarathonRunRailTuning {
inline constexpr double standardEndInset = 0.45;
inline constexpr double turnJunctionOpening = 3.4;

// Rails of a segment given its neighbours in track order (null when there is none): a turn segment has
// none; a straight or bridge opens toward a neighbouring turn and keeps the standard inset otherwise.
MarathonRunRailClearance clearance(const MarathonTrackSegment &segment, const MarathonTrackSegment *previousSegment,
                                   const MarathonTrackSegment *nextSegment);
} // namespace MarathonRunRailTuning
