#pragma once
// Turns the frames of one capture source into 2D body poses: for every frame it runs the 2D body
// detector, converts the bodies into Pose values, records two latency stages (captureToVisionDone on
// the video queue, visionDoneToMainPublish on the main thread) and reports the poses with their frame
// to its delegate on the main thread. Every processed frame is reported, with no poses when no body was
// found (that also counts one no-pose frame). Detector failures are reported, never thrown.
//
// Threads: create, start, stop and set the delegate on the main thread; frames are processed one at a
// time on the capture's video queue. Owned through a std::shared_ptr (create()); queued work and the
// frame receivers hold the chain weakly. The delegate is held weakly. The detector is used on the video
// queue only. The capture delegation, its one frame subscription and the posting to the main thread
// are the chains' shared skeleton (CaptureProcessingChain).
#include "pose/CaptureProcessingChain.h"
#include "pose/LazyDetector.h"
#include "pose/Pose.h"
#include "threading/WeakDelegate.h"

#include <memory>
#include <vector>

class VideoProcessingChain;

class VideoProcessingChainDelegate : public WeaklyReferenced
{
public:
    virtual ~VideoProcessingChainDelegate() = default;
    // The bodies found in one frame (possibly none).
    virtual void videoProcessingChain(VideoProcessingChain &, const std::vector<Pose> &didDetect,
                                      const VideoFrame &in)
    {
        Q_UNUSED(didDetect);
        Q_UNUSED(in);
    }
    virtual void videoProcessingChain(VideoProcessingChain &, const VisionRequestError &didFailWithError)
    {
        Q_UNUSED(didFailWithError);
    }
};

class VideoProcessingChain : public CaptureProcessingChain<VideoProcessingChain>
{
public:
    // The standard detector is the real one, made at the first frame.
    static std::shared_ptr<VideoProcessingChain> create(std::shared_ptr<VideoCapture> videoCapture,
                                                        std::shared_ptr<PipelineLatencyTracker> latencyTracker,
                                                        std::shared_ptr<BodyPoseDetecting> detector
                                                        = LazyBodyDetector::standard());

    // Makes itself the capture's delegate, which schedules a rebuild: a capture created enabled starts
    // the camera at once. Use create().
    VideoProcessingChain(std::shared_ptr<VideoCapture> videoCapture,
                         std::shared_ptr<PipelineLatencyTracker> latencyTracker,
                         std::shared_ptr<BodyPoseDetecting> detector);
    ~VideoProcessingChain() override;

    VideoProcessingChainDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(VideoProcessingChainDelegate *delegate) { m_delegate = delegate; }

    const std::shared_ptr<PipelineLatencyTracker> &latencyTracker() const { return m_latencyTracker; }

    // Enables the capture (and becomes its delegate again if another took over); no second rebuild
    // when already running.
    void startProcessing();
    // Disables the capture when it is enabled; the subscription stays.
    void stopProcessing();

private:
    void process(const VideoFrame &frame) override;
    void publish(std::vector<Pose> poses, const VideoFrame &frame, double visionDoneTime);
    void publishFailure(const VisionRequestError &error);

    WeakDelegate<VideoProcessingChainDelegate> m_delegate;
    std::shared_ptr<BodyPoseDetecting> m_detector;
};
