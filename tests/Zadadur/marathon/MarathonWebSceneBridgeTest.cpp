/*
 * Checks the page bridge against a fake page that holds each call until the test returns or raises
 * it. A test usually prepares the bridge, opens a session by a reset, sends syncs and posts page
 * messages, looking at state, counters, payloads and log lines after each step. That order
 * matters: syncs go out only in a ready session whose reset has returned, one at a time, and an
 * acknowledgement counts only for the current session and a sequence already sent. Bridge and
 * recorder read the same settable clock, so measured times are exact.
 */
#include "marathon/MarathonWebSceneBridge.h"
#include "FakeMarathonPage.h"
#include "MarathonTestSupport.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
using Bridge = MarathonWebSceneBridge;
using State = Bridge::State;
using Kind = State::Kind;
using Error = Bridge::Error;
using Event = MarathonPerformanceRecorder::Event;

// The bridge's log lines while a test runs, as "level: text".
class LogCapture
{
public:
    LogCapture()
    {
        // Set before the handler is installed, so the static function has its target from the
        // first message on.
        s_current = this;
        // Debug lines of these categories are switched on because some tests expect them.
        QLoggingCategory::setFilterRules(QStringLiteral("zadadur.marathon.*.debug=true"));
        // The earlier handler is kept only to be put back. While the capture lives nothing is
        // passed on to it, so other categories are silent during a test.
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        // Takes the static function out of use before its target is cleared.
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        s_current = nullptr;
    }
    // Hands over the lines and leaves the list empty, so each call returns what was logged since
    // the one before.
    QStringList take() { return std::exchange(m_lines, {}); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // A null category turns into an empty QByteArray and just doesn't match.
        if (s_current && QByteArray(context.category) == "zadadur.marathon.MarathonWebSceneBridge") {
            // Critical and fatal messages both read as error.
            const char *level = type == QtDebugMsg ? "debug"
                : type == QtInfoMsg                ? "info"
                : type == QtWarningMsg             ? "warning"
                                                   : "error";
            s_current->m_lines << QString::fromLatin1(level) + QStringLiteral(": ") + message;
        }
    }
    static inline LogCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};

// Public members: the table cases drive the fixture from lambdas.
class MarathonWebSceneBridgeTest : public testing::Test
{
public:
    void SetUp() override { makeBridge(std::nullopt); }

    // Starts over with a new page and bridge, the old bridge going before its page. The rate is in
    // syncs per second, and empty means no limit. What the callbacks have recorded and what the
    // recorder has counted stays.
    void makeBridge(std::optional<double> rate)
    {
        bridge.reset();
        page = std::make_shared<FakeMarathonPage>();
        bridge = std::make_unique<Bridge>(page, rate, recorder, [this] { return now; });
        bridge->onStateChange = [this](const State &state) { states.push_back(state); };
        bridge->onRenderedSequence = [this](const Bridge::RenderedSequenceInfo &info) { acknowledged.push_back(info); };
        bridge->onPageError = [this](const QString &stage, const QString &message, const std::optional<QJsonObject> &details) {
            pageErrors.push_back({stage, message, details});
        };
        bridge->onInteraction = [this](const QString &event) { interactions << event; };
    }

