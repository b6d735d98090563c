#pragma once
// The native end of the runner page's protocol (version 2). It loads "MarathonRunner/marathon.html"
// into its host and waits for the page's ready message, opens page sessions with reset, sends scene
// payloads one call at a time (newer states replace the one waiting, under an optional rate limit),
// accepts the page's rendered-sequence acknowledgements, relays page errors, console lines and story
// interactions, reads the page's diagnostics and feeds the performance recorder.
//
// Page messages are read strictly (gamehost/GamePageValues.h) and accepted in this order: a trusted
// sender, a loading or ready bridge, an object with a text "type", a known type, protocol version 2,
// then the type's own rules. Whatever does not fit is dropped with a log line, except what the
// protocol makes fatal.
//
// Calls into the page never block: each continues in a completion posted to the main thread that
// carries the generation (and session id) it was issued under, and work of an older generation is
// dropped when it comes back. There is no time-out on a call: a call that never returns keeps its
// in-flight flag until the next reset, failure or tear-down. A bridge that is destroyed calls none of
// its completions any more.
//
// Logs under "zadadur.marathon.MarathonWebSceneBridge". Main thread only.
#include "MarathonPerformanceRecorder.h"
#include "MarathonRenderLifecycleState.h"

#include "gamehost/GamePageProtocol.h"
#include "gamehost/GameWebPageHosting.h"
#include "marathon/MarathonRunModel.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class MarathonWebSceneBridge;

// What the diagnostics poller needs of the bridge, so that it can be tested alone.
class MarathonDiagnosticsSource
{
public:
    struct Diagnostics
    {
        std::int64_t protocolVersion = 2;
        std::optional<QString> sessionId{};
        std::optional<std::int64_t> sequence{};
        std::optional<QString> rendererPhase{};
        std::optional<bool> running{};
        std::int64_t frameCount = 0;
        std::optional<bool> webGLContextLost{}; // the page's "contextLost"
        std::optional<double> frameIntervalMillis{};
        std::optional<std::int64_t> longFrameCount{};
        std::optional<double> lastSyncAtMs{};
        std::optional<std::int64_t> pendingActionId{};
        std::optional<std::int64_t> segmentCount{}; // the page's "segments"
        std::optional<QString> renderer{};
        std::optional<std::int64_t> width{};
        std::optional<std::int64_t> height{};

        bool operator==(const Diagnostics &) const = default;
    };
    // Either the diagnostics or the description of what went wrong.
    struct DiagnosticsResult
    {
        std::optional<Diagnostics> diagnostics{};
        QString errorDescription{};
    };
    using DiagnosticsCompletion = std::function<void(const DiagnosticsResult &)>;

    virtual ~MarathonDiagnosticsSource() = default;
    // The completion runs once, at once or later on the main thread.
    virtual void diagnostics(DiagnosticsCompletion completion) = 0;
};

class MarathonWebSceneBridge : public QObject, public MarathonDiagnosticsSource
{
    Q_OBJECT

public:
    struct State
    {
        using Kind = GamePageProtocol::BridgeKind;
        Kind kind = Kind::idle;
        QString message{}; // failed only

        static State failed(const QString &message) { return {Kind::failed, message}; }
        // "idle", "loading", "ready" or failed("message").
        QString text() const;
        bool operator==(const State &) const = default;
    };

    struct Error
    {
        enum class Kind : std::uint8_t {
            invalidState,
            invalidSession,
            pageFailed,
            protocolViolation,
            timeout,
            pageLoad, // the host could not load the page (loadError)
            pageCall // the page call itself failed (message: the page's error)
        };
        Kind kind = Kind::pageFailed;
        QString message{};
        std::optional<GameWebLoadError> loadError{};

        // The case name with its text: invalidState("…"), timeout, missingRequiredFile("…"); a failed
        // page call reads as the page's own error text.
        QString description() const;
        bool operator==(const Error &) const = default;
    };
    using Completion = std::function<void(const std::optional<Error> &)>;

    struct RenderedSequenceInfo
    {
        QString sessionId;
        std::int64_t sequence = 0;
        std::int64_t actionId = 0;
        std::int64_t frameCount = 0;
        double syncReceivedAtMs = 0; // the page's clock
        double renderSubmittedAtMs = 0;

        bool operator==(const RenderedSequenceInfo &) const = default;
    };

    using MediaClock = std::function<double()>;

    static constexpr std::int64_t protocolVersion = 2;
    static constexpr int readyPollMilliseconds = 50;

    // maxSyncRateHz: the most sync calls a second; none (or not above 0) means no limit. The clock
    // measures the limit (seconds); the recorder receives the bridge's events.
    MarathonWebSceneBridge(std::shared_ptr<GameWebPageHosting> webView, std::optional<double> maxSyncRateHz,
                           MarathonPerformanceRecorder &recorder = MarathonPerformanceRecorder::shared(),
                           MediaClock mediaClock = {}, QObject *parent = nullptr);
    ~MarathonWebSceneBridge() override;

