/*
 * One constant table ties each joint to its text name and to the detector's joint, and the
 * conversions all read it. Going from a joint to its name or detector joint indexes the table by
 * enum value, while the opposite directions search it row by row.
 */
#include "pose/Vision2DDebugJoint.h"

namespace {
struct DebugJointRow {
    Vision2DDebugJoint::Value value;
    const char *name;
    BodyJoint2D bodyJoint;
};

// Row i must describe the enumerator with value i: leftWrist is 11, so it has to be the twelfth
// row. Reordering rows compiles but returns wrong names and joints. A new joint needs the enum,
// this table and the array size of 19 changed together.
constexpr DebugJointRow kDebugJoints[] = {
    {Vision2DDebugJoint::root, "root", BodyJoint2D::root},
    {Vision2DDebugJoint::neck, "neck", BodyJoint2D::neck},
    {Vision2DDebugJoint::nose, "nose", BodyJoint2D::nose},
    {Vision2DDebugJoint::leftEye, "leftEye", BodyJoint2D::leftEye},
    {Vision2DDebugJoint::rightEye, "rightEye", BodyJoint2D::rightEye},
    {Vision2DDebugJoint::leftEar, "leftEar", BodyJoint2D::leftEar},
    {Vision2DDebugJoint::rightEar, "rightEar", BodyJoint2D::rightEar},
    {Vision2DDebugJoint::leftShoulder, "leftShoulder", BodyJoint2D::leftShoulder},
    {Vision2DDebugJoint::rightShoulder, "rightShoulder", BodyJoint2D::rightShoulder},
    {Vision2DDebugJoint::leftElbow, "leftElbow", BodyJoint2D::leftElbow},
    {Vision2DDebugJoint::rightElbow, "rightElbow", BodyJoint2D::rightElbow},
    {Vision2DDebugJoint::leftWrist, "leftWrist", BodyJoint2D::leftWrist},
    {Vision2DDebugJoint::rightWrist, "rightWrist", BodyJoint2D::rightWrist},
    {Vision2DDebugJoint::leftHip, "leftHip", BodyJoint2D::leftHip},
    {Vision2DDebugJoint::rightHip, "rightHip", BodyJoint2D::rightHip},
    {Vision2DDebugJoint::leftKnee, "leftKnee", BodyJoint2D::leftKnee},
    {Vision2DDebugJoint::rightKnee, "rightKnee", BodyJoint2D::rightKnee},
    {Vision2DDebugJoint::leftAnkle, "leftAnkle", BodyJoint2D::leftAnkle},
    {Vision2DDebugJoint::rightAnkle, "rightAnkle", BodyJoint2D::rightAnkle},
};
} // namespace

const std::array<Vision2DDebugJoint, 19> &Vision2DDebugJoint::allCases()
{
    // Filled on the first call; C++ guarantees that a local static is initialized once even when
    // several threads arrive together.
    static const std::array<Vision2DDebugJoint, 19> cases = [] {
        std::array<Vision2DDebugJoint, 19> all{};
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = kDebugJoints[i].value;
        return all;
    }();
    return cases;
}

std::optional<Vision2DDebugJoint> Vision2DDebugJoint::fromRawValue(const QString &rawValue)
{
    for (const DebugJointRow &row : kDebugJoints) {
        // The match is exact and case-sensitive, so "leftwrist" finds nothing.
        if (rawValue == QLatin1String(row.name))
            return Vision2DDebugJoint(row.value);
    }
    return std::nullopt;
}

QString Vision2DDebugJoint::rawValue() const
{
    return QLatin1String(kDebugJoints[m_value].name);
}

BodyJoint2D Vision2DDebugJoint::bodyJoint() const
{
    return kDebugJoints[m_value].bodyJoint;
}

Vision2DDebugJoint Vision2DDebugJoint::fromBodyJoint(BodyJoint2D joint)
{
    for (const DebugJointRow &row : kDebugJoints) {
        if (row.bodyJoint == joint)
            return row.value;
    }
    // A detector joint without a row also maps to root, so a root result does not prove that root
    // was passed in.
    return root;
}
