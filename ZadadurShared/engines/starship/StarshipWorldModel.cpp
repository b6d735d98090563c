#include "starship/StarshipWorldModel.h"

#include <cmath>
#include <utility>

StarshipWorldEvent StarshipWorldEvent::hazardSpawned(const EngineUuid &id, const StarshipWorldPoint &position,
                                                     double scale)
{
    StarshipWorldEvent event(Type::hazardSpawned, id, position);
    event.m_scale = scale;
    return event;
}

StarshipWorldEvent StarshipWorldEvent::hazardRemoved(const EngineUuid &id, const StarshipWorldPoint &position)
{
    return StarshipWorldEvent(Type::hazardRemoved, id, position);
}

StarshipWorldEvent StarshipWorldEvent::supplySpawned(const EngineUuid &id, const StarshipWorldPoint &position,
                                                     StarshipSupplyKind kind)
{
    StarshipWorldEvent event(Type::supplySpawned, id, position);
    event.m_kind = kind;
    return event;
}

StarshipWorldEvent StarshipWorldEvent::supplyPassed(const EngineUuid &id, const StarshipWorldPoint &position,
                                                    double lateralDistance, bool withinCollectRadius)
{
    StarshipWorldEvent event(Type::supplyPassed, id, position);
    event.m_lateralDistance = lateralDistance;
    event.m_withinCollectRadius = withinCollectRadius;
    return event;
}

StarshipWorldEvent StarshipWorldEvent::hazardCollision(const EngineUuid &id, const StarshipWorldPoint &position)
{
    return StarshipWorldEvent(Type::hazardCollision, id, position);
}

StarshipWorldEvent StarshipWorldEvent::warningChanged(const EngineUuid &id, bool isWarning, double strength)
{
    StarshipWorldEvent event(Type::warningChanged, id);
    event.m_isWarning = isWarning;
    event.m_strength = strength;
    return event;
}

namespace {
void checkValue(double &value, double fallback)
{
    if (!std::isfinite(value))
        value = fallback;
}

// Finite bounds in order; a pair with a bound that is not finite takes its defaults.
void checkBounds(double &lower, double &upper, double lowerDefault, double upperDefault)
{
    if (!std::isfinite(lower) || !std::isfinite(upper)) {
        lower = lowerDefault;
        upper = upperDefault;
    } else if (lower > upper) {
        std::swap(lower, upper);
    }
}

// A range values are drawn from also needs a finite width.
void checkDrawRange(StarshipClosedRange &range, const StarshipClosedRange &fallback)
{
    checkBounds(range.lowerBound, range.upperBound, fallback.lowerBound, fallback.upperBound);
    if (!std::isfinite(range.upperBound - range.lowerBound))
        range = fallback;
}

// Spreads around a centre: finite, at least 0, and twice the spread (the draw width) finite.
void checkSpread(double &spread, double fallback)
{
    if (!std::isfinite(spread) || !std::isfinite(2 * spread))
        spread = fallback;
    else if (spread < 0)
        spread = 0;
}
} // namespace

StarshipWorldConfiguration StarshipWorldConfiguration::checked() const
{
    const StarshipWorldConfiguration defaults;
    StarshipWorldConfiguration c = *this;
    checkValue(c.laneWidth, defaults.laneWidth);
    checkBounds(c.minX, c.maxX, defaults.minX, defaults.maxX);
    checkBounds(c.minY, c.maxY, defaults.minY, defaults.maxY);
    checkValue(c.playerSpeed, defaults.playerSpeed);
    checkValue(c.playerInterpolationSpeed, defaults.playerInterpolationSpeed);
    checkValue(c.playerRadius, defaults.playerRadius);
    checkValue(c.hazardBaseRadius, defaults.hazardBaseRadius);
    checkDrawRange(c.hazardScaleRange, defaults.hazardScaleRange);
    checkDrawRange(c.hazardSpawnAheadRange, defaults.hazardSpawnAheadRange);
    checkSpread(c.hazardSpawnLateralSpread, defaults.hazardSpawnLateralSpread);
    checkSpread(c.hazardSpawnYSpan, defaults.hazardSpawnYSpan);
    checkValue(c.hazardCleanupBehind, defaults.hazardCleanupBehind);
    checkValue(c.hazardCleanupFarBehind, defaults.hazardCleanupFarBehind);
    checkValue(c.supplySpawnDistance, defaults.supplySpawnDistance);
    checkValue(c.supplyCollectRadius, defaults.supplyCollectRadius);
    checkValue(c.warningLeadTime, defaults.warningLeadTime);
    checkValue(c.warningMargin, defaults.warningMargin);
    checkValue(c.originRebaseThreshold, defaults.originRebaseThreshold);
    return c;
}
