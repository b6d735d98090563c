/*
 * Each valid frame goes through the detector on the video queue, and one outcome, either poses or
 * a failure, is then posted to the main thread for the delegate. The posted work holds its data by
 * value and gets the chain as an argument, so it does not depend on the processing call still
 * being active. The time at which detection ended travels with the poses, which lets the main
 * thread measure how long they waited.
 */
#include "pose/VideoProcessingChain.h"

#include "system/MediaClock.h"

std::shared_ptr<VideoProcessingChain> VideoProcessingChain::create(std::shared_ptr<VideoCapture> videoCapture,
                                                                   std::shared_ptr<PipelineLatencyTracker> latencyTracker,
                                                                   std::shared_ptr<BodyPoseDetecting> detector)
{
    return std::make_shared<VideoProcessingChain>(std::move(videoCapture), std::move(latencyTracker),
                                                  std::move(detector));
}

VideoProcessingChain::VideoProcessingChain(std::shared_ptr<VideoCapture> videoCapture,
                                           std::shared_ptr<PipelineLatencyTracker> latencyTracker,
                                           std::shared_ptr<BodyPoseDetecting> detector)
    : CaptureProcessingChain(std::move(videoCapture), std::move(latencyTracker))
    , m_detector(std::move(detector))
{
}

VideoProcessingChain::~VideoProcessingChain() = default;

void VideoProcessingChain::startProcessing()
{
    resumeCapture();
}

void VideoProcessingChain::stopProcessing()
{
    if (videoCapture()->isEnabled())
        videoCapture()->setEnabled(false);
}

void VideoProcessingChain::process(const VideoFrame &frame)
{
    // An invalid frame is dropped before the clock is read, so it adds no latency sample, no
    // no-pose count and no delivery.
    if (!frame.isValid())
        return;
    const double start = currentMediaTime();
    std::vector<BodyPoseObservation> observations;
    std::optional<VisionRequestError> failure;
    try {
        // The camera layer delivers upright pictures.
        observations = m_detector->detectBodies(VisionImage{frame.bgra, 1});
    } catch (const std::exception &error) {
        failure = asVisionRequestError(error);
    }
    // Comes before the failure check, so detections that threw are timed as well.
    const double visionDone = recordVisionDone(start);
    if (failure) {
        publishFailure(*failure);
        return;
    }
    if (observations.empty()) {
        recordNoPose();
        publish({}, frame, visionDone);
        return;
    }
    // A missing conversion result becomes an empty list. No no-pose frame is recorded here,
    // because the detector did find bodies.
    publish(Pose::poses(observations).value_or(std::vector<Pose>{}), frame, visionDone);
}

void VideoProcessingChain::publish(std::vector<Pose> poses, const VideoFrame &frame, double visionDoneTime)
{
    postToChain([poses = std::move(poses), frame, visionDoneTime](VideoProcessingChain &self) {
        // The latency is recorded even when no delegate is set. The delegate is looked up only
        // now, so one replaced after posting receives nothing.
        self.recordMainPublish(visionDoneTime);
        if (VideoProcessingChainDelegate *delegate = self.delegate())
            delegate->videoProcessingChain(self, poses, frame);
    });
}

void VideoProcessingChain::publishFailure(const VisionRequestError &error)
{
    postToChain([error](VideoProcessingChain &self) {
        if (VideoProcessingChainDelegate *delegate = self.delegate())
            delegate->videoProcessingChain(self, error);
    });
}
