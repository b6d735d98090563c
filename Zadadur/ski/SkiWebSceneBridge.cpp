/*
 * Connects the native ski game with its web page. prepare loads the page and waits for its ready
 * message; after that, commands are queued and sent one at a time, each waiting for the page's
 * acceptance of the one before. Messages from the page are checked for frame, type and protocol
 * version before they reach the callbacks. A reset opens a session and restarts the sequence
 * numbers by which replies and state reports are matched. Any refused command or page error moves
 * the bridge to the failed state, which drops the queue and lasts until the next prepare.
 */
#include "ski/SkiWebSceneBridge.h"

#include "gamehost/GamePageValues.h"
#include "system/MediaClock.h"
#include "threading/MainThread.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <utility>

// The threshold is info, so the debug line for ignored commands is hidden unless logging rules
// enable it.
Q_LOGGING_CATEGORY(lcSkiWebSceneBridge, "org.zadadur.ski.SkiWebSceneBridge", QtInfoMsg)

namespace {

// A state report with a phase outside this list is dropped by handleGameState, so a new phase of
// the page has to be added here before the model can see it.
const QStringList kPhases{QStringLiteral("Ready"), QStringLiteral("Running"), QStringLiteral("Recovering"),
                          QStringLiteral("Rescuing"), QStringLiteral("Crashed")};
const QStringList kMessageTypes{QStringLiteral("ready"), QStringLiteral("state"), QStringLiteral("restartRequested"),
                                QStringLiteral("error"), QStringLiteral("consoleLog")};

} // namespace

// The return matters: sendCommand reads accepted, sessionId and sequence from the object the page
// gives back.
const QString SkiWebSceneBridge::commandScript = QStringLiteral("return window.skiScene.command(argument);");
const QString SkiWebSceneBridge::diagnosticsScript = QStringLiteral("return window.skiScene.diagnostics();");
// Gives the button's place as fractions of the window, so it does not depend on the page's pixel
// size: a left edge at 200 in a window 800 wide is 0.25. It returns null while the crash overlay
// is hidden or the window has no size, which also avoids a division by zero.
const QString SkiWebSceneBridge::crashButtonProbeScript = QStringLiteral(R"JS(var overlay = document.getElementById("overlay-crashed");
var button = document.getElementById("crash-action");
if (!overlay || !overlay.classList.contains("visible") || !button)
  return null;
var width = window.innerWidth;
var height = window.innerHeight;
if (!width || !height)
  return null;
var rect = button.getBoundingClientRect();
return { x: rect.left / width, y: rect.top / height, width: rect.width / width, height: rect.height / height };)JS");

// A timeout has a fixed text; the other kinds carry theirs in message.
QString SkiWebSceneBridge::BridgeError::description() const
{
    return kind == Kind::timeout ? QStringLiteral("timed out") : message;
}

QString SkiWebSceneBridge::heldActionRawValue(HeldAction action)
{
    return rawValueText(action);
}

std::optional<SkiWebSceneBridge::HeldAction> SkiWebSceneBridge::heldActionFromRawValue(const QString &text)
{
    return fromRawValue<HeldAction>(text.toStdString());
}

std::optional<double> SkiWebSceneBridge::number(const QJsonValue &value)
{
    return GamePageValues::number(value);
}

std::optional<qint64> SkiWebSceneBridge::integer(const QJsonValue &value)
{
    return GamePageValues::integer(value);
}

// Clock and timer can be supplied by the caller, which lets the wait in prepare run on a
// controlled time. A supplied timer keeps its own parent, while the default one is a child of the
// bridge.
SkiWebSceneBridge::SkiWebSceneBridge(std::shared_ptr<GameWebPageHosting> webView, Timing timing, QObject *parent)
    : QObject(parent)
    , m_webView(std::move(webView))
    , m_monotonicSeconds(timing.monotonicSeconds ? std::move(timing.monotonicSeconds) : std::function<double()>(currentMediaTime))
    , m_pollTimer(timing.pollTimer ? timing.pollTimer : new QTimer(this))
{
    // The page is used without null checks from here on.
    Q_ASSERT(m_webView);
    m_pollTimer->setInterval(readyPollIntervalMilliseconds);
    m_pollTimer->setSingleShot(false);
    connect(m_pollTimer, &QTimer::timeout, this, &SkiWebSceneBridge::pollReady);
}