    // Prepares and answers the ready message; the bridge is then ready.
    void prepareReady()
    {
        // The ready message has to follow prepare and come only once, since a bridge that is
        // already ready takes another one as a failure. The completion may arrive later from the
        // event loop, hence the wait.
        std::optional<std::optional<Error>> outcome;
        bridge->prepare(30, [&](const std::optional<Error> &error) { outcome = error; });
        page->postReady();
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20000));
        ASSERT_EQ(*outcome, std::nullopt);
        ASSERT_EQ(bridge->state().kind, Kind::ready);
    }

    // Opens a session and answers its reset with true.
    void openSession(const QString &sessionId = QStringLiteral("run-1-A"))
    {
        std::optional<std::optional<Error>> outcome;
        bridge->reset(sessionId, [&](const std::optional<Error> &error) { outcome = error; });
        // The reset ends within the page's reply, so the outcome is checked without a wait.
        ASSERT_TRUE(page->reply("marathonScene.reset("));
        ASSERT_TRUE(outcome.has_value());
        ASSERT_EQ(*outcome, std::nullopt);
    }

    // Sends a state with playing lifecycle; unless a test passes its own snapshot, the track has
    // no visible segments.
    void sync(std::optional<std::int64_t> actionId = std::nullopt, MarathonRunSnapshot snapshot = testSnapshot())
    {
        bridge->sync(snapshot, playingLifecycle(), actionId);
    }

    // Builds the page's acknowledgement for session run-1-A. Changes replace or add fields first
    // and removed keys are dropped afterwards, so a key given in both is missing. Left as it is,
    // the message claims a submission 4.5 ms after receipt (1004.5 - 1000.0).
    QJsonObject acknowledgement(std::int64_t sequence, std::int64_t actionId, QJsonObject changes = {},
                                const QStringList &removed = {}) const
    {
        QJsonObject body{{"type", "renderedSequence"}, {"protocolVersion", 2},     {"sessionId", "run-1-A"},
                         {"sequence", qint64(sequence)}, {"actionId", qint64(actionId)},     {"frameCount", 30},
                         {"syncReceivedAtMs", 1000.0}, {"renderSubmittedAtMs", 1004.5}};
        for (auto it = changes.begin(); it != changes.end(); ++it)
            body.insert(it.key(), it.value());
        for (const QString &key : removed)
            body.remove(key);
        return body;
    }

    struct PageError
    {
        QString stage;
        QString message;
        std::optional<QJsonObject> details;
    };

    // Read anew by the recorder and the bridge each time they ask, so setting it moves the time
    // for both.
    double now = 100;
    MarathonPerformanceRecorder recorder{true, 600, 0, [this] { return now; }};
    std::shared_ptr<FakeMarathonPage> page;
    std::unique_ptr<Bridge> bridge;
    std::vector<State> states;
    std::vector<Bridge::RenderedSequenceInfo> acknowledged;
    std::vector<PageError> pageErrors;
    QStringList interactions;
    // The last member is destroyed first, so the earlier message handler is back before the bridge
    // and the page go.
    LogCapture log;
};

TEST_F(MarathonWebSceneBridgeTest, PrepareLoadsWaitsForReadyAndIsNotRepeated)
{
    std::optional<std::optional<Error>> outcome;
    bridge->prepare(30, [&](const std::optional<Error> &error) { outcome = error; });
    EXPECT_EQ(bridge->state().kind, Kind::loading);
    EXPECT_EQ(page->loads, 1);
    EXPECT_FALSE(outcome);

    std::optional<Error> whileLoading;
    // A prepare during loading is refused within the call. It neither loads again nor disturbs the
    // first one, which still completes below.
    bridge->prepare(30, [&](const std::optional<Error> &error) { whileLoading = error; });
    EXPECT_EQ(whileLoading, (Error{Error::Kind::invalidState, "prepare called while already loading"}));

    page->postReady();
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20000));
    EXPECT_EQ(*outcome, std::nullopt);
    // Just two changes: the refused prepare left no failed state behind.
    EXPECT_EQ(states, (std::vector<State>{{Kind::loading}, {Kind::ready}}));

    bool again = false;
    // On a ready bridge the completion runs inside the call, which is why the flag can be read on
    // the next line.
    bridge->prepare(30, [&](const std::optional<Error> &error) { again = !error; });
    EXPECT_TRUE(again);
    EXPECT_EQ(page->loads, 1) << "a ready page is not reloaded";
    EXPECT_EQ(page->handlerRegistrations, 1);
}

