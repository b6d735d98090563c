/*
 * Carries game states to the runner page and brings its answers back, one session at a time.
 * prepare loads the page and waits until its ready message has changed the state; reset opens a
 * session. sync then sends a payload or, while a call is in flight or the rate limit holds, parks
 * the newest in the single m_pendingSync slot, which page replies and the drain timer empty.
 * m_generation goes up whenever session work ends, so a late reply can tell that it is outdated. A
 * failure stays until prepare or tearDown.
 */
#include "MarathonWebSceneBridge.h"

#include "MarathonScenePayload.h"

#include "gamehost/GamePageMessageTypes.h"
#include "gamehost/GamePageProtocol.h"
#include "gamehost/GamePageValues.h"
#include "system/MediaClock.h"
#include "threading/MainThread.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QPointer>

#include <chrono>
#include <cmath>
#include <set>

Q_LOGGING_CATEGORY(lcMarathonBridge, "zadadur.marathon.MarathonWebSceneBridge", QtInfoMsg)

namespace {
using Kind = MarathonWebSceneBridge::State::Kind;
using Error = MarathonWebSceneBridge::Error;
using MarathonEvent = MarathonPerformanceRecorder::Event;
namespace Values = GamePageValues;

using GamePageMessageTypes::renderedSequenceType;
const QString interactionType = QStringLiteral("interaction");

// Gives texts such as missingRequiredFile("index.html"). The text goes in as it is, without
// escaping.
QString quoted(const QString &caseName, const QString &text)
{
    return caseName + QStringLiteral("(\"") + text + QStringLiteral("\")");
}

QString loadErrorDescription(const GameWebLoadError &error)
{
    switch (error.kind) {
    case GameWebLoadError::Kind::missingRequiredFile:
        return quoted(QStringLiteral("missingRequiredFile"), error.relativePath);
    case GameWebLoadError::Kind::rootNotFound: return QStringLiteral("rootNotFound");
    case GameWebLoadError::Kind::invalidResourcePath: return QStringLiteral("invalidResourcePath");
    }
    return QStringLiteral("invalidResourcePath");
}

Error bridgeError(Error::Kind kind, const QString &message = {})
{
    // The load error stays empty here. prepare builds its pageLoad error by hand because that one
    // carries the load error along.
    return {kind, message, std::nullopt};
}

} // namespace

QString MarathonWebSceneBridge::State::text() const
{
    return GamePageProtocol::bridgeStateText(kind, message);
}

QString MarathonWebSceneBridge::Error::description() const
{
    // Kinds shared with the common page protocol take their wording from there. A pageLoad error
    // without its load error falls through to the plain message.
    if (const auto common = GamePageProtocol::commonError(kind))
        return GamePageProtocol::commonErrorText(*common, message);
    if (kind == Kind::pageLoad && loadError)
        return loadErrorDescription(*loadError);
    return message;
}
// reset casts a refusal's kind straight to Error::Kind, which works just as long as both enums
// number their shared kinds alike. This pins one of them, so shifting timeout in one enum alone
// stops the build.
static_assert(int(MarathonWebSceneBridge::Error::Kind::timeout) == int(GamePageProtocol::CommonError::timeout));

// One prepare waiting for the page's ready message.
struct MarathonWebSceneBridge::PrepareWait
{
    // Moved out when the wait finishes, so it is called at most once. If the bridge is destroyed
    // first, it is not called.
    Completion completion;
    QDeadlineTimer deadline;
    qint64 timeoutWholeSeconds = 0;
    // Empty until a check finds the page still loading.
    std::unique_ptr<QTimer> poll;
};

