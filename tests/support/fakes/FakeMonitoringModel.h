#pragma once
// A stand-in for the monitoring screen model with the properties and operations the main window, the
// sidebar and the floating panel use, published by name as the real model does. stopForNavigation()
// keeps its completion while something runs, until the test finishes the stop as a camera release would.
#include "monitoring/MonitoringScreenViewModel.h"

#include <QJSValue>
#include <QObject>

class FakeMonitoringModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isMonitoring MEMBER isMonitoring NOTIFY isMonitoringChanged)
    Q_PROPERTY(QString currentPostureState MEMBER currentPostureState NOTIFY currentPostureStateChanged)
    Q_PROPERTY(QString displayedPostureAssetName MEMBER displayedPostureAssetName NOTIFY currentPostureStateChanged)
    Q_PROPERTY(QString postureHint MEMBER postureHint NOTIFY changed)
    Q_PROPERTY(QString airPodsBluetoothConnectionState MEMBER airPodsBluetoothConnectionState NOTIFY changed)
    Q_PROPERTY(bool isAirPodsStartAvailable MEMBER isAirPodsStartAvailable NOTIFY changed)
    Q_PROPERTY(QString airPodsStatusText MEMBER airPodsStatusText NOTIFY changed)
    Q_PROPERTY(bool hasActiveMonitoringService MEMBER hasActiveMonitoringService NOTIFY changed)
    Q_PROPERTY(bool isAirPodsCameraCorrectionRunning MEMBER isAirPodsCameraCorrectionRunning NOTIFY changed)

public:
    bool isMonitoring = false;
    QString currentPostureState = MonitoringScreenViewModel::name(CervicalPostureState::noHeadDetected);
    QString displayedPostureAssetName = CervicalPostureState::noHeadDetected.assetName();
    QString postureHint;
    QString airPodsBluetoothConnectionState = QStringLiteral("authorizationNotDetermined");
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
        currentPostureState = MonitoringScreenViewModel::name(posture);
        displayedPostureAssetName = posture.assetName();
        emit isMonitoringChanged();
        emit currentPostureStateChanged();
    }
    void setPosture(CervicalPostureState posture)
    {
        currentPostureState = MonitoringScreenViewModel::name(posture);
        displayedPostureAssetName = posture.assetName();
        emit currentPostureStateChanged();
    }
    void publish() { emit changed(); }

    Q_INVOKABLE void toggleMonitoring() { ++toggleCount; }
    Q_INVOKABLE void stopForNavigation(const QJSValue &completion)
    {
        ++lifecycleActionGeneration;
        if (!isMonitoring && !hasActiveMonitoringService && !isAirPodsCameraCorrectionRunning) {
            QJSValue(completion).call();
            return;
        }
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
