#pragma once
// Turns a stream of 2D body poses, one per camera frame with its timestamp, into runner controls: stand,
// squat or jump, lean left or right, a one-shot jump trigger and the actions to hold. It first
// calibrates the player's standing shoulder height and shoulder tilt over a number of measured frames,
// then compares every frame with them; take-off and landing come from the hip-jump recognizer.
//
// Poses in MarathonBodyControlPose coordinates (y down); depths in shoulder widths; angles in degrees,
// a positive tilt meaning the shoulder with the larger x is lower (a lean toward the player's own left
// on an unmirrored picture); times in seconds from the caller, never frame counts. A plain value;
// not thread-safe.
#include "bodycontrol/MarathonBodyPoseModel.h"
#include "bodycontrol/MarathonHipJumpRecognizer.h"

#include <optional>
#include <vector>

// The classifier's settings, bounded when built: frame counts at least 1, windows at least 0, the
// release angle between 0 and the enter angle (a value that is not a number counts as 0 there).
class MarathonBodyPoseActionTuning
{
public:
    // No enter angle means angleThresholdDegrees.
    MarathonBodyPoseActionTuning(int calibrationFrames, double squatThresholdMultiplier,
                                 double jumpPrepThresholdMultiplier, double jumpPrepWindowSeconds,
                                 double squatConfirmSeconds, double angleThresholdDegrees,
                                 std::optional<double> directionEnterAngleDegrees, double directionReleaseAngleDegrees,
                                 double baseYAlpha, int directionStabilityFrames, int standingStableFrames,
                                 double jumpCooldownSeconds, double minimumConfidence);

    // The runner game's settings: 30 calibration frames, squat at 0.5 and jump preparation at 0.2
    // shoulder widths, a 0.35 s preparation window, 0.12 s to confirm a squat, lean 15 degrees in and 6
    // out, 0.05 standing smoothing, 3 frames to confirm a direction or a stand, 0.45 s between jumps,
    // shoulder confidence 0.5.
    static MarathonBodyPoseActionTuning runnerGame();

    int calibrationFrames() const { return m_calibrationFrames; }
    double squatThresholdMultiplier() const { return m_squatThresholdMultiplier; }
    double jumpPrepThresholdMultiplier() const { return m_jumpPrepThresholdMultiplier; }
    double jumpPrepWindowSeconds() const { return m_jumpPrepWindowSeconds; }
    double squatConfirmSeconds() const { return m_squatConfirmSeconds; }
    double angleThresholdDegrees() const { return m_angleThresholdDegrees; }
    double directionEnterAngleDegrees() const { return m_directionEnterAngleDegrees; }
    double directionReleaseAngleDegrees() const { return m_directionReleaseAngleDegrees; }
    double baseYAlpha() const { return m_baseYAlpha; }
    int directionStabilityFrames() const { return m_directionStabilityFrames; }
    int standingStableFrames() const { return m_standingStableFrames; }
    double jumpCooldownSeconds() const { return m_jumpCooldownSeconds; }
    double minimumConfidence() const { return m_minimumConfidence; }

    bool operator==(const MarathonBodyPoseActionTuning &) const = default;

private:
    int m_calibrationFrames;
    double m_squatThresholdMultiplier;
    double m_jumpPrepThresholdMultiplier;
    double m_jumpPrepWindowSeconds;
    double m_squatConfirmSeconds;
    double m_angleThresholdDegrees;
    double m_directionEnterAngleDegrees;
    double m_directionReleaseAngleDegrees;
    double m_baseYAlpha;
    int m_directionStabilityFrames;
    int m_standingStableFrames;
    double m_jumpCooldownSeconds;
    double m_minimumConfidence;
};

class MarathonBodyPoseActionClassifier
{
public:
    explicit MarathonBodyPoseActionClassifier(const MarathonBodyPoseActionTuning &tuning);

    const MarathonBodyPoseActionTuning &tuning() const { return m_tuning; }
    bool isCalibrated() const { return m_isCalibrated; }
    std::optional<double> baseShoulderCenterY() const { return m_baseShoulderCenterY; }
    std::optional<double> baseShoulderAngleDegrees() const { return m_baseShoulderAngleDegrees; }

    // Everything but the tuning back to its start, the calibration and the jump recognizer included.
    void reset();
    // One frame: its pose (none when the camera found no body) and its timestamp. A frame without a
    // usable shoulder pair, or with a timestamp that is not finite, gives noPose and clears the lean.
    MarathonBodyPoseActionFrame classify(const std::optional<MarathonBodyControlPose> &pose, double timestamp);

private:
    void clearDirection();
    MarathonDirectionAction directionCandidate(double lean) const;
    MarathonDirectionAction stabilizedDirection(MarathonDirectionAction candidate, double lean);

    MarathonBodyPoseActionTuning m_tuning;
    bool m_isCalibrated = false;
    std::optional<double> m_baseShoulderCenterY;
    std::optional<double> m_baseShoulderAngleDegrees;
    std::vector<double> m_calibrationSamples;
    std::vector<double> m_calibrationAngleSamples;
    MarathonDirectionAction m_stableDirection = MarathonDirectionAction::keepMiddle;
    std::optional<MarathonDirectionAction> m_pendingDirection;
    int m_pendingDirectionFrames = 0;
    bool m_isDirectionArmed = false;
    int m_directionNeutralFrames = 0;
    int m_standingFrames = 0;
    std::optional<double> m_lastJumpTimestamp;
    MarathonHipJumpRecognizer m_jumpRecognizer;
    std::optional<double> m_lastJumpPrepTimestamp; // start of the open preparation window
    std::optional<double> m_squatCandidateSinceTimestamp; // start of the current deep dip
};
