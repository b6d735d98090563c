/*
 * Copies one detector observation into a SkiVision3DFrame, joint by joint, and then fills in the
 * values that concern the whole body. A joint the detector left out is skipped, so it is absent
 * from all three maps instead of sitting at the origin.
 */
#include "pose/SkiVision3DFrame.h"

#include "camera/VideoFrame.h"
#include "pose/SkiBalanceEstimator.h"

#include <cmath>

namespace {
Vector3d translationOf(const QMatrix4x4 &matrix)
{
    const QVector4D column = matrix.column(3);
    return {column.x(), column.y(), column.z()};
}
} // namespace

SkiVision3DFrame makeSkiVision3DFrame(const BodyPose3DObservation &observation, const VideoFrame &frame,
                                      bool isMirrored, double timestamp)
{
    SkiVision3DFrame result;
    for (SkiVision3DJoint joint : SkiVision3DJoint::allCases()) {
        const auto it = observation.joints.find(joint.bodyJoint());
        if (it == observation.joints.end())
            continue;
        result.joints3D[joint] = translationOf(it->second.position);
        result.cameraRelativeJoints3D[joint] = translationOf(it->second.cameraRelativePosition);
        result.projectedJoints[joint] = it->second.imagePoint;
    }
    result.imageSize = QSizeF(frame.bgra.cols, frame.bgra.rows);
    // The finite test is needed beside the comparison because infinity is above 0 too.
    result.bodyHeight = std::isfinite(observation.bodyHeight) && observation.bodyHeight > 0 ? observation.bodyHeight
                                                                                           : defaultSkiBodyHeight;
    result.heightEstimation = observation.heightIsMeasured ? SkiVision3DHeightEstimation::measured
                                                           : SkiVision3DHeightEstimation::reference;
    result.observationConfidence = observation.confidence;
    result.cameraOriginMatrix = observation.cameraOriginMatrix;
    // Must follow the loop, as it reads the image points gathered there. One missing joint among
    // those it weighs leaves only this value empty.
    result.projectedCenterOfMass = SkiBalanceEstimator::projectedCenterOfMass(result.projectedJoints);
    result.isMirrored = isMirrored;
    result.timestamp = timestamp;
    return result;
}
