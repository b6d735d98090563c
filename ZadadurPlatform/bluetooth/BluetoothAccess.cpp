/*
 * Narrows the state reader's devices to the paired ones, in their order, and appends the simulated
 * headphones of a motion source, if it has them.
 */
#include "bluetooth/BluetoothAccess.h"

#include "bluetooth/BluezBluetoothReader.h"
#include "motion/HeadphoneMotionManager.h"

// The default reader sits in a shared pointer because std::function needs a copyable callable and
// BluezBluetoothReader cannot be copied.
SystemBluetoothAccess::SystemBluetoothAccess(std::shared_ptr<const HeadphoneMotionManager> motion, StateReader reader)
    : m_motion(std::move(motion))
    , m_reader(reader ? std::move(reader)
                      : StateReader([bluez = std::make_shared<BluezBluetoothReader>()] { return bluez->read(); }))
{
}

QList<BluetoothDeviceInfo> SystemBluetoothAccess::pairedDevices() const
{
    QList<BluetoothDeviceInfo> devices;
    for (const BluetoothDeviceInfo &device : m_reader().devices) {
        if (device.paired)
            devices.append(device);
    }
    if (m_motion) {
        if (const auto simulated = m_motion->simulatedHeadphones()) {
            // The address stays empty; the icon set below is enough for isAudio() to return true.
            BluetoothDeviceInfo device;
            device.name = simulated->name;
            device.icon = QStringLiteral("audio-headphones");
            device.paired = true;
            // Connected also while another part of the program plays the same recording.
            device.connected = simulated->connected || isAnyCreatedHeadphoneReplayConnected();
            devices.append(device);
        }
    }
    return devices;
}
