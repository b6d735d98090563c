#pragma once
// The native end of the Starship page protocol (version 1, handler "starshipHost"). The bridge loads the
// page and waits for its "ready" message, opens page sessions, streams numbered scene syncs with at most
// one call in flight and one waiting, keeps the visual events the page has not yet taken over, asks for
// the page's diagnostics, checks every message the page posts and guards every call into the page with
// a watchdog. A protocol breach, a page error or a silent page moves it to `failed` with one message,
// which its owner shows; only prepare() leaves that state.
//
// Page calls answer through completions: each runs exactly once, later on the main thread, except that
// a call refused at once (wrong state, empty session) completes inside the call. Time-outs are measured
// on the watchdog clock, the media clock less the time the watchdogs spent suspended and less the time
// the machine's load held the page back (its host's heldBackSeconds(), while calls are watched), and
// checked every 100 ms by a native timer: a page starved of processor time is not a hung one, while a
// page that hangs, spinning or blocked, still runs out of time. A slow page is not a dead one: a call times out only once the page has also
// given no sign of life (a message, or an answer to any call) for the call's interval, so a page that is
// still drawing or answering keeps its session. Every reset, failure and tear-down starts a new
// generation, and an answer of an older generation is dropped.
//
// Logs: category "org.zadadur.starship.StarshipWebSceneBridge"; its debug lines (one per sync) are off
// unless turned on. Main thread only; the host must outlive the bridge.
#include "StarshipPerformanceRecorder.h"
#include "StarshipRenderLifecycleState.h"
#include "StarshipScenePayload.h"

