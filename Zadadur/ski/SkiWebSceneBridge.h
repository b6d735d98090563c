#pragma once
// The native end of the ski page's protocol (handler "skiHost", version 1) over one page host: loads the
// page and waits for its "ready", opens page sessions with a reset, sends the player's input as
// sequenced commands strictly one at a time (each after the page accepted the one before; steering
// values that pile up behind a command in flight collapse into the last), and turns the page's
// messages into state reports, restart requests, page errors and log lines. Two calls read the page
// directly: the crash overlay's restart button (for the raise-your-wrist restart) and diagnostics.
//
// Every asynchronous operation ends in a callback on the main thread; nothing waits in a nested event
// loop. The ready poll runs on an injected QTimer (50 ms), its deadline on an injected monotonic clock.
// tearDown() ends the bridge for good: a prepare still waiting never completes, replies still awaited
// are dropped, and no callback runs any more.
//
// Main thread only.
#include "gamehost/GameRawValueText.h"
#include "gamehost/GameWebPageHosting.h"
#include "ski/SkiWebGameState.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

// What the ready wait of a SkiWebSceneBridge runs on.
struct SkiWebSceneBridgeTiming
{
    // Seconds that never go backwards; null: the system's monotonic clock.
    std::function<double()> monotonicSeconds;
    // The ready poll's timer; the bridge sets it up (50 ms, repeating) and drives it. Null: its own.
    QTimer *pollTimer = nullptr;
};

class SkiWebSceneBridge : public QObject
{
    Q_OBJECT

public:
    struct State
    {
        enum class Kind { idle, loading, ready, failed };
        Kind kind = Kind::idle;
        QString message; // failed only

        static State idle() { return {Kind::idle, {}}; }
        static State loading() { return {Kind::loading, {}}; }
        static State ready() { return {Kind::ready, {}}; }
        static State failed(const QString &message) { return {Kind::failed, message}; }
        bool operator==(const State &) const = default;
    };

    struct BridgeError
    {
        enum class Kind { invalidState, pageFailed, protocolViolation, timeout };
        Kind kind = Kind::invalidState;
        QString message; // empty for timeout

        static BridgeError invalidState(const QString &m) { return {Kind::invalidState, m}; }
        static BridgeError pageFailed(const QString &m) { return {Kind::pageFailed, m}; }
        static BridgeError protocolViolation(const QString &m) { return {Kind::protocolViolation, m}; }
        static BridgeError timeout() { return {Kind::timeout, {}}; }
        // The message, or "timed out" for a time-out: what failure texts append.
        QString description() const;
        bool operator==(const BridgeError &) const = default;
    };

    // How a prepare, probe or diagnostics call ended instead of with its value: a bridge error, the
    // loader's error (prepare only) or the web view's error text.
    using CallError = std::variant<BridgeError, GameWebLoadError, QString>;

    enum class HeldAction { steerLeft, steerRight, tuck };
    static QString heldActionRawValue(HeldAction action);
    static std::optional<HeldAction> heldActionFromRawValue(const QString &rawValue);
    static QList<HeldAction> allHeldActions() { return {HeldAction::steerLeft, HeldAction::steerRight, HeldAction::tuck}; }

    struct Diagnostics
    {
        qint64 protocolVersion = 1;
        std::optional<QString> sessionId;
        qint64 lastSequence = -1;
        QString phase = QStringLiteral("Unknown");
        bool isPaused = false;
        std::optional<QString> pauseReason;
        QStringList heldActions;
        double steeringInput = 0;
        qint64 frameCount = 0;
        double averageFrameIntervalMs = 0;
        qint64 longFrameCount = 0;
        // A missing flag counts as a lost context.
        bool webGLContextLost = true;
        qint64 sceneNodeCount = 0;
        qint64 canvasWidth = 0;
        qint64 canvasHeight = 0;

        bool operator==(const Diagnostics &) const = default;
    };

    using Timing = SkiWebSceneBridgeTiming;

    static constexpr int readyPollIntervalMilliseconds = 50;
    static constexpr int protocolVersion = 1;

    using PrepareCompletion = std::function<void(std::optional<CallError>)>;
    using RectCompletion = std::function<void(std::optional<QRectF>, std::optional<CallError>)>;
    using DiagnosticsCompletion = std::function<void(std::optional<Diagnostics>, std::optional<CallError>)>;

