/*
 * Translates values between the Qt-side types and the engines' own types. Enums go through a
 * switch by name, or through a cast whose numbering is pinned at compile time. Points have their
 * axes exchanged on the way, because the receiving classifiers exchange them back when they build
 * their own pose. The functions hold no state and need no order of calls.
 */
#include "engineadapters/EngineAdapters.h"

EngineHeadDirection toEngineHeadDirection(HeadDirection direction)
{
    switch (direction) {
    case HeadDirection::forward: return EngineHeadDirection::forward;
    case HeadDirection::left: return EngineHeadDirection::left;
    case HeadDirection::right: return EngineHeadDirection::right;
    case HeadDirection::up: return EngineHeadDirection::up;
    case HeadDirection::down: return EngineHeadDirection::down;
    case HeadDirection::unknown: return EngineHeadDirection::unknown;
    }
    // Reached only by a value outside the named cases. With no default label above, a compiler
    // that warns about unhandled enumerators can point out a newly added case.
    return EngineHeadDirection::unknown;
}

EnginePostureState toEnginePostureState(const CervicalPostureState &state)
{
    using V = CervicalPostureState::Value;
    switch (state.value()) {
    case V::lookingStraightLeft: return EnginePostureState::lookingStraightLeft;
    case V::lookingStraightCenter: return EnginePostureState::lookingStraightCenter;
    case V::lookingStraightRight: return EnginePostureState::lookingStraightRight;
    case V::noHeadDetected: return EnginePostureState::noHeadDetected;
    case V::lookingUpLeft: return EnginePostureState::lookingUpLeft;
    case V::lookingUpRight: return EnginePostureState::lookingUpRight;
    case V::lookingDownLessTenPercent: return EnginePostureState::lookingDownLessTenPercent;
    case V::lookingDownSlightly: return EnginePostureState::lookingDownSlightly;
    case V::cervicalSpineEmergency: return EnginePostureState::cervicalSpineEmergency;
    }
    // A value outside the named cases is treated as no head, so it never passes for a real
    // posture.
    return EnginePostureState::noHeadDetected;
}

std::vector<MarathonBodyControlLandmark> toMarathonBodyControlLandmarks(const Pose &pose)
{
    std::vector<MarathonBodyControlLandmark> landmarks;
    // The y goes first on purpose. A landmark at (0.3, 0.8) is handed over as (0.8, 0.3), and
    // fromVisionLandmarks turns that into x = 0.3 and y = 1 - 0.8 = 0.2, or x = 0.7 when mirrored.
    for (const Pose::LandmarkInfoWithConfidence &landmark : pose.getUnifiedLandmarksWithConfidence())
        landmarks.push_back({landmark.name.toStdString(), landmark.y, landmark.x, double(landmark.confidence)});
    return landmarks;
}

// The engines' joints are Vision2DDebugJoint's cases in its order.
static_assert(int(EngineVision2DJoint::root) == int(Vision2DDebugJoint::root));
// The conversion below casts the joint's number straight across, so reordering either enum would
// attach points to other joints. These checks stop the build when a pinned joint or the count
// moves.
static_assert(int(EngineVision2DJoint::leftShoulder) == int(Vision2DDebugJoint::leftShoulder));
static_assert(int(EngineVision2DJoint::rightAnkle) == int(Vision2DDebugJoint::rightAnkle));
static_assert(engineVision2DJointCount == 19);

EngineVision2DFrame toEngineVision2DFrame(const Vision2DDebugFrame &frame)
{
    EngineVision2DFrame converted;
    converted.isMirrored = frame.isMirrored;
    for (const auto &[joint, point] : frame.points) {
        // A location (0.3, 0.8) becomes (0.8, 0.7). The Ski classifier's screenPoints then reads x
        // = 1 - 0.7 = 0.3 and y = 1 - 0.8 = 0.2, or x = 0.7 for a mirrored frame.
        converted.points[static_cast<EngineVision2DJoint>(Vision2DDebugJoint::Value(joint))]
            = EngineVision2DPoint{point.location.y(), 1 - point.location.x(), point.confidence};
    }
    return converted;
}

MarathonBodyControlPose toMarathonBodyControlPose(const Pose &pose, bool inputIsMirrored, bool swapsLeftAndRight)
{
    // The inequality works as an exclusive or: one reason to flip mirrors the pose, while two
    // cancel out. A mirrored input with swapped sides is therefore passed on unflipped.
    return MarathonBodyControlPose::fromVisionLandmarks(toMarathonBodyControlLandmarks(pose),
                                                        inputIsMirrored != swapsLeftAndRight);
}

HeadDirection fromEngineHeadDirection(EngineHeadDirection direction)
{
    switch (direction) {
    case EngineHeadDirection::forward: return HeadDirection::forward;
    case EngineHeadDirection::left: return HeadDirection::left;
    case EngineHeadDirection::right: return HeadDirection::right;
    case EngineHeadDirection::up: return HeadDirection::up;
    case EngineHeadDirection::down: return HeadDirection::down;
    case EngineHeadDirection::unknown: return HeadDirection::unknown;
    }
    return HeadDirection::unknown;
}
