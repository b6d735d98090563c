#pragma once
// A stand-in for the monitoring screen model with the properties and operations the main window, the
// sidebar and the floating panel use. Postures are CervicalPostureState ordinals; the Bluetooth state is
// the position of AirPodsBluetoothConnectionState. stopMonitoring() keeps its completion until the test
// finishes the stop, as a real camera release would.
#include "monitoring/CervicalPostureState.h"

#include <QJSValue>
#include <QObject>

class FakeMonitoringModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isMonitoring MEMBER isMonitoring NOTIFY isMonitoringChanged)
    Q_PROPERTY(int currentPostureState MEMBER currentPostureState NOTIFY currentPostureStateChanged)
    Q_PROPERTY(QString postureHint MEMBER postureHint NOTIFY changed)
    Q_PROPERTY(int airPodsBluetoothConnectionState MEMBER airPodsBluetoothConnectionState NOTIFY changed)
    Q_PROPERTY(bool isAirPodsStartAvailable MEMBER isAirPodsStartAvailable NOTIFY changed)
    Q_PROPERTY(QString airPodsStatusText MEMBER airPodsStatusText NOTIFY changed)
    Q_PROPERTY(bool hasActiveMonitoringService MEMBER hasActiveMonitoringService NOTIFY changed)
    Q_PROPERTY(bool isAirPodsCameraCorrectionRunning MEMBER isAirPodsCameraCorrectionRunning NOTIFY changed)
    Q_PROPERTY(int lifecycleActionGeneration MEMBER lifecycleActionGeneration NOTIFY changed)

public:
    bool isMonitoring = false;
    int currentPostureState = CervicalPostureState::noHeadDetected.ordinal();
    QString postureHint;
    int airPodsBluetoothConnectionState = 0;
    bool isAirPodsStartAvailable = false;
    QString airPodsStatusText = QStringLiteral("等待运动传感器数据");
    bool hasActiveMonitoringService = false;
    bool isAirPodsCameraCorrectionRunning = false;
    int lifecycleActionGeneration = 0;

    int toggleCount = 0;
    int stopCount = 0;
    QJSValue pendingCompletion;

    void setMonitoring(bool monitoring, CervicalPostureState posture)
    {
        isMonitoring = monitoring;
        currentPostureState = posture.ordinal();
        emit isMonitoringChanged();
        emit currentPostureStateChanged();
    }
    void setPosture(CervicalPostureState posture)
    {
        currentPostureState = posture.ordinal();
        emit currentPostureStateChanged();
    }
    void publish() { emit changed(); }

    Q_INVOKABLE void toggleMonitoring() { ++toggleCount; }
    Q_INVOKABLE void stopMonitoring(const QJSValue &completion)
    {
        ++stopCount;
        pendingCompletion = completion;
    }
    // The camera has been released: monitoring is off and the completion runs.
    void finishStop()
    {
        isMonitoring = false;
        hasActiveMonitoringService = false;
        emit isMonitoringChanged();
        emit changed();
        QJSValue completion = pendingCompletion;
        pendingCompletion = QJSValue();
        if (completion.isCallable())
            completion.call();
    }

signals:
    void isMonitoringChanged();
    void currentPostureStateChanged();
    void changed();
};
