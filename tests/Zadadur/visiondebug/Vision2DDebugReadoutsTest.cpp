// What the 2D diagnostics screen writes: the header read-outs, the joint table's rows and the ski
// controls panel's decision line, chips, evidence and midline note, as tables of cases.
#include "localization/LocalizationManager.h"
#include "visiondebug/Vision2DDebugReadouts.h"
#include "visiondebug/Vision2DSkiControlsTexts.h"
#include "visiondebug/VisionSkeletonPalette.h"

#include <gtest/gtest.h>

namespace {

using Joint = Vision2DDebugJoint;
using EngineJoint = EngineVision2DJoint;

// The tests build plain frames and evidence structs, call the read-out functions on them directly
// and compare the exact text that comes back. The one shared state is the language of the
// LocalizationManager singleton: SetUp puts it back to simplified Chinese before each test, so a
// test that ends in English does not change what the next one reads.
class Vision2DDebugReadoutsTest : public ::testing::Test
{
protected:
    void SetUp() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }
};

// The four inputs are independent of each other: a squatting body does not add a held crouch, and
// a left direction does not add a held left turn. The tables below depend on this to show which of
// the fields a text or chip reads.
MarathonBodyPoseActionFrame action(MarathonBodyAction body, MarathonDirectionAction direction = MarathonDirectionAction::keepMiddle,
                                   std::optional<MarathonRunnerAction> triggered = {},
                                   std::vector<MarathonRunnerAction> continuous = {})
{
    MarathonBodyPoseActionFrame frame;
    frame.bodyAction = body;
    frame.directionAction = direction;
    frame.triggeredAction = triggered;
    frame.continuousActions = std::move(continuous);
    return frame;
}

TEST_F(Vision2DDebugReadoutsTest, HeaderReadoutsCountDrawnJointsAndFormatConfidenceAndFrameRate)
{
    // A default frame has no points, so it counts 0 of 19 and is not tracking even with an
    // observation confidence of 0.873. Tracking therefore follows the joints, and no frame at all
    // gives the same answer as an empty one.
    Vision2DDebugFrame frame;
    frame.observationConfidence = 0.873f;
    EXPECT_EQ(vision2DKeypointText(frame), "2D 关键点 0/19");
    EXPECT_FALSE(vision2DIsTracking(frame));
    EXPECT_FALSE(vision2DIsTracking(std::nullopt));

    // Twelve joints at 0.2 or more (one exactly at 0.2), seven below.
    for (size_t i = 0; i < Joint::allCases().size(); ++i)
        frame.points[Joint::allCases()[i]] = {{0.5, 0.5}, i < 11 ? 0.9f : i == 11 ? 0.2f : 0.19f};
    // Eleven joints at 0.9 plus the one exactly at 0.2 make 12, so the limit is inclusive; the
    // seven at 0.19 are present in the map but not counted.
    EXPECT_EQ(vision2DVisibleKeypointCount(frame), 12);
    EXPECT_EQ(vision2DKeypointText(frame), "2D 关键点 12/19");
    EXPECT_TRUE(vision2DIsTracking(frame));
    EXPECT_EQ(vision2DConfidenceText(frame), "置信度 87%");
    // One decimal is kept, so 29.84 shows as 29.8, and a rate of zero still prints its decimal.
    EXPECT_EQ(visionFrameRateText(29.84), "29.8 FPS");
    EXPECT_EQ(visionFrameRateText(0), "0.0 FPS");

    // The same frame is read again after the switch: its texts are looked up on the call, and
    // nothing translated is stored in the frame.
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    EXPECT_EQ(vision2DKeypointText(frame), "2D keypoints 12/19");
    EXPECT_EQ(vision2DConfidenceText(frame), "Confidence 87%");
}

