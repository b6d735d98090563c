/*
 * Runs each captured frame through body detection, frame building and balance estimation, then
 * posts the outcome to the delegate. startProcessing() installs a session holding the run's
 * generation, detector and estimator, and process() works on the session it took, so a frame in
 * progress finishes with the run it began in. Each frame that reaches detection ends in one post:
 * an error, a no-pose result or a pose.
 */
#include "pose/SkiVision3DProcessingChain.h"

#include "system/MediaClock.h"

#include <cmath>

// The struct's own defaults are all 0, which for the two time constants means no smoothing, so a
// field dropped here changes behaviour silently. With these values a safe ratio appears once 1 s
// of the 5 s window is covered.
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
    : CaptureProcessingChain(std::move(videoCapture), std::make_shared<PipelineLatencyTracker>(60))
    , m_detectors(std::move(detectors))
{
}

SkiVision3DProcessingChain::~SkiVision3DProcessingChain() = default;

void SkiVision3DProcessingChain::startProcessing(int64_t generation)
{
    // A new estimator per run keeps bone baselines and stability history from leaking out of an
    // earlier run.
    auto session = std::make_shared<ProcessingSession>(
        ProcessingSession{generation, m_detectors ? m_detectors() : nullptr, SkiBalanceEstimator(balanceConfiguration())});
    // The session goes in before capture resumes, because process() drops frames while there is
    // none.
    m_processingSession.replace(std::move(session));
    resumeCapture();
}

void SkiVision3DProcessingChain::stopProcessing()
{
    // Clearing the session first means frames still arriving while the capture shuts down are
    // ignored.
    m_processingSession.replace(nullptr);
    // Disabling an enabled capture stops its session.
    videoCapture()->setEnabled(false);
}

void SkiVision3DProcessingChain::process(const VideoFrame &frame)
{
    const std::shared_ptr<ProcessingSession> session = m_processingSession.take();
    if (!session)
        return;
    // Smoothing and history depend on sample times, so a frame without a finite one is dropped
    // with no delivery.
    const double time = frame.presentationTime;
    if (!std::isfinite(time))
        return;

    const double start = currentMediaTime();
    std::vector<BodyPose3DObservation> bodies;
    try {
        // Throwing here sends a missing detector down the same path as a failed detection: the
        // delegate gets an error, and the estimator is not told about the frame.
        if (!session->request)
            throw VisionRequestError("no 3D body detector");
        bodies = session->request->detectBodies3D(VisionImage{frame.bgra, 1});
    } catch (const std::exception &error) {
        postToChain([error = asVisionRequestError(error),
                     generation = session->generation](SkiVision3DProcessingChain &self) {
            if (SkiVision3DProcessingChainDelegate *delegate = self.delegate())
                delegate->skiVision3DProcessingChain(self, error, generation);
        });
        return;
    }
    const double visionDone = recordVisionDone(start);

    // The negated comparison also turns away a NaN confidence, which a plain "less than" test
    // would let pass.
    if (bodies.empty() || !(bodies.front().confidence >= minimumConfidence)) {
        recordNoPose();
        deliver(std::nullopt, session->estimator.processInvalidSample(time), session->generation, time, visionDone);
        return;
    }
    SkiVision3DFrame built = makeSkiVision3DFrame(bodies.front(), frame, videoCapture()->usesFrontCamera(), time);
    // The estimate has to be computed before the next statement, which moves the built frame and
    // its joints away.
    std::optional<SkiBalanceMetrics> balance = session->estimator.process(built.joints3D, built.bodyHeight, time);
    deliver(std::move(built), std::move(balance), session->generation, time, visionDone);
}

void SkiVision3DProcessingChain::deliver(std::optional<SkiVision3DFrame> frame, std::optional<SkiBalanceMetrics> balance,
                                         int64_t generation, double presentationTime, double visionDoneTime)
{
    // The lambda owns its frame and balance, since it runs after process() may have returned. The
    // delegate is looked up only when the lambda runs, so one that has been cleared by then is
    // skipped, though the publish time is still recorded.
    postToChain([frame = std::move(frame), balance = std::move(balance), generation, presentationTime,
                 visionDoneTime](SkiVision3DProcessingChain &self) {
        self.recordMainPublish(visionDoneTime);
        if (SkiVision3DProcessingChainDelegate *delegate = self.delegate())
            delegate->skiVision3DProcessingChain(self, frame, balance, generation, presentationTime);
    });
}
