/*
 * Checks and routes the messages a game page posts, and holds the wording for bridge states,
 * errors and refusals. In dispatch() a message has to pass the host's trust check, the loading or
 * ready test, the type test and the version test before its branch runs; results go back through
 * the callbacks of Handling. For a new session, sessionRefusal() gives the reason against it, if
 * there is one, and openSession() resets the counters; neither calls the other.
 * diagnosticsViolation() checks a diagnostics reply on its own.
 */
#include "gamehost/GamePageProtocol.h"

#include "gamehost/GamePageMessageTypes.h"
#include "gamehost/GamePageValues.h"

#include <algorithm>

namespace GamePageProtocol {

namespace {
// caseText("failed", "no context") gives failed("no context"). Both values go in with one arg()
// call, so a %1 inside the message stays as it is; quotes in it are not escaped.
QString caseText(const char *caseName, const QString &message)
{
    return QStringLiteral("%1(\"%2\")").arg(QLatin1String(caseName), message);
}
} // namespace

QString bridgeStateText(BridgeKind kind, const QString &failureMessage)
{
    switch (kind) {
    case BridgeKind::idle: return QStringLiteral("idle");
    case BridgeKind::loading: return QStringLiteral("loading");
    case BridgeKind::ready: return QStringLiteral("ready");
    case BridgeKind::failed: break;
    }
    return caseText("failed", failureMessage);
}

QString commonErrorText(CommonError kind, const QString &message)
{
    switch (kind) {
    case CommonError::invalidState: return caseText("invalidState", message);
    case CommonError::invalidSession: return caseText("invalidSession", message);
    case CommonError::pageFailed: return caseText("pageFailed", message);
    case CommonError::protocolViolation: return caseText("protocolViolation", message);
    // A timeout carries no text, so the message is dropped.
    case CommonError::timeout: break;
    }
    return QStringLiteral("timeout");
}

std::optional<SessionRefusal> sessionRefusal(BridgeKind state, const QString &failureMessage, const QString &sessionId)
{
    // The state is tested before the id: an empty id on a loading bridge is refused as
    // invalidState, with "got loading" at the end.
    if (state != BridgeKind::ready)
        return SessionRefusal{CommonError::invalidState,
                              QStringLiteral("reset requires ready state, got ") + bridgeStateText(state, failureMessage)};
    if (sessionId.isEmpty())
        return SessionRefusal{CommonError::invalidSession, QStringLiteral("sessionId must not be empty")};
    return std::nullopt;
}

// Both sequence numbers go back to -1 and the last send time is cleared, so nothing of the
// previous session's count carries over. The reset is marked as in flight here, and ending that is
// left to the caller.
void openSession(const SessionBookkeeping &session, const QString &sessionId)
{
    session.isResetInFlight = true;
    session.sessionId = sessionId;
    session.lastSentSequence = -1;
    session.lastAcknowledgedSequence = -1;
    session.lastSendAt.reset();
}

void dispatch(const Handling &handling, const GameWebPageHosting &host, const GameWebScriptMessage &message)
{
    using namespace GamePageMessageTypes;
    // Comes before anything else, so that a rejected message neither counts as a sign of life nor
    // has its body read.
    if (!host.isTrustedScriptMessage(message)) {
        qCCritical(handling.log, "rejected script message from an unexpected webview, subframe, or frame URL");
        return;
    }
    // A page can go on posting after the bridge has left both states; such messages are dropped
    // without a log line.
    if (!handling.isLoading && !handling.isReady)
        return;
    // Called before the body is looked at, so even a malformed message or one of unknown type
    // counts as a sign of life.
    if (handling.onLive)
        handling.onLive();
    if (!message.body.isObject())
        return;
    const QJsonObject body = message.body.toObject();
    const std::optional<QString> type = GamePageValues::string(body, QLatin1String("type"));
    if (!type)
        return;
    // Looked up before the type test, which lets through only the three built-in types or a found
    // entry; the last branch can therefore use the iterator without testing it again.
    const auto other = std::find_if(handling.others.begin(), handling.others.end(),
                                    [&](const auto &entry) { return entry.first == *type; });
    if (*type != readyType && *type != errorType && *type != consoleLogType && other == handling.others.end()) {
        qCCritical(handling.log, "ignored unknown page message type %s", qUtf8Printable(*type));
        return;
    }
    if (GamePageValues::integer(body, QLatin1String("protocolVersion")) != handling.protocolVersion) {
        // Only a ready message with the wrong version fails the bridge; for other types the
        // message alone is lost.
        if (*type == readyType)
            handling.fail(QStringLiteral("ready message used an unsupported protocolVersion"));
        else
            qCCritical(handling.log, "ignored %s with an unsupported protocolVersion", qUtf8Printable(*type));
        return;
    }
    if (*type == readyType) {
        // A ready message that arrives while the bridge is not loading takes the failure branch
        // too, even if its fields are right.
        if (handling.isLoading && confirmsReady(body))
            handling.becomeReady();
        else
            handling.fail(unconfirmedReadyFailure);
    } else if (*type == errorType) {
        const std::optional<PageError> error = readError(handling.log, body, handling.sessionId);
        // reportError sees stale errors as well, so it has to come first. The bridge fails only if
        // it returns true and the error is not stale.
        if (error && handling.reportError(*error) && !error->isStale())
            handling.fail(error->failure());
    } else if (*type == consoleLogType) {
        logConsoleLine(handling.log, body, handling.consoleTextKeys);
    } else {
        other->second(body);
    }
}

// A field that is absent compares as unequal, so both must be there with exactly these words.
bool confirmsReady(const QJsonObject &body)
{
    return GamePageValues::string(body, QLatin1String("renderer")) == QLatin1String("webgl")
        && GamePageValues::string(body, QLatin1String("resourceStatus")) == QLatin1String("ready");
}

// These two stages concern a session or sequence that is already out of date, so they are reported
// without failing the bridge.
bool PageError::isStale() const
{
    return stage == QLatin1String("stale-session") || stage == QLatin1String("stale-sequence");
}

QString PageError::failure() const
{
    return QStringLiteral("page error [%1]: %2").arg(stage, message);
}

std::optional<PageError> readError(LogCategory log, const QJsonObject &body, const std::optional<QString> &sessionId)
{
    const std::optional<QString> session = GamePageValues::string(body, QLatin1String("sessionId"));
    // Ids are compared only when both sides have one. An error without a session id, or one that
    // comes before a session exists, is still read.
    if (session && sessionId && *session != *sessionId) {
        qCDebug(log, "ignored error from stale session %s", qUtf8Printable(*session));
        return std::nullopt;
    }
    const std::optional<QString> stage = GamePageValues::string(body, QLatin1String("stage"));
    const std::optional<QString> text = GamePageValues::string(body, QLatin1String("message"));
    if (!stage || !text) {
        qCCritical(log, "ignored malformed page error");
        return std::nullopt;
    }
    // What remains after the four known fields becomes the details: a body with an extra "line":
    // 12 gives {"line": 12}. A sessionId stays in them, and an empty rest becomes none.
    QJsonObject details = body;
    for (const char *key : {"type", "protocolVersion", "stage", "message"})
        details.remove(QLatin1String(key));
    return PageError{*stage, *text, details.isEmpty() ? std::nullopt : std::optional(details)};
}

void logConsoleLine(LogCategory log, const QJsonObject &body, const QStringList &textKeys)
{
    // A missing level counts as "log", which ends in the info branch below, as unknown levels do.
    const QString level = GamePageValues::string(body, QLatin1String("level")).value_or(QStringLiteral("log"));
    QString text;
    // The order of the keys decides: the first one that yields a string wins, even an empty
    // string. With no match the line is logged with empty text.
    for (const QString &key : textKeys) {
        if (const std::optional<QString> found = GamePageValues::string(body.value(key))) {
            text = *found;
            break;
        }
    }
    // Page text is an argument, never the format.
    if (level == QLatin1String("error"))
        qCCritical(log, "page: %s", qUtf8Printable(text));
    else if (level == QLatin1String("warn"))
        qCWarning(log, "page: %s", qUtf8Printable(text));
    else
        qCInfo(log, "page: %s", qUtf8Printable(text));
}

std::optional<QString> diagnosticsViolation(const QJsonValue &reply, std::int64_t protocolVersion,
                                            const std::optional<QString> &sessionId)
{
    if (!reply.isObject())
        return QStringLiteral("diagnostics result was not an object");
    const QJsonObject object = reply.toObject();
    // A reply without a version is reported as version -1.
    const std::int64_t version = GamePageValues::integer(object, QLatin1String("protocolVersion")).value_or(-1);
    if (version != protocolVersion)
        return QStringLiteral("unsupported diagnostics protocolVersion %1").arg(version);
    // Without a current session the id is not checked; with one, a reply that lacks the id counts
    // as a mismatch.
    if (sessionId && GamePageValues::string(object, QLatin1String("sessionId")) != sessionId)
        return QStringLiteral("diagnostics session did not match current session");
    return std::nullopt;
}

} // namespace GamePageProtocol
