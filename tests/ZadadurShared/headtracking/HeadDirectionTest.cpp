// Head directions: classification of head angles, hold timing, and the direction tutorial.
#include "headtracking/HeadGameTutorialController.h"

#include "monitoring/CervicalPostureState.h"
#include "system/StandardSettings.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
using H = HeadDirection;
using Step = HeadGameTutorialStepState;

TEST(HeadDirection, RawValuesAreCapitalised)
{
    const std::pair<H::Value, const char *> table[] = {{H::forward, "Forward"}, {H::left, "Left"},
                                                       {H::right, "Right"},     {H::up, "Up"},
                                                       {H::down, "Down"},       {H::unknown, "Unknown"}};
    ASSERT_EQ(H::allCases().size(), 6u);
    for (size_t i = 0; i < std::size(table); ++i) {
        const auto &[value, raw] = table[i];
        EXPECT_EQ(H::allCases()[i], value);
        EXPECT_EQ(H(value).rawValue(), raw);
        EXPECT_EQ(H::fromRawValue(raw), H(value));
    }
    for (const char *other : {"forward", "LEFT", "", "Center"})
        EXPECT_FALSE(H::fromRawValue(other)) << other;
}

TEST(HeadDirection, Classification)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float yaw, pitch;
        H::Value expected;
    } cases[] = {
        {-30, 0, H::right}, {-45, -20, H::right}, {29.9f, 0, H::forward}, {30, 0, H::left},
        {35, 20, H::left},  {0, -10, H::up},      {0, 10, H::down},       {0, 9.9f, H::forward},
        {0, -9.9f, H::forward}, {-29.9f, 15, H::down}, {0, 0, H::forward},
        {nan, 12, H::down}, {nan, nan, H::forward}, {40, nan, H::left},
    };
    for (const Case &c : cases)
        EXPECT_EQ(classifyHeadDirection(c.yaw, c.pitch), c.expected) << c.yaw << ", " << c.pitch;
}

TEST(HeadDirection, EarbudsPostures)
{
    using P = CervicalPostureState;
    using S = P::StraightDirection;
    const std::pair<P, H::Value> table[] = {
        {P::lookingStraight(S::left), H::left},     {P::lookingStraight(S::center), H::forward},
        {P::lookingStraight(S::right), H::right},   {P::noHeadDetected, H::unknown},
        {P::lookingUpLeft, H::up},                  {P::lookingUpRight, H::up},
        {P::lookingDownLessTenPercent, H::forward}, {P::lookingDownSlightly, H::down},
        {P::cervicalSpineEmergency, H::down},
    };
    ASSERT_EQ(std::size(table), P::allValues().size());
    for (const auto &[posture, direction] : table)
        EXPECT_EQ(classifyAirPodsHeadDirection(posture), direction) << posture.ordinal();
}

struct Reading {
    H::Value direction;
    double time;
    std::optional<H::Value> fires;
};

void play(DirectionHoldController &controller, std::initializer_list<Reading> readings)
{
    for (const Reading &r : readings) {
        SCOPED_TRACE(testing::Message() << H(r.direction).rawValue().toStdString() << " at " << r.time);
        const std::optional<H> fired = controller.update(r.direction, r.time);
        EXPECT_EQ(fired.has_value(), r.fires.has_value());
        if (fired && r.fires) {
            EXPECT_EQ(*fired, *r.fires);
        }
    }
}

TEST(DirectionHoldController, FiresOncePerHold)
{
    DirectionHoldController controller(1.0);
    EXPECT_EQ(controller.currentDirection(), H::forward);
    play(controller, {{H::left, 0.0, {}},
                      {H::left, 0.5, {}},
                      {H::left, 1.0, H::left},
                      {H::left, 2.0, {}},
                      {H::forward, 2.5, H::forward},
                      {H::left, 3.0, {}},
                      {H::left, 4.0, H::left}});
    EXPECT_EQ(controller.currentDirection(), H::left);
}

