// The head directions handed to the game engines: each case to its namesake, and on to a runner action.
#include "engineadapters/EngineAdapters.h"
#include "marathon/MarathonRunModel.h"

#include <gtest/gtest.h>

namespace {

TEST(EngineAdapters, HeadDirectionsKeepTheirCase)
{
    using E = EngineHeadDirection;
    const std::pair<HeadDirection::Value, E> table[] = {
        {HeadDirection::forward, E::forward}, {HeadDirection::left, E::left}, {HeadDirection::right, E::right},
        {HeadDirection::up, E::up},           {HeadDirection::down, E::down}, {HeadDirection::unknown, E::unknown},
    };
    ASSERT_EQ(std::size(table), HeadDirection::allCases().size());
    for (const auto &[direction, expected] : table)
        EXPECT_EQ(toEngineHeadDirection(direction), expected) << HeadDirection(direction).rawValue().toStdString();
}

TEST(EngineAdapters, RunnerActionsFromHeadDirections)
{
    const std::pair<const char *, std::optional<MarathonRunnerAction>> table[] = {
        {"Forward", std::nullopt},
        {"Left", MarathonRunnerAction::turnLeft},
        {"Right", MarathonRunnerAction::turnRight},
        {"Up", MarathonRunnerAction::jump},
        {"Down", MarathonRunnerAction::crouch},
        {"Unknown", std::nullopt},
    };
    for (const auto &[raw, action] : table) {
        const std::optional<HeadDirection> direction = HeadDirection::fromRawValue(QString::fromLatin1(raw));
        ASSERT_TRUE(direction) << raw;
        EXPECT_EQ(marathonRunnerAction(toEngineHeadDirection(*direction)), action) << raw;
    }
}

} // namespace

namespace {

TEST(EngineAdapters, PostureStatesKeepTheirValue)
{
    using S = CervicalPostureState;
    using E = EnginePostureState;
    const std::pair<S, E> table[] = {
        {S::lookingStraight(S::StraightDirection::left), E::lookingStraightLeft},
        {S::lookingStraight(S::StraightDirection::center), E::lookingStraightCenter},
        {S::lookingStraight(S::StraightDirection::right), E::lookingStraightRight},
        {S::noHeadDetected, E::noHeadDetected},
        {S::lookingUpLeft, E::lookingUpLeft},
        {S::lookingUpRight, E::lookingUpRight},
        {S::lookingDownLessTenPercent, E::lookingDownLessTenPercent},
        {S::lookingDownSlightly, E::lookingDownSlightly},
        {S::cervicalSpineEmergency, E::cervicalSpineEmergency},
    };
    ASSERT_EQ(std::size(table), S::allValues().size());
    for (const auto &[state, expected] : table)
        EXPECT_EQ(toEnginePostureState(state), expected) << int(state.ordinal());
}

} // namespace