#include "gamehost/GamePageProtocol.h"
#include "gamehost/GameWebPageHosting.h"
#include "starship/StarshipWorldState.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class StarshipWebSceneBridge : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<double()>;
    using CameraMode = StarshipScenePayload::CameraMode;
    using VisualEvent = StarshipScenePayload::VisualEvent;

    static inline const QString scriptHandlerName = QStringLiteral("starshipHost");
    static constexpr std::size_t visualEventOutboxCapacity = 64;
    static constexpr double defaultReadyTimeout = 30;
    static constexpr double defaultResetWatchdogInterval = 5;
    static constexpr double defaultSyncWatchdogInterval = 3;
    static constexpr int readyPollMilliseconds = 50;
    static constexpr int watchdogCheckMilliseconds = 100;

    struct State
    {
        using Kind = GamePageProtocol::BridgeKind;
        Kind kind = Kind::idle;
        QString failureMessage{}; // only for failed

        static State failed(const QString &message) { return {Kind::failed, message}; }
        // "idle", "loading", "ready", or failed("message").
        QString description() const;
        bool operator==(const State &) const = default;
    };

    // Why an operation did not succeed. The first five are the bridge's own errors; the page's error is
    // the text its function threw; a call is timedOut when its watchdog fired (the bridge has then
    // failed) and stale when the bridge moved to another generation meanwhile; cancelled ends a
    // prepare() given up by cancelPrepare() or tearDown().
    struct Error
    {
        enum class Kind : std::uint8_t {
            invalidState,
            invalidSession,
            pageFailed,
            protocolViolation,
            timeout,
            loadFailed,
            pageError,
            callTimedOut,
            callStale,
            cancelled
        };
        Kind kind = Kind::pageError;
        QString message{};

        // Case name and message, as in protocolViolation("page rejected reset metadata"); timeout,
        // timedOut, stale and cancelled alone; the load error's and the page's texts as they are.
        QString description() const;
        bool operator==(const Error &) const = default;
    };

    // How a reset ended. accepted: the page took the session. superseded: another reset or a tear-down
    // overtook it. failed: the bridge failed while it ran, or the reset was refused (error says why;
    // none when another failure ended it). Only accepted lets the owner go on with the session.
    struct ResetResult
    {
        enum class Outcome : std::uint8_t { accepted, superseded, failed };
        Outcome outcome = Outcome::failed;
        std::optional<Error> error{};

        bool operator==(const ResetResult &) const = default;
    };

    struct RenderedSequenceInfo
    {
        QString sessionId;
        std::int64_t sequence = 0;
        std::int64_t frameCount = 0;
        double syncReceivedAtMs = 0;
        double renderSubmittedAtMs = 0;

        double pageRenderMillis() const { return renderSubmittedAtMs - syncReceivedAtMs; }
        bool operator==(const RenderedSequenceInfo &) const = default;
    };

    // The page's renderer snapshot. Any field may be missing; the version and session must match.
    struct Diagnostics
    {
        struct CanvasSize
        {
            std::int64_t width = 0;
            std::int64_t height = 0;
            bool operator==(const CanvasSize &) const = default;
        };
        struct ActiveEntities
        {
            std::int64_t ship = 0;
            std::int64_t supply = 0;
            std::int64_t hazards = 0;
            std::int64_t effects = 0;
            bool operator==(const ActiveEntities &) const = default;
        };
        struct ShipPosition
        {
            double x = 0;
            double y = 0;
            double z = 0;
            bool operator==(const ShipPosition &) const = default;
        };
        struct CameraPosition
        {
            std::optional<QString> mode{};
            double x = 0;
            double y = 0;
            double z = 0;
            bool operator==(const CameraPosition &) const = default;
        };

        std::int64_t protocolVersion = 1;
        std::optional<QString> sessionId{};
        std::optional<std::int64_t> sequence{};
        std::optional<std::int64_t> sceneSeed{};
        std::optional<QString> rendererPhase{};
        std::optional<QString> cameraMode{};
        std::optional<double> worldSpeed{};
        std::int64_t frameCount = 0;
        std::optional<double> frameIntervalMillis{};
        std::optional<std::int64_t> longFrameCount{};
        std::optional<bool> contextLost{};
        std::optional<QString> renderer{};
        std::optional<CanvasSize> canvas{};
        std::optional<std::int64_t> nodeCount{};
        std::optional<ActiveEntities> activeEntities{};
        std::optional<ShipPosition> ship{};
        std::optional<CameraPosition> camera{};
        std::optional<double> lastSyncAtMs{};
        std::optional<double> elapsedTime{};
        std::optional<QString> resourceState{};
        std::optional<std::int64_t> decorationHash{};

        bool operator==(const Diagnostics &) const = default;
    };

    struct DiagnosticsResult
    {
        std::optional<Diagnostics> diagnostics{};
        std::optional<Error> error{}; // set exactly when diagnostics is not
    };

    using PrepareCompletion = std::function<void(const std::optional<Error> &error)>;
    using ResetCompletion = std::function<void(const ResetResult &result)>;
    using DiagnosticsCompletion = std::function<void(const DiagnosticsResult &result)>;

    // mediaClock: seconds of the monotonic media clock; recorder: the performance recorder to report
    // to (the shared one by default).
    explicit StarshipWebSceneBridge(GameWebPageHosting &webView,
                                    double resetWatchdogInterval = defaultResetWatchdogInterval,
                                    double syncWatchdogInterval = defaultSyncWatchdogInterval,
                                    Clock mediaClock = {}, StarshipPerformanceRecorder *recorder = nullptr,
                                    QObject *parent = nullptr);
    ~StarshipWebSceneBridge() override;

    // Loads the page and waits up to timeoutSeconds of watchdog time for its "ready" message; returns at
    // once when ready, and from idle or failed (the retry path) registers the handler and loads again.
    void prepare(double timeoutSeconds, PrepareCompletion done);
    // Gives up a prepare() that is waiting: the bridge goes back to idle (announced) and the prepare
    // ends with cancelled. Nothing happens otherwise.
    void cancelPrepare();
    // Opens the page session sessionId (not empty); the bridge must be ready.
    void reset(const QString &sessionId, ResetCompletion done);
    // One scene submission; dropped with a debug line unless the bridge is ready with a session.
    void sync(const StarshipWorldState &worldState, const StarshipRenderLifecycleState &lifecycle,
              CameraMode cameraMode, const std::vector<VisualEvent> &visualEvents);
    // Asks the page for its renderer snapshot; the bridge must be ready.
    void diagnostics(DiagnosticsCompletion done);
    // While suspended the watchdog clock stands still: no deadline passes and the ready wait does not
    // advance.
    void suspendWatchdogs();
    void resumeWatchdogs();
    // Ends everything: the handler is removed, the host torn down, the callbacks forgotten, the bridge
    // idle. The failure message and the counters stay.
    void tearDown();

    const State &state() const { return m_state; }
    const std::optional<QString> &sessionId() const { return m_sessionId; }
    const std::optional<QString> &currentFailure() const { return m_currentFailure; }
    std::int64_t lastSentSequence() const { return m_lastSentSequence; }
    std::int64_t lastAcknowledgedSequence() const { return m_lastAcknowledgedSequence; }
    std::int64_t producedCount() const { return m_producedCount; }
    std::int64_t sentCount() const { return m_sentCount; }
    std::int64_t overwrittenCount() const { return m_overwrittenCount; }
    std::int64_t visualEventOutboxOverflowCount() const { return m_visualEventOutboxOverflowCount; }
    bool areWatchdogsSuspended() const { return m_areWatchdogsSuspended; }
    bool hasSentInitialSync() const { return m_hasSentInitialSync; }
    bool isResetInFlight() const { return m_isResetInFlight; }
    bool isSyncInFlight() const { return m_isSyncInFlight; }
    const QString &lastSupplyID() const { return m_lastSupplyID; }
    std::vector<std::int64_t> visualEventOutboxIDs() const;
    GameWebPageHosting &webView() const { return m_webView; }
    const QString &handlerName() const { return m_webView.configuration().handlerName(); }
    // The media clock less the suspended and the held-back time.
    double watchdogNow() const;

    std::function<void(const State &)> onStateChange;
    std::function<void(const RenderedSequenceInfo &)> onRenderedSequence;
    std::function<void(const QString &stage, const QString &message, const std::optional<QJsonObject> &details)>
        onPageError;
    std::function<void(std::int64_t sequence)> onSyncAcknowledged;

