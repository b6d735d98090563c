// The Starship world: its random draws, the seeded hazard field, steering, supplies, warnings,
// collisions, cleanup, the origin rebase, events and the configuration check. Pinned draws were
// computed independently from the generator's definition and compare exactly (the world uses only
// exactly rounded arithmetic); geometric set-ups use values that are exact in binary.
#include "StarshipTestSupport.h"
#include "TestNumbers.h"

#include "starship/StarshipWorldState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {
using Event = StarshipWorldEvent;
using Type = StarshipWorldEvent::Type;
using HeadDir = EngineHeadDirection;
using Kind = StarshipSupplyKind;

// A world without random hazards: the tests place their own.
StarshipWorldConfiguration quiet()
{
    StarshipWorldConfiguration configuration;
    configuration.hazardTargetCount = 0;
    return configuration;
}

StarshipWorldHazard hazardAt(std::uint64_t id, double x, double y, double z, double scale = 1)
{
    return {counterId(id), {x, y, z}, scale};
}

std::vector<Event> eventsOf(Type type, const std::vector<Event> &events)
{
    std::vector<Event> result;
    for (const Event &event : events) {
        if (event.type() == type)
            result.push_back(event);
    }
    return result;
}

TEST(StarshipSeededGenerator, SplitMix64Outputs)
{
    const std::pair<std::uint64_t, std::array<std::uint64_t, 3>> table[] = {
        {0, {0xE220A8397B1DCDAF, 0x6E789E6AA1B965F4, 0x06C45D188009454F}},
        {1, {0x910A2DEC89025CC1, 0xBEEB8DA1658EEC67, 0xF893A2EEFB32555E}},
    };
    for (const auto &[seed, outputs] : table) {
        StarshipSeededGenerator generator(seed);
        EXPECT_EQ(generator.state, seed);
        for (std::uint64_t output : outputs)
            EXPECT_EQ(generator.next(), output) << "seed " << seed;
    }
}

TEST(StarshipSeededGenerator, BoundedDraws)
{
    StarshipSeededGenerator generator(7);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(generator.nextBelow(1), 0u);
        EXPECT_LT(generator.nextBelow(3), 3u);
        const double value = generator.nextInClosedRange(-2, 5);
        EXPECT_TRUE(value >= -2 && value <= 5) << value;
    }
    EXPECT_EQ(generator.nextInClosedRange(4, 4), 4);

    // The high word of the 128-bit product: for a bound of 2^63 that is the output's top 63 bits.
    StarshipSeededGenerator first(1), second(1);
    EXPECT_EQ(first.nextBelow(std::uint64_t(1) << 63), second.next() >> 1);
}

TEST(StarshipWorldState, FirstHazardsOfSeededWorlds)
{
    struct Pinned
    {
        std::uint64_t seed;
        std::size_t index;
        double scale, x, y, ahead;
        const char *id;
    };
    const Pinned table[] = {
        {1, 0, 1.066561575172281, 9.831270290508051, 18.840110143471854, 73.88334910862518,
         "B9023612-DE5C-759A-C0A2-4CA5A6D084E2"},
        {1, 1, 0.5659601931455764, -16.743413839861567, -0.16480193643182162, 53.00207765097339,
         "9FB64A0D-4567-0C96-6DE0-F35644596AAB"},
        {42, 0, 1.2415648787718234, -13.603584284923196, -8.855954789794449, 67.37239657403644,
         "F2DB379E-77D7-747E-E66D-E74D5200EAB0"},
        {42, 1, 1.4573252376615842, -17.077849235861407, 3.9926521573502924, 85.28823726844135,
         "50E5208F-319F-37D7-9D7F-A44AF009DE17"},
    };
    for (const Pinned &p : table) {
        const StarshipWorldState world(p.seed);
        const StarshipWorldHazard &hazard = world.hazards().at(p.index);
        EXPECT_EQ(hazard.scale, p.scale) << p.seed << "/" << p.index;
        EXPECT_EQ(hazard.position, (StarshipWorldPoint{p.x, p.y, -p.ahead})) << p.seed << "/" << p.index;
        EXPECT_EQ(hazard.id.text(), p.id) << p.seed << "/" << p.index;
        EXPECT_EQ(world.events().at(p.index), Event::hazardSpawned(hazard.id, hazard.position, hazard.scale));
    }
}

