#include "starship/StarshipRenderLifecycleState.h"
#include "StarshipTestSupport.h"

#include <gtest/gtest.h>

namespace {
using Lifecycle = StarshipRenderLifecycleState;
using Readiness = Lifecycle::ControlReadiness;
using Phase = StarshipRunEngine::Phase;

struct PhaseCase
{
    const char *name;
    Lifecycle lifecycle;
    const char *expected;
};

void PrintTo(const PhaseCase &c, std::ostream *out)
{
    *out << c.name;
}

class RendererPhaseTest : public testing::TestWithParam<PhaseCase>
{
};

// The rules are tried in order; each row pits one rule against the ones below it.
const PhaseCase phaseCases[] = {
    {"noSessionBeatsGameOver",
     {.isSessionActive = false, .isTracking = true, .isUserPaused = true, .isGameOver = true,
      .isRendererWaiting = true, .controlReadiness = Readiness::waitingForCamera, .enginePhase = Phase::gameOver},
     "Inactive"},
    {"gameOverBeatsPauseAndRendererWait",
     {.isSessionActive = true, .isUserPaused = true, .isGameOver = true, .isRendererWaiting = true},
     "GameOver"},
    {"engineGameOverWithoutTheFlag", {.isSessionActive = true, .isTracking = true, .enginePhase = Phase::gameOver},
     "GameOver"},
    {"finishedBeatsUserPause", {.isSessionActive = true, .isUserPaused = true, .enginePhase = Phase::finished},
     "Finished"},
    {"userPauseBeatsRendererWait", {.isSessionActive = true, .isUserPaused = true, .isRendererWaiting = true},
     "UserPaused"},
    {"rendererWaitBeatsCameraWait",
     {.isSessionActive = true, .isRendererWaiting = true, .controlReadiness = Readiness::waitingForCamera},
     "WaitingForRenderer"},
    {"airPodsWaitBeatsTrackingLoss",
     {.isSessionActive = true, .controlReadiness = Readiness::waitingForAirPods,
      .enginePhase = Phase::pausedForTrackingLoss},
     "WaitingForAirPods"},
    {"cameraWaitWhileTracked",
     {.isSessionActive = true, .isTracking = true, .controlReadiness = Readiness::waitingForCamera},
     "WaitingForCamera"},
    {"trackingLossWhenReady", {.isSessionActive = true, .enginePhase = Phase::pausedForTrackingLoss},
     "TrackingLost"},
    {"runningAndTracked", {.isSessionActive = true, .isTracking = true, .enginePhase = Phase::running}, "Running"},
    {"runningUntracked", {.isSessionActive = true, .isTracking = false, .enginePhase = Phase::running},
     "Suspended"},
    {"calibratingReadyAndTracked", {.isSessionActive = true, .isTracking = true, .enginePhase = Phase::calibrating},
     "Suspended"},
    {"launchingReadyAndTracked", {.isSessionActive = true, .isTracking = true, .enginePhase = Phase::launching},
     "Suspended"},
};

TEST_P(RendererPhaseTest, FirstRuleThatHoldsNamesThePhase)
{
    const PhaseCase &c = GetParam();
    EXPECT_EQ(QString(c.lifecycle.rendererPhase()), QLatin1String(c.expected));
    EXPECT_EQ(c.lifecycle.isRendererRunning(), QLatin1String(c.expected) == QLatin1String("Running"));
}

INSTANTIATE_TEST_SUITE_P(Rules, RendererPhaseTest, testing::ValuesIn(phaseCases),
                         [](const testing::TestParamInfo<PhaseCase> &info) { return std::string(info.param.name); });

TEST(StarshipRenderLifecycleStateTest, PresetsAreTheInactiveAndTheRunningSession)
{
    EXPECT_EQ(Lifecycle::inactiveSession().rendererPhase(), Lifecycle::phaseInactive);
    EXPECT_FALSE(Lifecycle::inactiveSession().isRendererRunning());
    EXPECT_EQ(Lifecycle::runningSession().rendererPhase(), Lifecycle::phaseRunning);
    EXPECT_TRUE(Lifecycle::runningSession().isRendererRunning());
    EXPECT_EQ(Lifecycle::runningSession(),
              (Lifecycle{.isSessionActive = true, .isTracking = true, .isUserPaused = false, .isGameOver = false,
                         .isRendererWaiting = false, .controlReadiness = Readiness::ready,
                         .enginePhase = Phase::running}));
}

TEST(StarshipRenderLifecycleStateTest, EqualOnlyWhenEveryFieldIs)
{
    Lifecycle untracked = Lifecycle::runningSession();
    untracked.isTracking = false;
    EXPECT_NE(untracked, Lifecycle::runningSession());
    Lifecycle waiting = Lifecycle::runningSession();
    waiting.controlReadiness = Readiness::waitingForAirPods;
    EXPECT_NE(waiting, Lifecycle::runningSession());
    EXPECT_EQ(Lifecycle::runningSession(), Lifecycle::runningSession());
}

TEST(StarshipRenderLifecycleStateTest, EnginePhaseNamesInPhaseOrder)
{
    const std::pair<Phase, const char *> names[] = {
        {Phase::calibrating, "Calibrating"}, {Phase::launching, "Launching"},
        {Phase::running, "Running"},         {Phase::pausedForTrackingLoss, "PausedForTrackingLoss"},
        {Phase::finished, "Finished"},       {Phase::gameOver, "GameOver"},
    };
    for (const auto &[phase, name] : names) {
        const Lifecycle lifecycle{.enginePhase = phase};
        EXPECT_EQ(QString(lifecycle.enginePhaseName()), QLatin1String(name));
    }
}
} // namespace