// A rate that is zero, negative or NaN becomes no limit at all, so the divisions by the rate
// further down have a positive divisor.
MarathonWebSceneBridge::MarathonWebSceneBridge(std::shared_ptr<GameWebPageHosting> webView,
                                               std::optional<double> maxSyncRateHz,
                                               MarathonPerformanceRecorder &recorder, MediaClock mediaClock,
                                               QObject *parent)
    : QObject(parent),
      m_webView(std::move(webView)),
      m_maxSyncRateHz(maxSyncRateHz && *maxSyncRateHz > 0 ? maxSyncRateHz : std::nullopt),
      m_recorder(recorder),
      m_clock(mediaClock ? std::move(mediaClock) : MediaClock(currentMediaTime))
{
    m_drainTimer.setSingleShot(true);
    // A coarse Qt timer may be off by up to five percent, which would make the sends uneven at
    // short intervals.
    m_drainTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_drainTimer, &QTimer::timeout, this, &MarathonWebSceneBridge::drainPendingSync);
}

MarathonWebSceneBridge::~MarathonWebSceneBridge()
{
    // The host may outlive the bridge: its handler must not call into a destroyed one.
    if (m_isHandlerRegistered)
        m_webView->removeMessageHandler(m_webView->configuration().handlerName());
}

std::optional<double> MarathonWebSceneBridge::scheduledDrainDelay() const
{
    if (!m_drainTimer.isActive())
        return std::nullopt;
    // The delay as computed when the timer was armed, not the time that is left.
    return m_drainDelay;
}

void MarathonWebSceneBridge::setState(const State &state, bool report)
{
    // Stored before the callback runs, so a handler that asks the bridge for its state sees the
    // new one.
    m_state = state;
    if (report && onStateChange)
        onStateChange(state);
}

void MarathonWebSceneBridge::registerMessageHandler()
{
    const QString &name = m_webView->configuration().handlerName();
    // A failure leaves the handler registered, so the prepare that follows comes here with the old
    // one in place and has to replace it.
    m_webView->removeMessageHandler(name);
    m_webView->setMessageHandler(name, [this](const GameWebScriptMessage &message) { handleScriptMessage(message); });
    m_isHandlerRegistered = true;
}

void MarathonWebSceneBridge::prepare(double timeoutSeconds, Completion completion)
{
    // A second prepare does not join the first wait: it gets an error at once and the first goes
    // on undisturbed.
    if (m_state.kind == Kind::loading) {
        completion(bridgeError(Error::Kind::invalidState, QStringLiteral("prepare called while already loading")));
        return;
    }
    if (m_state.kind == Kind::ready) {
        completion(std::nullopt);
        return;
    }
    // Otherwise a wait that ends without a new failure text would report the one from the previous
    // attempt.
    m_currentFailure.reset();
    setState({Kind::loading}, true);
    // Registered before loading starts, so the ready message of a page that loads quickly finds
    // its handler.
    registerMessageHandler();
    if (const std::optional<GameWebLoadError> loadError = m_webView->loadPage()) {
        // Fails before completing, so the caller's completion already finds the bridge in the
        // failed state and may prepare again.
        fail(QStringLiteral("page load failed: ") + loadErrorDescription(*loadError));
        completion(Error{Error::Kind::pageLoad, loadErrorDescription(*loadError), loadError});
        return;
    }
    // The monotonic clock: a step of the wall clock must neither cut the wait short nor stretch it.
    const double timeout = std::isnan(timeoutSeconds) ? 0.0 : std::max(0.0, timeoutSeconds);
    // Shared, because both this first check and the poll timer's connection use it after prepare
    // has returned.
    auto wait = std::make_shared<PrepareWait>();
    wait->completion = std::move(completion);
    // Beyond a billion seconds (or infinite) the wait has no end.
    constexpr double longestTimeout = 1e9;
    // The limit keeps the conversion in range: a billion seconds are 1e18 ns, below the roughly
    // 9.2e18 a qint64 holds.
    wait->deadline = timeout > longestTimeout ? QDeadlineTimer(QDeadlineTimer::Forever)
                                              : QDeadlineTimer(std::chrono::nanoseconds(qint64(timeout * 1e9)));
    // Used for the failure text, with the fraction cut off: a timeout of 2.9 s is reported as 2s.
    wait->timeoutWholeSeconds = qint64(std::min(timeout, longestTimeout));
    // The first check runs inside prepare. With a timeout of 0 the wait therefore ends at once
    // unless the page is already ready.
    checkPrepare(wait);
}

