#pragma once
// The camera pipeline of every training-ball screen: a capture asking for 30 frames a second and a 2D
// body chain on it whose latency is tracked over a window of 60 samples, with no sample sink.
// Main thread.
#include "camera/VideoCapture.h"
#include "pose/PipelineLatencyTracker.h"
#include "pose/VideoProcessingChain.h"

#include <memory>

inline std::shared_ptr<VideoCapture> makeTrainingBallCapture(bool startsEnabled = true)
{
    return VideoCapture::create(30, startsEnabled);
}

inline std::shared_ptr<VideoProcessingChain> makeTrainingBallChain(const std::shared_ptr<VideoCapture> &capture)
{
    return VideoProcessingChain::create(capture, std::make_shared<PipelineLatencyTracker>(60));
}
