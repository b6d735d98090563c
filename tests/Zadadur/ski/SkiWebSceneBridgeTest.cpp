// The ski page bridge against a scripted page host: the ready wait and its deadline on a fake clock,
// the command queue (one in flight, steering collapse, sequences), reply checks, page messages and
// their reading rules, the two reading calls, and tear-down with a reply in flight.
#include "FakeSkiPageHost.h"
#include "PostedEvents.h"
#include "ski/SkiWebSceneBridge.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Bridge = SkiWebSceneBridge;
using State = SkiWebSceneBridge::State;
using BridgeError = SkiWebSceneBridge::BridgeError;

// A ready message with the fields the bridge checks. Tests take it as it is, pass another version,
// or spoil one field of it.
QJsonObject readyMessage(int version = 1)
{
    return {{"type", "ready"}, {"protocolVersion", version}, {"game", "ski"}, {"renderer", "webgl"}, {"resourceStatus", "ready"}};
}

// Fixture that joins the bridge to a fake page and a clock set by hand. Posted messages and
// answers stand in for the page; drainPosted lets queued work run, and the lists record what the
// bridge reports. The usual order is prepare, ready message, reset, then commands that are
// answered one by one.
class SkiWebSceneBridgeTest : public ::testing::Test
{
protected:
    SkiWebSceneBridgeTest()
    {
        page = std::make_shared<FakeSkiPageHost>();
        // The bridge reads the time from the fixture's number and polls with the fixture's timer,
        // so a deadline passes only when a test moves the clock.
        bridge = std::make_unique<Bridge>(page, SkiWebSceneBridgeTiming{[this] { return now; }, &pollTimer});
        // These callbacks belong to this one bridge. A test that builds another must set again
        // those it relies on.
        bridge->onStateChange = [this](const State &state) { states << state; };
        bridge->onGameState = [this](const SkiWebGameState &state) { reports << state; };
        bridge->onRestartRequested = [this](const QString &id) { restarts << id; };
        bridge->onPageError = [this](const QString &stage, const QString &message) { pageErrors << stage + "|" + message; };
    }

    // Counts the completions as well as keeping the error, since a prepare must not end twice and
    // a cancelled one must not end at all.
    void prepare()
    {
        bridge->prepare(30, [this](std::optional<Bridge::CallError> error) {
            ++prepareCompletions;
            prepareError = error;
        });
    }

    // Ready, with session "s1" open (its reset accepted).
    void openSession()
    {
        // Afterwards sequence 0 is used up and the reset is call 0 of the page, so the next
        // command is both sequence 1 and call 1. The tests index the calls on that basis.
        prepare();
        page->post(readyMessage());
        bridge->reset("s1", 7);
        drainPosted(5);
        ASSERT_EQ(page->calls.size(), 1);
        page->acceptLast();
        drainPosted(5);
    }

    // Emits the timer's signal by name, because timeout is a private signal that outside code
    // cannot emit directly. It works on a stopped timer too, which the cancel test uses.
    void firePoll()
    {
        QMetaObject::invokeMethod(&pollTimer, "timeout");
        drainPosted(5);
    }

    // Empty both when there was no error and when the error is of another kind, such as a load
    // error.
    std::optional<BridgeError> bridgeErrorOfPrepare() const
    {
        if (!prepareError || !std::holds_alternative<BridgeError>(*prepareError))
            return std::nullopt;
        return std::get<BridgeError>(*prepareError);
    }

    // The start value is arbitrary; a prepare begun at 100 with a limit of 30 runs out at 130.
    double now = 100;
    // Declared before the bridge, and so destroyed after it, because the bridge is given its
    // address.
    QTimer pollTimer;
    std::shared_ptr<FakeSkiPageHost> page;
    std::unique_ptr<Bridge> bridge;
    QList<State> states;
    QList<SkiWebGameState> reports;
    QStringList restarts;
    QStringList pageErrors;
    int prepareCompletions = 0;
    std::optional<Bridge::CallError> prepareError;
};

