#pragma once
// What the ski controls panel of the 2D diagnostics screen writes about the ski classifier's latest
// result and its evidence: the decision line, the four action chips, the arm-crossing evidence of the
// two turn conditions with each arm joint's horizontal offset from the body midline, and where the
// midline comes from. A left turn is evidenced by the right arm reaching across the body, a right turn
// by the left arm. Offsets are in the classifier's screen values (x to the right of the picture shown).
//
// Texts are looked up in the language in effect when they are built; the ΔX offsets are plain C-locale
// printf (sign always shown, three decimals). Pure functions; any thread.
#include "bodycontrol/MarathonBodyPoseModel.h"
#include "bodycontrol/SkiBody2DActionClassifier.h"

#include <QString>
#include <QVariantMap>

#include <array>
#include <optional>

using SkiControlAction = std::optional<MarathonBodyPoseActionFrame>;

// The first rule that applies: waiting, calibrating n/20, no pose, a conflict, a turn waiting for
// confirmation, else the body and direction actions joined by " · " ("居中 / 无动作" for none).
QString skiDecisionLine(const SkiControlAction &action, const SkiBody2DControlDiagnostics &evidence);

struct SkiActionChip
{
    QString title;
    QString symbolName;
    bool isActive = false;

    bool operator==(const SkiActionChip &) const = default;
};

// Jump, crouch, left turn, right turn. The turn chips follow the held actions, not the direction line.
std::array<SkiActionChip, 4> skiActionChips(const SkiControlAction &action);

// "右肘已越线（估算）", "右腕未越线", "左肘不可用".
QString skiCrossingText(EngineVision2DJoint joint, std::optional<bool> isAcross,
                        const SkiBody2DControlDiagnostics &evidence);
// "右腕 ΔX +0.125", or "右腕 ΔX —" without the point or the midline.
QString skiOffsetText(EngineVision2DJoint joint, const std::optional<MarathonBodyControlPoint> &point,
                      std::optional<double> hipCenterX);
// "中线：双髋" … "中线：等待定位".
QString skiMidlineLabel(std::optional<SkiBody2DHipCenterSource> source);
// The midline label followed by the thresholds the classifier works with.
QString skiMidlineNote(std::optional<SkiBody2DHipCenterSource> source);

struct SkiControlsReadout
{
    QString decisionLine;
    std::array<SkiActionChip, 4> chips;
    QString leftTurnCondition;  // "左转条件：" and the right arm's crossings
    QString leftTurnOffsets;    // the right arm's offsets
    QString rightTurnCondition; // "右转条件：" and the left arm's crossings
    QString rightTurnOffsets;
    QString midlineNote;

    bool operator==(const SkiControlsReadout &) const = default;
};

SkiControlsReadout skiControlsReadout(const SkiControlAction &action, const SkiBody2DControlDiagnostics &evidence);
// {decisionLine, chips: [{title, symbolName, isActive}], leftTurnCondition, leftTurnOffsets,
// rightTurnCondition, rightTurnOffsets, midlineNote}, what the QML panel reads.
QVariantMap toVariantMap(const SkiControlsReadout &readout);
