#pragma once
// Turns the frames of one capture source into 3D body poses: for every frame it runs the 3D body
// detector, builds a SkiVision3DFrame from the first body (when its confidence is at least 0.5), feeds
// the joints to a balance estimator and hands frame and balance estimate to its delegate on the main
// thread. A frame without a usable body counts as a no-pose frame and is delivered without a frame,
// with the estimator's answer for an invalid sample. Stage timings go to its own latency tracker
// (window 60).
//
// Runs and generations: startProcessing(generation) begins a run with a fresh detector and a fresh
// estimator; every delivery carries the generation of the run that processed its frame, and the chain
// compares none: delegates ignore deliveries of runs that are no longer theirs.
//
// Threads: start, stop and the delegate on the main thread; frames are processed one at a time on the
// capture's video queue, each keeping the run it took; the run's detector and estimator are used there
// alone. Owned through a std::shared_ptr (create()); queued work holds the chain weakly. The capture
// delegation, its one frame subscription, the posting to the main thread and the latency bookkeeping
// are the chains' shared skeleton (CaptureProcessingChain).
#include "pose/CaptureProcessingChain.h"
#include "pose/LazyDetector.h"
#include "pose/SkiBalanceEstimator.h"
#include "pose/SkiVision3DFrame.h"
#include "threading/WeakDelegate.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SkiVision3DProcessingChain;

class SkiVision3DProcessingChainDelegate : public WeaklyReferenced
{
public:
    virtual ~SkiVision3DProcessingChainDelegate() = default;
    virtual void skiVision3DProcessingChain(SkiVision3DProcessingChain &, const std::optional<SkiVision3DFrame> &didProduce,
                                            const std::optional<SkiBalanceMetrics> &balance, int64_t generation,
                                            double presentationTime)
        = 0;
    virtual void skiVision3DProcessingChain(SkiVision3DProcessingChain &, const VisionRequestError &didFailWithError,
                                            int64_t generation)
        = 0;
};

class SkiVision3DProcessingChain : public CaptureProcessingChain<SkiVision3DProcessingChain>
{
public:
    using DetectorFactory = std::function<std::shared_ptr<BodyPose3DDetecting>()>;

    // Bodies below this confidence give no frame.
    static constexpr float minimumConfidence = 0.5f;
    static SkiBalanceEstimator::Configuration balanceConfiguration();

    // The standard detector is the real one, made at the first frame of each run.
    static std::shared_ptr<SkiVision3DProcessingChain> create(std::shared_ptr<VideoCapture> videoCapture,
                                                              DetectorFactory detectors = LazyBody3DDetector::standard);

    // Becomes the capture's delegate (which schedules a rebuild). Use create().
    SkiVision3DProcessingChain(std::shared_ptr<VideoCapture> videoCapture, DetectorFactory detectors);
    ~SkiVision3DProcessingChain() override;

    SkiVision3DProcessingChainDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(SkiVision3DProcessingChainDelegate *delegate) { m_delegate = delegate; }
    const std::shared_ptr<PipelineLatencyTracker> &latencyTracker() const { return m_latencyTracker; }

    void startProcessing(int64_t generation);
    // Ends the run and disables the capture (stopping its session).
    void stopProcessing();

private:
    struct ProcessingSession
    {
        int64_t generation;
        std::shared_ptr<BodyPose3DDetecting> request;
        SkiBalanceEstimator estimator;
    };

    void process(const VideoFrame &frame) override;
    void deliver(std::optional<SkiVision3DFrame> frame, std::optional<SkiBalanceMetrics> balance, int64_t generation,
                 double presentationTime, double visionDoneTime);

    WeakDelegate<SkiVision3DProcessingChainDelegate> m_delegate;
    const DetectorFactory m_detectors;
    CurrentRun<ProcessingSession> m_processingSession;
};
