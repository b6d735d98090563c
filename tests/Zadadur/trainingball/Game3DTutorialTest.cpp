// The four-corner tutorial's touch test: the touch radius, both-hands steps, the choice among several
// people, the texts of missing joints and the end. Poses are given as the webcam sees them (unmirrored);
// the tutorial compares them in the mirrored picture it shows.
#include "trainingball/Game3DTutorialViewModel.h"

#include "localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <map>

namespace {
using Points = std::map<BodyJoint2D, QPointF>;

// A pose of the given joints plus two ear points that fix its bounding box, `spread` either side of
// the picture's centre (0.35 and more hold the hands and the nose, 0.4 and more the feet).
Pose cameraPose(Points points, double spread = 0.45)
{
    points.emplace(BodyJoint2D::leftEar, QPointF(0.5 - spread, 0.5 - spread));
    points.emplace(BodyJoint2D::rightEar, QPointF(0.5 + spread, 0.5 + spread));
    BodyPoseObservation observation;
    observation.confidence = 0.9f;
    for (const auto &[joint, point] : points)
        observation.points[joint] = {point, 0.9f};
    return *Pose::fromObservation(observation);
}

// The camera point of a point of the mirrored picture.
QPointF asSeenByCamera(double x, double y)
{
    return {1 - x, y};
}

// The joints that touch each circle, named and placed as the webcam sees them: the circle at the
// picture's upper left is reached by the player's left hand, which the unmirrored camera sees on its
// right.
const std::map<TutorialTargetID, std::pair<BodyJoint2D, QPointF>> &touches()
{
    static const std::map<TutorialTargetID, std::pair<BodyJoint2D, QPointF>> table{
        {TutorialTargetID::leftTop, {BodyJoint2D::leftWrist, asSeenByCamera(0.2, 0.7)}},
        {TutorialTargetID::rightTop, {BodyJoint2D::rightWrist, asSeenByCamera(0.8, 0.7)}},
        {TutorialTargetID::rightBottom, {BodyJoint2D::rightAnkle, asSeenByCamera(0.75, 0.1)}},
        {TutorialTargetID::leftBottom, {BodyJoint2D::leftAnkle, asSeenByCamera(0.25, 0.1)}},
    };
    return table;
}

Pose touching(std::initializer_list<TutorialTargetID> ids, double spread = 0.45)
{
    Points points{{BodyJoint2D::nose, {0.5, 0.85}}};
    for (TutorialTargetID id : ids)
        points.insert(touches().at(id));
    return cameraPose(points, spread);
}

// Nose only: every target joint missing.
Pose nobodyTouching(double spread = 0.45)
{
    return cameraPose({{BodyJoint2D::nose, {0.5, 0.85}}}, spread);
}

class Game3DTutorial : public ::testing::Test
{
protected:
    void SetUp() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }

    // Completes the steps before `index` with one touching frame each.
    void advanceTo(int index)
    {
        model.handle(nobodyTouching());
        while (model.activeStepIndex() < index) {
            const TutorialStep &step = model.steps()[size_t(model.activeStepIndex())];
            Points points{{BodyJoint2D::nose, {0.5, 0.85}}};
            for (TutorialTargetID id : step.targets)
                points.insert(touches().at(id));
            model.handle(cameraPose(points));
        }
    }

    Game3DTutorialViewModel model{Game3DTutorialViewModel::Dependencies{}};
};
} // namespace

TEST_F(Game3DTutorial, TargetsNameTheDetectorsJointsForTheMirroredPicture)
{
    const auto &targets = model.targetDefinitions();
    EXPECT_EQ(bodyJointKeyText(targets.at(TutorialTargetID::leftTop).joint), "right_wrist_1_joint");
    EXPECT_EQ(bodyJointKeyText(targets.at(TutorialTargetID::rightBottom).joint), "left_ankle_1_joint");
    EXPECT_EQ(model.instructionText(), "请站在屏幕前 2 米左右，确保全身在画面中");

    // The player's own left hand is the webcam's left wrist on the picture's right; its right wrist at
    // the same place of the unmirrored picture is the wrong hand in the wrong corner.
    model.handle(cameraPose({{BodyJoint2D::rightWrist, {0.2, 0.7}}}));
    EXPECT_EQ(model.activeStepIndex(), 0);
    model.handle(cameraPose({{BodyJoint2D::leftWrist, {0.8, 0.7}}}));
    EXPECT_EQ(model.activeStepIndex(), 1);
    EXPECT_EQ(model.instructionText(), "完成！继续：右手碰触右上圆");
}