// A supplied timer may live longer than the bridge, so it is stopped here.
SkiWebSceneBridge::~SkiWebSceneBridge()
{
    if (m_pollTimer)
        m_pollTimer->stop();
}

// Observers hear of the new state first. Then a waiting prepare is ended at once instead of at the
// next timer tick.
void SkiWebSceneBridge::setState(const State &state)
{
    m_state = state;
    if (onStateChange)
        onStateChange(m_state);
    // The wait of prepare ends with the state it waited for.
    if (m_prepareCompletion && state.kind != State::Kind::loading)
        pollReady();
}

// The single way into the failed state. Only the first failure counts, so errors that follow from
// it do not replace its message.
void SkiWebSceneBridge::fail(const QString &message)
{
    if (m_isTornDown || m_state.kind == State::Kind::failed)
        return;
    // Stored before setState, because pollReady reads it there to tell a waiting prepare why the
    // page failed.
    m_currentFailure = message;
    m_pendingCommands.clear();
    m_isCommandInFlight = false;
    // Replies and posted sends of the old generation no longer match and are ignored, so they
    // cannot disturb commands sent after a new prepare.
    ++m_commandGeneration;
    qCCritical(lcSkiWebSceneBridge, "bridge failed: %s", qUtf8Printable(message));
    setState(State::failed(message));
}

// Starts from the idle or failed state. The completion is posted in every case, so it does not run
// before prepare has returned, and it is not called at all once the bridge is torn down.
void SkiWebSceneBridge::prepare(double timeoutSeconds, PrepareCompletion completion)
{
    auto completeLater = [this, completion](std::optional<CallError> error) {
        postToMainThread(this, [this, completion, error] {
            if (!m_isTornDown && completion)
                completion(error);
        });
    };
    if (m_state.kind == State::Kind::loading) {
        completeLater(BridgeError::invalidState(QStringLiteral("prepare called while already loading")));
        return;
    }
    if (m_state.kind == State::Kind::ready) {
        completeLater(std::nullopt);
        return;
    }
    // tearDown leaves the state idle, so a later prepare gets this far. With the flag still set,
    // drainCommands would send nothing and the completion would be swallowed.
    m_isTornDown = false;
    m_currentFailure.reset();
    // Set before the page loads, since handleScriptMessage drops what arrives in the idle state
    // and handleReady accepts a ready message only while loading.
    setState(State::loading());

    const QString handlerName = m_webView->configuration().handlerName();
    // fail does not remove the handler, so a prepare after a failure still finds the earlier one
    // registered.
    m_webView->removeMessageHandler(handlerName);
    m_webView->setMessageHandler(handlerName, [self = QPointer<SkiWebSceneBridge>(this)](const GameWebScriptMessage &message) {
        if (self)
            self->handleScriptMessage(message);
    });

    if (const std::optional<GameWebLoadError> error = m_webView->loadPage()) {
        // The completion has not been stored yet, so setState finds no waiting prepare and the
        // load error is reported once, by the next line.
        fail(QStringLiteral("page load failed: ") + error->description());
        completeLater(*error);
        return;
    }
    // With the clock at 100 s and a timeout of 10 s, the wait ends at the first tick later than
    // 110 s.
    m_prepareDeadline = m_monotonicSeconds() + timeoutSeconds;
    m_prepareCompletion = std::move(completion);
    m_pollTimer->start();
    // A ready message can only come from the event loop, so the first look waits for the timer.
}

