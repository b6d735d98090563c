/*
 * Maps each monitoring state to its user message, to whether it ends a start attempt, and to the
 * settings page and button offered for it. The permission answers build on one another:
 * permissionSettingsAnchor() decides whether there is a button title, and a state with an anchor
 * is also rechecked on activation. Message and title texts are keys passed to localized() at each
 * call.
 */
#include "monitoring/airpods/AirPodsMonitoringStatus.h"

#include "localization/Localized.h"
#include "system/PrivacySettingsPane.h"

using namespace Qt::StringLiterals;

const std::array<AirPodsMonitoringStatus, 13> &AirPodsMonitoringStatus::allCases()
{
    // The enumeration's values run from 0 in declaration order.
    static const std::array<AirPodsMonitoringStatus, 13> cases = [] {
        std::array<AirPodsMonitoringStatus, 13> all{};
        // The cast holds only while the enumeration has no gaps and exactly 13 values; a new state
        // needs the array size raised here and in the header.
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = static_cast<Value>(i);
        return all;
    }();
    return cases;
}

QString AirPodsMonitoringStatus::userMessageKey() const
{
    // There is no default, so a compiler that warns about unhandled enumerators can point out a
    // state without a message; a value outside the enumeration gets an empty key.
    switch (m_value) {
    case idle: return u"AirPods 监测未启动"_s;
    case unavailable: return u"当前设备或耳机不支持头部姿态传感器"_s;
    case bluetoothAuthorizationNotDetermined: return u"需要授权蓝牙访问"_s;
    // There is no per-application permission pane on the desktop: the user is sent to the desktop's settings.
    case bluetoothAuthorizationDenied: return u"蓝牙权限已被拒绝，请在桌面环境的设置中开启"_s;
    case bluetoothAuthorizationRestricted: return u"蓝牙访问受系统限制"_s;
    case authorizationNotDetermined: return u"需要授权访问运动数据"_s;
    case authorizationDenied: return u"运动数据权限已被拒绝，请在桌面环境的设置中开启"_s;
    case authorizationRestricted: return u"运动数据访问受系统限制"_s;
    case waitingForCompatibleHeadphones: return u"请连接支持动态头部追踪的 AirPods"_s;
    case connected: return u"AirPods 已连接，请保持平视以完成校准"_s;
    case calibrationRequired: return u"请保持自然平视，然后点击校准 AirPods"_s;
    case active: return u"正在使用 AirPods 监测头部姿态"_s;
    case disconnected: return u"AirPods 已断开连接"_s;
    }
    return {};
}

QString AirPodsMonitoringStatus::userMessage() const
{
    return localized(userMessageKey());
}

bool AirPodsMonitoringStatus::isTerminal() const
{
    switch (m_value) {
    case unavailable:
    case bluetoothAuthorizationNotDetermined:
    case bluetoothAuthorizationDenied:
    case bluetoothAuthorizationRestricted:
    case authorizationDenied:
    case authorizationRestricted:
        return true;
    // A state added later counts as not terminal unless it is listed above.
    default:
        return false;
    }
}

std::optional<QString> AirPodsMonitoringStatus::permissionSettingsAnchor() const
{
    switch (m_value) {
    case bluetoothAuthorizationDenied:
    case bluetoothAuthorizationRestricted:
        return PrivacySettingsPane::bluetoothAnchor;
    case authorizationDenied:
    case authorizationRestricted:
        return PrivacySettingsPane::motionAnchor;
    // The two not-yet-determined permissions land here too, so they offer no settings button.
    default:
        return std::nullopt;
    }
}

std::optional<QString> AirPodsMonitoringStatus::permissionActionTitle() const
{
    const std::optional<QString> anchor = permissionSettingsAnchor();
    if (!anchor)
        return std::nullopt;
    // Only two anchors can arrive here, so whatever is not Bluetooth is the motion page.
    return localized(*anchor == PrivacySettingsPane::bluetoothAnchor ? u"打开蓝牙设置"_s : u"打开隐私设置"_s);
}

bool AirPodsMonitoringStatus::isRecheckedOnActivation() const
{
    // Undecided Bluetooth access is named separately because it has no anchor; undecided motion
    // access is not rechecked.
    return m_value == bluetoothAuthorizationNotDetermined || permissionSettingsAnchor().has_value();
}
