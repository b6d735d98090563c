/*
 * Formats one 3D frame as header texts, a framing badge, a pelvis distance and the rows of the
 * joint table. Everything is computed from the arguments and the current language, so callers
 * build the texts again when either changes. Rows are made as structs first and turned into QML
 * maps one at a time by toVariantMap.
 */
#include "visiondebug/Vision3DDebugReadouts.h"

#include "localization/Localized.h"
#include "visiondebug/VisionSkeletonPalette.h"

#include <array>

using namespace Qt::StringLiterals;

QString vision3DKeypointText(const SkiVision3DFrame &frame)
{
    return localizedFormat(u"3D 关键点 %d/%d"_s, int(frame.joints3D.size()), int(SkiVision3DJoint::allCases().size()));
}

QString vision3DConfidenceText(const SkiVision3DFrame &frame)
{
    // The confidence is a fraction: 0.876 becomes 87.6 and prints as 88%.
    return localizedFormat(u"置信度 %.0f%%"_s, double(frame.observationConfidence) * 100);
}

Vision3DFramingBadge vision3DFramingBadge(Vision3DFramingStatus status)
{
    switch (status) {
    case Vision3DFramingStatus::fullBody:
        return {localized(u"全身已进入安全区域"_s), QColor(0x34, 0xc7, 0x59)};
    case Vision3DFramingStatus::edgeRisk:
        return {localized(u"四肢接近或超出画面边缘"_s), QColor(0xff, 0x95, 0x00)};
    case Vision3DFramingStatus::unavailable:
        break;
    }
    // The unavailable status leaves the switch and gets this grey badge, as would a value outside
    // the enum.
    return {localized(u"无法检查全身入镜状态"_s), QColor(0x8e, 0x8e, 0x93)};
}

std::optional<QString> vision3DPelvisDistanceText(const SkiVision3DFrame &frame)
{
    const auto root = frame.cameraRelativeJoints3D.find(SkiVision3DJoint::root);
    if (root == frame.cameraRelativeJoints3D.end() || !root->second.isFinite())
        return std::nullopt;
    // The length of the vector from the camera: (0.3, 0.4, 1.2) gives "1.30 m".
    return QString::asprintf("%.2f m", root->second.length());
}

QString vision3DJointDisplayName(SkiVision3DJoint joint)
{
    // Indexed by the joint's value, so the order must match SkiVision3DJoint; at() throws for a
    // value past the last name. The array holds source texts, and the lookup on return follows the
    // current language.
    static const std::array<QString, 17> names{
        u"骨盆"_s, u"右髋"_s, u"右膝"_s,   u"右踝"_s,   u"左髋"_s, u"左膝"_s, u"左踝"_s, u"脊柱"_s, u"肩中心"_s,
        u"头中心"_s, u"头顶"_s, u"左肩"_s, u"左肘"_s, u"左腕"_s, u"右肩"_s, u"右肘"_s, u"右腕"_s,
    };
    return localized(names.at(size_t(SkiVision3DJoint::Value(joint))));
}

std::vector<Vision3DJointRow> vision3DJointRows(const SkiVision3DFrame &frame)
{
    std::vector<Vision3DJointRow> rows;
    const QString missing = localized(u"--     --     --"_s);
    // Walking the full joint list instead of the frame's map keeps the table's length and order
    // steady when joints are missing.
    for (const SkiVision3DJoint joint : SkiVision3DJoint::allCases()) {
        Vision3DJointRow row{joint, vision3DJointDisplayName(joint), missing, false,
                             VisionSkeletonPalette::jointColor(joint.rawValue())};
        if (const auto position = frame.joints3D.find(joint); position != frame.joints3D.end()) {
            const Vector3d &value = position->second;
            row.values = QString::asprintf("% .2f  % .2f  % .2f", value.x, value.y, value.z);
            row.hasValue = true;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

QVariantMap toVariantMap(const Vision3DJointRow &row)
{
    return {{u"joint"_s, row.joint.rawValue()}, {u"name"_s, row.name},           {u"values"_s, row.values},
            {u"hasValue"_s, row.hasValue},      {u"isDrawn"_s, row.hasValue}, {u"dotColor"_s, row.dotColor}};
}
