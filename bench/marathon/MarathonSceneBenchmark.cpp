// The cost the page bridge pays on the main thread for every runner sync: building a scene payload from
// a snapshot of 15 visible segments (turns among them, so rails vary) and 8 obstacles on the shenzhen
// course, and encoding it into the JSON text the bridge sends. Target: median under 0.05 ms, p95 under
// 0.15 ms.
// Reports milliseconds (median and p95). Run it pinned: taskset -c 7.
//
// Usage: marathon_scene_benchmark
#include "BenchReport.h"

#include "marathon/MarathonScenePayload.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

namespace {
using Clock = std::chrono::steady_clock;

// Builds one fixed, fully deterministic snapshot, so runs of the benchmark can be compared with
// each other. Segments and obstacles are tied by arithmetic on their loop indices, so changing an
// id, a spacing or a count in one loop means adjusting the other.
MarathonRunSnapshot sceneSnapshot()
{
    MarathonRunSnapshot snapshot;
    snapshot.course = MarathonCourse::shenzhen;
    snapshot.player = {.position = {0.4, 0.3, -120.25}, .directionRadians = 1.5707963267948966, .isJumping = true};
    const MarathonSegmentType pattern[] = {MarathonSegmentType::straight, MarathonSegmentType::straight,
                                           MarathonSegmentType::turnLeft, MarathonSegmentType::bridge,
                                           MarathonSegmentType::turnRight};
    // Ids run from 40 to 54 and the five-entry pattern repeats three times, giving three left and
    // three right turns. Headings cycle through quarter turns by index, independently of the
    // segment types.
    for (std::int64_t i = 0; i < 15; ++i) {
        snapshot.visibleSegments.push_back({.id = 40 + i,
                                            .type = pattern[i % 5],
                                            .startPosition = {1.25 * double(i), 0, -11.5 * double(i)},
                                            .headingRadians = 1.5707963267948966 * double(i % 4),
                                            .length = 11.5,
                                            .width = 4.2,
                                            .distanceStart = 460 + 11.5 * double(i)});
    }
    // Obstacle i belongs to segment 40 + 2i, so the eighth lands on 54, the last visible id. Its z
    // step of 23 is two segment lengths: obstacle 3 is at -72.3, which is 3.3 beyond the start of
    // segment 46 at -69. The first three are inactive.
    for (std::int64_t i = 0; i < 8; ++i) {
        snapshot.visibleObstacles.push_back({.id = 90 + i,
                                             .type = i % 2 ? MarathonObstacleType::overheadBar : MarathonObstacleType::lowHurdle,
                                             .segmentID = 40 + 2 * i,
                                             .position = {0.5, 0, -23.0 * double(i) - 3.3},
                                             .headingRadians = 0,
                                             .size = {3.8, 0.6, 0.4},
                                             .isActive = i > 2});
    }
    // Falls within the first segment, which covers 460 to 471.5.
    snapshot.distanceMeters = 471.35;
    snapshot.speed = 6.4;
    return snapshot;
}

// The floating-point duration keeps fractions of a millisecond: 50 microseconds come back as 0.05,
// where an integer count would give 0.
double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int rounds = 20000;
    // Built once, before the loop, so its cost stays out of the samples.
    const MarathonRunSnapshot snapshot = sceneSnapshot();
    const MarathonRenderLifecycleState lifecycle{.isSessionActive = true,
                                                 .isTracking = true,
                                                 .setupStage = MarathonRenderLifecycleState::SetupStage::playing};
    const QString sessionId = QStringLiteral("run-3-6F9619FF-8B86-D011-B42D-00C04FC964FF");

    std::vector<double> millis;
    millis.reserve(rounds);
    qsizetype bytes = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        // Every third round, starting with round 0, passes no value for the last argument, so the
        // samples cover both the present and the absent case.
        const MarathonScenePayload payload(snapshot, lifecycle, sessionId, round, round % 3 ? std::optional<std::int64_t>(round) : std::nullopt);
        const QByteArray text = payload.jsonText();
        // The clock is read before the sample is appended, so neither the append nor the
        // destruction of payload and text is counted.
        millis.push_back(millisecondsSince(start));
        bytes += text.size();
    }

    std::printf("%d payloads of %zu segments and %zu obstacles (%lld bytes of JSON in all)\n", rounds,
                snapshot.visibleSegments.size(), snapshot.visibleObstacles.size(), static_cast<long long>(bytes));
    bench::printReport({
        {"payload_build_encode_median_ms", bench::median(millis)},
        {"payload_build_encode_p95_ms", bench::percentile(millis, 0.95)},
        {"peak_mib", bench::peakMemoryMiB()},
    });
    return 0;
}