TEST_F(Game3DTutorial, TouchRadiusIsInclusive)
{
    struct Case
    {
        const char *name;
        double dx;
        double dy;
        bool touches;
    };
    const Case cases[] = {
        {"on the point", 0, 0, true},
        {"0.12 below", 0, 0.12, true},
        {"0.12 to the right", 0.12, 0, true},
        {"0.1201 below", 0, 0.1201, false},
        {"0.1201 to the left", -0.1201, 0, false},
        {"0.09 and 0.08 diagonally (0.1204)", 0.09, 0.08, false},
    };
    for (const Case &c : cases) {
        Game3DTutorialViewModel tutorial{Game3DTutorialViewModel::Dependencies{}};
        tutorial.handle(cameraPose({{BodyJoint2D::leftWrist, asSeenByCamera(0.2 + c.dx, 0.7 - c.dy)}}));
        EXPECT_EQ(tutorial.activeStepIndex(), c.touches ? 1 : 0) << c.name;
    }
}

TEST_F(Game3DTutorial, BothHandsStepNeedsBothWristsInOneFrame)
{
    advanceTo(4);
    ASSERT_EQ(model.activeStepIndex(), 4);
    EXPECT_EQ(model.activeTargetNames(), QStringList({"leftTop", "rightTop"}));

    model.handle(touching({TutorialTargetID::leftTop}));
    model.handle(touching({TutorialTargetID::rightTop}));
    EXPECT_EQ(model.activeStepIndex(), 4) << "one hand after the other";
    EXPECT_EQ(model.instructionText(), "请将左手、右手移动到绿色圆形");

    model.handle(touching({TutorialTargetID::leftTop, TutorialTargetID::rightTop}));
    EXPECT_EQ(model.activeStepIndex(), 5);
    EXPECT_EQ(model.activeTargetNames(), QStringList({"rightBottom", "leftBottom"}));
}

TEST_F(Game3DTutorial, LargestPoseCountsAndTheFirstOnATie)
{
    struct Case
    {
        const char *name;
        bool firstTouches;
        double firstSpread;
        double secondSpread;
        bool advances;
    };
    const Case cases[] = {
        {"larger second pose does not touch", true, 0.36, 0.44, false},
        {"larger first pose touches", true, 0.44, 0.36, true},
        {"tie: the first, touching, counts", true, 0.4, 0.4, true},
        {"tie: the first, not touching, counts", false, 0.4, 0.4, false},
    };
    for (const Case &c : cases) {
        Game3DTutorialViewModel tutorial{Game3DTutorialViewModel::Dependencies{}};
        const Pose first = c.firstTouches ? touching({TutorialTargetID::leftTop}, c.firstSpread)
                                          : nobodyTouching(c.firstSpread);
        const Pose second = c.firstTouches ? nobodyTouching(c.secondSpread)
                                           : touching({TutorialTargetID::leftTop}, c.secondSpread);
        tutorial.handlePoses({first, second});
        EXPECT_EQ(tutorial.activeStepIndex(), c.advances ? 1 : 0) << c.name;
    }
}

TEST_F(Game3DTutorial, MissingJointsAndMissingPosesGiveTheirTexts)
{
    // No pose yet: no circles.
    EXPECT_TRUE(model.activeTargetIDs().empty());
    model.handle(nobodyTouching());
    EXPECT_TRUE(model.hasPoseInFrame());
    EXPECT_EQ(model.instructionText(), "请将左手移动到绿色圆形");
    EXPECT_EQ(model.activeTargetNames(), QStringList({"leftTop"}));

    advanceTo(2);
    model.handle(std::nullopt);
    EXPECT_FALSE(model.hasPoseInFrame());
    EXPECT_EQ(model.instructionText(), "请站在屏幕前 2 米左右，确保全身在画面中");
    EXPECT_TRUE(model.activeTargetIDs().empty());
    EXPECT_EQ(model.activeStepIndex(), 2) << "progress stays";

    model.handlePoses({});
    EXPECT_EQ(model.instructionText(), "请站在屏幕前 2 米左右，确保全身在画面中");
    model.handle(nobodyTouching());
    EXPECT_EQ(model.instructionText(), "请将右脚移动到绿色圆形");
    EXPECT_EQ(model.activeTargetNames(), QStringList({"rightBottom"}));
}

TEST_F(Game3DTutorial, AfterTheSixthStepOnlyTheFinishRemains)
{
    advanceTo(5);
    model.handle(touching({TutorialTargetID::leftBottom}));
    EXPECT_FALSE(model.tutorialCompleted()) << "both feet needed";
    model.handle(touching({TutorialTargetID::leftBottom, TutorialTargetID::rightBottom}));
    EXPECT_TRUE(model.tutorialCompleted());
    EXPECT_EQ(model.activeStepIndex(), 6);
    EXPECT_EQ(model.instructionText(), "全部完成，点击开始");
    EXPECT_TRUE(model.activeTargetIDs().empty());

    // Nothing undoes the completion: touching or losing the pose leaves it as it is.
    model.handle(touching({TutorialTargetID::leftTop}));
    model.handle(std::nullopt);
    model.handle(nobodyTouching());
    EXPECT_TRUE(model.tutorialCompleted());
    EXPECT_EQ(model.activeStepIndex(), 6);
    EXPECT_TRUE(model.activeTargetIDs().empty());
}
