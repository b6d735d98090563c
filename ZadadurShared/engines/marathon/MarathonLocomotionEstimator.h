#pragma once
// Running in place in front of the camera as a running speed (m/s, 0 to 10). The wrists, knees and
// ankles are expressed in a body-fixed frame (origin at the hip centre, unit = torso length, axes across
// and along the torso), 0.45 s of them are kept, and the speed follows how far and how fast they move.
// Gaps over 0.3 s, time going backwards, a lost body or an uncalibrated classifier drop the speed to 0;
// a jump or a squat freezes it and restarts the window.
//
// Poses in MarathonBodyControlPose coordinates; times are the frames' timestamps in seconds. A plain
// value; not thread-safe.
#include "bodycontrol/MarathonBodyPoseModel.h"

#include <array>
#include <optional>
#include <vector>

class MarathonLocomotionEstimator
{
public:
    struct Sample
    {
        double time = 0;
        // Left wrist, right wrist, left knee, right knee, left ankle, right ankle, in the body frame
        // (x across the torso, y along it), without confidence.
        std::array<std::optional<MarathonBodyControlPoint>, 6> joints{};

        bool operator==(const Sample &) const = default;
    };

    MarathonLocomotionEstimator() = default;

    double speed() const { return m_speed; }
    const std::vector<Sample> &samples() const { return m_samples; }
    std::optional<double> lastTimestamp() const { return m_lastTimestamp; }

    void reset() { *this = MarathonLocomotionEstimator(); }
    // One frame: the pose, what the body-pose classifier made of it (jumping while it reports jump
    // motion) and the frame's timestamp. Returns the new speed, also kept in speed().
    double update(const std::optional<MarathonBodyControlPose> &pose, MarathonBodyAction action, double timestamp);

private:
    double m_speed = 0;
    std::vector<Sample> m_samples;
    std::optional<double> m_lastTimestamp;
};