TEST(StarshipWorldState, ANewWorldHoldsThirtyHazardsInTheirRanges)
{
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        const StarshipWorldState world(seed);
        ASSERT_EQ(world.hazards().size(), 30u) << seed;
        ASSERT_EQ(world.events().size(), 30u) << seed;
        for (std::size_t i = 0; i < 30; ++i) {
            const StarshipWorldHazard &h = world.hazards()[i];
            EXPECT_TRUE(h.scale >= 0.5 && h.scale <= 1.5) << seed << "/" << i;
            EXPECT_TRUE(h.position.x >= -20 && h.position.x <= 20) << seed << "/" << i;
            EXPECT_TRUE(h.position.y >= -20 && h.position.y <= 20) << seed << "/" << i;
            EXPECT_TRUE(h.position.z >= -110 && h.position.z <= -45) << seed << "/" << i;
            EXPECT_EQ(world.events()[i], Event::hazardSpawned(h.id, h.position, h.scale));
        }
        EXPECT_EQ(world.playerPosition(), StarshipWorldPoint{});
        EXPECT_FALSE(world.supply());
        EXPECT_TRUE(world.warningStrengths().empty());
    }
}

TEST(StarshipWorldState, EqualSeedsGiveEqualWorlds)
{
    StarshipWorldState a(42), b(42);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, StarshipWorldState(43));
    std::optional<StarshipWorldState> copy; // made half-way, ticked alike from then on
    for (int tick = 0; tick < 600; ++tick) {
        if (tick == 300)
            copy = a;
        if (copy)
            copy->tick(1.0 / 60);
        if (tick == 100) {
            a.setPlayerTarget(6, -3);
            b.setPlayerTarget(6, -3);
            a.presentSupply(counterId(1), Kind::energy, HeadDir::up);
            b.presentSupply(counterId(1), Kind::energy, HeadDir::up);
        }
        a.tick(1.0 / 60);
        b.tick(1.0 / 60);
        if (tick % 7 == 0) {
            EXPECT_EQ(a.takeEvents(), b.takeEvents());
        }
    }
    EXPECT_EQ(a, b);
    copy->clearEvents();
    a.clearEvents();
    EXPECT_EQ(*copy, a);

    // A reset with the seed is the new world; one without a seed draws a fresh one.
    a.reset(42);
    EXPECT_EQ(a, StarshipWorldState(42));
    a.reset();
    EXPECT_NE(a, StarshipWorldState(42));
    EXPECT_EQ(a.hazards().size(), 30u);
    EXPECT_NE(StarshipWorldState(), StarshipWorldState());
}

TEST(StarshipWorldState, SteeringTargetAndSupplyPlacement)
{
    StarshipWorldState world(1, quiet());
    world.setPlayerTarget(40, -30);
    EXPECT_EQ(world.playerTargetX(), 25);
    EXPECT_EQ(world.playerTargetY(), -25);
    EXPECT_EQ(world.playerPosition(), StarshipWorldPoint{}) << "the ship moves only on a tick";
    world.setPlayerTarget(kNaN, 3);
    EXPECT_EQ(world.playerTargetX(), 25) << "not a number keeps the target";
    EXPECT_EQ(world.playerTargetY(), 3);
    world.setPlayerTarget(-kInfinity, kInfinity);
    EXPECT_EQ(world.playerTargetX(), -25);
    EXPECT_EQ(world.playerTargetY(), 25);

    struct Case
    {
        double targetX, targetY;
        HeadDir direction;
        double x, y;
    };
    const Case cases[] = {
        {-23, 0, HeadDir::left, -25, 0},    {-10, 2, HeadDir::left, -14, 2},   {23, 1, HeadDir::right, 25, 1},
        {3, 22, HeadDir::up, 3, 25},        {3, 2, HeadDir::up, 3, 6},         {3, -22, HeadDir::down, 3, -25},
        {3, 2, HeadDir::down, 3, -2},       {3, 2, HeadDir::forward, 3, 2},    {3, 2, HeadDir::unknown, 3, 2},
    };
    for (const Case &c : cases) {
        StarshipWorldState placed(1, quiet());
        placed.tick(0.2); // the ship at z -1
        placed.clearEvents();
        placed.setPlayerTarget(c.targetX, c.targetY);
        placed.presentSupply(counterId(5), Kind::lifeSupport, c.direction);
        const StarshipWorldPoint position{c.x, c.y, -19};
        EXPECT_EQ(placed.supply(), (StarshipWorldSupply{counterId(5), Kind::lifeSupport, position}))
            << directionName(c.direction) << " from " << c.targetX << ", " << c.targetY;
        EXPECT_EQ(placed.takeEvents(), std::vector{Event::supplySpawned(counterId(5), position, Kind::lifeSupport)});
    }

    // A new supply replaces the one on offer without an event for it; clearing sends none either.
    world.presentSupply(counterId(1), Kind::fuel, HeadDir::left);
    world.presentSupply(counterId(2), Kind::energy, HeadDir::right);
    EXPECT_EQ(world.supply()->id, counterId(2));
    EXPECT_EQ(eventsOf(Type::supplySpawned, world.takeEvents()).size(), 2u);
    world.clearSupply();
    EXPECT_FALSE(world.supply());
    EXPECT_TRUE(world.takeEvents().empty());
}

