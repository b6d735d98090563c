#pragma once
// The main window's readings of the monitoring screen model for QML: the sidebar's first AirPods status
// line by Bluetooth connection state, and the name of a posture. Values come typed as the model
// publishes them (its Q_ENUM properties); texts are untranslated keys. Stateless.
#include "monitoring/CervicalPostureState.h"
#include "monitoring/airpods/AirPodsMonitoringStatus.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class SidebarStatusTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The first status line's key.
    Q_INVOKABLE static QString connectionTextKey(AirPodsBluetooth::AirPodsBluetoothConnectionState state);
    // The posture's looked-up name.
    Q_INVOKABLE static QString postureDescription(CervicalPostureState::Value posture);
};
