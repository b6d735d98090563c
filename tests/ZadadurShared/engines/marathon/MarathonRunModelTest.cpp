// The Marathon run vocabulary: raw values, actions from head directions, rail clearances, equality.
#include "marathon/MarathonRunTuning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
using Action = MarathonRunnerAction;
using Segment = MarathonSegmentType;

// Checks one enum against a table in three ways: the order and number of its cases, the text each
// case gives, and the way back from that text.
template <typename Enum>
void expectRawValues(std::initializer_list<std::pair<Enum, std::string_view>> table)
{
    // The size is asserted before the loop because the loop indexes allCases with a counter driven
    // by the table; a longer table would read past the end. A failed ASSERT leaves just this
    // helper, so the calling test still goes on to its next enum.
    ASSERT_EQ(allCases<Enum>().size(), table.size());
    std::size_t index = 0;
    for (const auto &[value, raw] : table) {
        EXPECT_EQ(allCases<Enum>()[index++], value) << raw;
        EXPECT_EQ(rawValue(value), raw);
        EXPECT_EQ(fromRawValue<Enum>(raw), value) << raw;
    }
}

TEST(MarathonRunModel, RawValuesInCaseOrder)
{
    expectRawValues<Action>({{Action::turnLeft, "turnLeft"},
                             {Action::turnRight, "turnRight"},
                             {Action::jump, "jump"},
                             {Action::crouch, "crouch"}});
    expectRawValues<Segment>({{Segment::straight, "straight"},
                              {Segment::turnLeft, "turnLeft"},
                              {Segment::turnRight, "turnRight"},
                              {Segment::bridge, "bridge"}});
    expectRawValues<MarathonObstacleType>(
        {{MarathonObstacleType::lowHurdle, "lowHurdle"}, {MarathonObstacleType::overheadBar, "overheadBar"}});
    expectRawValues<MarathonCourse>({{MarathonCourse::classic, "classic"}, {MarathonCourse::shenzhen, "shenzhen"}});
}

// Phases have no raw values.
static_assert(!EngineRawValued<MarathonRunPhase>);
// The positive counterpart: without it, a concept that was false for everything would satisfy the
// assertion about phases.
static_assert(EngineRawValued<MarathonCourse>);

TEST(MarathonRunModel, RawValuesAreCaseSensitive)
{
    // Matching is on the whole text: a changed capital, a trailing space or a part such as "left"
    // gives no case rather than the nearest one.
    for (std::string_view text : {"turnright", "TurnRight", "turnRight ", "", "left", "Jump"})
        EXPECT_FALSE(fromRawValue<Action>(text)) << text;
    EXPECT_FALSE(fromRawValue<Segment>("Straight"));
    EXPECT_FALSE(fromRawValue<MarathonObstacleType>("lowhurdle"));
    EXPECT_FALSE(fromRawValue<MarathonCourse>("Shenzhen"));
}

TEST(MarathonRunModel, TurnsAreTheTwoTurnCases)
{
    EXPECT_TRUE(isTurn(Action::turnLeft));
    EXPECT_TRUE(isTurn(Action::turnRight));
    EXPECT_FALSE(isTurn(Action::jump));
    EXPECT_FALSE(isTurn(Action::crouch));
    EXPECT_TRUE(isTurn(Segment::turnLeft));
    EXPECT_TRUE(isTurn(Segment::turnRight));
    EXPECT_FALSE(isTurn(Segment::straight));
    EXPECT_FALSE(isTurn(Segment::bridge));
    // The result is optional: a turn segment maps to the action of the same side, while a segment
    // without a turn maps to nothing.
    EXPECT_EQ(marathonTurnAction(Segment::turnLeft), Action::turnLeft);
    EXPECT_EQ(marathonTurnAction(Segment::turnRight), Action::turnRight);
    EXPECT_FALSE(marathonTurnAction(Segment::bridge));
}

TEST(MarathonRunModel, CurrentSegmentIsTheVisibleOneWithTheCurrentID)
{
    MarathonRunSnapshot snapshot;
    snapshot.visibleSegments = {{.id = 4, .type = Segment::straight}, {.id = 5, .type = Segment::turnLeft}};
    // No current ID has been set yet, and the default matches neither 4 nor 5, so the lookup gives
    // null.
    EXPECT_EQ(marathonCurrentSegment(snapshot), nullptr);
    snapshot.currentSegmentID = 5;
    // The lookup returns a pointer into the snapshot's own vector, not a copy, which is why
    // addresses are compared. Such a pointer lasts only as long as the snapshot and its vector
    // stay in place.
    EXPECT_EQ(marathonCurrentSegment(snapshot), &snapshot.visibleSegments[1]);
    // An ID outside the visible segments gives null, with no fallback to the last or nearest one,
    // so callers have to check the pointer.
    snapshot.currentSegmentID = 6;
    EXPECT_EQ(marathonCurrentSegment(snapshot), nullptr);
}

TEST(MarathonRunModel, ActionsFromHeadDirections)
{
    using H = EngineHeadDirection;
    // Forward and unknown both mean no action; the other four directions each give one.
    const std::pair<H, std::optional<Action>> table[] = {
        {H::forward, std::nullopt}, {H::left, Action::turnLeft}, {H::right, Action::turnRight},
        {H::up, Action::jump},      {H::down, Action::crouch},   {H::unknown, std::nullopt},
    };
    for (const auto &[direction, action] : table)
        EXPECT_EQ(marathonRunnerAction(direction), action) << int(direction);
}

