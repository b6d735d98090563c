#pragma once
// The seventeen joints of a 3D body pose, named as the 3D body detector names them
// (ZadadurPlatform/vision BodyJoint3D). The raw value is the case name. A plain value.
#include <QString>
#include <array>
#include <optional>

#include "vision/VisionRequests.h"

class SkiVision3DJoint
{
public:
    enum Value {
        root,
        rightHip,
        rightKnee,
        rightAnkle,
        leftHip,
        leftKnee,
        leftAnkle,
        spine,
        centerShoulder,
        centerHead,
        topHead,
        leftShoulder,
        leftElbow,
        leftWrist,
        rightShoulder,
        rightElbow,
        rightWrist,
    };

    constexpr SkiVision3DJoint(Value value = root) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    // In declaration order: root first, rightWrist last.
    static const std::array<SkiVision3DJoint, 17> &allCases();
    // Exactly one of the case names, case-sensitively.
    static std::optional<SkiVision3DJoint> fromRawValue(const QString &rawValue);
    QString rawValue() const;
    // The detector's joint this case stands for.
    BodyJoint3D bodyJoint() const;

private:
    Value m_value;
};

// How the body height of a frame was obtained.
enum class SkiVision3DHeightEstimation { reference, measured };
