#pragma once
// Reads BluetoothState from BlueZ over the D-Bus system bus (org.bluez's object tree).
//
// A reader keeps one bus connection of its own for its whole life: the first read() connects, later
// reads reuse the connection, and only a connection that has dropped (the bus went away or restarted)
// is replaced by a new one, at once, on the next read. A missing bus or BlueZ is a state, never an
// error: each call waits at most the given time for an answer, so a stalled daemon costs at most that
// long, and the state names what was missing. When the bus cannot be reached, reads answer
// noSystemBus without trying again until the retry interval has passed, so a machine without a
// system bus is not asked once a poll, and a bus that comes up later is still found.
//
// Threading: read() is safe from any thread (reads are serialized); blocking, so call it off the main
// thread when BlueZ may be slow.
#include "bluetooth/BluetoothState.h"

#include <QDBusConnection>

#include <chrono>
#include <mutex>
#include <optional>

class BluezBluetoothReader final
{
public:
    static constexpr int defaultTimeoutMilliseconds = 500;
    static constexpr std::chrono::milliseconds defaultRetryInterval{10000};

    // busAddress: a D-Bus address to read from instead of the system bus (tests).
    // retryInterval: how long to wait after a failed connect before trying again.
    explicit BluezBluetoothReader(int timeoutMilliseconds = defaultTimeoutMilliseconds, const QString &busAddress = {},
                                  std::chrono::milliseconds retryInterval = defaultRetryInterval);
    ~BluezBluetoothReader(); // closes the connection
    BluezBluetoothReader(const BluezBluetoothReader &) = delete;
    BluezBluetoothReader &operator=(const BluezBluetoothReader &) = delete;

    BluetoothState read();

    // How many times this reader has tried to connect to the bus, and how many of those succeeded
    // (tests, measurements).
    struct ConnectionCounts
    {
        int attempts = 0;
        int made = 0;
    };
    ConnectionCounts connectionCounts() const;

private:
    // Connects when there is no live connection; false (with `reason`) when the bus cannot be reached.
    bool ensureConnected(QString *reason);
    void disconnect();

    const int m_timeoutMilliseconds;
    const QString m_busAddress;
    const std::chrono::milliseconds m_retryInterval;
    const QString m_connectionName; // unique per reader: Qt shares named connections process-wide
    mutable std::mutex m_lock;
    std::optional<QDBusConnection> m_bus;
    ConnectionCounts m_counts;
    // After a failed connect: why, and when the next attempt may be made.
    QString m_connectFailure;
    std::optional<std::chrono::steady_clock::time_point> m_nextAttempt;
};