// Runs on the timer and also from setState, so it looks at the state afresh each time. Without a
// waiting completion it only stops the timer.
void SkiWebSceneBridge::pollReady()
{
    if (!m_prepareCompletion) {
        m_pollTimer->stop();
        return;
    }
    switch (m_state.kind) {
    case State::Kind::loading:
        if (m_monotonicSeconds() > m_prepareDeadline) {
            // Taken first: the failure would otherwise end the wait as a page failure.
            PrepareCompletion completion = std::exchange(m_prepareCompletion, {});
            m_pollTimer->stop();
            fail(QStringLiteral("timed out waiting for ready message"));
            // Put back now that the state has changed, so that finishPrepare can deliver the
            // timeout.
            m_prepareCompletion = std::move(completion);
            finishPrepare(BridgeError::timeout());
        }
        return;
    case State::Kind::ready:
        finishPrepare(std::nullopt);
        return;
    case State::Kind::idle:
    case State::Kind::failed:
        finishPrepare(BridgeError::pageFailed(m_currentFailure.value_or(QStringLiteral("unknown"))));
        return;
    }
}

void SkiWebSceneBridge::finishPrepare(std::optional<CallError> error)
{
    m_pollTimer->stop();
    // Emptied before the call is posted, so a second path into this method finds nothing and the
    // caller hears once.
    PrepareCompletion completion = std::exchange(m_prepareCompletion, {});
    if (!completion)
        return;
    // Never inside a page message's handling: the caller may well send commands from here.
    postToMainThread(this, [this, completion = std::move(completion), error] {
        if (!m_isTornDown)
            completion(error);
    });
}

// Begins a session. Commands still waiting belong to the old run and are discarded, but one
// already in flight is answered first. The intent bypasses enqueue, so a reset made while the page
// is loading is kept and goes out from handleReady.
void SkiWebSceneBridge::reset(const QString &sessionId, quint32 seed)
{
    if (sessionId.isEmpty()) {
        fail(QStringLiteral("reset sessionId must not be empty"));
        return;
    }
    m_pendingCommands.clear();
    CommandIntent intent;
    intent.type = CommandIntent::Type::reset;
    intent.sessionId = sessionId;
    intent.seed = seed;
    m_pendingCommands.push_back(std::move(intent));
    drainCommands();
}

void SkiWebSceneBridge::setHeld(HeldAction action, bool pressed)
{
    CommandIntent intent;
    intent.type = CommandIntent::Type::setHeld;
    intent.action = action;
    intent.flag = pressed;
    enqueue(std::move(intent));
}

// Values beyond the range are limited, so 1.4 is sent as 1.0; NaN and infinities are dropped.
void SkiWebSceneBridge::setSteering(double value)
{
    if (!std::isfinite(value))
        return;
    CommandIntent intent;
    intent.type = CommandIntent::Type::setSteering;
    intent.value = std::clamp(value, -1.0, 1.0);
    enqueue(std::move(intent));
}

void SkiWebSceneBridge::setPaused(bool paused, const std::optional<QString> &reason)
{
    CommandIntent intent;
    intent.type = CommandIntent::Type::setPaused;
    intent.flag = paused;
    intent.reason = reason;
    enqueue(std::move(intent));
}

void SkiWebSceneBridge::start()
{
    CommandIntent intent;
    intent.type = CommandIntent::Type::start;
    enqueue(std::move(intent));
}

void SkiWebSceneBridge::triggerJump()
{
    CommandIntent intent;
    intent.type = CommandIntent::Type::triggerJump;
    enqueue(std::move(intent));
}

// Unlike a reset, any other command is dropped while the page is not ready, so callers must send
// their state again after ready.
void SkiWebSceneBridge::enqueue(CommandIntent intent)
{
    // m_sessionId is set only when the reset leaves the queue, so a reset still waiting there also
    // counts as a session.
    const bool resetQueued = std::any_of(m_pendingCommands.begin(), m_pendingCommands.end(), [](const CommandIntent &c) {
        return c.type == CommandIntent::Type::reset;
    });
    if (m_state.kind != State::Kind::ready || (!m_sessionId && !resetQueued)) {
        qCDebug(lcSkiWebSceneBridge, "ignored command before SkiGame session reset");
        return;
    }
    // Neighbouring steering values collapse into the newest: a hold followed by steering 0.2 and
    // then 0.5 leaves the hold and 0.5. Only the last entry is replaced, so steering never moves
    // ahead of a hold or pause queued before it.
    if (intent.type == CommandIntent::Type::setSteering && !m_pendingCommands.empty()
        && m_pendingCommands.back().type == CommandIntent::Type::setSteering) {
        m_pendingCommands.back().value = intent.value;
    } else {
        m_pendingCommands.push_back(std::move(intent));
    }
    drainCommands();
}

