#pragma once
// One 2D body frame as the engines see it: the framework's Vision2DDebugFrame without Qt, holding only
// what the classifiers read (the points by joint and whether the picture shown is mirrored). The joints
// are the nineteen cases of Vision2DDebugJoint, in its order. Locations are normalized 0 to 1 in the
// frame the consuming classifier documents; engineadapters/EngineAdapters.h makes them from our frames.
// Plain values; any thread.
#include <cstddef>
#include <cstdint>
#include <map>

enum class EngineVision2DJoint : std::uint8_t {
    root,
    neck,
    nose,
    leftEye,
    rightEye,
    leftEar,
    rightEar,
    leftShoulder,
    rightShoulder,
    leftElbow,
    rightElbow,
    leftWrist,
    rightWrist,
    leftHip,
    rightHip,
    leftKnee,
    rightKnee,
    leftAnkle,
    rightAnkle,
};

inline constexpr std::size_t engineVision2DJointCount = 19;

struct EngineVision2DPoint
{
    double x = 0;
    double y = 0;
    float confidence = 0;

    bool operator==(const EngineVision2DPoint &) const = default;
};

struct EngineVision2DFrame
{
    std::map<EngineVision2DJoint, EngineVision2DPoint> points; // a joint not found is absent
    bool isMirrored = false;

    bool operator==(const EngineVision2DFrame &) const = default;
};