void MarathonWebSceneBridge::checkPrepare(const std::shared_ptr<PrepareWait> &wait)
{
    // Ends the wait. The wait owns the timer and the timer's connection holds the wait, so
    // deleting the timer is also what lets both go.
    const auto finish = [&](const std::optional<Error> &outcome) {
        // The poll timer may be the caller: delete it later.
        if (wait->poll)
            wait->poll.release()->deleteLater();
        // Taken out of the wait before the call, so the function stays alive in this scope
        // whatever the completion does to the bridge.
        const Completion completion = std::move(wait->completion);
        completion(outcome);
    };
    // The state is looked at before the deadline, so a ready message that came in before this
    // check counts even when the time is up.
    if (m_state.kind == Kind::loading) {
        if (!wait->deadline.hasExpired()) {
            if (!wait->poll) {
                wait->poll = std::make_unique<QTimer>();
                wait->poll->setInterval(readyPollMilliseconds);
                // The timer belongs to the wait, which its connection keeps; the connection ends with
                // the bridge.
                connect(wait->poll.get(), &QTimer::timeout, this, [this, wait] { checkPrepare(wait); });
                wait->poll->start();
            }
            return;
        }
        fail(QStringLiteral("timed out waiting for ready message after %1s").arg(wait->timeoutWholeSeconds));
        finish(bridgeError(Error::Kind::timeout));
        return;
    }
    if (m_state.kind == Kind::ready) {
        finish(std::nullopt);
        return;
    }
    // Neither loading nor ready: the bridge failed, or it was torn down during the wait. tearDown
    // sets no failure text, so that case reads "unknown".
    finish(bridgeError(Error::Kind::pageFailed, m_currentFailure.value_or(QStringLiteral("unknown"))));
}

void MarathonWebSceneBridge::callAsyncJavaScript(const QString &body, const QJsonObject &arguments,
                                                 std::function<void(const GameWebCallResult &)> completion)
{
    // The host passes one value: name its members as the function's own variables.
    QString function;
    // For a key metadata this writes: const metadata = argument["metadata"]; before the body. Keys
    // go into the source unescaped, so each must be a valid JavaScript variable name.
    for (auto it = arguments.begin(); it != arguments.end(); ++it)
        function += QStringLiteral("const %1 = argument[\"%1\"];\n").arg(it.key());
    function += body;
    // Once the bridge is gone the completion is dropped without being called. That is why the
    // lambdas passed in by the methods below can capture this directly.
    QPointer<MarathonWebSceneBridge> self(this);
    m_webView->callPageFunction(function, arguments, [self, completion = std::move(completion)](const GameWebCallResult &result) {
        // Never inside the call: the caller's state may be half-way changed.
        postToMainThread(self.data(), [self, completion, result] {
            if (self)
                completion(result);
        });
    });
}

