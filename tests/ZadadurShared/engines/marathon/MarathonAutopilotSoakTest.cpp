// An hour of simulated running on the classic course, driven by the autopilot at 1/60 s ticks: the run
// never ends, every obstacle passed is counted, the score stays the whole metres run, and a copy made
// half-way finishes exactly as the original.
#include "MarathonAutopilot.h"
#include "MarathonReplay.h"

#include "marathon/MarathonRunEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class MarathonAutopilotSoak : public testing::TestWithParam<std::uint64_t>
{
};

TEST_P(MarathonAutopilotSoak, AnHourWithoutAFall)
{
    constexpr int ticks = 60 * 60 * 60;
    const MarathonAutopilot autopilot;
    MarathonRunEngine engine(GetParam());
    std::optional<MarathonRunEngine> halfway;
    std::size_t passed = 0; // obstacles whose centre (10 m into their segment) lies more than 1 m behind

    for (int tick = 1; tick <= ticks; ++tick) {
        if (const auto action = autopilot.next(engine.snapshot()))
            engine.enqueue(*action);
        engine.tick(1.0 / 60);
        const MarathonRunSnapshot &s = engine.snapshot();
        ASSERT_EQ(s.phase, MarathonRunPhase::running) << "tick " << tick << ": " << canonicalMarathonSnapshot(s);
        ASSERT_EQ(s.score, static_cast<std::int64_t>(std::floor(s.distanceMeters))) << "tick " << tick;
        const auto &obstacles = engine.obstacles();
        while (passed < obstacles.size() && 20.0 * obstacles[passed].segmentID + 10 + 1 < s.distanceMeters)
            ++passed;
        ASSERT_EQ(s.clearedObstacles, std::int64_t(passed)) << "tick " << tick;
        if (tick == ticks / 2)
            halfway = engine;
    }

    const MarathonRunSnapshot &end = engine.snapshot();
    EXPECT_GT(end.distanceMeters, 6 * 3600);
    EXPECT_GT(end.clearedObstacles, 260);
    EXPECT_FALSE(end.gameOverReason);

    ASSERT_TRUE(halfway);
    for (int tick = ticks / 2 + 1; tick <= ticks; ++tick) {
        if (const auto action = autopilot.next(halfway->snapshot()))
            halfway->enqueue(*action);
        halfway->tick(1.0 / 60);
    }
    EXPECT_EQ(canonicalMarathonSnapshot(halfway->snapshot()), canonicalMarathonSnapshot(end));
    EXPECT_EQ(halfway->segments(), engine.segments());
    EXPECT_EQ(halfway->obstacles(), engine.obstacles());
}

INSTANTIATE_TEST_SUITE_P(ClassicSeeds, MarathonAutopilotSoak, testing::Values(1u, 2u));

} // namespace
