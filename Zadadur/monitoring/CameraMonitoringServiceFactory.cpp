/*
 * Each call makes a new service on the shared capture, set to the health-monitoring yaw rate and
 * returned as its interface.
 */
#include "monitoring/CameraMonitoringServiceFactory.h"

#include "monitoring/CervicalMonitoringService.h"

std::shared_ptr<CervicalMonitoringServicing> makeHealthMonitoringCameraService(const std::shared_ptr<VideoCapture> &capture)
{
    return std::make_shared<CervicalMonitoringService>(capture, CervicalMonitoringService::healthMonitoringCameraYawFrameRate);
}