void MarathonWebSceneBridge::reset(const QString &sessionId, Completion completion)
{
    // A refused call returns before anything is touched, so the session that was open goes on.
    if (const auto refusal = GamePageProtocol::sessionRefusal(m_state.kind, m_state.message, sessionId)) {
        completion(bridgeError(Error::Kind(refusal->kind), refusal->message));
        return;
    }
    // Has to come before openSession: it clears m_isResetInFlight, and run afterwards it would
    // wipe out the value openSession leaves there.
    const std::int64_t generation = endSessionWork();
    GamePageProtocol::openSession(
        {m_sessionId, m_lastSentSequence, m_lastAcknowledgedSequence, m_lastSendAt, m_isResetInFlight}, sessionId);
    m_actionBySequence.clear();

    const QJsonObject metadata{{QStringLiteral("protocolVersion"), qint64(protocolVersion)},
                               {QStringLiteral("sessionId"), sessionId}};
    callAsyncJavaScript(QStringLiteral("return window.marathonScene.reset(metadata);"),
                        {{QStringLiteral("metadata"), metadata}},
                        [this, generation, sessionId, completion](const GameWebCallResult &result) {
                            Error error = bridgeError(Error::Kind::pageCall, result.error);
                            if (result.ok) {
                                // Another reset, a failure or a teardown came in between. The
                                // flags now belong to that newer state, so they are left alone,
                                // and the caller is told of no error.
                                if (generation != m_generation || m_sessionId != sessionId) {
                                    completion(std::nullopt);
                                    return;
                                }
                                // Just the JSON value true counts as consent; a number, a string
                                // or a missing value is a rejection.
                                if (result.value == QJsonValue(true)) {
                                    // Cleared first, because drainPendingSync sends nothing while
                                    // it is set. Syncs made during the reset were parked, and the
                                    // newest of them goes out now.
                                    m_isResetInFlight = false;
                                    drainPendingSync();
                                    completion(std::nullopt);
                                    return;
                                }
                                error = bridgeError(Error::Kind::protocolViolation,
                                                    QStringLiteral("page rejected reset metadata"));
                            }
                            if (generation != m_generation) {
                                completion(std::nullopt);
                                return;
                            }
                            m_isResetInFlight = false;
                            fail(QStringLiteral("session reset failed: ") + error.description());
                            completion(error);
                        });
}

bool MarathonWebSceneBridge::rateLimitAllows() const
{
    if (!m_maxSyncRateHz || !m_lastSendAt)
        return true;
    // The gap is measured between sends, not from the page's reply. At 20 Hz it is 0.05 s: after a
    // send at 10.00 the next may go from about 10.05. Before the first send of a session there is
    // nothing to wait for.
    return m_clock() - *m_lastSendAt >= 1.0 / *m_maxSyncRateHz;
}

void MarathonWebSceneBridge::sync(const MarathonRunSnapshot &snapshot, const MarathonRenderLifecycleState &lifecycle,
                                  std::optional<std::int64_t> actionId)
{
    // Returns before any counter moves, so a state that arrives too early uses up no sequence
    // number.
    if (m_state.kind != Kind::ready || !m_sessionId) {
        qCDebug(lcMarathonBridge, "sync retained by publisher until a ready session exists");
        return;
    }
    ++m_producedCount;
    // Taken even when the sync is then parked and later replaced, so the page can see gaps, such
    // as 5 followed by 8. Numbers still rise in the order the states were made.
    const std::int64_t sequence = ++m_lastSentSequence;
    // An action travels on with the newer state that replaces it.
    if (!actionId && m_pendingSync)
        actionId = m_pendingSync->actionId;
    // Keeps the session and generation it was made in, which the reply to its send is later
    // compared with.
    PendingSync pending{snapshot, actionId, lifecycle, sequence, *m_sessionId, m_generation};
    if (!m_isResetInFlight && !m_isSyncInFlight && rateLimitAllows()) {
        sendSync(pending);
        return;
    }
    // Counts as throttled when the rate limit holds, even if another sync is in flight as well,
    // but not during a reset.
    const bool throttled = !m_isResetInFlight && !rateLimitAllows();
    storePendingSync(std::move(pending), throttled);
    // When nothing is in flight, no reply will come to empty the slot, so a timer has to do it.
    scheduleDrain();
}