// Takes at most one command from the queue. It is called after each enqueue and reset, on ready
// and after each accepted reply, which keeps the queue moving without a timer.
void SkiWebSceneBridge::drainCommands()
{
    if (m_state.kind != State::Kind::ready || m_isTornDown || m_isCommandInFlight || m_pendingCommands.empty())
        return;
    const CommandIntent intent = m_pendingCommands.front();
    m_pendingCommands.pop_front();
    // The session changes here and not in reset, so state reports of the old run still match until
    // the new reset is on its way. Starting from -1 gives the reset sequence 0 and the next
    // command 1.
    if (intent.type == CommandIntent::Type::reset) {
        m_sessionId = intent.sessionId;
        m_lastSentSequence = -1;
    }
    if (!m_sessionId) {
        fail(QStringLiteral("command queue had no active session"));
        return;
    }
    const qint64 sequence = ++m_lastSentSequence;
    const QJsonObject command = makeCommand(intent, *m_sessionId, sequence);
    // Set before the posting, or another drain could send a second command ahead of this one.
    m_isCommandInFlight = true;
    const quint64 generation = m_commandGeneration;
    postToMainThread(this, [this, command, sequence, generation] { sendCommand(command, sequence, generation); });
}

// Writes the fields the page expects for each type. Every command carries the protocol version,
// session and sequence.
QJsonObject SkiWebSceneBridge::makeCommand(const CommandIntent &intent, const QString &sessionId, qint64 sequence)
{
    QJsonObject command{{QStringLiteral("protocolVersion"), protocolVersion},
                        {QStringLiteral("sessionId"), sessionId},
                        {QStringLiteral("sequence"), sequence}};
    switch (intent.type) {
    case CommandIntent::Type::reset:
        command.insert(QStringLiteral("type"), QStringLiteral("reset"));
        // Widened to 64 bits, so a large seed such as 4000000000 does not turn negative.
        command.insert(QStringLiteral("seed"), qint64(intent.seed));
        break;
    case CommandIntent::Type::setHeld:
        command.insert(QStringLiteral("type"), QStringLiteral("setHeld"));
        command.insert(QStringLiteral("action"), heldActionRawValue(intent.action));
        command.insert(QStringLiteral("pressed"), intent.flag);
        break;
    case CommandIntent::Type::setSteering:
        command.insert(QStringLiteral("type"), QStringLiteral("setSteering"));
        command.insert(QStringLiteral("value"), intent.value);
        break;
    case CommandIntent::Type::setPaused:
        command.insert(QStringLiteral("type"), QStringLiteral("setPaused"));
        command.insert(QStringLiteral("paused"), intent.flag);
        // Without a reason the field is left out, not sent as null.
        if (intent.reason)
            command.insert(QStringLiteral("reason"), *intent.reason);
        break;
    case CommandIntent::Type::start:
        command.insert(QStringLiteral("type"), QStringLiteral("start"));
        break;
    case CommandIntent::Type::triggerJump:
        // A jump is a single event with no release, so it has its own type instead of setHeld.
        command.insert(QStringLiteral("type"), QStringLiteral("trigger"));
        command.insert(QStringLiteral("action"), QStringLiteral("jump"));
        break;
    }
    return command;
}

