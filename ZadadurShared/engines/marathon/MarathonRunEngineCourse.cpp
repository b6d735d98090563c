// MarathonRunEngine: the course. Segments and obstacles are generated on demand, 18 segments ahead of
// the runner, as a pure function of the course and the seed's parity.
#include "marathon/MarathonRunEngine.h"

#include "marathon/MarathonCourseIndex.h"
#include "marathon/MarathonRunTuning.h"

namespace {
// Parity of seed + k without overflowing the sum.
bool sumIsEven(std::uint64_t seed, std::int64_t k)
{
    return ((seed & 1u) ^ (static_cast<std::uint64_t>(k) & 1u)) == 0;
}

constexpr MarathonVector3 overheadBarSize{7.8, 2.35, 0.8};
constexpr MarathonVector3 lowHurdleSize{7.4, 0.9, 0.8};

MarathonVector3 pointAlong(const MarathonVector3 &start, double headingRadians, double distance)
{
    const MarathonVector3 forward = marathonForward(headingRadians);
    return {start.x + forward.x * distance, start.y, start.z + forward.z * distance};
}
} // namespace

MarathonSegmentType MarathonRunEngine::segmentType(std::int64_t index) const
{
    if (m_course == MarathonCourse::shenzhen)
        return MarathonSegmentType::straight;
    constexpr MarathonSegmentType opening[] = {MarathonSegmentType::straight, MarathonSegmentType::bridge,
                                               MarathonSegmentType::straight};
    if (index < 3)
        return opening[index];
    if ((index - 3) % 4 == 0)
        return sumIsEven(m_seed, (index - 3) / 4) ? MarathonSegmentType::turnRight : MarathonSegmentType::turnLeft;
    return index % 3 != 0 ? MarathonSegmentType::bridge : MarathonSegmentType::straight;
}

void MarathonRunEngine::ensureSegments(std::int64_t count)
{
    while (static_cast<std::int64_t>(m_segments.size()) < count) {
        const auto index = static_cast<std::int64_t>(m_segments.size());
        const MarathonTrackSegment segment{
            .id = index,
            .type = segmentType(index),
            .startPosition = m_nextSegmentStart,
            .headingRadians = marathonSnappedHeading(m_nextSegmentHeading),
            .length = MarathonRunTuning::segmentLength,
            .width = MarathonRunTuning::trackWidth,
            .distanceStart = m_nextSegmentDistance,
        };
        m_segments.push_back(segment);
        appendObstacleIfNeeded(segment);

        // A turn segment lies in its entry heading: the next one starts at its end in the new heading.
        const double heading = segment.headingRadians;
        m_nextSegmentStart = pointAlong(segment.startPosition, heading, segment.length);
        const std::optional<MarathonRunnerAction> turn = marathonTurnAction(segment.type);
        m_nextSegmentHeading = turn ? marathonTurnedHeading(heading, *turn) : heading;
        m_nextSegmentDistance += MarathonRunTuning::segmentLength;
    }
}

void MarathonRunEngine::appendObstacleIfNeeded(const MarathonTrackSegment &segment)
{
    // On the classic course turns fall on n mod 4 = 3, so every segment 6, 10, 14, ... carries one.
    if (segment.id < 6 || segment.id % 4 != 2 || isTurn(segment.type))
        return;
    const auto k = static_cast<std::int64_t>(m_obstacles.size());
    bool isBar;
    if (m_course == MarathonCourse::classic) {
        isBar = sumIsEven(m_seed, k);
    } else {
        const std::int64_t offset = (m_seed & 1u) ? 0 : 3;
        isBar = (offset + k) % 4 == 3;
    }
    m_obstacles.push_back(MarathonObstacle{
        .id = k,
        .type = isBar ? MarathonObstacleType::overheadBar : MarathonObstacleType::lowHurdle,
        .segmentID = segment.id,
        .position = pointAlong(segment.startPosition, segment.headingRadians, segment.length / 2),
        .headingRadians = segment.headingRadians,
        .size = isBar ? overheadBarSize : lowHurdleSize,
        .isActive = true,
    });
}

const MarathonTrackSegment *MarathonRunEngine::currentSegment() const
{
    return MarathonCourseIndex::currentSegment(m_segments, m_routeDistance);
}

double MarathonRunEngine::routeDistanceOf(const MarathonObstacle &obstacle) const
{
    const MarathonTrackSegment *segment = MarathonCourseIndex::segmentWithID(m_segments, obstacle.segmentID);
    if (!segment)
        return m_routeDistance;
    // The obstacle's offset from the segment's start projected on the segment's forward direction.
    const MarathonVector3 forward = marathonForward(segment->headingRadians);
    return segment->distanceStart + forward.x * (obstacle.position.x - segment->startPosition.x)
        + forward.z * (obstacle.position.z - segment->startPosition.z);
}

void MarathonRunEngine::ensureSegmentsAhead()
{
    const MarathonTrackSegment *current = currentSegment();
    ensureSegments((current ? current->id : 0) + MarathonRunTuning::generatedAheadSegmentCount);
}

void MarathonRunEngine::updateVisibleWindow(const MarathonTrackSegment *current)
{
    const std::int64_t currentID = current ? current->id : 0;
    const std::int64_t first = std::max<std::int64_t>(0, currentID - MarathonRunTuning::keptBehindSegmentCount);
    const std::int64_t last = currentID + MarathonRunTuning::visibleSegmentCount;

    // Assigning element by element keeps the vectors' storage from tick to tick.
    std::vector<MarathonTrackSegment> &segments = m_snapshot.visibleSegments;
    segments.clear();
    for (std::int64_t id = first; id <= last; ++id) {
        if (const MarathonTrackSegment *segment = MarathonCourseIndex::segmentWithID(m_segments, id))
            segments.push_back(*segment);
    }

    std::vector<MarathonObstacle> &obstacles = m_snapshot.visibleObstacles;
    obstacles.clear();
    const auto [begin, end] = MarathonCourseIndex::obstaclesOnSegments(m_obstacles, first, last);
    for (std::size_t i = begin; i < end; ++i) {
        const MarathonObstacle &obstacle = m_obstacles[i];
        if (m_routeDistance - routeDistanceOf(obstacle) <= MarathonRunTuning::obstacleRenderBehindDistance)
            obstacles.push_back(obstacle);
    }
}