void MarathonWebSceneBridge::storePendingSync(PendingSync sync, bool throttled)
{
    // The slot holds one sync. If 7, 8 and 9 arrive during one flight, 9 is left to send and the
    // overwritten count has grown by two.
    if (m_pendingSync) {
        ++m_overwrittenCount;
        m_recorder.mark(MarathonEvent::payloadOverwritten, m_clock());
        if (throttled)
            ++m_throttledDropCount;
        const std::optional<std::int64_t> replaced = m_pendingSync->actionId;
        // sync hands a waiting action on to a newer state without one, so the ids differ when the
        // newer state brings its own action. The waiting action's commit is then dropped from the
        // recorder.
        if (replaced && sync.actionId != replaced)
            m_recorder.forgetActionCommit(*replaced);
    }
    m_pendingSync = std::move(sync);
}

void MarathonWebSceneBridge::sendSync(const PendingSync &sync)
{
    const MarathonPerformanceRecorder::Interval building = m_recorder.beginInterval(MarathonEvent::payloadBuilt);
    // The payload goes as its JSON text, which the page function parses: the same object for the page,
    // for a fraction of the cost of building a QJsonObject that the host would only write out again.
    QByteArray payload;
    // Carried out of the catch block so that the building interval is closed on both paths before
    // fail runs.
    std::optional<QString> encodingError;
    try {
        payload = MarathonScenePayload(sync.snapshot, sync.lifecycle, sync.sessionId, sync.sequence, sync.actionId)
                      .jsonText();
    } catch (const MarathonPayloadEncodingError &error) {
        encodingError = error.message();
    }
    m_recorder.endInterval(building);
    if (encodingError) {
        // Never sent, so never acknowledged.
        if (sync.actionId)
            m_recorder.forgetActionCommit(*sync.actionId);
        fail(QStringLiteral("payload encoding failed: ") + *encodingError);
        return;
    }

    // Set before the page is called, so a sync made from now on is parked until the reply.
    m_isSyncInFlight = true;
    ++m_sentCount;
    m_lastSendAt = m_clock();
    m_recorder.mark(MarathonEvent::payloadSubmitted, m_clock());
    // handleRenderedSequence looks an acknowledgement up in this map, so a sync without an action
    // leaves nothing there to match.
    if (sync.actionId)
        m_actionBySequence[sync.sequence] = *sync.actionId;

    const MarathonPerformanceRecorder::Interval call = m_recorder.beginInterval(MarathonEvent::jsCallStarted);
    // Copied for the reply lambda, because the sync passed in is a local of the caller and is gone
    // by the time the page answers.
    const std::int64_t generation = sync.generation;
    const QString sessionId = sync.sessionId;
    const std::int64_t sequence = sync.sequence;
    callAsyncJavaScript(QStringLiteral("const payload = JSON.parse(payloadJSON);\n"
                                       "return window.marathonScene.sync(payload);"),
                        {{QStringLiteral("payloadJSON"), QString::fromUtf8(payload)}},
                        [this, call, generation, sessionId, sequence](const GameWebCallResult &result) {
                            // Closed before the check for an outdated reply, so that such a call
                            // does not leave its interval open.
                            m_recorder.endInterval(call);
                            // After a new reset m_isSyncInFlight may describe a sync of the new
                            // session, so an outdated reply must not clear it.
                            if (generation != m_generation || m_sessionId != sessionId)
                                return;
                            // Cleared before draining, which would otherwise find a sync in flight
                            // and send nothing.
                            m_isSyncInFlight = false;
                            if (!result.ok)
                                fail(QStringLiteral("sync(%1) failed: %2").arg(sequence).arg(result.error));
                            else if (result.value == QJsonValue(true))
                                drainPendingSync();
                            else
                                fail(QStringLiteral("page rejected sync sequence %1").arg(sequence));
                        });
}

void MarathonWebSceneBridge::drainPendingSync()
{
    if (!m_isResetInFlight && !m_isSyncInFlight && rateLimitAllows()) {
        // Empties the slot before sending, so the same sync cannot be taken out a second time.
        if (std::optional<PendingSync> pending = std::exchange(m_pendingSync, std::nullopt))
            sendSync(*pending);
        return;
    }
    // Arms the timer if the rate limit is what holds the sync back; with a call in flight it does
    // nothing, because the reply comes back to drainPendingSync.
    scheduleDrain();
}

