// The Starship page bridge against a scripted page: preparing, sessions, the page's messages, the
// numbered syncs with their visual-event outbox, diagnostics decoding and the watchdogs.
#include "StarshipBridgeTestSupport.h"

#include <cmath>
#include <limits>

namespace {
using Outcome = StarshipWebSceneBridge::ResetResult::Outcome;

class StarshipWebSceneBridgeTest : public StarshipBridgeFixture
{
};

TEST_F(StarshipWebSceneBridgeTest, PrepareLoadsWaitsForReadyAndIsTheRetryPath)
{
    QList<State> announced;
    bridge->onStateChange = [&](const State &state) { announced << state; };
    std::optional<Error> loadingError;
    bool prepared = false;
    bridge->prepare(30, [&](const std::optional<Error> &error) { prepared = !error; });
    EXPECT_EQ(bridge->state(), State{State::Kind::loading});
    EXPECT_EQ(host.loadCount, 1);
    EXPECT_TRUE(host.handlers.contains("starshipHost"));
    bridge->prepare(30, [&](const std::optional<Error> &error) { loadingError = error; });
    EXPECT_EQ(loadingError, (Error{Error::Kind::invalidState, "prepare called while already loading"}));

    // The wait does not end before the page says it is ready.
    runTimers(150);
    EXPECT_FALSE(prepared);
    host.post(readyMessage());
    ASSERT_TRUE(processUntil([&] { return prepared; }));
    EXPECT_EQ(announced, (QList<State>{{State::Kind::loading}, {State::Kind::ready}}));
    EXPECT_EQ(recorder.count(Event::rendererStarted), 1);

    // Ready: at once, nothing loaded again.
    std::optional<std::optional<Error>> again;
    bridge->prepare(30, [&](const std::optional<Error> &error) { again = error; });
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, std::nullopt);
    EXPECT_EQ(host.loadCount, 1);

    // Failed: the page is loaded again and waited for.
    host.post(QJsonObject{{"type", "error"}, {"protocolVersion", 1}, {"stage", "render"}, {"message", "boom"}});
    ASSERT_EQ(bridge->state(), State::failed("page error [render]: boom"));
    prepared = false;
    bridge->prepare(30, [&](const std::optional<Error> &error) { prepared = !error; });
    EXPECT_EQ(host.loadCount, 2);
    EXPECT_EQ(bridge->currentFailure(), std::nullopt);
    host.post(readyMessage());
    EXPECT_TRUE(processUntil([&] { return prepared; }));
}

TEST_F(StarshipWebSceneBridgeTest, PrepareEndsOnLoadErrorTimeoutPageErrorAndCancellation)
{
    host.loadError = GameWebLoadError::missingRequiredFile("Starship/starship.html");
    std::optional<Error> error;
    bridge->prepare(30, [&](const std::optional<Error> &e) { error = e; });
    const QString loadText = host.loadError->description();
    EXPECT_EQ(error, (Error{Error::Kind::loadFailed, loadText}));
    EXPECT_EQ(bridge->state(), State::failed("page load failed: " + loadText));
    host.loadError.reset();

    // 30 s of watchdog time: not at 30, at once after it.
    error.reset();
    bool ended = false;
    bridge->prepare(30, [&](const std::optional<Error> &e) { error = e; ended = true; });
    now += 30;
    runTimers(150);
    EXPECT_FALSE(ended);
    now += 0.01;
    ASSERT_TRUE(processUntil([&] { return ended; }));
    EXPECT_EQ(error, (Error{Error::Kind::timeout, {}}));
    EXPECT_EQ(bridge->state(), State::failed("timed out waiting for ready message after 30s"));

    // A page error while loading ends the wait with it.
    ended = false;
    bridge->prepare(30, [&](const std::optional<Error> &e) { error = e; ended = true; });
    host.post(QJsonObject{{"type", "error"}, {"protocolVersion", 1}, {"stage", "webgl-unavailable"}, {"message", "none"}});
    ASSERT_TRUE(processUntil([&] { return ended; }));
    EXPECT_EQ(error, (Error{Error::Kind::pageFailed, "page error [webgl-unavailable]: none"}));

    // A cancelled wait leaves the bridge idle, so the next prepare loads again.
    ended = false;
    bridge->prepare(30, [&](const std::optional<Error> &e) { error = e; ended = true; });
    bridge->cancelPrepare();
    EXPECT_TRUE(ended);
    EXPECT_EQ(error, (Error{Error::Kind::cancelled, {}}));
    EXPECT_EQ(bridge->state(), State{State::Kind::idle});
    const int loads = host.loadCount;
    prepareReady();
    EXPECT_EQ(host.loadCount, loads + 1);
}