TEST_F(SkiWebSceneBridgeTest, PrepareWaitsForReadyAndAnEarlyResetGoesOutAsSequenceZero)
{
    EXPECT_EQ(bridge->state(), State::idle());
    // Minus one stands for nothing sent yet, so that the first command can be number 0.
    EXPECT_EQ(bridge->lastSentSequence(), -1);
    prepare();
    EXPECT_EQ(bridge->state(), State::loading());
    EXPECT_EQ(page->loads, 1);
    EXPECT_TRUE(page->handlers.contains("skiHost"));
    EXPECT_TRUE(pollTimer.isActive());
    EXPECT_EQ(pollTimer.interval(), 50);

    // Before ready: input is dropped, a reset waits.
    bridge->start();
    bridge->setHeld(Bridge::HeldAction::tuck, true);
    // The seed is above 2147483647, the largest signed 32-bit value, so it arrives intact only if
    // it is carried as unsigned all the way. A double holds it exactly.
    bridge->reset("s1", 4000000000u);
    // A poll before the deadline must neither complete the prepare nor send the waiting reset.
    firePoll();
    EXPECT_EQ(prepareCompletions, 0);
    EXPECT_TRUE(page->calls.isEmpty());

    page->post(readyMessage());
    drainPosted(5);
    EXPECT_EQ(bridge->state(), State::ready());
    EXPECT_EQ(prepareCompletions, 1);
    EXPECT_FALSE(prepareError.has_value());
    EXPECT_FALSE(pollTimer.isActive());
    EXPECT_EQ(states, (QList<State>{State::loading(), State::ready()}));
    // A single command: the start and the held action given before ready were discarded and not
    // kept for later.
    ASSERT_EQ(page->commands().size(), 1);
    EXPECT_EQ(page->calls.at(0).functionBody, "return window.skiScene.command(argument);");
    EXPECT_EQ(page->commands().at(0), (QJsonObject{{"protocolVersion", 1}, {"sessionId", "s1"}, {"sequence", 0},
                                                   {"type", "reset"}, {"seed", 4000000000.0}}));
    EXPECT_EQ(bridge->sessionId(), "s1");
    EXPECT_EQ(bridge->lastSentSequence(), 0);

    // Prepare again while ready returns at once and loads nothing.
    prepare();
    drainPosted(5);
    EXPECT_EQ(prepareCompletions, 2);
    // The second prepare completed, yet the load count is still 1.
    EXPECT_EQ(page->loads, 1);
}

TEST_F(SkiWebSceneBridgeTest, CommandsLeaveOneAtATimeInOrderAndSteeringCollapsesOnlyAtTheTail)
{
    openSession();
    bridge->start();
    drainPosted(5);
    // Call 0 is the reset and call 1 the start, which stays unanswered, so everything below has to
    // queue.
    ASSERT_EQ(page->calls.size(), 2);
    EXPECT_TRUE(bridge->isCommandInFlight());
    // Three steering values behind the command in flight leave one, the last.
    bridge->setSteering(0.2);
    bridge->setSteering(-0.4);
    bridge->setSteering(1.7);
    EXPECT_EQ(bridge->queuedCommandCount(), 1);
    // Infinity and NaN are dropped before the queue. Had either replaced the waiting value, the 1
    // expected below would be missing.
    bridge->setSteering(std::numeric_limits<double>::infinity());
    bridge->setSteering(std::nan(""));
    // A steering value behind a held action is appended, not merged.
    bridge->setHeld(Bridge::HeldAction::steerLeft, true);
    bridge->setSteering(-0.25);
    bridge->setPaused(true, QStringLiteral("trackingLost"));
    bridge->setPaused(false);
    bridge->triggerJump();
    // One steering value, the held action, a second steering value, two pause changes and the
    // jump.
    EXPECT_EQ(bridge->queuedCommandCount(), 6);
    drainPosted(5);
    EXPECT_EQ(page->calls.size(), 2) << "a command left before the last was accepted";

    // Each round accepts the call in flight and lets the next one leave. Six rounds send sequences
    // 2 to 7 and leave the jump waiting for its reply.
    for (int i = 0; i < 6; ++i) {
        page->acceptLast();
        drainPosted(5);
    }
    const QList<QJsonObject> sent = page->commands();
    ASSERT_EQ(sent.size(), 8);
    QStringList summary;
    // Starts at 1 to skip the reset. The fields common to the commands are checked and taken out,
    // so the summary shows only what is particular to each. Qt keeps object keys sorted, which
    // makes the text stable.
    for (int i = 1; i < sent.size(); ++i) {
        QJsonObject c = sent.at(i);
        EXPECT_EQ(c.take("sequence"), QJsonValue(i));
        EXPECT_EQ(c.take("sessionId"), QJsonValue("s1"));
        EXPECT_EQ(c.take("protocolVersion"), QJsonValue(1));
        summary << QString::fromUtf8(QJsonDocument(c).toJson(QJsonDocument::Compact));
    }
    // The 1.7 given above leaves as 1, the end of the steering range. The second pause change has
    // no reason, so that key is left out.
    EXPECT_EQ(summary, (QStringList{
                           R"({"type":"start"})",
                           R"({"type":"setSteering","value":1})",
                           R"({"action":"steerLeft","pressed":true,"type":"setHeld"})",
                           R"({"type":"setSteering","value":-0.25})",
                           R"({"paused":true,"reason":"trackingLost","type":"setPaused"})",
                           R"({"paused":false,"type":"setPaused"})",
                           R"({"action":"jump","type":"trigger"})",
                       }))
        << summary.join("\n").toStdString();
    // Answers the jump; with nothing queued, no further call may follow.
    page->acceptLast();
    drainPosted(5);
    EXPECT_EQ(page->commands().size(), 8);
    EXPECT_FALSE(bridge->isCommandInFlight());
    EXPECT_EQ(bridge->state(), State::ready());
}