void MarathonWebSceneBridge::scheduleDrain()
{
    // With a call in flight the reply drains the slot, and without a limit or an earlier send
    // there is no time to wait for. A timer already running keeps its time, so a stream of new
    // states cannot push the drain back.
    if (m_isResetInFlight || m_isSyncInFlight || !m_pendingSync || !m_maxSyncRateHz || !m_lastSendAt
        || m_drainTimer.isActive())
        return;
    // At 25 Hz the gap is 40 ms; 12.5 ms after the last send 27.5 ms remain, and the timer is set
    // to 28 ms.
    const double delay = std::max(0.0, 1.0 / *m_maxSyncRateHz - (m_clock() - *m_lastSendAt));
    // Whole milliseconds, rounded up: never before the limit allows. Had the clock moved past the
    // limit since the caller looked, the timer drains at once.
    m_drainDelay = delay;
    m_drainTimer.start(std::chrono::milliseconds(qint64(std::ceil(delay * 1000))));
}

void MarathonWebSceneBridge::cancelScheduledDrain()
{
    // m_drainDelay keeps its old value, which does not show because scheduledDrainDelay() looks at
    // the timer first.
    m_drainTimer.stop();
}

void MarathonWebSceneBridge::forgetPendingActionCommits()
{
    // A set, because one action can have gone out with several sequences and needs to be forgotten
    // just once.
    std::set<std::int64_t> actionIDs;
    for (const auto &[sequence, actionID] : m_actionBySequence)
        actionIDs.insert(actionID);
    // A parked action is not in the map yet, since sendSync enters it there.
    if (m_pendingSync && m_pendingSync->actionId)
        actionIDs.insert(*m_pendingSync->actionId);
    for (const std::int64_t actionID : actionIDs)
        m_recorder.forgetActionCommit(actionID);
    m_actionBySequence.clear();
}

std::int64_t MarathonWebSceneBridge::endSessionWork()
{
    // From here on the replies to calls already made are outdated.
    ++m_generation;
    // Has to run before the slot is emptied, because it reads the parked sync's action id.
    forgetPendingActionCommits();
    cancelScheduledDrain();
    m_pendingSync.reset();
    // Both flags are cleared by hand because the outdated replies return without touching them;
    // left set, they would block the next session's syncs.
    m_isResetInFlight = false;
    m_isSyncInFlight = false;
    return m_generation;
}

void MarathonWebSceneBridge::fail(const QString &message)
{
    // The first failure wins. Its text stays the reported cause, and failures that follow from it
    // change nothing.
    if (m_state.kind == Kind::failed)
        return;
    endSessionWork();
    // Set before the state change is reported and before a waiting checkPrepare reads it as the
    // reason.
    m_currentFailure = message;
    setState(State::failed(message), true);
    qCCritical(lcMarathonBridge, "bridge failed: %s", qUtf8Printable(message));
}

void MarathonWebSceneBridge::tearDown()
{
    // Sent while the host still has its page. The optional chaining makes it do nothing on a page
    // that has not defined the scene or the method, and no one waits for the result.
    m_webView->callPageFunction(QStringLiteral("window.marathonScene?.stopSoundEffects?.();"), QJsonValue(),
                                [](const GameWebCallResult &) {});
    endSessionWork();
    m_sessionId.reset();
    m_actionBySequence.clear();
    m_webView->removeMessageHandler(m_webView->configuration().handlerName());
    m_isHandlerRegistered = false;
    m_webView->tearDown();
    onStateChange = nullptr;
    onRenderedSequence = nullptr;
    onPageError = nullptr;
    // Changes state without a report. A prepare still waiting finds idle at its next check and
    // ends with pageFailed.
    setState({Kind::idle}, false);
}

