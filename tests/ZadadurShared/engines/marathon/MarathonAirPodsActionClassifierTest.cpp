// Runner controls from the earbuds' posture states: held turns and crouch, one jump per look-up.
#include "marathon/MarathonAirPodsActionClassifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using S = EnginePostureState;
using A = MarathonRunnerAction;
using H = EngineHeadDirection;

TEST(MarathonAirPodsActionClassifier, EveryPostureStateMapsToItsControls)
{
    struct Row
    {
        S state;
        std::optional<A> held;
        H direction;
        bool tracking;
    };
    const Row rows[] = {
        {S::lookingStraightLeft, A::turnLeft, H::left, true},
        {S::lookingStraightCenter, std::nullopt, H::forward, true},
        {S::lookingStraightRight, A::turnRight, H::right, true},
        {S::noHeadDetected, std::nullopt, H::unknown, false},
        {S::lookingUpLeft, std::nullopt, H::up, true},
        {S::lookingUpRight, std::nullopt, H::up, true},
        {S::lookingDownLessTenPercent, std::nullopt, H::forward, true}, // the 10% look-down holds nothing
        {S::lookingDownSlightly, A::crouch, H::down, true},
        {S::cervicalSpineEmergency, A::crouch, H::down, true},
    };
    for (const Row &row : rows) {
        MarathonAirPodsActionClassifier classifier(0.45);
        const MarathonAirPodsActionFrame frame = classifier.classify(row.state, 1);
        const bool up = row.direction == H::up;
        EXPECT_EQ(frame, (MarathonAirPodsActionFrame{up ? std::optional(A::jump) : std::nullopt, row.held,
                                                     row.direction, row.tracking}))
            << int(row.state);
    }
}

TEST(MarathonAirPodsActionClassifier, OneJumpPerLookUpSpacedByTheCooldown)
{
    struct Observation
    {
        S state;
        double time;
        bool jumps;
    };
    const std::pair<const char *, std::vector<Observation>> traces[] = {
        {"three looks up in a row jump once",
         {{S::lookingUpLeft, 1.0, true}, {S::lookingUpLeft, 1.1, false}, {S::lookingUpRight, 2.0, false}}},
        {"a look-up that comes too soon is used up",
         {{S::lookingUpLeft, 1.0, true},
          {S::lookingStraightCenter, 1.2, false},
          {S::lookingUpLeft, 1.3, false},
          {S::lookingUpLeft, 1.5, false},
          {S::lookingStraightCenter, 1.6, false},
          {S::lookingUpRight, 1.7, true}}},
        {"no head between two looks up re-arms",
         {{S::lookingUpLeft, 1.0, true}, {S::noHeadDetected, 1.5, false}, {S::lookingUpLeft, 1.6, true}}},
        {"exactly the cooldown later jumps",
         {{S::lookingUpLeft, 1.0, true}, {S::lookingDownSlightly, 1.2, false}, {S::lookingUpLeft, 1.45, true}}},
    };
    for (const auto &[name, trace] : traces) {
        MarathonAirPodsActionClassifier classifier(0.45);
        for (const Observation &observation : trace) {
            const MarathonAirPodsActionFrame frame = classifier.classify(observation.state, observation.time);
            EXPECT_EQ(frame.triggeredAction == A::jump, observation.jumps) << name << " at " << observation.time;
        }
    }
}

TEST(MarathonAirPodsActionClassifier, ResetAndCooldownBounds)
{
    MarathonAirPodsActionClassifier classifier(0.45);
    EXPECT_TRUE(classifier.classify(S::lookingUpLeft, 10).triggeredAction);
    classifier.reset();
    EXPECT_TRUE(classifier.classify(S::lookingUpLeft, 10.1).triggeredAction) << "after reset whatever the time";
    classifier.reset();
    EXPECT_TRUE(classifier.classify(S::lookingUpRight, 3).triggeredAction) << "even earlier than the last jump";

    for (double cooldown : {-1.0, std::nan(""), -std::numeric_limits<double>::infinity()}) {
        MarathonAirPodsActionClassifier unbounded(cooldown);
        EXPECT_EQ(unbounded.jumpCooldownSeconds(), 0) << cooldown;
        EXPECT_TRUE(unbounded.classify(S::lookingUpLeft, 5).triggeredAction);
        unbounded.classify(S::lookingStraightCenter, 5);
        EXPECT_TRUE(unbounded.classify(S::lookingUpLeft, 5).triggeredAction) << cooldown;
    }
}

// A timestamp that is not finite would otherwise become the last jump and block every later one.
TEST(MarathonAirPodsActionClassifier, TimestampThatIsNotFiniteNeverJumps)
{
    MarathonAirPodsActionClassifier classifier(0.45);
    const MarathonAirPodsActionFrame frame = classifier.classify(S::lookingUpLeft, std::nan(""));
    EXPECT_FALSE(frame.triggeredAction);
    EXPECT_EQ(frame.direction, H::up);
    classifier.classify(S::lookingStraightCenter, 2);
    EXPECT_TRUE(classifier.classify(S::lookingUpLeft, 2.1).triggeredAction);
    classifier.classify(S::lookingStraightCenter, 2.2);
    EXPECT_FALSE(classifier.classify(S::lookingUpLeft, std::numeric_limits<double>::infinity()).triggeredAction);
    classifier.classify(S::lookingStraightCenter, 2.6);
    EXPECT_TRUE(classifier.classify(S::lookingUpLeft, 2.7).triggeredAction);
}

} // namespace
