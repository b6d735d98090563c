#include "shell/SidebarStatusTexts.h"

#include "floatingpanel/DynamicIslandManager.h"

using namespace Qt::StringLiterals;

QString SidebarStatusTexts::connectionTextKey(AirPodsBluetoothConnectionState state)
{
    switch (state) {
    case AirPodsBluetoothConnectionState::authorizationNotDetermined:
        return u"AirPods 状态未知"_s;
    case AirPodsBluetoothConnectionState::authorizationDenied:
    case AirPodsBluetoothConnectionState::authorizationRestricted:
        return u"AirPods 状态不可用"_s;
    case AirPodsBluetoothConnectionState::disconnected:
        return u"AirPods 未连接"_s;
    case AirPodsBluetoothConnectionState::connected:
        return u"AirPods 已连接"_s;
    }
    return u"AirPods 状态未知"_s;
}

std::optional<AirPodsBluetoothConnectionState> SidebarStatusTexts::connectionStateFromVariant(const QVariant &value)
{
    static const QStringList names{u"authorizationNotDetermined"_s, u"authorizationDenied"_s,
                                   u"authorizationRestricted"_s, u"disconnected"_s, u"connected"_s};
    const int index = value.typeId() == QMetaType::QString ? int(names.indexOf(value.toString())) : -1;
    if (index < 0)
        return std::nullopt;
    return AirPodsBluetoothConnectionState(index);
}

QString SidebarStatusTexts::connectionTextKey(const QVariant &state) const
{
    return connectionTextKey(
        connectionStateFromVariant(state).value_or(AirPodsBluetoothConnectionState::authorizationNotDetermined));
}

QString SidebarStatusTexts::postureDescription(const QVariant &posture) const
{
    return DynamicIslandManager::postureFromVariant(posture).value_or(CervicalPostureState::noHeadDetected).description();
}