TEST_F(SkiWebSceneBridgeTest, ANewSessionWaitsForTheLastReplyOfTheOldOne)
{
    openSession();
    bridge->start();
    bridge->setSteering(0.5);
    drainPosted(5);
    bridge->reset("s2", 9);
    // The reset threw away the waiting steering value of the old session and stands alone in the
    // queue.
    EXPECT_EQ(bridge->queuedCommandCount(), 1);
    drainPosted(5);
    // Nothing new has left: the start of "s1" is still in flight and holds the reset back.
    ASSERT_EQ(page->calls.size(), 2);
    // The old session's reply must still name the old session.
    page->answerValue(1, QJsonObject{{"accepted", true}, {"sessionId", "s1"}, {"sequence", 1}});
    drainPosted(5);
    ASSERT_EQ(page->calls.size(), 3);
    // The numbering begins again at 0 with the new session.
    EXPECT_EQ(page->commands().last(), (QJsonObject{{"protocolVersion", 1}, {"sessionId", "s2"}, {"sequence", 0},
                                                    {"type", "reset"}, {"seed", 9}}));
    EXPECT_EQ(bridge->sessionId(), "s2");
    EXPECT_EQ(bridge->lastSentSequence(), 0);
}

TEST_F(SkiWebSceneBridgeTest, AnyReplyButTheExactAcceptanceFailsTheBridge)
{
    struct Case
    {
        const char *name;
        GameWebCallResult result;
        QString failure;
    };
    // The number in the text is the sequence of the start command, the first one after the reset.
    const QString rejected = "command 1 failed: page rejected command sequence 1";
    // Each reply spoils one thing, so a refusal has a single cause. Numbers, texts and booleans do
    // not stand in for one another: 1 is not true, and "1" or true is not the sequence 1. A failed
    // call passes its own text on in place of the refusal.
    const QList<Case> cases{
        {"another sequence", {true, QJsonObject{{"accepted", true}, {"sessionId", "s1"}, {"sequence", 2}}, {}}, rejected},
        {"accepted as 1", {true, QJsonObject{{"accepted", 1}, {"sessionId", "s1"}, {"sequence", 1}}, {}}, rejected},
        {"accepted false", {true, QJsonObject{{"accepted", false}, {"sessionId", "s1"}, {"sequence", 1}}, {}}, rejected},
        {"sequence as text", {true, QJsonObject{{"accepted", true}, {"sessionId", "s1"}, {"sequence", "1"}}, {}}, rejected},
        {"sequence as true", {true, QJsonObject{{"accepted", true}, {"sessionId", "s1"}, {"sequence", true}}, {}}, rejected},
        {"another session", {true, QJsonObject{{"accepted", true}, {"sessionId", "s9"}, {"sequence", 1}}, {}}, rejected},
        {"no reply", {true, QJsonValue(QJsonValue::Null), {}}, rejected},
        {"an array", {true, QJsonArray{true}, {}}, rejected},
        {"the call failed", {false, {}, "TypeError: skiScene is undefined"}, "command 1 failed: TypeError: skiScene is undefined"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A failed bridge stays failed until it is prepared again, so each case gets a new page
        // and a new bridge.
        page = std::make_shared<FakeSkiPageHost>();
        bridge = std::make_unique<Bridge>(page, SkiWebSceneBridgeTiming{[this] { return now; }, &pollTimer});
        states.clear();
        bridge->onStateChange = [this](const State &state) { states << state; };
        openSession();
        bridge->start();
        drainPosted(5);
        // Queued behind the unanswered start, so that the failure has something to discard. The
        // checks below want an empty queue and no third call.
        bridge->triggerJump();
        page->answer(1, c.result);
        drainPosted(5);
        EXPECT_EQ(bridge->state(), State::failed(c.failure));
        EXPECT_EQ(bridge->currentFailure(), c.failure);
        EXPECT_EQ(states.last(), State::failed(c.failure));
        EXPECT_EQ(bridge->queuedCommandCount(), 0);
        EXPECT_FALSE(bridge->isCommandInFlight());
        EXPECT_EQ(page->calls.size(), 2);
    }
    // A whole sequence written as 1.0 is the integer 1.
    page = std::make_shared<FakeSkiPageHost>();
    bridge = std::make_unique<Bridge>(page, SkiWebSceneBridgeTiming{[this] { return now; }, &pollTimer});
    openSession();
    bridge->start();
    drainPosted(5);
    // JSON has one kind of number, so a page may write a whole sequence either way.
    page->answerValue(1, QJsonObject{{"accepted", true}, {"sessionId", "s1"}, {"sequence", 1.0}});
    EXPECT_EQ(bridge->state(), State::ready());
}

TEST_F(SkiWebSceneBridgeTest, BadReadyMessagesFailTheBridgeAndEndThePrepare)
{
    QJsonObject unconfirmed = readyMessage();
    unconfirmed.insert("renderer", "canvas");
    QJsonObject missing = readyMessage();
    missing.remove("resourceStatus");
    // A wrong version has its own text. A wrong renderer and an absent resource status share the
    // other, so a missing field counts like a wrong one.
    const QList<std::pair<QJsonObject, QString>> cases{
        {readyMessage(2), "unsupported ready protocolVersion"},
        {unconfirmed, "ready did not confirm WebGL resources"},
        {missing, "ready did not confirm WebGL resources"},
    };
    for (const auto &[message, failure] : cases) {
        SCOPED_TRACE(failure.toStdString());
        page = std::make_shared<FakeSkiPageHost>();
        bridge = std::make_unique<Bridge>(page, SkiWebSceneBridgeTiming{[this] { return now; }, &pollTimer});
        // Set back for each case, so the check for exactly one completion is not blurred by the
        // case before.
        prepareCompletions = 0;
        prepare();
        page->post(message);
        drainPosted(5);
        EXPECT_EQ(bridge->state(), State::failed(failure));
        EXPECT_EQ(prepareCompletions, 1);
        // The caller of prepare gets the same text that the failed state carries.
        EXPECT_EQ(bridgeErrorOfPrepare(), BridgeError::pageFailed(failure));
    }
    // A second ready once ready.
    page = std::make_shared<FakeSkiPageHost>();
    bridge = std::make_unique<Bridge>(page, SkiWebSceneBridgeTiming{[this] { return now; }, &pollTimer});
    openSession();
    // The message itself is valid; it is its arrival in the ready state that fails the bridge, and
    // at once, with no queued work to run.
    page->post(readyMessage());
    EXPECT_EQ(bridge->state(), State::failed("ready did not confirm WebGL resources"));
}

TEST_F(SkiWebSceneBridgeTest, TheReadyDeadlineRunsOnTheInjectedClock)
{
    prepare();
    // The clock stands at 129.9, just short of the limit at 130, so the poll changes nothing. The
    // next step takes it to 130.1, and the same poll ends the wait.
    now += 29.9;
    firePoll();
    EXPECT_EQ(bridge->state(), State::loading());
    EXPECT_EQ(prepareCompletions, 0);
    now += 0.2;
    firePoll();
    EXPECT_EQ(bridge->state(), State::failed("timed out waiting for ready message"));
    // The timeout completes the prepare once and stops the polling.
    EXPECT_EQ(prepareCompletions, 1);
    EXPECT_EQ(bridgeErrorOfPrepare(), BridgeError::timeout());
    EXPECT_FALSE(pollTimer.isActive());
    // A late ready changes nothing; a new prepare starts over.
    page->post(readyMessage());
    EXPECT_EQ(bridge->state(), State::failed("timed out waiting for ready message"));
    prepare();
    EXPECT_EQ(bridge->state(), State::loading());
    // Starting again clears the old failure, so it cannot be taken for one of the new attempt.
    EXPECT_EQ(bridge->currentFailure(), std::nullopt);
    page->post(readyMessage());
    drainPosted(5);
    EXPECT_EQ(bridge->state(), State::ready());
    // One completion from the timeout and one from the second, successful prepare.
    EXPECT_EQ(prepareCompletions, 2);
}

TEST_F(SkiWebSceneBridgeTest, PrepareErrors)
{
    // Loading a missing page.
    page->loadError = GameWebLoadError::missingRequiredFile("SkiGame/ski.html");
    prepare();
    drainPosted(5);
    // The state wraps the description in its own text, while the caller of prepare receives the
    // load error itself.
    const QString loadFailure = "page load failed: " + page->loadError->description();
    EXPECT_EQ(bridge->state(), State::failed(loadFailure));
    ASSERT_TRUE(prepareError && std::holds_alternative<GameWebLoadError>(*prepareError));
    EXPECT_EQ(std::get<GameWebLoadError>(*prepareError), *page->loadError);

    // Prepare while loading.
    page->loadError.reset();
    // The first call starts a new load from the failed state. The second is turned down, since
    // only one wait can be open.
    prepare();
    prepare();
    drainPosted(5);
    // One completion from the failed load and one from the call turned down; the prepare still
    // loading has not ended.
    EXPECT_EQ(prepareCompletions, 2);
    EXPECT_EQ(bridgeErrorOfPrepare(), BridgeError::invalidState("prepare called while already loading"));
    EXPECT_EQ(bridge->state(), State::loading());

    // An empty session identifier.
    page->post(readyMessage());
    drainPosted(5);
    // An empty identifier is not skipped like input that comes too early: it fails the bridge
    // straight away.
    bridge->reset("", 1);
    EXPECT_EQ(bridge->state(), State::failed("reset sessionId must not be empty"));
}

TEST_F(SkiWebSceneBridgeTest, StateReportsAreReadByTheNumberRules)
{
    openSession();
    // Three accepted starts bring the last sent sequence to 3. That leaves room for a report below
    // it, and makes 4 the first number that is too high.
    for (int i = 0; i < 3; ++i) {
        bridge->start();
        drainPosted(5);
        page->acceptLast();
        drainPosted(5);
    }
    ASSERT_EQ(bridge->lastSentSequence(), 3);
    const QJsonObject valid{{"type", "state"}, {"protocolVersion", 1}, {"sessionId", "s1"}, {"sequence", 3.0},
                            {"phase", "Crashed"}, {"paused", false}, {"distance", 120.5}, {"score", 42},
                            {"speed", 11.25}, {"crashReason", "tree"}};
    page->post(valid);
    // A posted message is handled during the call, so the report is there without draining.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.at(0), (SkiWebGameState{"s1", 3, "Crashed", false, std::nullopt, 120.5, 42, 11.25, QString("tree")}));

    // Copies the valid report and changes one field; an undefined value removes the key instead.
    auto with = [&](const char *key, const QJsonValue &value) {
        QJsonObject message = valid;
        if (value.isUndefined())
            message.remove(key);
        else
            message.insert(key, value);
        return message;
    };
    // Each message differs from the valid one in one field. A report may not name a sequence that
    // was not sent, words are matched by case, and a boolean is not read as a number nor a number
    // as a boolean.
    const QList<std::pair<const char *, QJsonObject>> ignored{
        {"sequence above the last sent", with("sequence", 4)},
        {"negative sequence", with("sequence", -1)},
        {"fractional sequence", with("sequence", 2.5)},
        {"another session", with("sessionId", "s0")},
        {"unknown phase", with("phase", "Flying")},
        {"phase in lower case", with("phase", "crashed")},
        {"paused as 0", with("paused", 0)},
        {"distance as true", with("distance", true)},
        {"distance not finite", with("distance", std::numeric_limits<double>::infinity())},
        {"speed missing", with("speed", QJsonValue::Undefined)},
        {"score 3.5", with("score", 3.5)},
        {"score as text", with("score", "3")},
        {"version 2", with("protocolVersion", 2)},
        {"version true", with("protocolVersion", true)},
        {"unknown type", with("type", "status")},
    };
    // An unusable report is dropped without failing the bridge, unlike a bad reply to a command;
    // the state is checked at the end.
    for (const auto &[name, message] : ignored) {
        page->post(message);
        EXPECT_EQ(reports.size(), 1) << name;
    }
    // An older report than the last is still passed on; optional texts of another kind are none.
    page->post(with("sequence", 1));
    QJsonObject paused = with("paused", true);
    paused.insert("pauseReason", "trackingLost");
    // A required field of the wrong kind rejects the whole report, but this one is optional, so
    // the 5 is read as no crash reason and the report still counts.
    paused.insert("crashReason", 5);
    page->post(paused);
    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports.at(1).sequence, 1);
    EXPECT_EQ(reports.at(2).pauseReason, "trackingLost");
    EXPECT_EQ(reports.at(2).crashReason, std::nullopt);
    EXPECT_EQ(bridge->state(), State::ready());
}

