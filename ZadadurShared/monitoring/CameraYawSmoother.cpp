#include "monitoring/CameraYawSmoother.h"

#include <cmath>

double CameraYawSmoother::add(double yawRadians)
{
    if (!m_smoothedYawRadians) {
        m_smoothedYawRadians = yawRadians;
    } else {
        const double s = *m_smoothedYawRadians;
        const double difference = yawRadians - s;
        m_smoothedYawRadians = s + m_smoothingFactor * std::atan2(std::sin(difference), std::cos(difference));
    }
    return *m_smoothedYawRadians;
}