TEST(StarshipWorldState, TheShipFollowsItsTarget)
{
    // Each tick closes dt × 5 of the gap: 0.1 s halves it, 0.3 s overshoots by half of it.
    const std::pair<double, StarshipWorldPoint> table[] = {
        {0.1, {5, -2, -0.5}},
        {0.3, {15, -6, -1.5}},
        {0.2, {10, -4, -1}},
    };
    for (const auto &[step, expected] : table) {
        StarshipWorldState world(1, quiet());
        world.setPlayerTarget(10, -4);
        world.tick(step);
        EXPECT_EQ(world.playerPosition(), expected) << step;
    }
}

TEST(StarshipWorldState, ASupplyPassesWhenTheShipReachesIt)
{
    // Presented at ship z 0, the supply sits at z -18 and passes on tick 216 at 1/60 s (3.6 s).
    StarshipWorldState world(1);
    world.presentSupply(counterId(9), Kind::fuel, HeadDir::forward);
    world.clearEvents();
    for (int tick = 1; tick <= 215; ++tick) {
        world.tick(1.0 / 60);
        ASSERT_TRUE(eventsOf(Type::supplyPassed, world.takeEvents()).empty()) << "tick " << tick;
    }
    ASSERT_GT(world.playerPosition().z, -18);
    world.tick(1.0 / 60);
    EXPECT_EQ(eventsOf(Type::supplyPassed, world.takeEvents()),
              std::vector{Event::supplyPassed(counterId(9), {0, 0, -18}, 0, true)});
    EXPECT_FALSE(world.supply());

    // Passing exactly at the collect radius counts as within it; the next number up does not.
    const std::pair<double, bool> radii[] = {{2.35, true}, {std::nextafter(2.35, 3.0), false}};
    for (const auto &[offset, within] : radii) {
        StarshipWorldConfiguration configuration = quiet();
        configuration.laneWidth = offset;
        StarshipWorldState beside(1, configuration);
        beside.presentSupply(counterId(3), Kind::energy, HeadDir::left);
        beside.clearEvents();
        beside.tick(3.6);
        const auto passed = beside.takeEvents();
        ASSERT_EQ(passed.size(), 1u) << offset;
        EXPECT_EQ(passed[0].lateralDistance(), offset);
        EXPECT_EQ(passed[0].withinCollectRadius(), within) << offset;
    }
}

