#pragma once
// The main window's readings of the monitoring screen model for QML: the sidebar's first AirPods status
// line by Bluetooth connection state, and the name of a posture. Values come as the model publishes
// them, by name ("connected", "lookingStraightCenter"); texts are untranslated keys. Stateless.
#include "monitoring/airpods/AirPodsMonitoringStatus.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SidebarStatusTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static QString connectionTextKey(AirPodsBluetoothConnectionState state);
    // A state given by its name ("connected"); nullopt for anything else.
    static std::optional<AirPodsBluetoothConnectionState> connectionStateFromVariant(const QVariant &value);

    // The first status line's key; the not-determined text for a value that names no state.
    Q_INVOKABLE QString connectionTextKey(const QVariant &state) const;
    // The posture's looked-up name; the "no head" text for a value that names no posture.
    Q_INVOKABLE QString postureDescription(const QVariant &posture) const;
};
