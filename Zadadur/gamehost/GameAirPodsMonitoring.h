#pragma once
// The earbuds service as the runner and the Ski game use it: monitoring (start, stop, delegate), status
// reports and neutral-pose calibration, and camera-assisted yaw correction where the service offers it. One
// service object seen through its faces; from() takes any service that has the first three.
#include "monitoring/CervicalMonitoringServicing.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"

#include <memory>

struct GameAirPodsMonitoring
{
    std::shared_ptr<CervicalMonitoringServicing> monitoring;
    AirPodsMonitoringStatusProviding *status = nullptr;
    AirPodsCalibrationControlling *calibration = nullptr;
    AirPodsYawCorrectionControlling *yawCorrection = nullptr; // none: the service has no yaw correction

    explicit operator bool() const { return bool(monitoring); }

    template <typename Service>
    static GameAirPodsMonitoring from(const std::shared_ptr<Service> &service)
    {
        GameAirPodsMonitoring faces;
        if (!service)
            return faces;
        faces.monitoring = service;
        faces.status = service.get();
        faces.calibration = service.get();
        faces.yawCorrection = dynamic_cast<AirPodsYawCorrectionControlling *>(service.get());
        return faces;
    }
};