TEST_F(MarathonWebSceneBridgeTest, EveryFailureOfThePage)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The drive function takes a new bridge to its failure. The text is the exact reason expected
    // in the state, in currentFailure and, after a prefix, in the log.
    struct Case
    {
        const char *name;
        std::function<void(MarathonWebSceneBridgeTest &)> drive;
        QString failure;
    };
    const Case cases[] = {
        {"load error",
         [](MarathonWebSceneBridgeTest &t) {
             // Set before prepare, so the load fails and the completion runs inside that call. It
             // gets the plain load error, while the bridge's failure puts "page load failed: " in
             // front.
             t.page->loadError = GameWebLoadError::missingRequiredFile("MarathonRunner/marathon.html");
             std::optional<Error> error;
             t.bridge->prepare(30, [&](const std::optional<Error> &e) { error = e; });
             ASSERT_TRUE(error);
             EXPECT_EQ(error->description(), "missingRequiredFile(\"MarathonRunner/marathon.html\")");
         },
         "page load failed: missingRequiredFile(\"MarathonRunner/marathon.html\")"},
        {"no ready message in time",
         [](MarathonWebSceneBridgeTest &t) {
             std::optional<std::optional<Error>> outcome;
             // This limit passes in real time: the fixture's clock stands still at 100 and the
             // timeout comes all the same. The failure text shows whole seconds, so 0.2 reads as
             // 0s.
             t.bridge->prepare(0.2, [&](const std::optional<Error> &e) { outcome = e; });
             ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20000));
             EXPECT_EQ(*outcome, (Error{Error::Kind::timeout}));
             EXPECT_EQ((*outcome)->description(), "timeout");
         },
         "timed out waiting for ready message after 0s"},
        {"ready of another version",
         [](MarathonWebSceneBridgeTest &t) {
             std::optional<std::optional<Error>> outcome;
             t.bridge->prepare(30, [&](const std::optional<Error> &e) { outcome = e; });
             // Everything but the version is right, and 2.5 isn't cut down to 2.
             t.page->post({{"type", "ready"}, {"protocolVersion", 2.5}, {"renderer", "webgl"}, {"resourceStatus", "ready"}});
             ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20000));
             EXPECT_EQ((*outcome)->description(), "pageFailed(\"ready message used an unsupported protocolVersion\")");
         },
         "ready message used an unsupported protocolVersion"},
        {"ready without WebGL",
         [](MarathonWebSceneBridgeTest &t) {
             t.bridge->prepare(30, [](const std::optional<Error> &) {});
             // The version is right here, so it is the renderer that fails the check. The state is
             // already failed when post returns, so the case needs no wait.
             t.page->post({{"type", "ready"}, {"protocolVersion", 2}, {"renderer", "canvas"}, {"resourceStatus", "ready"}});
         },
         "ready message did not confirm WebGL and required resources"},
        {"a second ready",
         [](MarathonWebSceneBridgeTest &t) {
             t.prepareReady();
             // The message itself is well formed; it fails because the bridge is no longer
             // loading, and it gets the same text as a wrong renderer.
             t.page->postReady();
         },
         "ready message did not confirm WebGL and required resources"},
        {"page error of the current session",
         [](MarathonWebSceneBridgeTest &t) {
             t.prepareReady();
             t.openSession();
             t.page->post({{"type", "error"}, {"protocolVersion", 2}, {"sessionId", "run-1-A"}, {"stage", "webgl-init"},
                           {"message", "no context"}, {"line", 12}});
             ASSERT_EQ(t.pageErrors.size(), 1u);
             // The details hold what is left once type, version, stage and message are taken out,
             // so the session id stays next to the line.
             EXPECT_EQ(t.pageErrors[0].details, (QJsonObject{{"sessionId", "run-1-A"}, {"line", 12}}));
         },
         "page error [webgl-init]: no context"},
        {"page error without a session (the host's relay)",
         [](MarathonWebSceneBridgeTest &t) {
             t.prepareReady();
             t.openSession();
             // An error that names no session can't be taken for a stale one, so it fails the
             // bridge like an error of the current session.
             t.page->post({{"type", "error"}, {"protocolVersion", 2}, {"stage", "runtime-bootstrap"}, {"message", "x"}});
             ASSERT_EQ(t.pageErrors.size(), 1u);
         },
         "page error [runtime-bootstrap]: x"},
        {"reset throws",
         [](MarathonWebSceneBridgeTest &t) {
             t.prepareReady();
             std::optional<Error> error;
             t.bridge->reset("run-1-A", [&](const std::optional<Error> &e) { error = e; });
             // The completion gets the thrown text alone; the bridge's failure adds which
             // operation it belongs to.
             t.page->raise("marathonScene.reset(", "TypeError: reset is not a function");
             EXPECT_EQ(error, (Error{Error::Kind::pageCall, "TypeError: reset is not a function"}));
         },
         "session reset failed: TypeError: reset is not a function"},
        {"reset rejected",
         [](MarathonWebSceneBridgeTest &t) {
             t.prepareReady();
             std::optional<Error> error;
             t.bridge->reset("run-1-A", [&](const std::optional<Error> &e) { error = e; });
             // Returning false is an answer and not a throw, so it is treated as a breach of the
             // protocol with a fixed text.
             t.page->reply("marathonScene.reset(", false);
             EXPECT_EQ(error, (Error{Error::Kind::protocolViolation, "page rejected reset metadata"}));
         },
         "session reset failed: protocolViolation(\"page rejected reset metadata\")"},
        {"payload not encodable",
         [nan](MarathonWebSceneBridgeTest &t) {
             t.prepareReady();
             t.openSession();
             MarathonRunSnapshot snapshot = testSnapshot();
             // JSON has no number for NaN, so encoding stops at this field, names it in the
             // failure, and no call goes out to the page.
             snapshot.player.position.x = nan;
             t.sync(std::nullopt, snapshot);
             EXPECT_TRUE(t.page->pendingPayloads().empty());
         },
         "payload encoding failed: player.x is not a finite number"},
        {"sync throws",
         [](MarathonWebSceneBridgeTest &t) {
             t.prepareReady();
             t.openSession();
             t.sync();
             // The 0 in the expected failure is the sequence of the sync that threw, the first of
             // its session.
             t.page->raise("marathonScene.sync(", "Error: scene missing");
         },
         "sync(0) failed: Error: scene missing"},
        {"sync rejected",
         [](MarathonWebSceneBridgeTest &t) {
             t.prepareReady();
             t.openSession();
             t.sync();
             // The number 1 is not the boolean true, so an answer that JavaScript would treat as
             // true still counts as a refusal.
             t.page->reply("marathonScene.sync(", QJsonValue(1));
         },
         "page rejected sync sequence 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share the fixture, and makeBridge empties neither the lists nor the log, so what
        // an earlier case left is dropped here. Otherwise its failure could satisfy the checks of
        // this one.
        makeBridge(std::nullopt);
        states.clear();
        pageErrors.clear();
        log.take();
        c.drive(*this);
        EXPECT_EQ(bridge->state(), State::failed(c.failure));
        EXPECT_EQ(bridge->currentFailure(), c.failure);
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.back(), State::failed(c.failure));
        EXPECT_TRUE(log.take().contains("error: bridge failed: " + c.failure));

        // The first failure stays, without another callback.
        const std::size_t reported = states.size();
        // Naming no session, this error isn't stale. If a later failure could replace the first,
        // the text would now be "page error [late]: y".
        page->post({{"type", "error"}, {"protocolVersion", 2}, {"stage", "late"}, {"message", "y"}});
        page->postReady();
        EXPECT_EQ(bridge->currentFailure(), c.failure);
        EXPECT_EQ(states.size(), reported);
    }
}

