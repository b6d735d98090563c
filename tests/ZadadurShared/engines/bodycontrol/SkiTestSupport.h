#pragma once
// A Ski classifier fed synthetic bodies at given timestamps, calibrated on twenty still frames.
#include "bodycontrol/SkiBody2DActionClassifier.h"

#include "SyntheticBody.h"

#include <gtest/gtest.h>

struct Skier
{
    explicit Skier(double jitter = 0, std::uint64_t seed = 11) : stream(seed, jitter) {}

    MarathonBodyPoseActionFrame at(double time, const SyntheticBody &body, bool mirrorControls = false)
    {
        return classifier.classify(stream.frame(body, mirroredPicture), time, mirrorControls);
    }
    // Twenty frames 0.05 s apart from `start`: the last one completes the calibration.
    void calibrate(const SyntheticBody &body = {}, double start = 1.0)
    {
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(at(start + 0.05 * i, body).bodyAction, MarathonBodyAction::calibrating) << i;
        ASSERT_TRUE(classifier.diagnostics().isCalibrated);
    }
    const SkiBody2DControlDiagnostics &diagnostics() const { return classifier.diagnostics(); }

    SkiBody2DActionClassifier classifier;
    SyntheticPoseStream stream;
    bool mirroredPicture = false;
};

// The base frame of a body action, without steering.
inline MarathonBodyPoseActionFrame plainFrame(MarathonBodyAction action)
{
    MarathonBodyPoseActionFrame frame;
    frame.bodyAction = action;
    frame.isStanding = frame.isUprightStanding = action == MarathonBodyAction::standing;
    frame.jumpTrackingReady = true;
    return frame;
}