TEST(StarshipWorldState, Warnings)
{
    // Scale 1 (radius 2), the ship at z -0.5 after the tick, look-ahead 5 × 4 = 20.
    struct Case
    {
        const char *name;
        StarshipWorldHazard hazard;
        std::vector<Event> events;
        double stored;
    };
    const Case cases[] = {
        {"10 ahead", hazardAt(1, 0, 0, -10.5), {Event::warningChanged(counterId(1), true, 0.5)}, 0.5},
        {"beyond 20", hazardAt(1, 0, 0, -20.75), {}, 0},
        {"at the reach across", hazardAt(1, 3.75, 0, -10.5), {Event::warningChanged(counterId(1), true, 0.5)}, 0.5},
        {"past it", hazardAt(1, 0, 3.875, -10.5), {}, 0},
        {"scale 2 reaches further", hazardAt(1, 5.75, 0, -10.5, 2), {Event::warningChanged(counterId(1), true, 0.5)},
         0.5},
    };
    for (const Case &c : cases) {
        StarshipWorldState world(1, quiet());
        world.replaceHazardsForTesting({c.hazard});
        world.tick(0.1);
        EXPECT_EQ(world.takeEvents(), c.events) << c.name;
        EXPECT_EQ(world.warningStrengths(), (std::map<EngineUuid, double>{{counterId(1), c.stored}})) << c.name;
    }

    // At exactly the look-ahead a hazard warns with strength 0. Placed by a test, it already holds 0 and
    // sends nothing; spawned there, it has no strength yet and announces the warning.
    StarshipWorldState placed(1, quiet());
    placed.replaceHazardsForTesting({hazardAt(1, 0, 0, -20.5)});
    placed.tick(0.1);
    EXPECT_TRUE(placed.takeEvents().empty());
    EXPECT_EQ(placed.warningStrengths().at(counterId(1)), 0);

    StarshipWorldConfiguration oneAt20 = quiet();
    oneAt20.hazardTargetCount = 1;
    oneAt20.hazardSpawnAheadRange = {20.5, 20.5};
    oneAt20.hazardScaleRange = {1, 1};
    oneAt20.hazardSpawnLateralSpread = 0; // straight ahead
    oneAt20.hazardSpawnYSpan = 0;
    StarshipWorldState spawned(1, oneAt20);
    spawned.clearEvents();
    spawned.tick(0.1);
    const EngineUuid id = spawned.hazards().at(0).id;
    EXPECT_EQ(spawned.takeEvents(), std::vector{Event::warningChanged(id, true, 0)});
    EXPECT_EQ(spawned.warningStrengths().at(id), 0);

    // Passing beside a warned hazard ends its warning.
    StarshipWorldState world(1, quiet());
    world.replaceHazardsForTesting({hazardAt(1, 3.5, 0, -10.5)});
    world.tick(0.1);
    EXPECT_EQ(world.takeEvents(), std::vector{Event::warningChanged(counterId(1), true, 0.5)});
    world.tick(0.1);
    EXPECT_TRUE(world.takeEvents().empty()) << "still warned: no event for a stronger warning";
    EXPECT_EQ(world.warningStrengths().at(counterId(1)), 1 - 9.5 / 20);
    world.tick(2.1);
    EXPECT_EQ(world.takeEvents(), std::vector{Event::warningChanged(counterId(1), false, 0)});
    EXPECT_EQ(world.warningStrengths().at(counterId(1)), 0);
}

TEST(StarshipWorldState, Collisions)
{
    // Radius 2 + 1: a hazard 3 straight ahead of the ship (at z -0.5 after the tick) collides, after
    // its warning of the same tick; one a hair further does not.
    StarshipWorldState world(1, quiet());
    const StarshipWorldHazard hit = hazardAt(1, 0, 0, -3.5);
    const StarshipWorldHazard spared = hazardAt(2, 0, 0, std::nextafter(-3.5, -4.0));
    const StarshipWorldHazard beside = hazardAt(3, 0, 3, -0.5);
    world.replaceHazardsForTesting({hit, spared, beside});
    world.tick(0.1);
    EXPECT_EQ(world.takeEvents(), (std::vector{
                                      Event::warningChanged(counterId(1), true, 1 - 3.0 / 20),
                                      Event::warningChanged(counterId(2), true, 1 - (-0.5 - spared.position.z) / 20),
                                      Event::warningChanged(counterId(3), true, 1),
                                      Event::hazardCollision(counterId(1), hit.position),
                                      Event::hazardCollision(counterId(3), beside.position),
                                  }));
    EXPECT_EQ(world.hazards(), std::vector{spared});
    EXPECT_EQ(world.warningStrengths().count(counterId(1)) + world.warningStrengths().count(counterId(3)), 0u);
    EXPECT_EQ(world.warningStrengths().count(counterId(2)), 1u);
}