TEST_F(MarathonWebSceneBridgeTest, DroppedMessagesAndTheirLogLines)
{
    prepareReady();
    openSession();
    // These three syncs are what the cases are measured against: sequence 0 carries action 7,
    // sequence 1 none and sequence 2 action 9. Only 0 is acknowledged beforehand, so 1 and 2 are
    // still open.
    sync(7);
    ASSERT_TRUE(page->reply("marathonScene.sync("));
    sync(); // sequence 1, no action
    ASSERT_TRUE(page->reply("marathonScene.sync("));
    sync(9);
    ASSERT_TRUE(page->reply("marathonScene.sync("));
    page->post(acknowledgement(0, 7));
    ASSERT_EQ(acknowledged.size(), 1u);
    log.take();

    const QString rejected = "error: rejected script message from an unexpected webview, subframe, or frame URL";
    const QString staleAck = "error: ignored stale or malformed renderedSequence callback";
    // Changes one property of a message that would be logged as a stale acknowledgement if it got
    // through. The different line expected for a wrong host, frame or URL therefore shows that the
    // origin is checked first.
    const auto from = [&](auto change) {
        GameWebScriptMessage message = page->message(acknowledgement(1, 7));
        change(message);
        return message;
    };
    // Versions given as the text "2" or as true don't count as 2. Among the acknowledgements, 0 is
    // already taken, 3 was never sent, and 2 with action 8 differs from the 9 it was sent with.
    // Sequence 1 can't be acknowledged with action 7 because it went out without an action, and a
    // submission at 999.0 would come before the receipt at 1000.0.
    const struct
    {
        const char *name;
        GameWebScriptMessage message;
        QString logLine; // empty: dropped without a line
    } cases[] = {
        {"another host", from([](GameWebScriptMessage &m) { m.host = nullptr; }), rejected},
        {"a subframe", from([](GameWebScriptMessage &m) { m.isMainFrame = false; }), rejected},
        {"a foreign URL", from([](GameWebScriptMessage &m) { m.frameUrl = QUrl("zadadur-game://bundle/Other/x.html"); }),
         rejected},
        {"not an object", from([](GameWebScriptMessage &m) { m.body = QJsonValue("ready"); }), {}},
        {"version 2.5", page->message({{"type", "consoleLog"}, {"protocolVersion", 2.5}, {"text", "x"}}),
         "error: ignored consoleLog with an unsupported protocolVersion"},
        {"version \"2\"", page->message(acknowledgement(1, 7, {{"protocolVersion", "2"}})),
         "error: ignored renderedSequence with an unsupported protocolVersion"},
        {"version true", page->message({{"type", "interaction"}, {"protocolVersion", true}}),
         "error: ignored interaction with an unsupported protocolVersion"},
        {"no type", page->message({{"protocolVersion", 2}}), {}},
        {"an unknown type", page->message({{"type", "hello"}, {"protocolVersion", 2}}),
         "error: ignored unknown page message type hello"},
        {"an acknowledged sequence again", page->message(acknowledgement(0, 7)), staleAck},
        {"a sequence not yet sent", page->message(acknowledgement(3, 9)), staleAck},
        {"another action", page->message(acknowledgement(2, 8)), staleAck},
        {"a negative sequence", page->message(acknowledgement(-1, 7)), staleAck},
        {"a fractional sequence", page->message(acknowledgement(1, 7, {{"sequence", 1.5}})), staleAck},
        {"a sync without an action", page->message(acknowledgement(1, 7)), staleAck},
        {"another session", page->message(acknowledgement(2, 9, {{"sessionId", "run-0-B"}})), staleAck},
        {"render before receipt", page->message(acknowledgement(2, 9, {{"renderSubmittedAtMs", 999.0}})), staleAck},
        {"a receipt time as text", page->message(acknowledgement(2, 9, {{"syncReceivedAtMs", "1000"}})), staleAck},
        {"an error of an older session",
         page->message({{"type", "error"}, {"protocolVersion", 2}, {"sessionId", "run-0-B"}, {"stage", "s"}, {"message", "m"}}),
         "debug: ignored error from stale session run-0-B"},
        {"a malformed error", page->message({{"type", "error"}, {"protocolVersion", 2}, {"stage", "s"}, {"message", 3}}),
         "error: ignored malformed page error"},
        {"an unknown interaction",
         page->message({{"type", "interaction"}, {"protocolVersion", 2}, {"sessionId", "run-1-A"}, {"event", "jump"}}), {}},
    };
    for (const auto &c : cases) {
        page->post(c.message);
        // Compares the whole list, so an extra line fails a case just as a missing one does.
        EXPECT_EQ(log.take(), c.logLine.isEmpty() ? QStringList() : QStringList{c.logLine}) << c.name;
    }
    // A dropped message neither fails the bridge nor reaches a callback; the one acknowledgement
    // is that of sequence 0, posted before the cases.
    EXPECT_EQ(bridge->state().kind, Kind::ready);
    EXPECT_EQ(acknowledged.size(), 1u);
    EXPECT_TRUE(pageErrors.empty());
    EXPECT_TRUE(interactions.isEmpty());
    // What all of them were measured against is acknowledged in the end.
    page->post(acknowledgement(2, 9));
    // Sequence 2 is accepted although 1 never was: acknowledgements may skip numbers, but not go
    // back.
    EXPECT_EQ(acknowledged.size(), 2u);
}

