#include "pose/VideoProcessingChain.h"

#include "pose/CurrentRun.h"
#include "threading/MainThread.h"
#include "system/MediaClock.h"

#include <algorithm>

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
    : m_latencyTracker(std::move(latencyTracker))
    , m_videoCapture(std::move(videoCapture))
    , m_detector(std::move(detector))
{
    m_videoCapture->setDelegate(this);
}

VideoProcessingChain::~VideoProcessingChain()
{
    // Cancelling waits for a frame in progress on the video queue, unless that frame is this very call.
    m_cancellables.clear();
}

void VideoProcessingChain::startProcessing()
{
    resumeCapture(*m_videoCapture, this);
}

void VideoProcessingChain::stopProcessing()
{
    if (m_videoCapture->isEnabled())
        m_videoCapture->setEnabled(false);
}

void VideoProcessingChain::videoCapture(VideoCapture &, const FramePublisher &didCreate)
{
    // Earlier subscriptions stay; their publishers no longer receive frames.
    m_cancellables.push_back(didCreate.sink([weakSelf = weak_from_this()](const VideoFrame &frame) {
        if (const std::shared_ptr<VideoProcessingChain> self = weakSelf.lock())
            self->process(frame);
    }));
}

void VideoProcessingChain::process(const VideoFrame &frame)
{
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
    const double visionDone = currentMediaTime();
    m_latencyTracker->recordStageDuration(PipelineLatencyTracker::Stage::captureToVisionDone,
                                          std::max(0.0, visionDone - start));
    if (failure) {
        publishFailure(*failure);
        return;
    }
    if (observations.empty()) {
        m_latencyTracker->incrementNoPose();
        publish({}, frame, visionDone);
        return;
    }
    publish(Pose::poses(observations).value_or(std::vector<Pose>{}), frame, visionDone);
}

void VideoProcessingChain::publish(std::vector<Pose> poses, const VideoFrame &frame, double visionDoneTime)
{
    postToMainThread([weakSelf = weak_from_this(), poses = std::move(poses), frame, visionDoneTime] {
        const std::shared_ptr<VideoProcessingChain> self = weakSelf.lock();
        if (!self)
            return;
        self->m_latencyTracker->recordStageDuration(PipelineLatencyTracker::Stage::visionDoneToMainPublish,
                                                    std::max(0.0, currentMediaTime() - visionDoneTime));
        if (VideoProcessingChainDelegate *delegate = self->delegate())
            delegate->videoProcessingChain(*self, poses, frame);
    });
}

void VideoProcessingChain::publishFailure(const VisionRequestError &error)
{
    postToMainThread([weakSelf = weak_from_this(), error] {
        const std::shared_ptr<VideoProcessingChain> self = weakSelf.lock();
        if (!self)
            return;
        if (VideoProcessingChainDelegate *delegate = self->delegate())
            delegate->videoProcessingChain(*self, error);
    });
}
