#pragma once
// The earbuds service as the head games hold it: monitoring, status reports and neutral-pose
// calibration in one face. AirPodsCervicalMonitoringService is one; tests pass their own.
#include "monitoring/CervicalMonitoringServicing.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"

class HeadGameAirPodsMonitoring : public CervicalMonitoringServicing,
                                  public AirPodsMonitoringStatusProviding,
                                  public AirPodsCalibrationControlling
{
};
