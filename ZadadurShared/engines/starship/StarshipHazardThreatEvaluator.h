#pragma once
// Whether a hazard threatens the ship soon: it lies ahead within the distance flown in the lead time
// and close enough across the flight to touch. World units and seconds; the ship flies toward
// decreasing z. Pure functions; any thread.

namespace StarshipHazardThreatEvaluator {
struct Vector3
{
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Vector3 &) const = default;
};

// False unless the speed and lead time are above 0 and both radii at least 0. Then true when the hazard
// lies 0 to speed × lead time ahead and within the two radii plus the margin (a negative margin counts
// as 0) of the ship in the x–y plane, both bounds inclusive.
bool isCollisionImminent(const Vector3 &playerPosition, const Vector3 &hazardPosition, double playerRadius,
                         double hazardRadius, double playerForwardSpeed, double warningLeadTime, double warningMargin);
} // namespace StarshipHazardThreatEvaluator
