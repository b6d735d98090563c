#pragma once
// Ski controls from the 2D body pose of the camera: steering left or right by swinging one arm across
// the body, tucking by lowering the upper body, and jumping. One frame at a time (or none when the
// camera found no body), with its timestamp and the caller's mirror flag; each call returns a
// MarathonBodyPoseActionFrame and leaves a SkiBody2DControlDiagnostics record of how the frame was read.
//
// Frames come as EngineVision2DFrame in the detector frame this classifier was written for (a picture
// turned by 90 degrees); engineadapters/EngineAdapters.h hands ours over in that frame. Inside, every
// position is a screen point: x from 0 (left edge) to 1 (right edge) of the picture, mirrored when the
// frame says so, y from 0 (top) to 1 (bottom), so a body part moving down has a growing y. Heights and
// margins are in calibrated torso lengths; times are the caller's seconds, never frame counts.
//
// A standing calibration comes first (20 still samples); then steering works in screen terms: a left
// turn is the arm shown on the screen's right crossing to the left of the hip centre. The mirror flag
// only exchanges left and right in the returned direction and actions. A plain value; not thread-safe.
#include "bodycontrol/MarathonBodyPoseModel.h"
#include "bodycontrol/MarathonHipJumpRecognizer.h"
#include "common/EngineVision2DFrame.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

// Where the hip centre of a frame came from.
enum class SkiBody2DHipCenterSource : std::uint8_t {
    hips, // both hips
    root, // the root joint
    singleHip, // one hip and the remembered pair
    recent, // carried forward by the shoulders
};

template <>
struct EngineRawValues<SkiBody2DHipCenterSource>
{
    static constexpr std::array<std::string_view, 4> values{"hips", "root", "singleHip", "recent"};
};

using SkiBody2DPoints = std::map<EngineVision2DJoint, MarathonBodyControlPoint>;

// How one frame was read. Every classification starts from the defaults.
struct SkiBody2DControlDiagnostics
{
    std::optional<SkiBody2DHipCenterSource> hipCenterSource{};
    std::set<EngineVision2DJoint> estimatedJoints{}; // arm joints filled in from remembered offsets
    std::set<EngineVision2DJoint> lowConfidenceJoints{}; // used although below confidence 0.5
    bool jumpTrackingAvailable = false; // the jump pose could be built
    std::optional<double> standingHipY{}; // calibrated standing hip height
    std::optional<double> hipCenterX{};
    std::optional<double> crouchThresholdY{}; // the tuck line
    std::optional<double> leftTurnBoundaryX{};
    std::optional<double> rightTurnBoundaryX{};
    // Arm joints on the screen's right and left side.
    std::optional<MarathonBodyControlPoint> rightElbow{};
    std::optional<MarathonBodyControlPoint> rightWrist{};
    std::optional<MarathonBodyControlPoint> leftElbow{};
    std::optional<MarathonBodyControlPoint> leftWrist{};
    // The steering tests; absent when their point is.
    std::optional<bool> leftTurnElbowAcross{};
    std::optional<bool> leftTurnWristAcross{};
    std::optional<bool> rightTurnElbowAcross{};
    std::optional<bool> rightTurnWristAcross{};
    bool isConfirmingTurn = false; // a steering pose waits for confirmation
    bool isConflictingTurn = false; // both steering poses at once
    bool isCalibrated = false;
    int calibrationSamples = 0;

    bool operator==(const SkiBody2DControlDiagnostics &) const = default;
};

class SkiBody2DActionClassifier
{
public:
    SkiBody2DActionClassifier() = default;

    const SkiBody2DControlDiagnostics &diagnostics() const { return m_diagnostics; }
    std::optional<double> standingHipY() const { return m_standingHipY; }

    // Back to a new classifier: the calibration is lost.
    void reset() { *this = SkiBody2DActionClassifier(); }

    // The screen points of the frame's joints whose confidence reaches the minimum and whose location
    // lies within 0...1; no frame gives none.
    static SkiBody2DPoints screenPoints(const std::optional<EngineVision2DFrame> &frame, double minimumConfidence);

    // A timestamp that is not finite, one that does not advance, or one more than 0.65 s after the last
    // reliable body resets the classifier first.
    MarathonBodyPoseActionFrame classify(const std::optional<EngineVision2DFrame> &frame, double timestamp,
                                         bool mirrorControls);

private:
    struct ObservationMemory
    {
        MarathonBodyControlPoint point;
        double time = 0; // last seen
        double stableSince = 0;
    };
    struct ArmMemory
    {
        double time = 0;
        SkiBody2DPoints offsets; // joint minus anchor, by anchor
    };
    struct HipPair
    {
        MarathonBodyControlPoint left;
        MarathonBodyControlPoint right;
    };
    struct HipCenterMemory
    {
        MarathonBodyControlPoint point;
        double time = 0;
        SkiBody2DPoints anchors; // the shoulders seen then
    };
    struct HipCenter
    {
        MarathonBodyControlPoint point;
        SkiBody2DHipCenterSource source;
    };

    // Conditioning of the raw points (SkiBody2DActionClassifier.cpp).
    SkiBody2DPoints stabilisedPoints(const std::optional<EngineVision2DFrame> &frame, double timestamp);
    void updateArmMemory(const SkiBody2DPoints &usable, double timestamp);
    SkiBody2DPoints withEstimatedArms(const SkiBody2DPoints &usable, double timestamp);
    std::optional<HipCenter> hipCenter(const SkiBody2DPoints &usable, double timestamp);
    MarathonBodyPoseActionFrame calibrate(const SkiBody2DPoints &strong, double timestamp);
    MarathonBodyPoseActionFrame baseFrame(MarathonBodyAction action, bool mirror) const;
    void clearControls();

    // The rules of calibrated frames (SkiBody2DControlRules.cpp).
    MarathonBodyPoseActionFrame classifyCalibrated(const SkiBody2DPoints &strong, const SkiBody2DPoints &usable,
                                                   const std::optional<HipCenter> &hip, double timestamp,
                                                   bool mirrorControls);
    void finishDiagnostics();

    MarathonHipJumpRecognizer m_jump;
    MarathonBodyPoseActionCooldown m_jumpCooldown{0.45};
    std::vector<double> m_hipSamples; // calibration hip heights
    std::vector<double> m_torsoSamples; // calibration torso lengths
    std::optional<double> m_lastTime;
    std::optional<double> m_lastReliableTime;
    std::optional<double> m_crouchSince; // start of the current tuck pose
    bool m_crouched = false;
    MarathonDirectionAction m_direction = MarathonDirectionAction::keepMiddle; // confirmed steering
    MarathonDirectionAction m_candidate = MarathonDirectionAction::keepMiddle; // waiting for confirmation
    std::optional<double> m_candidateSince;
    bool m_labelledRightIsScreenRight = true;
    SkiBody2DControlDiagnostics m_diagnostics;
    std::optional<double> m_standingHipY;
    double m_torso = 0.25; // hip y minus shoulder y, calibrated
    std::map<EngineVision2DJoint, ObservationMemory> m_weakObservations;
    std::map<EngineVision2DJoint, ArmMemory> m_armMemory;
    std::optional<HipPair> m_hipPair;
    std::optional<HipCenterMemory> m_lastHipCenter;
};
