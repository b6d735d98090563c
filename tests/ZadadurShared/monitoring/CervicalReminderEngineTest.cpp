/*
 * Runs CervicalReminderEngine along scripted timelines and compares the events it gives. track()
 * reports a change of posture and starts or stops a clock; evaluate() asks at a given time whether
 * the running clock has reached its threshold. A run of a harmful posture gives its event once,
 * and a new run is needed for the next one. Times are plain seconds handed in by the test, so no
 * real time passes.
 */
#include "monitoring/CervicalReminderEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using State = CervicalPostureState;
using Event = CervicalReminderEvent;
using Events = std::vector<CervicalReminderEvent>;

// One step of a timeline: a change of posture (track) or an observation (evaluate) at a time in
// seconds after t0, with the events an evaluation must give.
struct Step {
    enum Kind { track, evaluate } kind;
    State state;
    double at;
    // Left out of a row it stays empty, and an evaluate step then demands that nothing fires.
    // Track steps do not read it.
    Events expected = {};
};

struct Timeline {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    std::vector<Step> steps;
};

class ReminderTimeline : public ::testing::TestWithParam<Timeline>
{
};

TEST_P(ReminderTimeline, GivesEachEventOncePerRun)
{
    // One engine lives through the whole timeline, so each step builds on what the earlier ones
    // left. The large base matters: an engine that measured from zero instead of from the start of
    // the run would be past both thresholds at once.
    constexpr double t0 = 1'000'000;
    CervicalReminderEngine engine;
    for (const Step &step : GetParam().steps) {
        SCOPED_TRACE(::testing::Message() << "at +" << step.at << "s");
        if (step.kind == Step::track)
            engine.track(step.state, t0 + step.at);
        else
            EXPECT_EQ(engine.evaluate(step.state, t0 + step.at), step.expected);
        // At most one clock runs after any operation.
        EXPECT_FALSE(engine.moderateStart() && engine.severeStart());
    }
}

const State kModerate = State::lookingDownSlightly;
const State kSevere = State::cervicalSpineEmergency;
const State kStraight = State::lookingStraight(CervicalPostureState::StraightDirection::center);

// The default thresholds, 60 s and 10 s, are inclusive: 59.9 gives nothing, 60 fires. Evaluating a
// straight posture leaves a clock alone, only tracking one ends the run; that is why a run tracked
// anew at 62 fires at 122. Evaluating the other harmful posture does switch clocks. In the last
// timeline severe starts at 50, moderate starts over at 70 and is only 45 s old at 115, and severe
// starts over at 200, so nothing fires.
INSTANTIATE_TEST_SUITE_P(
    CervicalReminderEngine, ReminderTimeline,
    ::testing::Values(
        Timeline{"moderateAfterSixtySeconds",
                 {{Step::track, kModerate, 0},
                  {Step::evaluate, kModerate, 59.9},
                  {Step::evaluate, kModerate, 60, {Event::moderate}},
                  {Step::evaluate, kModerate, 120}}},
        Timeline{"severeStopsTheModerateClock",
                 {{Step::track, kModerate, 0},
                  {Step::track, kSevere, 30},
                  {Step::evaluate, kSevere, 39.99},
                  {Step::evaluate, kSevere, 40, {Event::severe}},
                  {Step::evaluate, kSevere, 100}}},
        Timeline{"evaluateStartsAMissingClock",
                 {{Step::evaluate, kSevere, 0}, {Step::evaluate, kSevere, 10, {Event::severe}}}},
        Timeline{"otherStatesLeaveTheClockRunning",
                 {{Step::track, kModerate, 0},
                  {Step::evaluate, kStraight, 30},
                  {Step::evaluate, kModerate, 60, {Event::moderate}}}},
        Timeline{"timeBeforeTheStartNeverFires",
                 {{Step::track, kModerate, 100},
                  {Step::evaluate, kModerate, 0},
                  {Step::evaluate, kModerate, 160, {Event::moderate}}}},
        Timeline{"notANumberNeverFires",
                 {{Step::track, kSevere, 0}, {Step::evaluate, kSevere, std::nan("")}, {Step::evaluate, kSevere, 10, {Event::severe}}}},
        Timeline{"aNewRunFiresAgain",
                 {{Step::track, kModerate, 0},
                  {Step::evaluate, kModerate, 60, {Event::moderate}},
                  {Step::track, kStraight, 61},
                  {Step::track, kModerate, 62},
                  {Step::evaluate, kModerate, 121},
                  {Step::evaluate, kModerate, 122, {Event::moderate}}}},
        Timeline{"trackingTheSameStateRestartsItsRun",
                 {{Step::track, kSevere, 0},
                  {Step::evaluate, kSevere, 10, {Event::severe}},
                  {Step::track, kSevere, 11},
                  {Step::evaluate, kSevere, 21, {Event::severe}}}},
        Timeline{"evaluatingTheOtherHarmfulStateSwitchesClocks",
                 {{Step::track, kModerate, 0},
                  {Step::evaluate, kSevere, 50},
                  {Step::evaluate, kModerate, 70},
                  {Step::evaluate, kModerate, 115},
                  {Step::evaluate, kSevere, 200}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CervicalReminderEngine, StartsIdleAndResetKeepsTheThresholds)
{
    // The moderate threshold comes first, then the severe one. Both are plain seconds, so swapped
    // arguments would still compile.
    CervicalReminderEngine engine(30, 5);
    EXPECT_EQ(engine.moderateThreshold(), 30);
    EXPECT_EQ(engine.severeThreshold(), 5);
    EXPECT_FALSE(engine.moderateStart() || engine.severeStart() || engine.moderateTriggered() || engine.severeTriggered());

    engine.track(State::lookingDownSlightly, 0);
    // A run may start at time 0 and still fire 30 s later, so 0 must not be taken to mean that no
    // clock runs.
    EXPECT_EQ(engine.moderateStart(), 0.0);
    EXPECT_EQ(engine.evaluate(State::lookingDownSlightly, 30), Events{Event::moderate});
    EXPECT_TRUE(engine.moderateTriggered());
    // Clears the running clock and the mark that the event was given, so the next harmful run
    // counts from its own start. The thresholds are configuration and stay.
    engine.reset();
    EXPECT_FALSE(engine.moderateStart() || engine.severeStart() || engine.moderateTriggered() || engine.severeTriggered());
    EXPECT_EQ(engine.moderateThreshold(), 30);
    EXPECT_EQ(engine.severeThreshold(), 5);

    CervicalReminderEngine defaults;
    EXPECT_EQ(defaults.moderateThreshold(), 60);
    EXPECT_EQ(defaults.severeThreshold(), 10);
}

} // namespace
