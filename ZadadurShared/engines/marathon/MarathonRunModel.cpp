#include "marathon/MarathonRunModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::optional<MarathonRunnerAction> marathonRunnerAction(EngineHeadDirection headDirection)
{
    switch (headDirection) {
    case EngineHeadDirection::left: return MarathonRunnerAction::turnLeft;
    case EngineHeadDirection::right: return MarathonRunnerAction::turnRight;
    case EngineHeadDirection::up: return MarathonRunnerAction::jump;
    case EngineHeadDirection::down: return MarathonRunnerAction::crouch;
    case EngineHeadDirection::forward:
    case EngineHeadDirection::unknown: break;
    }
    return std::nullopt;
}

std::optional<MarathonRunnerAction> marathonTurnAction(MarathonSegmentType type)
{
    switch (type) {
    case MarathonSegmentType::turnLeft: return MarathonRunnerAction::turnLeft;
    case MarathonSegmentType::turnRight: return MarathonRunnerAction::turnRight;
    case MarathonSegmentType::straight:
    case MarathonSegmentType::bridge: break;
    }
    return std::nullopt;
}

const MarathonTrackSegment *marathonCurrentSegment(const MarathonRunSnapshot &snapshot)
{
    if (!snapshot.currentSegmentID)
        return nullptr;
    const auto segment = std::find_if(snapshot.visibleSegments.begin(), snapshot.visibleSegments.end(),
                                      [&](const MarathonTrackSegment &s) { return s.id == *snapshot.currentSegmentID; });
    return segment == snapshot.visibleSegments.end() ? nullptr : &*segment;
}

double marathonSnappedHeading(double radians)
{
    const double quarter = std::numbers::pi / 2;
    const double snapped = std::round(radians / quarter) * quarter;
    return std::abs(snapped) < 1e-6 ? 0.0 : snapped;
}

double marathonTurnedHeading(double headingRadians, MarathonRunnerAction turn)
{
    const double quarter = std::numbers::pi / 2;
    return marathonSnappedHeading(turn == MarathonRunnerAction::turnLeft ? headingRadians - quarter
                                                                         : headingRadians + quarter);
}

MarathonVector3 marathonForward(double headingRadians)
{
    const double heading = marathonSnappedHeading(headingRadians);
    return {std::sin(heading), 0, -std::cos(heading)};
}