TEST(StarshipWorldState, HazardsOutOfRangeAreRemovedAndReplaced)
{
    // After a 0.1 s tick the ship is at z -0.5: 24.5 behind is z 24, 160.5 ahead is z -161.
    StarshipWorldConfiguration configuration;
    configuration.hazardTargetCount = 4;
    StarshipWorldState world(1, configuration);
    const std::vector<StarshipWorldHazard> placed = {
        hazardAt(1, 10, 10, 24),         // 24.5 behind: removed
        hazardAt(2, 10, 10, 23.5),       // exactly 24 behind: kept
        hazardAt(3, 10, 10, -161),       // 160.5 ahead: removed
        hazardAt(4, 10, 10, -160.5),     // exactly 160 ahead: kept
    };
    world.clearEvents();
    world.replaceHazardsForTesting(placed);
    StarshipWorldState control = world;
    world.tick(0.1);
    const std::vector<Event> events = world.takeEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], Event::hazardRemoved(counterId(1), placed[0].position));
    EXPECT_EQ(events[1], Event::hazardRemoved(counterId(3), placed[2].position));
    ASSERT_EQ(world.hazards().size(), 4u);
    EXPECT_EQ(world.hazards()[0], placed[1]);
    EXPECT_EQ(world.hazards()[1], placed[3]);
    for (std::size_t i : {2u, 3u}) {
        const StarshipWorldHazard &refill = world.hazards()[i];
        EXPECT_EQ(events[i], Event::hazardSpawned(refill.id, refill.position, refill.scale));
        EXPECT_TRUE(refill.position.z <= -45.5 && refill.position.z >= -110.5) << refill.position.z;
    }
    EXPECT_EQ(world.warningStrengths().count(counterId(1)), 0u);

    // The test replacement drew nothing: the refills are the next draws of the seed.
    StarshipWorldState fresh(1, configuration);
    EXPECT_NE(world.hazards()[2].id, fresh.hazards()[0].id);
    control.replaceHazardsForTesting({});
    control.tick(0.1);
    EXPECT_EQ(control.hazards()[0].id, world.hazards()[2].id);
}

// Hazards spawn across the ship's aim but at heights around 0, wherever the ship aims up or down.
TEST(StarshipWorldState, HazardsSpawnAtTheAimedXButAroundHeightZero)
{
    StarshipWorldConfiguration exact = quiet();
    exact.hazardTargetCount = 1;
    exact.hazardSpawnLateralSpread = 0;
    exact.hazardSpawnYSpan = 0;
    StarshipWorldState world(1, exact);
    world.setPlayerTarget(12, 18);
    world.replaceHazardsForTesting({});
    world.tick(0.1);
    ASSERT_EQ(world.hazards().size(), 1u);
    EXPECT_EQ(world.hazards()[0].position.x, 12);
    EXPECT_EQ(world.hazards()[0].position.y, 0);

    // With the standard spread and span, refills drawn while aiming high and low lie at the same heights.
    StarshipWorldConfiguration standard;
    standard.hazardTargetCount = 6;
    std::vector<StarshipWorldHazard> refills[2];
    const double aims[] = {25, -25};
    for (int k = 0; k < 2; ++k) {
        StarshipWorldState aimed(3, standard);
        aimed.setPlayerTarget(0, aims[k]);
        aimed.replaceHazardsForTesting({});
        aimed.tick(0.1);
        refills[k] = aimed.hazards();
    }
    ASSERT_EQ(refills[0].size(), 6u);
    ASSERT_EQ(refills[1].size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(refills[0][i].position.y, refills[1][i].position.y) << i;
        EXPECT_TRUE(std::abs(refills[0][i].position.y) <= 20) << refills[0][i].position.y;
    }
}

