/*
 * Supplies the sidebar's status line key from the Bluetooth connection state, and a posture's text
 * from its ordinal.
 */
#include "shell/SidebarStatusTexts.h"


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
    // A value that matches no case gets the same key as an undetermined authorization.
    return u"AirPods 状态未知"_s;
}

QString SidebarStatusTexts::postureDescription(CervicalPostureState::Value posture)
{
    // An ordinal that fromOrdinal() does not recognise is described as noHeadDetected.
    return CervicalPostureState::fromOrdinal(int(posture)).value_or(CervicalPostureState::noHeadDetected).description();
}