TEST_F(MarathonWebSceneBridgeTest, StaleStagesAreReportedWithoutFailing)
{
    prepareReady();
    openSession();
    // The same message with a stage such as webgl-init would fail the bridge. These two stages
    // only reach onPageError.
    for (const char *stage : {"stale-session", "stale-sequence"})
        page->post({{"type", "error"}, {"protocolVersion", 2}, {"sessionId", "run-1-A"}, {"stage", stage}, {"message", "m"}});
    ASSERT_EQ(pageErrors.size(), 2u);
    EXPECT_EQ(pageErrors[1].stage, "stale-sequence");
    EXPECT_EQ(bridge->state().kind, Kind::ready);
}

TEST_F(MarathonWebSceneBridgeTest, OneCallInFlightAndNewerStatesReplaceTheWaitingOne)
{
    prepareReady();
    // The bridge is ready but has no session, so it neither numbers nor keeps this state; the
    // numbering below still starts at 0.
    sync();
    EXPECT_TRUE(log.take().contains("debug: sync retained by publisher until a ready session exists"));
    EXPECT_EQ(bridge->producedCount(), 0);
    openSession();

    // Sequence 0 goes out and keeps the page busy. Sequences 1 and 2 each wait until the next
    // state takes their place, which makes the two overwrites, and 3 is left waiting.
    sync();
    sync(7);
    sync(8);
    sync(); // takes action 8 from the state it replaces
    // This is the newest number given out, even though sequence 3 is still waiting and only one
    // call has been made.
    EXPECT_EQ(bridge->lastSentSequence(), 3);
    EXPECT_EQ(bridge->producedCount(), 4);
    EXPECT_EQ(bridge->sentCount(), 1);
    EXPECT_EQ(bridge->overwrittenCount(), 2);
    // The replaced states were waiting for the page and not for a rate limit, so they don't count
    // as throttled.
    EXPECT_EQ(bridge->throttledDropCount(), 0);
    EXPECT_EQ(recorder.count(Event::payloadOverwritten), 2);
    ASSERT_EQ(page->pendingPayloads().size(), 1u);

    // The reply frees the page, and the waiting state goes out before it returns.
    ASSERT_TRUE(page->reply("marathonScene.sync("));
    const std::vector<QJsonObject> payloads = page->pendingPayloads();
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0]["sequence"], 3) << "the page sees a gap";
    // Action 8 came with sequence 2 and lives on in 3, which brought none of its own. Action 7 was
    // lost when 8 replaced it.
    EXPECT_EQ(payloads[0]["actionId"], 8);
    EXPECT_EQ(payloads[0]["sessionId"], "run-1-A");
    EXPECT_EQ(bridge->sentCount(), 2);
    EXPECT_EQ(recorder.count(Event::payloadSubmitted), 2);
    ASSERT_TRUE(page->reply("marathonScene.sync("));
    EXPECT_TRUE(page->calls.empty());
    EXPECT_FALSE(bridge->isSyncInFlight());
}