TEST_F(Vision2DDebugReadoutsTest, JointRowsShowValuesBrightFromTheDrawingConfidenceAndDashesForMissingJoints)
{
    Vision2DDebugFrame empty;
    const std::vector<Vision2DJointRow> emptyRows = vision2DJointRows(empty);
    // A frame without joints still gives one row per joint, in the order of Joint::allCases().
    // Code that picks a row with size_t(Joint::x) depends on that order. The check is an ASSERT
    // because the loop below indexes the 19 names by row number.
    ASSERT_EQ(emptyRows.size(), 19u);
    const QStringList names{"骨盆", "颈部", "鼻尖", "左眼", "右眼", "左耳", "右耳", "左肩", "右肩", "左肘",
                            "右肘", "左腕", "右腕", "左髋", "右髋", "左膝", "右膝", "左踝", "右踝"};
    for (size_t i = 0; i < emptyRows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(emptyRows[i].joint, Joint::allCases()[i]);
        EXPECT_EQ(emptyRows[i].name, names[qsizetype(i)]);
        // The dashes start at the same columns as numbers would: "0.500  " and "--     " are both
        // seven characters wide, so rows with and without values line up in a fixed-width font.
        EXPECT_EQ(emptyRows[i].values, "--     --     --");
        EXPECT_FALSE(emptyRows[i].hasValue);
        EXPECT_FALSE(emptyRows[i].isDrawn);
    }

    struct Case
    {
        float confidence;
        QString values;
        bool isDrawn;
    };
    // Having a value and being drawn are separate facts: 0.05 prints its numbers but is not drawn,
    // while 0.2 lies on the limit and is. The percentage is padded to three digits, so 5, 87 and
    // 100 end in the same column.
    for (const Case &c : {Case{0.87f, "0.500  0.250   87%", true}, Case{0.05f, "0.500  0.250    5%", false},
                          Case{0.2f, "0.500  0.250   20%", true}, Case{1.0f, "0.500  0.250  100%", true}}) {
        SCOPED_TRACE(c.confidence);
        Vision2DDebugFrame frame;
        frame.points[Joint::leftWrist] = {{0.5, 0.25}, c.confidence};
        // The row is copied because the vector returned by the call is gone at the end of this
        // statement; a reference to its element would dangle.
        const Vision2DJointRow row = vision2DJointRows(frame)[size_t(Joint::leftWrist)];
        EXPECT_EQ(row.name, "左腕");
        EXPECT_EQ(row.values, c.values);
        EXPECT_TRUE(row.hasValue);
        EXPECT_EQ(row.isDrawn, c.isDrawn);
    }

    // The legend's colours: the midline and head green, left cyan, right orange.
    for (const Vision2DJointRow &row : emptyRows) {
        SCOPED_TRACE(row.joint.rawValue().toStdString());
        const QString raw = row.joint.rawValue();
        // The expected colour comes from the prefix of the joint's raw name. A joint with neither
        // prefix, such as root, neck or nose, falls through to green.
        const QColor expected = raw.startsWith("left")    ? QColor("#00e5ff")
                              : raw.startsWith("right") ? QColor("#ff9500")
                                                          : QColor("#34c759");
        EXPECT_EQ(row.dotColor, expected);
    }
    // These three rows are also compared with the palette itself, so the table's dots and the
    // palette's midline colour have to change together.
    EXPECT_EQ(emptyRows[size_t(Joint::root)].dotColor, VisionSkeletonPalette::midline());
    EXPECT_EQ(emptyRows[size_t(Joint::nose)].dotColor, VisionSkeletonPalette::midline());
    EXPECT_EQ(emptyRows[size_t(Joint::neck)].dotColor, VisionSkeletonPalette::midline());
}

