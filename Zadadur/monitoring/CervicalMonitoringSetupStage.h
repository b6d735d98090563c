#pragma once
// The step of the health-monitoring set-up that the monitoring flow shows: choose a source, grant camera
// permission (camera) or calibrate the neutral head pose (earbuds), then the live screen. A Q_ENUM: QML
// sees it as MonitoringScreenViewModel.setupStage and names it by the enumerators. A plain value.
#include <QObject>

namespace CervicalMonitoringSetup {
Q_NAMESPACE

enum class CervicalMonitoringSetupStage { choosingSource, cameraPermission, calibratingAirPods, monitoring };
Q_ENUM_NS(CervicalMonitoringSetupStage)

} // namespace CervicalMonitoringSetup

using CervicalMonitoringSetup::CervicalMonitoringSetupStage;