TEST_F(MarathonWebSceneBridgeTest, TheRateLimitWaitsTheRestOfTheInterval)
{
    // Thirty a second leaves at least 1/30 s, about 33.3 ms, between two sends.
    makeBridge(30);
    prepareReady();
    openSession();
    now = 200;
    sync();
    EXPECT_EQ(bridge->sentCount(), 1) << "the first sync of a session goes at once";
    ASSERT_TRUE(page->reply("marathonScene.sync("));

    // The page has already answered, so only the rate holds this sync back. Ten of the 33.3 ms
    // have passed since the send at 200, which leaves about 23.3 ms.
    now = 200.010;
    sync(4);
    EXPECT_EQ(bridge->sentCount(), 1);
    ASSERT_TRUE(bridge->scheduledDrainDelay());
    EXPECT_NEAR(*bridge->scheduledDrainDelay(), 1.0 / 30 - 0.010, 1e-9);
    // Takes the place of a state that was waiting for the rate limit, so it counts as an overwrite
    // and as a throttled drop.
    sync(5);
    EXPECT_EQ(bridge->overwrittenCount(), 1);
    EXPECT_EQ(bridge->throttledDropCount(), 1);

    // The next send is due at about 200.033, so the bridge finds the interval over. The planned
    // send itself runs on a real timer, which is why the event loop has to turn.
    now = 200.04;
    ASSERT_TRUE(QTest::qWaitFor([&] { return bridge->sentCount() == 2; }, 20000));
    const std::vector<QJsonObject> payloads = page->pendingPayloads();
    ASSERT_EQ(payloads.size(), 1u);
    // Sequence 0 went at once and 1 was replaced, so the page gets 2 with the newer action.
    EXPECT_EQ(payloads[0]["sequence"], 2);
    EXPECT_EQ(payloads[0]["actionId"], 5);
}

TEST_F(MarathonWebSceneBridgeTest, AnAcknowledgementTimesItsAction)
{
    prepareReady();
    openSession();
    now = 1.0;
    // The commit is marked before its sync, since it is the start of the time measured below: 1.0
    // for action 4 and 1.02 for action 5.
    recorder.markActionCommit(4, now);
    sync(4);
    ASSERT_TRUE(page->reply("marathonScene.sync("));
    now = 1.02;
    recorder.markActionCommit(5, now);
    sync(5);
    ASSERT_TRUE(page->reply("marathonScene.sync("));

    // The page acknowledges sequence 1 only: action 4 can no longer be acknowledged.
    now = 1.08;
    page->post(acknowledgement(1, 5, {}, {"frameCount"}));
    ASSERT_EQ(acknowledged.size(), 1u);
    // The frame count was removed from the message; the acknowledgement is accepted all the same
    // and the count reads 0.
    EXPECT_EQ(acknowledged[0], (Bridge::RenderedSequenceInfo{"run-1-A", 1, 5, 0, 1000.0, 1004.5}));
    EXPECT_EQ(bridge->lastAcknowledgedSequence(), 1);
    // One acknowledgement clears both commits, or action 4 would stay pending for good.
    EXPECT_EQ(recorder.pendingActionCommitCount(), 0u);
    EXPECT_EQ(recorder.count(Event::jsMessageReceived), 1);
    EXPECT_EQ(recorder.count(Event::renderedSequenceAck), 1);
    now = 2;
    const auto timing = recorder.stat(Event::actionToRenderedAckUpperBound);
    ASSERT_TRUE(timing);
    // Only action 5 is timed, from its commit at 1.02 to the acknowledgement at 1.08, which is 60
    // ms. Action 4 leaves no sample, and moving the clock on to 2 adds nothing.
    EXPECT_EQ(timing->count, 1);
    EXPECT_NEAR(timing->medianMillis, 60, 1e-6);
    // Taken from the page's own two times, 1004.5 - 1000.0, so the fixture's clock plays no part
    // in it.
    EXPECT_NEAR(recorder.stat(Event::jsReceiptToRenderSubmission)->medianMillis, 4.5, 1e-9);
}

