// Marathon course generation: segment kinds and geometry by course and seed, obstacles, and the
// direct lookups against the plain scans of the lists they replace.
#include "MarathonAutopilot.h"
#include "MarathonTestSteps.h"

#include "marathon/MarathonCourseIndex.h"
#include "marathon/MarathonRunEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
using Segment = MarathonSegmentType;
using Obstacle = MarathonObstacleType;

void expectNear(const MarathonVector3 &actual, const MarathonVector3 &expected, const std::string &what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Drives a run far along its course (the lists grow with it): the autopilot keeps a classic runner
// on the track; a shenzhen runner is sent at inspection speed.
MarathonRunEngine runFar(MarathonCourse course, std::uint64_t seed, double distance)
{
    MarathonRunEngine engine(seed, course);
    engine.setRunningSpeed(120, true);
    const MarathonAutopilot autopilot;
    while (engine.snapshot().distanceMeters < distance && engine.snapshot().phase == MarathonRunPhase::running) {
        if (const auto action = autopilot.next(engine.snapshot()))
            engine.enqueue(*action);
        engine.tick(0.05);
    }
    EXPECT_EQ(engine.snapshot().phase, MarathonRunPhase::running);
    return engine;
}

TEST(MarathonCourse, ClassicSegmentKindsAndObstaclesBySeed)
{
    struct Case
    {
        std::uint64_t seed;
        std::vector<Segment> types; // from segment 0
        std::vector<std::pair<std::int64_t, Obstacle>> obstacles; // segment, kind; ids from 0
    } cases[] = {
        {1,
         {Segment::straight, Segment::bridge, Segment::straight, Segment::turnLeft, Segment::bridge, Segment::bridge,
          Segment::straight, Segment::turnRight, Segment::bridge, Segment::straight, Segment::bridge,
          Segment::turnLeft},
         {{6, Obstacle::lowHurdle}, {10, Obstacle::overheadBar}, {14, Obstacle::lowHurdle}, {18, Obstacle::overheadBar}}},
        {2,
         {Segment::straight, Segment::bridge, Segment::straight, Segment::turnRight, Segment::bridge, Segment::bridge,
          Segment::straight, Segment::turnLeft},
         {{6, Obstacle::overheadBar}, {10, Obstacle::lowHurdle}}},
        // Only the seed's parity counts, also where seed + k would overflow.
        {~std::uint64_t(0), {Segment::straight, Segment::bridge, Segment::straight, Segment::turnLeft}, {{6, Obstacle::lowHurdle}, {10, Obstacle::overheadBar}}},
    };
    for (const Case &c : cases) {
        // Segment 18 (the fourth obstacle's) is generated once the runner is on segment 1.
        const MarathonRunEngine engine = runFar(MarathonCourse::classic, c.seed, 21);
        ASSERT_GE(engine.segments().size(), 19u);
        for (std::size_t n = 0; n < c.types.size(); ++n)
            EXPECT_EQ(engine.segments()[n].type, c.types[n]) << "seed " << c.seed << " segment " << n;
        for (std::size_t k = 0; k < c.obstacles.size(); ++k) {
            const MarathonObstacle &obstacle = engine.obstacles().at(k);
            EXPECT_EQ(obstacle.id, std::int64_t(k));
            EXPECT_EQ(obstacle.segmentID, c.obstacles[k].first) << "seed " << c.seed << " obstacle " << k;
            EXPECT_EQ(obstacle.type, c.obstacles[k].second) << "seed " << c.seed << " obstacle " << k;
        }
    }
}

TEST(MarathonCourse, ClassicGeometryAroundTheFirstTurn)
{
    const MarathonRunEngine engine(1);
    const auto &segments = engine.segments();
    ASSERT_EQ(segments.size(), 18u);
    expectNear(segments[3].startPosition, {0, 0, -60}, "segment 3");
    EXPECT_EQ(segments[3].headingRadians, 0);
    expectNear(segments[4].startPosition, {0, 0, -80}, "segment 4");
    EXPECT_NEAR(segments[4].headingRadians, -quarter, tolerance);
    expectNear(segments[5].startPosition, {-20, 0, -80}, "segment 5");
    EXPECT_NEAR(segments[5].headingRadians, -quarter, tolerance);

    // Every segment: id = index, 20 m long from 20 n, 8.4 m wide, starting where the last one ended, y 0.
    for (std::size_t n = 0; n < segments.size(); ++n) {
        const MarathonTrackSegment &segment = segments[n];
        EXPECT_EQ(segment.id, std::int64_t(n));
        EXPECT_EQ(segment.distanceStart, 20.0 * n);
        EXPECT_EQ(segment.length, 20);
        EXPECT_EQ(segment.width, 8.4);
        EXPECT_EQ(segment.startPosition.y, 0);
        EXPECT_EQ(std::remainder(segment.headingRadians, quarter), 0) << n;
        if (n > 0) {
            const MarathonTrackSegment &before = segments[n - 1];
            const MarathonVector3 forward = marathonForward(before.headingRadians);
            expectNear(segment.startPosition,
                       {before.startPosition.x + 20 * forward.x, 0, before.startPosition.z + 20 * forward.z},
                       "start of segment " + std::to_string(n));
        }
    }
    // An obstacle sits at its segment's midpoint, in its heading: the first one 10 m along segment 6.
    const MarathonObstacle &first = engine.obstacles().at(0);
    expectNear(first.position, {-50, 0, -80}, "obstacle 0");
    EXPECT_NEAR(first.headingRadians, -quarter, tolerance);
    expectNear(first.size, {7.4, 0.9, 0.8}, "hurdle size");
    expectNear(engine.obstacles().at(1).size, {7.8, 2.35, 0.8}, "bar size");
}

TEST(MarathonCourse, ShenzhenIsStraightWithBarsBySeed)
{
    struct Case
    {
        std::uint64_t seed;
        std::vector<std::int64_t> barIDs;
    } cases[] = {{1, {3, 7, 11}}, {2, {0, 4, 8}}};
    for (const Case &c : cases) {
        const MarathonRunEngine engine = runFar(MarathonCourse::shenzhen, c.seed, 1000);
        ASSERT_GE(engine.obstacles().size(), 12u);
        for (const MarathonTrackSegment &segment : engine.segments()) {
            EXPECT_EQ(segment.type, Segment::straight);
            EXPECT_EQ(segment.headingRadians, 0);
            expectNear(segment.startPosition, {0, 0, -20.0 * segment.id}, "segment " + std::to_string(segment.id));
        }
        for (std::int64_t k = 0; k < 12; ++k) {
            const bool bar = std::find(c.barIDs.begin(), c.barIDs.end(), k) != c.barIDs.end();
            EXPECT_EQ(engine.obstacles()[k].type, bar ? Obstacle::overheadBar : Obstacle::lowHurdle)
                << "seed " << c.seed << " obstacle " << k;
            EXPECT_EQ(engine.obstacles()[k].segmentID, 6 + 4 * k);
        }
    }
}

TEST(MarathonCourse, SameSeedAndCourseGiveTheSameCourse)
{
    for (MarathonCourse course : allCases<MarathonCourse>()) {
        const MarathonRunEngine first = runFar(course, 7, 500), second = runFar(course, 7, 500);
        EXPECT_EQ(first.segments(), second.segments());
        EXPECT_EQ(first.obstacles(), second.obstacles());
    }
}

// The lookups of the course as the plain scans of the lists in list order.
const MarathonTrackSegment *scanCurrentSegment(const std::vector<MarathonTrackSegment> &segments, double distance)
{
    for (const MarathonTrackSegment &segment : segments) {
        if (segment.distanceStart <= distance && distance < segment.distanceStart + segment.length)
            return &segment;
    }
    if (segments.empty() || distance >= segments.back().distanceStart + segments.back().length)
        return nullptr;
    return &segments.front();
}

const MarathonTrackSegment *scanTurnJustPassed(const std::vector<MarathonTrackSegment> &segments, double distance)
{
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
        const double end = segment->distanceStart + segment->length;
        if (isTurn(segment->type) && end < distance && distance <= end + 3)
            return &*segment;
    }
    return nullptr;
}

