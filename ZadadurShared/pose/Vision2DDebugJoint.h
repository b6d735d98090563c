#pragma once
// The nineteen joints of a 2D body pose as the diagnostic frames name them; each stands for the body
// detector's joint of the same name (ZadadurPlatform/vision BodyJoint2D). The raw value is the case
// name. A plain value.
#include <QString>
#include <array>
#include <optional>

#include "vision/VisionRequests.h"

class Vision2DDebugJoint
{
public:
    enum Value {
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

    constexpr Vision2DDebugJoint(Value value = root) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    static const std::array<Vision2DDebugJoint, 19> &allCases();
    static std::optional<Vision2DDebugJoint> fromRawValue(const QString &rawValue);
    QString rawValue() const;

    BodyJoint2D bodyJoint() const;
    static Vision2DDebugJoint fromBodyJoint(BodyJoint2D joint);

private:
    Value m_value;
};