TEST(DirectionHoldController, InterruptionsRestartTheHold)
{
    DirectionHoldController unknown(1.0);
    play(unknown, {{H::left, 0.0, {}}, {H::unknown, 0.4, {}}, {H::left, 0.5, {}}, {H::left, 1.2, {}},
                   {H::left, 1.5, H::left}});

    DirectionHoldController other(1.0);
    play(other, {{H::left, 0.0, {}}, {H::right, 0.9, {}}, {H::right, 1.5, {}}, {H::right, 2.0, H::right}});

    DirectionHoldController forward(1.0);
    play(forward, {{H::up, 0.0, {}}, {H::forward, 0.5, {}}, {H::up, 0.6, {}}, {H::up, 1.5, {}},
                   {H::up, 1.6, H::up}});

    DirectionHoldController notANumber(1.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    play(notANumber, {{H::down, nan, {}}, {H::down, 5.0, {}}, {H::down, 100.0, {}}});
}

TEST(DirectionHoldController, ForwardIsConfirmedAtOnceAfterReset)
{
    DirectionHoldController controller(1.0);
    play(controller, {{H::forward, 0.0, {}}});
    controller.reset(H::unknown);
    EXPECT_EQ(controller.currentDirection(), H::unknown);
    play(controller, {{H::forward, 0.1, H::forward}, {H::forward, 0.2, {}}});

    // A hold of the current direction after a reset to it never fires again.
    controller.reset(H::right);
    play(controller, {{H::right, 0.0, {}}, {H::right, 3.0, {}}, {H::left, 3.0, {}}, {H::left, 4.0, H::left}});
}

TEST(HeadGameTutorialController, EmptyListIsCompleted)
{
    HeadGameTutorialController tutorial({}, 1.0);
    EXPECT_EQ(tutorial.stepsCount(), 0);
    EXPECT_TRUE(tutorial.isCompleted());
    EXPECT_FALSE(tutorial.currentStepIndex());
    EXPECT_FALSE(tutorial.handle(H::left, 0.0));
}

TEST(HeadGameTutorialController, WalksTheStepsInOrder)
{
    HeadGameTutorialController tutorial({H::left, H::right}, 1.0);
    EXPECT_EQ(tutorial.state(0), Step::active);
    EXPECT_EQ(tutorial.state(1), Step::pending);
    EXPECT_FALSE(tutorial.handle(H::left, 0.0));
    EXPECT_TRUE(tutorial.handle(H::left, 1.0));
    EXPECT_EQ(tutorial.state(0), Step::completed);
    EXPECT_EQ(tutorial.state(1), Step::active);
    EXPECT_EQ(tutorial.currentStepIndex(), 1);
    EXPECT_FALSE(tutorial.handle(H::right, 1.2));
    EXPECT_TRUE(tutorial.handle(H::right, 2.2));
    EXPECT_TRUE(tutorial.isCompleted());
    EXPECT_FALSE(tutorial.currentStepIndex());
    EXPECT_FALSE(tutorial.handle(H::right, 3.2));
    EXPECT_FALSE(tutorial.handle(H::left, 9.0));
    EXPECT_EQ(tutorial.direction(1), H::right);
    EXPECT_THROW(tutorial.direction(2), std::out_of_range);
}

TEST(HeadGameTutorialController, EqualStepsNeedTwoHolds)
{
    HeadGameTutorialController tutorial({H::left, H::left}, 1.0);
    EXPECT_FALSE(tutorial.handle(H::left, 0.0));
    EXPECT_TRUE(tutorial.handle(H::left, 1.0));
    EXPECT_FALSE(tutorial.handle(H::left, 1.1));
    EXPECT_TRUE(tutorial.handle(H::left, 2.1));
}

TEST(HeadGameTutorialController, WrongDirectionsKeepTheHoldAndForwardCancelsIt)
{
    HeadGameTutorialController kept({H::left}, 1.0);
    EXPECT_FALSE(kept.handle(H::left, 0.0));
    EXPECT_FALSE(kept.handle(H::right, 0.5));
    EXPECT_FALSE(kept.handle(H::unknown, 0.6));
    EXPECT_TRUE(kept.handle(H::left, 1.0));

    HeadGameTutorialController cancelled({H::left}, 1.0);
    EXPECT_FALSE(cancelled.handle(H::left, 0.0));
    EXPECT_FALSE(cancelled.handle(H::forward, 0.5));
    EXPECT_FALSE(cancelled.handle(H::left, 1.0));
    EXPECT_FALSE(cancelled.handle(H::left, 1.9));
    EXPECT_TRUE(cancelled.handle(H::left, 2.0));
}

TEST(HeadGameTutorialController, MarkAllCompletedThenReset)
{
    HeadGameTutorialController tutorial({H::left, H::right, H::up, H::down}, 1.0);
    EXPECT_FALSE(tutorial.handle(H::left, 0.0));
    tutorial.markAllCompleted();
    EXPECT_TRUE(tutorial.isCompleted());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tutorial.state(i), Step::completed);
    tutorial.reset();
    EXPECT_EQ(tutorial.state(0), Step::active);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(tutorial.state(i), Step::pending);
    // The hold begun before markAllCompleted() is gone.
    EXPECT_FALSE(tutorial.handle(H::left, 1.0));
    EXPECT_TRUE(tutorial.handle(H::left, 2.0));
}

TEST(HeadGameTutorialController, CompletionIsStoredUnderItsKey)
{
    auto settings = openStandardSettings();
    EXPECT_FALSE(HeadGameTutorialController::isStoredCompleted(*settings));
    HeadGameTutorialController::storeCompleted(*settings, true);
    settings->sync();
    auto reopened = openStandardSettings();
    EXPECT_EQ(reopened->value("headGameTutorialCompleted").toBool(), true);
    EXPECT_TRUE(HeadGameTutorialController::isStoredCompleted(*reopened));
}
} // namespace
