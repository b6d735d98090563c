/*
 * The fixture puts a bridge between a scripted page and a recorder, both clocks reading the same
 * settable time. A test first brings the bridge to ready with prepareReady, then opens a session,
 * submits world states and answers the waiting calls with the reply builders. Nothing is answered
 * unless the test does so, which leaves room to check the bridge while a call is pending. Log
 * capture and event processing stand apart from the fixture and can be used without it.
 */
#pragma once
// The Starship page bridge on a scripted page (FakeGameWebPageHost) with a clock the test sets and a
// recorder that records: helpers to bring the bridge to ready and into a session, to answer its calls as
// the page would, and to read what it logged.
#include "fakes/FakeGameWebPageHost.h"
#include "starship/StarshipWebSceneBridge.h"
#include "StarshipTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

struct CapturedLogLine
{
    QtMsgType type;
    QString text;
};

// Lines of the bridge's category, its debug lines included, for the life of the object.
class BridgeLogCapture
{
public:
    // Must match the bridge's logging category letter for letter, as must the filter rule in the
    // constructor; otherwise lines are missed without an error.
    static constexpr const char *category = "org.zadadur.starship.StarshipWebSceneBridge";

    BridgeLogCapture()
    {
        // The message handler is a plain function without an object, so it finds the capture
        // through this static pointer, which is set before the handler goes in. There is one
        // pointer, so two captures must not be alive at once.
        s_current = this;
        QLoggingCategory::setFilterRules(QStringLiteral("org.zadadur.starship.StarshipWebSceneBridge.debug=true"));
        m_previous = qInstallMessageHandler(&BridgeLogCapture::handle);
    }
    ~BridgeLogCapture()
    {
        // The former handler goes back first and the pointer is cleared last, so no message can
        // reach a capture that is already gone.
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        s_current = nullptr;
    }
    bool contains(QtMsgType type, const QString &text) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const CapturedLogLine &line) { return line.type == type && line.text == text; });
    }

    QList<CapturedLogLine> lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Lines of other categories are dropped and not passed to the former handler, so they do
        // not appear anywhere while a capture is alive.
        if (s_current && context.category && QLatin1String(context.category) == QLatin1String(category))
            s_current->lines.append({type, message});
    }
    static inline BridgeLogCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};

// Processes events until the predicate holds or the time runs out.
inline bool processUntil(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before any event is processed, so one that already holds returns
    // true at once, even with a timeout of zero.
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The short sleep keeps the wait from using a whole processor core while nothing is
        // happening.
        QThread::msleep(1);
    }
    return true;
}

// Lets the bridge's timers run for a while without the clock moving.
inline void runTimers(int ms = 250)
{
    // The condition is never true, so the wait uses up its full time and the result is of no
    // interest. Real time passes for the timers while the fixture's clock stands still.
    processUntil([] { return false; }, ms);
}

class StarshipBridgeFixture : public ::testing::Test
{
public:
    using Bridge = StarshipWebSceneBridge;
    using State = Bridge::State;
    using Error = Bridge::Error;
    using Event = StarshipPerformanceRecorder::Event;

    static inline const QString resetCall = QStringLiteral("starshipScene.reset(");
    static inline const QString syncCall = QStringLiteral("starshipScene.sync(");
    static inline const QString diagnosticsCall = QStringLiteral("starshipScene.diagnostics(");

    // Both lambdas read the clock member when they are called, so a test moves the bridge and the
    // recorder together by changing one number.
    StarshipBridgeFixture()
        : recorder(true, 600, 0.0, [this] { return now; }),
          bridge(std::make_unique<Bridge>(host, 5, 3, [this] { return now; }, &recorder))
    {
    }

    static QJsonObject readyMessage()
    {
        return {{"type", "ready"}, {"protocolVersion", 1}, {"renderer", "webgl"}, {"resourceStatus", "ready"}};
    }