// The page's bad inputs: what each one does to the bridge, and the exact line it logs.
TEST_F(StarshipWebSceneBridgeTest, BadPageInputsFailOrAreLoggedExactly)
{
    enum class Setup { loading, ready, sessionWithTwoSyncsSent };
    const QString staleSession = "s0";
    const double infinity = std::numeric_limits<double>::infinity();
    const auto message = [](const char *type, QJsonObject fields, QJsonValue version = 1) {
        fields.insert("type", type);
        fields.insert("protocolVersion", version);
        return fields;
    };
    const auto rendered = [&](QJsonValue sequence, double received, double submitted) {
        return message("renderedSequence",
                       {{"sessionId", "s1"}, {"sequence", sequence}, {"syncReceivedAtMs", received},
                        {"renderSubmittedAtMs", submitted}});
    };
    const QString mismatch = "sync(1) failed: protocolViolation(\"page rejected or mismatched sync sequence 1\")";
    const QString readyFailure = "ready message did not confirm WebGL and required resources";
    const QString renderedIgnored = "ignored stale or malformed renderedSequence callback";
    const struct Row
    {
        const char *name;
        Setup setup;
        std::function<void(StarshipBridgeFixture &)> act;
        QString failure; // empty: the bridge keeps its state
        QtMsgType logType;
        QString logLine; // empty: no line of the bridge's category
        int pageErrors = 0;
    } rows[] = {
        {"second ready", Setup::ready, [&](auto &f) { f.host.post(readyMessage()); }, readyFailure, QtCriticalMsg,
         "bridge failed: " + readyFailure},
        {"ready of version 2", Setup::loading, [&](auto &f) { f.host.post(message("ready", readyMessage(), 2)); },
         "ready message used an unsupported protocolVersion", QtCriticalMsg, {}},
        {"ready with version true", Setup::loading, [&](auto &f) { f.host.post(message("ready", readyMessage(), true)); },
         "ready message used an unsupported protocolVersion", QtCriticalMsg, {}},
        {"ready with version \"1\"", Setup::loading, [&](auto &f) { f.host.post(message("ready", readyMessage(), "1")); },
         "ready message used an unsupported protocolVersion", QtCriticalMsg, {}},
        {"ready without webgl", Setup::loading,
         [&](auto &f) { f.host.post(message("ready", {{"renderer", "canvas"}, {"resourceStatus", "ready"}})); },
         readyFailure, QtCriticalMsg, {}},
        {"ready without resources", Setup::loading, [&](auto &f) { f.host.post(message("ready", {{"renderer", "webgl"}})); },
         readyFailure, QtCriticalMsg, {}},
        {"unknown type", Setup::ready, [&](auto &f) { f.host.post(message("hello", {})); }, {}, QtCriticalMsg,
         "ignored unknown page message type hello"},
        {"consoleLog of version 2", Setup::ready, [&](auto &f) { f.host.post(message("consoleLog", {{"text", "x"}}, 2)); },
         {}, QtCriticalMsg, "ignored consoleLog with an unsupported protocolVersion"},
        {"error of another session", Setup::sessionWithTwoSyncsSent,
         [&](auto &f) { f.host.post(message("error", {{"stage", "render"}, {"message", "m"}, {"sessionId", staleSession}})); },
         {}, QtDebugMsg, "ignored error from stale session s0"},
        {"error with a stage that is no string", Setup::ready,
         [&](auto &f) { f.host.post(message("error", {{"stage", 3}, {"message", "m"}})); }, {}, QtCriticalMsg,
         "ignored malformed page error"},
        {"stale-session error", Setup::ready,
         [&](auto &f) { f.host.post(message("error", {{"stage", "stale-session"}, {"message", "m"}})); }, {}, QtCriticalMsg,
         {}, 1},
        {"resource-load error", Setup::ready,
         [&](auto &f) { f.host.post(message("error", {{"stage", "resource-load"}, {"message", "missing.png"}})); },
         "page error [resource-load]: missing.png", QtCriticalMsg, {}, 1},
        {"renderedSequence repeating the last acknowledged", Setup::sessionWithTwoSyncsSent,
         [&](auto &f) {
             f.host.post(rendered(0, 1, 2));
             f.host.post(rendered(0, 1, 2));
         },
         {}, QtCriticalMsg, renderedIgnored},
        {"renderedSequence beyond the last sent", Setup::sessionWithTwoSyncsSent,
         [&](auto &f) { f.host.post(rendered(2, 1, 2)); }, {}, QtCriticalMsg, renderedIgnored},
        {"renderedSequence received after submitted", Setup::sessionWithTwoSyncsSent,
         [&](auto &f) { f.host.post(rendered(1, 3, 2)); }, {}, QtCriticalMsg, renderedIgnored},
        {"renderedSequence with an infinite time", Setup::sessionWithTwoSyncsSent,
         [&](auto &f) { f.host.post(rendered(1, 1, infinity)); }, {}, QtCriticalMsg, renderedIgnored},
        {"message from a subframe", Setup::ready, [&](auto &f) { f.host.post(readyMessage(), false); }, {}, QtCriticalMsg,
         "rejected script message from an unexpected webview, subframe, or frame URL"},
        {"sync reply of another sequence", Setup::sessionWithTwoSyncsSent,
         [&](auto &f) { f.host.answer(syncCall, f.syncReply(0)); }, mismatch, QtCriticalMsg, {}},
        {"sync reply of another session", Setup::sessionWithTwoSyncsSent,
         [&](auto &f) {
             QJsonObject reply = f.syncReply(1);
             reply.insert("sessionId", staleSession);
             f.host.answer(syncCall, reply);
         },
         mismatch, QtCriticalMsg, {}},
        {"sync reply not accepted", Setup::sessionWithTwoSyncsSent,
         [&](auto &f) {
             QJsonObject reply = f.syncReply(1);
             reply.insert("accepted", false);
             f.host.answer(syncCall, reply);
         },
         mismatch, QtCriticalMsg, {}},
        {"sync reply of version 2", Setup::sessionWithTwoSyncsSent,
         [&](auto &f) {
             QJsonObject reply = f.syncReply(1);
             reply.insert("protocolVersion", 2);
             f.host.answer(syncCall, reply);
         },
         mismatch, QtCriticalMsg, {}},
        {"sync call that throws", Setup::sessionWithTwoSyncsSent,
         [&](auto &f) { f.host.throwError(syncCall, "TypeError: scene is undefined"); },
         "sync(1) failed: TypeError: scene is undefined", QtCriticalMsg, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        host.calls.clear();
        bridge = std::make_unique<Bridge>(host, 5, 3, [this] { return now; }, &recorder);
        int pageErrors = 0;
        if (row.setup == Setup::loading) {
            bridge->prepare(30, [](const std::optional<Error> &) {});
        } else if (row.setup == Setup::ready) {
            prepareReady();
        } else {
            openSession("s1");
            submit();
            host.answer(syncCall, syncReply(0));
            submit(); // sequence 1, in flight
        }
        bridge->onPageError = [&](const QString &, const QString &, const std::optional<QJsonObject> &) { ++pageErrors; };
        const State before = bridge->state();
        const qint64 resourceFailures = recorder.count(Event::resourceLoadFailure);
        BridgeLogCapture log;
        row.act(*this);
        if (row.failure.isEmpty()) {
            EXPECT_EQ(bridge->state(), before);
        } else {
            EXPECT_EQ(bridge->state(), State::failed(row.failure));
            EXPECT_TRUE(log.contains(QtCriticalMsg, "bridge failed: " + row.failure));
        }
        if (!row.logLine.isEmpty()) {
            EXPECT_TRUE(log.contains(row.logType, row.logLine)) << row.logLine.toStdString();
        }
        EXPECT_EQ(pageErrors, row.pageErrors);
        EXPECT_EQ(recorder.count(Event::resourceLoadFailure) - resourceFailures,
                  QString(row.name) == "resource-load error" ? 1 : 0);
    }
}

TEST_F(StarshipWebSceneBridgeTest, AcceptedMessagesReachTheirCallbacks)
{
    openSession("s1");
    QList<Bridge::RenderedSequenceInfo> renders;
    QList<std::optional<QJsonObject>> details;
    bridge->onRenderedSequence = [&](const Bridge::RenderedSequenceInfo &info) { renders << info; };
    bridge->onPageError = [&](const QString &, const QString &, const std::optional<QJsonObject> &d) { details << d; };
    submit();

    // Version 1.0 is the integer 1; a missing frame count is 0.
    host.post(QJsonObject{{"type", "renderedSequence"}, {"protocolVersion", 1.0}, {"sessionId", "s1"}, {"sequence", 0},
                          {"syncReceivedAtMs", 10.5}, {"renderSubmittedAtMs", 12.0}});
    ASSERT_EQ(renders.size(), 1);
    EXPECT_EQ(renders[0], (Bridge::RenderedSequenceInfo{"s1", 0, 0, 10.5, 12.0}));
    EXPECT_EQ(renders[0].pageRenderMillis(), 1.5);
    EXPECT_EQ(bridge->lastAcknowledgedSequence(), 0);
    EXPECT_EQ(recorder.count(Event::renderedAck), 1);

    // An error without a session passes; its details are what is left besides the four fixed keys.
    host.post(QJsonObject{{"type", "error"}, {"protocolVersion", 1}, {"stage", "stale-sequence"}, {"message", "m"}});
    host.post(QJsonObject{{"type", "error"}, {"protocolVersion", 1}, {"stage", "stale-session"}, {"message", "m"},
                          {"sessionId", "s1"}, {"line", 4}});
    EXPECT_EQ(details, (QList<std::optional<QJsonObject>>{std::nullopt, QJsonObject{{"sessionId", "s1"}, {"line", 4}}}));
    EXPECT_EQ(bridge->state(), State{State::Kind::ready});

    BridgeLogCapture log;
    host.post(QJsonObject{{"type", "consoleLog"}, {"protocolVersion", 1}, {"text", "hello %s"}});
    host.post(QJsonObject{{"type", "consoleLog"}, {"protocolVersion", 1}, {"level", "warn"}, {"message", "careful"}});
    host.post(QJsonObject{{"type", "consoleLog"}, {"protocolVersion", 1}, {"level", "error"}});
    EXPECT_TRUE(log.contains(QtInfoMsg, "page: hello %s"));
    EXPECT_TRUE(log.contains(QtWarningMsg, "page: careful"));
    EXPECT_TRUE(log.contains(QtCriticalMsg, "page: "));

    // Idle or failed: after the trust test, nothing is logged or changed.
    bridge->tearDown();
    log.lines.clear();
    host.post(readyMessage());
    host.post(QJsonObject{{"type", "nonsense"}, {"protocolVersion", 1}});
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_EQ(bridge->state(), State{State::Kind::idle});
}

TEST_F(StarshipWebSceneBridgeTest, OneSyncInFlightOneWaitingAndANewerOneReplacesIt)
{
    BridgeLogCapture log;
    submit();
    EXPECT_TRUE(log.contains(QtDebugMsg, "sync retained by publisher until a ready session exists"));
    prepareReady();
    submit();
    EXPECT_EQ(bridge->producedCount(), 0);

    openSession("s1");
    QList<std::int64_t> acknowledged;
    bridge->onSyncAcknowledged = [&](std::int64_t sequence) { acknowledged << sequence; };
    submit();
    submit();
    submit();
    EXPECT_EQ(bridge->producedCount(), 3);
    EXPECT_EQ(bridge->sentCount(), 1);
    EXPECT_EQ(bridge->overwrittenCount(), 1);
    EXPECT_EQ(recorder.count(Event::payloadOverwritten), 1);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(waitingPayload().value("sequence"), QJsonValue(0));

    host.answer(syncCall, syncReply(0));
    EXPECT_EQ(acknowledged, QList<std::int64_t>{0});
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(waitingPayload().value("sequence"), QJsonValue(2));
    host.answer(syncCall, syncReply(2));
    EXPECT_EQ(acknowledged, (QList<std::int64_t>{0, 2}));
    EXPECT_EQ(bridge->sentCount(), 2);
    EXPECT_EQ(recorder.count(Event::syncAcknowledged), 2);
    EXPECT_EQ(recorder.count(Event::jsSyncToAck), 2);

    // A submission during a reset waits for its reply; one of the old session is dropped.
    submit(); // sequence 3 of s1, in flight
    const auto result = startReset("s2");
    submit(); // sequence 0 of s2, waits
    host.answer(syncCall, syncReply(3)); // the old session's answer changes nothing
    EXPECT_FALSE(host.hasCall(syncCall));
    host.answer(resetCall, resetReply("s2"));
    EXPECT_EQ(*result, (Bridge::ResetResult{Outcome::accepted, std::nullopt}));
    const QJsonObject payload = waitingPayload();
    EXPECT_EQ(payload.value("sessionId"), QJsonValue("s2"));
    EXPECT_EQ(payload.value("sequence"), QJsonValue(0));
    EXPECT_EQ(bridge->state(), State{State::Kind::ready});
}

TEST_F(StarshipWebSceneBridgeTest, VisualEventsRideUntilNamedAndTheOutboxHoldsSixtyFour)
{
    openSession("s1");
    submit(events(1, 3)); // ids 1, 2, 3 in flight
    submit(events(4, 1)); // id 4 joins while the payload above is out
    const QJsonArray sentEvents = waitingPayload().value("visualEvents").toArray();
    ASSERT_EQ(sentEvents.size(), 3);
    // Integers only (2.0 is one), and only ids that payload carried.
    host.answer(syncCall, syncReply(0, QJsonArray{1, 2.0, true, "3", 4}));
    EXPECT_EQ(bridge->visualEventOutboxIDs(), (std::vector<std::int64_t>{3, 4}));
    EXPECT_EQ(waitingPayload().value("visualEvents").toArray().size(), 2);

    // Ids not above the highest seen are skipped.
    host.answer(syncCall, syncReply(1));
    submit({events(6, 1)[0], events(2, 1)[0], events(7, 1)[0]});
    EXPECT_EQ(bridge->visualEventOutboxIDs(), (std::vector<std::int64_t>{3, 4, 6, 7}));
    host.answer(syncCall, syncReply(2, QJsonArray{3, 4, 6, 7}));
    EXPECT_TRUE(bridge->visualEventOutboxIDs().empty());

    // 60 waiting and 4 more is the capacity; 60 and 5 more fails and adds nothing.
    submit(events(100, 60));
    submit(events(160, 4));
    EXPECT_EQ(bridge->visualEventOutboxIDs().size(), 64u);
    EXPECT_EQ(bridge->state(), State{State::Kind::ready});

    openSession("s2");
    submit(events(1, 60));
    submit(events(61, 5));
    EXPECT_EQ(bridge->visualEventOutboxIDs().size(), 60u);
    EXPECT_EQ(bridge->visualEventOutboxOverflowCount(), 1);
    EXPECT_EQ(bridge->state(),
              State::failed("visual event outbox reached capacity 64; renderer stalled, retry required"));
}

TEST_F(StarshipWebSceneBridgeTest, ThePayloadKeepsNamingTheLastSupplyUntilAReset)
{
    openSession("s1");
    world.presentSupply(testUuid(5), StarshipSupplyKind::energy, EngineHeadDirection::left);
    submit();
    const QString supplyID = waitingPayload().value("supply").toObject().value("id").toString();
    EXPECT_EQ(supplyID, QString::fromStdString(testUuid(5).text()));
    host.answer(syncCall, syncReply(0));
    world.clearSupply();
    submit();
    EXPECT_EQ(waitingPayload().value("supply").toObject(),
              (QJsonObject{{"id", supplyID}, {"kind", "fuel"}, {"x", 0.0}, {"y", 0.0}, {"z", 0.0}, {"visible", false}}));
    host.answer(syncCall, syncReply(1));

    const auto result = startReset("s2");
    host.answer(resetCall, resetReply("s2"));
    submit();
    EXPECT_EQ(waitingPayload().value("supply").toObject().value("id"), QJsonValue("none"));
}

TEST_F(StarshipWebSceneBridgeTest, ResetsTellWhetherTheyWereAcceptedSupersededOrFailed)
{
    std::optional<Bridge::ResetResult> refused;
    bridge->reset("s1", [&](const Bridge::ResetResult &r) { refused = r; });
    EXPECT_EQ(refused, (Bridge::ResetResult{Outcome::failed, Error{Error::Kind::invalidState, "reset requires ready state, got idle"}}));
    prepareReady();
    bridge->reset("", [&](const Bridge::ResetResult &r) { refused = r; });
    EXPECT_EQ(refused, (Bridge::ResetResult{Outcome::failed, Error{Error::Kind::invalidSession, "sessionId must not be empty"}}));

    // The reset call carries the session and the scene seed "KORV".
    const auto first = startReset("s1");
    const QJsonObject metadata = host.calls.front().argument.toObject().value("metadata").toObject();
    EXPECT_EQ(metadata, (QJsonObject{{"protocolVersion", 1}, {"sessionId", "s1"}, {"sceneSeed", 1263489622}}));
    EXPECT_TRUE(host.calls.front().functionBody.endsWith("return window.starshipScene.reset(metadata);"));

    // Overtaken by another reset: superseded, whether the answer or the watchdog comes first.
    const auto second = startReset("s2");
    host.answer(resetCall, resetReply("s1"));
    EXPECT_EQ(*first, (Bridge::ResetResult{Outcome::superseded, std::nullopt}));
    const auto third = startReset("s3");
    ASSERT_TRUE(processUntil([&] { return second->has_value(); }));
    EXPECT_EQ(*second, (Bridge::ResetResult{Outcome::superseded, std::nullopt}));

    // A failure while the reset runs: failed, although the reset itself never erred.
    host.post(QJsonObject{{"type", "error"}, {"protocolVersion", 1}, {"stage", "render"}, {"message", "lost"}});
    host.answer(resetCall, resetReply("s2"));
    host.answer(resetCall, resetReply("s3"));
    EXPECT_EQ(*third, (Bridge::ResetResult{Outcome::failed, std::nullopt}));

    // A rejected reset fails the bridge and says why.
    prepareReady();
    const auto rejected = startReset("s4");
    QJsonObject reply = resetReply("s4");
    reply.insert("accepted", false);
    host.answer(resetCall, reply);
    const Error violation{Error::Kind::protocolViolation, "page rejected reset metadata"};
    EXPECT_EQ(*rejected, (Bridge::ResetResult{Outcome::failed, violation}));
    EXPECT_EQ(bridge->state(),
              State::failed("session reset failed: protocolViolation(\"page rejected reset metadata\")"));

    // Torn down while resetting: superseded.
    prepareReady();
    const auto torn = startReset("s5");
    bridge->tearDown();
    ASSERT_TRUE(processUntil([&] { return torn->has_value(); }));
    EXPECT_EQ(*torn, (Bridge::ResetResult{Outcome::superseded, std::nullopt}));
}

TEST_F(StarshipWebSceneBridgeTest, WatchdogsCountOnlyUnsuspendedTimeAndALateAnswerIsDropped)
{
    prepareReady();
    const auto result = startReset("s1");
    now += 2;
    bridge->suspendWatchdogs();
    now += 10;
    runTimers();
    EXPECT_FALSE(result->has_value());
    bridge->resumeWatchdogs();
    now = 114.9;
    runTimers();
    EXPECT_FALSE(result->has_value());
    EXPECT_EQ(bridge->state(), State{State::Kind::ready});

    BridgeLogCapture log;
    now = 115;
    ASSERT_TRUE(processUntil([&] { return result->has_value(); }));
    EXPECT_EQ(*result, (Bridge::ResetResult{Outcome::failed, Error{Error::Kind::timeout, {}}}));
    EXPECT_EQ(bridge->state(), State::failed("reset watchdog: no response after 5s"));
    EXPECT_TRUE(log.contains(QtCriticalMsg, "reset watchdog: no response after 5s"));

    // The page's answer after the watchdog fired changes nothing and completes nothing twice.
    host.answer(resetCall, resetReply("s1"));
    EXPECT_EQ(bridge->state(), State::failed("reset watchdog: no response after 5s"));
}

TEST_F(StarshipWebSceneBridgeTest, TheFirstSyncOfASessionGetsTheResetWatchdog)
{
    openSession("s1");
    submit();
    now += 4.9;
    runTimers();
    EXPECT_EQ(bridge->state(), State{State::Kind::ready});
    host.answer(syncCall, syncReply(0));
    submit();
    now += 3;
    ASSERT_TRUE(processUntil([&] { return bridge->state().kind == State::Kind::failed; }));
    EXPECT_EQ(bridge->state(), State::failed("sync watchdog: no response after 3s"));
    // Nothing more is sent after a failure.
    submit();
    EXPECT_EQ(bridge->sentCount(), 2);
}

TEST_F(StarshipWebSceneBridgeTest, ASlowPageThatStillDrawsOrAnswersKeepsItsSession)
{
    openSession("s1");
    submit();
    host.answer(syncCall, syncReply(0));
    submit(); // sync 1, watched for 3 s from 100

    // A frame drawn meanwhile: the page is slow, not dead.
    now += 2.5;
    host.post(QJsonObject{{"type", "renderedSequence"}, {"protocolVersion", 1}, {"sessionId", "s1"}, {"sequence", 0},
                          {"syncReceivedAtMs", 1.0}, {"renderSubmittedAtMs", 2.0}});
    now = 105.4;
    runTimers();
    EXPECT_EQ(bridge->state(), State{State::Kind::ready});

    // A diagnostics answer meanwhile counts the same.
    std::optional<Bridge::DiagnosticsResult> diagnostics;
    bridge->diagnostics([&](const Bridge::DiagnosticsResult &r) { diagnostics = r; });
    host.answer(diagnosticsCall, QJsonObject{{"protocolVersion", 1}, {"sessionId", "s1"}});
    ASSERT_TRUE(diagnostics && diagnostics->diagnostics);
    now = 108.3;
    runTimers();
    EXPECT_EQ(bridge->state(), State{State::Kind::ready});

    // The late answer is taken and the session goes on.
    host.answer(syncCall, syncReply(1));
    submit();
    EXPECT_EQ(bridge->sentCount(), 3);
    EXPECT_EQ(bridge->state(), State{State::Kind::ready});

    // Silent for the whole interval: dead.
    now += 3;
    ASSERT_TRUE(processUntil([&] { return bridge->state().kind == State::Kind::failed; }));
    EXPECT_EQ(bridge->state(), State::failed("sync watchdog: no response after 3s"));
}

TEST_F(StarshipWebSceneBridgeTest, TimeTheMachineHeldThePageBackDoesNotCountButAHungPageStillTimesOut)
{
    host.heldBack = 0.0;
    openSession("s1");
    submit();
    host.answer(syncCall, syncReply(0));
    submit(); // sync 1, watched for 3 s

    // Two seconds in which the machine kept the page from running, then 2.9 s of its own.
    now += 2;
    host.heldBack = 2.0;
    runTimers();
    now += 2.9;
    runTimers();
    EXPECT_EQ(bridge->state(), State{State::Kind::ready});

    // More held back than time passed counts only the time that passed.
    host.heldBack = 50.0;
    now += 0.05;
    runTimers();
    EXPECT_EQ(bridge->state(), State{State::Kind::ready});

    // A page that gets its time and stays silent is hung.
    now += 0.2;
    ASSERT_TRUE(processUntil([&] { return bridge->state().kind == State::Kind::failed; }));
    EXPECT_EQ(bridge->state(), State::failed("sync watchdog: no response after 3s"));
}

TEST_F(StarshipWebSceneBridgeTest, TearDownEndsEverythingAndKeepsTheFailureAndCounters)
{
    openSession("s1");
    submit(events(1, 2));
    host.post(QJsonObject{{"type", "error"}, {"protocolVersion", 1}, {"stage", "render"}, {"message", "x"}});
    // A second failure keeps the first message.
    host.post(readyMessage());
    bool announced = false;
    bridge->onStateChange = [&](const State &) { announced = true; };
    bridge->tearDown();
    EXPECT_FALSE(announced);
    EXPECT_EQ(bridge->state(), State{State::Kind::idle});
    EXPECT_EQ(bridge->currentFailure(), "page error [render]: x");
    EXPECT_EQ(bridge->sessionId(), std::nullopt);
    EXPECT_TRUE(bridge->visualEventOutboxIDs().empty());
    EXPECT_EQ(bridge->producedCount(), 1);
    EXPECT_EQ(bridge->lastSentSequence(), 0);
    EXPECT_FALSE(bridge->onStateChange);
    EXPECT_FALSE(host.handlers.contains("starshipHost"));
    EXPECT_EQ(host.tearDownCount, 1);
}

TEST_F(StarshipWebSceneBridgeTest, DiagnosticsAreDecodedLenientlyButMustBeOfThisVersionAndSession)
{
    std::optional<Bridge::DiagnosticsResult> result;
    const auto ask = [&] {
        result.reset();
        bridge->diagnostics([&](const Bridge::DiagnosticsResult &r) { result = r; });
    };
    ask();
    ASSERT_TRUE(result && result->error);
    EXPECT_EQ(*result->error, (Error{Error::Kind::invalidState, "diagnostics requires ready state, got idle"}));

    // Without a session any session id passes.
    prepareReady();
    ask();
    host.answer(diagnosticsCall, QJsonObject{{"protocolVersion", 1}, {"sessionId", "whatever"}});
    ASSERT_TRUE(result && result->diagnostics);

    const auto decoded = [&](const QJsonObject &page) {
        ask();
        host.answer(diagnosticsCall, page);
        EXPECT_TRUE(result.has_value());
        return result ? *result : Bridge::DiagnosticsResult{};
    };
    const auto failure = [&](const QJsonValue &page) {
        ask();
        host.answer(diagnosticsCall, page);
        return result && result->error ? result->error->description() : QString();
    };

    openSession("s1");
    const QJsonObject full{
        {"protocolVersion", 1.0}, {"sessionId", "s1"}, {"sequence", 7}, {"sceneSeed", 1263489622},
        {"rendererPhase", "Running"}, {"cameraMode", "free"}, {"worldSpeed", 5}, {"frameCount", 600},
        {"frameIntervalMillis", 16.6}, {"longFrameCount", 2}, {"contextLost", false}, {"renderer", "webgl2"},
        {"canvas", QJsonObject{{"width", 640}, {"height", 400}}}, {"nodeCount", 40},
        {"activeEntities", QJsonObject{{"ship", 1}, {"supply", 1}, {"hazards", 12}, {"effects", 2}}},
        {"ship", QJsonObject{{"x", 1}, {"y", 2}, {"z", 0}}},
        {"camera", QJsonObject{{"mode", "free"}, {"x", 3}, {"y", 4}, {"z", 5.5}}}, {"lastSyncAtMs", 1234.5},
        {"elapsedTime", 10.25}, {"resourceState", "ready"}, {"decorationHash", 99}};
    Bridge::Diagnostics expected;
    expected.sessionId = "s1";
    expected.sequence = 7;
    expected.sceneSeed = 1263489622;
    expected.rendererPhase = "Running";
    expected.cameraMode = "free";
    expected.worldSpeed = 5;
    expected.frameCount = 600;
    expected.frameIntervalMillis = 16.6;
    expected.longFrameCount = 2;
    expected.contextLost = false;
    expected.renderer = "webgl2";
    expected.canvas = Bridge::Diagnostics::CanvasSize{640, 400};
    expected.nodeCount = 40;
    expected.activeEntities = Bridge::Diagnostics::ActiveEntities{1, 1, 12, 2};
    expected.ship = Bridge::Diagnostics::ShipPosition{1, 2, 0};
    expected.camera = Bridge::Diagnostics::CameraPosition{"free", 3, 4, 5.5};
    expected.lastSyncAtMs = 1234.5;
    expected.elapsedTime = 10.25;
    expected.resourceState = "ready";
    expected.decorationHash = 99;
    EXPECT_EQ(decoded(full).diagnostics, expected);
    EXPECT_TRUE(host.calls.empty());

    const QJsonObject minimal{{"protocolVersion", 1}, {"sessionId", "s1"}};
    const auto with = [&](const char *key, const QJsonValue &value) {
        QJsonObject page = minimal;
        page.insert(key, value);
        return decoded(page).diagnostics.value_or(Bridge::Diagnostics{});
    };
    const Bridge::Diagnostics bare = decoded(minimal).diagnostics.value_or(Bridge::Diagnostics{});
    EXPECT_EQ(bare.frameCount, 0);
    EXPECT_EQ(bare.contextLost, std::nullopt);
    EXPECT_EQ(with("canvas", QJsonObject{{"width", 3}}).canvas, std::nullopt);
    EXPECT_EQ(with("activeEntities", QJsonObject{}).activeEntities, (Bridge::Diagnostics::ActiveEntities{0, 0, 0, 0}));
    EXPECT_EQ(with("activeEntities", QJsonArray{1}).activeEntities, std::nullopt);
    EXPECT_EQ(with("camera", QJsonObject{{"x", 1}, {"y", 2}, {"z", 3}}).camera,
              (Bridge::Diagnostics::CameraPosition{std::nullopt, 1, 2, 3}));
    EXPECT_EQ(with("camera", QJsonObject{{"x", 1}, {"y", 2}}).camera, std::nullopt);
    EXPECT_EQ(with("frameCount", "5").frameCount, 0);

    EXPECT_EQ(failure(QJsonArray{}), "protocolViolation(\"diagnostics result was not an object\")");
    EXPECT_EQ(failure(QJsonObject{{"sessionId", "s1"}}), "protocolViolation(\"unsupported diagnostics protocolVersion -1\")");
    EXPECT_EQ(failure(QJsonObject{{"protocolVersion", 1}, {"sessionId", "s0"}}),
              "protocolViolation(\"diagnostics session did not match current session\")");
    EXPECT_EQ(failure(QJsonObject{{"protocolVersion", 1}}),
              "protocolViolation(\"diagnostics session did not match current session\")");
    ask();
    host.throwError(diagnosticsCall, "Error: no scene");
    EXPECT_EQ(result->error, (Error{Error::Kind::pageError, "Error: no scene"}));
    // None of these fail the bridge; a silent page does.
    EXPECT_EQ(bridge->state(), State{State::Kind::ready});
    ask();
    now += 3;
    ASSERT_TRUE(processUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->error, (Error{Error::Kind::callTimedOut, {}}));
    EXPECT_EQ(bridge->state(), State::failed("diagnostics watchdog: no response after 3s"));
}
} // namespace