    // The host is held for the bridge's life; the system clock and a timer of its own without timing.
    explicit SkiWebSceneBridge(std::shared_ptr<GameWebPageHosting> webView, Timing timing = {},
                               QObject *parent = nullptr);
    ~SkiWebSceneBridge() override;

    const State &state() const { return m_state; }
    const std::optional<QString> &sessionId() const { return m_sessionId; }
    qint64 lastSentSequence() const { return m_lastSentSequence; }
    const std::optional<QString> &currentFailure() const { return m_currentFailure; }
    GameWebPageHosting &webView() const { return *m_webView; }
    // Commands waiting behind the one in flight.
    int queuedCommandCount() const { return int(m_pendingCommands.size()); }
    bool isCommandInFlight() const { return m_isCommandInFlight; }

    std::function<void(const State &)> onStateChange;
    std::function<void(const SkiWebGameState &)> onGameState;
    std::function<void(const QString &sessionId)> onRestartRequested;
    std::function<void(const QString &stage, const QString &message)> onPageError;

    // Loads the page and completes once it is ready (nothing), failed or timed out (the error).
    void prepare(double timeoutSeconds, PrepareCompletion completion);
    void reset(const QString &sessionId, quint32 seed);
    void setHeld(HeldAction action, bool pressed);
    // Finite values only, clamped to -1...1; anything else is dropped.
    void setSteering(double value);
    void setPaused(bool paused, const std::optional<QString> &reason = std::nullopt);
    void start();
    void triggerJump();
    // The crash overlay's restart button in fractions of the page's inner size (origin top left), or
    // nothing; outside ready nothing at once.
    void crashActionButtonRect(RectCompletion completion);
    void diagnostics(DiagnosticsCompletion completion);
    void tearDown();

    // Where the host delivers the page's messages (registered under the configuration's handler name).
    void handleScriptMessage(const GameWebScriptMessage &message);

    // The reading rules of every numeric key: a JSON number (never a Boolean) as a double; an integer is
    // such a number that is finite, whole and inside the signed 64-bit range (GamePageValues::integer).
    static std::optional<double> number(const QJsonValue &value);
    static std::optional<qint64> integer(const QJsonValue &value);

    static const QString crashButtonProbeScript;
    static const QString commandScript;
    static const QString diagnosticsScript;

private:
    struct CommandIntent
    {
        enum class Type { reset, setHeld, setSteering, setPaused, start, triggerJump };
        Type type = Type::start;
        QString sessionId;
        quint32 seed = 0;
        HeldAction action = HeldAction::steerLeft;
        bool flag = false; // pressed or paused
        double value = 0;
        std::optional<QString> reason;
    };

    void setState(const State &state);
    void fail(const QString &message);
    void pollReady();
    void finishPrepare(std::optional<CallError> error);
    void enqueue(CommandIntent intent);
    void drainCommands();
    void sendCommand(const QJsonObject &command, qint64 sequence, quint64 generation);
    static QJsonObject makeCommand(const CommandIntent &intent, const QString &sessionId, qint64 sequence);
    // Runs a reading script; the result is dropped once the bridge is gone or torn down.
    void readPage(const QString &script, std::function<void(const GameWebCallResult &)> onResult);
    void handleReady(const QJsonObject &body);
    void handleGameState(const QJsonObject &body);
    void handleRestartRequested(const QJsonObject &body);
    void handlePageError(const QJsonObject &body);
    void handleConsoleLog(const QJsonObject &body);

    std::shared_ptr<GameWebPageHosting> m_webView;
    std::function<double()> m_monotonicSeconds;
    QPointer<QTimer> m_pollTimer;
    State m_state;
    std::optional<QString> m_sessionId;
    qint64 m_lastSentSequence = -1;
    std::optional<QString> m_currentFailure;
    std::deque<CommandIntent> m_pendingCommands;
    bool m_isCommandInFlight = false;
    bool m_isTornDown = false;
    // Bumped by every failure and the tear-down: replies and sends of an earlier generation are stale.
    quint64 m_commandGeneration = 0;
    PrepareCompletion m_prepareCompletion;
    double m_prepareDeadline = 0;
};

template <>
struct EngineRawValues<SkiWebSceneBridge::HeldAction>
{
    static constexpr std::array<std::string_view, 3> values{"steerLeft", "steerRight", "tuck"};
};