TEST_F(SkiWebSceneBridgeTest, RestartRequestsCountOnlyForTheOpenSessionWhileReady)
{
    prepare();
    // Sent while the page is still loading, with the identifier that will be used later: no
    // session is open yet, so it must not count.
    page->post({{"type", "restartRequested"}, {"protocolVersion", 1}, {"sessionId", "s1"}});
    page->post(readyMessage());
    bridge->reset("s1", 7);
    drainPosted(5);
    page->acceptLast();
    // A wrong identifier and then a missing one, both while ready. The recorded list stays empty
    // until the right identifier comes.
    page->post({{"type", "restartRequested"}, {"protocolVersion", 1}, {"sessionId", "other"}});
    page->post({{"type", "restartRequested"}, {"protocolVersion", 1}});
    EXPECT_TRUE(restarts.isEmpty());
    page->post({{"type", "restartRequested"}, {"protocolVersion", 1}, {"sessionId", "s1"}});
    EXPECT_EQ(restarts, QStringList{"s1"});
}

TEST_F(SkiWebSceneBridgeTest, APageErrorFailsTheBridgeInLoadingAndInReady)
{
    prepare();
    // Neither stage nor message is given, so both are filled with their defaults.
    page->post({{"type", "error"}, {"protocolVersion", 1}});
    drainPosted(5);
    EXPECT_EQ(pageErrors, QStringList{"unknown|unknown page error"});
    EXPECT_EQ(bridge->state(), State::failed("page error [unknown]: unknown page error"));
    EXPECT_EQ(bridgeErrorOfPrepare(), BridgeError::pageFailed("page error [unknown]: unknown page error"));

    page = std::make_shared<FakeSkiPageHost>();
    bridge = std::make_unique<Bridge>(page, SkiWebSceneBridgeTiming{[this] { return now; }, &pollTimer});
    // The bridge is new, so the callback the fixture set on the first one has to be set again.
    bridge->onPageError = [this](const QString &stage, const QString &message) { pageErrors << stage + "|" + message; };
    openSession();
    bridge->start();
    // The %s has to come through unchanged in the callback and in the failure text, which shows
    // that the message is not used as a format.
    page->post({{"type", "error"}, {"protocolVersion", 1}, {"stage", "webgl"}, {"message", "context lost %s"}});
    EXPECT_EQ(pageErrors.last(), "webgl|context lost %s");
    EXPECT_EQ(bridge->state(), State::failed("page error [webgl]: context lost %s"));
    // The first failure stays.
    page->post({{"type", "error"}, {"protocolVersion", 1}, {"stage", "later"}, {"message", "again"}});
    EXPECT_EQ(bridge->state(), State::failed("page error [webgl]: context lost %s"));
    // The start sent before the error was not answered; the failure leaves no command waiting.
    EXPECT_EQ(bridge->queuedCommandCount(), 0);
}

