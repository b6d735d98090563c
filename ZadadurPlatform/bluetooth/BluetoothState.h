#pragma once
// What the desktop's Bluetooth stack (BlueZ) says at one moment: whether it can be reached, whether an
// adapter is present and powered, and the devices it knows. A plain value; reading it is
// BluezBluetoothReader's job.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

struct BluetoothDeviceInfo
{
    QString address;
    QString name; // empty when the device reports none
    QString icon; // the freedesktop icon name BlueZ gives, e.g. "audio-headphones"
    QStringList uuids;
    bool paired = false;
    bool connected = false;

    // Offers an audio sink or headset profile, or presents itself with an audio icon.
    bool isAudio() const;
};

struct BluetoothState
{
    enum class Availability {
        noSystemBus,    // no D-Bus system bus (containers, CI)
        serviceMissing, // the bus runs but BlueZ is not on it
        failed,         // BlueZ did not answer in time or answered something unreadable
        noAdapter,      // BlueZ runs without an adapter
        ready,
    };

    Availability availability = Availability::noSystemBus;
    bool adapterPowered = false; // some adapter is powered
    QList<BluetoothDeviceInfo> devices;
    QString detail; // why the state is not ready, for logs

    bool isReady() const { return availability == Availability::ready; }

    // Builds the state from BlueZ's object tree: object path → interface name → properties
    // (the answer of org.freedesktop.DBus.ObjectManager.GetManagedObjects).
    static BluetoothState fromManagedObjects(const QMap<QString, QMap<QString, QVariantMap>> &objects);
};