// Runs from the event loop, so a failure or tear-down may have come since the command was posted;
// the generation tells.
void SkiWebSceneBridge::sendCommand(const QJsonObject &command, qint64 sequence, quint64 generation)
{
    if (m_isTornDown || generation != m_commandGeneration)
        return;
    const QString sessionId = command.value(QStringLiteral("sessionId")).toString();
    m_webView->callPageFunction(commandScript, command,
                                [self = QPointer<SkiWebSceneBridge>(this), sessionId, sequence, generation](const GameWebCallResult &result) {
        if (!self)
            return;
        if (self->m_isTornDown || generation != self->m_commandGeneration)
            return; // tear-down and failure already cleared the in-flight flag
        self->m_isCommandInFlight = false;
        const QJsonObject reply = result.value.toObject();
        // The reply must echo the session and sequence of this very command, and accepted must be
        // the boolean true; a number 1 is not enough.
        const bool accepted = result.ok && result.value.isObject()
            && reply.value(QStringLiteral("accepted")) == QJsonValue(true)
            && GamePageValues::string(reply.value(QStringLiteral("sessionId"))) == sessionId
            && integer(reply.value(QStringLiteral("sequence"))) == sequence;
        if (accepted) {
            // The next command leaves only now, which keeps the page's order the same as the
            // queue's.
            self->drainCommands();
            return;
        }
        const QString description = result.ok
            ? BridgeError::protocolViolation(QStringLiteral("page rejected command sequence %1").arg(sequence)).description()
            : result.error;
        // One refused command fails the whole bridge, because the page would no longer match the
        // state the model believes it has sent.
        self->fail(QStringLiteral("command %1 failed: %2").arg(sequence).arg(description));
    });
}

// Checks every message before passing it on. Malformed ones and unknown types are dropped without
// failing the bridge.
void SkiWebSceneBridge::handleScriptMessage(const GameWebScriptMessage &message)
{
    if (!m_webView->isTrustedScriptMessage(message)) {
        qCCritical(lcSkiWebSceneBridge, "rejected message from unexpected SkiGame frame");
        return;
    }
    // A page may go on sending after a failure or tear-down; nothing it says then has any effect.
    if (m_state.kind == State::Kind::idle || m_state.kind == State::Kind::failed)
        return;
    if (!message.body.isObject())
        return;
    const QJsonObject body = message.body.toObject();
    const std::optional<QString> type = GamePageValues::string(body.value(QStringLiteral("type")));
    if (!type || !kMessageTypes.contains(*type))
        return;
    // A ready message with another version fails the bridge at once, so prepare need not wait for
    // its timeout. Other types with a wrong version are just dropped.
    if (integer(body.value(QStringLiteral("protocolVersion"))) != protocolVersion) {
        if (*type == QLatin1String("ready"))
            fail(QStringLiteral("unsupported ready protocolVersion"));
        return;
    }
    if (*type == QLatin1String("ready"))
        handleReady(body);
    else if (*type == QLatin1String("state"))
        handleGameState(body);
    else if (*type == QLatin1String("restartRequested"))
        handleRestartRequested(body);
    else if (*type == QLatin1String("error"))
        handlePageError(body);
    else
        handleConsoleLog(body);
}

// Accepted once per load: a second ready message, arriving when the bridge is no longer loading,
// fails it just like one that does not confirm the WebGL renderer.
void SkiWebSceneBridge::handleReady(const QJsonObject &body)
{
    const bool confirmed = body.value(QStringLiteral("game")) == QJsonValue(QStringLiteral("ski"))
                        && body.value(QStringLiteral("renderer")) == QJsonValue(QStringLiteral("webgl"))
                        && body.value(QStringLiteral("resourceStatus")) == QJsonValue(QStringLiteral("ready"));
    if (m_state.kind != State::Kind::loading || !confirmed) {
        fail(QStringLiteral("ready did not confirm WebGL resources"));
        return;
    }
    setState(State::ready());
    // Sends a reset that was queued during loading.
    drainCommands();
}