TEST_F(MarathonWebSceneBridgeTest, LateRepliesOfAnOlderSessionChangeNothing)
{
    prepareReady();
    openSession();
    recorder.markActionCommit(3, now);
    sync(3);
    sync(); // waits
    std::optional<std::optional<Error>> second;
    // The reset goes out while the old sync is still unanswered, so the page now holds two open
    // calls.
    bridge->reset("run-2-B", [&](const std::optional<Error> &error) { second = error; });
    EXPECT_EQ(recorder.pendingActionCommitCount(), 0u) << "a reset forgets what can no longer be acknowledged";
    // From the current session this throw would fail the bridge. It belongs to run-1-A, so it is
    // ignored.
    ASSERT_TRUE(page->raise("marathonScene.sync(", "Error: old page")) << "the old session's reply";
    EXPECT_EQ(bridge->state().kind, Kind::ready);
    // This state is already numbered for run-2-B, as its sequence 0. The one that was waiting
    // under run-1-A is gone, so the sent count stays at 1 until the reset returns.
    sync(); // waits for the reset
    EXPECT_EQ(bridge->sentCount(), 1);
    // A successful reset lets the waiting state out at once, so its payload is there without a
    // wait.
    ASSERT_TRUE(page->reply("marathonScene.reset("));
    EXPECT_EQ(*second, std::nullopt);
    const std::vector<QJsonObject> payloads = page->pendingPayloads();
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0]["sequence"], 0);
    EXPECT_EQ(payloads[0]["sessionId"], "run-2-B");

    // A reset answered after the tear-down returns normally.
    std::optional<std::optional<Error>> third;
    bridge->reset("run-3-C", [&](const std::optional<Error> &error) { third = error; });
    // Copied because tearDown adds a call of its own, and the reset must be answered after that.
    const FakeMarathonPage::Call resetCall = page->calls.back();
    states.clear();
    bridge->tearDown();
    // The way back to idle is silent: onStateChange isn't called.
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(bridge->state().kind, Kind::idle);
    EXPECT_EQ(bridge->sessionId(), std::nullopt);
    EXPECT_TRUE(page->tornDown);
    EXPECT_TRUE(page->handlers.empty());
    // The last call stops the sounds. Its ?. links make it do nothing on a page that has no scene
    // or no such function.
    EXPECT_TRUE(page->calls.back().body.contains("window.marathonScene?.stopSoundEffects?.();"));
    // Even this error reply ends the reset without an error, so its caller isn't left waiting and
    // the bridge stays idle.
    resetCall.completion({false, {}, "Error: gone"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return third.has_value(); }, 20000));
    EXPECT_EQ(*third, std::nullopt);
    EXPECT_EQ(bridge->state().kind, Kind::idle);
}

TEST_F(MarathonWebSceneBridgeTest, ResetAndDiagnosticsRefuseWithoutAReadyPage)
{
    std::vector<QString> errors;
    // Each refusal names the operation, the state it needs and the state it found. This one comes
    // before prepare, the diagnostics call while the page is loading.
    bridge->reset("run-1-A", [&](const std::optional<Error> &error) { errors.push_back(error->description()); });
    bridge->prepare(30, [](const std::optional<Error> &) {});
    bridge->diagnostics([&](const Bridge::DiagnosticsResult &result) { errors.push_back(result.errorDescription); });
    page->postReady();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bridge->state().kind == Kind::ready; }, 20000));
    // The page is ready here, so it is the empty id alone that is refused, and the bridge stays
    // ready.
    bridge->reset("", [&](const std::optional<Error> &error) { errors.push_back(error->description()); });
    EXPECT_EQ(errors, (std::vector<QString>{"invalidState(\"reset requires ready state, got idle\")",
                                            "invalidState(\"diagnostics requires ready state, got loading\")",
                                            "invalidSession(\"sessionId must not be empty\")"}));
    EXPECT_EQ(bridge->state().kind, Kind::ready);
}

