#pragma once
// Recognizes real jumps from the height of the hip centre in a stream of 2D body poses. It learns the
// standing ("ground") hip level while the player stands still, reports a take-off candidate while the
// hip rises fast, confirms the take-off, follows the flight to the landing and keeps adapting the ground
// while the player stands or runs in place. Heights are measured in torso lengths (shoulder centre to
// hip centre), so the player's distance from the camera does not matter.
//
// Coordinates of MarathonBodyControlPose (y grows downward: a rising hip has a smaller y); times are
// the frames' timestamps in seconds, never frame counts (the camera drops late frames). A plain value
// held inside the body-pose classifiers, which alone update it; not thread-safe.
#include "bodycontrol/MarathonBodyPoseModel.h"

#include <optional>
#include <vector>

// What one update found.
struct MarathonHipJumpFlags
{
    bool ready = false; // a ground reference exists and this frame's sample was usable
    bool candidate = false; // a take-off candidate is in progress
    bool airborne = false; // a flight is in progress (also on the take-off frame)
    bool jump = false; // the take-off was confirmed on this frame

    bool operator==(const MarathonHipJumpFlags &) const = default;
};

class MarathonHipJumpRecognizer
{
public:
    struct Sample
    {
        double time = 0;
        double scale = 0; // torso length
        double hip = 0; // y of the hip centre

        bool operator==(const Sample &) const = default;
    };

    bool operator==(const MarathonHipJumpRecognizer &) const = default;

private:
    friend class MarathonBodyPoseActionClassifier;
    friend class SkiBody2DActionClassifier;

    // One frame: the pose (or none), its time and the caller's lowest accepted joint confidence.
    MarathonHipJumpFlags update(const MarathonBodyControlPose *pose, double time, double minimumConfidence);
    void fullReset() { *this = MarathonHipJumpRecognizer(); }

    std::optional<Sample> m_previous; // last valid sample, its hip smoothed
    std::vector<Sample> m_history; // 0.4 s while learning, 0.18 s with a ground
    std::vector<Sample> m_runningHeights; // near-ground samples of the last 2.5 s
    std::optional<Sample> m_ground; // time and torso length when learned, standing hip level
    std::optional<double> m_candidateSince;
    int m_candidateFrames = 0;
    std::optional<double> m_airborneSince;
    std::optional<double> m_landingSince;
    std::optional<double> m_lastReliableTime;
};