TEST(StarshipWorldState, TheOriginRebaseKeepsRelativePositions)
{
    // The same seed and calls with and without the shift at 100,000.
    StarshipWorldConfiguration unshifted;
    unshifted.originRebaseThreshold = 1e12;
    StarshipWorldState world(5), control(5, unshifted);
    for (StarshipWorldState *w : {&world, &control}) {
        w->tick(19999.99); // to z -99,999.95, where the field is refilled ahead
        w->presentSupply(counterId(1), Kind::fuel, HeadDir::forward);
        w->clearEvents();
    }
    ASSERT_EQ(world.hazards(), control.hazards()) << "nothing differs before the threshold";
    ASSERT_EQ(world.playerPosition(), control.playerPosition());

    bool shifted = false;
    for (int tick = 1; tick <= 60; ++tick) {
        world.tick(1.0 / 60);
        control.tick(1.0 / 60);
        const double shift = shifted || world.playerPosition().z > -1 ? 100000 : 0;
        shifted = shift != 0;
        EXPECT_NEAR(world.playerPosition().z - shift, control.playerPosition().z, 1e-9) << "tick " << tick;
        ASSERT_EQ(world.hazards().size(), control.hazards().size()) << "tick " << tick;
        for (std::size_t i = 0; i < world.hazards().size(); ++i) {
            const StarshipWorldHazard &h = world.hazards()[i], &c = control.hazards()[i];
            EXPECT_EQ(h.id, c.id);
            EXPECT_NEAR(world.renderZ(h.position.z), control.renderZ(c.position.z), 1e-9) << "tick " << tick;
            EXPECT_NEAR(h.position.z - shift, c.position.z, 1e-9) << "tick " << tick;
        }
        EXPECT_NEAR(world.supply()->position.z - shift, control.supply()->position.z, 1e-9);
        const auto events = world.takeEvents(), controlEvents = control.takeEvents();
        ASSERT_EQ(events.size(), controlEvents.size()) << "tick " << tick;
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].type(), controlEvents[i].type());
            EXPECT_EQ(events[i].id(), controlEvents[i].id());
        }
    }
    EXPECT_TRUE(shifted);
    EXPECT_NEAR(world.playerPosition().z, -4.95, 1e-6);
}

TEST(StarshipWorldState, EventsAreTakenOnce)
{
    StarshipWorldState world(1);
    EXPECT_EQ(world.takeEvents().size(), 30u);
    EXPECT_TRUE(world.takeEvents().empty());
    world.presentSupply(counterId(1), Kind::fuel, HeadDir::up);
    world.clearEvents();
    EXPECT_TRUE(world.events().empty());
}

TEST(StarshipWorldState, StepsThatAreNotFiniteChangeNothing)
{
    StarshipWorldState world(3);
    world.setPlayerTarget(4, 4);
    world.presentSupply(counterId(1), Kind::energy, HeadDir::right);
    world.tick(0.5);
    const StarshipWorldState before = world;
    for (double step : {kNaN, kInfinity, -kInfinity}) {
        world.tick(step);
        EXPECT_EQ(world, before) << step;
    }
}

TEST(StarshipWorldState, ReplacingHazardsForTests)
{
    StarshipWorldState world(2, quiet());
    world.replaceHazardsForTesting({hazardAt(1, 0, 0, -10.5)});
    world.tick(0.1);
    world.clearEvents();
    world.replaceHazardsForTesting({hazardAt(2, 9, 9, -30), hazardAt(3, -9, 9, -30)});
    EXPECT_TRUE(world.events().empty());
    EXPECT_EQ(world.warningStrengths(), (std::map<EngineUuid, double>{{counterId(2), 0}, {counterId(3), 0}}));
    EXPECT_EQ(world.hazards().size(), 2u);
}