TEST_F(SkiWebSceneBridgeTest, UntrustedMessagesAreRejectedInEveryState)
{
    prepare();
    // A well-formed error that would fail a loading bridge if it were accepted, as in the test
    // above.
    const QJsonObject error{{"type", "error"}, {"protocolVersion", 1}, {"stage", "x"}, {"message", "y"}};
    // Three refusals for different causes: an address other than the ski page, the ski page with
    // the last argument of post false, and a valid ready with an empty address. The state stays
    // loading only if none of them gets through.
    page->post(error, QUrl("zadadur-game://bundle/Other/page.html"));
    page->post(error, QUrl("zadadur-game://bundle/SkiGame/ski.html"), false);
    page->post(readyMessage(), QUrl());
    EXPECT_EQ(bridge->state(), State::loading());
    EXPECT_TRUE(pageErrors.isEmpty());
}

TEST_F(SkiWebSceneBridgeTest, PageConsoleTextIsAnArgumentOfTheLogLine)
{
    // Static because Qt takes a plain function pointer as message handler, so the lambda cannot
    // capture a local. It outlives the test, hence the clearing before use.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        // Keeps only the bridge's own category; other log lines written meanwhile would upset the
        // exact comparison.
        if (QString::fromUtf8(context.category) == "org.zadadur.ski.SkiWebSceneBridge")
            logged << QString::number(int(type)) + " " + text;
    });
    openSession();
    page->post({{"type", "consoleLog"}, {"protocolVersion", 1}, {"level", "warn"}, {"text", "100% %s %n"}});
    page->post({{"type", "consoleLog"}, {"protocolVersion", 1}, {"text", "plain"}});
    page->post({{"type", "consoleLog"}, {"protocolVersion", 1}, {"level", "error"}});
    // The handler is global, so the previous one is put back before anything is compared.
    qInstallMessageHandler(previous);
    // A "warn" is logged as critical just like an "error", and a missing level as information. The
    // percent signs survive because the text is an argument, and a missing text gives an empty
    // one.
    EXPECT_EQ(logged, (QStringList{QString::number(QtCriticalMsg) + " page: 100% %s %n",
                                   QString::number(QtInfoMsg) + " page: plain",
                                   QString::number(QtCriticalMsg) + " page: "}));
    EXPECT_EQ(bridge->state(), State::ready());
}

