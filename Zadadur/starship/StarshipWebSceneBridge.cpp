#include "StarshipWebSceneBridge.h"

#include "gamehost/GamePageMessageTypes.h"
#include "gamehost/GamePageProtocol.h"
#include "gamehost/GamePageValues.h"
#include "gamehost/GameWebPageScripts.h"
#include "system/MediaClock.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <array>
#include <cmath>

Q_LOGGING_CATEGORY(lcStarshipBridge, "org.zadadur.starship.StarshipWebSceneBridge", QtInfoMsg)

namespace {
using StarshipEvent = StarshipPerformanceRecorder::Event;

bool isProtocolVersionOne(const QJsonObject &object)
{
    return GamePageValues::integer(object.value(QLatin1String("protocolVersion"))) == 1;
}

QString wholeSecondsText(double seconds)
{
    return QString::number(static_cast<qint64>(seconds));
}

using GamePageMessageTypes::renderedSequenceType;
} // namespace

struct StarshipWebSceneBridge::PageCall
{
    QString operation;
    double watchdogSeconds = 0;
    double deadline = 0;
    std::int64_t generation = 0;
    // Set by whichever of the page's answer and the watchdog comes first; the other is then dropped.
    bool isFinished = false;
    CallCompletion done;
};

QString StarshipWebSceneBridge::State::description() const
{
    return GamePageProtocol::bridgeStateText(kind, failureMessage);
}

QString StarshipWebSceneBridge::Error::description() const
{
    if (const auto common = GamePageProtocol::commonError(kind))
        return GamePageProtocol::commonErrorText(*common, message);
    switch (kind) {
    case Kind::callTimedOut:
        return QStringLiteral("timedOut");
    case Kind::callStale:
        return QStringLiteral("stale");
    case Kind::cancelled:
        return QStringLiteral("cancelled");
    default:
        break; // the load error's and the page's texts as they are
    }
    return message;
}
static_assert(int(StarshipWebSceneBridge::Error::Kind::timeout) == int(GamePageProtocol::CommonError::timeout));

StarshipWebSceneBridge::StarshipWebSceneBridge(GameWebPageHosting &webView, double resetWatchdogInterval,
                                               double syncWatchdogInterval, Clock mediaClock,
                                               StarshipPerformanceRecorder *recorder, QObject *parent)
    : QObject(parent),
      m_webView(webView),
      m_resetWatchdogInterval(resetWatchdogInterval),
      m_syncWatchdogInterval(syncWatchdogInterval),
      m_mediaClock(mediaClock ? std::move(mediaClock) : Clock(currentMediaTime)),
      m_recorder(recorder ? *recorder : StarshipPerformanceRecorder::shared())
{
    m_readyTimer.setInterval(readyPollMilliseconds);
    connect(&m_readyTimer, &QTimer::timeout, this, &StarshipWebSceneBridge::checkReadyWait);
    m_watchdogTimer.setInterval(watchdogCheckMilliseconds);
    connect(&m_watchdogTimer, &QTimer::timeout, this, &StarshipWebSceneBridge::checkWatchdogs);
}

StarshipWebSceneBridge::~StarshipWebSceneBridge() = default;

double StarshipWebSceneBridge::unsuspendedNow() const
{
    const double now = m_mediaClock();
    double suspended = m_accumulatedWatchdogSuspension;
    if (m_watchdogSuspendedAt)
        suspended += now - *m_watchdogSuspendedAt;
    return now - suspended;
}

double StarshipWebSceneBridge::watchdogNow() const
{
    return unsuspendedNow() - m_heldBackTime;
}

void StarshipWebSceneBridge::sampleHeldBackTime(bool counts)
{
    const std::optional<double> reading = m_webView.heldBackSeconds();
    const double at = unsuspendedNow();
    if (counts && reading && m_lastHeldBackReading)
        m_heldBackTime += std::clamp(*reading - *m_lastHeldBackReading, 0.0, std::max(0.0, at - m_lastHeldBackReadingAt));
    m_lastHeldBackReading = reading;
    m_lastHeldBackReadingAt = at;
}

