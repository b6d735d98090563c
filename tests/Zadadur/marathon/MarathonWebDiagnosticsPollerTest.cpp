/*
 * Drives the diagnostics poller against a source that answers only when told to, under a clock
 * that moves only when a test sets it. Each test starts the poller, runs the event loop until a
 * request reaches the source, answers it, and then checks the counters, the last result and the
 * callbacks. An answer gets to the poller through the completion it handed over with its request,
 * so the test decides how long a poll stays in flight.
 */
#include "marathon/MarathonWebDiagnosticsPoller.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

namespace {
using Poller = MarathonWebDiagnosticsPoller;
using PollerSource = MarathonDiagnosticsSource;

// A bridge that holds each diagnostics request until the test answers it.
class FakeDiagnosticsSource : public PollerSource
{
public:
    void diagnostics(DiagnosticsCompletion completion) override
    {
        // Counts the requests made, answered or not, so a poll too many shows up even while an
        // earlier one is still pending.
        ++requests;
        pending.push_back(std::move(completion));
    }
    bool answer(const DiagnosticsResult &result)
    {
        if (pending.empty())
            return false;
        // The completion leaves the queue before it runs, so a request made from inside it joins
        // the queue without disturbing the one being answered.
        const DiagnosticsCompletion completion = std::move(pending.front());
        pending.pop_front();
        completion(result);
        return true;
    }
    // Only the two optional readings vary. Left empty, they show what the poller puts in their
    // place.
    static DiagnosticsResult page(std::optional<bool> contextLost = std::nullopt,
                                  std::optional<std::int64_t> longFrames = std::nullopt)
    {
        return {Diagnostics{.sequence = 4,
                            .rendererPhase = QStringLiteral("Running"),
                            .running = true,
                            .frameCount = 120,
                            .webGLContextLost = contextLost,
                            .frameIntervalMillis = 16.5,
                            .longFrameCount = longFrames,
                            .lastSyncAtMs = 900},
                {}};
    }
    static DiagnosticsResult failure(const char *text) { return {std::nullopt, QString::fromLatin1(text)}; }

    int requests = 0;
    std::deque<DiagnosticsCompletion> pending;
};

class MarathonWebDiagnosticsPollerTest : public testing::Test
{
protected:
    // Waits for a total, not for a new request: if two were already made, waitForRequest(2)
    // succeeds at once.
    bool waitForRequest(int count) { return QTest::qWaitFor([&] { return source.requests >= count; }, 20000); }
    // Runs the main thread until a timer started now for a few poll intervals has fired: a poll planned
    // meanwhile, due earlier, would have come before it.
    bool letPollIntervalsPass()
    {
        bool passed = false;
        QTimer::singleShot(int(3 * poller.intervalSeconds() * 1000), Qt::PreciseTimer, [&passed] { passed = true; });
        return QTest::qWaitFor([&] { return passed; }, 20000);
    }

