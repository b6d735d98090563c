#pragma once
// How long camera frames spend in each stage of a pose pipeline. Per stage it keeps a rolling window of
// the most recent durations in milliseconds (oldest first), counts dropped frames, frames without a pose
// and fully processed frames, answers median and 95th-percentile questions, and can hand every sample
// to a callback.
//
// Statistics of a window of n values, on a sorted copy: median = value at index n / 2 (the upper middle
// one for even n), p95 = value at index floor(n × 0.95), limited to n − 1.
//
// Thread-safe: one lock guards the windows and counts; snapshot() reads every stage under it at once.
// The sample callback runs on the recording thread after the lock is released, so it may call back in.
// Shared by reference between a chain and its owner (std::shared_ptr).
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

class PipelineLatencyTracker
{
public:
    enum class Stage {
        captureToVisionDone,
        visionDoneToMainPublish,
        mainPublishToLivePointsAssign,
        livePointsAssignToScore,
        totalCaptureToScore,
    };
    static constexpr std::array<Stage, 5> allStages = {
        Stage::captureToVisionDone, Stage::visionDoneToMainPublish, Stage::mainPublishToLivePointsAssign,
        Stage::livePointsAssignToScore, Stage::totalCaptureToScore};
    // The stage's name ("captureToVisionDone" …), and back; none for any other text.
    static QString rawValue(Stage stage);
    static std::optional<Stage> stageFromRawValue(const QString &rawValue);

    struct Stat
    {
        double medianMillis = 0;
        double p95Millis = 0;
        int64_t sampleCount = 0;

        friend bool operator==(const Stat &, const Stat &) = default;
    };

    // Any thread; called with the stage and the duration in milliseconds.
    using SampleSink = std::function<void(Stage stage, double millis)>;

    // windowSize must be positive (std::invalid_argument otherwise).
    explicit PipelineLatencyTracker(int64_t windowSize, SampleSink sampleSink = {});

    PipelineLatencyTracker(const PipelineLatencyTracker &) = delete;
    PipelineLatencyTracker &operator=(const PipelineLatencyTracker &) = delete;

    int64_t windowSize() const { return m_windowSize; }

    // Seconds, zero or more; a negative or not-a-number duration is a caller's mistake and is not
    // recorded.
    void recordStageDuration(Stage stage, double durationSeconds);
    // Records totalCaptureToScore as score − capture (seconds on one clock); a capture later than the
    // score is not recorded.
    void recordTotalCaptureToScore(double captureWalltime, double scoreWalltime);

    void incrementDropped();
    void incrementNoPose();
    int64_t droppedFrameCount() const;
    int64_t noPoseCount() const;
    // Samples recorded for livePointsAssignToScore.
    int64_t totalProcessedFrames() const;

    std::optional<Stat> stat(Stage stage) const;
    // Every stage with at least one sample.
    std::map<Stage, Stat> snapshot() const;
    // Empties every window and zeroes the counts; the sample callback stays.
    void reset();

    // The statistics of one window (not empty).
    static Stat statistics(const std::deque<double> &window);

private:
    mutable std::mutex m_lock;
    std::array<std::deque<double>, allStages.size()> m_samples;
    int64_t m_droppedFrameCount = 0;
    int64_t m_noPoseCount = 0;
    int64_t m_totalProcessedFrames = 0;
    const int64_t m_windowSize;
    const SampleSink m_sampleSink;
};
