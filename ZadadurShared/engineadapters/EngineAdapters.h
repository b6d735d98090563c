#pragma once
// Conversions from the framework's Qt-side types to the standard-library types of the game engines
// (engines/), which cannot include them. Plain functions; any thread.
#include "bodycontrol/MarathonBodyPoseModel.h"
#include "common/EngineHeadDirection.h"
#include "common/EnginePostureState.h"
#include "common/EngineVision2DFrame.h"
#include "headtracking/HeadDirection.h"
#include "monitoring/CervicalPostureState.h"
#include "pose/Pose.h"
#include "pose/Vision2DDebugFrame.h"

#include <vector>

EngineHeadDirection toEngineHeadDirection(HeadDirection direction);
EnginePostureState toEnginePostureState(const CervicalPostureState &state);

// Our pictures are upright, while the body-pose classifiers undo a capture that turned every picture by
// 90 degrees before the detector saw it. These two hand them the coordinates they expect, so that their
// own arithmetic gives y growing downward and x along the picture (mirrored only on request): a squat
// makes y grow, a lean to the player's own left tilts toward the picture's right.

// The pose's unified landmarks with their confidences (the classifiers' 0.5 gates need them), each
// location (x, y) handed over as (y, x), for MarathonBodyControlPose::fromVisionLandmarks.
std::vector<MarathonBodyControlLandmark> toMarathonBodyControlLandmarks(const Pose &pose);

// The frame's points with each location (x, y) handed over as (y, 1 - x), for the Ski classifier; the
// mirror flag is carried over. Our frames have rotation 0 (upright), which this conversion assumes.
EngineVision2DFrame toEngineVision2DFrame(const Vision2DDebugFrame &frame);

// The pose as the runner classifiers read it: the picture as it truly is (an input that arrives
// mirrored is turned back), mirrored once more when the player swapped left and right. So with no
// swap a lean to the player's own left reads as a lean to the left, whatever the camera delivers.
MarathonBodyControlPose toMarathonBodyControlPose(const Pose &pose, bool inputIsMirrored, bool swapsLeftAndRight);

HeadDirection fromEngineHeadDirection(EngineHeadDirection direction);
