#pragma once
// What the 3D diagnostics screen writes about one frame: the header's keypoint count and pose
// confidence, the framing badge, the pelvis distance and the joint table's rows. Texts are looked up in
// the language in effect when they are built, except the number columns, which are plain C-locale printf
// (the space flag keeps a sign column) so that their widths and signs line up in a monospaced font.
// Pure functions; any thread.
#include "pose/SkiVision3DFrame.h"
#include "visiondebug/Vision3DDebugWebBridge.h"

#include <QColor>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

// "3D 关键点 17/17": every joint the frame holds, of all seventeen.
QString vision3DKeypointText(const SkiVision3DFrame &frame);
// "置信度 88%": the observation confidence in whole percent.
QString vision3DConfidenceText(const SkiVision3DFrame &frame);

// The framing badge: its text, looked up, and its colour (before the badge's own opacity).
struct Vision3DFramingBadge
{
    QString text;
    QColor color;
};
Vision3DFramingBadge vision3DFramingBadge(Vision3DFramingStatus status);

// "1.30 m": the camera-relative pelvis's distance from the camera; none without a finite pelvis.
std::optional<QString> vision3DPelvisDistanceText(const SkiVision3DFrame &frame);

// The joint's short name ("左腕"), looked up.
QString vision3DJointDisplayName(SkiVision3DJoint joint);

struct Vision3DJointRow
{
    SkiVision3DJoint joint;
    QString name;
    // " 0.05  -1.20   0.00"; the looked-up "--     --     --" when the frame lacks the joint.
    QString values;
    bool hasValue = false;
    QColor dotColor;

    bool operator==(const Vision3DJointRow &) const = default;
};

// One row per joint, in joint order.
std::vector<Vision3DJointRow> vision3DJointRows(const SkiVision3DFrame &frame);
// {joint (raw name), name, values, hasValue, isDrawn (= hasValue), dotColor}, what the QML table reads.
QVariantMap toVariantMap(const Vision3DJointRow &row);
