#pragma once
// One sideways-balance estimate of SkiBalanceEstimator. Distances are metres along the body's
// left-to-right axis in the joints' space; "normalized" values are divided by the support half-width
// (0 centred, +-1 at the edge of the support, positive towards the body's right). A plain value.
#include "pose/Vector3d.h"

#include <optional>

enum class SkiBalanceState { stable, critical, outside };

// The estimator gives good for a fresh estimate and limited for a repeated one, never unavailable.
enum class SkiBalanceTrackingQuality { good, limited, unavailable };

struct SkiBalanceMetrics
{
    Vector3d centerOfMass;
    double normalizedLateralOffset = 0;
    double staticMarginNormalized = 0;    // 1 - |normalizedLateralOffset|
    double extrapolatedLateralOffset = 0; // metres: offset + speed / pendulum frequency
    double dynamicMarginNormalized = 0;   // 1 - |extrapolated / half-width|
    // Share of the covered part of the history window in which the dynamic margin was above 0;
    // absent while too little of the window is covered.
    std::optional<double> recentSafeRatio;
    SkiBalanceState state = SkiBalanceState::stable;
    SkiBalanceTrackingQuality trackingQuality = SkiBalanceTrackingQuality::good;
    double supportCenter = 0;
    double supportHalfWidth = 0;
    double ankleSpan = 0;
    double timestamp = 0; // seconds, of the sample that produced the estimate

    bool operator==(const SkiBalanceMetrics &) const = default;
};