    // Loads the page and completes once it is ready (nothing) or failed. While loading it fails with
    // invalidState at once; while ready it completes at once without reloading. A page that posts no
    // ready message within timeoutSeconds (on the monotonic clock, checked every 50 ms) fails the
    // bridge and completes with timeout; a load error fails it and completes with that error.
    void prepare(double timeoutSeconds, Completion completion);
    // Opens a page session (sequences start again at 0) and completes when the page accepted it. A
    // reply that comes back after a newer reset, a failure or a tear-down completes with nothing and
    // changes nothing.
    void reset(const QString &sessionId, Completion completion);
    // Offers one scene state to the page; never fails. Dropped with a debug line unless ready with a
    // session.
    void sync(const MarathonRunSnapshot &snapshot, const MarathonRenderLifecycleState &lifecycle,
              std::optional<std::int64_t> actionId);
    // Asks the page for its diagnostics; an error goes to the completion only.
    void diagnostics(DiagnosticsCompletion completion) override;
    // Silences and releases the page; idle afterwards, without a callback. The counters, sequences and
    // the last failure stay.
    void tearDown();

    // The entry point for the page's messages (the bridge registers it with its host in prepare).
    void handleScriptMessage(const GameWebScriptMessage &message);

    // Report loading, ready and failed.
    std::function<void(const State &)> onStateChange;
    std::function<void(const RenderedSequenceInfo &)> onRenderedSequence;
    // stage, message and the error's further keys (none when there are none).
    std::function<void(const QString &, const QString &, const std::optional<QJsonObject> &)> onPageError;
    // "npcStart", "npcEnd" or "rescueEnd".
    std::function<void(const QString &)> onInteraction;

    const State &state() const { return m_state; }
    const std::optional<QString> &sessionId() const { return m_sessionId; }
    std::int64_t lastSentSequence() const { return m_lastSentSequence; }
    std::int64_t lastAcknowledgedSequence() const { return m_lastAcknowledgedSequence; }
    std::int64_t producedCount() const { return m_producedCount; }
    std::int64_t sentCount() const { return m_sentCount; }
    std::int64_t overwrittenCount() const { return m_overwrittenCount; }
    std::int64_t throttledDropCount() const { return m_throttledDropCount; }
    std::optional<double> maxSyncRateHz() const { return m_maxSyncRateHz; }
    const std::optional<QString> &currentFailure() const { return m_currentFailure; }
    bool isSyncInFlight() const { return m_isSyncInFlight; }
    // The delay (seconds) of the drain that waits for the rate limit, while one does.
    std::optional<double> scheduledDrainDelay() const;
    const std::shared_ptr<GameWebPageHosting> &webView() const { return m_webView; }

private:
    struct PendingSync
    {
        MarathonRunSnapshot snapshot;
        std::optional<std::int64_t> actionId;
        MarathonRenderLifecycleState lifecycle;
        std::int64_t sequence = 0;
        QString sessionId;
        std::int64_t generation = 0;
    };
    struct PrepareWait;

    void setState(const State &state, bool report);
    void registerMessageHandler();
    void checkPrepare(const std::shared_ptr<PrepareWait> &wait);
    // Calls a page function whose arguments are named by the keys of `arguments`; the completion runs
    // in a later turn of the main thread, unless the bridge is gone by then.
    void callAsyncJavaScript(const QString &body, const QJsonObject &arguments,
                             std::function<void(const GameWebCallResult &)> completion);
    bool rateLimitAllows() const;
    void storePendingSync(PendingSync sync, bool throttled);
    void sendSync(const PendingSync &sync);
    void drainPendingSync();
    void scheduleDrain();
    void cancelScheduledDrain();
    void forgetPendingActionCommits();
    // Ends the work of the current generation (reset, failure, tear-down): a new generation, no
    // pending sync, no drain, nothing in flight. Returns the new generation.
    std::int64_t endSessionWork();
    void fail(const QString &message);

    void handleRenderedSequence(const QJsonObject &body);
    void handleInteraction(const QJsonObject &body);

    State m_state;
    std::optional<QString> m_sessionId;
    std::int64_t m_lastSentSequence = -1;
    std::int64_t m_producedCount = 0;
    std::int64_t m_sentCount = 0;
    std::int64_t m_overwrittenCount = 0;
    std::int64_t m_throttledDropCount = 0;
    std::shared_ptr<GameWebPageHosting> m_webView;
    std::optional<double> m_maxSyncRateHz;
    MarathonPerformanceRecorder &m_recorder;
    MediaClock m_clock;
    std::optional<QString> m_currentFailure;
    std::int64_t m_generation = 0;
    bool m_isResetInFlight = false;
    bool m_isSyncInFlight = false;
    std::optional<PendingSync> m_pendingSync;
    QTimer m_drainTimer;
    double m_drainDelay = 0;
    std::optional<double> m_lastSendAt;
    std::int64_t m_lastAcknowledgedSequence = -1;
    std::map<std::int64_t, std::int64_t> m_actionBySequence;
    bool m_isHandlerRegistered = false;
};
