// The Starship screen's computed values: the six flight metrics, the game-over overlay's multiplier and
// the camera permission message.
#include "starship/StarshipScreenRules.h"
#include "StarshipTestSupport.h"

#include <gtest/gtest.h>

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
