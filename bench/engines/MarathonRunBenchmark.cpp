// A whole shenzhen marathon: 42,195 m at a requested 10 m/s in 1/60 s ticks (about 253,000 ticks), the
// autopilot jumping the hurdles and crouching under the bars. Times each tick (with the action given
// before it) and reports microseconds per tick over the last kilometre, when the course holds about
// 2,100 segments, and over the first for comparison, with the peak memory. Targets: p95 under 100 us
// and max under 1 ms on one core (run it pinned: taskset -c 7).
//
// Usage: marathon_run_benchmark
#include "BenchReport.h"
#include "MarathonAutopilot.h"

#include "marathon/MarathonRunEngine.h"

#include <chrono>

int main()
{
    using Clock = std::chrono::steady_clock;
    constexpr double marathon = 42195;
    constexpr double frame = 1.0 / 60;

    MarathonRunEngine engine(1, MarathonCourse::shenzhen);
    engine.setRunningSpeed(10, false);
    const MarathonAutopilot autopilot;
    std::vector<double> firstKilometre, lastKilometre, all;
    all.reserve(260000);
    while (engine.snapshot().phase == MarathonRunPhase::running) {
        const double distance = engine.snapshot().distanceMeters;
        const std::optional<MarathonRunnerAction> action = autopilot.next(engine.snapshot());
        const auto start = Clock::now();
        if (action)
            engine.enqueue(*action);
        engine.tick(frame);
        const double microseconds = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        all.push_back(microseconds);
        if (distance < 1000)
            firstKilometre.push_back(microseconds);
        else if (distance >= marathon - 1000)
            lastKilometre.push_back(microseconds);
    }

    const MarathonRunSnapshot &end = engine.snapshot();
    std::printf("%zu ticks, %.3f m, %s, %zu segments, %zu obstacles, %lld cleared\n", all.size(),
                end.distanceMeters, end.completed ? "completed" : "stopped early", engine.segments().size(),
                engine.obstacles().size(), static_cast<long long>(end.clearedObstacles));
    bench::printReport({
        {"ticks", double(all.size())},
        {"completed", end.completed ? 1.0 : 0.0},
        {"last_km_tick_p50_us", bench::median(lastKilometre)},
        {"last_km_tick_p95_us", bench::percentile(lastKilometre, 0.95)},
        {"last_km_tick_max_us", *std::max_element(lastKilometre.begin(), lastKilometre.end())},
        {"first_km_tick_p95_us", bench::percentile(firstKilometre, 0.95)},
        {"run_tick_max_us", *std::max_element(all.begin(), all.end())},
        {"peak_mib", bench::peakMemoryMiB()},
    });
    return end.completed ? 0 : 1;
}
