// The runner page's coordinator over a scripted bridge (the poller is the real one, asking that bridge)
// and the runner model on fakes: the first session at ready, tokens that change while the page loads or
// come back, a reset overtaken by a newer one or by a failure, which failure reaches the model, the
// tear-down, and the sync-rate argument.
#include "FakeMarathonPage.h"
#include "MarathonModelRig.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "marathon/MarathonRunnerWebSceneCoordinator.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <deque>

namespace {

using BridgingKind = MarathonSceneBridging::State::Kind;
using BridgingError = MarathonSceneBridging::Error;

// Answers nothing by itself: it holds each completion until the test calls becomeReady(),
// failPrepare() or finishReset(), so the test decides in which order the coordinator hears back.
class FakeBridge final : public MarathonSceneBridging
{
public:
    // A sync() call brings no session id, so sessionId is the session the fake had open when the
    // call came, and empty before the first reset has succeeded.
    struct Sync
    {
        QString sessionId;
        double distance = 0;
        std::optional<std::int64_t> actionId;
    };

    void setCallbacks(Callbacks given) override { callbacks = std::move(given); }
    // The timeout is only recorded; no clock runs, and a timeout happens when the test calls
    // failPrepare().
    void prepare(double timeoutSeconds, Completion completion) override
    {
        prepareTimeouts.push_back(timeoutSeconds);
        setState({BridgingKind::loading});
        pendingPrepare = std::move(completion);
    }
    // Resets queue up, so two can be under way at once. currentSession stays as it is until
    // finishReset() answers.
    void reset(const QString &sessionId, Completion completion) override
    {
        resets.push_back({sessionId, std::move(completion)});
    }
    void sync(const MarathonRunSnapshot &snapshot, const MarathonRenderLifecycleState &,
              std::optional<std::int64_t> actionId) override
    {
        syncs.push_back({currentSession, snapshot.distanceMeters, actionId});
    }
    void diagnostics(DiagnosticsCompletion completion) override { diagnosticsCalls.push_back(std::move(completion)); }
    State state() const override { return m_state; }
    // Only counts. Callbacks and held completions stay in place, so a test can still fire them
    // after the tear-down and check that nothing follows.
    void tearDown() override { ++tearDowns; }

    // Stores the state before it notifies, so a callback that asks state() sees the new value.
    void setState(const State &state)
    {
        m_state = state;
        if (callbacks.onStateChange)
            callbacks.onStateChange(state);
    }
    // Needs a prepare() still waiting. The state change goes out first and the completion second,
    // and the exchange empties pendingPrepare before the completion runs.
    void becomeReady()
    {
        setState({BridgingKind::ready});
        std::exchange(pendingPrepare, nullptr)(std::nullopt);
    }
    // Reports one failure twice: first as a state with the message, then as a timeout error to the
    // prepare completion. The coordinator has to pass on the first and drop the second.
    void failPrepare(const QString &message)
    {
        setState(State::failed(message));
        std::exchange(pendingPrepare, nullptr)(BridgingError{BridgingError::Kind::timeout});
    }
    // Answers the oldest reset still waiting.
    void finishReset(std::optional<BridgingError> error = std::nullopt)
    {
        // The entry leaves the queue before its completion runs, so a completion that asks for
        // another reset finds a consistent queue.
        auto [sessionId, completion] = std::move(resets.front());
        resets.pop_front();
        // Set before the completion, because a success can attach the sink and re-send a
        // submission at once, and that sync must be recorded under the new session. A failed reset
        // leaves the old session in place.
        if (!error)
            currentSession = sessionId;
        completion(error);
    }
    std::vector<QString> resetIds() const
    {
        std::vector<QString> ids;
        for (const auto &reset : resets)
            ids.push_back(reset.first);
        return ids;
    }

