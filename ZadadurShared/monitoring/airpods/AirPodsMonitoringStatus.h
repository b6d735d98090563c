#pragma once
// Where the earbuds monitoring service stands, for the user interface: thirteen states, each with the
// message shown to the user (looked up in the language chosen at the moment of the read) and whether it
// ends a start attempt. Also the answer of the start-availability query. Plain values; safe to copy
// between threads.
#include <QHashFunctions>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

class AirPodsMonitoringStatus
{
    Q_GADGET

public:
    enum Value {
        idle,
        unavailable,
        bluetoothAuthorizationNotDetermined,
        bluetoothAuthorizationDenied,
        bluetoothAuthorizationRestricted,
        authorizationNotDetermined,
        authorizationDenied,
        authorizationRestricted,
        waitingForCompatibleHeadphones,
        connected,
        calibrationRequired,
        active,
        disconnected,
    };
    Q_ENUM(Value)

    constexpr AirPodsMonitoringStatus(Value value = idle) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    static const std::array<AirPodsMonitoringStatus, 13> &allCases();

    // The Chinese source text, the lookup key of userMessage().
    QString userMessageKey() const;
    QString userMessage() const;
    // True for the states in which a start attempt has ended (missing permissions, no sensor); motion
    // permission not yet decided is not one of them: the service goes on.
    bool isTerminal() const;

    // A missing Bluetooth or motion permission (denied or restricted): the desktop settings page that
    // grants it (a PrivacySettingsPane anchor) and the looked-up title of the button that opens it; none
    // for every other state.
    std::optional<QString> permissionSettingsAnchor() const;
    std::optional<QString> permissionActionTitle() const;
    // A permission state that the service reads again when the user comes back to the program.
    bool isRecheckedOnActivation() const;

private:
    Value m_value;
};

inline size_t qHash(AirPodsMonitoringStatus status, size_t seed = 0)
{
    return ::qHash(int(AirPodsMonitoringStatus::Value(status)), seed);
}

namespace AirPodsBluetooth {
Q_NAMESPACE

// The start-availability query's answer: Bluetooth permission, then whether the earbuds are connected.
enum class AirPodsBluetoothConnectionState {
    authorizationNotDetermined,
    authorizationDenied,
    authorizationRestricted,
    disconnected,
    connected,
};
Q_ENUM_NS(AirPodsBluetoothConnectionState)

} // namespace AirPodsBluetooth

using AirPodsBluetooth::AirPodsBluetoothConnectionState;