std::vector<std::int64_t> StarshipWebSceneBridge::visualEventOutboxIDs() const
{
    std::vector<std::int64_t> ids;
    ids.reserve(m_visualEventOutbox.size());
    for (const VisualEvent &event : m_visualEventOutbox)
        ids.push_back(event.id);
    return ids;
}

void StarshipWebSceneBridge::setState(const State &state)
{
    m_state = state;
    if (onStateChange)
        onStateChange(state);
}

void StarshipWebSceneBridge::raiseGeneration()
{
    ++m_generation;
    m_pendingSync.reset();
    m_isResetInFlight = false;
    m_isSyncInFlight = false;
}

void StarshipWebSceneBridge::fail(const QString &message)
{
    if (m_state.kind == State::Kind::failed)
        return;
    m_lastFailedGeneration = m_generation;
    raiseGeneration();
    m_recorder.clearUnidentifiedActionCommit();
    m_currentFailure = message;
    qCCritical(lcStarshipBridge, "bridge failed: %s", qUtf8Printable(message));
    setState(State::failed(message));
}

// ---- Preparing ----

void StarshipWebSceneBridge::prepare(double timeoutSeconds, PrepareCompletion done)
{
    if (m_state.kind == State::Kind::loading) {
        done(Error{Error::Kind::invalidState, QStringLiteral("prepare called while already loading")});
        return;
    }
    if (m_state.kind == State::Kind::ready) {
        done(std::nullopt);
        return;
    }
    m_currentFailure.reset();
    m_recorder.recordRendererStarted(m_recorder.now());
    QPointer<StarshipWebSceneBridge> guard(this);
    setState({State::Kind::loading});
    if (!guard)
        return;
    m_webView.removeMessageHandler(handlerName());
    m_webView.setMessageHandler(handlerName(), [guard](const GameWebScriptMessage &message) {
        if (guard)
            guard->handleScriptMessage(message);
    });
    if (const std::optional<GameWebLoadError> error = m_webView.loadPage()) {
        const QString text = error->description();
        fail(QStringLiteral("page load failed: ") + text);
        done(Error{Error::Kind::loadFailed, text});
        return;
    }
    m_readyWaitStartedAt = watchdogNow();
    m_readyTimeout = timeoutSeconds;
    m_prepareCompletion = std::move(done);
    m_readyTimer.start();
}

void StarshipWebSceneBridge::checkReadyWait()
{
    if (m_state.kind != State::Kind::loading) {
        if (m_state.kind == State::Kind::ready)
            finishPrepare(std::nullopt);
        else
            finishPrepare(Error{Error::Kind::pageFailed, m_currentFailure.value_or(QStringLiteral("unknown"))});
        return;
    }
    if (watchdogNow() > m_readyWaitStartedAt + m_readyTimeout) {
        fail(QStringLiteral("timed out waiting for ready message after %1s").arg(wholeSecondsText(m_readyTimeout)));
        finishPrepare(Error{Error::Kind::timeout, {}});
    }
}

void StarshipWebSceneBridge::finishPrepare(const std::optional<Error> &error)
{
    m_readyTimer.stop();
    if (const PrepareCompletion done = std::exchange(m_prepareCompletion, nullptr))
        done(error);
}

void StarshipWebSceneBridge::cancelPrepare()
{
    if (m_state.kind != State::Kind::loading || !m_prepareCompletion)
        return;
    // Left loading, the bridge would refuse every later prepare().
    QPointer<StarshipWebSceneBridge> guard(this);
    setState({State::Kind::idle});
    if (guard)
        finishPrepare(Error{Error::Kind::cancelled, {}});
}

// ---- Sessions and tear-down ----

