/*
 * A run is an immutable session that pairs a generation number with the detector made for it;
 * starting swaps in a new session and stopping swaps in none. A frame takes a shared reference to
 * the current session and uses it to the end, so a restart in between cannot mix one run's
 * detector with another's number. Results and detection errors both reach the delegate as posted
 * calls that carry the generation.
 */
#include "pose/Vision2DDebugProcessingChain.h"

#include <cmath>

std::shared_ptr<Vision2DDebugProcessingChain>
Vision2DDebugProcessingChain::create(std::shared_ptr<VideoCapture> videoCapture, DetectionMode detectionMode,
                                     DetectorFactories detectors)
{
    return std::make_shared<Vision2DDebugProcessingChain>(std::move(videoCapture), detectionMode,
                                                          std::move(detectors));
}

Vision2DDebugProcessingChain::Vision2DDebugProcessingChain(std::shared_ptr<VideoCapture> videoCapture,
                                                           DetectionMode detectionMode, DetectorFactories detectors)
    : CaptureProcessingChain(std::move(videoCapture))
    , m_detectionMode(detectionMode)
    , m_detectors(std::move(detectors))
{
}

Vision2DDebugProcessingChain::~Vision2DDebugProcessingChain() = default;

void Vision2DDebugProcessingChain::startProcessing(int64_t generation)
{
    auto session = std::make_shared<ProcessingSession>();
    session->generation = generation;
    // Only the detector for the chain's mode is made. Without a factory it stays null, which
    // process reports as a failure for each frame it analyses.
    if (m_detectionMode == DetectionMode::hands)
        session->handRequest = m_detectors.hands ? m_detectors.hands() : nullptr;
    else
        session->bodyRequest = m_detectors.body ? m_detectors.body() : nullptr;
    // The session must be in place before the capture resumes, since a frame that finds none is
    // dropped.
    m_processingSession.replace(std::move(session));
    resumeCapture();
}

void Vision2DDebugProcessingChain::stopProcessing()
{
    // Cleared first, so frames that still arrive while the capture is being disabled find no run.
    m_processingSession.replace(nullptr);
    videoCapture()->setEnabled(false);
}

void Vision2DDebugProcessingChain::process(const VideoFrame &frame)
{
    const std::shared_ptr<const ProcessingSession> session = m_processingSession.take();
    if (!session)
        return;
    const double time = frame.presentationTime;
    // A frame with a NaN or infinite time produces neither a result nor an error.
    if (!std::isfinite(time))
        return;

    const bool mirrored = videoCapture()->usesFrontCamera();
    const VisionImage image{frame.bgra, 1};
    std::optional<Vision2DDebugFrame> result;
    try {
        if (m_detectionMode == DetectionMode::body) {
            // Thrown inside the try, so a missing detector reaches the delegate the same way as a
            // failed detection.
            if (!session->bodyRequest)
                throw VisionRequestError("no body detector");
            const std::vector<BodyPoseObservation> bodies = session->bodyRequest->detectBodies(image);
            // The pointer from mostConfidentBody refers into bodies, which stays alive until the
            // frame has been built.
            result = makeVision2DDebugFrame(mostConfidentBody(bodies), frame, mirrored, time, imageRotationDegrees);
        } else {
            if (!session->handRequest)
                throw VisionRequestError("no hand detector");
            const std::vector<HandPoseObservation> hands = session->handRequest->detectHands(image, maximumHands);
            result = makeHandsVision2DDebugFrame(hands, frame, mirrored, time, imageRotationDegrees);
        }
    } catch (const std::exception &error) {
        postToChain([error = asVisionRequestError(error),
                     generation = session->generation](Vision2DDebugProcessingChain &self) {
            if (Vision2DDebugProcessingChainDelegate *delegate = self.delegate())
                delegate->vision2DDebugProcessingChain(self, error, generation);
        });
        return;
    }
    // The generation comes from the session, not from the chain's state at delivery: if run 6
    // replaces run 5 during the analysis, this result still says 5.
    postToChain([result = std::move(result), generation = session->generation,
                 time](Vision2DDebugProcessingChain &self) {
        if (Vision2DDebugProcessingChainDelegate *delegate = self.delegate())
            delegate->vision2DDebugProcessingChain(self, result, generation, time);
    });
}
