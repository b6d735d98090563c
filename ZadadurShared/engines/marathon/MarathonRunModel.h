#pragma once
// The vocabulary of a Marathon run: runner actions, kinds of course, segment and obstacle, phases, the
// reasons a run ends, the geometry records and the state a run publishes (MarathonRunSnapshot).
// Units: metres, seconds, metres per second, radians. World axes: y up; heading 0 runs along -z, the
// forward direction for heading h is (sin h, 0, -cos h), so a right turn adds pi/2 and a left turn takes
// it away. Plain values with public fields; nothing here holds a reference, a clock or a callback.
#include "bodycontrol/MarathonRunnerAction.h"
#include "common/EngineHeadDirection.h"
#include "common/EngineRawValue.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class MarathonSegmentType : std::uint8_t { straight, turnLeft, turnRight, bridge };
enum class MarathonObstacleType : std::uint8_t { lowHurdle, overheadBar };
enum class MarathonCourse : std::uint8_t { classic, shenzhen };
enum class MarathonRunPhase : std::uint8_t { running, pausedForTrackingLoss, offTrackFalling, gameOver };

template <>
struct EngineRawValues<MarathonSegmentType>
{
    static constexpr std::array<std::string_view, 4> values{"straight", "turnLeft", "turnRight", "bridge"};
};
template <>
struct EngineRawValues<MarathonObstacleType>
{
    static constexpr std::array<std::string_view, 2> values{"lowHurdle", "overheadBar"};
};
template <>
struct EngineRawValues<MarathonCourse>
{
    static constexpr std::array<std::string_view, 2> values{"classic", "shenzhen"};
};

constexpr bool isTurn(MarathonSegmentType type)
{
    return type == MarathonSegmentType::turnLeft || type == MarathonSegmentType::turnRight;
}

// left turns left, right turns right, up jumps, down crouches; forward and unknown are no action.
std::optional<MarathonRunnerAction> marathonRunnerAction(EngineHeadDirection headDirection);
// The turn a turn segment asks for; nothing for a straight or a bridge.
std::optional<MarathonRunnerAction> marathonTurnAction(MarathonSegmentType type);

// Why a run failed. Equal when the case and its payload are equal.
class MarathonRunGameOverReason
{
public:
    enum class Kind : std::uint8_t { obstacleCollision, wrongTurn, offTrack };

    // The runner hit an obstacle of this type.
    static constexpr MarathonRunGameOverReason obstacleCollision(MarathonObstacleType type)
    {
        MarathonRunGameOverReason reason(Kind::obstacleCollision);
        reason.m_obstacleType = type;
        return reason;
    }
    // At a turn the runner turned the other way: expected is the segment's turn, actual the one given.
    static constexpr MarathonRunGameOverReason wrongTurn(MarathonRunnerAction expected, MarathonRunnerAction actual)
    {
        MarathonRunGameOverReason reason(Kind::wrongTurn);
        reason.m_expected = expected;
        reason.m_actual = actual;
        return reason;
    }
    // Turned where the track does not turn, ran past a turn, or stood on no segment.
    static constexpr MarathonRunGameOverReason offTrack() { return MarathonRunGameOverReason(Kind::offTrack); }

    constexpr Kind kind() const { return m_kind; }
    // The payload of the case that carries it; nothing for the other cases.
    constexpr std::optional<MarathonObstacleType> obstacleType() const
    {
        return m_kind == Kind::obstacleCollision ? std::optional(m_obstacleType) : std::nullopt;
    }
    constexpr std::optional<MarathonRunnerAction> expectedTurn() const
    {
        return m_kind == Kind::wrongTurn ? std::optional(m_expected) : std::nullopt;
    }
    constexpr std::optional<MarathonRunnerAction> actualTurn() const
    {
        return m_kind == Kind::wrongTurn ? std::optional(m_actual) : std::nullopt;
    }

