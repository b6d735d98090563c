// The Starship supply run: generated supplies, the start, fuel drain, holding a direction, collection
// and misses with their scores, hazards, tracking pauses, and the palette and warning test beside it.
// Everything is integer or exact except the drain remainder, which compares within 1e-12.
#include "StarshipTestSupport.h"
#include "TestNumbers.h"

#include "starship/StarshipHazardThreatEvaluator.h"
#include "starship/StarshipRunTuning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
using RunPhase = StarshipRunEngine::Phase;
using OverReason = StarshipRunEngine::GameOverReason;
using HeadDir = EngineHeadDirection;
using Kind = StarshipSupplyKind;

// Builds a run with one full batch. The batch takes ids from 1, and the engine gets its own source
// that starts just after the batch, so supplies it adds later carry on the numbering without
// duplicates.
StarshipRunEngine newRun(std::int64_t fuel = StarshipRunTuning::initialFuel,
                         double drain = StarshipRunTuning::fuelDrainPerSecond)
{
    return StarshipRunEngine(StarshipRunEngine::generateSupplies(StarshipRunTuning::supplyBatchSize, 0, counterIds()),
                             fuel, drain, counterIds(StarshipRunTuning::supplyBatchSize + 1));
}

// Neutral, then the current supply's direction at t and again once its hold time has passed.
void commitCurrent(StarshipRunEngine &engine, double &t, std::optional<HeadDir> direction = std::nullopt)
{
    // The argument of value_or is evaluated even when a direction is passed, so the engine must
    // have a current supply in either case.
    const HeadDir toward = direction.value_or(engine.currentSupply()->direction);
    // The neutral reading comes first because steering is ignored after a resolved supply until
    // one arrives. The next two readings are 0.5 s apart, which is the hold time of the generated
    // supplies.
    engine.handle(HeadDir::forward, t);
    engine.handle(toward, t + 0.1);
    engine.handle(toward, t + 0.6);
    // Moves the caller's clock on, so the next call starts 0.4 s after the last reading and times
    // keep rising.
    t += 1;
}

// Compares the described state and the queue. The id source takes no part: engines whose sources
// stand at different ids can still match, which the reset test relies on.
void expectUnchanged(const StarshipRunEngine &engine, const StarshipRunEngine &before, const std::string &what)
{
    EXPECT_EQ(describeRunEngine(engine), describeRunEngine(before)) << what;
    EXPECT_EQ(engine.supplies(), before.supplies()) << what;
}

TEST(StarshipRunEngine, GeneratedSupplies)
{
    struct Row
    {
        std::int64_t e;
        HeadDir direction;
        Kind kind;
        std::int64_t bonus, score, sector;
    };
    // The kinds repeat every six positions, and a sector spans three, so sector is e / 3 + 1. The
    // score grows by 5 per position from a base for each kind: 110 + 5e for fuel, 135 + 5e for
    // life support and 150 + 5e for energy. For example, e = 7 is life support with 135 + 35 =
    // 170. The fuel supply's bonus drops from 26 to 22 from sector 3 on.
    const Row firstBatch[] = {
        {0, HeadDir::left, Kind::fuel, 26, 110, 1},         {1, HeadDir::right, Kind::lifeSupport, 18, 140, 1},
        {2, HeadDir::up, Kind::energy, 14, 160, 1},         {3, HeadDir::left, Kind::fuel, 26, 125, 2},
        {4, HeadDir::up, Kind::energy, 14, 170, 2},         {5, HeadDir::right, Kind::lifeSupport, 18, 160, 2},
        {6, HeadDir::left, Kind::fuel, 22, 140, 3},         {7, HeadDir::right, Kind::lifeSupport, 18, 170, 3},
        {8, HeadDir::up, Kind::energy, 14, 190, 3},         {9, HeadDir::left, Kind::fuel, 22, 155, 4},
        {10, HeadDir::up, Kind::energy, 14, 200, 4},        {11, HeadDir::right, Kind::lifeSupport, 18, 190, 4},
        {12, HeadDir::left, Kind::fuel, 22, 170, 5},        {13, HeadDir::right, Kind::lifeSupport, 18, 200, 5},
    };
    const auto batch = StarshipRunEngine::generateSupplies(14, 0, counterIds());
    ASSERT_EQ(batch.size(), 14u);
    for (const Row &row : firstBatch) {
        // Ids start at 1 while positions start at 0, so position e carries id e + 1. The 0.5 in
        // the expected target is the hold time in seconds, the same for each supply.
        const StarshipSupplyTarget &s = batch[static_cast<std::size_t>(row.e)];
        EXPECT_EQ(s, (StarshipSupplyTarget{counterId(std::uint64_t(row.e) + 1), row.direction, row.kind, row.sector,
                                           0.5, row.bonus, row.score}))
            << "e = " << row.e;
    }

    // Positions count from startingAt: e = 18 opens sector 7 with a fuel supply.
    const auto later = StarshipRunEngine::generateSupplies(5, 14, counterIds(100));
    ASSERT_EQ(later.size(), 5u);
    // Index 4 of a batch that starts at 14 is position 18. The id follows the source instead, 100
    // + 4 = 104, and the score is 110 + 5 × 18 = 200.
    EXPECT_EQ(later[4], (StarshipSupplyTarget{counterId(104), HeadDir::left, Kind::fuel, 7, 0.5, 22, 200}));
    EXPECT_EQ(later[0].sector, 5); // e = 14

    // A count of zero, a negative count and a negative start each give an empty batch instead of
    // an error.
    for (const auto &[count, start] : {std::pair{0, 5}, {-1, 0}, {3, -1}})
        EXPECT_TRUE(StarshipRunEngine::generateSupplies(count, start, counterIds()).empty()) << count << ", " << start;
}

