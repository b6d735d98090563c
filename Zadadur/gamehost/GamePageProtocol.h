#pragma once
// What the runner's and Starship's page bridges read alike in their pages' messages: which messages
// are heard at all, the ready confirmation, page errors, console lines and the head of a diagnostics
// answer; and how they open a page session. Each bridge keeps its own log category, protocol version
// and further message types. Main thread only.
#include "gamehost/GameWebPageHosting.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace GamePageProtocol {

// A category function as Q_LOGGING_CATEGORY defines it.
using LogCategory = const QLoggingCategory &(*)();

// Where a page bridge is: idle, loading the page, ready, or failed.
enum class BridgeKind : std::uint8_t { idle, loading, ready, failed };
// "idle", "loading", "ready" or failed("message").
QString bridgeStateText(BridgeKind kind, const QString &failureMessage);

// The errors every bridge starts its own list with, in this order.
enum class CommonError : std::uint8_t { invalidState, invalidSession, pageFailed, protocolViolation, timeout };
// The case name and message, as in protocolViolation("page rejected reset metadata"); timeout alone.
QString commonErrorText(CommonError kind, const QString &message);
// A bridge's own error kind as a common one, when it is one of those.
template <typename Kind>
std::optional<CommonError> commonError(Kind kind)
{
    if (int(kind) > int(CommonError::timeout))
        return std::nullopt;
    return CommonError(int(kind));
}

// Why a bridge in this state cannot open a session with this id (it is not ready, or the id is
// empty), or none.
struct SessionRefusal
{
    CommonError kind;
    QString message;
};
std::optional<SessionRefusal> sessionRefusal(BridgeKind state, const QString &failureMessage, const QString &sessionId);

// A bridge's bookkeeping of its open session: references to its own members.
struct SessionBookkeeping
{
    std::optional<QString> &sessionId;
    std::int64_t &lastSentSequence;
    std::int64_t &lastAcknowledgedSequence;
    std::optional<double> &lastSendAt;
    bool &isResetInFlight;
};
// A new session with this id: nothing sent or acknowledged yet, no send time, its reset in flight.
void openSession(const SessionBookkeeping &session, const QString &sessionId);

struct PageError;

// What a bridge brings to the handling of one page message.
struct Handling
{
    LogCategory log = nullptr;
    std::int64_t protocolVersion = 1;
    bool isLoading = false;
    bool isReady = false;
    std::optional<QString> sessionId;
    std::function<void(const QString &failure)> fail;
    // A confirmed ready while loading.
    std::function<void()> becomeReady;
    // An error of the current session, before it fails the bridge (unless stale); false: the bridge
    // went away meanwhile.
    std::function<bool(const PageError &)> reportError;
    // Runs for every trusted message while loading or ready.
    std::function<void()> onLive;
    // Where a console line's text is read, the first text found.
    QStringList consoleTextKeys{QStringLiteral("text")};
    // The bridge's further message types.
    std::vector<std::pair<QString, std::function<void(const QJsonObject &)>>> others;
};

// Handles one message. In this order: a trusted sender (else a critical line), a bridge that is loading
// or ready (then onLive), an object with a text "type", a known type (ready, error, consoleLog and the
// others; else a critical line) and the protocol version: a ready of another version fails the bridge,
// any other message of another version is dropped with a critical line. Then a ready that does not
// confirm WebGL and its resources, or comes while not loading, fails the bridge; an error goes through
// readError and reportError and fails the bridge unless stale; a console line is logged.
void dispatch(const Handling &handling, const GameWebPageHosting &host, const GameWebScriptMessage &message);

// A ready that names the WebGL renderer and ready resources.
bool confirmsReady(const QJsonObject &body);
inline const QString unconfirmedReadyFailure =
    QStringLiteral("ready message did not confirm WebGL and required resources");

struct PageError
{
    QString stage;
    QString message;
    std::optional<QJsonObject> details; // the further keys, none when there are none
    // "stale-session" and "stale-sequence" are reported but fail nothing.
    bool isStale() const;
    // What the bridge fails with: "page error [stage]: message".
    QString failure() const;
};

// The error, or none with a line: debug for another session's error, critical for one without a
// text stage and message.
std::optional<PageError> readError(LogCategory log, const QJsonObject &body, const std::optional<QString> &sessionId);

// A console line of the page as a log line of its level ("error", "warn", else info), its text the
// first of textKeys that holds one.
void logConsoleLine(LogCategory log, const QJsonObject &body, const QStringList &textKeys);

// What is wrong with the head of a diagnostics answer (an object of this protocol version and, while
// a session is open, of that session), or none.
std::optional<QString> diagnosticsViolation(const QJsonValue &reply, std::int64_t protocolVersion,
                                            const std::optional<QString> &sessionId);

} // namespace GamePageProtocol
