#pragma once
// Runs a 2D request on every frame of a capture source and delivers a Vision2DDebugFrame: in body mode
// the joints of the most confident body, in hands mode the wrists of up to two hands, in the detector's
// normalized coordinates of the analysed picture (origin lower left), with the picture's size, whether
// the camera faces the user (isMirrored) and the rotation 0: our pictures are upright.
//
// Runs and generations: startProcessing(generation) begins a run with a fresh detector; every delivery
// carries the generation of the run that analysed its frame. The chain drops nothing itself: delegates
// keep the generation they started and ignore deliveries of any other.
//
// Threads: start, stop and the delegate on the main thread; frames are analysed on the capture's video
// queue, a frame keeping the run it took for its whole analysis; deliveries reach the delegate on the
// main thread. Owned through a std::shared_ptr (create()); queued work holds the chain weakly. The capture
// delegation, its one frame subscription and the posting to the main thread are the chains' shared
// skeleton (CaptureProcessingChain).
#include "pose/CaptureProcessingChain.h"
#include "pose/LazyDetector.h"
#include "pose/Vision2DDebugFrame.h"
#include "threading/WeakDelegate.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Vision2DDebugProcessingChain;

class Vision2DDebugProcessingChainDelegate : public WeaklyReferenced
{
public:
    virtual ~Vision2DDebugProcessingChainDelegate() = default;
    // frame is always present from this chain; presentationTime in seconds.
    virtual void vision2DDebugProcessingChain(Vision2DDebugProcessingChain &,
                                              const std::optional<Vision2DDebugFrame> &didProduce, int64_t generation,
                                              double presentationTime)
        = 0;
    virtual void vision2DDebugProcessingChain(Vision2DDebugProcessingChain &, const VisionRequestError &didFailWithError,
                                              int64_t generation)
        = 0;
};

class Vision2DDebugProcessingChain : public CaptureProcessingChain<Vision2DDebugProcessingChain>
{
public:
    enum class DetectionMode { body, hands };

    // The detectors of one run; each run gets fresh ones (a detector may track between frames).
    struct DetectorFactories
    {
        std::function<std::shared_ptr<BodyPoseDetecting>()> body;
        std::function<std::shared_ptr<HandPoseDetecting>()> hands;
    };
    // The real detectors, each made at the first frame of its run.
    static DetectorFactories standardDetectors() { return {LazyBodyDetector::standard, LazyHandDetector::standard}; }

    // Our pictures are upright (see Vision2DDebugFrame.h).
    static constexpr double imageRotationDegrees = 0;
    static constexpr int maximumHands = 2;

    static std::shared_ptr<Vision2DDebugProcessingChain> create(std::shared_ptr<VideoCapture> videoCapture,
                                                                DetectionMode detectionMode,
                                                                DetectorFactories detectors);
    static std::shared_ptr<Vision2DDebugProcessingChain> create(std::shared_ptr<VideoCapture> videoCapture,
                                                                DetectionMode detectionMode)
    {
        return create(std::move(videoCapture), detectionMode, standardDetectors());
    }

    // Becomes the capture's delegate (which schedules a rebuild). Use create().
    Vision2DDebugProcessingChain(std::shared_ptr<VideoCapture> videoCapture, DetectionMode detectionMode,
                                 DetectorFactories detectors);
    ~Vision2DDebugProcessingChain() override;

    Vision2DDebugProcessingChainDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(Vision2DDebugProcessingChainDelegate *delegate) { m_delegate = delegate; }
    DetectionMode detectionMode() const { return m_detectionMode; }

    // Starts a new run (also while running): frames analysed from now on carry this generation.
    void startProcessing(int64_t generation);
    // Ends the run and disables the capture; a frame that already took the run is still delivered.
    void stopProcessing();

private:
    struct ProcessingSession
    {
        int64_t generation;
        std::shared_ptr<BodyPoseDetecting> bodyRequest;
        std::shared_ptr<HandPoseDetecting> handRequest;
    };

    void process(const VideoFrame &frame) override;

    WeakDelegate<Vision2DDebugProcessingChainDelegate> m_delegate;
    const DetectionMode m_detectionMode;
    const DetectorFactories m_detectors;
    CurrentRun<const ProcessingSession> m_processingSession;
};
