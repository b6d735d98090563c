/*
 * Turns one pose frame into the texts and table rows of the diagnostics screen. The header count
 * and the rows' drawn flag test against the same confidence constant, so the two agree on which
 * joints count. Rows are built for the full joint list, not only for the joints in the frame, so
 * the table keeps its length while joints come and go.
 */
#include "visiondebug/Vision2DDebugReadouts.h"

#include "localization/Localized.h"
#include "visiondebug/VisionSkeletonPalette.h"

#include <array>

using namespace Qt::StringLiterals;

int vision2DVisibleKeypointCount(const Vision2DDebugFrame &frame)
{
    int count = 0;
    for (const auto &[joint, point] : frame.points) {
        // The limit itself counts: 0.2 is in, 0.19 is out, and a NaN confidence fails the
        // comparison.
        if (point.confidence >= vision2DDrawnJointConfidence)
            ++count;
    }
    return count;
}

QString vision2DKeypointText(const Vision2DDebugFrame &frame)
{
    return localizedFormat(u"2D 关键点 %d/%d"_s, vision2DVisibleKeypointCount(frame),
                           int(Vision2DDebugJoint::allCases().size()));
}

QString vision2DConfidenceText(const Vision2DDebugFrame &frame)
{
    return localizedFormat(u"置信度 %.0f%%"_s, double(frame.observationConfidence) * 100);
}

QString visionFrameRateText(double framesPerSecond)
{
    return QString::asprintf("%.1f FPS", framesPerSecond);
}

bool vision2DIsTracking(const std::optional<Vision2DDebugFrame> &frame)
{
    return frame && !frame->points.empty();
}

QString vision2DJointDisplayName(Vision2DDebugJoint joint)
{
    // Indexed by the joint's enum value, so this order must follow the enum; at() throws for 19 or
    // more. The static array holds lookup keys, and translating on each call lets a language
    // switch take effect.
    static const std::array<QString, 19> names{
        u"骨盆"_s, u"颈部"_s, u"鼻尖"_s, u"左眼"_s, u"右眼"_s, u"左耳"_s, u"右耳"_s, u"左肩"_s, u"右肩"_s, u"左肘"_s,
        u"右肘"_s, u"左腕"_s, u"右腕"_s, u"左髋"_s, u"右髋"_s, u"左膝"_s, u"右膝"_s, u"左踝"_s, u"右踝"_s,
    };
    return localized(names.at(size_t(Vision2DDebugJoint::Value(joint))));
}

std::vector<Vision2DJointRow> vision2DJointRows(const Vision2DDebugFrame &frame)
{
    std::vector<Vision2DJointRow> rows;
    const QString missing = localized(u"--     --     --"_s);
    for (const Vision2DDebugJoint joint : Vision2DDebugJoint::allCases()) {
        // Starts as the row of a missing joint; the branch below overwrites it when the frame has
        // the joint.
        Vision2DJointRow row{joint, vision2DJointDisplayName(joint), missing, false, false,
                             VisionSkeletonPalette::jointColor(joint.rawValue())};
        if (const auto point = frame.points.find(joint); point != frame.points.end()) {
            const Vision2DDebugPoint &value = point->second;
            row.values = QString::asprintf("%.3f  %.3f  %3.0f%%", value.location.x(), value.location.y(),
                                           double(value.confidence) * 100);
            row.hasValue = true;
            // A weak joint keeps its numbers: confidence 0.1 gives hasValue true, "10%" and
            // isDrawn false.
            row.isDrawn = value.confidence >= vision2DDrawnJointConfidence;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

QVariantMap toVariantMap(const Vision2DJointRow &row)
{
    return {{u"joint"_s, row.joint.rawValue()}, {u"name"_s, row.name},         {u"values"_s, row.values},
            {u"hasValue"_s, row.hasValue},      {u"isDrawn"_s, row.isDrawn}, {u"dotColor"_s, row.dotColor}};
}