void MarathonWebSceneBridge::diagnostics(DiagnosticsCompletion completion)
{
    // This refusal reaches the caller inside the call itself, whereas a page reply comes in a
    // later turn of the main thread.
    if (m_state.kind != Kind::ready) {
        completion({std::nullopt, bridgeError(Error::Kind::invalidState,
                                              QStringLiteral("diagnostics requires ready state, got ") + m_state.text())
                                      .description()});
        return;
    }
    callAsyncJavaScript(QStringLiteral("return window.marathonScene.diagnostics();"), {},
                        [this, completion](const GameWebCallResult &result) {
                            const auto violation = [&](const QString &message) {
                                completion({std::nullopt,
                                            bridgeError(Error::Kind::protocolViolation, message).description()});
                            };
                            if (!result.ok) {
                                completion({std::nullopt, result.error});
                                return;
                            }
                            // The reply is compared with the session open when it arrives, not
                            // with the one open when it was asked for.
                            if (const std::optional<QString> wrong = GamePageProtocol::diagnosticsViolation(
                                    result.value, protocolVersion, m_sessionId)) {
                                violation(*wrong);
                                return;
                            }
                            const QJsonObject reply = result.value.toObject();
                            // A missing frame count becomes 0; the other values read from the
                            // reply stay empty when the page left them out. Two keys are named
                            // differently on the page: contextLost and segments.
                            completion({Diagnostics{
                                            .protocolVersion = protocolVersion,
                                            .sessionId = Values::string(reply, QLatin1String("sessionId")),
                                            .sequence = Values::integer(reply, QLatin1String("sequence")),
                                            .rendererPhase = Values::string(reply, QLatin1String("rendererPhase")),
                                            .running = Values::boolean(reply, QLatin1String("running")),
                                            .frameCount = Values::integer(reply, QLatin1String("frameCount")).value_or(0),
                                            .webGLContextLost = Values::boolean(reply, QLatin1String("contextLost")),
                                            .frameIntervalMillis = Values::number(reply, QLatin1String("frameIntervalMillis")),
                                            .longFrameCount = Values::integer(reply, QLatin1String("longFrameCount")),
                                            .lastSyncAtMs = Values::number(reply, QLatin1String("lastSyncAtMs")),
                                            .pendingActionId = Values::integer(reply, QLatin1String("pendingActionId")),
                                            .segmentCount = Values::integer(reply, QLatin1String("segments")),
                                            .renderer = Values::string(reply, QLatin1String("renderer")),
                                            .width = Values::integer(reply, QLatin1String("width")),
                                            .height = Values::integer(reply, QLatin1String("height")),
                                        },
                                        {}});
                        });
}

void MarathonWebSceneBridge::handleScriptMessage(const GameWebScriptMessage &message)
{
    // The table is built anew for each message, so the flags and the session id are those of this
    // moment. becomeReady changes just the state; a waiting prepare notices at its next poll.
    GamePageProtocol::dispatch(
        {.log = lcMarathonBridge,
         .protocolVersion = protocolVersion,
         .isLoading = m_state.kind == Kind::loading,
         .isReady = m_state.kind == Kind::ready,
         .sessionId = m_sessionId,
         .fail = [this](const QString &failure) { fail(failure); },
         .becomeReady = [this] { setState({Kind::ready}, true); },
         .reportError =
             [this](const GamePageProtocol::PageError &error) {
                 if (onPageError)
                     onPageError(error.stage, error.message, error.details);
                 return true;
             },
         .onLive = nullptr,
         .consoleTextKeys = {QStringLiteral("text")},
         .others = {{renderedSequenceType, [this](const QJsonObject &body) { handleRenderedSequence(body); }},
                    {interactionType, [this](const QJsonObject &body) { handleInteraction(body); }}}},
        *m_webView, message);
}