    // Unused payload fields keep their defaults, so comparing every field compares case and payload.
    constexpr bool operator==(const MarathonRunGameOverReason &) const = default;

private:
    constexpr explicit MarathonRunGameOverReason(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    MarathonObstacleType m_obstacleType = MarathonObstacleType::lowHurdle;
    MarathonRunnerAction m_expected = MarathonRunnerAction::turnLeft;
    MarathonRunnerAction m_actual = MarathonRunnerAction::turnLeft;
};

struct MarathonVector3
{
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const MarathonVector3 &) const = default;
};

// How far the side rails of a segment stop short of its start and of its end (m).
struct MarathonRunRailClearance
{
    double start = 0;
    double end = 0;

    bool operator==(const MarathonRunRailClearance &) const = default;
};

struct MarathonPlayerState
{
    MarathonVector3 position{}; // y is the height above the track
    double directionRadians = 0; // always a multiple of pi/2
    bool isJumping = false;
    bool isCrouching = false;
    bool isFalling = false;

    bool operator==(const MarathonPlayerState &) const = default;
};

struct MarathonTrackSegment
{
    std::int64_t id = 0; // index in generation order, from 0
    MarathonSegmentType type = MarathonSegmentType::straight;
    MarathonVector3 startPosition{}; // on the centre line
    double headingRadians = 0; // a turn segment lies in its entry heading; the turn is at its end
    double length = 0;
    double width = 0;
    double distanceStart = 0; // route distance at the segment's start

    bool operator==(const MarathonTrackSegment &) const = default;
};

struct MarathonObstacle
{
    std::int64_t id = 0; // index in generation order, from 0
    MarathonObstacleType type = MarathonObstacleType::lowHurdle;
    std::int64_t segmentID = 0;
    MarathonVector3 position{}; // centre, at track level
    double headingRadians = 0; // that of its segment
    MarathonVector3 size{}; // x across the track, y height, z along the track
    bool isActive = true; // until the runner has passed it

    bool operator==(const MarathonObstacle &) const = default;
};

// The heading rounded to the nearest multiple of pi/2 (halves away from zero), exactly 0 when within
// 1e-6 of it. Every stored heading and every sine and cosine of one goes through it.
double marathonSnappedHeading(double radians);
// The heading after a turn (turnLeft or turnRight): pi/2 less for turnLeft, more for turnRight, snapped.
double marathonTurnedHeading(double headingRadians, MarathonRunnerAction turn);
// (sin h, 0, -cos h) for the snapped heading h.
MarathonVector3 marathonForward(double headingRadians);

// The state a run publishes after every change. Equal snapshots are equal in every field, the queued
// turn and the reason's payload included (the game drops a snapshot equal to the one it sent before).
struct MarathonRunSnapshot
{
    MarathonCourse course = MarathonCourse::classic;
    std::int64_t lane = 0; // shenzhen: -1 left, 0 centre, +1 right
    bool isSceneInspection = false; // collisions ignored, inspection speeds allowed
    bool completed = false; // the shenzhen course was finished
    MarathonRunPhase phase = MarathonRunPhase::running;
    MarathonPlayerState player{};
    std::vector<MarathonTrackSegment> visibleSegments{};
    std::vector<MarathonObstacle> visibleObstacles{};
    double distanceMeters = 0; // route distance run
    std::int64_t score = 0; // whole metres run
    double speed = 0; // 0 while the presentation is held
    std::int64_t clearedObstacles = 0;
    std::optional<std::int64_t> currentSegmentID{};
    std::optional<MarathonRunGameOverReason> gameOverReason{};
    bool isInTurnWindow = false; // within the turn window of a turn segment
    std::optional<MarathonRunnerAction> queuedTurn{}; // accepted, waiting for the junction

    bool operator==(const MarathonRunSnapshot &) const = default;
};

// The visible segment the runner stands on; nothing when there is none or it is not among the visible ones.
const MarathonTrackSegment *marathonCurrentSegment(const MarathonRunSnapshot &snapshot);
