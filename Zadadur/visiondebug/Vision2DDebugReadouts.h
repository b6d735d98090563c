#pragma once
// What the 2D diagnostics screen writes about one frame: the header's keypoint count, pose confidence
// and frame rate, and the joint table's rows. Texts are looked up in the language in effect when they
// are built, except the number columns, which are plain C-locale printf so that their widths and signs
// line up in a monospaced font. Pure functions; any thread.
#include "pose/Vision2DDebugFrame.h"

#include <QColor>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

// The confidence from which the page draws a joint; the header counts and the table brightens from it.
inline constexpr float vision2DDrawnJointConfidence = 0.2f;

// Joints of at least the drawing confidence.
int vision2DVisibleKeypointCount(const Vision2DDebugFrame &frame);
// "2D 关键点 12/19".
QString vision2DKeypointText(const Vision2DDebugFrame &frame);
// "置信度 87%": the observation confidence in whole percent.
QString vision2DConfidenceText(const Vision2DDebugFrame &frame);
// "29.8 FPS", not localized.
QString visionFrameRateText(double framesPerSecond);
// A frame with at least one joint.
bool vision2DIsTracking(const std::optional<Vision2DDebugFrame> &frame);

// The joint's short name ("左腕"), looked up.
QString vision2DJointDisplayName(Vision2DDebugJoint joint);

struct Vision2DJointRow
{
    Vision2DDebugJoint joint;
    QString name;
    // "0.500  0.250   87%"; the looked-up "--     --     --" when the frame lacks the joint.
    QString values;
    bool hasValue = false;
    // At least the drawing confidence: the page draws it, the table shows it bright.
    bool isDrawn = false;
    QColor dotColor;

    bool operator==(const Vision2DJointRow &) const = default;
};

// One row per joint, in joint order.
std::vector<Vision2DJointRow> vision2DJointRows(const Vision2DDebugFrame &frame);
// {joint (raw name), name, values, hasValue, isDrawn, dotColor}, what the QML table reads.
QVariantMap toVariantMap(const Vision2DJointRow &row);
