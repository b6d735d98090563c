#include "starship/StarshipHazardThreatEvaluator.h"

#include <algorithm>
#include <cmath>

namespace StarshipHazardThreatEvaluator {

bool isCollisionImminent(const Vector3 &playerPosition, const Vector3 &hazardPosition, double playerRadius,
                         double hazardRadius, double playerForwardSpeed, double warningLeadTime, double warningMargin)
{
    if (!(playerForwardSpeed > 0 && warningLeadTime > 0 && playerRadius >= 0 && hazardRadius >= 0))
        return false;
    const double ahead = playerPosition.z - hazardPosition.z;
    if (!(ahead >= 0 && ahead <= playerForwardSpeed * warningLeadTime))
        return false;
    // A square root of the sum rather than hypot(): exactly rounded everywhere, so worlds replay alike.
    const double dx = playerPosition.x - hazardPosition.x;
    const double dy = playerPosition.y - hazardPosition.y;
    return std::sqrt(dx * dx + dy * dy) <= playerRadius + hazardRadius + std::max(warningMargin, 0.0);
}

} // namespace StarshipHazardThreatEvaluator
