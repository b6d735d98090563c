/*
 * Turns one classifier result and its diagnostics into the strings of the ski controls panel.
 * skiControlsReadout gathers the decision line, chips, conditions, offsets and midline note from
 * the builders above it, and toVariantMap then reshapes that struct for QML. Nothing is kept
 * between calls, so a readout must be built again after a language change. The decision line reads
 * the body and direction fields, while the crouch and turn chips ask the held actions, so line and
 * chips can differ for the same result.
 */
#include "visiondebug/Vision2DSkiControlsTexts.h"

#include "localization/Localized.h"
#include "visiondebug/Vision2DDebugReadouts.h"

#include <QVariantList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// "左转"/"右转" alone are the Starship head's turns; here they are the skier's.
const QString skiTurn = u"ski turn"_s;

// The engines name the joints in the frames' order.
QString jointName(EngineVision2DJoint joint)
{
    // The value is cast straight from one joint list to the other, so both must keep the same
    // order; a joint inserted in only one would shift the names after it.
    return vision2DJointDisplayName(Vision2DDebugJoint(Vision2DDebugJoint::Value(joint)));
}
} // namespace

QString skiDecisionLine(const SkiControlAction &action, const SkiBody2DControlDiagnostics &evidence)
{
    if (!action)
        return localized(u"等待姿态输入"_s);
    // These two body actions return before the evidence flags are looked at; the others go on to
    // the turn checks.
    switch (action->bodyAction) {
    case MarathonBodyAction::calibrating:
        // The count is capped at the total: 23 samples still read 20/20.
        return localizedFormat(u"自然站立，校准中 %d/20"_s, std::min(evidence.calibrationSamples, 20));
    case MarathonBodyAction::noPose:
        return localized(evidence.isCalibrated ? u"身体位置暂不可用，转向已释放"_s : u"请自然站立，露出肩部和髋部完成校准"_s);
    default:
        break;
    }
    // A conflict is tested before a pending confirmation, and either one hides a jump or squat
    // that the same action carries.
    if (evidence.isConflictingTurn)
        return localized(u"双向同时越线，转向回中"_s);
    if (evidence.isConfirmingTurn)
        return localized(u"已越线，等待持续确认"_s);
    // A body action and a direction can come together: jumping with moveLeft gives "跳跃 · 左转", body
    // part first.
    QStringList parts;
    if (action->bodyAction == MarathonBodyAction::jumping)
        parts << localized(u"跳跃"_s);
    if (action->bodyAction == MarathonBodyAction::squatting)
        parts << localized(u"下蹲"_s);
    if (action->directionAction == MarathonDirectionAction::moveLeft)
        parts << localized(u"左转"_s, skiTurn);
    if (action->directionAction == MarathonDirectionAction::moveRight)
        parts << localized(u"右转"_s, skiTurn);
    return parts.isEmpty() ? localized(u"居中 / 无动作"_s) : parts.join(u" · "_s);
}

std::array<SkiActionChip, 4> skiActionChips(const SkiControlAction &action)
{
    // The && stops before the dereference, so without an action all four chips are inactive.
    const auto active = [&](auto &&test) { return action && test(*action); };
    return {{
        {localized(u"跳跃"_s), u"arrow.up"_s, active([](const MarathonBodyPoseActionFrame &frame) {
             // Either sign is enough: the jumping pose, or a frame that triggers the jump in
             // another pose.
             return frame.bodyAction == MarathonBodyAction::jumping || frame.triggeredAction == MarathonRunnerAction::jump;
         })},
        {localized(u"下蹲"_s), u"arrow.down"_s, active([](const MarathonBodyPoseActionFrame &frame) {
             return frame.holds(MarathonRunnerAction::crouch);
         })},
        {localized(u"左转"_s, skiTurn), u"arrow.left"_s, active([](const MarathonBodyPoseActionFrame &frame) {
             return frame.holds(MarathonRunnerAction::turnLeft);
         })},
        {localized(u"右转"_s, skiTurn), u"arrow.right"_s, active([](const MarathonBodyPoseActionFrame &frame) {
             return frame.holds(MarathonRunnerAction::turnRight);
         })},
    }};
}

QString skiCrossingText(EngineVision2DJoint joint, std::optional<bool> isAcross,
                        const SkiBody2DControlDiagnostics &evidence)
{
    const QString name = jointName(joint);
    // No value means the crossing could not be judged, which is different from false; it returns
    // before a suffix is added.
    if (!isAcross)
        return localizedFormat(u"%@不可用"_s, name);
    QString text = localizedFormat(*isAcross ? u"%@已越线"_s : u"%@未越线"_s, name);
    // A joint found in both sets is marked as estimated only.
    if (evidence.estimatedJoints.contains(joint))
        text += localized(u"（估算）"_s);
    else if (evidence.lowConfidenceJoints.contains(joint))
        text += localized(u"（低置信）"_s);
    return text;
}

