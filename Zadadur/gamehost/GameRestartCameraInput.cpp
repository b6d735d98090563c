#include "gamehost/GameRestartCameraInput.h"

#include "camera/VideoCapture.h"
#include "threading/MainThread.h"

VisionWristRestartInput::VisionWristRestartInput(Vision2DDebugProcessingChain::DetectionMode detectionMode)
    : m_detectionMode(detectionMode)
{
}

VisionWristRestartInput::~VisionWristRestartInput()
{
    stop();
}

std::shared_ptr<CaptureSession> VisionWristRestartInput::captureSession() const
{
    return m_capture ? m_capture->captureSession() : nullptr;
}

void VisionWristRestartInput::start(const CaptureDevicePointer &camera)
{
    m_capture = VideoCapture::create(modelFrameRate, false);
    m_capture->setPreferredCameraDevice(camera);
    m_chain = Vision2DDebugProcessingChain::create(m_capture, m_detectionMode);
    m_chain->setDelegate(this);
    ++m_generation;
    m_chain->startProcessing(m_generation);
}

void VisionWristRestartInput::stop()
{
    ++m_generation;
    if (m_chain) {
        m_chain->stopProcessing();
        m_chain->setDelegate(nullptr);
    }
    m_chain.reset();
    m_capture.reset();
}

void VisionWristRestartInput::vision2DDebugProcessingChain(Vision2DDebugProcessingChain &chain,
                                                           const std::optional<Vision2DDebugFrame> &didProduce,
                                                           int64_t generation, double)
{
    postToMainThread(&m_mainThreadContext, [this, caller = &chain, frame = didProduce, generation] {
        if (m_chain.get() != caller || m_generation != generation)
            return;
        if (onFrame)
            onFrame(frame);
    });
}

void VisionWristRestartInput::vision2DDebugProcessingChain(Vision2DDebugProcessingChain &chain,
                                                           const VisionRequestError &didFailWithError,
                                                           int64_t generation)
{
    postToMainThread(&m_mainThreadContext,
                     [this, caller = &chain, message = QString::fromStdString(didFailWithError.what()), generation] {
                         if (m_chain.get() != caller || m_generation != generation)
                             return;
                         if (onError)
                             onError(message);
                     });
}