TEST(StarshipWorldConfiguration, CheckedWhenTheWorldIsMade)
{
    const StarshipWorldConfiguration defaults;
    struct Case
    {
        const char *name;
        std::function<void(StarshipWorldConfiguration &)> given;
        std::function<void(StarshipWorldConfiguration &)> expected;
    };
    using C = StarshipWorldConfiguration;
    const Case cases[] = {
        {"defaults", [](C &) {}, [](C &) {}},
        {"reversed x bounds", [](C &c) { c.minX = 10, c.maxX = -10; }, [](C &c) { c.minX = -10, c.maxX = 10; }},
        {"reversed y bounds", [](C &c) { c.minY = 3, c.maxY = 2; }, [](C &c) { c.minY = 2, c.maxY = 3; }},
        {"reversed ranges", [](C &c) { c.hazardScaleRange = {2, 1}, c.hazardSpawnAheadRange = {90, 60}; },
         [](C &c) { c.hazardScaleRange = {1, 2}, c.hazardSpawnAheadRange = {60, 90}; }},
        {"negative spread and span", [](C &c) { c.hazardSpawnLateralSpread = -1, c.hazardSpawnYSpan = -0.5; },
         [](C &c) { c.hazardSpawnLateralSpread = 0, c.hazardSpawnYSpan = 0; }},
        {"bounds not numbers", [](C &c) { c.minX = kNaN, c.maxX = 5, c.maxY = kInfinity; }, [](C &) {}},
        {"range not finite", [](C &c) { c.hazardScaleRange = {0, kInfinity}; }, [](C &) {}},
        {"range width overflows", [](C &c) { c.hazardSpawnAheadRange = {-1e308, 1e308}; }, [](C &) {}},
        {"spread width overflows", [](C &c) { c.hazardSpawnLateralSpread = 1e308; }, [](C &) {}},
        {"values not numbers",
         [](C &c) {
             c.laneWidth = kNaN, c.playerSpeed = kInfinity, c.playerInterpolationSpeed = -kInfinity, c.playerRadius = kNaN;
             c.hazardBaseRadius = kNaN, c.hazardSpawnYSpan = kNaN, c.hazardCleanupBehind = kInfinity;
             c.hazardCleanupFarBehind = kNaN, c.supplySpawnDistance = kNaN, c.supplyCollectRadius = kInfinity;
             c.warningLeadTime = kNaN, c.warningMargin = -kInfinity, c.originRebaseThreshold = kNaN;
         },
         [](C &) {}},
        {"finite values are kept", [](C &c) { c.playerSpeed = -3, c.warningMargin = -1, c.hazardTargetCount = 2; },
         [](C &c) { c.playerSpeed = -3, c.warningMargin = -1, c.hazardTargetCount = 2; }},
    };
    for (const Case &c : cases) {
        C given = defaults, expected = defaults;
        c.given(given);
        c.expected(expected);
        EXPECT_EQ(given.checked(), expected) << c.name;
        EXPECT_EQ(StarshipWorldState(1, given).configuration(), expected) << c.name;
    }

    // With no spread and no span every hazard spawns at the target x and at y 0.
    C narrow;
    narrow.hazardSpawnLateralSpread = -4;
    narrow.hazardSpawnYSpan = -4;
    const StarshipWorldState narrowWorld(1, narrow);
    for (const StarshipWorldHazard &hazard : narrowWorld.hazards())
        EXPECT_EQ(std::pair(hazard.position.x, hazard.position.y), std::pair(0.0, 0.0));
}

TEST(StarshipWorldEvent, PayloadsOfTheCases)
{
    const EngineUuid id = counterId(1);
    const StarshipWorldPoint at{1, 2, 3};
    const Event spawned = Event::hazardSpawned(id, at, 1.5);
    EXPECT_EQ(spawned.type(), Type::hazardSpawned);
    EXPECT_EQ(spawned.position(), at);
    EXPECT_EQ(spawned.scale(), 1.5);
    EXPECT_FALSE(spawned.kind() || spawned.lateralDistance() || spawned.isWarning() || spawned.strength());

    const Event passed = Event::supplyPassed(id, at, 2, true);
    EXPECT_EQ(passed.lateralDistance(), 2);
    EXPECT_EQ(passed.withinCollectRadius(), true);
    EXPECT_FALSE(passed.scale());

    const Event warning = Event::warningChanged(id, true, 0.25);
    EXPECT_FALSE(warning.position());
    EXPECT_EQ(warning.isWarning(), true);
    EXPECT_EQ(warning.strength(), 0.25);
    EXPECT_EQ(Event::supplySpawned(id, at, Kind::energy).kind(), Kind::energy);

    // Equal only with the same case and payload.
    EXPECT_EQ(Event::hazardRemoved(id, at), Event::hazardRemoved(id, at));
    EXPECT_NE(Event::hazardRemoved(id, at), Event::hazardCollision(id, at));
    EXPECT_NE(Event::hazardRemoved(id, at), Event::hazardRemoved(counterId(2), at));
    EXPECT_NE(Event::warningChanged(id, true, 0), Event::warningChanged(id, false, 0));
    EXPECT_NE(passed, Event::supplyPassed(id, at, 2, false));
}

} // namespace
