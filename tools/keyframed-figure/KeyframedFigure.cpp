/*
 * Turns a list of timed postures into joint positions in metres. postureAt finds the two keyframes
 * around a time and has blend mix them; place then builds the figure outward from the root, legs
 * first, then upper body, and finally moves it vertically onto the floor. Nothing is kept between
 * calls. In the side arrays index 0 is left and 1 is right.
 */
#include "KeyframedFigure.h"

#include <algorithm>
#include <cmath>

namespace KeyframedFigure {
namespace {
double radians(double degrees)
{
    return degrees * pi / 180.0;
}
} // namespace

Posture blend(const Posture &a, const Posture &b, double t)
{
    // Half a cosine wave: t 0.25 gives about 0.15, 0.5 gives 0.5 and 1 gives 1. The slope is zero
    // at both ends, so motion pauses at each keyframe.
    const double w = 0.5 - 0.5 * std::cos(pi * t);
    const auto mix = [w](double x, double y) { return x + (y - x) * w; };
    Posture p;
    p.squat = mix(a.squat, b.squat);
    p.lift = mix(a.lift, b.lift);
    p.lean = mix(a.lean, b.lean);
    p.shift = mix(a.shift, b.shift);
    for (int s = 0; s < 2; ++s) {
        p.arm[s] = mix(a.arm[s], b.arm[s]);
        p.elbow[s] = mix(a.elbow[s], b.elbow[s]);
        p.leg[s] = mix(a.leg[s], b.leg[s]);
        p.knee[s] = mix(a.knee[s], b.knee[s]);
    }
    return p;
}

Posture postureAt(const std::vector<Keyframe> &keys, double time)
{
    // The list must hold at least one keyframe and be sorted by time.
    if (time <= keys.front().time)
        return keys.front().posture;
    for (size_t i = 1; i < keys.size(); ++i) {
        // Earlier keys have been ruled out, so time is past a.time and the divisor below stays
        // above zero, even where two keys share a time.
        if (time <= keys[i].time) {
            const Keyframe &a = keys[i - 1];
            const Keyframe &b = keys[i];
            return blend(a.posture, b.posture, (time - a.time) / (b.time - a.time));
        }
    }
    return keys.back().posture;
}

Posture mirrored(const Posture &posture)
{
    Posture p = posture;
    // Lean and shift are signed toward the left, so they flip; limb angles are measured outward on
    // either side and only trade places.
    p.lean = -posture.lean;
    p.shift = -posture.shift;
    std::swap(p.arm[0], p.arm[1]);
    std::swap(p.elbow[0], p.elbow[1]);
    std::swap(p.leg[0], p.leg[1]);
    std::swap(p.knee[0], p.knee[1]);
    return p;
}

Joints place(const Posture &p, double sway)
{
    Joints at{};
    const auto add = [](Point a, double dx, double dy) { return Point{a.x + dx, a.y + dy}; };
    // A direction `degrees` away from straight down, swung out to one side (side +1 left, -1 right).
    const auto down = [](double degrees, double side, double length) {
        return Point{side * std::sin(radians(degrees)) * length, -std::cos(radians(degrees)) * length};
    };

    // Legs from the root at height 0; a squat pitches the thighs toward the camera and the shins away,
    // which shortens both in the picture, and lets the knees out a little.
    const double thighPitch = radians(78 * p.squat);
    const double shinPitch = radians(40 * p.squat);
    at[root] = {sway + p.shift, 0};
    for (int s = 0; s < 2; ++s) {
        const double side = s == 0 ? 1 : -1;
        const double spread = p.leg[s] + 10 * p.squat;
        const Point hip = add(at[root], side * halfPelvis, 0);
        const Point upper = down(spread, side, thigh * std::cos(thighPitch));
        const Point knee = add(hip, upper.x, upper.y);
        // The shin leaves out the squat's extra spread, so only the thigh swings wider.
        const Point lower = down(p.leg[s] + p.knee[s], side, shin * std::cos(shinPitch));
        at[s == 0 ? leftHip : rightHip] = hip;
        at[s == 0 ? leftKnee : rightKnee] = knee;
        at[s == 0 ? leftAnkle : rightAnkle] = add(knee, lower.x, lower.y);
    }

    // Upper body about the root, tilted by the lean; a squat bends it forward, shortening the spine.
    const double lean = radians(p.lean);
    const auto body = [&](double dx, double dy) {
        // A positive lean carries points above the root toward +x; the hips stay level.
        return Point{at[root].x + dx * std::cos(lean) + dy * std::sin(lean),
            at[root].y - dx * std::sin(lean) + dy * std::cos(lean)};
    };
    const double back = spine * std::cos(radians(30 * p.squat));
    at[neck] = body(0, back);
    at[nose] = body(0, back + 0.13);
    at[leftEye] = body(0.035, back + 0.17);
    at[rightEye] = body(-0.035, back + 0.17);
    at[leftEar] = body(0.075, back + 0.15);
    at[rightEar] = body(-0.075, back + 0.15);
    for (int s = 0; s < 2; ++s) {
        const double side = s == 0 ? 1 : -1;
        const Point shoulder = body(side * halfShoulders, back - 0.02);
        // Arm angles are the body's; the lean turns them with it.
        const Point upper = down(p.arm[s] - side * p.lean, side, upperArm);
        const Point elbow = add(shoulder, upper.x, upper.y);
        const Point fore = down(p.arm[s] + p.elbow[s] - side * p.lean, side, forearm);
        at[s == 0 ? leftShoulder : rightShoulder] = shoulder;
        at[s == 0 ? leftElbow : rightElbow] = elbow;
        at[s == 0 ? leftWrist : rightWrist] = add(elbow, fore.x, fore.y);
    }

    // Stand the lower foot on the floor.
    const double lowest = std::min(at[leftAnkle].y, at[rightAnkle].y);
    for (Point &point : at)
        point.y += ankleHeight + p.lift - lowest;
    return at;
}

QString unifiedJointName(Joint joint)
{
    // Entries follow the order of Joint, which indexes them; jointCount itself is not a valid
    // argument.
    static const char *const names[jointCount] = {"root", "neck_1", "nose", "left_eye_1", "right_eye_1",
        "left_ear_1", "right_ear_1", "left_shoulder_1", "right_shoulder_1", "left_elbow_1", "right_elbow_1",
        "left_wrist_1", "right_wrist_1", "left_hip_1", "right_hip_1", "left_knee_1", "right_knee_1", "left_ankle_1",
        "right_ankle_1"};
    return QLatin1String(names[joint]);
}

} // namespace KeyframedFigure