void StarshipWebSceneBridge::reset(const QString &sessionId, ResetCompletion done)
{
    if (const auto refusal = GamePageProtocol::sessionRefusal(m_state.kind, m_state.failureMessage, sessionId)) {
        done({ResetResult::Outcome::failed, Error{Error::Kind(refusal->kind), refusal->message}});
        return;
    }
    raiseGeneration();
    const std::int64_t generation = m_generation;
    GamePageProtocol::openSession(
        {m_sessionId, m_lastSentSequence, m_lastAcknowledgedSequence, m_lastSendAt, m_isResetInFlight}, sessionId);
    m_visualEventOutbox.clear();
    m_highestSeenVisualEventID.reset();
    m_lastSupplyID = QStringLiteral("none");
    m_hasSentInitialSync = false;

    const QJsonObject metadata{{QStringLiteral("protocolVersion"), qint64(StarshipScenePayload::currentProtocolVersion)},
                               {QStringLiteral("sessionId"), sessionId},
                               {QStringLiteral("sceneSeed"), qint64(StarshipScenePayload::sceneSeed)}};
    callAsyncJavaScript(QStringLiteral("return window.starshipScene.reset(metadata);"),
                        {{QStringLiteral("metadata"), metadata}}, m_resetWatchdogInterval, QStringLiteral("reset"),
                        generation, [this, sessionId, generation, done = std::move(done)](const QJsonValue *value, const std::optional<Error> &error) {
                            finishReset(sessionId, generation, value, error, done);
                        });
}

StarshipWebSceneBridge::ResetResult StarshipWebSceneBridge::overtakenReset(std::int64_t generation) const
{
    if (m_lastFailedGeneration == generation)
        return {ResetResult::Outcome::failed, std::nullopt};
    return {ResetResult::Outcome::superseded, std::nullopt};
}

void StarshipWebSceneBridge::finishReset(const QString &sessionId, std::int64_t generation, const QJsonValue *value,
                                         const std::optional<Error> &callError, const ResetCompletion &done)
{
    std::optional<Error> error = callError;
    if (value) {
        if (m_generation != generation || m_sessionId != sessionId) {
            done(overtakenReset(generation));
            return;
        }
        const QJsonObject reply = value->toObject();
        if (value->isObject() && GamePageValues::boolean(reply.value(QLatin1String("accepted"))) == true
            && isProtocolVersionOne(reply)
            && GamePageValues::string(reply.value(QLatin1String("sessionId"))) == sessionId) {
            m_isResetInFlight = false;
            QPointer<StarshipWebSceneBridge> guard(this);
            drainPendingSync();
            if (guard)
                done({ResetResult::Outcome::accepted, std::nullopt});
            return;
        }
        error = Error{Error::Kind::protocolViolation, QStringLiteral("page rejected reset metadata")};
    }
    switch (error->kind) {
    case Error::Kind::callStale:
        done(overtakenReset(generation));
        return;
    case Error::Kind::callTimedOut:
        done({ResetResult::Outcome::failed, Error{Error::Kind::timeout, {}}});
        return;
    default:
        break;
    }
    if (m_generation != generation) {
        done(overtakenReset(generation));
        return;
    }
    m_isResetInFlight = false;
    QPointer<StarshipWebSceneBridge> guard(this);
    fail(QStringLiteral("session reset failed: ") + error->description());
    if (guard)
        done({ResetResult::Outcome::failed, error});
}

void StarshipWebSceneBridge::suspendWatchdogs()
{
    if (m_areWatchdogsSuspended)
        return;
    m_areWatchdogsSuspended = true;
    m_watchdogSuspendedAt = m_mediaClock();
}

void StarshipWebSceneBridge::resumeWatchdogs()
{
    if (!m_areWatchdogsSuspended || !m_watchdogSuspendedAt)
        return;
    m_accumulatedWatchdogSuspension += m_mediaClock() - *m_watchdogSuspendedAt;
    m_watchdogSuspendedAt.reset();
    m_areWatchdogsSuspended = false;
}

void StarshipWebSceneBridge::tearDown()
{
    raiseGeneration();
    m_sessionId.reset();
    m_visualEventOutbox.clear();
    m_highestSeenVisualEventID.reset();
    m_hasSentInitialSync = false;
    m_recorder.clearUnidentifiedActionCommit();
    m_webView.removeMessageHandler(handlerName());
    m_webView.tearDown();
    onStateChange = nullptr;
    onRenderedSequence = nullptr;
    onPageError = nullptr;
    onSyncAcknowledged = nullptr;
    m_state = {State::Kind::idle};
    // A prepare still waiting would otherwise never end.
    finishPrepare(Error{Error::Kind::cancelled, {}});
}

// ---- Page messages ----