    void prepareReady()
    {
        bool prepared = false;
        bridge->prepare(30, [&](const std::optional<Error> &error) {
            EXPECT_EQ(error, std::nullopt);
            prepared = true;
        });
        // The page's message is posted after prepare, when the bridge is already waiting for it.
        // The callback then sets the flag, which is checked by processing events because it need
        // not run at once.
        host.post(readyMessage());
        ASSERT_TRUE(processUntil([&] { return prepared; }));
        ASSERT_EQ(bridge->state(), State{State::Kind::ready});
    }

    // Starts a reset; the page has not answered yet.
    std::shared_ptr<std::optional<Bridge::ResetResult>> startReset(const QString &session)
    {
        // The result is shared with the callback because the answer comes after this function has
        // returned. An empty value means no answer yet, and a second completion is reported as a
        // failure.
        auto result = std::make_shared<std::optional<Bridge::ResetResult>>();
        bridge->reset(session, [result](const Bridge::ResetResult &r) {
            EXPECT_FALSE(result->has_value()) << "a reset completed twice";
            *result = r;
        });
        return result;
    }

    static QJsonObject resetReply(const QString &session)
    {
        return {{"accepted", true}, {"protocolVersion", 1}, {"sessionId", session}};
    }

    void openSession(const QString &session = QStringLiteral("s1"))
    {
        // A bridge that is already ready is not prepared again, so a test can call prepareReady
        // itself first, or leave it to this helper.
        if (bridge->state().kind != State::Kind::ready)
            prepareReady();
        const auto result = startReset(session);
        // The reply carries the same session name as the request. The result is read on the next
        // line with no events processed, so the reset has to complete within the answer.
        host.answer(resetCall, resetReply(session));
        ASSERT_EQ(*result, (Bridge::ResetResult{Bridge::ResetResult::Outcome::accepted, std::nullopt}));
    }

    void submit(const std::vector<Bridge::VisualEvent> &events = {})
    {
        bridge->sync(world, StarshipRenderLifecycleState::runningSession(), Bridge::CameraMode::thirdPerson, events);
    }

    // The payload of the oldest waiting sync call.
    QJsonObject waitingPayload() const
    {
        // Calls are kept in order, so the first match is the oldest one. With no sync call waiting
        // the result is an empty object.
        for (const auto &call : host.calls)
            if (call.calls(syncCall))
                return call.argument.toObject().value("payload").toObject();
        return {};
    }

    QJsonObject syncReply(std::int64_t sequence, const QJsonArray &acceptedIDs = {}) const
    {
        // The session comes from the bridge itself, so the reply fits whichever session is open;
        // the sequence is left to the caller, who can also give one that does not match.
        QJsonObject reply{{"accepted", true},
                          {"protocolVersion", 1},
                          {"sessionId", bridge->sessionId().value_or(QString())},
                          {"sequence", qint64(sequence)}};
        // With no accepted events the key is left out altogether, which is not the same as sending
        // an empty list.
        if (!acceptedIDs.isEmpty())
            reply.insert("acceptedVisualEventIds", acceptedIDs);
        return reply;
    }

    static std::vector<Bridge::VisualEvent> events(std::int64_t first, std::int64_t count)
    {
        // The ids run on from the first without gaps: a first of 5 and a count of 3 give 5, 6 and
        // 7, and a count of 0 gives an empty list. All other fields are equal, so the events
        // differ by id alone.
        std::vector<Bridge::VisualEvent> list;
        for (std::int64_t id = first; id < first + count; ++id)
            list.push_back({.id = id, .type = "supplyMissed", .x = 0, .y = 0, .z = -1, .kind = "fuel"});
        return list;
    }

    double now = 100;
    FakeGameWebPageHost host{GameWebViewConfiguration::starship()};
    StarshipPerformanceRecorder recorder;
    StarshipWorldState world{7};
    // Declared last so that it is destroyed first: the bridge uses the host, the recorder and the
    // clock above, which must still exist while it shuts down.
    std::unique_ptr<Bridge> bridge;
};
