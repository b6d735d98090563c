#include "shell/SidebarStatusTexts.h"

#include "shell/DynamicIslandManager.h"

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
    int index = -1;
    if (value.typeId() == QMetaType::QString) {
        index = int(names.indexOf(value.toString()));
    } else {
        bool ok = false;
        index = value.toInt(&ok);
        if (!ok)
            index = -1;
    }
    if (index < 0 || index >= names.size())
        return std::nullopt;
    return AirPodsBluetoothConnectionState(index);
}

QString SidebarStatusTexts::connectionTextKey(const QVariant &state) const
{
    return connectionTextKey(
        connectionStateFromVariant(state).value_or(AirPodsBluetoothConnectionState::authorizationNotDetermined));
}

QString SidebarStatusTexts::postureAssetName(const QVariant &posture) const
{
    return DynamicIslandManager::postureFromVariant(posture).value_or(CervicalPostureState::noHeadDetected).assetName();
}

QString SidebarStatusTexts::postureDescription(const QVariant &posture) const
{
    return DynamicIslandManager::postureFromVariant(posture).value_or(CervicalPostureState::noHeadDetected).description();
}
