#include "CameraMonitoringServiceFactory.h"

#if __has_include("monitoring/CervicalMonitoringService.h")
#include "monitoring/CervicalMonitoringService.h"
#define ZADADUR_HAS_CAMERA_MONITORING_SERVICE 1
#endif

#include <QDebug>

std::shared_ptr<CervicalMonitoringServicing> makeHealthMonitoringCameraService(const std::shared_ptr<VideoCapture> &capture)
{
#ifdef ZADADUR_HAS_CAMERA_MONITORING_SERVICE
    return std::make_shared<CervicalMonitoringService>(capture, CervicalMonitoringService::healthMonitoringCameraYawFrameRate);
#else
    Q_UNUSED(capture);
    qWarning() << "[Monitoring] this build has no camera monitoring service";
    return nullptr;
#endif
}
