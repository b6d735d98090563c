// What the 3D diagnostics screen writes about a frame: the header read-outs, the framing badge, the
// pelvis distance and the joint table's rows, in Chinese and in English.
#include "Vision3DDebugModelRig.h"
#include "localization/LocalizationManager.h"
#include "visiondebug/Vision3DDebugReadouts.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using J = SkiVision3DJoint;

// Checks the text and colour helpers against frames built from standingSkeleton(), which the tests
// then bend by adding or erasing joints. The helpers are given no language, so their words come
// from the shared LocalizationManager, and the fixture pins it to Simplified Chinese.
class Vision3DDebugReadoutsTest : public ::testing::Test
{
protected:
    void SetUp() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }
    // One test switches to English midway and the manager is shared by the whole process, so the
    // language is put back even when that test fails.
    void TearDown() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }
};

TEST_F(Vision3DDebugReadoutsTest, TheJointTableReadsMetresWithASignColumn)
{
    struct Case
    {
        const char *name;
        std::optional<Vector3d> pelvis; // camera-relative
        std::optional<Vector3d> leftWrist;
        std::optional<QString> distance;
        QString leftWristValues;
    };
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    // The first distance is sqrt(0.09 + 0.16 + 1.44) = 1.30, and 2.346 behind the camera rounds to
    // 2.35 without a sign. In the values a positive number keeps a blank where the minus would
    // stand, so 0.05 and -0.50 line up; 10.5 is one digit wider and still keeps its blank.
    const std::vector<Case> cases = {
        {"a pelvis at (0.3, 0.4, 1.2)", Vector3d{0.3, 0.4, 1.2}, Vector3d{0.05, -1.2, 0}, "1.30 m",
         " 0.05  -1.20   0.00"},
        {"a pelvis behind the camera reads its distance too", Vector3d{0, 0, -2.346}, Vector3d{-0.5, 0.004, 1.25},
         "2.35 m", "-0.50   0.00   1.25"},
        {"no pelvis, no distance row", std::nullopt, std::nullopt, std::nullopt, "--     --     --"},
        {"a pelvis that is not finite, no distance row", Vector3d{notANumber, 0, 1}, Vector3d{10.5, 0, 0}, std::nullopt,
         " 10.50   0.00   0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkiVision3DFrame frame = standingSkeleton();
        // Without this the cases that set no pelvis would measure the distance to the standing
        // body's own.
        frame.cameraRelativeJoints3D.clear();
        if (c.pelvis)
            frame.cameraRelativeJoints3D[J::root] = *c.pelvis;
        if (c.leftWrist)
            frame.joints3D[J::leftWrist] = *c.leftWrist;
        else
            frame.joints3D.erase(J::leftWrist);
        EXPECT_EQ(vision3DPelvisDistanceText(frame), c.distance);

        const std::vector<Vision3DJointRow> rows = vision3DJointRows(frame);
        ASSERT_EQ(rows.size(), 17u);
        // The joint's enum value doubles as its row index: the left wrist is row 13, which holds
        // only while no row is left out for a missing joint.
        const Vision3DJointRow &row = rows[J::leftWrist];
        EXPECT_EQ(row.values, c.leftWristValues);
        EXPECT_EQ(row.hasValue, c.leftWrist.has_value());
        // Name and dot stay whether the joint is there or not.
        EXPECT_EQ(row.name, "左腕");
        EXPECT_EQ(row.dotColor, QColor("#00e5ff"));
    }
}

TEST_F(Vision3DDebugReadoutsTest, RowsFollowTheJointOrderWithTheirNamesAndColours)
{
    const std::vector<Vision3DJointRow> rows = vision3DJointRows(standingSkeleton());
    QStringList names;
    for (const Vision3DJointRow &row : rows)
        names << row.name;
    EXPECT_EQ(names, (QStringList{"骨盆", "右髋", "右膝", "右踝", "左髋", "左膝", "左踝", "脊柱", "肩中心", "头中心",
                                  "头顶", "左肩", "左肘", "左腕", "右肩", "右肘", "右腕"}));
    EXPECT_EQ(rows[J::root].dotColor, QColor("#34c759"));
    EXPECT_EQ(rows[J::topHead].dotColor, QColor("#34c759"));
    EXPECT_EQ(rows[J::rightKnee].dotColor, QColor("#ff9500"));
    // The map carries an untranslated joint key beside the display name, here while the language
    // is Chinese.
    EXPECT_EQ(toVariantMap(rows[J::spine]).value("joint").toString(), "spine");

    LocalizationManager::shared().setLanguage(AppLanguage::english);
    EXPECT_EQ(vision3DJointDisplayName(J::centerShoulder), "Shoulder centre");
    // A frame without a single joint still gives a spine row, filled with dashes.
    EXPECT_EQ(vision3DJointRows(SkiVision3DFrame())[J::spine].values, "--     --     --");
}

TEST_F(Vision3DDebugReadoutsTest, HeaderAndBadgeReadTheFrame)
{
    SkiVision3DFrame frame = standingSkeleton();
    // 87.6 percent is rounded to 88, not cut to 87.
    frame.observationConfidence = 0.876f;
    EXPECT_EQ(vision3DKeypointText(frame), "3D 关键点 17/17");
    EXPECT_EQ(vision3DConfidenceText(frame), "置信度 88%");
    // Five of the seventeen joints go, which leaves the 12 expected below.
    for (const J joint : {J::spine, J::leftKnee, J::leftElbow, J::rightElbow, J::centerHead})
        frame.joints3D.erase(joint);
    EXPECT_EQ(vision3DKeypointText(frame), "3D 关键点 12/17");

    const std::vector<std::tuple<Vision3DFramingStatus, QString, QColor>> badges = {
        {Vision3DFramingStatus::fullBody, "全身已进入安全区域", QColor(0x34, 0xc7, 0x59)},
        {Vision3DFramingStatus::edgeRisk, "四肢接近或超出画面边缘", QColor(0xff, 0x95, 0x00)},
        {Vision3DFramingStatus::unavailable, "无法检查全身入镜状态", QColor(0x8e, 0x8e, 0x93)},
    };
    for (const auto &[status, text, colour] : badges) {
        EXPECT_EQ(vision3DFramingBadge(status).text, text);
        EXPECT_EQ(vision3DFramingBadge(status).color, colour);
    }
}

} // namespace