TEST(MarathonCourse, DirectLookupsAnswerAsTheScans)
{
    for (MarathonCourse course : allCases<MarathonCourse>()) {
        const MarathonRunEngine engine = runFar(course, 1, 4000);
        const auto &segments = engine.segments();
        const auto &obstacles = engine.obstacles();
        const double courseEnd = segments.back().distanceStart + segments.back().length;

        // Every segment boundary and its neighbouring doubles, the points 3 m past each end, a fine
        // grid, and distances off both ends of the course.
        std::vector<double> distances = {-1, -1e-300, 0, courseEnd, courseEnd + 2, courseEnd + 50, 1e18};
        for (const MarathonTrackSegment &segment : segments) {
            for (double at : {segment.distanceStart, segment.distanceStart + 20, segment.distanceStart + 23}) {
                distances.insert(distances.end(), {std::nextafter(at, -1.0), at, std::nextafter(at, 1e300)});
            }
        }
        for (double at = 0; at < courseEnd + 40; at += 0.37)
            distances.push_back(at);

        for (double distance : distances) {
            EXPECT_EQ(MarathonCourseIndex::currentSegment(segments, distance), scanCurrentSegment(segments, distance))
                << rawValue(course) << " at " << distance;
            EXPECT_EQ(MarathonCourseIndex::turnSegmentJustPassed(segments, distance, 3),
                      scanTurnJustPassed(segments, distance))
                << rawValue(course) << " at " << distance;
        }
        for (std::int64_t id = -2; id < std::int64_t(segments.size()) + 2; ++id) {
            const MarathonTrackSegment *found = MarathonCourseIndex::segmentWithID(segments, id);
            EXPECT_EQ(found, id >= 0 && id < std::int64_t(segments.size()) ? &segments[id] : nullptr) << id;
        }
        for (std::int64_t first = -3; first < std::int64_t(segments.size()) + 3; first += 1) {
            for (std::int64_t last : {first - 1, first, first + 14}) {
                std::vector<std::size_t> scanned, indexed;
                for (std::size_t i = 0; i < obstacles.size(); ++i) {
                    if (obstacles[i].segmentID >= first && obstacles[i].segmentID <= last)
                        scanned.push_back(i);
                }
                const auto [begin, end] = MarathonCourseIndex::obstaclesOnSegments(obstacles, first, last);
                for (std::size_t i = begin; i < end; ++i)
                    indexed.push_back(i);
                EXPECT_EQ(indexed, scanned) << "segments " << first << " to " << last;
            }
        }
    }
}

TEST(MarathonCourse, RouteDistanceTwentyIsOnSegmentOne)
{
    const MarathonRunEngine engine;
    const auto &segments = engine.segments();
    EXPECT_EQ(MarathonCourseIndex::currentSegment(segments, 20)->id, 1);
    EXPECT_EQ(MarathonCourseIndex::currentSegment(segments, std::nextafter(20.0, 0.0))->id, 0);
    EXPECT_EQ(MarathonCourseIndex::currentSegment(segments, 0)->id, 0);
    EXPECT_EQ(MarathonCourseIndex::currentSegment(segments, -5)->id, 0) << "before the course: the first segment";
    EXPECT_EQ(MarathonCourseIndex::currentSegment(segments, 360), nullptr) << "at the end of the last segment";
    EXPECT_EQ(MarathonCourseIndex::currentSegment({}, 0), nullptr);
}

} // namespace
