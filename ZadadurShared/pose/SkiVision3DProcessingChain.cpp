#include "pose/SkiVision3DProcessingChain.h"

#include "threading/MainThread.h"
#include "system/MediaClock.h"

#include <algorithm>
#include <cmath>

SkiBalanceEstimator::Configuration SkiVision3DProcessingChain::balanceConfiguration()
{
    SkiBalanceEstimator::Configuration configuration;
    configuration.positionTimeConstant = 0.12;
    configuration.velocityTimeConstant = 0.18;
    configuration.boneLengthChangeLimit = 0.3;
    configuration.limitedTrackingDuration = 0.3;
    configuration.unavailableDuration = 0.5;
    configuration.safeHistoryDuration = 5.0;
    configuration.minimumSafeHistoryDuration = 1.0;
    return configuration;
}

std::shared_ptr<SkiVision3DProcessingChain> SkiVision3DProcessingChain::create(std::shared_ptr<VideoCapture> videoCapture,
                                                                               DetectorFactory detectors)
{
    return std::make_shared<SkiVision3DProcessingChain>(std::move(videoCapture), std::move(detectors));
}

SkiVision3DProcessingChain::SkiVision3DProcessingChain(std::shared_ptr<VideoCapture> videoCapture,
                                                       DetectorFactory detectors)
    : m_latencyTracker(std::make_shared<PipelineLatencyTracker>(60))
    , m_videoCapture(std::move(videoCapture))
    , m_detectors(std::move(detectors))
{
    m_videoCapture->setDelegate(this);
}

SkiVision3DProcessingChain::~SkiVision3DProcessingChain()
{
    m_cancellables.clear();
}

void SkiVision3DProcessingChain::startProcessing(int64_t generation)
{
    auto session = std::make_shared<ProcessingSession>(
        ProcessingSession{generation, m_detectors ? m_detectors() : nullptr, SkiBalanceEstimator(balanceConfiguration())});
    m_processingSession.replace(std::move(session));
    resumeCapture(*m_videoCapture, this);
}

void SkiVision3DProcessingChain::stopProcessing()
{
    m_processingSession.replace(nullptr);
    // Disabling an enabled capture stops its session.
    m_videoCapture->setEnabled(false);
}

void SkiVision3DProcessingChain::videoCapture(VideoCapture &, const FramePublisher &didCreate)
{
    m_cancellables.push_back(didCreate.sink([weakSelf = weak_from_this()](const VideoFrame &frame) {
        if (const std::shared_ptr<SkiVision3DProcessingChain> self = weakSelf.lock())
            self->process(frame);
    }));
}

void SkiVision3DProcessingChain::process(const VideoFrame &frame)
{
    const std::shared_ptr<ProcessingSession> session = m_processingSession.take();
    if (!session)
        return;
    const double time = frame.presentationTime;
    if (!std::isfinite(time))
        return;

    const double start = currentMediaTime();
    std::vector<BodyPose3DObservation> bodies;
    try {
        if (!session->request)
            throw VisionRequestError("no 3D body detector");
        bodies = session->request->detectBodies3D(VisionImage{frame.bgra, 1});
    } catch (const std::exception &error) {
        postToMainThread([weakSelf = weak_from_this(), error = asVisionRequestError(error),
                          generation = session->generation] {
            const std::shared_ptr<SkiVision3DProcessingChain> self = weakSelf.lock();
            if (!self)
                return;
            if (SkiVision3DProcessingChainDelegate *delegate = self->delegate())
                delegate->skiVision3DProcessingChain(*self, error, generation);
        });
        return;
    }
    const double visionDone = currentMediaTime();
    m_latencyTracker->recordStageDuration(PipelineLatencyTracker::Stage::captureToVisionDone,
                                          std::max(0.0, visionDone - start));

    if (bodies.empty() || !(bodies.front().confidence >= minimumConfidence)) {
        m_latencyTracker->incrementNoPose();
        deliver(std::nullopt, session->estimator.processInvalidSample(time), session->generation, time, visionDone);
        return;
    }
    SkiVision3DFrame built = makeSkiVision3DFrame(bodies.front(), frame, m_videoCapture->usesFrontCamera(), time);
    std::optional<SkiBalanceMetrics> balance = session->estimator.process(built.joints3D, built.bodyHeight, time);
    deliver(std::move(built), std::move(balance), session->generation, time, visionDone);
}

void SkiVision3DProcessingChain::deliver(std::optional<SkiVision3DFrame> frame, std::optional<SkiBalanceMetrics> balance,
                                         int64_t generation, double presentationTime, double visionDoneTime)
{
    postToMainThread([weakSelf = weak_from_this(), frame = std::move(frame), balance = std::move(balance), generation,
                      presentationTime, visionDoneTime] {
        const std::shared_ptr<SkiVision3DProcessingChain> self = weakSelf.lock();
        if (!self)
            return;
        self->m_latencyTracker->recordStageDuration(PipelineLatencyTracker::Stage::visionDoneToMainPublish,
                                                    std::max(0.0, currentMediaTime() - visionDoneTime));
        if (SkiVision3DProcessingChainDelegate *delegate = self->delegate())
            delegate->skiVision3DProcessingChain(*self, frame, balance, generation, presentationTime);
    });
}