    // Comes before the recorder and the poller because their clocks read it; members are destroyed
    // in reverse order, so it also outlives them.
    double now = 50;
    MarathonPerformanceRecorder recorder{true, 600, 0, [this] { return now; }};
    FakeDiagnosticsSource source;
    Poller poller{source, 0.01, recorder, [this] { return now; }};
};

TEST_F(MarathonWebDiagnosticsPollerTest, PollsOneAtATimeAndKeepsTheLatestAnswer)
{
    poller.start();
    // A second start must not begin a second loop, or two requests would be pending after the wait
    // below.
    poller.start();
    ASSERT_TRUE(waitForRequest(1));
    ASSERT_TRUE(letPollIntervalsPass());
    EXPECT_EQ(source.requests, 1) << "no poll while one is in flight";
    ASSERT_TRUE(source.answer(FakeDiagnosticsSource::page(std::nullopt, 3)));
    EXPECT_EQ(poller.pollCount(), 1);
    EXPECT_EQ(recorder.count(MarathonPerformanceRecorder::Event::diagnosticsPolled), 1);
    // polledAt is the fixture's clock, 50, and contextLost is false although the answer left it
    // empty.
    EXPECT_EQ(poller.lastResult(), (Poller::PollResult{.polledAt = 50,
                                                        .sequence = 4,
                                                        .rendererPhase = QStringLiteral("Running"),
                                                        .running = true,
                                                        .frameCount = 120,
                                                        .frameIntervalMillis = 16.5,
                                                        .longFrameCount = 3,
                                                        .contextLost = false,
                                                        .lastSyncAtMs = 900}));
    ASSERT_TRUE(waitForRequest(2)) << "the next poll follows the interval";
    // Two seconds later the page has drawn 240 frames instead of 120, which gives the 60 frames
    // per second expected below.
    now = 52;
    FakeDiagnosticsSource::DiagnosticsResult later = FakeDiagnosticsSource::page();
    later.diagnostics->frameCount = 240;
    ASSERT_TRUE(source.answer(later));
    // A missing count reads as 0; the 3 of the earlier answer isn't carried over.
    EXPECT_EQ(poller.lastResult()->longFrameCount, 0);
    EXPECT_EQ(recorder.renderedFramesPerSecond(), std::optional(60.0)) << "the frames drawn between the polls";

    // A stop drops the reply in flight; a new start polls again at once.
    ASSERT_TRUE(waitForRequest(3));
    poller.stop();
    // The source still holds the completion, so the answer is delivered, yet pollCount stays at 2
    // and no fourth request follows.
    ASSERT_TRUE(source.answer(FakeDiagnosticsSource::page()));
    EXPECT_EQ(poller.pollCount(), 2);
    ASSERT_TRUE(letPollIntervalsPass());
    EXPECT_EQ(source.requests, 3);
    poller.start();
    ASSERT_TRUE(waitForRequest(4));
}

TEST_F(MarathonWebDiagnosticsPollerTest, ARunOfFailuresIsReportedOnce)
{
    QStringList failures;
    poller.onPollFailure = [&](const QString &error) { failures << error; };
    poller.start();
    // The first three failures are one run, reported with its first text even though the text
    // changes to busy. The good page ends the run, so the last failure is reported again, while
    // failureCount takes in all four.
    const FakeDiagnosticsSource::DiagnosticsResult answers[] = {
        FakeDiagnosticsSource::failure("invalidState(\"diagnostics requires ready state, got loading\")"),
        FakeDiagnosticsSource::failure("Error: busy"),
        FakeDiagnosticsSource::failure("Error: busy"),
        FakeDiagnosticsSource::page(),
        FakeDiagnosticsSource::failure("Error: again"),
    };
    int request = 0;
    for (const auto &answer : answers) {
        // Polling goes on after a failure: the loop gets through only if another request follows
        // each failed one.
        ASSERT_TRUE(waitForRequest(++request));
        ASSERT_TRUE(source.answer(answer));
    }
    EXPECT_EQ(poller.failureCount(), 4);
    EXPECT_EQ(poller.pollCount(), 1);
    EXPECT_EQ(failures, (QStringList{"invalidState(\"diagnostics requires ready state, got loading\")", "Error: again"}));
    EXPECT_TRUE(poller.lastResult()) << "a failure keeps the last good answer";
}

TEST_F(MarathonWebDiagnosticsPollerTest, EveryLostContextIsReported)
{
    int losses = 0;
    poller.onContextLost = [&] { ++losses; };
    poller.start();
    for (int request = 1; request <= 3; ++request) {
        ASSERT_TRUE(waitForRequest(request));
        // The context is lost in answers 1 and 2 and intact in answer 3. Unlike failures, repeated
        // losses aren't folded into one report, and such an answer still counts as a good poll.
        ASSERT_TRUE(source.answer(FakeDiagnosticsSource::page(request < 3)));
    }
    EXPECT_EQ(losses, 2);
    EXPECT_EQ(poller.pollCount(), 3);
    EXPECT_EQ(poller.failureCount(), 0);
}

TEST_F(MarathonWebDiagnosticsPollerTest, DestroyingThePollerEndsItsLoop)
{
    auto shortLived = std::make_unique<Poller>(source, 0.01, recorder, [this] { return now; });
    shortLived->start();
    ASSERT_TRUE(waitForRequest(1));
    // The source outlives this poller and keeps its completion, so the answer below runs a
    // callback whose poller is gone. It must leave the dead object alone and plan no further poll.
    shortLived.reset();
    EXPECT_TRUE(source.answer(FakeDiagnosticsSource::page(true)));
    ASSERT_TRUE(letPollIntervalsPass());
    EXPECT_EQ(source.requests, 1);
}
} // namespace
