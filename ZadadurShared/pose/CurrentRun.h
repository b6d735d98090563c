#pragma once
// The current run of a chain that analyses frames in runs (each with its generation and its own
// detector): replaced on the main thread at start and stop, taken once per frame on the video queue,
// the frame keeping the run it took for its whole analysis. Thread-safe.
#include "camera/VideoCapture.h"
#include "vision/VisionRequests.h"

#include <memory>
#include <mutex>

template<typename Run>
class CurrentRun
{
public:
    void replace(std::shared_ptr<Run> run)
    {
        std::lock_guard lock(m_lock);
        m_run = std::move(run);
    }
    std::shared_ptr<Run> take() const
    {
        std::lock_guard lock(m_lock);
        return m_run;
    }

private:
    mutable std::mutex m_lock;
    std::shared_ptr<Run> m_run;
};

// Makes `chain` the capture's delegate again when another took over (a rebuild), then enables the
// capture (a rebuild only when it was disabled). Main thread.
inline void resumeCapture(VideoCapture &capture, VideoCaptureDelegate *chain)
{
    if (capture.delegate() != chain)
        capture.setDelegate(chain);
    capture.setEnabled(true);
}

// A detector's failure as the error the chains report.
inline VisionRequestError asVisionRequestError(const std::exception &error)
{
    if (const auto *visionError = dynamic_cast<const VisionRequestError *>(&error))
        return *visionError;
    return VisionRequestError(error.what());
}
