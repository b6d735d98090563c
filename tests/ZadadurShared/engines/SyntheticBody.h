#pragma once
// Synthetic 2D bodies for the body-pose classifiers: a person standing square to the camera, with
// seeded jitter, whose shoulder line can tilt, whose upper body can lower (squat, tuck), whose whole
// body can rise (a jump, e.g. along a parabola) and whose arms can reach across the hip line. Positions
// are screen points: x to the right of the picture, y downward, 0 to 1. The same body is handed out as
// a MarathonBodyControlPose (screen coordinates) or as an EngineVision2DFrame in the frame the Ski
// classifier expects (its screen mapping undone), so every stream reads the same on both.
#include "bodycontrol/MarathonBodyPoseModel.h"
#include "common/EngineVision2DFrame.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <set>

struct ScreenPoint
{
    double x = 0;
    double y = 0;
};

struct SyntheticBody
{
    double hipX = 0.5;
    double hipY = 0.7; // standing hip centre
    double torso = 0.3; // hip y minus shoulder y
    double shoulderWidth = 0.2;
    double hipWidth = 0.12;
    double tiltDegrees = 0; // positive: the shoulder on the screen's right is lower
    double shoulderDrop = 0; // shoulders (and head) lowered
    double hipDrop = 0; // hips lowered
    double lift = 0; // the whole body raised
    // A person facing an unmirrored camera shows the labelled right side on the screen's left; a
    // mirrored picture shows it on the right.
    bool rightSideOnScreenRight = true;
    // Arm joints by screen side; absent ones hang beside the body.
    std::optional<ScreenPoint> screenRightElbow, screenRightWrist, screenLeftElbow, screenLeftWrist;
    float confidence = 0.9f;
    std::map<EngineVision2DJoint, float> confidences{}; // per joint, instead of `confidence`
    std::set<EngineVision2DJoint> hidden{}; // joints the detector did not find

    using J = EngineVision2DJoint;

    // The joints by label, without jitter.
    std::map<J, ScreenPoint> joints() const
    {
        const double shoulderY = hipY - torso + shoulderDrop - lift;
        const double angle = tiltDegrees * std::numbers::pi / 180;
        const double halfX = shoulderWidth / 2 * std::cos(angle);
        const double halfY = shoulderWidth / 2 * std::sin(angle);
        const ScreenPoint screenRightShoulder{hipX + halfX, shoulderY + halfY};
        const ScreenPoint screenLeftShoulder{hipX - halfX, shoulderY - halfY};
        const double hips = hipY + hipDrop - lift;
        const double feet = hipY - lift;
        auto side = [&](bool screenRight, J right, J left) { return screenRight == rightSideOnScreenRight ? right : left; };
        std::map<J, ScreenPoint> points;
        points[J::nose] = {hipX, shoulderY - 0.4 * torso};
        points[J::neck] = {hipX, shoulderY};
        points[J::root] = {hipX, hips};
        for (bool screenRight : {true, false}) {
            const double out = screenRight ? 1 : -1;
            const ScreenPoint shoulder = screenRight ? screenRightShoulder : screenLeftShoulder;
            points[side(screenRight, J::rightShoulder, J::leftShoulder)] = shoulder;
            const auto &elbow = screenRight ? screenRightElbow : screenLeftElbow;
            const auto &wrist = screenRight ? screenRightWrist : screenLeftWrist;
            points[side(screenRight, J::rightElbow, J::leftElbow)]
                = elbow.value_or(ScreenPoint{shoulder.x + out * 0.02, shoulder.y + 0.4 * torso});
            points[side(screenRight, J::rightWrist, J::leftWrist)]
                = wrist.value_or(ScreenPoint{shoulder.x + out * 0.03, shoulder.y + 0.8 * torso});
            points[side(screenRight, J::rightHip, J::leftHip)] = {hipX + out * hipWidth / 2, hips};
            points[side(screenRight, J::rightKnee, J::leftKnee)] = {hipX + out * hipWidth / 2, feet + 0.3 * torso};
            points[side(screenRight, J::rightAnkle, J::leftAnkle)] = {hipX + out * hipWidth / 2, feet + 0.6 * torso};
        }
        for (J joint : hidden)
            points.erase(joint);
        return points;
    }

    float confidenceOf(J joint) const
    {
        const auto found = confidences.find(joint);
        return found == confidences.end() ? confidence : found->second;
    }
};

// The rise of a hip thrown up at `takeOff` for `flight` seconds to `peak`: a parabola, 0 outside.
inline double parabolicLift(double time, double takeOff, double flight, double peak)
{
    const double s = (time - takeOff) / flight;
    return s <= 0 || s >= 1 ? 0 : 4 * peak * s * (1 - s);
}

// Hands out bodies with seeded jitter: every call draws new jitter, the same seed the same sequence.
class SyntheticPoseStream
{
public:
    explicit SyntheticPoseStream(std::uint64_t seed, double jitter = 0.001) : m_random(seed), m_jitter(jitter) {}

    // Screen coordinates, labelled joints; confidences from the body.
    MarathonBodyControlPose pose(const SyntheticBody &body)
    {
        using J = EngineVision2DJoint;
        MarathonBodyControlPose pose;
        const std::pair<J, std::optional<MarathonBodyControlPoint> MarathonBodyControlPose::*> fields[] = {
            {J::leftShoulder, &MarathonBodyControlPose::leftShoulder},
            {J::rightShoulder, &MarathonBodyControlPose::rightShoulder},
            {J::leftWrist, &MarathonBodyControlPose::leftWrist},
            {J::rightWrist, &MarathonBodyControlPose::rightWrist},
            {J::leftHip, &MarathonBodyControlPose::leftHip},
            {J::rightHip, &MarathonBodyControlPose::rightHip},
            {J::leftKnee, &MarathonBodyControlPose::leftKnee},
            {J::rightKnee, &MarathonBodyControlPose::rightKnee},
            {J::leftAnkle, &MarathonBodyControlPose::leftAnkle},
            {J::rightAnkle, &MarathonBodyControlPose::rightAnkle},
        };
        const std::map<J, ScreenPoint> joints = jittered(body);
        for (const auto &[joint, field] : fields) {
            if (const auto found = joints.find(joint); found != joints.end())
                pose.*field = MarathonBodyControlPoint{found->second.x, found->second.y, body.confidenceOf(joint)};
        }
        return pose;
    }

    // The Ski classifier's input: screen x = (mirrored ? y : 1 - y), screen y = 1 - x, undone.
    EngineVision2DFrame frame(const SyntheticBody &body, bool isMirrored = false)
    {
        EngineVision2DFrame frame;
        frame.isMirrored = isMirrored;
        for (const auto &[joint, point] : jittered(body))
            frame.points[joint] = {1 - point.y, isMirrored ? point.x : 1 - point.x, body.confidenceOf(joint)};
        return frame;
    }

private:
    std::map<EngineVision2DJoint, ScreenPoint> jittered(const SyntheticBody &body)
    {
        std::map<EngineVision2DJoint, ScreenPoint> joints = body.joints();
        for (auto &[joint, point] : joints) {
            point.x += m_jitter * uniform();
            point.y += m_jitter * uniform();
        }
        return joints;
    }

    // -1 to 1 from the raw engine output: std distributions differ between standard libraries.
    double uniform() { return double(m_random() >> 11) * 0x1.0p-53 * 2 - 1; }

    std::mt19937_64 m_random;
    double m_jitter;
};
