/*
 * Bundles one body-pose detection with facts about the picture it came from. Without an
 * observation the point set stays empty and the confidence keeps its default, yet the size, time,
 * mirroring and rotation are still filled in.
 */
#include "capture/Vision2DDebugFrame.h"

#include "camera/VideoFrame.h"

#include <cmath>

Vision2DDebugFrame makeVision2DDebugFrame(const BodyPoseObservation *observation, const VideoFrame &frame,
                                          bool isMirrored, double timestamp, double imageRotationDegrees)
{
    Vision2DDebugFrame result;
    if (observation) {
        for (Vision2DDebugJoint joint : Vision2DDebugJoint::allCases()) {
            const auto it = observation->points.find(joint.bodyJoint());
            if (it == observation->points.end())
                continue;
            const QPointF location = it->second.location;
            // A joint whose location is NaN or infinite is left out, just like one the detector
            // did not report.
            if (std::isfinite(location.x()) && std::isfinite(location.y()))
                result.points.emplace(joint, Vision2DDebugPoint{location, it->second.confidence});
        }
        result.observationConfidence = observation->confidence;
    }
    // Columns give the width and rows the height.
    result.imageSize = QSizeF(frame.bgra.cols, frame.bgra.rows);
    result.timestamp = timestamp;
    result.isMirrored = isMirrored;
    result.imageRotationDegrees = imageRotationDegrees;
    return result;
}
