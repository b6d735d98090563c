/*
 * Turns BlueZ's tree of objects into a plain state value and tells which devices are for audio.
 * fromManagedObjects walks the tree once, gathering adapter power and devices along the way, and
 * settles availability at the end. It makes no D-Bus calls, so it can be run on a hand-made tree.
 */
#include "bluetooth/BluetoothState.h"

namespace {

const QString adapterInterface = QStringLiteral("org.bluez.Adapter1");
const QString deviceInterface = QStringLiteral("org.bluez.Device1");

// Assigned-number UUIDs of the audio profiles: headset, audio sink, A/V remote, hands-free, LE audio.
const QStringList audioServiceUuids = {
    QStringLiteral("00001108-0000-1000-8000-00805f9b34fb"), QStringLiteral("0000110b-0000-1000-8000-00805f9b34fb"),
    QStringLiteral("0000110e-0000-1000-8000-00805f9b34fb"), QStringLiteral("0000111e-0000-1000-8000-00805f9b34fb"),
    QStringLiteral("0000184e-0000-1000-8000-00805f9b34fb"),
};

} // namespace

bool BluetoothDeviceInfo::isAudio() const
{
    // The icon is tried first, so a device with an audio icon counts even when it lists no
    // services.
    if (icon.startsWith(QStringLiteral("audio-")))
        return true;
    for (const QString &uuid : uuids) {
        // The table is in lower case and the comparison is case-sensitive, hence the conversion.
        if (audioServiceUuids.contains(uuid.toLower()))
            return true;
    }
    return false;
}

BluetoothState BluetoothState::fromManagedObjects(const QMap<QString, QMap<QString, QVariantMap>> &objects)
{
    BluetoothState state;
    bool anyAdapter = false;
    // Object paths sort like BlueZ lists them (adapter, then its devices by address).
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        const auto &interfaces = object.value();
        if (const auto adapter = interfaces.constFind(adapterInterface); adapter != interfaces.cend()) {
            anyAdapter = true;
            // One powered adapter is enough: with one off and one on, the result is true in either
            // order.
            state.adapterPowered = state.adapterPowered || adapter->value(QStringLiteral("Powered")).toBool();
        }
        if (const auto device = interfaces.constFind(deviceInterface); device != interfaces.cend()) {
            BluetoothDeviceInfo info;
            // A property missing from the map reads as an empty string, an empty list or false, so
            // an incomplete device is still listed.
            info.address = device->value(QStringLiteral("Address")).toString();
            info.name = device->value(QStringLiteral("Name")).toString();
            info.icon = device->value(QStringLiteral("Icon")).toString();
            info.uuids = device->value(QStringLiteral("UUIDs")).toStringList();
            info.paired = device->value(QStringLiteral("Paired")).toBool();
            info.connected = device->value(QStringLiteral("Connected")).toBool();
            state.devices.append(info);
        }
    }
    // Depends on an adapter being present, not on its power: a switched-off adapter still gives
    // ready, with adapterPowered false.
    state.availability = anyAdapter ? Availability::ready : Availability::noAdapter;
    if (!anyAdapter)
        state.detail = QStringLiteral("BlueZ reports no adapter");
    return state;
}