TEST_F(SkiWebSceneBridgeTest, TearDownWithAReplyInFlightEndsEverythingQuietly)
{
    openSession();
    bridge->start();
    bridge->setSteering(0.3);
    drainPosted(5);
    // The start is in flight and the steering value waits behind it, so the tear-down meets both
    // kinds.
    ASSERT_EQ(page->calls.size(), 2);
    states.clear();
    bridge->tearDown();
    EXPECT_EQ(bridge->state(), State::idle());
    // The list was emptied just before: going back to idle is not announced through the callback.
    EXPECT_TRUE(states.isEmpty());
    EXPECT_EQ(bridge->sessionId(), std::nullopt);
    // The session is forgotten, but the last sequence keeps its value until a new one is sent.
    EXPECT_EQ(bridge->lastSentSequence(), 1);
    EXPECT_FALSE(bridge->isCommandInFlight());
    EXPECT_EQ(bridge->queuedCommandCount(), 0);
    EXPECT_FALSE(page->handlers.contains("skiHost"));
    EXPECT_EQ(page->tearDowns, 1);

    // The reply in flight, a rejection even, and a late page error change nothing.
    page->answerValue(1, QJsonObject{{"accepted", false}});
    page->post({{"type", "error"}, {"protocolVersion", 1}});
    bridge->setSteering(0.1);
    bridge->tearDown();
    drainPosted(5);
    EXPECT_EQ(bridge->state(), State::idle());
    EXPECT_EQ(page->calls.size(), 2);
    // The second tear-down does not reach the page again.
    EXPECT_EQ(page->tearDowns, 1);
    EXPECT_EQ(bridge->currentFailure(), std::nullopt);
}

