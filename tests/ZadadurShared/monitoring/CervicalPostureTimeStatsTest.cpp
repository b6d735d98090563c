/*
 * Checks how posture time is booked: a CervicalTimeStats keeps a total and a current run, and
 * CervicalPostureTimeStats holds five of them and picks one by posture. Time enters through
 * accumulate(), whose flag says whether the current run goes on or starts over, while
 * resetCurrent() ends the run and keeps the total. The amounts are small whole numbers, which a
 * double holds exactly, so plain equality is enough.
 */
#include "monitoring/CervicalPostureTimeStats.h"

#include <gtest/gtest.h>

namespace {
using State = CervicalPostureState;
using Direction = CervicalPostureState::StraightDirection;

// Two restarting calls build the pair. For (10, 3) the first books 7, the second adds 3 and starts
// a new run, leaving total 10 and current 3. current must not exceed total, or the first call
// would book a negative time.
CervicalTimeStats statsWith(double total, double current)
{
    CervicalTimeStats stats;
    stats.accumulate(total - current, false);
    stats.accumulate(current, false);
    return stats;
}

TEST(CervicalTimeStats, AccumulateExtendsOrRestartsTheCurrentRun)
{
    CervicalTimeStats fresh;
    EXPECT_EQ(fresh.total(), 0);
    EXPECT_EQ(fresh.current(), 0);

    auto continuing = statsWith(10, 3);
    ASSERT_EQ(continuing.total(), 10);
    ASSERT_EQ(continuing.current(), 3);
    continuing.accumulate(2, true);
    EXPECT_EQ(continuing.total(), 12);
    EXPECT_EQ(continuing.current(), 5);

    // Same start, other flag: the 2 replaces the run of 3 instead of joining it, while the total
    // grows to 12 as before.
    auto restarting = statsWith(10, 3);
    restarting.accumulate(2, false);
    EXPECT_EQ(restarting.total(), 12);
    EXPECT_EQ(restarting.current(), 2);

    restarting.resetCurrent();
    EXPECT_EQ(restarting.total(), 12);
    EXPECT_EQ(restarting.current(), 0);
}

TEST(CervicalPostureTimeStats, EveryStateCreditsItsAccountAndNoHeadCreditsNone)
{
    struct Row {
        State state;
        // A pointer to member names the account without an object, so the loop can apply it to a
        // fresh stats object for each row.
        CervicalTimeStats CervicalPostureTimeStats::*account;
    };
    const Row rows[] = {
        {State::lookingStraight(Direction::left), &CervicalPostureTimeStats::lookingStraight},
        {State::lookingStraight(Direction::center), &CervicalPostureTimeStats::lookingStraight},
        {State::lookingStraight(Direction::right), &CervicalPostureTimeStats::lookingStraight},
        {State::lookingUpLeft, &CervicalPostureTimeStats::lookingUp},
        {State::lookingUpRight, &CervicalPostureTimeStats::lookingUp},
        {State::lookingDownLessTenPercent, &CervicalPostureTimeStats::lookingDownLessTenPercent},
        {State::lookingDownSlightly, &CervicalPostureTimeStats::lookingDownSlightly},
        {State::cervicalSpineEmergency, &CervicalPostureTimeStats::cervicalSpineEmergency},
    };
    for (const Row &row : rows) {
        CervicalPostureTimeStats stats;
        // Addresses are compared because the accounts of a fresh object all hold equal values;
        // only identity shows that the right one was picked.
        EXPECT_EQ(stats.account(row.state), &(stats.*row.account)) << int(row.state.ordinal());
        const CervicalPostureTimeStats &constant = stats;
        EXPECT_EQ(constant.account(row.state), &(stats.*row.account));
    }
    CervicalPostureTimeStats stats;
    // Time without a head belongs to no account, so callers must check for null before they
    // accumulate.
    EXPECT_EQ(stats.account(State::noHeadDetected), nullptr);
}

TEST(CervicalPostureTimeStats, TotalDurationAddsTheFiveTotalsAndResetKeepsThem)
{
    CervicalPostureTimeStats stats;
    EXPECT_EQ(stats.totalDuration(), 0);
    stats.lookingUp.accumulate(1, false);
    stats.lookingStraight.accumulate(2, false);
    stats.lookingDownLessTenPercent.accumulate(4, false);
    stats.lookingDownSlightly.accumulate(8, false);
    stats.cervicalSpineEmergency.accumulate(16, false);
    // The amounts are distinct powers of two, so one account left out or counted twice would give
    // a sum other than 31.
    EXPECT_EQ(stats.totalDuration(), 31);

    stats.resetCurrent();
    EXPECT_EQ(stats.totalDuration(), 31);
    for (const CervicalTimeStats *account : {&stats.lookingUp, &stats.lookingStraight,
                                              &stats.lookingDownLessTenPercent, &stats.lookingDownSlightly,
                                              &stats.cervicalSpineEmergency})
        EXPECT_EQ(account->current(), 0);
    EXPECT_NE(stats, CervicalPostureTimeStats());
}

} // namespace
