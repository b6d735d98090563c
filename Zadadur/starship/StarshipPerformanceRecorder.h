#pragma once
// What happens along the Starship render road, for developers: game ticks, payload builds, syncs sent
// and acknowledged, renders the page reports, diagnostics polls, black-frame samples, renderer starts
// and page failures, as timestamped samples and counts per event over a sliding window; median and
// p95 statistics, and a provisional verdict of the performance gate from the page's diagnostics. It
// records only when the application was launched with "-StarshipPerformance"; payload builds are also
// marked as timed log records (category "org.zadadur.starship.performance", debug level) either way.
// Times are seconds of the media clock (or the injected clock), values milliseconds. Any thread: one
// non-recursive mutex guards the state and is never held while calling the clock or the log.
#include "StarshipPerformanceGate.h"

#include "common/EngineRawValue.h"
#include "gamehost/GamePerformanceWindow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

// Raw values are the case names: the report's keys and the log records' names.
enum class StarshipPerformanceEvent : std::uint8_t {
    nativeTick,
    payloadBuilt,
    payloadOverwritten,
    syncSubmitted,
    syncAcknowledged,
    diagnosticsPolled,
    actionCommitted,
    renderedAck,
    jsSyncToAck,
    actionToRenderedAckUpperBound,
    rendererStarted,
    blackFrameSampled,
    blackFrameDetected,
    webGLContextLost,
    resourceLoadFailure
};

template <>
struct EngineRawValues<StarshipPerformanceEvent>
{
    static constexpr std::array<std::string_view, 15> values{"nativeTick",
                                                             "payloadBuilt",
                                                             "payloadOverwritten",
                                                             "syncSubmitted",
                                                             "syncAcknowledged",
                                                             "diagnosticsPolled",
                                                             "actionCommitted",
                                                             "renderedAck",
                                                             "jsSyncToAck",
                                                             "actionToRenderedAckUpperBound",
                                                             "rendererStarted",
                                                             "blackFrameSampled",
                                                             "blackFrameDetected",
                                                             "webGLContextLost",
                                                             "resourceLoadFailure"};
};

class StarshipPerformanceRecorder : public GamePerformanceRecorderBase<StarshipPerformanceEvent>
{
public:
    using Event = StarshipPerformanceEvent;

    struct RuntimeGateReport
    {
        StarshipPerformanceGate::Measurement measurement{};
        StarshipPerformanceGate::Verdict provisionalVerdict{};
        QStringList unavailableMetrics{};

        // Never true while metrics are unavailable, as they always are here; provisionalVerdict
        // carries the evaluation.
        bool passed() const { return unavailableMetrics.isEmpty() && provisionalVerdict.passed; }
        bool operator==(const RuntimeGateReport &) const = default;
    };



    static constexpr double defaultWindowSeconds = 600;
    static inline const QString enablingArgument = QStringLiteral("-StarshipPerformance");
    static inline const QString outputArgument = QStringLiteral("-StarshipPerformanceOutput");
    static inline const QString defaultReportPath = QStringLiteral("/tmp/starship_performance.json");

    // The process-wide recorder, made on first use: enabled exactly when the application's arguments
    // hold "-StarshipPerformance", a 600 s window on the media clock started then.
    static StarshipPerformanceRecorder &shared();
    static bool isEnabledBy(const QStringList &arguments);
    // The argument after the first "-StarshipPerformanceOutput", or the default path when there is none.
    static QString reportPath(const QStringList &arguments);

    // The window starts at startedAt, or now by the clock.
    StarshipPerformanceRecorder(bool isEnabled, double windowSeconds, std::optional<double> startedAt, Clock clock);

    // Forgets everything and opens a window at `at` (or now); the caller owns the window.
    void beginWindow(std::optional<double> at = std::nullopt);
    // Later events are dropped until the next beginWindow().
    void endWindow(std::optional<double> at = std::nullopt);

    // Every recording does nothing when the recorder is disabled; a time outside the window drops it.
    void record(Event event, std::optional<double> at = std::nullopt);
    void recordRendererStarted(std::optional<double> at = std::nullopt) { record(Event::rendererStarted, at); }
    void recordResourceLoadFailure(std::optional<double> at = std::nullopt)
    {
        record(Event::resourceLoadFailure, at);
    }
    // A sample of seconds × 1000 ms, not clamped (the bridge's jsSyncToAck).
    void recordDuration(Event event, double seconds, std::optional<double> at = std::nullopt);
    // A player action; without an id it replaces the one waiting for its render.
    void recordActionCommitted(std::optional<std::int64_t> actionID = std::nullopt,
                               std::optional<double> at = std::nullopt);
    void clearUnidentifiedActionCommit();
    void discardActionCommit(std::int64_t actionID);
    // A frame the page drew; with a waiting commit, the time from it (at least 0 ms) is sampled as
    // actionToRenderedAckUpperBound and the commit is used up.
    void recordRenderedAck(std::optional<std::int64_t> actionID = std::nullopt,
                           std::optional<double> at = std::nullopt);
    void recordBlackFrameSample(bool isBlank, std::optional<double> at = std::nullopt);
    // One diagnostics result of the page: cumulative frame counts, its recent frame interval, and
    // whether its WebGL context is lost (a loss counts once per change to lost).
    void recordDiagnostics(std::int64_t frameCount, std::optional<double> frameIntervalMillis,
                           std::int64_t longFrameCount, bool contextLost, std::optional<double> at = std::nullopt);

    // The report file: indented JSON, keys sorted; nothing when a number in it is not finite.
    std::optional<QByteArray> summaryJSONData() const;
    // The gate's provisional verdict from the page's diagnostics; nothing without two samples that
    // span time, rendered frames and a positive frame interval.
    std::optional<RuntimeGateReport> runtimeGateReport(
        const StarshipPerformanceGate::Criteria &criteria = StarshipPerformanceGate::Criteria::defaults()) const;

private:
    struct DiagnosticSample
    {
        double walltime = 0;
        std::int64_t frameCount = 0;
        std::optional<double> frameIntervalMillis{};
        std::int64_t longFrameCount = 0;
    };
    double timeOr(std::optional<double> at) const { return at ? *at : m_clock(); }
    void recordLocked(Event event, double valueMillis, double t) { appendLocked(event, valueMillis, t); }

    std::deque<DiagnosticSample> m_diagnosticSamples;
    bool m_areDiagnosticsTimeOrdered = true;
    bool m_wasContextLost = false;
};

