#pragma once
// Asks the runner page for its diagnostics for as long as the page is live: one poll at once when
// started, then one poll per interval measured from the end of one poll to the start of the next, so
// polls never overlap. It keeps the latest answer, counts successful and failed polls, reports the
// first failure of each run of failures, and raises onContextLost after every answer that says the
// page's WebGL context is lost. Each result is also written as a debug line of
// "zadadur.marathon.MarathonWebDiagnosticsPoller" (for soak runs).
//
// The source (the page bridge) must outlive the poller. stop() drops the reply of a poll in flight;
// destroying the poller stops it. Main thread only.
#include "MarathonPerformanceRecorder.h"
#include "MarathonWebSceneBridge.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

class MarathonWebDiagnosticsPoller : public QObject
{
    Q_OBJECT

public:
    struct PollResult
    {
        double polledAt = 0; // media clock, seconds
        std::optional<std::int64_t> sequence{};
        std::optional<QString> rendererPhase{};
        std::optional<bool> running{};
        std::int64_t frameCount = 0;
        std::optional<double> frameIntervalMillis{};
        std::int64_t longFrameCount = 0; // 0 when the page sent none
        bool contextLost = false; // only when the page said so
        std::optional<double> lastSyncAtMs{};

        bool operator==(const PollResult &) const = default;
    };

    using MediaClock = std::function<double()>;

    // intervalSeconds: finite and not negative (anything else polls without a pause).
    MarathonWebDiagnosticsPoller(MarathonDiagnosticsSource &bridge, double intervalSeconds,
                                 MarathonPerformanceRecorder &recorder = MarathonPerformanceRecorder::shared(),
                                 MediaClock mediaClock = {}, QObject *parent = nullptr);

    // Starts the loop unless it runs; the first poll follows at once (in a later turn of the main thread).
    void start();
    // Ends the loop; start() may be called again.
    void stop();
    bool isRunning() const { return m_isRunning; }

    std::function<void()> onContextLost;
    std::function<void(const QString &)> onPollFailure;

    const std::optional<PollResult> &lastResult() const { return m_lastResult; }
    std::int64_t pollCount() const { return m_pollCount; }
    std::int64_t failureCount() const { return m_failureCount; }
    double intervalSeconds() const { return m_intervalSeconds; }

private:
    void pollOnce();
    void finishPoll(const MarathonDiagnosticsSource::DiagnosticsResult &result);

    MarathonDiagnosticsSource &m_bridge;
    double m_intervalSeconds;
    MarathonPerformanceRecorder &m_recorder;
    MediaClock m_clock;
    std::optional<PollResult> m_lastResult;
    std::int64_t m_pollCount = 0;
    std::int64_t m_failureCount = 0;
    QTimer m_timer;
    bool m_isRunning = false;
    std::uint64_t m_loop = 0; // changes with every start and stop: a reply of another loop is dropped
    bool m_wasFailing = false;
};
