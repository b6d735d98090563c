#pragma once
// Frame-by-frame sideways balance of a standing person from the 3D joints of one body pose (metres,
// any right-handed space in which the body stands upright). Estimates the centre of mass from
// body-segment mass fractions, the base of support between the ankles, the sideways offset and speed
// of the centre of mass against that base, stability margins, a state with hysteresis and the share of
// the recent seconds that were stable. Implausible poses (bone lengths far from their running
// baselines) are rejected and short tracking gaps repeat the last estimate.
//
// A plain value: the owner mutates it from one thread at a time and passes every sample's time
// (seconds); it never reads a clock.
#include "pose/SkiBalanceMetrics.h"
#include "pose/SkiVision3DFrame.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

class SkiBalanceEstimator
{
public:
    struct Configuration
    {
        double positionTimeConstant = 0;       // s; smoothing of joints and offset, <= 0: none
        double velocityTimeConstant = 0;       // s; smoothing of the sideways speed, <= 0: none
        double boneLengthChangeLimit = 0;      // largest accepted relative change of a bone length
        double limitedTrackingDuration = 0;    // kept with the configuration; not read
        double unavailableDuration = 0;        // s; how long the last estimate is repeated
        double safeHistoryDuration = 0;        // s; length of the stability history window
        double minimumSafeHistoryDuration = 0; // s; least covered time before a ratio is given
    };

    // Mass fractions: head, trunk, then upper arm, forearm with hand, thigh, shank with foot (each
    // side once). They add up to 1.
    static constexpr std::array<double, 10> segmentWeights
        = {0.0681, 0.4302, 0.0263, 0.0263, 0.02085, 0.02085, 0.1447, 0.1447, 0.059, 0.059};

    explicit SkiBalanceEstimator(const Configuration &configuration);

    const Configuration &configuration() const { return m_configuration; }

    void reset();
    // bodyHeight in metres, timestamp in seconds.
    std::optional<SkiBalanceMetrics> process(const SkiJointPositions &joints, double bodyHeight, double timestamp);
    // A sample without a usable pose.
    std::optional<SkiBalanceMetrics> processInvalidSample(double timestamp);

    // The same mass model on 2D image points; absent unless every one of the fifteen joints it uses
    // is present with finite coordinates.
    static std::optional<QPointF> projectedCenterOfMass(const SkiJointImagePoints &joints);

private:
    struct SafetyInterval
    {
        double start;
        double end;
        bool safe;
    };
    struct SafetySample
    {
        double timestamp;
        bool safe;
    };

    bool passesBoneTest(const SkiJointPositions &joints);
    void recordSafety(double timestamp, bool safe);
    std::optional<double> recentSafeRatio(double timestamp) const;
    void forgetSidewaysHistory();

    Configuration m_configuration;
    SkiJointPositions m_filteredJoints;
    std::map<int, double> m_boneLengthBaselines;
    std::optional<double> m_lastFilterTimestamp;
    std::optional<double> m_filteredRelativePosition;
    std::optional<double> m_previousRelativePosition;
    std::optional<double> m_previousRelativeTimestamp;
    double m_filteredVelocity = 0;
    std::optional<double> m_invalidSince;
    std::optional<SkiBalanceMetrics> m_lastMetrics;
    SkiBalanceState m_balanceState = SkiBalanceState::stable;
    std::vector<SafetyInterval> m_safetyIntervals;
    std::optional<SafetySample> m_lastSafetySample;
};

// The next stability state for a dynamic margin, with the hysteresis that keeps the state from
// flickering at the thresholds.
SkiBalanceState nextSkiBalanceState(SkiBalanceState current, double dynamicMargin);
