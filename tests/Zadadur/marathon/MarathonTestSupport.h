#pragma once
// Small builders the runner page tests share: snapshots with a chosen track and lifecycle states.
#include "marathon/MarathonRenderLifecycleState.h"
#include "marathon/MarathonRunModel.h"

#include <QString>

#include <ostream>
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