TEST_F(SkiWebSceneBridgeTest, TearDownWhileLoadingCancelsPrepareSilently)
{
    prepare();
    bridge->tearDown();
    // Moves the clock to 160, past the limit at 130, and fires the stopped timer by hand. Neither
    // may complete the prepare, because a tear-down ends it without calling back.
    now += 60;
    firePoll();
    drainPosted(5);
    EXPECT_EQ(prepareCompletions, 0);
    EXPECT_FALSE(pollTimer.isActive());
    EXPECT_EQ(bridge->state(), State::idle());
}

TEST_F(SkiWebSceneBridgeTest, TheCrashButtonProbeTakesOnlyAFinitePositiveRectangle)
{
    std::optional<QRectF> rect;
    std::optional<Bridge::CallError> error;
    int completions = 0;
    // The answers below arrive inside answerValue, so the results are read right after it.
    auto probe = [&] {
        bridge->crashActionButtonRect([&](std::optional<QRectF> r, std::optional<Bridge::CallError> e) {
            rect = r;
            error = e;
            ++completions;
        });
        drainPosted(5);
    };
    // Without a ready bridge the probe completes with neither rectangle nor error and asks the
    // page nothing.
    probe();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(rect || error);
    EXPECT_TRUE(page->calls.isEmpty());

    openSession();
    const double nan = std::nan("");
    // Only the size has to be above zero. The position may lie outside the page, as -0.1 and 1.5
    // do. NaN, a boolean, a missing side or no object at all gives no rectangle.
    const QList<std::pair<QJsonValue, std::optional<QRectF>>> cases{
        {QJsonObject{{"x", 0.4}, {"y", 0.5}, {"width", 0.1}, {"height", 0.2}}, QRectF(0.4, 0.5, 0.1, 0.2)},
        {QJsonObject{{"x", -0.1}, {"y", 1.5}, {"width", 0.1}, {"height", 0.2}}, QRectF(-0.1, 1.5, 0.1, 0.2)},
        {QJsonObject{{"x", 0.4}, {"y", 0.5}, {"width", 0}, {"height", 0.2}}, std::nullopt},
        {QJsonObject{{"x", 0.4}, {"y", 0.5}, {"width", 0.1}, {"height", -0.2}}, std::nullopt},
        {QJsonObject{{"x", nan}, {"y", 0.5}, {"width", 0.1}, {"height", 0.2}}, std::nullopt},
        {QJsonObject{{"x", true}, {"y", 0.5}, {"width", 0.1}, {"height", 0.2}}, std::nullopt},
        {QJsonObject{{"x", 0.4}, {"y", 0.5}, {"width", 0.1}}, std::nullopt},
        {QJsonValue(QJsonValue::Null), std::nullopt},
    };
    for (const auto &[value, expected] : cases) {
        probe();
        ASSERT_EQ(page->calls.last().functionBody, Bridge::crashButtonProbeScript);
        page->answerValue(int(page->calls.size()) - 1, value);
        // The value is wrapped in an array for printing, because a JSON document holds only an
        // object or an array.
        EXPECT_EQ(rect, expected) << QJsonDocument(QJsonArray{value}).toJson().toStdString();
        // An unusable rectangle is not an error: it means that there is no button to click.
        EXPECT_FALSE(error);
    }
    probe();
    // When the call itself fails, its text reaches the caller as the string kind of error.
    page->answer(int(page->calls.size()) - 1, {false, {}, "Error: gone"});
    ASSERT_TRUE(error && std::holds_alternative<QString>(*error));
    EXPECT_EQ(std::get<QString>(*error), "Error: gone");
}

