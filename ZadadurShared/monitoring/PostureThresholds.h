#pragma once
// The one threshold table of the posture rules, in radians: the camera rule
// (CervicalPostureInference::classifyCameraHeadPose) and the earbuds rule (AirPodsHeadPoseClassifier)
// look down and up at the same angles, and the camera's fixed horizontal threshold is the one the
// earbuds classifier falls back to when given a threshold that is not finite.
// A positive pitch is a head bent down; each test counts the boundary itself (≥, or ≤ for looking up).
namespace PostureThresholds {

inline constexpr double severeDownPitch = 0.3490658503988659;    // 20°: cervicalSpineEmergency
inline constexpr double moderateDownPitch = 0.17453292519943295; // 10°: lookingDownSlightly
inline constexpr double slightDownPitch = 0.08726646259971647;   // 5°: lookingDownLessTenPercent
inline constexpr double lookingUpPitch = -0.20943951023931953;   // −12°: lookingUpLeft / lookingUpRight
// Yaw beyond which a straight look counts as left or right: fixed for the camera, the earbuds' default.
inline constexpr double horizontalYawDegrees = 8;
inline constexpr double horizontalYaw = 0.13962634015954636; // 8°

} // namespace PostureThresholds
