// The thirteen statuses: order, which ones end a start attempt, and their messages in Chinese and
// English.
#include "localization/LocalizationManager.h"
#include "monitoring/airpods/AirPodsMonitoringStatus.h"
#include "system/PrivacySettingsPane.h"

#include "EnglishOnlyTables.h"
#include "TestEnvironment.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using Status = AirPodsMonitoringStatus;

struct StatusRow
{
    Status status;
    // Serves both as the lookup key and as the text shown in simplified Chinese.
    const char *message;
    const char *english;
    // True when a start attempt ends in this status. An undecided Bluetooth permission is
    // terminal, whereas an undecided motion permission is not.
    bool terminal;
};

// Position matters: row i is compared with entry i of allCases(), so a new status needs its row at
// the same place.
const StatusRow kStatuses[] = {
    {Status::idle, "AirPods 监测未启动", "AirPods monitoring is not running", false},
    {Status::unavailable, "当前设备或耳机不支持头部姿态传感器",
     "This device or these headphones have no head-pose sensor", true},
    {Status::bluetoothAuthorizationNotDetermined, "需要授权蓝牙访问", "Bluetooth access needs your permission", true},
    {Status::bluetoothAuthorizationDenied, "蓝牙权限已被拒绝，请在桌面环境的设置中开启",
     "Bluetooth access was denied. Please allow it in your desktop's settings", true},
    {Status::bluetoothAuthorizationRestricted, "蓝牙访问受系统限制", "Bluetooth access is restricted by the system",
     true},
    {Status::authorizationNotDetermined, "需要授权访问运动数据",
     "Access to motion data needs your permission", false},
    {Status::authorizationDenied, "运动数据权限已被拒绝，请在桌面环境的设置中开启",
     "Motion data access was denied. Please allow it in your desktop's settings", true},
    {Status::authorizationRestricted, "运动数据访问受系统限制", "Motion data access is restricted by the system", true},
    {Status::waitingForCompatibleHeadphones, "请连接支持动态头部追踪的 AirPods",
     "Please connect AirPods that support dynamic head tracking", false},
    {Status::connected, "AirPods 已连接，请保持平视以完成校准",
     "AirPods connected. Keep looking straight ahead to finish calibration", false},
    {Status::calibrationRequired, "请保持自然平视，然后点击校准 AirPods",
     "Look straight ahead naturally, then click Calibrate AirPods", false},
    {Status::active, "正在使用 AirPods 监测头部姿态", "Monitoring head posture with AirPods", false},
    {Status::disconnected, "AirPods 已断开连接", "AirPods disconnected", false},
};

// Settings are cleared before and after each test so that a language chosen in one does not leak
// through them into another. The localization manager is shared, so each test also sets its
// language before reading any text.
class AirPodsStatusTexts : public testing::Test
{
protected:
    void SetUp() override { TestEnvironment::clearSettings(); }
    void TearDown() override { TestEnvironment::clearSettings(); }
};

TEST_F(AirPodsStatusTexts, EveryStatusHasItsMessageAndTerminalFlagInOrder)
{
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    const auto &all = Status::allCases();
    // Must stop the test on a mismatch, since the loop runs over all.size() and would otherwise
    // index past the end of kStatuses.
    ASSERT_EQ(all.size(), std::size(kStatuses));
    QSet<Status> distinct;
    for (size_t i = 0; i < all.size(); ++i) {
        const StatusRow &row = kStatuses[i];
        SCOPED_TRACE(row.message);
        EXPECT_EQ(all[i], row.status);
        // The key stays the Chinese text whatever the language; userMessage equals it here only
        // because simplified Chinese is selected.
        EXPECT_EQ(row.status.userMessageKey(), QString::fromUtf8(row.message));
        EXPECT_EQ(row.status.userMessage(), QString::fromUtf8(row.message));
        EXPECT_EQ(row.status.isTerminal(), row.terminal);
        distinct.insert(row.status);
    }
    // The set drops entries that compare equal, so 13 shows that the statuses are all different
    // from one another.
    EXPECT_EQ(distinct.size(), 13);
}

TEST_F(AirPodsStatusTexts, MessagesFollowTheChosenLanguage)
{
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    for (const StatusRow &row : kStatuses)
        EXPECT_EQ(row.status.userMessage(), QString::fromUtf8(row.english));
    // Switching again in the same test shows that the text is looked up at each call and not kept
    // from the English pass.
    LocalizationManager::shared().setLanguage(AppLanguage::german);
    EXPECT_EQ(Status(Status::active).userMessage(), QStringLiteral("Kopfhaltung wird mit AirPods überwacht"));
    // A language without a table shows the Chinese text.
    const EnglishOnlyTables englishOnly;
    // German is still selected while englishOnly is alive, so the fallback is the Chinese key and
    // not the English table that does exist.
    EXPECT_EQ(Status(Status::active).userMessage(), QStringLiteral("正在使用 AirPods 监测头部姿态"));
}

// A missing Bluetooth or motion permission names its settings page and button; only a missing
// permission, or a Bluetooth one still undecided, is read again on return to the program.
TEST_F(AirPodsStatusTexts, MissingPermissionsNameTheirSettingsAndAreReadAgain)
{
    struct Row
    {
        Status status;
        // Empty when the status has no settings page to offer; the title is empty in the same
        // rows.
        std::optional<QString> anchor;
        std::optional<QString> title;
        // Kept apart from the anchor because an undecided Bluetooth permission is read again
        // although it names no settings page.
        bool rechecked;
    };
    const QString bluetooth = PrivacySettingsPane::bluetoothAnchor;
    const QString motion = PrivacySettingsPane::motionAnchor;
    const QString bluetoothTitle = QStringLiteral("Open Bluetooth Settings");
    const QString motionTitle = QStringLiteral("Open Privacy Settings");
    // Lists only the exceptions. The undecided motion permission is absent on purpose of the
    // check: it must offer no page and must not be read again.
    const Row rows[] = {
        {Status::bluetoothAuthorizationNotDetermined, std::nullopt, std::nullopt, true},
        {Status::bluetoothAuthorizationDenied, bluetooth, bluetoothTitle, true},
        {Status::bluetoothAuthorizationRestricted, bluetooth, bluetoothTitle, true},
        {Status::authorizationDenied, motion, motionTitle, true},
        {Status::authorizationRestricted, motion, motionTitle, true},
    };
    // The expected titles above are English, so the language has to be set before the loop.
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    // Walks through all statuses, not just the rows, so that one wrongly gaining an anchor, a
    // title or a recheck is noticed too.
    for (const Status status : Status::allCases()) {
        const auto row = std::find_if(std::begin(rows), std::end(rows), [&](const Row &r) { return r.status == status; });
        // A status without a row is expected to have no anchor, no title and no recheck.
        const Row expected = row != std::end(rows) ? *row : Row{status, std::nullopt, std::nullopt, false};
        SCOPED_TRACE(status.userMessageKey().toStdString());
        EXPECT_EQ(status.permissionSettingsAnchor(), expected.anchor);
        EXPECT_EQ(status.permissionActionTitle(), expected.title);
        EXPECT_EQ(status.isRecheckedOnActivation(), expected.rechecked);
    }
    // The button title follows the language as well, so the same status now answers in Chinese.
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    EXPECT_EQ(Status(Status::authorizationDenied).permissionActionTitle(), QStringLiteral("打开隐私设置"));
}

} // namespace
