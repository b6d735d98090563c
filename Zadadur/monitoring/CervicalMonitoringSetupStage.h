#pragma once
// The step of the health-monitoring set-up that the monitoring flow shows: choose a source, grant camera
// permission (camera) or calibrate the neutral head pose (earbuds), then the live screen. QML sees the
// step by its name (rawValue()). A plain value.
#include <QString>

#include <array>
#include <optional>

enum class CervicalMonitoringSetupStage { choosingSource, cameraPermission, calibratingAirPods, monitoring };

// "choosingSource", "cameraPermission", "calibratingAirPods", "monitoring".
QString rawValue(CervicalMonitoringSetupStage stage);
std::optional<CervicalMonitoringSetupStage> cervicalMonitoringSetupStage(const QString &rawValue);
const std::array<CervicalMonitoringSetupStage, 4> &allCervicalMonitoringSetupStages();