void MarathonWebSceneBridge::handleRenderedSequence(const QJsonObject &body)
{
    const std::optional<QString> session = Values::string(body, QLatin1String("sessionId"));
    const std::optional<std::int64_t> sequence = Values::integer(body, QLatin1String("sequence"));
    const std::optional<std::int64_t> actionID = Values::integer(body, QLatin1String("actionId"));
    const std::optional<double> receivedAt = Values::number(body, QLatin1String("syncReceivedAtMs"));
    const std::optional<double> submittedAt = Values::number(body, QLatin1String("renderSubmittedAtMs"));
    // end() stands for both a missing sequence and an unknown one, so the check below needs a
    // single comparison before it reads the entry.
    const auto sent = sequence ? m_actionBySequence.find(*sequence) : m_actionBySequence.end();
    // Each optional is tested before it is read, so the order of the terms matters. With 9 sent
    // last and 5 acknowledged last, 6 to 9 can pass, provided that sequence went out with the same
    // action; 5 and 10 are ignored. The last terms make the duration recorded below finite times
    // apart and not negative.
    const bool accepted = m_state.kind == Kind::ready && m_sessionId && session == m_sessionId && sequence
        && *sequence >= 0 && *sequence <= m_lastSentSequence && *sequence > m_lastAcknowledgedSequence && actionID
        && sent != m_actionBySequence.end() && sent->second == *actionID && receivedAt && submittedAt
        && std::isfinite(*receivedAt) && std::isfinite(*submittedAt) && *submittedAt >= *receivedAt;
    if (!accepted) {
        qCCritical(lcMarathonBridge, "ignored stale or malformed renderedSequence callback");
        return;
    }
    m_lastAcknowledgedSequence = *sequence;
    // Older syncs the page skipped can no longer be acknowledged: their commit times would stay in the
    // recorder for good.
    std::set<std::int64_t> skippedActions;
    // Suppose sequences 4, 5, 6 and 7 carry actions 20, 21, 21 and 20, and 6 is acknowledged.
    // Entries 4 to 6 are erased and 20 is noted as skipped, while 21 is not because it is the
    // action being acknowledged.
    for (auto it = m_actionBySequence.begin(); it != m_actionBySequence.end() && it->first <= *sequence;) {
        if (it->first < *sequence && it->second != *actionID)
            skippedActions.insert(it->second);
        it = m_actionBySequence.erase(it);
    }
    // An action that also travels with a later sync can still be acknowledged, so its commit
    // stays. In the example, 20 is kept because of sequence 7.
    for (const auto &[later, laterAction] : m_actionBySequence)
        skippedActions.erase(laterAction);
    for (const std::int64_t skipped : skippedActions)
        m_recorder.forgetActionCommit(skipped);

    m_recorder.mark(MarathonEvent::jsMessageReceived, m_clock());
    m_recorder.markRenderedAck(*actionID, m_clock());
    // Both times come from the page, so its clock need not agree with the media clock.
    // Milliseconds become seconds: 100 and 116.5 give 0.0165.
    m_recorder.record(MarathonEvent::jsReceiptToRenderSubmission, (*submittedAt - *receivedAt) / 1000, m_clock());
    if (onRenderedSequence)
        onRenderedSequence({*m_sessionId, *sequence, *actionID,
                            Values::integer(body, QLatin1String("frameCount")).value_or(0), *receivedAt, *submittedAt});
}

void MarathonWebSceneBridge::handleInteraction(const QJsonObject &body)
{
    // A message without a session id compares as different from the open session and is dropped
    // too, here without a log line.
    if (m_state.kind != Kind::ready || !m_sessionId || Values::string(body, QLatin1String("sessionId")) != m_sessionId)
        return;
    const std::optional<QString> event = Values::string(body, QLatin1String("event"));
    // Just these three events are passed on; another name is ignored and leaves the bridge's state
    // as it is.
    if (!event
        || (*event != QLatin1String("npcStart") && *event != QLatin1String("npcEnd")
            && *event != QLatin1String("rescueEnd")))
        return;
    if (onInteraction)
        onInteraction(*event);
}