QString skiOffsetText(EngineVision2DJoint joint, const std::optional<MarathonBodyControlPoint> &point,
                      std::optional<double> hipCenterX)
{
    if (!point || !hipCenterX)
        return jointName(joint) + u" ΔX —"_s;
    // Joint minus midline: a point at 0.625 with the hip centre at 0.5 gives +0.125, so a positive
    // offset lies to the right of the midline.
    return jointName(joint) + QString::asprintf(" ΔX %+.3f", point->x - *hipCenterX);
}

QString skiMidlineLabel(std::optional<SkiBody2DHipCenterSource> source)
{
    if (!source)
        return localized(u"中线：等待定位"_s);
    switch (*source) {
    case SkiBody2DHipCenterSource::hips:
        return localized(u"中线：双髋"_s);
    case SkiBody2DHipCenterSource::root:
        return localized(u"中线：骨盆关键点"_s);
    case SkiBody2DHipCenterSource::singleHip:
        return localized(u"中线：单侧髋部推算"_s);
    case SkiBody2DHipCenterSource::recent:
        return localized(u"中线：短时追踪估算"_s);
    }
    // Reached only by a value outside the four named sources; it reads like no source.
    return localized(u"中线：等待定位"_s);
}

QString skiMidlineNote(std::optional<SkiBody2DHipCenterSource> source)
{
    // The percentages and the 0.3 seconds are literal text, so they do not follow a change of the
    // classifier's thresholds. Each %% prints one percent sign.
    return localizedFormat(u"%@ · 转向使用 ≥ 20%% 的连续稳定点；肘腕估算最多 0.3 秒 · 校准和跳跃使用 ≥ 50%% 的实测点"_s,
                           skiMidlineLabel(source));
}

SkiControlsReadout skiControlsReadout(const SkiControlAction &action, const SkiBody2DControlDiagnostics &evidence)
{
    using Joint = EngineVision2DJoint;
    // The title comes in untranslated and is looked up here, so callers must pass the source text.
    const auto condition = [&](const QString &title, Joint elbow, std::optional<bool> elbowAcross, Joint wrist,
                               std::optional<bool> wristAcross) {
        return localizedFormat(u"%@：%@ · %@"_s, localized(title), skiCrossingText(elbow, elbowAcross, evidence),
                               skiCrossingText(wrist, wristAcross, evidence));
    };
    const auto offsets = [&](Joint elbow, const std::optional<MarathonBodyControlPoint> &elbowPoint, Joint wrist,
                             const std::optional<MarathonBodyControlPoint> &wristPoint) {
        return skiOffsetText(elbow, elbowPoint, evidence.hipCenterX) + u" · "_s
             + skiOffsetText(wrist, wristPoint, evidence.hipCenterX);
    };
    // The initializers follow the member order of SkiControlsReadout. Most are strings, so two
    // swapped entries would still compile and show under the wrong heading.
    return {
        skiDecisionLine(action, evidence),
        skiActionChips(action),
        condition(u"左转条件"_s, Joint::rightElbow, evidence.leftTurnElbowAcross, Joint::rightWrist,
                  evidence.leftTurnWristAcross),
        offsets(Joint::rightElbow, evidence.rightElbow, Joint::rightWrist, evidence.rightWrist),
        condition(u"右转条件"_s, Joint::leftElbow, evidence.rightTurnElbowAcross, Joint::leftWrist,
                  evidence.rightTurnWristAcross),
        offsets(Joint::leftElbow, evidence.leftElbow, Joint::leftWrist, evidence.leftWrist),
        skiMidlineNote(evidence.hipCenterSource),
    };
}

QVariantMap toVariantMap(const SkiControlsReadout &readout)
{
    QVariantList chips;
    for (const SkiActionChip &chip : readout.chips)
        chips.append(QVariantMap{{u"title"_s, chip.title}, {u"symbolName"_s, chip.symbolName}, {u"isActive"_s, chip.isActive}});
    return {
        {u"decisionLine"_s, readout.decisionLine},
        {u"chips"_s, chips},
        {u"leftTurnCondition"_s, readout.leftTurnCondition},
        {u"leftTurnOffsets"_s, readout.leftTurnOffsets},
        {u"rightTurnCondition"_s, readout.rightTurnCondition},
        {u"rightTurnOffsets"_s, readout.rightTurnOffsets},
        {u"midlineNote"_s, readout.midlineNote},
    };
}
