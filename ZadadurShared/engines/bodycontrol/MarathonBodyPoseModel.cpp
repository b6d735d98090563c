/*
 * Builds the ten-joint control pose from named landmarks and spaces accepted actions in time. The
 * pose builder is stateless, while the cooldown remembers the last accepted timestamp between
 * calls.
 */
#include "bodycontrol/MarathonBodyPoseModel.h"

#include <cmath>
#include <string_view>

MarathonBodyControlPose MarathonBodyControlPose::fromVisionLandmarks(
    const std::vector<MarathonBodyControlLandmark> &landmarks, bool mirrorHorizontally)
{
    MarathonBodyControlPose pose;
    // Pairs each landmark name with the member it fills, so supporting another joint takes one
    // more row and no new branch.
    const std::pair<std::string_view, std::optional<MarathonBodyControlPoint> MarathonBodyControlPose::*> joints[] = {
        {"left_shoulder_1", &MarathonBodyControlPose::leftShoulder},
        {"right_shoulder_1", &MarathonBodyControlPose::rightShoulder},
        {"left_wrist_1", &MarathonBodyControlPose::leftWrist},
        {"right_wrist_1", &MarathonBodyControlPose::rightWrist},
        {"left_hip_1", &MarathonBodyControlPose::leftHip},
        {"right_hip_1", &MarathonBodyControlPose::rightHip},
        {"left_knee_1", &MarathonBodyControlPose::leftKnee},
        {"right_knee_1", &MarathonBodyControlPose::rightKnee},
        {"left_ankle_1", &MarathonBodyControlPose::leftAnkle},
        {"right_ankle_1", &MarathonBodyControlPose::rightAnkle},
    };
    for (const MarathonBodyControlLandmark &landmark : landmarks) {
        for (const auto &[key, joint] : joints) {
            if (landmark.name == key) {
                // A landmark (0.8, 0.3) gives x = 0.3 and y = 0.2; with mirroring x becomes 0.7.
                pose.*joint = MarathonBodyControlPoint{mirrorHorizontally ? 1 - landmark.y : landmark.y,
                                                       1 - landmark.x, landmark.confidence};
                break;
            }
        }
    }
    return pose;
}

MarathonBodyPoseActionCooldown::MarathonBodyPoseActionCooldown(double interval)
    : m_interval(interval > 0 ? interval : 0)
{
}

bool MarathonBodyPoseActionCooldown::accept(double timestamp)
{
    if (!std::isfinite(timestamp))
        return false;
    // A refused timestamp does not move the mark. With an interval of 0.5 and 10.0 accepted, 10.3
    // is refused and 10.5 still passes. An earlier time gives a negative difference, so it is
    // refused even with an interval of 0.
    if (m_lastAcceptedTimestamp && timestamp - *m_lastAcceptedTimestamp < m_interval)
        return false;
    m_lastAcceptedTimestamp = timestamp;
    return true;
}
