// The choices of the motion set-up views as tables: card layout, the source picker, and what the
// earbuds calibration step shows for its state.
#include "monitoring/MarathonAirPodsCalibrationCopy.h"
#include "monitoring/MotionSetupRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct CardLayoutCase
{
    const char *name;
    double viewWidth;
    double m;
    double cardWidth;
    bool sideBySide;
};

class SetupCardLayout : public testing::TestWithParam<CardLayoutCase>
{
};

TEST_P(SetupCardLayout, WidthAndArrangement)
{
    const CardLayoutCase &c = GetParam();
    EXPECT_DOUBLE_EQ(MotionSetupRules::setupCardWidth(c.viewWidth, c.m), c.cardWidth);
    EXPECT_EQ(MotionSetupRules::setupCardsSideBySide(c.viewWidth, c.m), c.sideBySide);
}

// Two cards of 420·m, 24 between them, 36 on each side: side by side from 840·m + 96.
INSTANTIATE_TEST_SUITE_P(Table, SetupCardLayout,
                         testing::Values(CardLayoutCase{"wide", 1400, 1, 420, true},
                                         CardLayoutCase{"exactlyAtTheThreshold", 936, 1, 420, true},
                                         CardLayoutCase{"justBelowTheThreshold", 935.5, 1, 420, false},
                                         CardLayoutCase{"stackedAtFullWidth", 600, 1, 420, false},
                                         CardLayoutCase{"stackedNarrow", 400, 1, 328, false},
                                         CardLayoutCase{"scaledThreshold", 1356, 1.5, 630, true},
                                         CardLayoutCase{"scaledJustBelow", 1355, 1.5, 630, false},
                                         CardLayoutCase{"scaledStacked", 900, 1.5, 630, false},
                                         CardLayoutCase{"oneWiderThanTheMargins", 74, 1, 2, false},
                                         CardLayoutCase{"narrowerThan73", 73, 1, 1, false},
                                         CardLayoutCase{"narrowerThanTheMargins", 40, 1, 1, false},
                                         CardLayoutCase{"noWidth", 0, 1, 1, false},
                                         CardLayoutCase{"notANumber", std::nan(""), 1, 1, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ControlSourcePicker, NamesTheSourceInUseAndAsksForTheOther)
{
    EXPECT_EQ(MotionSetupRules::controlSourceLabelKey(CervicalMonitoringSource::camera), u"摄像头操控"_s);
    EXPECT_EQ(MotionSetupRules::controlSourceLabelKey(CervicalMonitoringSource::airPods), u"AirPods 操控"_s);
    EXPECT_EQ(MotionSetupRules::otherControlSource(CervicalMonitoringSource::camera), CervicalMonitoringSource::airPods);
    EXPECT_EQ(MotionSetupRules::otherControlSource(CervicalMonitoringSource::airPods), CervicalMonitoringSource::camera);
}

TEST(CalibrationSetup, ConnectedIsTheCallersStateElseTheStatus)
{
    using S = AirPodsMonitoringStatus;
    for (const S status : S::allCases()) {
        const bool byStatus = status == S::connected || status == S::calibrationRequired || status == S::active;
        SCOPED_TRACE(int(S::Value(status)));
        EXPECT_EQ(MotionSetupRules::calibrationConnected(std::nullopt, status), byStatus);
        EXPECT_FALSE(MotionSetupRules::calibrationConnected(false, status)) << "a reported state wins";
        EXPECT_TRUE(MotionSetupRules::calibrationConnected(true, status));
    }
    // QML's forms of "not reported": undefined and null.
    EXPECT_TRUE(MotionSetupRules::isCalibrationConnected(QVariant(), S::calibrationRequired));
    EXPECT_TRUE(MotionSetupRules::isCalibrationConnected(QVariant::fromValue(nullptr), S::active));
    EXPECT_FALSE(MotionSetupRules::isCalibrationConnected(QVariant(false), S::active));
    EXPECT_TRUE(MotionSetupRules::isCalibrationConnected(QVariant(true), S::idle));
}

struct CalibrationTextCase
{
    const char *name;
    bool canCalibrate;
    bool connected;
    QString statusMessage;
    AirPodsMonitoringStatus::Value status;
    QString buttonTitle;
    QString statusLine;
};

class CalibrationTexts : public testing::TestWithParam<CalibrationTextCase>
{
};

TEST_P(CalibrationTexts, ButtonAndStatusLine)
{
    const CalibrationTextCase &c = GetParam();
    MarathonAirPodsCalibrationCopy copy;
    copy.steadyHint = u"校准时请保持头部稳定"_s;
    copy.startCalibration = u"开始校准"_s;
    copy.waitingForSensorData = u"等待运动传感器数据"_s;
    copy.waitingForConnection = u"等待 AirPods 连接"_s;
    // The field name QML reads is a property of the copy.
    EXPECT_EQ(MotionSetupRules::calibrationButtonTitle(copy, c.canCalibrate, c.connected), c.buttonTitle);
    EXPECT_EQ(MotionSetupRules::calibrationShowsProgress(c.canCalibrate), !c.canCalibrate);
    EXPECT_EQ(MotionSetupRules::calibrationStatusLine(c.canCalibrate, copy.steadyHint, c.statusMessage, c.status),
              c.statusLine);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalibrationTexts,
    testing::Values(
        CalibrationTextCase{"readyIgnoresTheMessage", true, true, u"请连接"_s, AirPodsMonitoringStatus::calibrationRequired,
                            u"开始校准"_s, u"校准时请保持头部稳定"_s},
        CalibrationTextCase{"readyEvenIfNotConnected", true, false, {}, AirPodsMonitoringStatus::disconnected,
                            u"开始校准"_s, u"校准时请保持头部稳定"_s},
        CalibrationTextCase{"connectedWaitsForData", false, true, u"AirPods 已连接，请保持平视以完成校准"_s,
                            AirPodsMonitoringStatus::connected, u"等待运动传感器数据"_s,
                            u"AirPods 已连接，请保持平视以完成校准"_s},
        CalibrationTextCase{"notConnectedWaitsForTheConnection", false, false, u"请连接支持动态头部追踪的 AirPods"_s,
                            AirPodsMonitoringStatus::active, u"等待 AirPods 连接"_s,
                            u"请连接支持动态头部追踪的 AirPods"_s},
        CalibrationTextCase{"withoutAMessageTheStatusSpeaks", false, true, {}, AirPodsMonitoringStatus::calibrationRequired,
                            u"等待运动传感器数据"_s, u"请保持自然平视，然后点击校准 AirPods"_s},
        CalibrationTextCase{"anEmptyMessageIsNone", false, false, u""_s, AirPodsMonitoringStatus::disconnected,
                            u"等待 AirPods 连接"_s, u"AirPods 已断开连接"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CalibrationSetup, GuidesPairTheFourPosesWithTheTitlesAsFarAsBothGo)
{
    const QStringList five{u"左"_s, u"右"_s, u"下"_s, u"上"_s, u"多余"_s};
    const QList<MotionSetupPoseGuide> all{{u"MarathonAirPodsPoseLeft"_s, u"左"_s},
                                          {u"MarathonAirPodsPoseRight"_s, u"右"_s},
                                          {u"MarathonAirPodsPoseDown"_s, u"下"_s},
                                          {u"MarathonAirPodsPoseUp"_s, u"上"_s}};
    EXPECT_EQ(MotionSetupRules::poseGuides(five), all);
    EXPECT_EQ(MotionSetupRules::poseGuides(five.mid(0, 4)), all);
    EXPECT_EQ(MotionSetupRules::poseGuides(five.mid(0, 3)), all.mid(0, 3));
    EXPECT_TRUE(MotionSetupRules::poseGuides({}).isEmpty());

    const QVariantList forQml = MotionSetupRules::calibrationGuides(five.mid(0, 3));
    ASSERT_EQ(forQml.size(), 3);
    EXPECT_EQ(forQml[2].toMap().value(u"assetName"_s).toString(), u"MarathonAirPodsPoseDown"_s);
    EXPECT_EQ(forQml[2].toMap().value(u"title"_s).toString(), u"下"_s);
}

TEST(CalibrationSetup, PermissionButtonNeedsATitleAndAnAction)
{
    EXPECT_TRUE(MotionSetupRules::showsPermissionButton(u"前往设置"_s, true));
    EXPECT_FALSE(MotionSetupRules::showsPermissionButton(u"前往设置"_s, false));
    EXPECT_FALSE(MotionSetupRules::showsPermissionButton({}, true));
    EXPECT_FALSE(MotionSetupRules::showsPermissionButton({}, false));
}

} // namespace