TEST_F(SkiWebSceneBridgeTest, DiagnosticsNeedVersionOneAndDefaultTheRest)
{
    std::optional<Bridge::Diagnostics> result;
    std::optional<Bridge::CallError> error;
    auto run = [&](std::optional<QJsonValue> reply) {
        // Cleared before each run, so a value left by the run before cannot satisfy a check.
        result.reset();
        error.reset();
        bridge->diagnostics([&](std::optional<Bridge::Diagnostics> d, std::optional<Bridge::CallError> e) {
            result = d;
            error = e;
        });
        drainPosted(5);
        // No reply is given in the first run, where the bridge is not ready and refuses without
        // calling the page.
        if (reply)
            page->answerValue(int(page->calls.size()) - 1, *reply);
    };
    run(std::nullopt);
    ASSERT_TRUE(error && std::holds_alternative<BridgeError>(*error));
    EXPECT_EQ(std::get<BridgeError>(*error), BridgeError::invalidState("diagnostics requires a ready bridge"));

    openSession();
    // The version is the one field that must be right: absent, 2, true and an array are all
    // refused.
    for (const QJsonValue &bad : {QJsonValue(QJsonObject{}), QJsonValue(QJsonObject{{"protocolVersion", 2}}),
                                  QJsonValue(QJsonObject{{"protocolVersion", true}}), QJsonValue(QJsonArray{1})}) {
        run(bad);
        ASSERT_TRUE(error && std::holds_alternative<BridgeError>(*error));
        EXPECT_EQ(std::get<BridgeError>(*error), BridgeError::protocolViolation("invalid diagnostics payload"));
    }

    // The version may be written as 1.0. The frame count given as text and the list with a number
    // in it are not partly used; both fall back to their defaults.
    run(QJsonObject{{"protocolVersion", 1.0}, {"frameCount", "12"}, {"heldActions", QJsonArray{"tuck", 3}}});
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, Bridge::Diagnostics{});
    // The default is a lost context, so a page that does not mention it is not taken to be drawing
    // well.
    EXPECT_TRUE(result->webGLContextLost);
    EXPECT_EQ(result->lastSequence, -1);
    EXPECT_EQ(result->phase, "Unknown");

    // The last sequence of 9 is above the 0 this bridge has sent and still passes: diagnostics are
    // handed on as the page gives them, without the limit that state reports have.
    run(QJsonObject{{"protocolVersion", 1}, {"sessionId", "s1"}, {"lastSequence", 9}, {"phase", "Running"},
                    {"paused", true}, {"pauseReason", "userPaused"}, {"heldActions", QJsonArray{"steerLeft", "tuck"}},
                    {"steeringInput", -0.5}, {"frameCount", 600}, {"averageFrameIntervalMs", 16.7},
                    {"longFrameCount", 2}, {"webglContextLost", false}, {"sceneNodeCount", 812},
                    {"canvasWidth", 1280}, {"canvasHeight", 720}});
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, (Bridge::Diagnostics{1, QString("s1"), 9, "Running", true, QString("userPaused"),
                                            {"steerLeft", "tuck"}, -0.5, 600, 16.7, 2, false, 812, 1280, 720}));
}

TEST(SkiWebSceneBridgeReading, NumbersAndIntegers)
{
    // One more than the largest 64-bit signed integer, and exactly representable as a double,
    // which makes it the first whole number that must not be read as an integer.
    const double twoTo63 = 9223372036854775808.0;
    struct Case
    {
        const char *name;
        QJsonValue value;
        std::optional<double> number;
        std::optional<qint64> integer;
    };
    // Each case gives the value, then what the number and integer readers return. Infinity passes
    // as a number, so callers that need a finite one check for it themselves. The largest integer
    // turns into 2^63 as a double, so it survives only if it is read as an integer directly.
    const QList<Case> cases{
        {"true", true, std::nullopt, std::nullopt},
        {"false", false, std::nullopt, std::nullopt},
        {"3.0", 3.0, 3.0, 3},
        {"3.5", 3.5, 3.5, std::nullopt},
        {"text", "3", std::nullopt, std::nullopt},
        {"null", QJsonValue(QJsonValue::Null), std::nullopt, std::nullopt},
        {"missing", QJsonValue(QJsonValue::Undefined), std::nullopt, std::nullopt},
        {"2^63", twoTo63, twoTo63, std::nullopt},
        // Qt reads a number below the range as -2^63 too.
        {"-2^63", -twoTo63, -twoTo63, std::nullopt},
        {"largest integer", std::numeric_limits<qint64>::max(), double(std::numeric_limits<qint64>::max()),
         std::numeric_limits<qint64>::max()},
        {"infinity", std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SkiWebSceneBridge::number(c.value), c.number) << c.name;
        EXPECT_EQ(SkiWebSceneBridge::integer(c.value), c.integer) << c.name;
    }
    // As the host reads a reply's text.
    const QJsonObject parsed = QJsonDocument::fromJson(R"({"a": 3.0, "b": 9223372036854775808, "c": -9223372036854775808})").object();
    EXPECT_EQ(SkiWebSceneBridge::integer(parsed.value("a")), 3);
    EXPECT_EQ(SkiWebSceneBridge::integer(parsed.value("b")), std::nullopt);
    EXPECT_EQ(SkiWebSceneBridge::integer(parsed.value("c")), std::nullopt);
}

TEST(SkiWebSceneBridgeReading, HeldActionsByRawValue)
{
    QStringList raw;
    for (auto action : SkiWebSceneBridge::allHeldActions()) {
        raw << SkiWebSceneBridge::heldActionRawValue(action);
        // Turning each name back must give the same action, so the two conversions cannot drift
        // apart.
        EXPECT_EQ(SkiWebSceneBridge::heldActionFromRawValue(raw.last()), action);
    }
    // These names go to the page in the setHeld command, so both their spelling and their order
    // are fixed here.
    EXPECT_EQ(raw, (QStringList{"steerLeft", "steerRight", "tuck"}));
    EXPECT_EQ(SkiWebSceneBridge::heldActionFromRawValue("Tuck"), std::nullopt);
    // The jump is sent as a trigger and has no held state, so its name is not accepted here.
    EXPECT_EQ(SkiWebSceneBridge::heldActionFromRawValue("jump"), std::nullopt);
}

} // namespace
