#pragma once
// Bluetooth as the monitoring code sees it: the application's permission to use Bluetooth and the
// paired devices. Desktop Linux has no per-application Bluetooth permission, so the system access is
// always "allowed". Paired devices come from BlueZ, plus the earbuds a replayed headphone-motion source
// stands for, so a replay looks like connected earbuds on a machine without Bluetooth.
//
// Threading: safe from any thread; pairedDevices() blocks for at most BlueZ's short timeout.
#include "bluetooth/BluetoothState.h"

#include <functional>
#include <memory>
#include <optional>

class HeadphoneMotionManager;

enum class BluetoothAuthorization { notDetermined, restricted, denied, allowedAlways };

class BluetoothAccessing
{
public:
    virtual ~BluetoothAccessing() = default;
    virtual BluetoothAuthorization authorization() const = 0;
    // Paired devices in the stack's order; empty when Bluetooth cannot be reached.
    virtual QList<BluetoothDeviceInfo> pairedDevices() const = 0;
};

class SystemBluetoothAccess final : public BluetoothAccessing
{
public:
    using StateReader = std::function<BluetoothState()>;

    // motion: the headphone-motion source whose simulated earbuds count as paired (may be null).
    // reader: where the stack's state comes from. By default BlueZ, through one bus connection that
    // this object keeps for its life (made again only after it drops).
    explicit SystemBluetoothAccess(std::shared_ptr<const HeadphoneMotionManager> motion = nullptr,
                                   StateReader reader = {});

    BluetoothAuthorization authorization() const override { return BluetoothAuthorization::allowedAlways; }
    QList<BluetoothDeviceInfo> pairedDevices() const override;

    BluetoothState state() const { return m_reader(); }

private:
    std::shared_ptr<const HeadphoneMotionManager> m_motion;
    StateReader m_reader;
};