    Callbacks callbacks;
    std::vector<double> prepareTimeouts;
    Completion pendingPrepare;
    std::deque<std::pair<QString, Completion>> resets;
    std::vector<Sync> syncs;
    std::vector<DiagnosticsCompletion> diagnosticsCalls;
    QString currentSession;
    int tearDowns = 0;

private:
    State m_state;
};

// What the coordinator owns: it hands everything to the test's fake, which outlives the coordinator.
class BridgeHandle final : public MarathonSceneBridging
{
public:
    explicit BridgeHandle(std::shared_ptr<FakeBridge> fake) : m_fake(std::move(fake)) {}
    void setCallbacks(Callbacks callbacks) override { m_fake->setCallbacks(std::move(callbacks)); }
    void prepare(double timeoutSeconds, Completion completion) override
    {
        m_fake->prepare(timeoutSeconds, std::move(completion));
    }
    void reset(const QString &sessionId, Completion completion) override
    {
        m_fake->reset(sessionId, std::move(completion));
    }
    void sync(const MarathonRunSnapshot &snapshot, const MarathonRenderLifecycleState &lifecycle,
              std::optional<std::int64_t> actionId) override
    {
        m_fake->sync(snapshot, lifecycle, actionId);
    }
    void diagnostics(DiagnosticsCompletion completion) override { m_fake->diagnostics(std::move(completion)); }
    State state() const override { return m_fake->state(); }
    void tearDown() override { m_fake->tearDown(); }

private:
    std::shared_ptr<FakeBridge> m_fake;
};

// Joins the model rig to a coordinator built by open(). Tests drive the page's side through
// `bridge` and the model's side through the rig.
class MarathonRunnerWebSceneCoordinatorTest : public ::testing::Test, public MarathonModelRig
{
public: // the cases' steps reach in
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
        make();
        // Without a sink the publisher only keeps what it is given, until the coordinator attaches
        // its own.
        model->scenePublisher().setSink(nullptr);
    }
    void TearDown() override
    {
        // The coordinator goes while the model it was given still exists; events already queued
        // then run before the fixture's members are destroyed.
        coordinator.reset();
        pumpEvents();
    }

    // A coordinator whose page is being prepared.
    MarathonRunnerWebSceneCoordinator &open(QStringList arguments = {})
    {
        MarathonRunnerWebSceneCoordinator::Dependencies d;
        d.makePage = [this] { return page; };
        // Runs when the coordinator builds its bridge. It notes the sync rate, makes a new fake
        // and returns a handle, so the coordinator can destroy what it owns while the fake stays
        // reachable.
        d.makeBridge = [this](std::shared_ptr<GameWebPageHosting> given, std::optional<double> rate) {
            EXPECT_EQ(given, page);
            syncRate = rate;
            bridges.push_back(std::make_shared<FakeBridge>());
            bridge = bridges.back().get();
            return std::make_unique<BridgeHandle>(bridges.back());
        };
        d.arguments = std::move(arguments);
        // An hour between polls keeps repeated polls out of a test; what a test sees is the
        // request made when the poller starts.
        d.pollIntervalSeconds = 3600;
        d.recorder = &recorder;
        coordinator = std::make_unique<MarathonRunnerWebSceneCoordinator>(model.get(), std::move(d));
        EXPECT_EQ(coordinator->makeWebView(), nullptr); // no real web view for a fake page
        pumpEvents();
        return *coordinator;
    }

    // A new run: the model opens its next session.
    qint64 startRun()
    {
        model->startKeyboardDebug();
        // The token is handed over here by the fixture. The run has already started by then, so
        // its first submission can reach a sink that is still attached before updateSession()
        // detaches it.
        coordinator->updateSession(model->sceneSessionToken());
        return model->sceneSessionToken();
    }

    // Compares with the coordinator's own sink, so a publisher holding none or another one does
    // not count as attached.
    bool isAttached() const { return model->scenePublisher().sink() == coordinator->sceneSink(); }
    // poller() is null after the tear-down, hence the check before isRunning().
    bool isPolling() const { return coordinator->poller() && coordinator->poller()->isRunning(); }
    std::optional<QString> failure() const { return model->webRendererFailureReason(); }

    std::shared_ptr<FakeMarathonPage> page = std::make_shared<FakeMarathonPage>();
    // Shares ownership of every fake made, so `bridge`, which points to the newest, stays valid
    // after the coordinator has dropped its handle.
    std::vector<std::shared_ptr<FakeBridge>> bridges;
    FakeBridge *bridge = nullptr;
    std::optional<double> syncRate;
    std::unique_ptr<MarathonRunnerWebSceneCoordinator> coordinator;
};

