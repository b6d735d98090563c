/*
 * Turns measured durations into millisecond samples per stage and works out statistics from them
 * on request. Both recording calls end in recordStageDuration, which checks the value, stores it
 * under the lock and then hands it to the callback. Readers take the same lock and sort a copy of
 * the stored samples, so the cost of the statistics falls on the reader and not on the recording
 * thread.
 */
#include "pose/PipelineLatencyTracker.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {
// The enumerator's value is the slot in m_samples, so Stage has to keep counting from 0 without
// gaps: captureToVisionDone is 0, totalCaptureToScore is 4.
size_t indexOf(PipelineLatencyTracker::Stage stage)
{
    return static_cast<size_t>(stage);
}
} // namespace

QString PipelineLatencyTracker::rawValue(Stage stage)
{
    switch (stage) {
    case Stage::captureToVisionDone:
        return QStringLiteral("captureToVisionDone");
    case Stage::visionDoneToMainPublish:
        return QStringLiteral("visionDoneToMainPublish");
    case Stage::mainPublishToLivePointsAssign:
        return QStringLiteral("mainPublishToLivePointsAssign");
    case Stage::livePointsAssignToScore:
        return QStringLiteral("livePointsAssignToScore");
    case Stage::totalCaptureToScore:
        return QStringLiteral("totalCaptureToScore");
    }
    return {};
}

std::optional<PipelineLatencyTracker::Stage> PipelineLatencyTracker::stageFromRawValue(const QString &text)
{
    // Searching through rawValue keeps both directions in step; the match is exact, including
    // case.
    for (Stage stage : allStages) {
        if (rawValue(stage) == text)
            return stage;
    }
    return std::nullopt;
}

PipelineLatencyTracker::PipelineLatencyTracker(int64_t windowSize, SampleSink sampleSink)
    : m_windowSize(windowSize)
    , m_sampleSink(std::move(sampleSink))
{
    // With a size of 0 the trimming loop would remove each sample right after storing it.
    if (windowSize <= 0)
        throw std::invalid_argument("PipelineLatencyTracker: the window size must be positive");
}

void PipelineLatencyTracker::recordStageDuration(Stage stage, double durationSeconds)
{
    // Written as a negation so that NaN, which fails every such comparison, is refused too; 0
    // passes.
    if (!(durationSeconds >= 0)) {
        qWarning("PipelineLatencyTracker: a negative or undefined duration is not recorded");
        return;
    }
    const double millis = durationSeconds * 1000.0;
    {
        // The inner block frees the lock before the callback runs; std::mutex is not recursive, so
        // a callback that calls back in must not find it held.
        std::lock_guard lock(m_lock);
        std::deque<double> &window = m_samples[indexOf(stage)];
        window.push_back(millis);
        // With a window of 3 holding 10, 20 and 30, recording 0.04 s appends 40 and drops 10.
        while (static_cast<int64_t>(window.size()) > m_windowSize)
            window.pop_front();
        // This count keeps growing when old samples leave the window.
        if (stage == Stage::livePointsAssignToScore)
            ++m_totalProcessedFrames;
    }
    if (m_sampleSink)
        m_sampleSink(stage, millis);
}

void PipelineLatencyTracker::recordTotalCaptureToScore(double captureWalltime, double scoreWalltime)
{
    if (!(captureWalltime <= scoreWalltime)) {
        qWarning("PipelineLatencyTracker: a capture time after the score time is not recorded");
        return;
    }
    recordStageDuration(Stage::totalCaptureToScore, scoreWalltime - captureWalltime);
}

void PipelineLatencyTracker::incrementDropped()
{
    std::lock_guard lock(m_lock);
    ++m_droppedFrameCount;
}

void PipelineLatencyTracker::incrementNoPose()
{
    std::lock_guard lock(m_lock);
    ++m_noPoseCount;
}

int64_t PipelineLatencyTracker::droppedFrameCount() const
{
    std::lock_guard lock(m_lock);
    return m_droppedFrameCount;
}

int64_t PipelineLatencyTracker::noPoseCount() const
{
    std::lock_guard lock(m_lock);
    return m_noPoseCount;
}

int64_t PipelineLatencyTracker::totalProcessedFrames() const
{
    std::lock_guard lock(m_lock);
    return m_totalProcessedFrames;
}

PipelineLatencyTracker::Stat PipelineLatencyTracker::statistics(const std::deque<double> &window)
{
    // Sorting a copy preserves the arrival order that trimming from the front relies on.
    std::vector<double> sorted(window.begin(), window.end());
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    // For n = 30 the median is at index 15 and p95 at floor(28.5) = 28. With n = 0, n - 1 would
    // wrap around, so callers check for an empty window first.
    const size_t p95Index = std::min(n - 1, static_cast<size_t>(std::floor(static_cast<double>(n) * 0.95)));
    return {sorted[n / 2], sorted[p95Index], static_cast<int64_t>(n)};
}

std::optional<PipelineLatencyTracker::Stat> PipelineLatencyTracker::stat(Stage stage) const
{
    std::lock_guard lock(m_lock);
    const std::deque<double> &window = m_samples[indexOf(stage)];
    if (window.empty())
        return std::nullopt;
    return statistics(window);
}

std::map<PipelineLatencyTracker::Stage, PipelineLatencyTracker::Stat> PipelineLatencyTracker::snapshot() const
{
    std::map<Stage, Stat> result;
    std::lock_guard lock(m_lock);
    // Calls statistics() directly, because stat() would lock the mutex already held here.
    for (Stage stage : allStages) {
        const std::deque<double> &window = m_samples[indexOf(stage)];
        if (!window.empty())
            result.emplace(stage, statistics(window));
    }
    return result;
}

void PipelineLatencyTracker::reset()
{
    std::lock_guard lock(m_lock);
    for (std::deque<double> &window : m_samples)
        window.clear();
    m_droppedFrameCount = 0;
    m_noPoseCount = 0;
    m_totalProcessedFrames = 0;
}
