#pragma once
// The performer of the levels we make ourselves: a 19-joint figure about 1.70 m tall, posed by keyframes
// and placed by forward kinematics. Shared by the level generators in tools/. Plain values; no clock, no
// random numbers, so the same keyframes always give the same joints.
//
// Metres: x toward the performer's left, which an unmirrored picture of a camera facing the performer
// shows on the right; y up from the floor.
#include <QString>

#include <array>
#include <vector>

namespace KeyframedFigure {

constexpr double pi = 3.14159265358979323846;

// One keyframe's posture. Angles in degrees; side arrays are {left, right} of the performer.
struct Posture
{
    double squat = 0;                 // 0 standing, 1 thighs near level
    double lift = 0;                  // feet off the floor, metres
    double lean = 0;                  // upper body tilt, + toward the performer's left
    std::array<double, 2> arm{8, 8};   // upper arm from hanging: 0 down, 90 out, 180 up
    std::array<double, 2> elbow{6, 6}; // forearm folded further the same way (negative: across the body)
    std::array<double, 2> leg{4, 4};   // leg spread from vertical
    std::array<double, 2> knee{0, 0};  // shin turned from the leg's line, + further out
    double shift = 0;                  // the whole body moved sideways, metres, + toward the performer's left
};

struct Keyframe
{
    double time; // seconds
    Posture posture;
};

// Eased, so every movement starts and stops softly; t from 0 to 1.
Posture blend(const Posture &a, const Posture &b, double t);
// The posture at a time: held before the first and after the last keyframe.
Posture postureAt(const std::vector<Keyframe> &keys, double time);
// The posture with the performer's sides swapped, as a person facing the performer follows it.
Posture mirrored(const Posture &posture);

struct Point
{
    double x;
    double y;
};

enum Joint {
    root, neck, nose, leftEye, rightEye, leftEar, rightEar, leftShoulder, rightShoulder, leftElbow, rightElbow,
    leftWrist, rightWrist, leftHip, rightHip, leftKnee, rightKnee, leftAnkle, rightAnkle, jointCount
};

using Joints = std::array<Point, jointCount>;

// Body measures, metres.
constexpr double ankleHeight = 0.08;
constexpr double shin = 0.42;
constexpr double thigh = 0.44;
constexpr double halfPelvis = 0.10;
constexpr double spine = 0.52; // root to neck
constexpr double halfShoulders = 0.19;
constexpr double upperArm = 0.30;
constexpr double forearm = 0.26;

// Forward kinematics: the joints of a posture, the lower foot on the floor; sway moves the body sideways.
Joints place(const Posture &posture, double sway);

// The unified joint key ("left_wrist_1", "neck_1", "root", ...).
QString unifiedJointName(Joint joint);

} // namespace KeyframedFigure
