#pragma once
// Reads BluetoothState from BlueZ over the D-Bus system bus (org.bluez's object tree). Each call opens
// nothing new and waits at most the given time for BlueZ, so a missing bus or a stalled daemon costs at
// most that long and never raises: the state names what was missing. Safe from any thread; blocking,
// so call it off the main thread when BlueZ may be slow.
#include "bluetooth/BluetoothState.h"

namespace BluezBluetoothReader {

inline constexpr int defaultTimeoutMilliseconds = 500;

// busAddress: a D-Bus address to read from instead of the system bus (tests).
BluetoothState read(int timeoutMilliseconds = defaultTimeoutMilliseconds, const QString &busAddress = {});

} // namespace BluezBluetoothReader
