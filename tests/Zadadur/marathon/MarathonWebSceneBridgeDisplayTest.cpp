// The page bridge on the real game page view, with the small stand-in page in pages/ (copied beside
// the test): the ready message, a session reset, an acknowledged sync, diagnostics, and a sync the page
// refuses by a throw.
#include "QmlTestHarness.h"
#include "MarathonTestSupport.h"
#include "gamehost/GameWebView.h"
#include "marathon/MarathonWebSceneBridge.h"

#include <gtest/gtest.h>

namespace {
using Bridge = MarathonWebSceneBridge;
using Error = Bridge::Error;

// Joins the bridge to a real web view shown by a QML surface. Operations finish on the event loop,
// so a test starts one and waits for its completion or for a state change, while acknowledgements
// collect in m_acknowledged.
class MarathonWebSceneBridgeDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_host = std::make_shared<GameWebView>(
            std::make_shared<GameWebResourceLoader>(QStringLiteral(GAME_WEB_TEST_ROOT)), GameWebViewConfiguration::marathon());
        m_harness = std::make_unique<QmlTestHarness>();
        // A surface that fails to load ends SetUp here, and the test body is then skipped.
        // TearDown still runs, and resetting the null bridge pointer does nothing.
        ASSERT_NE(m_harness->load("gamehost/GameWebSurface.qml", {{"host", QVariant::fromValue(m_host.get())}}, {320, 240}),
                  nullptr);
        m_bridge = std::make_unique<Bridge>(m_host, std::nullopt, m_recorder);
        m_bridge->onRenderedSequence = [this](const Bridge::RenderedSequenceInfo &info) { m_acknowledged.push_back(info); };
    }

    void TearDown() override
    {
        // The bridge goes first, while the host it was given is still there for its shutdown.
        m_bridge.reset();
        // The surface goes before its host, which owns the profile.
        m_harness.reset();
        m_host.reset();
    }

    // Waits for the completion of an operation started with the given completion slot.
    std::optional<Error> await(std::optional<std::optional<Error>> &outcome)
    {
        // The outer optional is empty until the completion has run, the inner one is empty on
        // success. If the wait gives up, the caller gets a timeout error, so its comparison with
        // success fails as well.
        EXPECT_TRUE(m_harness->waitFor([&] { return outcome.has_value(); }, 30000));
        return outcome.value_or(Error{Error::Kind::timeout});
    }

    MarathonPerformanceRecorder m_recorder{true, 600, 0, [] { return 1.0; }};
    std::shared_ptr<GameWebView> m_host;
    std::unique_ptr<QmlTestHarness> m_harness;
    std::unique_ptr<Bridge> m_bridge;
    std::vector<Bridge::RenderedSequenceInfo> m_acknowledged;
};

TEST_F(MarathonWebSceneBridgeDisplayTest, ReadyResetAcknowledgedSyncAndAThrowingSync)
{
    std::optional<std::optional<Error>> prepared;
    m_bridge->prepare(30, [&](const std::optional<Error> &error) { prepared = error; });
    ASSERT_EQ(await(prepared), std::nullopt);
    ASSERT_EQ(m_bridge->state().kind, Bridge::State::Kind::ready);

    std::optional<std::optional<Error>> reset;
    m_bridge->reset("run-1-A", [&](const std::optional<Error> &error) { reset = error; });
    ASSERT_EQ(await(reset), std::nullopt);

    // The first sync of a session has sequence 0; the acknowledgement must name that number and
    // action 5.
    m_bridge->sync(testSnapshot({MarathonSegmentType::straight}), playingLifecycle(), 5);
    ASSERT_TRUE(m_harness->waitFor([&] { return !m_acknowledged.empty(); }, 30000));
    EXPECT_EQ(m_acknowledged[0].sessionId, "run-1-A");
    EXPECT_EQ(m_acknowledged[0].sequence, 0);
    EXPECT_EQ(m_acknowledged[0].actionId, 5);
    EXPECT_EQ(m_acknowledged[0].frameCount, 1);
    // Both times come from the page, and only their order is fixed; equal times pass.
    EXPECT_GE(m_acknowledged[0].renderSubmittedAtMs, m_acknowledged[0].syncReceivedAtMs);
    EXPECT_EQ(m_recorder.count(MarathonPerformanceRecorder::Event::renderedSequenceAck), 1);
    // The acknowledgement and the return of the sync call are separate events, so having the first
    // doesn't prove the second.
    ASSERT_TRUE(m_harness->waitFor([&] { return !m_bridge->isSyncInFlight(); }, 30000));

    std::optional<Bridge::DiagnosticsResult> diagnostics;
    m_bridge->diagnostics([&](const Bridge::DiagnosticsResult &result) { diagnostics = result; });
    ASSERT_TRUE(m_harness->waitFor([&] { return diagnostics.has_value(); }, 30000));
    ASSERT_TRUE(diagnostics->diagnostics) << diagnostics->errorDescription.toStdString();
    EXPECT_EQ(diagnostics->diagnostics->sequence, 0);
    EXPECT_EQ(diagnostics->diagnostics->renderer, "webgl");

    std::optional<std::optional<Error>> second;
    // A new session counts its sequences from 0 again, which is why the failure below names
    // sync(0) and not sync(1).
    m_bridge->reset("run-2-B", [&](const std::optional<Error> &error) { second = error; });
    ASSERT_EQ(await(second), std::nullopt);
    // The page throws on action -1, and the text of that throw ends up in the bridge's failure.
    m_bridge->sync(testSnapshot(), playingLifecycle(), -1);
    ASSERT_TRUE(m_harness->waitFor([&] { return m_bridge->state().kind == Bridge::State::Kind::failed; }, 30000));
    EXPECT_EQ(m_bridge->currentFailure(), "sync(0) failed: Error: refused action -1");
}
} // namespace