void StarshipWebSceneBridge::handleScriptMessage(const GameWebScriptMessage &message)
{
    GamePageProtocol::dispatch(
        {.log = lcStarshipBridge,
         .protocolVersion = 1,
         .isLoading = m_state.kind == State::Kind::loading,
         .isReady = m_state.kind == State::Kind::ready,
         .sessionId = m_sessionId,
         .fail = [this](const QString &failure) { fail(failure); },
         .becomeReady = [this] { setState({State::Kind::ready}); },
         .reportError =
             [this](const GamePageProtocol::PageError &error) {
                 QPointer<StarshipWebSceneBridge> guard(this);
                 if (onPageError)
                     onPageError(error.stage, error.message, error.details);
                 if (!guard)
                     return false;
                 if (error.stage == QLatin1String("resource-load"))
                     m_recorder.recordResourceLoadFailure(m_recorder.now());
                 return true;
             },
         .onLive = [this] { noteSignOfLife(); },
         .consoleTextKeys = {QStringLiteral("message"), QStringLiteral("text")},
         .others = {{renderedSequenceType, [this](const QJsonObject &body) { handleRenderedSequence(body); }}}},
        m_webView, message);
}

void StarshipWebSceneBridge::handleRenderedSequence(const QJsonObject &body)
{
    const std::optional<QString> session = GamePageValues::string(body.value(QLatin1String("sessionId")));
    const std::optional<std::int64_t> sequence = GamePageValues::integer(body.value(QLatin1String("sequence")));
    const std::optional<double> received = GamePageValues::number(body.value(QLatin1String("syncReceivedAtMs")));
    const std::optional<double> submitted = GamePageValues::number(body.value(QLatin1String("renderSubmittedAtMs")));
    const bool accepted = m_state.kind == State::Kind::ready && m_sessionId && !body.isEmpty() && session == m_sessionId
        && sequence && *sequence >= 0 && *sequence <= m_lastSentSequence && *sequence > m_lastAcknowledgedSequence
        && received && submitted && std::isfinite(*received) && std::isfinite(*submitted) && *received <= *submitted;
    if (!accepted) {
        qCCritical(lcStarshipBridge, "ignored stale or malformed renderedSequence callback");
        return;
    }
    m_lastAcknowledgedSequence = *sequence;
    const RenderedSequenceInfo info { *session, *sequence,
        GamePageValues::integer(body.value(QLatin1String("frameCount"))).value_or(0), *received, *submitted };
    m_recorder.recordRenderedAck(std::nullopt, m_recorder.now());
    if (onRenderedSequence)
        onRenderedSequence(info);
}

// ---- Calling the page ----

void StarshipWebSceneBridge::callAsyncJavaScript(const QString &script, const QJsonObject &arguments,
                                                 double watchdogSeconds, const QString &operation,
                                                 std::int64_t generation, CallCompletion done)
{
    auto call = std::make_shared<PageCall>();
    call->operation = operation;
    call->watchdogSeconds = watchdogSeconds;
    call->deadline = watchdogNow() + watchdogSeconds;
    call->generation = generation;
    call->done = std::move(done);
    m_calls.push_back(call);
    if (!m_watchdogTimer.isActive()) {
        // While no call was watched, the held-back time counted for nothing.
        sampleHeldBackTime(false);
        m_watchdogTimer.start();
    }

    // The host passes one value: the arguments object, unpacked into the names the script uses.
    QString body;
    for (auto it = arguments.begin(); it != arguments.end(); ++it)
        body += QStringLiteral("var %1 = argument[%2];\n").arg(it.key(), GameWebPageScripts::jsonLiteral(it.key()));
    body += script;
    QPointer<StarshipWebSceneBridge> guard(this);
    m_webView.callPageFunction(body, arguments, [guard, call](const GameWebCallResult &result) {
        if (!guard)
            return;
        guard->noteSignOfLife();
        if (call->isFinished)
            return;
        call->isFinished = true;
        if (result.ok)
            call->done(&result.value, std::nullopt);
        else
            call->done(nullptr, Error{Error::Kind::pageError, result.error});
    });
}

