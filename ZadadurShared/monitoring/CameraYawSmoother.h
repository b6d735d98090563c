#pragma once
// The running smoothed camera head yaw (radians): each new yaw pulls the smoothed value a fixed share
// of the way along the shorter arc, so a head turned near ±π never swings the long way round. The
// smoothed value itself is not wrapped. A plain value without a clock; the owner guards it.
#include <optional>

class CameraYawSmoother
{
public:
    static constexpr double defaultSmoothingFactor = 0.28;

    explicit CameraYawSmoother(double smoothingFactor = defaultSmoothingFactor)
        : m_smoothingFactor(smoothingFactor)
    {
    }

    // The first yaw after construction or reset() is taken as it is; later ones give
    // s + factor × atan2(sin(y − s), cos(y − s)). Returns the new smoothed yaw.
    double add(double yawRadians);
    // The next yaw starts the smoothing afresh.
    void reset() { m_smoothedYawRadians.reset(); }

    std::optional<double> smoothedYawRadians() const { return m_smoothedYawRadians; }
    double smoothingFactor() const { return m_smoothingFactor; }

private:
    double m_smoothingFactor;
    std::optional<double> m_smoothedYawRadians;
};
