#pragma once
// The skeleton the processing chains share (VideoProcessingChain, Vision2DDebugProcessingChain,
// SkiVision3DProcessingChain): a chain is the delegate of one capture source, analyses its frames on the
// capture's video queue and reports to its own delegate on the main thread.
//
// - CaptureProcessingChain<Chain> (a base, Chain the derived chain) becomes the capture's delegate when
//   made, and at every rebuild of the capture subscribes to the new publisher, replacing the previous
//   subscription: a chain holds exactly one frame subscription however often the capture rebuilds.
//   Each frame goes to process() while the chain exists (the subscription holds it weakly).
// - resumeCapture() makes the chain the capture's delegate again when another took over, then enables
//   the capture (a rebuild only when it was disabled).
// - postToChain(step) runs step(chain) on the main thread through a weak self: dropped when the chain is
//   gone by then (and without an application object, see postToMainThread).
// - Latency bookkeeping, for a chain made with a tracker: recordVisionDone(start) records the stage
//   captureToVisionDone (video queue), recordMainPublish(visionDone) the stage visionDoneToMainPublish
//   (main thread, in the posted step). Without a tracker both only read the clock.
// - CurrentRun<Run>: the current run of a chain that analyses frames in runs (each with its generation
//   and its own detector): replaced on the main thread at start and stop, taken once per frame on the
//   video queue, the frame keeping the run it took for its whole analysis. Thread-safe.
//
// Threads: make, resume, the capture delegation and the chain's own delegate on the main thread;
// process() on the capture's video queue, one frame at a time; postToChain() from any thread. Owned
// through a std::shared_ptr (the derived chain's create()). Destroying the chain cancels its
// subscription, which waits for a frame in analysis on the video queue unless that frame is this very
// call (the last owner let go inside process()).
#include "camera/VideoCapture.h"
#include "pose/PipelineLatencyTracker.h"
#include "system/MediaClock.h"
#include "threading/MainThread.h"
#include "vision/VisionRequests.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>

template<typename Run>
class CurrentRun
{
public:
    void replace(std::shared_ptr<Run> run)
    {
        std::lock_guard lock(m_lock);
        m_run = std::move(run);
    }
    std::shared_ptr<Run> take() const
    {
        std::lock_guard lock(m_lock);
        return m_run;
    }

private:
    mutable std::mutex m_lock;
    std::shared_ptr<Run> m_run;
};

template<typename Chain>
class CaptureProcessingChain : public std::enable_shared_from_this<Chain>, public VideoCaptureDelegate
{
public:
    const std::shared_ptr<VideoCapture> &videoCapture() const { return m_videoCapture; }

    // Main thread, after each rebuild: frames of didCreate reach process(); the previous subscription ends.
    void videoCapture(VideoCapture &, const FramePublisher &didCreate) final
    {
        m_subscription = didCreate.sink([weakSelf = this->weak_from_this()](const VideoFrame &frame) {
            if (const std::shared_ptr<Chain> self = weakSelf.lock())
                static_cast<CaptureProcessingChain &>(*self).process(frame);
        });
    }

protected:
    // Becomes the capture's delegate, which schedules a rebuild (a capture created enabled starts the
    // camera at once). latencyTracker: where the stage timings go; none keeps no timings.
    explicit CaptureProcessingChain(std::shared_ptr<VideoCapture> videoCapture,
                                    std::shared_ptr<PipelineLatencyTracker> latencyTracker = nullptr)
        : m_latencyTracker(std::move(latencyTracker))
        , m_videoCapture(std::move(videoCapture))
    {
        m_videoCapture->setDelegate(this);
    }
    ~CaptureProcessingChain() override { m_subscription.cancel(); }

    // Video queue: the analysis of one frame.
    virtual void process(const VideoFrame &frame) = 0;

    void resumeCapture()
    {
        if (m_videoCapture->delegate() != this)
            m_videoCapture->setDelegate(this);
        m_videoCapture->setEnabled(true);
    }

    void postToChain(std::function<void(Chain &)> step)
    {
        postToMainThread([weakSelf = this->weak_from_this(), step = std::move(step)] {
            if (const std::shared_ptr<Chain> self = weakSelf.lock())
                step(*self);
        });
    }

    // Video queue: records captureToVisionDone since start; returns the time the vision work was done.
    double recordVisionDone(double start) const
    {
        const double visionDone = currentMediaTime();
        if (m_latencyTracker)
            m_latencyTracker->recordStageDuration(PipelineLatencyTracker::Stage::captureToVisionDone,
                                                  std::max(0.0, visionDone - start));
        return visionDone;
    }
    // Main thread, in a posted step: records visionDoneToMainPublish since visionDone.
    void recordMainPublish(double visionDone) const
    {
        if (m_latencyTracker)
            m_latencyTracker->recordStageDuration(PipelineLatencyTracker::Stage::visionDoneToMainPublish,
                                                  std::max(0.0, currentMediaTime() - visionDone));
    }
    void recordNoPose() const
    {
        if (m_latencyTracker)
            m_latencyTracker->incrementNoPose();
    }

    const std::shared_ptr<PipelineLatencyTracker> m_latencyTracker;

private:
    const std::shared_ptr<VideoCapture> m_videoCapture;
    FrameSubscription m_subscription; // main thread
};

// A detector's failure as the error the chains report.
inline VisionRequestError asVisionRequestError(const std::exception &error)
{
    if (const auto *visionError = dynamic_cast<const VisionRequestError *>(&error))
        return *visionError;
    return VisionRequestError(error.what());
}
