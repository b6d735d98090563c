/*
 * Converts detector observations into plain diagnostic frames, either from the joints of one body
 * or from the wrists of several hands. Locations are copied exactly as the detector gave them.
 * mostConfidentBody supplies the observation for the body version, and its null result for an
 * empty list leads to a frame that has no points but still carries size and time.
 */
#include "pose/Vision2DDebugFrame.h"

#include "camera/VideoFrame.h"

#include <algorithm>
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
            // NaN never equals itself, so a stored NaN would make a frame differ from its own
            // copy.
            if (std::isfinite(location.x()) && std::isfinite(location.y()))
                result.points.emplace(joint, Vision2DDebugPoint{location, it->second.confidence});
        }
        result.observationConfidence = observation->confidence;
    }
    result.imageSize = QSizeF(frame.bgra.cols, frame.bgra.rows);
    result.timestamp = timestamp;
    result.isMirrored = isMirrored;
    result.imageRotationDegrees = imageRotationDegrees;
    return result;
}

const BodyPoseObservation *mostConfidentBody(const std::vector<BodyPoseObservation> &bodies)
{
    // The result points into the caller's vector and is valid only while that vector lives
    // unchanged. With confidences 0.4, 0.9 and 0.9 the second body is returned.
    const BodyPoseObservation *best = nullptr;
    for (const BodyPoseObservation &body : bodies) {
        if (!best || body.confidence > best->confidence)
            best = &body;
    }
    return best;
}

Vision2DDebugFrame makeHandsVision2DDebugFrame(const std::vector<HandPoseObservation> &hands, const VideoFrame &frame,
                                               bool isMirrored, double timestamp, double imageRotationDegrees)
{
    Vision2DDebugFrame result;
    for (const HandPoseObservation &hand : hands) {
        // Runs before the skip below, so left-out hands still count: an unknown hand at 0.8 and a
        // left one at 0.5 give 0.8 with only a left wrist.
        result.observationConfidence = std::max(result.observationConfidence, hand.confidence);
        if (hand.chirality == HandChirality::unknown || !hand.wrist)
            continue;
        const Vision2DDebugJoint joint
            = hand.chirality == HandChirality::left ? Vision2DDebugJoint::leftWrist : Vision2DDebugJoint::rightWrist;
        const Vision2DDebugPoint point{hand.wrist->location, hand.wrist->confidence};
        const auto existing = result.points.find(joint);
        if (existing != result.points.end()) {
            // The wrist's own confidence decides, not the hand's, and on a tie the earlier wrist
            // stays.
            if (point.confidence > existing->second.confidence)
                existing->second = point;
        } else if (point.confidence > 0) {
            result.points.emplace(joint, point);
        }
    }
    result.timestamp = timestamp;
    result.imageSize = QSizeF(frame.bgra.cols, frame.bgra.rows);
    result.isMirrored = isMirrored;
    result.imageRotationDegrees = imageRotationDegrees;
    return result;
}