void StarshipWebSceneBridge::checkWatchdogs()
{
    sampleHeldBackTime(true);
    QPointer<StarshipWebSceneBridge> guard(this);
    const std::vector<std::shared_ptr<PageCall>> calls = m_calls;
    for (const std::shared_ptr<PageCall> &call : calls) {
        if (call->isFinished)
            continue;
        if (call->generation != m_generation) {
            call->isFinished = true;
            qCDebug(lcStarshipBridge, "%s watchdog fired after the bridge moved on; dropping",
                    qUtf8Printable(call->operation));
            call->done(nullptr, Error{Error::Kind::callStale, {}});
        } else if (const double now = watchdogNow();
                   now >= call->deadline && !(m_lastSignOfLifeAt && now < *m_lastSignOfLifeAt + call->watchdogSeconds)) {
            call->isFinished = true;
            const QString seconds = wholeSecondsText(call->watchdogSeconds);
            qCCritical(lcStarshipBridge, "%s watchdog: no response after %ss", qUtf8Printable(call->operation),
                       qUtf8Printable(seconds));
            fail(QStringLiteral("%1 watchdog: no response after %2s").arg(call->operation, seconds));
            if (!guard)
                return;
            call->done(nullptr, Error{Error::Kind::callTimedOut, {}});
        }
        if (!guard)
            return;
    }
    std::erase_if(m_calls, [](const std::shared_ptr<PageCall> &call) { return call->isFinished; });
    if (m_calls.empty())
        m_watchdogTimer.stop();
}

void StarshipWebSceneBridge::noteSignOfLife()
{
    m_lastSignOfLifeAt = watchdogNow();
}

// ---- Syncing ----

void StarshipWebSceneBridge::sync(const StarshipWorldState &worldState, const StarshipRenderLifecycleState &lifecycle,
                                  CameraMode cameraMode, const std::vector<VisualEvent> &visualEvents)
{
    if (m_state.kind != State::Kind::ready || !m_sessionId) {
        qCDebug(lcStarshipBridge, "sync retained by publisher until a ready session exists");
        return;
    }
    if (!admitVisualEvents(visualEvents))
        return;
    ++m_producedCount;
    ++m_lastSentSequence;
    PendingSync produced{worldState, lifecycle, cameraMode, m_lastSentSequence, *m_sessionId, m_generation,
                         !m_hasSentInitialSync};
    if (m_isResetInFlight || m_isSyncInFlight)
        storePendingSync(std::move(produced));
    else
        sendSync(produced);
}

bool StarshipWebSceneBridge::admitVisualEvents(const std::vector<VisualEvent> &events)
{
    if (events.empty())
        return true;
    std::optional<std::int64_t> highest = m_highestSeenVisualEventID;
    std::vector<const VisualEvent *> taken;
    for (const VisualEvent &event : events) {
        if (highest && event.id <= *highest)
            continue; // already seen
        highest = event.id;
        taken.push_back(&event);
    }
    if (m_visualEventOutbox.size() + taken.size() > visualEventOutboxCapacity) {
        ++m_visualEventOutboxOverflowCount;
        fail(QStringLiteral("visual event outbox reached capacity %1; renderer stalled, retry required")
                 .arg(visualEventOutboxCapacity));
        return false;
    }
    m_highestSeenVisualEventID = highest;
    for (const VisualEvent *event : taken)
        m_visualEventOutbox.push_back(*event);
    return true;
}

void StarshipWebSceneBridge::storePendingSync(PendingSync sync)
{
    if (m_pendingSync) {
        ++m_overwrittenCount;
        m_recorder.record(StarshipEvent::payloadOverwritten, m_recorder.now());
    }
    m_pendingSync = std::move(sync);
}

void StarshipWebSceneBridge::drainPendingSync()
{
    if (m_isResetInFlight || m_isSyncInFlight || !m_pendingSync)
        return;
    const PendingSync waiting = std::move(*m_pendingSync);
    m_pendingSync.reset();
    if (waiting.generation == m_generation && m_sessionId == waiting.sessionId)
        sendSync(waiting);
}

