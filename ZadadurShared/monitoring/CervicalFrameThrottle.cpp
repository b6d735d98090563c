#include "monitoring/CervicalFrameThrottle.h"

#include <algorithm>
#include <cmath>

double CameraYawFrameRate::clamped(double requestedRate)
{
    const double rate = std::isfinite(requestedRate) ? requestedRate : defaultRate;
    return std::clamp(rate, minimumRate, maximumRate);
}

double cervicalMinimumAnalysisInterval(ThermalState thermalState, bool hasCameraYawConsumer,
                                       double cameraYawFrameInterval)
{
    switch (thermalState) {
    case ThermalState::fair:
        return hasCameraYawConsumer ? std::max(cameraYawFrameInterval, 0.1) : 0.35;
    case ThermalState::serious:
    case ThermalState::critical:
        return hasCameraYawConsumer ? std::max(cameraYawFrameInterval, 0.2) : 0.5;
    case ThermalState::nominal:
        break;
    }
    return hasCameraYawConsumer ? cameraYawFrameInterval : 0.3;
}

double cervicalCaptureFrameRate(ThermalState thermalState, bool hasCameraYawConsumer, double cameraYawFrameInterval)
{
    return 1.0 / cervicalMinimumAnalysisInterval(thermalState, hasCameraYawConsumer, cameraYawFrameInterval);
}

double cervicalAnalysisJitterAllowance(double minimumInterval)
{
    return std::clamp(minimumInterval * 0.1, 0.0, 0.02);
}

bool CervicalFrameThrottle::letThrough(double now, double minimumInterval)
{
    if (m_lastProcessedTime && now - *m_lastProcessedTime < minimumInterval)
        return false;
    m_lastProcessedTime = now;
    return true;
}