private:
    struct PendingSync
    {
        StarshipWorldState worldState;
        StarshipRenderLifecycleState lifecycle;
        CameraMode cameraMode = CameraMode::thirdPerson;
        std::int64_t sequence = 0;
        QString sessionId;
        std::int64_t generation = 0;
        bool isInitial = false;
    };
    struct PageCall;
    using CallCompletion = std::function<void(const QJsonValue *value, const std::optional<Error> &error)>;

    void setState(const State &state);
    void fail(const QString &message);
    void raiseGeneration();
    void checkReadyWait();
    void finishPrepare(const std::optional<Error> &error);

    void handleScriptMessage(const GameWebScriptMessage &message);
    void handleRenderedSequence(const QJsonObject &body);

    // Runs "var <name> = argument.<name>;" for each argument, then the script; value is null on an error.
    void callAsyncJavaScript(const QString &script, const QJsonObject &arguments, double watchdogSeconds,
                             const QString &operation, std::int64_t generation, CallCompletion done);
    void checkWatchdogs();
    // Reads the host's held-back time; with counts, what grew since the last reading (at most the
    // unsuspended time between them) stops the watchdog clock.
    void sampleHeldBackTime(bool counts);
    double unsuspendedNow() const;
    void noteSignOfLife();
    void finishReset(const QString &sessionId, std::int64_t generation, const QJsonValue *value,
                     const std::optional<Error> &error, const ResetCompletion &done);
    ResetResult overtakenReset(std::int64_t generation) const;

    bool admitVisualEvents(const std::vector<VisualEvent> &events);
    void storePendingSync(PendingSync sync);
    void drainPendingSync();
    void sendSync(const PendingSync &sync);
    void finishSync(const PendingSync &sync, const std::vector<std::int64_t> &sentIDs, const QJsonValue *value,
                    const std::optional<Error> &error);
    std::optional<Error> validateSyncReply(const QJsonValue &reply, std::int64_t sequence,
                                           const std::vector<std::int64_t> &sentIDs);
    std::optional<Error> parseDiagnostics(const QJsonValue &value, Diagnostics &out) const;

    GameWebPageHosting &m_webView;
    const double m_resetWatchdogInterval;
    const double m_syncWatchdogInterval;
    const Clock m_mediaClock;
    StarshipPerformanceRecorder &m_recorder;

    State m_state;
    std::optional<QString> m_sessionId;
    std::int64_t m_lastSentSequence = -1;
    std::int64_t m_producedCount = 0;
    std::int64_t m_sentCount = 0;
    std::int64_t m_overwrittenCount = 0;
    std::int64_t m_visualEventOutboxOverflowCount = 0;
    bool m_areWatchdogsSuspended = false;
    bool m_hasSentInitialSync = false;
    std::optional<QString> m_currentFailure;
    std::int64_t m_generation = 0;
    // The generation the last failure ended, so a reset it overtook reports failed, not superseded.
    std::int64_t m_lastFailedGeneration = -1;
    bool m_isResetInFlight = false;
    bool m_isSyncInFlight = false;
    std::optional<PendingSync> m_pendingSync;
    std::optional<double> m_lastSendAt;
    std::int64_t m_lastAcknowledgedSequence = -1;
    QString m_lastSupplyID = QStringLiteral("none");
    std::vector<VisualEvent> m_visualEventOutbox;
    std::optional<std::int64_t> m_highestSeenVisualEventID;
    std::optional<double> m_watchdogSuspendedAt;
    double m_accumulatedWatchdogSuspension = 0;
    double m_heldBackTime = 0;
    std::optional<double> m_lastHeldBackReading;
    double m_lastHeldBackReadingAt = 0;
    // Watchdog-clock time of the page's latest message or answer.
    std::optional<double> m_lastSignOfLifeAt;

    QTimer m_readyTimer;
    double m_readyWaitStartedAt = 0;
    double m_readyTimeout = 0;
    PrepareCompletion m_prepareCompletion;
    QTimer m_watchdogTimer;
    std::vector<std::shared_ptr<PageCall>> m_calls;
};
