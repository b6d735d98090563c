#pragma once
// The camera input of the raise-your-wrist restart: it runs a camera and a 2D pose request and hands
// every frame (or failure) to its owner. VisionWristRestartInput is the real one; tests give the
// controller fakes through its input factory. Main thread only.
#include "camera/CaptureDevice.h"
#include "pose/Vision2DDebugFrame.h"
#include "pose/Vision2DDebugProcessingChain.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CaptureSession;
class VideoCapture;

class GameRestartCameraInput
{
public:
    virtual ~GameRestartCameraInput() = default;

    // Set by the owner; called on the main thread after the camera's callback has returned.
    std::function<void(const std::optional<Vision2DDebugFrame> &frame)> onFrame;
    std::function<void(const QString &message)> onError;

    // The session of the running camera, for previews; none when not running.
    virtual std::shared_ptr<CaptureSession> captureSession() const = 0;
    // None: the default camera.
    virtual void start(const CaptureDevicePointer &camera) = 0;
    virtual void stop() = 0;
};

// A camera of its own (30 frames a second, a new capture for every start) and the 2D pose chain in body
// or hands mode. The camera is exclusive like any webcam: an owner starts this only after its own
// camera has let go.
class VisionWristRestartInput final : public GameRestartCameraInput, public Vision2DDebugProcessingChainDelegate
{
public:
    static constexpr double modelFrameRate = 30;

    explicit VisionWristRestartInput(Vision2DDebugProcessingChain::DetectionMode detectionMode);
    ~VisionWristRestartInput() override;

    std::shared_ptr<CaptureSession> captureSession() const override;
    void start(const CaptureDevicePointer &camera) override;
    void stop() override;

    // The capture of the current run (none when stopped), e.g. to wait for its stop to be carried out.
    std::shared_ptr<VideoCapture> capture() const { return m_capture; }
    Vision2DDebugProcessingChain::DetectionMode detectionMode() const { return m_detectionMode; }

    void vision2DDebugProcessingChain(Vision2DDebugProcessingChain &chain,
                                      const std::optional<Vision2DDebugFrame> &didProduce, int64_t generation,
                                      double presentationTime) override;
    void vision2DDebugProcessingChain(Vision2DDebugProcessingChain &chain, const VisionRequestError &didFailWithError,
                                      int64_t generation) override;

private:
    std::shared_ptr<VideoCapture> m_capture;
    std::shared_ptr<Vision2DDebugProcessingChain> m_chain;
    int64_t m_generation = 0;
    const Vision2DDebugProcessingChain::DetectionMode m_detectionMode;
    // Posted callbacks are dropped once the input is gone.
    QObject m_mainThreadContext;
};
