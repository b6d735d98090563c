// The cost of the two things every Starship game step and sync pays for on the main thread:
// - building a scene payload from a world of 64 hazards with a supply on offer and 8 visual events
//   waiting, and encoding it into the page's JSON object (target: median under 0.2 ms);
// - one publisher submission of a world that did not change, which compares it field by field and
//   drops it (target: median under 0.02 ms).
// Reports milliseconds (median and p95) of each. Run it pinned: taskset -c 7.
//
// Usage: starship_scene_benchmark
#include "BenchReport.h"

#include "starship/StarshipScenePayload.h"
#include "starship/StarshipScenePublisher.h"

#include <QCoreApplication>

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;
using Payload = StarshipScenePayload;

EngineUuid numberedUuid(std::uint64_t n)
{
    EngineUuid id;
    for (std::size_t k = 0; k < 8; ++k)
        id.bytes[15 - k] = static_cast<std::uint8_t>(n >> (8 * k));
    return id;
}

StarshipWorldState sceneWorld()
{
    StarshipWorldState world(5);
    std::vector<StarshipWorldHazard> hazards;
    for (std::uint64_t i = 0; i < 64; ++i)
        hazards.push_back({numberedUuid(i + 1), {double(i % 9) - 4.5, double(i % 5) - 2.0, -10.0 - double(i)}, 1.2});
    world.replaceHazardsForTesting(std::move(hazards));
    world.presentSupply(numberedUuid(1000), StarshipSupplyKind::lifeSupport, EngineHeadDirection::left);
    world.setPlayerTarget(1.5, -0.5);
    world.tick(1.0 / 60);
    world.clearEvents();
    return world;
}

std::vector<Payload::VisualEvent> visualEvents()
{
    std::vector<Payload::VisualEvent> events;
    for (std::int64_t id = 1; id <= 8; ++id)
        events.push_back({.id = id, .type = QString(Payload::supplyCollectedEvent), .x = 1, .y = 2, .z = -0.5,
                          .kind = QStringLiteral("fuel"), .scoreDelta = 100});
    return events;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int rounds = 20000;
    const StarshipWorldState world = sceneWorld();
    const std::vector<Payload::VisualEvent> events = visualEvents();
    const QString sessionId = QStringLiteral("starship-1-00000000-0000-0000-0000-000000000001");
    const QString lastSupplyID = QStringLiteral("none");

    std::vector<double> payloadMillis;
    payloadMillis.reserve(rounds);
    qsizetype keys = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        const Payload payload(world, StarshipRenderLifecycleState::runningSession(), Payload::CameraMode::thirdPerson,
                              sessionId, round, events, true, lastSupplyID);
        const QJsonObject object = payload.jsonObject();
        payloadMillis.push_back(millisecondsSince(start));
        keys += object.size();
    }

    StarshipScenePublisher publisher;
    const StarshipScenePublisher::Submission submission{world, StarshipRenderLifecycleState::runningSession(),
                                                         Payload::CameraMode::thirdPerson, {}};
    publisher.submit(submission);
    std::vector<double> submitMillis;
    submitMillis.reserve(rounds);
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        publisher.submit(submission);
        submitMillis.push_back(millisecondsSince(start));
    }

    std::printf("%d payloads of %zu hazards and %zu events (%lld keys in all), %lld submissions coalesced\n",
                rounds, world.hazards().size(), events.size(), static_cast<long long>(keys),
                static_cast<long long>(publisher.coalescedCount()));
    bench::printReport({
        {"payload_build_encode_median_ms", bench::median(payloadMillis)},
        {"payload_build_encode_p95_ms", bench::percentile(payloadMillis, 0.95)},
        {"unchanged_submit_median_ms", bench::median(submitMillis)},
        {"unchanged_submit_p95_ms", bench::percentile(submitMillis, 0.95)},
        {"peak_mib", bench::peakMemoryMiB()},
    });
    return publisher.coalescedCount() == rounds ? 0 : 1;
}
