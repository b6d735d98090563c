#include "marathon/MarathonCourseIndex.h"

#include "marathon/MarathonRunTuning.h"

#include <algorithm>

namespace MarathonCourseIndex {

namespace {
bool covers(const MarathonTrackSegment &segment, double routeDistance)
{
    return segment.distanceStart <= routeDistance && routeDistance < segment.distanceStart + segment.length;
}

// The candidate index of a route distance: the quotient may round up to n just below 20 n, so callers
// look at the neighbours too.
std::size_t segmentIndexNear(double routeDistance)
{
    return static_cast<std::size_t>(routeDistance / MarathonRunTuning::segmentLength);
}
} // namespace

const MarathonTrackSegment *currentSegment(const std::vector<MarathonTrackSegment> &segments, double routeDistance)
{
    if (segments.empty())
        return nullptr;
    const double courseEnd = segments.back().distanceStart + segments.back().length;
    if (routeDistance >= 0 && routeDistance < courseEnd) {
        const std::size_t near = segmentIndexNear(routeDistance);
        for (std::size_t index : {near - 1, near, near + 1}) {
            if (index < segments.size() && covers(segments[index], routeDistance))
                return &segments[index];
        }
    }
    // Off the course (or a list not laid out as above): the rule itself.
    for (const MarathonTrackSegment &segment : segments) {
        if (covers(segment, routeDistance))
            return &segment;
    }
    return routeDistance >= courseEnd ? nullptr : &segments.front();
}

const MarathonTrackSegment *segmentWithID(const std::vector<MarathonTrackSegment> &segments, std::int64_t id)
{
    if (id >= 0 && static_cast<std::uint64_t>(id) < segments.size() && segments[std::size_t(id)].id == id)
        return &segments[std::size_t(id)];
    const auto found = std::find_if(segments.begin(), segments.end(),
                                    [id](const MarathonTrackSegment &segment) { return segment.id == id; });
    return found == segments.end() ? nullptr : &*found;
}

const MarathonTrackSegment *turnSegmentJustPassed(const std::vector<MarathonTrackSegment> &segments,
                                                  double routeDistance, double margin)
{
    if (!(routeDistance > 0))
        return nullptr;
    // Segment ends lie 20 m apart, so only the segment ending in [routeDistance - margin, routeDistance)
    // can match: one of the two or three ending at or below the distance. Checked last first, as a scan
    // from the back would.
    const std::size_t near = segmentIndexNear(routeDistance);
    for (std::size_t offset = 0; offset <= 2 && offset <= near; ++offset) {
        const std::size_t index = near - offset;
        if (index >= segments.size())
            continue;
        const MarathonTrackSegment &segment = segments[index];
        const double end = segment.distanceStart + segment.length;
        if (isTurn(segment.type) && end < routeDistance && routeDistance <= end + margin)
            return &segment;
    }
    return nullptr;
}

std::pair<std::size_t, std::size_t> obstaclesOnSegments(const std::vector<MarathonObstacle> &obstacles,
                                                        std::int64_t firstSegmentID, std::int64_t lastSegmentID)
{
    const auto first = std::lower_bound(
        obstacles.begin(), obstacles.end(), firstSegmentID,
        [](const MarathonObstacle &obstacle, std::int64_t id) { return obstacle.segmentID < id; });
    const auto last = std::upper_bound(
        first, obstacles.end(), lastSegmentID,
        [](std::int64_t id, const MarathonObstacle &obstacle) { return id < obstacle.segmentID; });
    return {std::size_t(first - obstacles.begin()), std::size_t(last - obstacles.begin())};
}

} // namespace MarathonCourseIndex