// Passes on a report only if it is complete and belongs to the current session. A bad one is
// dropped silently, and the next report can take its place.
void SkiWebSceneBridge::handleGameState(const QJsonObject &body)
{
    const std::optional<QString> sessionId = GamePageValues::string(body.value(QStringLiteral("sessionId")));
    if (!sessionId || !m_sessionId || *sessionId != *m_sessionId)
        return;
    const std::optional<qint64> sequence = integer(body.value(QStringLiteral("sequence")));
    // The page cannot have processed a command that was never sent. With only the reset sent, 0 is
    // accepted and 1 is dropped.
    if (!sequence || *sequence < 0 || *sequence > m_lastSentSequence)
        return;
    const std::optional<QString> phase = GamePageValues::string(body.value(QStringLiteral("phase")));
    if (!phase || !kPhases.contains(*phase))
        return;
    const std::optional<bool> paused = GamePageValues::boolean(body.value(QStringLiteral("paused")));
    const std::optional<double> distance = number(body.value(QStringLiteral("distance")));
    const std::optional<qint64> score = integer(body.value(QStringLiteral("score")));
    const std::optional<double> speed = number(body.value(QStringLiteral("speed")));
    // Tests whether the fields are present, not their values, so a distance or score of 0 passes.
    if (!paused || !distance || !score || !speed || !std::isfinite(*distance) || !std::isfinite(*speed))
        return;
    if (!onGameState)
        return;
    onGameState(SkiWebGameState { *sessionId, *sequence, *phase, *paused,
        GamePageValues::string(body.value(QStringLiteral("pauseReason"))), *distance, *score, *speed,
        GamePageValues::string(body.value(QStringLiteral("crashReason"))) });
}

// A request naming an earlier session is ignored, so it cannot restart the run that replaced it.
void SkiWebSceneBridge::handleRestartRequested(const QJsonObject &body)
{
    if (m_state.kind != State::Kind::ready)
        return;
    const std::optional<QString> sessionId = GamePageValues::string(body.value(QStringLiteral("sessionId")));
    if (!sessionId || !m_sessionId || *sessionId != *m_sessionId)
        return;
    if (onRestartRequested)
        onRestartRequested(*sessionId);
}

// The observer gets stage and message separately before fail joins them into one text. Later page
// errors are dropped in handleScriptMessage, since the state is then failed.
void SkiWebSceneBridge::handlePageError(const QJsonObject &body)
{
    const QString stage
        = GamePageValues::string(body.value(QStringLiteral("stage"))).value_or(QStringLiteral("unknown"));
    const QString message
        = GamePageValues::string(body.value(QStringLiteral("message"))).value_or(QStringLiteral("unknown page error"));
    if (onPageError)
        onPageError(stage, message);
    fail(QStringLiteral("page error [%1]: %2").arg(stage, message));
}

void SkiWebSceneBridge::handleConsoleLog(const QJsonObject &body)
{
    const QString line = GamePageValues::string(body.value(QStringLiteral("text"))).value_or(QString());
    const QJsonValue level = body.value(QStringLiteral("level"));
    // Page text is the argument, never the format.
    if (level == QJsonValue(QStringLiteral("error")) || level == QJsonValue(QStringLiteral("warn")))
        qCCritical(lcSkiWebSceneBridge, "page: %s", qUtf8Printable(line));
    else
        qCInfo(lcSkiWebSceneBridge, "page: %s", qUtf8Printable(line));
}

// For scripts that take no argument. After a tear-down or the bridge's end, onResult is not
// called, so a caller must not depend on an answer.
void SkiWebSceneBridge::readPage(const QString &script, std::function<void(const GameWebCallResult &)> onResult)
{
    m_webView->callPageFunction(script, QJsonValue(), [self = QPointer<SkiWebSceneBridge>(this), onResult](const GameWebCallResult &result) {
        if (self && !self->m_isTornDown)
            onResult(result);
    });
}

// The rectangle is in fractions of the page's window, as the probe script gives it. Two empty
// values mean that there is no button to point at; an error is given only when the page call
// itself failed.
void SkiWebSceneBridge::crashActionButtonRect(RectCompletion completion)
{
    if (m_state.kind != State::Kind::ready) {
        postToMainThread(this, [completion] { completion(std::nullopt, std::nullopt); });
        return;
    }
    readPage(crashButtonProbeScript, [completion](const GameWebCallResult &result) {
        if (!result.ok) {
            completion(std::nullopt, CallError(result.error));
            return;
        }
        const QJsonObject rect = result.value.toObject();
        const auto x = number(rect.value(QStringLiteral("x")));
        const auto y = number(rect.value(QStringLiteral("y")));
        const auto width = number(rect.value(QStringLiteral("width")));
        const auto height = number(rect.value(QStringLiteral("height")));
        // Covers the script's null as well as a button without area. The sizes must be above 0,
        // while x and y may be negative for a button partly outside the window.
        if (!result.value.isObject() || !x || !y || !width || !height || !std::isfinite(*x) || !std::isfinite(*y)
            || !std::isfinite(*width) || !std::isfinite(*height) || *width <= 0 || *height <= 0) {
            completion(std::nullopt, std::nullopt);
            return;
        }
        completion(QRectF(*x, *y, *width, *height), std::nullopt);
    });
}

