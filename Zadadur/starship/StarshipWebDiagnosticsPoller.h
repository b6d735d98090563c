#pragma once
// Watches the Starship page's renderer while a page is up: asks the bridge for the page's diagnostics
// at once when started and then once per interval after each answer, keeps the latest answer, counts
// polls and failures, reports every poll that finds the WebGL context lost, and hands each answer to
// the performance recorder and its owner. A failing page raises onPollFailure once per run of
// failures; failures do not stop the loop. Answers that arrive after suspend() or stop() are dropped,
// so nothing moves once the owner has held it. Main thread only; the bridge must outlive the poller.
#include "StarshipWebSceneBridge.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

class StarshipWebDiagnosticsPoller : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<double()>;

    struct CameraPose
    {
        std::optional<QString> mode{};
        double x = 0;
        double y = 0;
        double z = 0;

        bool operator==(const CameraPose &) const = default;
    };

    struct PollResult
    {
        double polledAt = 0; // media time of the answer
        std::optional<std::int64_t> sequence{};
        std::optional<QString> rendererPhase{};
        std::optional<QString> cameraMode{};
        std::int64_t frameCount = 0;
        std::optional<double> frameIntervalMillis{};
        std::int64_t longFrameCount = 0; // 0 when the page gave none
        bool contextLost = false; // false when the page gave none
        std::optional<double> lastSyncAtMs{};
        std::optional<CameraPose> cameraPose{};

        bool operator==(const PollResult &) const = default;
    };

    // intervalSeconds: the pause after each answer, finite and not negative (anything else counts as 0).
    // mediaClock and recorder as for the bridge.
    StarshipWebDiagnosticsPoller(StarshipWebSceneBridge &bridge, double intervalSeconds, Clock mediaClock = {},
                                 StarshipPerformanceRecorder *recorder = nullptr, QObject *parent = nullptr);
    ~StarshipWebDiagnosticsPoller() override;

    // Starts the loop unless it runs or the poller is suspended.
    void start();
    // Ends the loop; a suspended poller stays suspended and will not restart on resume.
    void stop();
    // Ends the loop and remembers whether it ran.
    void suspend();
    // Restarts the loop when it ran before suspend().
    void resume();

    const std::optional<PollResult> &lastResult() const { return m_lastResult; }
    std::int64_t pollCount() const { return m_pollCount; }
    std::int64_t failureCount() const { return m_failureCount; }
    bool isSuspended() const { return m_isSuspended; }
    bool isRunning() const { return m_isRunning; }

    std::function<void()> onContextLost;
    std::function<void(const QString &failure)> onPollFailure;
    std::function<void(const PollResult &)> onPoll;

private:
    void cancelLoop();
    void pollOnce(std::uint64_t loop);
    void finishPoll(std::uint64_t loop, const StarshipWebSceneBridge::DiagnosticsResult &result);
    void scheduleNext(std::uint64_t loop);

    StarshipWebSceneBridge &m_bridge;
    const int m_intervalMilliseconds;
    const Clock m_mediaClock;
    StarshipPerformanceRecorder &m_recorder;

    std::optional<PollResult> m_lastResult;
    std::int64_t m_pollCount = 0;
    std::int64_t m_failureCount = 0;
    bool m_isSuspended = false;
    bool m_isRunning = false;
    bool m_wasFailing = false;
    bool m_shouldRestartAfterSuspension = false;
    // Each loop has its number; a poll or sleep of an earlier loop finds it changed and ends.
    std::uint64_t m_loop = 0;
    QTimer m_sleep;
};
