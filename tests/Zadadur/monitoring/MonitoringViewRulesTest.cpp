// The rules the health-monitoring views bind to: duration and share formats, the posture badge, the
// camera permission panel, the earbuds card's texts, the hint line, the references, and the camera the
// list marks.
#include "fakes/MonitoringScreenFakes.h"

#include "camera/CameraPreferences.h"
#include "monitoring/MonitoringViewRules.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

TEST(MonitoringViewRules, FormatsDurationsAsMinutesAndSecondsWithoutHours)
{
    const struct { double seconds; const char *text; } cases[] = {
        {0, "0:00"}, {59.9, "0:59"}, {60, "1:00"}, {3725, "62:05"}, {86400 * 3 + 1, "4320:01"},
        // Not produced by the time accounting; shown as nothing rather than undefined behaviour.
        {notANumber, "0:00"}, {infinity, "0:00"}, {-infinity, "0:00"}, {1e300, "0:00"}, {-5, "0:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MonitoringViewRules::formatDuration(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

TEST(MonitoringViewRules, SharesPercentagesAndBarsOfOnePosture)
{
    const double barWidth = 200;
    const struct { double duration, total, share; int percent; double fill; } cases[] = {
        {1, 1000, 0.001, 0, 4},     // 0.1 %: a 4-point stub, 0 %
        {5, 1000, 0.005, 1, 4},     // 0.5 %: halves away from zero
        {4.9, 1000, 0.0049, 0, 4},  // 0.49 %
        {250, 1000, 0.25, 25, 50},
        {1500, 1000, 1, 100, 200},  // above the total: a full bar
        {0, 1000, 0, 0, 0},
        {10, 0, 0, 0, 0},           // an empty session
        {10, -1, 0, 0, 0},
        {notANumber, 1000, 0, 0, 0},
        {10, notANumber, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " of " << c.total);
        const double share = MonitoringViewRules::share(c.duration, c.total);
        EXPECT_NEAR(share, c.share, 1e-12);
        EXPECT_EQ(MonitoringViewRules::percentage(share), c.percent);
        EXPECT_NEAR(MonitoringViewRules::barFillWidth(barWidth, share), c.fill, 1e-9);
    }
    for (double bad : {notANumber, infinity, -infinity, 1e300})
        EXPECT_EQ(MonitoringViewRules::percentage(bad), 0) << bad;
}

// A caption shrinks to 70 % of its size at the default display size, whatever the multiplier; at or below
// the default (or for a multiplier that is no number) to 70 % of its own.
TEST(MonitoringViewRules, FittedTextFloorIsSeventyPercentOfTheDefaultSize)
{
    const struct { double multiplier, floor; } rows[] = {
        {1.0, 0.7}, {1.5, 0.7}, {2.25, 0.7 * 1.5 / 2.25}, {3.0, 0.35}, {notANumber, 0.7}, {-1, 0.7}};
    for (const auto &row : rows)
        EXPECT_NEAR(MonitoringViewRules::fittedTextFloor(row.multiplier), row.floor, 1e-12) << row.multiplier;
}

TEST(MonitoringViewRules, BadgeNamesEveryPostureWithItsSymbolAndColour)
{
    using V = CervicalPostureState::Value;
    const struct { V state; const char *symbol, *color, *label; } rows[] = {
        {V::lookingStraightLeft, "checkmark.circle.fill", "green", "平视 · 左"},
        {V::lookingStraightCenter, "checkmark.circle.fill", "green", "平视 · 中"},
        {V::lookingStraightRight, "checkmark.circle.fill", "green", "平视 · 右"},
        {V::noHeadDetected, "questionmark.circle.fill", "gray", "检测不到头部"},
        {V::lookingUpLeft, "arrow.up.circle.fill", "green", "抬头 · 左"},
        {V::lookingUpRight, "arrow.up.circle.fill", "green", "抬头 · 右"},
        {V::lookingDownLessTenPercent, "arrow.down.circle.fill", "orange", "轻微低头"},
        {V::lookingDownSlightly, "exclamationmark.circle.fill", "orange", "中度低头"},
        {V::cervicalSpineEmergency, "xmark.circle.fill", "red", "严重低头"},
    };
    for (const auto &row : rows) {
        const QVariantMap badge = MonitoringViewRules::badge(row.state);
        SCOPED_TRACE(row.label);
        EXPECT_EQ(badge[u"symbolName"_s].toString(), QString::fromUtf8(row.symbol));
        EXPECT_EQ(badge[u"colorRole"_s].toString(), QString::fromUtf8(row.color));
        EXPECT_EQ(badge[u"labelKey"_s].toString(), QString::fromUtf8(row.label));
    }
}

TEST(MonitoringViewRules, PermissionPanelByStatusName)
{
    using S = CameraAuthorization::CameraAuthorizationStatus;
    const struct { S status; const char *title, *button; } rows[] = {
        {S::notDetermined, "授权使用相机", "prominent"},
        {S::restricted, "查看设置", "bordered"},
        {S::denied, "前往设置", "bordered"},
        {S::authorized, "打开设置", "none"},
    };
    for (const auto &row : rows) {
        const QString name = MonitoringViewRules::cameraAuthorizationStatusName(row.status);
        SCOPED_TRACE(name.toStdString());
        const CameraPermissionPresentation texts = MonitoringViewRules::cameraPermission(name);
        EXPECT_EQ(texts.messageKey, MonitoringScreenViewModel::cameraPermissionMessage(row.status));
        EXPECT_EQ(texts.actionTitleKey, QString::fromUtf8(row.title));
        EXPECT_EQ(texts.buttonKind, QString::fromUtf8(row.button));
    }
    EXPECT_EQ(MonitoringViewRules::cameraAuthorizationStatusName(S::notDetermined), u"notDetermined"_s);
    // The messages are worded for this desktop, not for another system's settings app.
    EXPECT_FALSE(MonitoringViewRules::cameraPermission(u"restricted"_s).messageKey.contains(u"屏幕使用时间"_s));
    for (const QString &unknown : {u"maybe"_s, u""_s, u"Authorized"_s}) {
        const CameraPermissionPresentation texts = MonitoringViewRules::cameraPermission(unknown);
        EXPECT_EQ(texts.messageKey, u"相机权限状态未知"_s) << unknown.toStdString();
        EXPECT_EQ(texts.buttonKind, u"none"_s);
    }
}

TEST(MonitoringViewRules, EarbudsCardAndLiveColumnTexts)
{
    using A = AirPodsMonitoringStatus;
    const struct { bool available; A::Value status; const char *text; } sensor[] = {
        {false, A::active, "未连接运动传感器"}, // availability first, whatever the status
        {false, A::connected, "未连接运动传感器"},
        {true, A::active, "运动传感器监测中"},
        {true, A::connected, "等待运动传感器数据"},
        {true, A::calibrationRequired, "运动传感器可用"},
        {true, A::idle, "运动传感器可用"},
    };
    for (const auto &c : sensor)
        EXPECT_EQ(MonitoringViewRules::sensorTextKey(c.available, c.status), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(MonitoringViewRules::calibrateButtonTitleKey(A::active), u"重新校准"_s);
    EXPECT_EQ(MonitoringViewRules::calibrateButtonTitleKey(A::calibrationRequired), u"校准 AirPods"_s);

    EXPECT_EQ(MonitoringViewRules::hintLine(false, u"请抬头"_s), u"选择监测方式后即可开始实时监测颈椎姿态"_s);
    EXPECT_EQ(MonitoringViewRules::hintLine(true, u"请抬头"_s), u"请抬头"_s);
    EXPECT_EQ(MonitoringViewRules::hintLine(true, {}), u"正在根据你的姿态实时更新长颈鹿示意图"_s);
}

TEST(MonitoringViewRules, NotesAndFourReferencesWithSecureLinks)
{
    ASSERT_EQ(MonitoringViewRules::usageNoteKeys().size(), 4);
    EXPECT_FALSE(MonitoringViewRules::usageNoteKeys().first().contains(u"Vision"_s));
    const QList<MonitoringReference> &references = MonitoringViewRules::references();
    ASSERT_EQ(references.size(), 4);
    const QStringList hosts{u"www.nhs.uk"_s, u"pmc.ncbi.nlm.nih.gov"_s, u"doi.org"_s, u"osha.oregon.gov"_s};
    for (int i = 0; i < references.size(); ++i) {
        EXPECT_EQ(references[i].id, i + 1);
        EXPECT_TRUE(references[i].title.startsWith(QString::number(i + 1) + u". "_s));
        EXPECT_EQ(references[i].url.scheme(), u"https"_s);
        EXPECT_EQ(references[i].url.host(), hosts[i]);
        EXPECT_FALSE(references[i].summary.isEmpty());
    }
    EXPECT_EQ(references[0].title, u"1. National Health Service (NHS) | Neck pain - How you can prevent neck pain"_s);
    EXPECT_EQ(references[3].title, u"4. Oregon OSHA | Evaluating Your Computer Workspace: How to Make It Work for You"_s);
    const QVariantList list = MonitoringViewRules::referenceList();
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[1].toMap()[u"url"_s].toUrl(), references[1].url);
}

class MarkedCamera : public testing::Test
{
protected:
    void SetUp() override { CameraPreferences::setPreferredUniqueID(std::nullopt); }
    void TearDown() override { CameraPreferences::setPreferredUniqueID(std::nullopt); }
};

TEST_F(MarkedCamera, IsTheSelectedOneElseThePolicysChoice)
{
    const CameraDeviceInfo builtIn = fakeCamera(u"built-in"_s, u"内置摄像头"_s, false, CaptureDevicePosition::front);
    const CameraDeviceInfo usb = fakeCamera(u"usb"_s, u"USB Camera"_s, true);
    const CameraDeviceInfo gone = fakeCamera(u"gone"_s, u"Old Camera"_s, true);
    const struct { const char *name; QList<CameraDeviceInfo> cameras; std::optional<CameraDeviceInfo> selected;
                   std::optional<QString> remembered; QString marked; } cases[] = {
        {"selected", {builtIn, usb}, builtIn, std::nullopt, builtIn.id},
        {"remembered but unselected", {builtIn, usb}, std::nullopt, builtIn.id, builtIn.id},
        {"nothing remembered: the external one", {builtIn, usb}, std::nullopt, std::nullopt, usb.id},
        {"selected but gone: none", {builtIn, usb}, gone, builtIn.id, QString()},
        {"no camera", {}, std::nullopt, builtIn.id, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CameraPreferences::setPreferredUniqueID(c.remembered);
        EXPECT_EQ(MonitoringScreenViewModel::markedCameraID(c.cameras, c.selected), c.marked);
    }

    MonitoringScreenRig rig;
    rig.cameras = {builtIn, usb};
    CameraPreferences::setPreferredUniqueID(std::nullopt);
    EXPECT_EQ(rig.model->markedCameraID(), QString()) << "nothing listed yet";
    rig.model->refreshAvailableCameras();
    EXPECT_EQ(rig.model->markedCameraID(), usb.id);
    rig.model->selectCamera(builtIn.id);
    EXPECT_EQ(rig.model->markedCameraID(), builtIn.id);
}

TEST(MonitoringScreenPicture, FollowsTheCurrentPostureWhileIdleToo)
{
    MonitoringScreenRig rig;
    MonitoringScreenViewModel &model = *rig.model;
    EXPECT_EQ(model.currentPostureAssetName(), CervicalPostureState::noHeadDetected.assetName());
    EXPECT_TRUE(model.displayedPostureAssetName().isEmpty());

    rig.startCameraMonitoring();
    rig.cameraService->report(CervicalPostureState::cervicalSpineEmergency);
    EXPECT_EQ(model.currentPostureAssetName(), CervicalPostureState::cervicalSpineEmergency.assetName());
    model.stopMonitoring();
    rig.capture->drain();
    EXPECT_TRUE(model.displayedPostureAssetName().isEmpty());
    EXPECT_EQ(model.currentPostureAssetName(), model.currentPostureState().assetName());
}

} // namespace