void StarshipWebSceneBridge::sendSync(const PendingSync &sync)
{
    const StarshipPerformanceRecorder::Interval interval = m_recorder.beginInterval(StarshipEvent::payloadBuilt);
    std::vector<std::int64_t> sentIDs = visualEventOutboxIDs();
    const StarshipScenePayload payload(sync.worldState, sync.lifecycle, sync.cameraMode, sync.sessionId, sync.sequence,
                                       m_visualEventOutbox, true, m_lastSupplyID);
    if (payload.supply.visible)
        m_lastSupplyID = payload.supply.id;
    QJsonObject json;
    std::optional<QString> encodingError;
    try {
        json = payload.jsonObject();
    } catch (const StarshipPayloadEncodingError &error) {
        encodingError = error.message();
    }
    m_recorder.endInterval(interval);
    if (encodingError) {
        fail(QStringLiteral("payload encoding failed: ") + *encodingError);
        return;
    }
    m_isSyncInFlight = true;
    ++m_sentCount;
    m_lastSendAt = m_mediaClock();
    m_recorder.record(StarshipEvent::syncSubmitted, m_recorder.now());
    if (sync.isInitial)
        m_hasSentInitialSync = true;
    qCDebug(lcStarshipBridge, "sync %lld sent with %zu visual events", static_cast<long long>(sync.sequence),
            sentIDs.size());
    callAsyncJavaScript(QStringLiteral("return window.starshipScene.sync(payload);"), {{QStringLiteral("payload"), json}},
                        sync.isInitial ? m_resetWatchdogInterval : m_syncWatchdogInterval, QStringLiteral("sync"),
                        m_generation,
                        [this, sync, sentIDs = std::move(sentIDs)](const QJsonValue *value, const std::optional<Error> &error) {
                            finishSync(sync, sentIDs, value, error);
                        });
}

void StarshipWebSceneBridge::finishSync(const PendingSync &sync, const std::vector<std::int64_t> &sentIDs,
                                        const QJsonValue *value, const std::optional<Error> &error)
{
    if (sync.generation != m_generation || m_sessionId != sync.sessionId)
        return; // an answer of another generation or session
    m_isSyncInFlight = false;
    const auto failure = [&](const Error &cause) {
        fail(QStringLiteral("sync(%1) failed: %2").arg(sync.sequence).arg(cause.description()));
    };
    if (!value) {
        failure(*error);
        return;
    }
    if (const std::optional<Error> invalid = validateSyncReply(*value, sync.sequence, sentIDs)) {
        failure(*invalid);
        return;
    }
    m_recorder.record(StarshipEvent::syncAcknowledged, m_recorder.now());
    if (m_recorder.isEnabled()) {
        const double now = m_mediaClock();
        m_recorder.recordDuration(StarshipEvent::jsSyncToAck, now - m_lastSendAt.value_or(m_mediaClock()), m_recorder.now());
    }
    QPointer<StarshipWebSceneBridge> guard(this);
    if (onSyncAcknowledged)
        onSyncAcknowledged(sync.sequence);
    if (guard)
        drainPendingSync();
}

std::optional<StarshipWebSceneBridge::Error> StarshipWebSceneBridge::validateSyncReply(
    const QJsonValue &reply, std::int64_t sequence, const std::vector<std::int64_t> &sentIDs)
{
    const QJsonObject object = reply.toObject();
    if (!reply.isObject() || GamePageValues::boolean(object.value(QLatin1String("accepted"))) != true
        || !isProtocolVersionOne(object) || !m_sessionId
        || GamePageValues::string(object.value(QLatin1String("sessionId"))) != *m_sessionId
        || GamePageValues::integer(object.value(QLatin1String("sequence"))) != sequence)
        return Error{Error::Kind::protocolViolation,
                     QStringLiteral("page rejected or mismatched sync sequence %1").arg(sequence)};
    const QJsonValue accepted = object.value(QLatin1String("acceptedVisualEventIds"));
    if (!accepted.isArray())
        return std::nullopt;
    std::vector<std::int64_t> taken;
    for (const QJsonValue &element : accepted.toArray()) {
        const std::optional<std::int64_t> id = GamePageValues::integer(element);
        if (id && std::find(sentIDs.begin(), sentIDs.end(), *id) != sentIDs.end())
            taken.push_back(*id);
    }
    std::erase_if(m_visualEventOutbox, [&](const VisualEvent &event) {
        return std::find(taken.begin(), taken.end(), event.id) != taken.end();
    });
    return std::nullopt;
}

// ---- Diagnostics ----

