#pragma once
// Turns the turning of the upper body about the vertical axis into a steering value. The torso's yaw
// is measured from the 3D shoulder and hip joints (metres; x to the side, z in depth), a neutral yaw is
// learnt from the first usable frames, the turn against it is smoothed and reported as a direction with
// hysteresis and a steering amount from -1 (left) to 1 (right). Angles in degrees.
//
// A plain value: the owner mutates it from one thread at a time and passes every sample's time
// (seconds); it never reads a clock.
#include "pose/SkiVision3DFrame.h"

#include <cstdint>
#include <optional>
#include <vector>

enum class SkiBodyYawDirection { center, left, right };

struct SkiBodyYawSteeringFrame
{
    double turnAngleDegrees = 0; // smoothed turn against the neutral yaw; positive turns right
    double steering = 0;         // -1 to 1; negative for left, 0 for center
    SkiBodyYawDirection direction = SkiBodyYawDirection::center;
    bool isCalibrated = false;

    bool operator==(const SkiBodyYawSteeringFrame &) const = default;
};

class SkiBodyYawSteeringEstimator
{
public:
    // Construction brings every value into its range; assigning a field later stores it unchecked.
    struct Configuration
    {
        Configuration(std::int64_t calibrationFrames, double smoothingTimeConstant, double enterAngleDegrees,
                      double releaseAngleDegrees, double fullSteeringAngleDegrees, double minimumHorizontalSpan,
                      double maximumPairDisagreementDegrees);

        std::int64_t calibrationFrames;        // usable frames whose median yaw becomes neutral; >= 1
        double smoothingTimeConstant;          // s; 0: none
        double enterAngleDegrees;              // turn at which a direction is entered
        double releaseAngleDegrees;            // turn below which it is released; <= enter
        double fullSteeringAngleDegrees;       // turn at which steering reaches 1; >= enter
        double minimumHorizontalSpan;          // metres between a left and a right joint; >= 0.001
        double maximumPairDisagreementDegrees; // largest accepted shoulder-hip yaw difference

        bool operator==(const Configuration &) const = default;
    };

    explicit SkiBodyYawSteeringEstimator(const Configuration &configuration);

    const Configuration &configuration() const { return m_configuration; }
    bool isCalibrated() const { return m_isCalibrated; }
    std::optional<double> neutralYawDegrees() const { return m_neutralYawDegrees; }

    // Only the sign of directionMultiplier counts (it flips the turn for a mirrored view); zero or a
    // value that is not finite gives no frame.
    std::optional<SkiBodyYawSteeringFrame> process(const SkiJointPositions &joints, double timestamp,
                                                   double directionMultiplier);
    // Restarts smoothing and direction; the calibration stays.
    void markTrackingUnavailable();
    void reset();

    // The torso's yaw in degrees, or none when neither pair gives one or the two disagree too much.
    std::optional<double> torsoYawDegrees(const SkiJointPositions &joints) const;

private:
    Configuration m_configuration;
    bool m_isCalibrated = false;
    std::optional<double> m_neutralYawDegrees;
    std::vector<double> m_calibrationSamples;
    std::optional<double> m_filteredTurnAngleDegrees;
    std::optional<double> m_lastTimestamp;
    SkiBodyYawDirection m_stableDirection = SkiBodyYawDirection::center;
};

// Wraps an angle in degrees into -180...180.
double wrapDegrees(double degrees);