// The rules run from no action, through calibrating and no pose, to a conflicting and then a
// confirming turn. Only when none of them applies is the line put together from the body action
// and the direction.
TEST_F(Vision2DDebugReadoutsTest, DecisionLineTakesTheFirstRuleThatApplies)
{
    using Body = MarathonBodyAction;
    using Direction = MarathonDirectionAction;
    struct Case
    {
        const char *name;
        SkiControlAction action;
        SkiBody2DControlDiagnostics evidence;
        QString line;
    };
    SkiBody2DControlDiagnostics seven;
    seven.calibrationSamples = 7;
    // More samples than needed are capped in the text: 25 reads as 20/20, while 7 reads as 7/20.
    SkiBody2DControlDiagnostics many;
    many.calibrationSamples = 25;
    SkiBody2DControlDiagnostics calibrated;
    calibrated.isCalibrated = true;
    // Both flags are set on purpose: with the confirming flag alone the line would be the waiting
    // text, so this row proves that the conflict is tested first.
    SkiBody2DControlDiagnostics conflicting;
    conflicting.isConflictingTurn = true;
    conflicting.isConfirmingTurn = true;
    SkiBody2DControlDiagnostics confirming;
    confirming.isConfirmingTurn = true;
    // The last rows cover the composed line. Standing in the middle gives the neutral text, a body
    // part and a direction are joined by a dot, and standing with a direction shows the direction
    // alone. A jump appears through the body action, not through the trigger.
    const std::vector<Case> cases{
        {"no action", std::nullopt, {}, "等待姿态输入"},
        {"calibrating", action(Body::calibrating), seven, "自然站立，校准中 7/20"},
        {"calibrating past 20", action(Body::calibrating), many, "自然站立，校准中 20/20"},
        {"no pose, calibrated", action(Body::noPose), calibrated, "身体位置暂不可用，转向已释放"},
        {"no pose, not calibrated", action(Body::noPose), {}, "请自然站立，露出肩部和髋部完成校准"},
        {"conflict beats confirming", action(Body::standing, Direction::moveLeft), conflicting, "双向同时越线，转向回中"},
        {"confirming", action(Body::standing, Direction::moveLeft), confirming, "已越线，等待持续确认"},
        {"a triggered jump is not listed", action(Body::standing, Direction::keepMiddle, MarathonRunnerAction::jump), {},
         "居中 / 无动作"},
        {"crouch and left", action(Body::squatting, Direction::moveLeft), {}, "下蹲 · 左转"},
        {"jump and right", action(Body::jumping, Direction::moveRight), {}, "跳跃 · 右转"},
        {"direction without a held turn", action(Body::standing, Direction::moveLeft), {}, "左转"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(skiDecisionLine(c.action, c.evidence), c.line);
    }
}

TEST_F(Vision2DDebugReadoutsTest, ChipsFollowTheBodyActionTheJumpTriggerAndTheHeldActions)
{
    using Body = MarathonBodyAction;
    using Runner = MarathonRunnerAction;
    struct Case
    {
        const char *name;
        SkiControlAction action;
        std::array<bool, 4> active; // jump, crouch, left, right
    };
    // The jump chip has two sources, the body action or the triggered action. The crouch chip
    // needs a held crouch, so squatting alone leaves it off. Held actions are matched by
    // membership: the list {turnLeft, crouch} lights chips 1 and 2 whatever its order.
    const std::vector<Case> cases{
        {"no action", std::nullopt, {false, false, false, false}},
        {"jumping", action(Body::jumping), {true, false, false, false}},
        {"triggered jump", action(Body::standing, MarathonDirectionAction::keepMiddle, Runner::jump), {true, false, false, false}},
        {"squatting alone", action(Body::squatting), {false, false, false, false}},
        {"held crouch and left", action(Body::squatting, MarathonDirectionAction::keepMiddle, {}, {Runner::turnLeft, Runner::crouch}),
         {false, true, true, false}},
        // The turn chips follow the held actions, not the direction.
        {"held right, direction left", action(Body::standing, MarathonDirectionAction::moveLeft, {}, {Runner::turnRight}),
         {false, false, false, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<SkiActionChip, 4> chips = skiActionChips(c.action);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(chips[i].isActive, c.active[i]) << i;
    }
    // Without an action all four chips are still returned, in fixed order and inactive, so the
    // panel keeps its layout while it waits.
    const std::array<SkiActionChip, 4> chips = skiActionChips(std::nullopt);
    EXPECT_EQ(chips[0], (SkiActionChip{"跳跃", "arrow.up", false}));
    EXPECT_EQ(chips[1], (SkiActionChip{"下蹲", "arrow.down", false}));
    EXPECT_EQ(chips[2], (SkiActionChip{"左转", "arrow.left", false}));
    EXPECT_EQ(chips[3], (SkiActionChip{"右转", "arrow.right", false}));
}

TEST_F(Vision2DDebugReadoutsTest, CrossingAndOffsetTextsOfOneArmJoint)
{
    SkiBody2DControlDiagnostics evidence;
    // The right elbow is in both lists and the right wrist only in the second, so the elbow shows
    // which remark wins and the wrist shows the other remark on its own.
    evidence.estimatedJoints = {EngineJoint::rightElbow};
    evidence.lowConfidenceJoints = {EngineJoint::rightElbow, EngineJoint::rightWrist};
    // An empty optional means that the crossing could not be judged, which is a different text
    // from false, "not crossed".
    EXPECT_EQ(skiCrossingText(EngineJoint::leftElbow, std::nullopt, evidence), "左肘不可用");
    EXPECT_EQ(skiCrossingText(EngineJoint::leftWrist, true, evidence), "左腕已越线");
    EXPECT_EQ(skiCrossingText(EngineJoint::leftWrist, false, evidence), "左腕未越线");
    // Estimated is tested first.
    EXPECT_EQ(skiCrossingText(EngineJoint::rightElbow, true, evidence), "右肘已越线（估算）");
    EXPECT_EQ(skiCrossingText(EngineJoint::rightWrist, false, evidence), "右腕未越线（低置信）");

    // Only x varies; the other two numbers stay fixed because the offset text is about the
    // horizontal distance.
    const auto at = [](double x) { return std::optional(MarathonBodyControlPoint{x, 0.4, 0.9}); };
    struct Case
    {
        std::optional<MarathonBodyControlPoint> point;
        std::optional<double> hipCenterX;
        QString text;
    };
    // The offset is the joint's x minus the hip centre's x: 0.625 - 0.5 gives +0.125 and 0.375 -
    // 0.5 gives -0.125. The sign is printed even for zero, and a dash appears if either value is
    // missing. These fractions are exact in binary, so no rounding hides in the three decimals.
    for (const Case &c : {Case{std::nullopt, 0.5, "右腕 ΔX —"}, Case{at(0.625), std::nullopt, "右腕 ΔX —"},
                          Case{at(0.625), 0.5, "右腕 ΔX +0.125"}, Case{at(0.375), 0.5, "右腕 ΔX -0.125"},
                          Case{at(0.5), 0.5, "右腕 ΔX +0.000"}}) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(skiOffsetText(EngineJoint::rightWrist, c.point, c.hipCenterX), c.text);
    }

    // Offsets stay C-locale printf in another language.
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    EXPECT_EQ(skiOffsetText(EngineJoint::rightWrist, at(0.625), 0.5), "Right wrist ΔX +0.125");
    EXPECT_EQ(skiCrossingText(EngineJoint::rightElbow, true, evidence), "Right elbow crossed (estimated)");
}

TEST_F(Vision2DDebugReadoutsTest, MidlineLabelsAndTheNote)
{
    using Source = SkiBody2DHipCenterSource;
    // The source is optional: an empty one has its own label, for the time before the midline is
    // located.
    const std::vector<std::pair<std::optional<Source>, QString>> cases{
        {Source::hips, "中线：双髋"},
        {Source::root, "中线：骨盆关键点"},
        {Source::singleHip, "中线：单侧髋部推算"},
        {Source::recent, "中线：短时追踪估算"},
        {std::nullopt, "中线：等待定位"},
    };
    for (const auto &[source, label] : cases) {
        SCOPED_TRACE(label.toStdString());
        EXPECT_EQ(skiMidlineLabel(source), label);
    }
    // The note is the midline label followed by the fixed explanation of the limits, so only its
    // start changes with the source.
    EXPECT_EQ(skiMidlineNote(Source::hips),
              "中线：双髋 · 转向使用 ≥ 20% 的连续稳定点；肘腕估算最多 0.3 秒 · 校准和跳跃使用 ≥ 50% 的实测点");
}

TEST_F(Vision2DDebugReadoutsTest, ReadoutRightAfterAResetAndWithEvidence)
{
    // Default evidence has no points, no crossings and no hip centre, so each arm joint reads as
    // unavailable with a dash for its offset.
    const SkiControlsReadout reset = skiControlsReadout(std::nullopt, SkiBody2DControlDiagnostics());
    EXPECT_EQ(reset.decisionLine, "等待姿态输入");
    for (const SkiActionChip &chip : reset.chips)
        EXPECT_FALSE(chip.isActive);
    EXPECT_EQ(reset.leftTurnCondition, "左转条件：右肘不可用 · 右腕不可用");
    EXPECT_EQ(reset.leftTurnOffsets, "右肘 ΔX — · 右腕 ΔX —");
    EXPECT_EQ(reset.rightTurnCondition, "右转条件：左肘不可用 · 左腕不可用");
    EXPECT_EQ(reset.rightTurnOffsets, "左肘 ΔX — · 左腕 ΔX —");
    EXPECT_TRUE(reset.midlineNote.startsWith("中线：等待定位 · "));

    // A left turn is evidenced by the right arm, a right turn by the left arm.
    SkiBody2DControlDiagnostics evidence;
    evidence.hipCenterSource = SkiBody2DHipCenterSource::root;
    evidence.hipCenterX = 0.5;
    // The left elbow and its crossing stay unset, so one side mixes a missing joint with a
    // measured one. With the centre at 0.5 the offsets are 0.625 - 0.5 = +0.125, 0.75 - 0.5 =
    // +0.250 and 0.25 - 0.5 = -0.250.
    evidence.rightElbow = MarathonBodyControlPoint{0.625, 0.4, 0.9};
    evidence.rightWrist = MarathonBodyControlPoint{0.75, 0.4, 0.9};
    evidence.leftWrist = MarathonBodyControlPoint{0.25, 0.4, 0.9};
    evidence.leftTurnElbowAcross = true;
    evidence.leftTurnWristAcross = false;
    evidence.rightTurnWristAcross = false;
    const SkiControlsReadout readout = skiControlsReadout(action(MarathonBodyAction::standing), evidence);
    EXPECT_EQ(readout.leftTurnCondition, "左转条件：右肘已越线 · 右腕未越线");
    EXPECT_EQ(readout.leftTurnOffsets, "右肘 ΔX +0.125 · 右腕 ΔX +0.250");
    EXPECT_EQ(readout.rightTurnCondition, "右转条件：左肘不可用 · 左腕未越线");
    EXPECT_EQ(readout.rightTurnOffsets, "左肘 ΔX — · 左腕 ΔX -0.250");
    EXPECT_TRUE(readout.midlineNote.startsWith("中线：骨盆关键点 · "));

    // The map form has to keep the struct's field names as keys, with the chips as a list of
    // nested maps, because its readers look values up by these strings.
    const QVariantMap map = toVariantMap(readout);
    EXPECT_EQ(map.value("decisionLine").toString(), "居中 / 无动作");
    EXPECT_EQ(map.value("leftTurnOffsets").toString(), readout.leftTurnOffsets);
    const QVariantList chips = map.value("chips").toList();
    ASSERT_EQ(chips.size(), 4);
    EXPECT_EQ(chips[3].toMap().value("symbolName").toString(), "arrow.right");
}

} // namespace