void StarshipWebSceneBridge::diagnostics(DiagnosticsCompletion done)
{
    if (m_state.kind != State::Kind::ready) {
        done({std::nullopt, Error{Error::Kind::invalidState,
                                  QStringLiteral("diagnostics requires ready state, got ") + m_state.description()}});
        return;
    }
    callAsyncJavaScript(QStringLiteral("return window.starshipScene.diagnostics();"), {}, m_syncWatchdogInterval,
                        QStringLiteral("diagnostics"), m_generation,
                        [this, done = std::move(done)](const QJsonValue *value, const std::optional<Error> &error) {
                            if (!value) {
                                done({std::nullopt, error});
                                return;
                            }
                            Diagnostics diagnostics;
                            if (const std::optional<Error> invalid = parseDiagnostics(*value, diagnostics))
                                done({std::nullopt, invalid});
                            else
                                done({diagnostics, std::nullopt});
                        });
}

std::optional<StarshipWebSceneBridge::Error> StarshipWebSceneBridge::parseDiagnostics(const QJsonValue &value,
                                                                                      Diagnostics &out) const
{
    if (const std::optional<QString> wrong = GamePageProtocol::diagnosticsViolation(value, 1, m_sessionId))
        return Error{Error::Kind::protocolViolation, *wrong};
    const QJsonObject object = value.toObject();
    const auto field = [&object](const char *key) { return object.value(QLatin1String(key)); };
    out.sessionId = GamePageValues::string(field("sessionId"));

    out.protocolVersion = 1;
    out.sequence = GamePageValues::integer(field("sequence"));
    out.sceneSeed = GamePageValues::integer(field("sceneSeed"));
    out.rendererPhase = GamePageValues::string(field("rendererPhase"));
    out.cameraMode = GamePageValues::string(field("cameraMode"));
    out.worldSpeed = GamePageValues::number(field("worldSpeed"));
    out.frameCount = GamePageValues::integer(field("frameCount")).value_or(0);
    out.frameIntervalMillis = GamePageValues::number(field("frameIntervalMillis"));
    out.longFrameCount = GamePageValues::integer(field("longFrameCount"));
    out.contextLost = GamePageValues::boolean(field("contextLost"));
    out.renderer = GamePageValues::string(field("renderer"));
    out.nodeCount = GamePageValues::integer(field("nodeCount"));
    out.lastSyncAtMs = GamePageValues::number(field("lastSyncAtMs"));
    out.elapsedTime = GamePageValues::number(field("elapsedTime"));
    out.resourceState = GamePageValues::string(field("resourceState"));
    out.decorationHash = GamePageValues::integer(field("decorationHash"));

    const QJsonObject canvas = field("canvas").toObject();
    const std::optional<std::int64_t> width = GamePageValues::integer(canvas.value(QLatin1String("width")));
    const std::optional<std::int64_t> height = GamePageValues::integer(canvas.value(QLatin1String("height")));
    if (width && height)
        out.canvas = Diagnostics::CanvasSize{*width, *height};
    if (field("activeEntities").isObject()) {
        const QJsonObject entities = field("activeEntities").toObject();
        const auto count = [&entities](const char *key) {
            return GamePageValues::integer(entities.value(QLatin1String(key))).value_or(0);
        };
        out.activeEntities = Diagnostics::ActiveEntities{count("ship"), count("supply"), count("hazards"), count("effects")};
    }
    // x, y and z as numbers, or nothing.
    const auto position = [](const QJsonObject &point) -> std::optional<std::array<double, 3>> {
        const auto x = GamePageValues::number(point.value(QLatin1String("x")));
        const auto y = GamePageValues::number(point.value(QLatin1String("y")));
        const auto z = GamePageValues::number(point.value(QLatin1String("z")));
        if (!x || !y || !z)
            return std::nullopt;
        return std::array<double, 3>{*x, *y, *z};
    };
    if (const auto ship = position(field("ship").toObject()))
        out.ship = Diagnostics::ShipPosition{(*ship)[0], (*ship)[1], (*ship)[2]};
    const QJsonObject camera = field("camera").toObject();
    if (const auto place = position(camera))
        out.camera = Diagnostics::CameraPosition { GamePageValues::string(camera.value(QLatin1String("mode"))),
            (*place)[0], (*place)[1], (*place)[2] };
    return std::nullopt;
}
