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

bool CervicalFrameThrottle::letThrough(double now, double minimumInterval)
{
    if (m_lastProcessedTime && now - *m_lastProcessedTime < minimumInterval)
        return false;
    m_lastProcessedTime = now;
    return true;
}
