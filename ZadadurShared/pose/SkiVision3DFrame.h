#pragma once
// One processed frame of the 3D body pose chain: the first body's joints in the detector's body space
// and relative to the camera (metres), its image points (normalized, origin lower left, as the
// detector reports them), the body height and the 2D centre of mass. A plain value, safe to hand
// between threads. The three joint maps are independent: a joint may be missing from any one.
#include "pose/SkiVision3DJoint.h"
#include "pose/Vector3d.h"

#include <QMatrix4x4>
#include <QPointF>
#include <QSizeF>
#include <map>
#include <optional>

using SkiJointPositions = std::map<SkiVision3DJoint, Vector3d>;
using SkiJointImagePoints = std::map<SkiVision3DJoint, QPointF>;

struct SkiVision3DFrame
{
    double timestamp = 0;            // presentation time, seconds
    float observationConfidence = 0; // 0.5 to 1 for every frame the chain delivers
    double bodyHeight = 0;           // metres
    SkiVision3DHeightEstimation heightEstimation = SkiVision3DHeightEstimation::reference;
    SkiJointPositions joints3D;
    SkiJointPositions cameraRelativeJoints3D;
    QMatrix4x4 cameraOriginMatrix;
    SkiJointImagePoints projectedJoints;
    std::optional<QPointF> projectedCenterOfMass;
    QSizeF imageSize{0, 0}; // pixels; 0 by 0 when the frame had no image
    bool isMirrored = false;
};

struct VideoFrame;

// Body height used when the detector gives none that is finite and above 0 (metres).
inline constexpr double defaultSkiBodyHeight = 1.8;

// Builds the frame of one 3D body observation found in `frame`: each joint's translation (the fourth
// column of its position matrices) and image point, the body height (defaultSkiBodyHeight when the
// observation's is unusable), and the 2D centre of mass of the image points.
SkiVision3DFrame makeSkiVision3DFrame(const BodyPose3DObservation &observation, const VideoFrame &frame,
                                      bool isMirrored, double timestamp);
