#pragma once
// Camera-assisted yaw correction: when the camera sees the face straight ahead (within 0.3°), the
// earbuds' yaw of that moment becomes the reference that later yaws are measured from. Radians. A plain
// value; its owner guards it.
#include <optional>

struct AirPodsVisionYawCompensator
{
    static constexpr double straightAheadToleranceRadians = 0.005235987755982988; // 0.3°

    bool isEnabled = false;
    std::optional<double> referenceYawRadians;
    std::optional<double> latestAirPodsYawRadians;

    // Switching off forgets the reference; the latest yaw stays.
    void setEnabled(bool enabled);
    // Takes the latest yaw as reference when enabled and the camera yaw is finite and straight ahead.
    // Only the camera yaw's size counts, so the earbuds' sign convention never meets the camera's.
    void updateCameraYaw(std::optional<double> cameraYawRadians);
    // Forgets the reference and the latest yaw; the switch keeps its value.
    void clearReadings();
    // The yaw measured from the reference when one applies, wrapped into −π…π.
    double correctedYaw(double yaw) const;
};
