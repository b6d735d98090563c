// A Starship world flown past its origin rebase: 1,210,000 ticks of 1/60 s (20,166 s, the rebase at
// z -100,000 falls on tick 1,200,000) with a supply always on offer and the target steered onto it,
// as the game's host does. Times each tick and, outside the timing, takes the events and checks the
// field after every tick: 30 hazards (counting those that collided in the tick, which come back on
// the next) and no position that is not a finite number. Reports microseconds per tick (p50, p95,
// max), the rebases seen and the failed checks. Target: p95 under 20 us on one core (run it pinned:
// taskset -c 7). Exits 1 when a check failed.
//
// Usage: starship_world_benchmark
#include "BenchReport.h"

#include "starship/StarshipWorldState.h"

#include <chrono>
#include <cmath>

namespace {
EngineUuid supplyId(std::uint64_t count)
{
    EngineUuid id;
    for (std::size_t k = 0; k < 8; ++k)
        id.bytes[15 - k] = static_cast<std::uint8_t>(count >> (8 * k));
    return id;
}

bool isFinite(const StarshipWorldPoint &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
} // namespace

int main()
{
    using Clock = std::chrono::steady_clock;
    constexpr int ticks = 1210000;
    constexpr double frame = 1.0 / 60;
    constexpr EngineHeadDirection directions[] = {EngineHeadDirection::left, EngineHeadDirection::up,
                                                  EngineHeadDirection::right, EngineHeadDirection::down};

    StarshipWorldState world(1);
    world.clearEvents();
    std::vector<double> microseconds;
    microseconds.reserve(ticks);
    std::uint64_t supplies = 0, passed = 0, collisions = 0, rebases = 0, wrongCounts = 0, nonFinite = 0;
    for (int tick = 1; tick <= ticks; ++tick) {
        if (!world.supply()) {
            ++supplies;
            world.presentSupply(supplyId(supplies), StarshipSupplyKind::fuel, directions[supplies % 4]);
            world.setPlayerTarget(world.supply()->position.x, world.supply()->position.y);
        }
        const double z = world.playerPosition().z;
        const auto start = Clock::now();
        world.tick(frame);
        microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());

        rebases += world.playerPosition().z > z;
        std::size_t collided = 0;
        for (const StarshipWorldEvent &event : world.takeEvents()) {
            passed += event.type() == StarshipWorldEvent::Type::supplyPassed;
            collided += event.type() == StarshipWorldEvent::Type::hazardCollision;
        }
        collisions += collided;
        // The field is refilled before the collisions of a tick: those hazards are back on the next.
        wrongCounts += world.hazards().size() + collided != 30;
        bool finite = isFinite(world.playerPosition()) && (!world.supply() || isFinite(world.supply()->position));
        for (const StarshipWorldHazard &hazard : world.hazards())
            finite = finite && isFinite(hazard.position) && std::isfinite(hazard.scale);
        nonFinite += !finite;
    }

    std::printf("%d ticks, ship at z %.6f, %llu supplies passed, %llu collisions, %llu rebases\n", ticks,
                world.playerPosition().z, static_cast<unsigned long long>(passed),
                static_cast<unsigned long long>(collisions), static_cast<unsigned long long>(rebases));
    bench::printReport({
        {"ticks", double(ticks)},
        {"tick_p50_us", bench::median(microseconds)},
        {"tick_p95_us", bench::percentile(microseconds, 0.95)},
        {"tick_max_us", *std::max_element(microseconds.begin(), microseconds.end())},
        {"rebases", double(rebases)},
        {"ticks_without_30_hazards", double(wrongCounts)},
        {"ticks_with_non_finite_values", double(nonFinite)},
        {"peak_mib", bench::peakMemoryMiB()},
    });
    return rebases == 1 && wrongCounts == 0 && nonFinite == 0 ? 0 : 1;
}