TEST_F(MarathonWebSceneBridgeTest, DiagnosticsAreReadStrictly)
{
    prepareReady();
    // Asks and answers in one go. The completion runs inside the reply, so the result is there
    // without a wait.
    const auto ask = [&](const QJsonValue &reply) {
        std::optional<Bridge::DiagnosticsResult> result;
        bridge->diagnostics([&](const Bridge::DiagnosticsResult &r) { result = r; });
        EXPECT_TRUE(page->reply("marathonScene.diagnostics(", reply));
        EXPECT_TRUE(result);
        return result.value_or(Bridge::DiagnosticsResult{});
    };
    // Before the first reset no session is asked for.
    EXPECT_TRUE(ask(QJsonObject{{"protocolVersion", 2}}).diagnostics);
    openSession();
    // With a session open, the reply without a session id that was accepted above is now refused.
    // A numeric version is quoted as it came, such as 3, while the text "2" isn't read as a number
    // and shows as -1.
    const struct
    {
        QJsonValue reply;
        QString error;
    } refusals[] = {
        {QJsonArray{1}, "protocolViolation(\"diagnostics result was not an object\")"},
        {QJsonObject{{"protocolVersion", 3}, {"sessionId", "run-1-A"}}, "protocolViolation(\"unsupported diagnostics protocolVersion 3\")"},
        {QJsonObject{{"protocolVersion", "2"}, {"sessionId", "run-1-A"}}, "protocolViolation(\"unsupported diagnostics protocolVersion -1\")"},
        {QJsonObject{{"protocolVersion", 2}}, "protocolViolation(\"diagnostics session did not match current session\")"},
        {QJsonObject{{"protocolVersion", 2}, {"sessionId", "run-0-B"}}, "protocolViolation(\"diagnostics session did not match current session\")"},
    };
    for (const auto &refusal : refusals) {
        const Bridge::DiagnosticsResult result = ask(refusal.reply);
        EXPECT_FALSE(result.diagnostics);
        EXPECT_EQ(result.errorDescription, refusal.error);
    }
    std::optional<Bridge::DiagnosticsResult> thrown;
    bridge->diagnostics([&](const Bridge::DiagnosticsResult &r) { thrown = r; });
    page->raise("marathonScene.diagnostics(", "Error: busy");
    // The thrown text comes back as it is, without the protocolViolation wrapping of the refusals
    // above.
    EXPECT_EQ(thrown->errorDescription, "Error: busy");
    EXPECT_EQ(bridge->state().kind, Kind::ready) << "diagnostics never fail the bridge";

    // Optional fields are judged one by one: the text "3" and the fractional width 1280.5 are left
    // empty without spoiling the rest. A version of 2.0 is a whole number and passes. contextLost
    // and segments end up as webGLContextLost and segmentCount.
    const Bridge::DiagnosticsResult full = ask(QJsonObject{
        {"protocolVersion", 2.0}, {"sessionId", "run-1-A"}, {"sequence", 12}, {"rendererPhase", "Running"},
        {"running", true}, {"frameCount", 600}, {"contextLost", false}, {"frameIntervalMillis", 16.7},
        {"longFrameCount", "3"}, {"lastSyncAtMs", 5000.5}, {"pendingActionId", 9}, {"segments", 18},
        {"renderer", "webgl"}, {"width", 1280.5}, {"height", 800}});
    ASSERT_TRUE(full.diagnostics);
    EXPECT_EQ(*full.diagnostics, (Bridge::Diagnostics{.protocolVersion = 2,
                                                      .sessionId = "run-1-A",
                                                      .sequence = 12,
                                                      .rendererPhase = "Running",
                                                      .running = true,
                                                      .frameCount = 600,
                                                      .webGLContextLost = false,
                                                      .frameIntervalMillis = 16.7,
                                                      .longFrameCount = std::nullopt,
                                                      .lastSyncAtMs = 5000.5,
                                                      .pendingActionId = 9,
                                                      .segmentCount = 18,
                                                      .renderer = "webgl",
                                                      .width = std::nullopt,
                                                      .height = 800}));
}

TEST_F(MarathonWebSceneBridgeTest, InteractionsAndConsoleLines)
{
    const QJsonObject npcStart{{"type", "interaction"}, {"protocolVersion", 2}, {"sessionId", "run-1-A"}, {"event", "npcStart"}};
    bridge->prepare(30, [](const std::optional<Error> &) {});
    // Not reported, since the page isn't ready and no session is open; the list below has two
    // entries and not three.
    page->post(npcStart); // while loading
    // The bridge is ready once this message has been handled, so the session opens without waiting
    // for prepare to complete.
    page->postReady();
    openSession();
    page->post(npcStart);
    QJsonObject rescue = npcStart;
    rescue["event"] = "rescueEnd";
    page->post(rescue);
    EXPECT_EQ(interactions, (QStringList{"npcStart", "rescueEnd"}));

    log.take();
    // A level that is missing or isn't text reads as info. Console lines name no session and are
    // logged all the same.
    const struct
    {
        QJsonValue level;
        QString line;
    } lines[] = {
        {"info", "info: page: hello"},
        {"warn", "warning: page: hello"},
        {"error", "error: page: hello"},
        {QJsonValue::Undefined, "info: page: hello"},
        {7, "info: page: hello"},
    };
    for (const auto &line : lines) {
        QJsonObject body{{"type", "consoleLog"}, {"protocolVersion", 2}, {"text", "hello"}};
        // Undefined marks the row whose message has no level key at all.
        if (!line.level.isUndefined())
            body["level"] = line.level;
        page->post(body);
        EXPECT_EQ(log.take(), QStringList{line.line});
    }
}
} // namespace