TEST(MarathonRunModel, RailClearance)
{
    // Just the type is filled in, so the expected clearances follow from the types of a segment
    // and its neighbours.
    auto segment = [](Segment type) { return MarathonTrackSegment{.type = type}; };
    const MarathonTrackSegment left = segment(Segment::turnLeft), right = segment(Segment::turnRight),
                               straight = segment(Segment::straight), bridge = segment(Segment::bridge);
    // The expected pair is the clearance at the previous end, then at the next end. An end that
    // meets a turn gets 3.4, and an end that meets a straight, a bridge or no segment gets 0.45. A
    // turn itself gets 0 at both ends, whatever its neighbours are. So a straight between a right
    // turn and a bridge expects {3.4, 0.45}.
    struct Case
    {
        const char *name;
        MarathonTrackSegment segment;
        const MarathonTrackSegment *previous, *next;
        MarathonRunRailClearance expected;
    } cases[] = {
        {"bridge between turns", bridge, &left, &right, {3.4, 3.4}},
        {"straight alone", straight, nullptr, nullptr, {0.45, 0.45}},
        {"straight after a turn", straight, &right, &bridge, {3.4, 0.45}},
        {"bridge before a turn", bridge, &straight, &left, {0.45, 3.4}},
        {"turn between turns", left, &right, &left, {0, 0}},
        {"turn between straights", right, &straight, &bridge, {0, 0}},
        {"turn alone", left, nullptr, nullptr, {0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MarathonRunRailTuning::clearance(c.segment, c.previous, c.next), c.expected) << c.name;
}

TEST(MarathonRunModel, SnapshotsAndReasonsCompareEveryField)
{
    using Reason = MarathonRunGameOverReason;
    // These two reasons share the kind and the expected turn and differ in the actual action
    // alone, so equality has to look at the second value too.
    EXPECT_NE(Reason::wrongTurn(Action::turnLeft, Action::turnRight), Reason::wrongTurn(Action::turnLeft, Action::jump));
    EXPECT_EQ(Reason::wrongTurn(Action::turnLeft, Action::turnRight),
              Reason::wrongTurn(Action::turnLeft, Action::turnRight));
    EXPECT_NE(Reason::obstacleCollision(MarathonObstacleType::lowHurdle),
              Reason::obstacleCollision(MarathonObstacleType::overheadBar));
    EXPECT_NE(Reason::offTrack(), Reason::obstacleCollision(MarathonObstacleType::lowHurdle));
    // The accessors are optional: a reason that is not about a turn has no expected turn.
    EXPECT_EQ(Reason::offTrack().expectedTurn(), std::nullopt);
    EXPECT_EQ(Reason::wrongTurn(Action::turnRight, Action::turnLeft).actualTurn(), Action::turnLeft);

    const MarathonRunSnapshot plain{.phase = MarathonRunPhase::running, .distanceMeters = 75, .score = 75};
    MarathonRunSnapshot queued = plain;
    queued.queuedTurn = Action::turnLeft;
    EXPECT_NE(plain, queued);
    MarathonRunSnapshot failed = plain, otherFailure = plain;
    // Both snapshots hold a wrongTurn reason with the same expected turn. They differ only if the
    // snapshot comparison goes down into the reason's own values.
    failed.gameOverReason = Reason::wrongTurn(Action::turnLeft, Action::turnRight);
    otherFailure.gameOverReason = Reason::wrongTurn(Action::turnLeft, Action::crouch);
    EXPECT_NE(failed, otherFailure);
    EXPECT_EQ(plain, MarathonRunSnapshot(plain));
    // The fields the short initializer leaves out take their defaults.
    EXPECT_EQ(plain.course, MarathonCourse::classic);
    EXPECT_EQ(plain.lane, 0);
    EXPECT_FALSE(plain.isSceneInspection);
    EXPECT_FALSE(plain.completed);
}

TEST(MarathonRunModel, HeadingsSnapToQuarterTurns)
{
    constexpr double quarter = std::numbers::pi / 2;
    // Halves round away from zero on both sides: 0.49 of a quarter goes to 0, while 0.5 goes to a
    // full quarter and -0.5 to minus a quarter. Three quarters stay three quarters, so the result
    // is not wrapped to the equivalent -quarter.
    const std::pair<double, double> table[] = {
        {0, 0},          {1e-7, 0},         {-1e-7, 0},        {quarter * 0.49, 0},     {quarter * 0.5, quarter},
        {-quarter * 0.5, -quarter}, {quarter + 0.3, quarter}, {3 * quarter, 3 * quarter}, {-0.0, 0},
    };
    for (const auto &[heading, snapped] : table)
        EXPECT_DOUBLE_EQ(marathonSnappedHeading(heading), snapped) << heading;
    // The table cannot catch a negative zero, because -0.0 and 0.0 compare equal. Rounding a small
    // negative heading would naturally give -0, hence the look at the sign bit.
    EXPECT_FALSE(std::signbit(marathonSnappedHeading(-0.1))) << "exactly 0, not -0";
    // A left turn subtracts a quarter and a right turn adds one, so a left followed by a right
    // comes back to 0.
    EXPECT_DOUBLE_EQ(marathonTurnedHeading(0, Action::turnLeft), -quarter);
    EXPECT_DOUBLE_EQ(marathonTurnedHeading(-quarter, Action::turnRight), 0);
    const MarathonVector3 right = marathonForward(quarter);
    // The double nearest to a quarter turn is not exact, so its cosine is a tiny number instead of
    // 0 and needs a tolerance. Heading 0 points along -z and can be compared exactly.
    EXPECT_NEAR(right.x, 1, 1e-12);
    EXPECT_NEAR(right.z, 0, 1e-12);
    EXPECT_EQ(marathonForward(0), (MarathonVector3{0, 0, -1}));
}

} // namespace