// Token 0 means that no session exists yet: ready then attaches and polls at once, without a reset
// and without delivering the kept submission.
TEST_F(MarathonRunnerWebSceneCoordinatorTest, TokenZeroAtReadyAttachesWithoutResendingAndPolls)
{
    model->publishSceneSnapshot(); // a submission the publisher keeps
    open();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->prepareTimeouts, std::vector<double>{30});
    EXPECT_FALSE(isAttached());

    bridge->becomeReady();
    EXPECT_EQ(coordinator->lastSessionToken(), 0);
    EXPECT_TRUE(bridge->resets.empty());
    EXPECT_TRUE(isAttached());
    EXPECT_TRUE(bridge->syncs.empty()) << "nothing re-sent without a session";
    EXPECT_TRUE(isPolling());

    // The first run opens its session and re-sends the newest state once it is open.
    const qint64 token = startRun();
    ASSERT_EQ(bridge->resets.size(), 1u);
    // The id is "run-", the token and an upper-case UUID without braces.
    EXPECT_TRUE(QRegularExpression("^run-1-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
                    .match(bridge->resetIds().front())
                    .hasMatch())
        << bridge->resetIds().front().toStdString();
    EXPECT_EQ(token, 1);
    EXPECT_FALSE(isAttached()) << "detached while the session opens";
    // The sink was attached when the run began, so syncs may already be recorded. Counting from
    // here shows that opening the session adds exactly one.
    const std::size_t syncedBefore = bridge->syncs.size(); // the run's start, before its session
    bridge->finishReset();
    EXPECT_TRUE(isAttached());
    ASSERT_EQ(bridge->syncs.size(), syncedBefore + 1) << "the newest state, re-sent";
    EXPECT_EQ(bridge->syncs.back().sessionId, coordinator->sessionIDs().value(1));

    // Later submissions go straight through.
    GameKeyboardFrame forward;
    forward.held = {GameDebugKey::up};
    model->handleKeyboardFrame(forward);
    // Twenty ticks of 0.1 with the up key held move the runner forward, so the newest sync has a
    // distance above 0.
    for (int i = 0; i < 20; ++i) {
        now += 0.1;
        model->tick();
    }
    EXPECT_GT(bridge->syncs.size(), 1u);
    EXPECT_GT(bridge->syncs.back().distance, 0);
}

// Tokens 1 and 2 both arrive during loading. Only the newest is remembered, so ready leads to one
// reset, for 2, and no id is ever made for 1.
TEST_F(MarathonRunnerWebSceneCoordinatorTest, TokensWhileLoadingGiveOneResetForTheNewestOnceReady)
{
    open();
    startRun();
    startRun();
    EXPECT_EQ(coordinator->lastSessionToken(), 2);
    EXPECT_TRUE(bridge->resets.empty()) << "no reset while the page loads";

    bridge->becomeReady();
    ASSERT_EQ(bridge->resets.size(), 1u);
    EXPECT_TRUE(bridge->resetIds().front().startsWith("run-2-"));
    EXPECT_FALSE(coordinator->sessionIDs().contains(1));
    // Unlike the start with token 0, where ready is enough, a token already waiting makes its
    // reset part of the preparation, and polling waits for that reset too.
    EXPECT_FALSE(isPolling()) << "the poller starts with the first session";
    bridge->finishReset();
    EXPECT_TRUE(isAttached());
    EXPECT_TRUE(isPolling());
    // Two runs were submitted without a sink, but the publisher keeps just the latest submission,
    // so attaching delivers one.
    EXPECT_EQ(bridge->syncs.size(), 1u);
}

TEST_F(MarathonRunnerWebSceneCoordinatorTest, ARepeatedTokenIsIgnoredAndAReturningTokenKeepsItsSessionId)
{
    open();
    bridge->becomeReady();
    startRun();
    bridge->finishReset();
    const QString first = coordinator->sessionIDs().value(1);

    // The current token, zero and a negative one are all ignored: no reset is sent, the sink stays
    // attached and the last token remains 1.
    coordinator->updateSession(1);
    coordinator->updateSession(0);
    coordinator->updateSession(-4);
    EXPECT_TRUE(bridge->resets.empty());
    EXPECT_TRUE(isAttached());
    EXPECT_EQ(coordinator->lastSessionToken(), 1);

    coordinator->updateSession(2);
    bridge->finishReset();
    // Going back from 2 to 1 is a change, so it does cause a reset, though the number is lower.
    // The id comes from the stored map and equals the one first made for 1.
    coordinator->updateSession(1);
    ASSERT_EQ(bridge->resets.size(), 1u);
    EXPECT_EQ(bridge->resetIds().front(), first);
    EXPECT_NE(coordinator->sessionIDs().value(2), first);
}

