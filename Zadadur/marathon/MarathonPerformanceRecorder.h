#pragma once
// What happens along the runner's render road, for developers: game ticks, payload builds, syncs sent,
// replaced and acknowledged, pose results, diagnostics polls, the camera pipeline's stage latencies
// and the time from a committed action to the page's report that it was drawn, as timestamped samples
// and counts per event over a sliding window, with median and p95 statistics and a JSON summary. It
// records only when the application was launched with "-MarathonPerformance". Timed intervals are
// also written as debug records of "zadadur.marathon.performance" (off unless enabled in the logging
// rules), recorder on or off.
//
// Times are seconds of the media clock (or the injected clock), values milliseconds. Any thread: the
// camera pipeline's latency sink calls it from the pipeline's own thread. One mutex guards the state;
// neither the clock nor the log is called under it.
#include "common/EngineRawValue.h"
#include "gamehost/GamePerformanceWindow.h"
#include "pose/PipelineLatencyTracker.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// Raw values are the case names: the summary's keys and the debug records' names.
enum class MarathonPerformanceEvent : std::uint8_t {
    engineTick,
    snapshotProduced, // never recorded
    payloadBuilt,
    payloadSubmitted,
    payloadOverwritten,
    nativeActionCommit,
    poseDelegateOutput,
    poseNoPose,
    validAction, // never recorded
    jsCallStarted,
    jsCallCompleted, // never recorded
    jsMessageReceived,
    renderedSequenceAck,
    jsReceiptToRenderSubmission,
    diagnosticsPolled,
    actionToRenderedAckUpperBound,
    captureToVisionDone,
    visionDoneToMainPublish,
    mainPublishToLivePointsAssign,
    livePointsAssignToScore,
    totalCaptureToScore
};

template <>
struct EngineRawValues<MarathonPerformanceEvent>
{
    static constexpr std::array<std::string_view, 21> values{"engineTick",
                                                             "snapshotProduced",
                                                             "payloadBuilt",
                                                             "payloadSubmitted",
                                                             "payloadOverwritten",
                                                             "nativeActionCommit",
                                                             "poseDelegateOutput",
                                                             "poseNoPose",
                                                             "validAction",
                                                             "jsCallStarted",
                                                             "jsCallCompleted",
                                                             "jsMessageReceived",
                                                             "renderedSequenceAck",
                                                             "jsReceiptToRenderSubmission",
                                                             "diagnosticsPolled",
                                                             "actionToRenderedAckUpperBound",
                                                             "captureToVisionDone",
                                                             "visionDoneToMainPublish",
                                                             "mainPublishToLivePointsAssign",
                                                             "livePointsAssignToScore",
                                                             "totalCaptureToScore"};
};

class MarathonPerformanceRecorder : public GamePerformanceRecorderBase<MarathonPerformanceEvent>
{
public:
    using Event = MarathonPerformanceEvent;

    static constexpr double defaultWindowSeconds = 600;
    static constexpr std::int64_t latencyWindowSize = 60;
    static inline const QString enablingArgument = QStringLiteral("-MarathonPerformance");

    // The process-wide recorder, made on first use: enabled exactly when the application's arguments
    // hold "-MarathonPerformance", a window of windowSecondsFor(arguments) on the media clock opened then.
    static MarathonPerformanceRecorder &shared();
    static bool isEnabledBy(const QStringList &arguments);
    // The soak harness's measurement length under "-MarathonAutoRun" (so the summary's window is the
    // one measured), else 600 s.
    static double windowSecondsFor(const QStringList &arguments);

    // The window opens at startedAt.
    MarathonPerformanceRecorder(bool isEnabled, double windowSeconds, double startedAt, Clock clock);

    // Each of these does nothing while the recorder is disabled; a time outside the window drops it.
    void mark(Event event, double at);
    // A duration of seconds × 1000 ms.
    void record(Event event, double seconds, double at);
    // The camera pipeline's latency sink: the stage's event, stamped now.
    void recordLatency(PipelineLatencyTracker::Stage stage, double millis);
    // Forgets every sample, count and commit and opens the window at `at`.
    void beginWindow(double at);
    // Later samples are dropped and statistics end at `at`.
    void endWindow(double at);
    // Counts nativeActionCommit and keeps the commit time (without an id, as the one unidentified commit).
    void markActionCommit(std::optional<std::int64_t> actionID, double at);
    void forgetActionCommit(std::int64_t actionID);
    // Counts renderedSequenceAck; with a kept commit time, samples the time from it (at least 0 ms) as
    // actionToRenderedAckUpperBound and uses the commit up.
    void markRenderedAck(std::optional<std::int64_t> actionID, double at);
    // Commit times kept for identified actions, for inspection.
    std::size_t pendingActionCommitCount() const;
    // The page's count of frames drawn since it loaded, as a diagnostics poll reported it at `at`.
    void recordRenderedFrames(std::int64_t frameCount, double at);
    // Frames the page drew per second between the first and the last poll inside the window; nothing
    // before two polls.
    std::optional<double> renderedFramesPerSecond() const;

    // A tracker of 60 samples per stage whose samples come here.
    std::shared_ptr<PipelineLatencyTracker> makeLatencyTracker();

    // Indented JSON, keys sorted, with "renderedFPS" once it is known; nothing when a number in it is
    // not finite.
    std::optional<QByteArray> summaryJSONData() const;

private:
    struct RenderedFrames
    {
        double firstPollAt = 0;
        double lastPollAt = 0;
        std::int64_t lastFrameCount = 0;
        std::int64_t drawn = 0;
    };
    std::optional<RenderedFrames> m_renderedFrames; // guarded by m_lock
};

