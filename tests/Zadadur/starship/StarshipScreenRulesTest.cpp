// The Starship screen's computed values: the six flight metrics, the game-over overlay's multiplier and
// the camera permission message.
#include "starship/StarshipScreenRules.h"
#include "StarshipTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(StarshipScreenRules, TheSixMetricsInTheirOrderWithTheConstantSpeed)
{
    const std::vector<StarshipHUDMetric> expected{
        {"mileage", "12.3", "公里", "里程", "road.lanes"},
        {"speed", "72000", "公里/小时", "速度", "speedometer"},
        {"supplies", "5", "", "补给", "shippingbox.fill"},
        {"fuel", "68", "%", "燃料", "fuelpump.fill"},
        {"combo", "3", "", "连击", "bolt.fill"},
        {"stability", "91", "%", "稳定", "waveform.path.ecg"},
    };
    EXPECT_EQ(starshipHudMetrics(12345, 5, 68, 3, 91), expected);
    EXPECT_EQ(starshipHudMetrics(0, 0, 0, 0, 0)[0].value, "0.0");
    EXPECT_EQ(starshipHudMetrics(49, 0, 0, 0, 0)[0].value, "0.0");
}

TEST(StarshipScreenRules, TheCircularRestartLowersALargeMultiplierToFitTheHeight)
{
    struct Case
    {
        double environment;
        double height;
        bool circular;
        double expected;
    };
    const Case cases[] = {
        {2, 900, true, (900.0 - 200) / 460}, // about 1.52
        {2, 500, true, 1},
        {1.2, 1600, true, 1.2}, // never raised
        {0.8, 500, true, 0.8}, // below 1 is kept
        {2, 500, false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.environment << " " << c.height << " " << c.circular);
        EXPECT_DOUBLE_EQ(starshipGameOverMultiplier(c.environment, c.height, c.circular), c.expected);
    }
}

// The bar keeps the environment's multiplier where the screen has the room of the smallest window at the
// default size per point; in less it shrinks with the tighter side, never below 1.
TEST(StarshipScreenRules, TheStatusBarShrinksWhereTheScreenHasLessRoomPerPoint)
{
    struct Case
    {
        double environment;
        double width;
        double height;
        double expected;
    };
    const Case cases[] = {
        {1.5, 740, 620, 1.5},               // the smallest window at "Large · 1×"
        {3, 1350, 945, 945.0 / 390},        // the default window at "Largest · 2×": the height decides
        {3, 550, 560, (550.0 - 120) / 410}, // the smallest window at "Largest · 2×": the width decides
        {3, 300, 200, 1},                   // never below 1
        {0.8, 300, 200, 0.8},               // nor raised
        {2, 0, 0, 1},
        {2, 120, 900, 1},
        {3, std::numeric_limits<double>::infinity(), 900, 900.0 / 390},
        {2, std::numeric_limits<double>::quiet_NaN(), 900, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.environment << " " << c.width << "×" << c.height);
        EXPECT_DOUBLE_EQ(starshipStatusBarMultiplier(c.environment, c.width, c.height), c.expected);
    }
}

TEST(StarshipScreenRules, ThePermissionMessageFollowsTheStatus)
{
    const std::pair<QString, QString> cases[] = {
        {"denied", "相机权限被拒绝，无法开始教学。请前往设置授予权限。"},
        {"restricted", "相机权限被拒绝，无法开始教学。请前往设置授予权限。"},
        {"notDetermined", "请授权前置摄像头以继续。"},
        {"authorized", "相机权限状态未知"},
    };
    for (const auto &[status, key] : cases)
        EXPECT_EQ(starshipCameraPermissionMessageKey(status), key) << status.toStdString();
}

} // namespace
