// What the standing calibration and the frame rules of the Ski body classifier both use.
#pragma once

#include "bodycontrol/SkiBody2DActionClassifier.h"

namespace SkiBody2DClassifierShared {

constexpr double strongConfidence = 0.5;

inline const MarathonBodyControlPoint *find(const SkiBody2DPoints &points, EngineVision2DJoint joint)
{
    const auto found = points.find(joint);
    return found == points.end() ? nullptr : &found->second;
}

} // namespace SkiBody2DClassifierShared
