// The diagnostics poller over a ready bridge on a scripted page: what a poll keeps and reports, its
// counters and once-per-run failures, and its loop across start, stop, suspend and resume.
#include "StarshipBridgeTestSupport.h"
#include "starship/StarshipWebDiagnosticsPoller.h"

namespace {
using Poller = StarshipWebDiagnosticsPoller;

class StarshipWebDiagnosticsPollerTest : public StarshipBridgeFixture
{
public:
    void SetUp() override
    {
        prepareReady();
        // No pause between polls: the next one waits only for the page's answer.
        poller = std::make_unique<Poller>(*bridge, 0, [this] { return now; }, &recorder);
        poller->onPoll = [this](const Poller::PollResult &result) { polls << result; };
        poller->onPollFailure = [this](const QString &failure) { failures << failure; };
        poller->onContextLost = [this] { ++contextLosses; };
    }

    // Waits for the poller's next call and answers it.
    void answerNext(const QJsonValue &page)
    {
        ASSERT_TRUE(processUntil([&] { return host.hasCall(diagnosticsCall); }));
        host.answer(diagnosticsCall, page);
    }
    void failNext(const QString &error)
    {
        ASSERT_TRUE(processUntil([&] { return host.hasCall(diagnosticsCall); }));
        host.throwError(diagnosticsCall, error);
    }
    std::size_t waitingCalls() const
    {
        return std::count_if(host.calls.begin(), host.calls.end(), [](const auto &call) { return call.calls(diagnosticsCall); });
    }

    static QJsonObject page(std::int64_t frameCount, bool contextLost = false)
    {
        return {{"protocolVersion", 1},
                {"frameCount", qint64(frameCount)},
                {"longFrameCount", 1},
                {"contextLost", contextLost},
                {"frameIntervalMillis", 16.5}};
    }

    std::unique_ptr<Poller> poller;
    QList<Poller::PollResult> polls;
    QStringList failures;
    int contextLosses = 0;
};

TEST_F(StarshipWebDiagnosticsPollerTest, APollKeepsTheAnswerAndReportsIt)
{
    poller->start();
    poller->start();
    EXPECT_EQ(waitingCalls(), 1u);
    now = 120;
    host.answer(diagnosticsCall, QJsonObject{{"protocolVersion", 1}, {"sequence", 4}, {"rendererPhase", "Running"},
                                             {"cameraMode", "free"}, {"frameCount", 30}, {"lastSyncAtMs", 99.5},
                                             {"camera", QJsonObject{{"mode", "free"}, {"x", 1}, {"y", 2}, {"z", 3}}}});
    const Poller::PollResult expected{.polledAt = 120,
                                      .sequence = 4,
                                      .rendererPhase = "Running",
                                      .cameraMode = "free",
                                      .frameCount = 30,
                                      .frameIntervalMillis = std::nullopt,
                                      .longFrameCount = 0,
                                      .contextLost = false,
                                      .lastSyncAtMs = 99.5,
                                      .cameraPose = Poller::CameraPose{"free", 1, 2, 3}};
    EXPECT_EQ(poller->lastResult(), expected);
    EXPECT_EQ(polls, QList<Poller::PollResult>{expected});
    EXPECT_EQ(poller->pollCount(), 1);
    EXPECT_EQ(recorder.count(Event::diagnosticsPolled), 1);

    // Lost contexts are reported on every poll that finds one.
    answerNext(page(40, true));
    answerNext(page(50, true));
    answerNext(page(60, true));
    EXPECT_EQ(contextLosses, 3);
    EXPECT_EQ(poller->pollCount(), 4);
    EXPECT_EQ(poller->lastResult()->longFrameCount, 1);
    // The recorder counts a loss once per change to lost.
    EXPECT_EQ(recorder.count(Event::webGLContextLost), 1);
}

TEST_F(StarshipWebDiagnosticsPollerTest, FailuresAreCountedAndReportedOncePerRun)
{
    poller->start();
    failNext("Error: first");
    failNext("Error: second");
    answerNext(page(1));
    failNext("Error: third");
    EXPECT_EQ(poller->failureCount(), 3);
    EXPECT_EQ(poller->pollCount(), 1);
    EXPECT_EQ(failures, (QStringList{"Error: first", "Error: third"}));
    // A failed poll does not end the loop.
    EXPECT_TRUE(processUntil([&] { return host.hasCall(diagnosticsCall); }));

    // A protocol breach is a failed poll, not a failed bridge.
    answerNext(QJsonObject{{"protocolVersion", 2}});
    EXPECT_EQ(poller->failureCount(), 4);
    EXPECT_EQ(bridge->state(), State{State::Kind::ready});
}

TEST_F(StarshipWebDiagnosticsPollerTest, SuspendHoldsTheLoopAndDropsLateAnswers)
{
    // Never started: suspended and resumed, it stays idle; start() while suspended does nothing.
    poller->suspend();
    poller->start();
    runTimers(50);
    EXPECT_EQ(waitingCalls(), 0u);
    poller->resume();
    runTimers(50);
    EXPECT_EQ(waitingCalls(), 0u);
    EXPECT_FALSE(poller->isRunning());

    poller->start();
    answerNext(page(1));
    ASSERT_TRUE(processUntil([&] { return host.hasCall(diagnosticsCall); }));
    poller->suspend();
    EXPECT_TRUE(poller->isSuspended());
    host.answer(diagnosticsCall, page(2));
    host.calls.clear();
    EXPECT_EQ(poller->pollCount(), 1);
    EXPECT_EQ(poller->lastResult()->frameCount, 1);
    runTimers(50);
    EXPECT_EQ(waitingCalls(), 0u);

    // Resumed, the loop polls again at once.
    poller->resume();
    EXPECT_EQ(waitingCalls(), 1u);
    answerNext(page(3));
    EXPECT_EQ(poller->lastResult()->frameCount, 3);

    // Stopped while suspended: it stays suspended and does not restart on resume.
    poller->suspend();
    poller->stop();
    poller->resume();
    runTimers(50);
    host.calls.clear();
    runTimers(50);
    EXPECT_EQ(waitingCalls(), 0u);
    EXPECT_FALSE(poller->isRunning());
}
} // namespace