TEST_F(MarathonRunnerWebSceneCoordinatorTest, ALateSuccessForAnOlderTokenAttachesNothing)
{
    open();
    bridge->becomeReady();
    coordinator->updateSession(2);
    coordinator->updateSession(3);
    ASSERT_EQ(bridge->resets.size(), 2u);

    // The fake answers the oldest first, so this success belongs to 2 while the newest token is 3.
    // Attaching now would send 3's states into 2's session.
    bridge->finishReset(); // token 2's, after 3 came
    EXPECT_FALSE(isAttached());
    EXPECT_TRUE(bridge->syncs.empty());
    bridge->finishReset();
    EXPECT_TRUE(isAttached());
    EXPECT_EQ(bridge->currentSession, coordinator->sessionIDs().value(3));
}

TEST_F(MarathonRunnerWebSceneCoordinatorTest, TheFirstFailureWinsAndACancelledWaitStaysSilent)
{
    // Each step takes the fixture as an argument because open() makes a new bridge for every case;
    // `t.bridge` is looked up when the step runs.
    struct Case
    {
        const char *name;
        std::function<void(MarathonRunnerWebSceneCoordinatorTest &)> fail;
        QString reason;
    };
    const BridgingError timeout{BridgingError::Kind::timeout};
    const std::vector<Case> cases{
        {"the bridge fails first; its own prepare error is dropped",
         [](auto &t) { t.bridge->failPrepare("timed out waiting for ready message after 30s"); },
         "timed out waiting for ready message after 30s"},
        {"a first reset that fails",
         [timeout](auto &t) {
             // The run starts before ready, so its reset belongs to the preparation and a failure
             // reads "prepare failed".
             t.startRun();
             t.bridge->becomeReady();
             t.bridge->finishReset(timeout);
         },
         "prepare failed: timeout"},
        {"a later reset that fails",
         [timeout](auto &t) {
             // Here ready came first, with token 0, and ended the preparation. The same error on a
             // reset after that reads "session reset failed".
             t.bridge->becomeReady();
             t.startRun();
             t.bridge->finishReset(timeout);
         },
         "session reset failed: timeout"},
        {"a lost WebGL context",
         [](auto &t) {
             t.bridge->becomeReady();
             // Lets the poller's first request reach the bridge, so that there is a diagnostics
             // completion to answer.
             pumpEvents();
             ASSERT_EQ(t.bridge->diagnosticsCalls.size(), 1u);
             MarathonDiagnosticsSource::Diagnostics lost;
             lost.webGLContextLost = true;
             t.bridge->diagnosticsCalls.back()({lost, {}});
         },
         "WebGL context lost"},
        {"the page's state fails, then the context is lost as well",
         [](auto &t) {
             t.bridge->becomeReady();
             // The state's message reaches the model first; the lost context reported next must
             // not replace it.
             t.bridge->setState(MarathonSceneBridging::State::failed("page error [render]: boom"));
             t.coordinator->reportRendererFailure("WebGL context lost");
         },
         "page error [render]: boom"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case, so that no failure reason is carried over from the one
        // before.
        make();
        open();
        c.fail(*this);
        EXPECT_EQ(failure(), c.reason);
        EXPECT_FALSE(isAttached());
        EXPECT_FALSE(isPolling());
        EXPECT_FALSE(model->isSessionActive()) << "the model stops its run";
    }

    // Waits cut short by a newer token or by the tear-down report nothing when they fail afterwards.
    make();
    open();
    bridge->becomeReady();
    coordinator->updateSession(1);
    coordinator->updateSession(2);
    // Fails the reset of token 1, which token 2 has replaced. The reset of token 2 is still
    // waiting and fails below, after the tear-down.
    bridge->finishReset(timeout);
    EXPECT_EQ(failure(), std::nullopt);
    coordinator->tearDown();
    bridge->finishReset(timeout);
    EXPECT_EQ(failure(), std::nullopt);

    make();
    open();
    coordinator->tearDown();
    // Sends both the failed state and the prepare error to a coordinator that is already torn
    // down; neither may reach the model.
    bridge->failPrepare("late");
    EXPECT_EQ(failure(), std::nullopt);
}

TEST_F(MarathonRunnerWebSceneCoordinatorTest, AResetThatReturnsAfterAFailureRevivesNothing)
{
    // The bridge drops the work of a failed generation: its reset comes back as a success.
    for (const bool duringPreparation : {true, false}) {
        SCOPED_TRACE(duringPreparation ? "first reset" : "later reset");
        make();
        open();
        if (duringPreparation) {
            startRun();
            bridge->becomeReady();
        } else {
            bridge->becomeReady();
            startRun();
        }
        // The failure comes before the reset's answer. In the later-reset round polling had
        // already begun at ready, so the check below also shows that the failure stopped it.
        bridge->setState(MarathonSceneBridging::State::failed("sync(3) failed: boom"));
        bridge->finishReset();
        EXPECT_EQ(failure(), "sync(3) failed: boom");
        EXPECT_FALSE(isAttached());
        EXPECT_FALSE(isPolling());
    }
}

TEST_F(MarathonRunnerWebSceneCoordinatorTest, TearingDownTwiceDoesTheWorkOnceAndSilencesEverything)
{
    open();
    bridge->becomeReady();
    startRun();
    bridge->finishReset();
    ASSERT_TRUE(isAttached());

    coordinator->tearDown();
    EXPECT_TRUE(coordinator->isTornDown());
    EXPECT_EQ(coordinator->bridge(), nullptr);
    EXPECT_EQ(coordinator->poller(), nullptr);
    EXPECT_FALSE(isAttached());
    coordinator->tearDown();
    EXPECT_EQ(bridge->tearDowns, 1);

    // Reports that still arrive change nothing.
    model->handleGameOver();
    bridge->callbacks.onStateChange(MarathonSceneBridging::State::failed("late"));
    bridge->callbacks.onInteraction("rescueEnd");
    coordinator->reportRendererFailure("navigation failed: late");
    // 5 would be a new token for a live coordinator; after the tear-down the last one stays 1.
    coordinator->updateSession(5);
    EXPECT_EQ(failure(), std::nullopt);
    EXPECT_FALSE(model->isRescuePresentationComplete());
    EXPECT_EQ(coordinator->lastSessionToken(), 1);
}

TEST_F(MarathonRunnerWebSceneCoordinatorTest, PageInteractionsReachTheModel)
{
    open();
    bridge->becomeReady();
    startRun();
    bridge->finishReset();
    model->handleGameOver();
    EXPECT_FALSE(model->isRescuePresentationComplete());
    bridge->callbacks.onInteraction("rescueEnd");
    EXPECT_TRUE(model->isRescuePresentationComplete());
}

// The flag is matched with its exact case and the value is read as a number, so "30.0" gives 30,
// while a leading space or trailing letter gives no rate. The first flag decides alone: 45
// followed by a valid 60 still yields nothing.
TEST(MarathonWebSyncRateArgument, OnlyThirtyOrSixtyRightAfterTheFirstFlag)
{
    struct Case
    {
        QStringList arguments;
        std::optional<double> rate;
    };
    const std::vector<Case> cases{
        {{"zadadur", "-MarathonWebSyncRate", "60"}, 60},
        {{"zadadur", "-MarathonWebSyncRate", "30"}, 30},
        {{"zadadur", "-MarathonWebSyncRate", "30.0"}, 30},
        {{"zadadur", "-MarathonWebSyncRate", "45"}, std::nullopt},
        {{"zadadur", "-MarathonWebSyncRate", "fast"}, std::nullopt},
        {{"zadadur", "-MarathonWebSyncRate", " 60"}, std::nullopt},
        {{"zadadur", "-MarathonWebSyncRate", "60x"}, std::nullopt},
        {{"zadadur", "-MarathonWebSyncRate"}, std::nullopt},
        {{"zadadur", "-marathonwebsyncrate", "60"}, std::nullopt},
        {{"zadadur", "-MarathonWebSyncRate", "45", "-MarathonWebSyncRate", "60"}, std::nullopt},
        {{"zadadur", "-MarathonWebSyncRate", "30", "-MarathonWebSyncRate", "60"}, 30},
        {{"zadadur"}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(marathonWebSyncRateArgument(c.arguments), c.rate);
    }
}

TEST_F(MarathonRunnerWebSceneCoordinatorTest, TheBridgeGetsTheRateOfTheArguments)
{
    open({"zadadur", "-MarathonWebSyncRate", "60"});
    EXPECT_EQ(syncRate, 60);
    make();
    open({"zadadur"});
    // The first open() left 60 here, so an empty value proves that the second bridge was made
    // without a rate.
    EXPECT_EQ(syncRate, std::nullopt);
}

} // namespace