// Only a failed call, a reply that is no object or a wrong protocol version is an error. Other
// fields that are missing or of the wrong type get a default, so a partial report still arrives.
void SkiWebSceneBridge::diagnostics(DiagnosticsCompletion completion)
{
    if (m_state.kind != State::Kind::ready) {
        postToMainThread(this, [completion] {
            completion(std::nullopt, BridgeError::invalidState(QStringLiteral("diagnostics requires a ready bridge")));
        });
        return;
    }
    readPage(diagnosticsScript, [completion](const GameWebCallResult &result) {
        if (!result.ok) {
            completion(std::nullopt, CallError(result.error));
            return;
        }
        const QJsonObject payload = result.value.toObject();
        if (!result.value.isObject() || integer(payload.value(QStringLiteral("protocolVersion"))) != protocolVersion) {
            completion(std::nullopt, BridgeError::protocolViolation(QStringLiteral("invalid diagnostics payload")));
            return;
        }
        auto value = [&](const char *key) { return payload.value(QLatin1String(key)); };
        Diagnostics d;
        d.protocolVersion = protocolVersion;
        d.sessionId = GamePageValues::string(value("sessionId"));
        // -1 means that no command was processed, in keeping with the numbering that starts at 0.
        d.lastSequence = integer(value("lastSequence")).value_or(-1);
        d.phase = GamePageValues::string(value("phase")).value_or(QStringLiteral("Unknown"));
        d.isPaused = GamePageValues::boolean(value("paused")).value_or(false);
        d.pauseReason = GamePageValues::string(value("pauseReason"));
        // A list of texts; anything else in it makes it no list of texts.
        if (value("heldActions").isArray()) {
            QStringList held;
            bool allTexts = true;
            for (const QJsonValue &item : value("heldActions").toArray()) {
                allTexts = allTexts && item.isString();
                held << item.toString();
            }
            if (allTexts)
                d.heldActions = held;
        }
        d.steeringInput = number(value("steeringInput")).value_or(0);
        d.frameCount = integer(value("frameCount")).value_or(0);
        d.averageFrameIntervalMs = number(value("averageFrameIntervalMs")).value_or(0);
        d.longFrameCount = integer(value("longFrameCount")).value_or(0);
        // A missing value counts as a lost context, so an incomplete report does not pass for a
        // working renderer.
        d.webGLContextLost = GamePageValues::boolean(value("webglContextLost")).value_or(true);
        d.sceneNodeCount = integer(value("sceneNodeCount")).value_or(0);
        d.canvasWidth = integer(value("canvasWidth")).value_or(0);
        d.canvasHeight = integer(value("canvasHeight")).value_or(0);
        completion(d, std::nullopt);
    });
}

// Ends all work, and a second call does nothing. A waiting prepare is dropped without its
// completion being called, so its caller must not wait for one.
void SkiWebSceneBridge::tearDown()
{
    if (m_isTornDown)
        return;
    m_isTornDown = true;
    m_pendingCommands.clear();
    m_sessionId.reset();
    m_isCommandInFlight = false;
    // Makes replies that are still on their way count as outdated, even if a later prepare clears
    // the torn-down flag.
    ++m_commandGeneration;
    m_prepareCompletion = nullptr;
    if (m_pollTimer)
        m_pollTimer->stop();
    m_webView->removeMessageHandler(m_webView->configuration().handlerName());
    m_webView->tearDown();
    onStateChange = nullptr;
    onGameState = nullptr;
    onRestartRequested = nullptr;
    onPageError = nullptr;
    // Assigned directly instead of through setState, so no observer is told of this change.
    m_state = State::idle();
}