TEST(StarshipRunEngine, DefaultIdsAreRandomVersionFour)
{
    const auto batch = StarshipRunEngine::generateSupplies(2, 0);
    EXPECT_NE(batch[0].id, batch[1].id);
    for (const StarshipSupplyTarget &supply : batch) {
        // In a UUID the high half of byte 6 holds the version, and the top two bits of byte 8 hold
        // the variant, binary 10.
        EXPECT_EQ(supply.id.bytes[6] >> 4, 4) << supply.id.text();
        EXPECT_EQ(supply.id.bytes[8] >> 6, 2) << supply.id.text();
    }
}

TEST(StarshipRunEngine, Start)
{
    struct Case
    {
        const char *name;
        bool withSupplies;
        std::int64_t fuel;
        double drain;
        RunPhase phase;
        std::int64_t startFuel;
        double startDrain;
        std::optional<OverReason> reason;
    };
    // The start values are brought into range first: fuel into 0 to 100, and a negative or NaN
    // drain to 0. The phase is then chosen with the empty queue ahead of the empty tank, so no
    // supplies and no fuel gives finished without a reason, while supplies and no fuel gives
    // gameOver.
    const Case cases[] = {
        {"tuning", true, 90, 0.6, RunPhase::running, 90, 0.6, std::nullopt},
        {"empty queue", false, 90, 0.6, RunPhase::finished, 90, 0.6, std::nullopt},
        {"empty queue, no fuel", false, 0, 0.6, RunPhase::finished, 0, 0.6, std::nullopt},
        {"fuel 0", true, 0, 0.6, RunPhase::gameOver, 0, 0.6, OverReason::fuelDepleted},
        {"fuel -5", true, -5, 0.6, RunPhase::gameOver, 0, 0.6, OverReason::fuelDepleted},
        {"fuel 1", true, 1, 0.6, RunPhase::running, 1, 0.6, std::nullopt},
        {"fuel 150", true, 150, 0.6, RunPhase::running, 100, 0.6, std::nullopt},
        {"negative drain", true, 90, -0.6, RunPhase::running, 90, 0, std::nullopt},
        {"drain not a number", true, 90, kNaN, RunPhase::running, 90, 0, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto supplies = c.withSupplies ? StarshipRunEngine::generateSupplies(14, 0, counterIds())
                                             : std::vector<StarshipSupplyTarget>{};
        const StarshipRunEngine engine(supplies, c.fuel, c.drain, counterIds());
        EXPECT_EQ(engine.phase(), c.phase) << c.name;
        EXPECT_EQ(engine.fuel(), c.startFuel) << c.name;
        EXPECT_EQ(engine.fuelDrainPerSecond(), c.startDrain) << c.name;
        EXPECT_EQ(engine.gameOverReason(), c.reason) << c.name;
        // The queue is kept as given even when the run is over from the start, so a current supply
        // still exists in the fuel 0 and fuel -5 rows.
        EXPECT_EQ(engine.supplies(), supplies) << c.name;
        // An empty queue reports full progress; dividing by its size would be 0 / 0.
        EXPECT_EQ(engine.progress(), c.withSupplies ? 0.0 : 1.0) << c.name;
        EXPECT_EQ(engine.currentSupply() != nullptr, c.withSupplies) << c.name;
        EXPECT_EQ(engine.stability(), 100) << c.name;
        EXPECT_EQ(engine.score() + engine.combo() + engine.resolvedSupplies() + engine.lastScoreDelta(), 0) << c.name;
        EXPECT_FALSE(engine.pendingDirection() || engine.committedDirection() || engine.phaseBeforeTrackingLoss())
            << c.name;
        EXPECT_FALSE(engine.requiresNeutralBeforeInput()) << c.name;
    }
}

TEST(StarshipRunEngine, ResetStartsOverAndKeepsTheIdSource)
{
    StarshipRunEngine engine = newRun();
    double t = 0;
    commitCurrent(engine, t);
    ASSERT_TRUE(engine.collectCurrentSupply());
    // Together, the collection, the hazard and the tracking loss move the run far from its
    // starting state, so the comparison after the reset has something to detect.
    engine.hitHazard(counterId(7));
    engine.handleTrackingLost();

    const auto supplies = StarshipRunEngine::generateSupplies(14, 0, counterIds(50));
    engine.reset(supplies, 150, 0.6);
    // The reference is built from the same arguments, so the reset has to apply the constructor's
    // limits as well: 150 becomes 100 in both.
    const StarshipRunEngine fresh(supplies, 150, 0.6, counterIds());
    expectUnchanged(engine, fresh, "after reset");

    // The queue extends from the source given at construction, which went on counting from 15.
    for (int i = 0; i < 14; ++i) {
        commitCurrent(engine, t);
        ASSERT_TRUE(engine.collectCurrentSupply()) << i;
    }
    // Position 14 is the first supply added by the engine itself. Its id is 15 and not 64, which
    // shows that the reset queue's own numbering from 50 has no influence on the source.
    EXPECT_EQ(engine.supplies()[14].id, counterId(15));
}

TEST(StarshipRunEngine, AnEmptyQueueIgnoresPlay)
{
    StarshipRunEngine engine({}, 90, 0.6, counterIds());
    const StarshipRunEngine before = engine;
    // In a running engine this tick would drain 6 units, and the two left readings a second apart
    // would commit a direction. A finished run takes neither.
    engine.tick(10);
    engine.handle(HeadDir::left, 1);
    engine.handle(HeadDir::left, 2);
    EXPECT_FALSE(engine.collectCurrentSupply());
    engine.missCurrentSupply(22);
    expectUnchanged(engine, before, "finished");
    EXPECT_EQ(engine.progress(), 1.0);
}

TEST(StarshipRunEngine, FuelDrain)
{
    // 0.06 a tick at 0.1 s: the remainder first reaches a whole unit on the 17th tick (1.02).
    StarshipRunEngine tenths = newRun();
    for (int tick = 1; tick <= 16; ++tick)
        tenths.tick(0.1);
    // Sixteen ticks make 0.96 of a unit. Fuel is a whole number, so the part below one unit is
    // carried in the remainder until it adds up.
    EXPECT_EQ(tenths.fuel(), 90);
    tenths.tick(0.1);
    EXPECT_EQ(tenths.fuel(), 89);
    EXPECT_NEAR(tenths.fuelDrainRemainder(), 0.02, 1e-12);

    // 1/60 s: one unit on tick 100, and the tank of 90 is empty after exactly 9,000 ticks (150 s).
    StarshipRunEngine frames = newRun();
    for (int tick = 1; tick <= 99; ++tick)
        frames.tick(1.0 / 60);
    // Each frame drains 0.6 / 60 = 0.01, so 99 frames leave 0.99 in the remainder and the tank
    // untouched.
    EXPECT_EQ(frames.fuel(), 90);
    frames.tick(1.0 / 60);
    EXPECT_EQ(frames.fuel(), 89);
    for (int tick = 101; tick <= 8999; ++tick)
        frames.tick(1.0 / 60);
    // After 8,999 frames 89.99 units are due, of which 89 have been taken. The run goes on until
    // the last whole unit is gone.
    EXPECT_EQ(frames.fuel(), 1);
    EXPECT_EQ(frames.phase(), RunPhase::running);
    frames.tick(1.0 / 60);
    EXPECT_EQ(frames.fuel(), 0);
    EXPECT_EQ(frames.phase(), RunPhase::gameOver);
    EXPECT_EQ(frames.gameOverReason(), OverReason::fuelDepleted);
    // The copy is taken once the run is over; a full second more must neither push fuel below 0
    // nor alter the reason.
    const StarshipRunEngine over = frames;
    frames.tick(1);
    expectUnchanged(frames, over, "a tick after the end");

    // A negative rate drains nothing.
    StarshipRunEngine undrained = newRun(90, -0.6);
    for (int tick = 0; tick < 1000; ++tick)
        undrained.tick(1);
    EXPECT_EQ(undrained.fuel(), 90);
    EXPECT_EQ(undrained.phase(), RunPhase::running);
}

TEST(StarshipRunEngine, StepsThatAreNotFinitePositiveNumbersDrainNothing)
{
    StarshipRunEngine engine = newRun();
    // Leaves 0.3 of a unit in the remainder, so the steps below act on a drain that is already
    // under way.
    engine.tick(0.5);
    const StarshipRunEngine before = engine;
    // NaN needs a check of its own kind: each ordered comparison with it is false, so a test for
    // step <= 0 alone would let it through and spoil the remainder for good.
    for (double step : {0.0, -0.0, -1.0, kNaN, kInfinity, -kInfinity}) {
        engine.tick(step);
        expectUnchanged(engine, before, "step " + std::to_string(step));
    }
}

TEST(StarshipRunEngine, AHugeDrainEmptiesTheTankAndNoMore)
{
    // Whole units are capped at the fuel left before they become an integer.
    const std::pair<double, double> cases[] = {{0.6, 1e300}, {std::numeric_limits<double>::max(), 10}, {kInfinity, 1}};
    // The first product is finite but far beyond any 64-bit integer, the second overflows to
    // infinity, and the third starts from an infinite rate. Converting such values to an integer
    // is undefined in C++, so the cap has to come before the conversion.
    for (const auto &[rate, step] : cases) {
        StarshipRunEngine engine = newRun(90, rate);
        engine.tick(step);
        EXPECT_EQ(engine.fuel(), 0) << rate << " × " << step;
        EXPECT_EQ(engine.phase(), RunPhase::gameOver) << rate << " × " << step;
        EXPECT_EQ(engine.gameOverReason(), OverReason::fuelDepleted) << rate << " × " << step;
        // Subtracting the drained units from an infinite amount would leave infinity behind, so
        // the remainder has to end up finite as well.
        EXPECT_TRUE(std::isfinite(engine.fuelDrainRemainder())) << rate << " × " << step;
    }
}

TEST(StarshipRunEngine, HoldingADirection)
{
    struct Reading
    {
        HeadDir direction;
        double t;
    };
    // Pending is a direction still being held, and pendingStart the time of its first reading.
    // Committed is a direction held long enough. Armed means that the committed direction is the
    // one the current supply asks for.
    struct Case
    {
        const char *name;
        std::vector<Reading> readings;
        std::optional<HeadDir> pending;
        std::optional<double> pendingStart;
        std::optional<HeadDir> committed;
        bool armed;
    };
    // The first supply asks for left.
    const Case cases[] = {
        {"first reading", {{HeadDir::left, 10.0}}, HeadDir::left, 10.0, std::nullopt, false},
        {"held 0.4 s", {{HeadDir::left, 10.0}, {HeadDir::left, 10.4}}, HeadDir::left, 10.0, std::nullopt, false},
        {"held 0.5 s", {{HeadDir::left, 10.0}, {HeadDir::left, 10.4}, {HeadDir::left, 10.5}}, std::nullopt, std::nullopt, HeadDir::left, true},
        {"switch restarts", {{HeadDir::left, 10.0}, {HeadDir::right, 10.3}, {HeadDir::right, 10.7}}, HeadDir::right, 10.3, std::nullopt, false},
        {"wrong direction commits unarmed",
         {{HeadDir::left, 10.0}, {HeadDir::right, 10.3}, {HeadDir::right, 10.8}},
         std::nullopt,
         std::nullopt,
         HeadDir::right,
         false},
        {"commitment holds", {{HeadDir::left, 10.0}, {HeadDir::left, 10.5}, {HeadDir::right, 10.6}, {HeadDir::forward, 10.7}, {HeadDir::right, 11.2}},
         std::nullopt, std::nullopt, HeadDir::left, true},
        {"forward clears", {{HeadDir::left, 10.0}, {HeadDir::forward, 10.4}, {HeadDir::left, 10.5}}, HeadDir::left, 10.5, std::nullopt, false},
        {"down is neutral", {{HeadDir::up, 10.0}, {HeadDir::down, 10.2}}, std::nullopt, std::nullopt, std::nullopt, false},
        {"unknown is neutral", {{HeadDir::up, 10.0}, {HeadDir::unknown, 10.2}, {HeadDir::up, 10.6}}, HeadDir::up, 10.6, std::nullopt, false},
        {"up commits unarmed", {{HeadDir::up, 10.0}, {HeadDir::up, 12.0}}, std::nullopt, std::nullopt, HeadDir::up, false},
    };
    for (const Case &c : cases) {
        StarshipRunEngine engine = newRun();
        // Hold time is measured between reading times, not counted in readings. In "switch
        // restarts" the last reading comes 0.7 s after the first, but right began at 10.3 and has
        // lasted 0.4 s, so nothing is committed. Once left is committed, neither right nor forward
        // replaces it while the supply is current.
        for (const Reading &reading : c.readings)
            engine.handle(reading.direction, reading.t);
        EXPECT_EQ(engine.pendingDirection(), c.pending) << c.name;
        EXPECT_EQ(engine.pendingDirectionStart(), c.pendingStart) << c.name;
        EXPECT_EQ(engine.committedDirection(), c.committed) << c.name;
        EXPECT_EQ(engine.isCurrentSupplyArmed(), c.armed) << c.name;
        // Collection succeeds exactly when the supply is armed. It is checked last because a
        // successful collection moves on to the next supply and clears the commitment.
        EXPECT_EQ(engine.collectCurrentSupply(), c.armed) << c.name;
    }

    // Even a hold of 0 takes a second reading.
    std::vector<StarshipSupplyTarget> instant = StarshipRunEngine::generateSupplies(1, 0, counterIds());
    // With no hold time the first reading still just starts the hold. The second commits even at
    // the same time 5, because 0 s elapsed meets the required 0 s.
    instant[0].requiredHoldDuration = 0;
    StarshipRunEngine engine(instant, 90, 0.6, counterIds(2));
    engine.handle(HeadDir::left, 5);
    EXPECT_FALSE(engine.committedDirection());
    engine.handle(HeadDir::left, 5);
    EXPECT_EQ(engine.committedDirection(), HeadDir::left);
}

TEST(StarshipRunEngine, ANeutralReadingIsNeededAfterEachSupply)
{
    StarshipRunEngine engine = newRun();
    double t = 10;
    commitCurrent(engine, t);
    ASSERT_TRUE(engine.collectCurrentSupply());
    // The next supply asks for right, so the loop below also offers the wanted direction and shows
    // that even this is ignored without a neutral reading.
    ASSERT_EQ(engine.currentSupply()->direction, HeadDir::right);
    EXPECT_TRUE(engine.requiresNeutralBeforeInput());
    for (HeadDir steering : {HeadDir::right, HeadDir::left, HeadDir::up, HeadDir::right}) {
        // The clock moves within the argument, so four steering readings cover 0.9 s, longer than
        // the hold time of 0.5 s.
        engine.handle(steering, t += 0.3);
        EXPECT_FALSE(engine.pendingDirection());
        EXPECT_TRUE(engine.requiresNeutralBeforeInput());
    }
    // One forward reading lifts the block, and the next steering reading starts a fresh hold.
    engine.handle(HeadDir::forward, t += 0.1);
    EXPECT_FALSE(engine.requiresNeutralBeforeInput());
    engine.handle(HeadDir::right, t += 0.1);
    EXPECT_EQ(engine.pendingDirection(), HeadDir::right);

    // The same after a miss.
    engine.missCurrentSupply(22);
    // The miss came while right was pending. Both the pending direction and the right to steer are
    // gone until the next neutral reading.
    EXPECT_TRUE(engine.requiresNeutralBeforeInput());
    engine.handle(HeadDir::up, t += 0.1);
    EXPECT_FALSE(engine.pendingDirection());
}

TEST(StarshipRunEngine, CollectionScoresWithTheCombo)
{
    // Starting at 95 lets the first fuel bonus run into the limit of 100.
    StarshipRunEngine engine = newRun(95);
    double t = 0;
    EXPECT_FALSE(engine.collectCurrentSupply()) << "nothing committed";

    commitCurrent(engine, t); // e = 0: fuel, score value 110, bonus 26
    ASSERT_TRUE(engine.collectCurrentSupply());
    // The combo counts as it stood before this collection. At 0 it adds nothing, so the delta is
    // the plain score value, and the combo rises to 1 afterwards.
    EXPECT_EQ(engine.lastScoreDelta(), 110);
    EXPECT_EQ(engine.score(), 110);
    EXPECT_EQ(engine.combo(), 1);
    EXPECT_EQ(engine.fuel(), 100) << "95 + 26, capped";
    EXPECT_EQ(engine.stability(), 100) << "capped";
    EXPECT_EQ(engine.currentSupplyIndex(), 1);
    EXPECT_EQ(engine.phase(), RunPhase::running);

    commitCurrent(engine, t); // e = 1: score value 140, combo 1
    ASSERT_TRUE(engine.collectCurrentSupply());
    // The combo of 1 adds 20 to the value of 140, and the score becomes 110 + 160 = 270.
    EXPECT_EQ(engine.lastScoreDelta(), 160);
    EXPECT_EQ(engine.score(), 270);
    EXPECT_EQ(engine.combo(), 2);
    EXPECT_EQ(engine.collectedSupplies(), 2);
    EXPECT_EQ(engine.resolvedSupplies(), 2);
    // Progress is the number of resolved supplies over the number in the queue.
    EXPECT_DOUBLE_EQ(engine.progress(), 2.0 / 14);

    // A wrong commitment leaves the supply unarmed: no collection and no change.
    commitCurrent(engine, t, HeadDir::left); // e = 2 asks for up
    const StarshipRunEngine before = engine;
    // A refused collection returns false and leaves the commitment in place, so the supply can
    // still be resolved by a miss.
    EXPECT_FALSE(engine.collectCurrentSupply());
    expectUnchanged(engine, before, "wrong direction");

    // A miss resets the combo and the delta, costs 10 stability and the penalty.
    engine.missCurrentSupply(22);
    EXPECT_EQ(engine.combo(), 0);
    EXPECT_EQ(engine.lastScoreDelta(), 0);
    EXPECT_EQ(engine.stability(), 90);
    // The second collection left the tank at its limit of 100, so the penalty of 22 gives 78.
    EXPECT_EQ(engine.fuel(), 78);
    EXPECT_EQ(engine.missedSupplies(), 1);
    // Collected and missed supplies both count as resolved, here 2 + 1, and the index moves on in
    // either case.
    EXPECT_EQ(engine.resolvedSupplies(), 3);
    EXPECT_EQ(engine.currentSupplyIndex(), 3);
    EXPECT_EQ(engine.score(), 270);

    // A negative penalty costs nothing; stability never falls below 0.
    for (int miss = 0; miss < 12; ++miss)
        engine.missCurrentSupply(-5);
    EXPECT_EQ(engine.fuel(), 78);
    // Twelve misses would cost 120 stability with 90 left: the ninth reaches 0 and the other three
    // stay there. Stability at 0 does not stop the misses from being taken.
    EXPECT_EQ(engine.stability(), 0);
}

TEST(StarshipRunEngine, AFatalMissEndsTheRunOnTheMissedSupply)
{
    // Fuel equals the penalty, so the miss lands on exactly 0, which already counts as depleted.
    StarshipRunEngine engine = newRun(22);
    double t = 0;
    commitCurrent(engine, t, HeadDir::right);
    engine.missCurrentSupply(22);
    EXPECT_EQ(engine.phase(), RunPhase::gameOver);
    EXPECT_EQ(engine.gameOverReason(), OverReason::fuelDepleted);
    EXPECT_EQ(engine.fuel(), 0);
    // The miss is counted, but the index does not move on, so the supply that ended the run
    // remains the current one.
    EXPECT_EQ(engine.currentSupplyIndex(), 0);
    EXPECT_EQ(engine.missedSupplies(), 1);
    EXPECT_FALSE(engine.committedDirection());
    // The commitment is cleared as after any miss, but no neutral reading is asked for, since no
    // further supply is to be steered at.
    EXPECT_FALSE(engine.requiresNeutralBeforeInput());
}

TEST(StarshipRunEngine, TheQueueGrowsByBatches)
{
    StarshipRunEngine engine = newRun();
    double t = 0;
    for (int i = 0; i < 14; ++i) {
        commitCurrent(engine, t);
        ASSERT_TRUE(engine.collectCurrentSupply()) << i;
    }
    // Resolving the last queued supply does not finish the run, because by then a second batch of
    // 14 has been added.
    ASSERT_EQ(engine.supplies().size(), 28u);
    EXPECT_EQ(engine.currentSupplyIndex(), 14);
    EXPECT_EQ(engine.phase(), RunPhase::running);
    // The added batch continues both counts, positions from 14 and ids from 15, so the kinds,
    // sectors and scores run on as if generated in one go.
    const auto expected = StarshipRunEngine::generateSupplies(14, 14, counterIds(15));
    EXPECT_EQ(std::vector(engine.supplies().begin() + 14, engine.supplies().end()), expected);
    EXPECT_EQ(engine.supplies()[18].sector, 7);
    EXPECT_EQ(engine.supplies()[18].kind, Kind::fuel);
    // The queue's growth enters progress: 14 resolved out of 28. Adding a batch therefore makes
    // the value fall.
    EXPECT_DOUBLE_EQ(engine.progress(), 0.5);
}

TEST(StarshipRunEngine, AHazardIsChargedOnce)
{
    StarshipRunEngine engine = newRun();
    double t = 0;
    commitCurrent(engine, t);
    ASSERT_TRUE(engine.collectCurrentSupply());
    engine.handle(HeadDir::forward, t);
    // Starts a hold for the next supply, so the hit has a pending direction to clear as well as a
    // combo and a score to deal with.
    engine.handle(HeadDir::right, t + 0.1);
    engine.hitHazard(counterId(900));
    EXPECT_EQ(engine.phase(), RunPhase::gameOver);
    EXPECT_EQ(engine.gameOverReason(), OverReason::hazardCollision);
    EXPECT_EQ(engine.fuel(), 0);
    EXPECT_EQ(engine.combo(), 0);
    // A hit empties fuel and stability outright instead of taking a share, and its reason is the
    // collision, not the empty tank.
    EXPECT_EQ(engine.stability(), 0);
    EXPECT_EQ(engine.lastScoreDelta(), 0);
    EXPECT_EQ(engine.score(), 110) << "the score is kept";
    EXPECT_FALSE(engine.pendingDirection());
    EXPECT_EQ(engine.consumedHazardIDs(), std::set{counterId(900)});

    // Neither the same hazard nor a new one may change a run that is already over.
    const StarshipRunEngine over = engine;
    engine.hitHazard(counterId(900));
    engine.hitHazard(counterId(901));
    expectUnchanged(engine, over, "hits after the end");

    // Finished and paused runs end too; an id charged before is not charged again.
    StarshipRunEngine finished({}, 90, 0.6, counterIds());
    // A hit turns even a finished run into gameOver, so finished is not a final phase as far as
    // hazards are concerned.
    finished.hitHazard(counterId(1));
    EXPECT_EQ(finished.phase(), RunPhase::gameOver);
    EXPECT_EQ(finished.gameOverReason(), OverReason::hazardCollision);

    StarshipRunEngine paused = newRun();
    paused.handleTrackingLost();
    // A tracking pause holds back fuel drain and steering but not a hazard hit.
    paused.hitHazard(counterId(1));
    EXPECT_EQ(paused.phase(), RunPhase::gameOver);
}

TEST(StarshipRunEngine, TrackingPauses)
{
    // Two losses, then a restore: back to running, the input cleared, the pause drained nothing.
    StarshipRunEngine engine = newRun();
    engine.handle(HeadDir::left, 1.0);
    engine.handleTrackingLost();
    EXPECT_EQ(engine.phase(), RunPhase::pausedForTrackingLoss);
    EXPECT_EQ(engine.phaseBeforeTrackingLoss(), RunPhase::running);
    EXPECT_FALSE(engine.pendingDirection());
    engine.handleTrackingLost();
    // The second loss must not store the pause itself as the phase to return to, or a restore
    // would lead back into the pause.
    EXPECT_EQ(engine.phaseBeforeTrackingLoss(), RunPhase::running);
    // At 0.6 per second this would take 60 units from a running engine. The two left readings that
    // follow, a second apart, would commit a direction.
    engine.tick(100);
    engine.handle(HeadDir::left, 2.0);
    engine.handle(HeadDir::left, 3.0);
    EXPECT_EQ(engine.fuel(), 90);
    EXPECT_FALSE(engine.pendingDirection());
    engine.handleTrackingRestored();
    EXPECT_EQ(engine.phase(), RunPhase::running);
    // The remembered phase is dropped once used, so a later restore without a loss has nothing to
    // go back to.
    EXPECT_FALSE(engine.phaseBeforeTrackingLoss());

    // gameOver is kept through a loss and a restore, with its reason.
    StarshipRunEngine over = newRun(0);
    // A run that is already over can be paused too. The pause remembers gameOver and hands it
    // back, while the reason stays where it is.
    over.handleTrackingLost();
    EXPECT_EQ(over.phase(), RunPhase::pausedForTrackingLoss);
    over.handleTrackingRestored();
    EXPECT_EQ(over.phase(), RunPhase::gameOver);
    EXPECT_EQ(over.gameOverReason(), OverReason::fuelDepleted);

    // A finished run comes back finished.
    StarshipRunEngine finished({}, 90, 0.6, counterIds());
    finished.handleTrackingLost();
    finished.handleTrackingRestored();
    EXPECT_EQ(finished.phase(), RunPhase::finished);
}

TEST(StarshipRunEngine, ARestoreNeverRevivesAnEndedRun)
{
    // A hazard hit during the pause: the run stays over when tracking comes back.
    StarshipRunEngine hit = newRun();
    hit.handleTrackingLost();
    // The hit has to forget the phase remembered at the loss. That phase was running, and the
    // restore below would otherwise bring it back with no fuel.
    hit.hitHazard(counterId(900));
    hit.handleTrackingRestored();
    EXPECT_EQ(hit.phase(), RunPhase::gameOver);
    EXPECT_EQ(hit.gameOverReason(), OverReason::hazardCollision);
    EXPECT_EQ(hit.fuel(), 0);
    EXPECT_FALSE(hit.phaseBeforeTrackingLoss()) << "the remembered phase is forgotten";

    // A stray restore after a fatal miss (the index still on the missed supply) changes nothing.
    StarshipRunEngine missed = newRun(22);
    missed.missCurrentSupply(22);
    // A supply is still current after the fatal miss, so the presence of one cannot be used to
    // decide whether a run may go on.
    ASSERT_TRUE(missed.currentSupply());
    const StarshipRunEngine before = missed;
    missed.handleTrackingRestored();
    expectUnchanged(missed, before, "restore without a loss");

    // Nor does a stray restore of a running run.
    StarshipRunEngine running = newRun();
    // A pending hold makes the check sharper: a real restore follows a cleared input, but a stray
    // one has to leave the hold alone.
    running.handle(HeadDir::left, 1.0);
    const StarshipRunEngine runningBefore = running;
    running.handleTrackingRestored();
    expectUnchanged(running, runningBefore, "restore while running");
}

TEST(StarshipSupplyPalette, ColoursOfTheKinds)
{
    using StarshipSupplyPalette::Colors;
    // Each entry lists core, glow and score colour in that order. The score colour repeats the
    // core for fuel and energy, and the glow for life support.
    const std::pair<Kind, Colors> table[] = {
        {Kind::fuel, {{0.10, 0.78, 0.38}, {0.18, 0.90, 0.70}, {0.10, 0.78, 0.38}}},
        {Kind::lifeSupport, {{0.20, 0.48, 0.95}, {0.24, 0.72, 1.00}, {0.24, 0.72, 1.00}}},
        {Kind::energy, {{0.96, 0.84, 0.20}, {0.40, 0.88, 0.92}, {0.96, 0.84, 0.20}}},
    };
    for (const auto &[kind, colors] : table) {
        EXPECT_EQ(StarshipSupplyPalette::colors(kind), colors) << rawValue(kind);
        // Each colour of each kind must stay outside the warning range, so a change to the palette
        // that drifts into red fails here.
        for (const StarshipRGBColor &color : {colors.core, colors.glow, colors.score})
            EXPECT_FALSE(StarshipSupplyPalette::isWarningRed(color)) << rawValue(kind);
    }
}

TEST(StarshipSupplyPalette, WarningRedBoundsAreInclusive)
{
    // The test needs red of at least 0.72, green of at most 0.62 and blue of at most 0.65, all at
    // once. The first row sits on all three limits; the three false rows after the pure red each
    // cross one limit by 0.001. NaN fails because comparisons with it are false.
    const std::pair<StarshipRGBColor, bool> table[] = {
        {{0.72, 0.62, 0.65}, true}, {{1.0, 0.0, 0.0}, true},     {{0.719, 0.62, 0.65}, false},
        {{0.72, 0.621, 0.65}, false}, {{0.72, 0.62, 0.651}, false}, {{kNaN, 0, 0}, false},
    };
    for (const auto &[color, isRed] : table)
        EXPECT_EQ(StarshipSupplyPalette::isWarningRed(color), isRed)
            << color.red << ", " << color.green << ", " << color.blue;
}

TEST(StarshipSupplyKind, RawValues)
{
    // Comparing with a std::array fixes the number of kinds as well as their order, so a new kind
    // has to be added here.
    EXPECT_EQ(allCases<Kind>(), (std::array{Kind::fuel, Kind::lifeSupport, Kind::energy}));
    for (const auto &[kind, raw] : {std::pair{Kind::fuel, "fuel"}, {Kind::lifeSupport, "lifeSupport"},
                                    {Kind::energy, "energy"}}) {
        EXPECT_EQ(rawValue(kind), raw);
        EXPECT_EQ(fromRawValue<Kind>(raw), kind);
    }
    // Wrong capitals and unknown words both give an empty result; there is no default kind.
    EXPECT_FALSE(fromRawValue<Kind>("Fuel"));
    EXPECT_FALSE(fromRawValue<Kind>("oxygen"));
}

TEST(StarshipHazardThreatEvaluator, ImminentCollisions)
{
    using V = StarshipHazardThreatEvaluator::Vector3;
    // A hazard is imminent when it lies within the look-ahead in front and within the reach to the
    // side. The look-ahead is speed × lead, 5 × 4 = 20, and both of its ends count: z = 0 and z =
    // -20 are in, a millionth beyond either is out.
    struct Case
    {
        const char *name;
        V hazard;
        // The reach is the sum of both radii and the margin, held against the straight-line
        // distance in x and y together. An offset of (3, 4) is 5 away: a margin of 2 reaches it
        // with 1 + 2 + 2, a margin of 1.999 does not. A negative margin is raised to 0, so it
        // cannot shrink the reach below the radii.
        double playerRadius, hazardRadius, speed, lead, margin;
        bool imminent;
    };
    // The player at the origin flies toward -z; reach across is 1 + 2 + 0.75 = 3.75, look-ahead 20.
    const Case cases[] = {
        {"straight ahead", {0, 0, -10}, 1, 2, 5, 4, 0.75, true},
        {"level with the ship", {0, 0, 0}, 1, 2, 5, 4, 0.75, true},
        {"at the look-ahead", {0, 0, -20}, 1, 2, 5, 4, 0.75, true},
        {"beyond it", {0, 0, -20.000001}, 1, 2, 5, 4, 0.75, false},
        {"behind", {0, 0, 0.000001}, 1, 2, 5, 4, 0.75, false},
        {"at the reach across", {3.75, 0, -10}, 1, 2, 5, 4, 0.75, true},
        {"past the reach across", {0, -3.76, -10}, 1, 2, 5, 4, 0.75, false},
        {"3-4-5 at the reach", {3, 4, -10}, 1, 2, 5, 4, 2, true},
        {"3-4-5 past it", {3, 4, -10}, 1, 2, 5, 4, 1.999, false},
        {"negative margin counts as 0", {3, 0, -10}, 1, 2, 5, 4, -5, true},
        {"negative margin, past the radii", {3.01, 0, -10}, 1, 2, 5, 4, -5, false},
        {"no speed", {0, 0, -10}, 1, 2, 0, 4, 0.75, false},
        {"no lead time", {0, 0, -10}, 1, 2, 5, 0, 0.75, false},
        {"negative player radius", {0, 0, -10}, -1, 2, 5, 4, 0.75, false},
        {"negative hazard radius", {0, 0, -10}, 1, -2, 5, 4, 0.75, false},
        {"zero radii", {0, 0, -10}, 0, 0, 5, 4, 0, true},
        {"not a number", {kNaN, 0, -10}, 1, 2, 5, 4, 0.75, false},
    };
    // Unusable input gives false rather than an error: no speed, no lead time, a negative radius
    // or NaN. Radii of zero are valid, and a hazard straight ahead then still counts at distance
    // 0.
    for (const Case &c : cases)
        EXPECT_EQ(StarshipHazardThreatEvaluator::isCollisionImminent(V{}, c.hazard, c.playerRadius, c.hazardRadius,
                                                                      c.speed, c.lead, c.margin),
                  c.imminent)
            << c.name;
}

} // namespace
