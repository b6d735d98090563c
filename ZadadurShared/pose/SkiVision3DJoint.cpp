/*
 * Ties each joint case to its text name and its detector joint through one table. Lookups from a
 * case index the table directly, while the lookup from a name searches it row by row.
 */
#include "pose/SkiVision3DJoint.h"

namespace {
struct SkiJointRow {
    SkiVision3DJoint::Value value;
    const char *name;
    BodyJoint3D bodyJoint;
};

// Row order must match the order of SkiVision3DJoint::Value, because rawValue() and bodyJoint()
// use the case's number as the index: leftHip is 4 and sits in row 4. A row out of place would
// give a case another joint's name and detector joint.
constexpr SkiJointRow kSkiJoints[] = {
    {SkiVision3DJoint::root, "root", BodyJoint3D::root},
    {SkiVision3DJoint::rightHip, "rightHip", BodyJoint3D::rightHip},
    {SkiVision3DJoint::rightKnee, "rightKnee", BodyJoint3D::rightKnee},
    {SkiVision3DJoint::rightAnkle, "rightAnkle", BodyJoint3D::rightAnkle},
    {SkiVision3DJoint::leftHip, "leftHip", BodyJoint3D::leftHip},
    {SkiVision3DJoint::leftKnee, "leftKnee", BodyJoint3D::leftKnee},
    {SkiVision3DJoint::leftAnkle, "leftAnkle", BodyJoint3D::leftAnkle},
    {SkiVision3DJoint::spine, "spine", BodyJoint3D::spine},
    {SkiVision3DJoint::centerShoulder, "centerShoulder", BodyJoint3D::centerShoulder},
    {SkiVision3DJoint::centerHead, "centerHead", BodyJoint3D::centerHead},
    {SkiVision3DJoint::topHead, "topHead", BodyJoint3D::topHead},
    {SkiVision3DJoint::leftShoulder, "leftShoulder", BodyJoint3D::leftShoulder},
    {SkiVision3DJoint::leftElbow, "leftElbow", BodyJoint3D::leftElbow},
    {SkiVision3DJoint::leftWrist, "leftWrist", BodyJoint3D::leftWrist},
    {SkiVision3DJoint::rightShoulder, "rightShoulder", BodyJoint3D::rightShoulder},
    {SkiVision3DJoint::rightElbow, "rightElbow", BodyJoint3D::rightElbow},
    {SkiVision3DJoint::rightWrist, "rightWrist", BodyJoint3D::rightWrist},
};
} // namespace

const std::array<SkiVision3DJoint, 17> &SkiVision3DJoint::allCases()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const std::array<SkiVision3DJoint, 17> cases = [] {
        std::array<SkiVision3DJoint, 17> all{};
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = kSkiJoints[i].value;
        return all;
    }();
    return cases;
}

std::optional<SkiVision3DJoint> SkiVision3DJoint::fromRawValue(const QString &rawValue)
{
    // Searching by name takes the case from the row itself, so this direction does not depend on
    // row order.
    for (const SkiJointRow &row : kSkiJoints) {
        if (rawValue == QLatin1String(row.name))
            return SkiVision3DJoint(row.value);
    }
    return std::nullopt;
}

QString SkiVision3DJoint::rawValue() const
{
    return QLatin1String(kSkiJoints[m_value].name);
}

BodyJoint3D SkiVision3DJoint::bodyJoint() const
{
    return kSkiJoints[m_value].bodyJoint;
}
