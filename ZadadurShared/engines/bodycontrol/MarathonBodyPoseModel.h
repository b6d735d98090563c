#pragma once
// The body-pose vocabulary of the motion games: a small 2D pose of ten optional joints
// (MarathonBodyControlPose), what a classifier says the body does (MarathonBodyAction,
// MarathonDirectionAction), the result of one classification (MarathonBodyPoseActionFrame) and the
// minimum-interval gate that spaces accepted actions (MarathonBodyPoseActionCooldown).
//
// Coordinates are normalized 0 to 1 with y growing downward: a body that lowers itself makes its
// joints' y larger, and x is the picture's x (mirrored when the game mirrors). Times are seconds on the
// caller's clock. Plain values; nothing here reads a clock. Not thread-safe; one owner.
#include "bodycontrol/MarathonRunnerAction.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

struct MarathonBodyControlPoint
{
    double x = 0;
    double y = 0; // grows downward
    std::optional<double> confidence{}; // 0 to 1; none means unknown, which every consumer accepts

    bool operator==(const MarathonBodyControlPoint &) const = default;
};

// One named landmark as the 2D pose pipeline hands it over (name = the unified joint key).
struct MarathonBodyControlLandmark
{
    std::string name;
    double x = 0;
    double y = 0;
    std::optional<double> confidence{};

    bool operator==(const MarathonBodyControlLandmark &) const = default;
};

struct MarathonBodyControlPose
{
    std::optional<MarathonBodyControlPoint> leftShoulder{};
    std::optional<MarathonBodyControlPoint> rightShoulder{};
    std::optional<MarathonBodyControlPoint> leftWrist{};
    std::optional<MarathonBodyControlPoint> rightWrist{};
    std::optional<MarathonBodyControlPoint> leftHip{};
    std::optional<MarathonBodyControlPoint> rightHip{};
    std::optional<MarathonBodyControlPoint> leftKnee{};
    std::optional<MarathonBodyControlPoint> rightKnee{};
    std::optional<MarathonBodyControlPoint> leftAnkle{};
    std::optional<MarathonBodyControlPoint> rightAnkle{};

    // The ten joints read by their unified keys ("left_shoulder_1" ... "right_ankle_1"); other names are
    // ignored and a later landmark of a name replaces an earlier one. The axes are swapped: a point's x
    // is the landmark's y (1 - y when mirrorHorizontally), its y is 1 - the landmark's x. The landmarks
    // are expected in that swapped frame (see engineadapters/EngineAdapters.h). No confidence filter.
    static MarathonBodyControlPose fromVisionLandmarks(const std::vector<MarathonBodyControlLandmark> &landmarks,
                                                       bool mirrorHorizontally);

    bool operator==(const MarathonBodyControlPose &) const = default;
};

enum class MarathonBodyAction : std::uint8_t { calibrating, noPose, standing, jumping, squatting };
enum class MarathonDirectionAction : std::uint8_t { keepMiddle, moveLeft, moveRight };

template <>
struct EngineRawValues<MarathonBodyAction>
{
    static constexpr std::array<std::string_view, 5> values{"calibrating", "noPose", "standing", "jumping",
                                                            "squatting"};
};
template <>
struct EngineRawValues<MarathonDirectionAction>
{
    static constexpr std::array<std::string_view, 3> values{"keepMiddle", "moveLeft", "moveRight"};
};

// The measurements of one classified frame (body-pose classifier).
struct MarathonBodyPoseActionDebug
{
    double shoulderCenterY = 0; // y of the shoulders' midpoint
    double baseY = 0; // calibrated standing shoulderCenterY
    double diffY = 0; // shoulderCenterY - baseY: positive when lower than standing
    double shoulderWidth = 0;
    double shoulderAngleDegrees = 0; // tilt of the shoulder line

    bool operator==(const MarathonBodyPoseActionDebug &) const = default;
};

struct MarathonBodyPoseActionFrame
{
    MarathonBodyAction bodyAction = MarathonBodyAction::noPose;
    MarathonDirectionAction directionAction = MarathonDirectionAction::keepMiddle; // stable lane intent
    bool isStanding = false; // bodyAction is standing
    bool isUprightStanding = false; // standing and not leaning to a side
    bool confirmedStanding = false; // upright standing has lasted long enough
    std::optional<MarathonRunnerAction> triggeredAction{}; // one-shot action of this frame (a jump)
    std::vector<MarathonRunnerAction> continuousActions{}; // held while listed: a turn, then crouch
    bool jumpTrackingReady = false; // the jump detector has a ground reference
    bool isJumpMotion = false; // a take-off or flight is in progress
    std::optional<MarathonBodyPoseActionDebug> debug{};

    bool holds(MarathonRunnerAction action) const
    {
        return std::find(continuousActions.begin(), continuousActions.end(), action) != continuousActions.end();
    }
    bool operator==(const MarathonBodyPoseActionFrame &) const = default;
};

// Accepts a timestamp only when it is at least `interval` after the last accepted one.
class MarathonBodyPoseActionCooldown
{
public:
    // A negative interval or one that is not a number gives 0.
    explicit MarathonBodyPoseActionCooldown(double interval);

    double interval() const { return m_interval; }
    std::optional<double> lastAcceptedTimestamp() const { return m_lastAcceptedTimestamp; }

    // False for a timestamp that is not finite, and for one less than `interval` after the last accepted
    // (an earlier one too); otherwise it becomes the last accepted and the answer is true.
    bool accept(double timestamp);
    void reset() { m_lastAcceptedTimestamp.reset(); }

    bool operator==(const MarathonBodyPoseActionCooldown &) const = default;

private:
    double m_interval;
    std::optional<double> m_lastAcceptedTimestamp;
};
