#include "starship/StarshipWorldState.h"

#include "common/EngineSystemRandom.h"
#include "starship/StarshipHazardThreatEvaluator.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
StarshipHazardThreatEvaluator::Vector3 vector(const StarshipWorldPoint &point)
{
    return {point.x, point.y, point.z};
}

// Removes the hazards for which remove() is true, calling it once for each hazard in list order (it
// emits their events); the others keep their order.
template <typename Remove>
void removeInOrder(std::vector<StarshipWorldHazard> &hazards, Remove remove)
{
    auto kept = hazards.begin();
    for (auto hazard = hazards.begin(); hazard != hazards.end(); ++hazard) {
        if (!remove(*hazard))
            *kept++ = std::move(*hazard);
    }
    hazards.erase(kept, hazards.end());
}

// Distance in the x–y plane. A square root of the sum rather than hypot(): exactly rounded everywhere.
double lateralDistance(const StarshipWorldPoint &a, const StarshipWorldPoint &b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
} // namespace

StarshipWorldState::StarshipWorldState(std::uint64_t seed, const StarshipWorldConfiguration &configuration)
    : m_configuration(configuration.checked())
{
    start(seed);
}

StarshipWorldState::StarshipWorldState(const StarshipWorldConfiguration &configuration)
    : StarshipWorldState(systemRandom64(), configuration)
{
}

void StarshipWorldState::reset(std::optional<std::uint64_t> seed)
{
    start(seed ? *seed : systemRandom64());
}

void StarshipWorldState::start(std::uint64_t seed)
{
    m_playerPosition = {};
    m_playerTargetX = 0;
    m_playerTargetY = 0;
    m_hazards.clear();
    m_supply.reset();
    m_warningStrengths.clear();
    m_events.clear();
    m_rng = StarshipSeededGenerator(seed);
    m_hasSpawnedInitialHazards = false;
    topUpHazards();
    m_hasSpawnedInitialHazards = true;
}

void StarshipWorldState::setPlayerTarget(double x, double y)
{
    const StarshipWorldConfiguration &c = m_configuration;
    if (!std::isnan(x))
        m_playerTargetX = std::clamp(x, c.minX, c.maxX);
    if (!std::isnan(y))
        m_playerTargetY = std::clamp(y, c.minY, c.maxY);
}

void StarshipWorldState::presentSupply(const EngineUuid &id, StarshipSupplyKind kind, EngineHeadDirection direction)
{
    const StarshipWorldConfiguration &c = m_configuration;
    StarshipWorldPoint position{m_playerTargetX, m_playerTargetY, m_playerPosition.z - c.supplySpawnDistance};
    switch (direction) {
    case EngineHeadDirection::left: position.x = std::max(c.minX, m_playerTargetX - c.laneWidth); break;
    case EngineHeadDirection::right: position.x = std::min(c.maxX, m_playerTargetX + c.laneWidth); break;
    case EngineHeadDirection::up: position.y = std::min(c.maxY, m_playerTargetY + c.laneWidth); break;
    case EngineHeadDirection::down: position.y = std::max(c.minY, m_playerTargetY - c.laneWidth); break;
    case EngineHeadDirection::forward:
    case EngineHeadDirection::unknown: break;
    }
    m_supply = StarshipWorldSupply{id, kind, position};
    m_events.push_back(StarshipWorldEvent::supplySpawned(id, position, kind));
}

void StarshipWorldState::clearSupply()
{
    m_supply.reset();
}

void StarshipWorldState::tick(double deltaSeconds)
{
    // A step that is not finite would turn every position into NaN for good.
    if (!std::isfinite(deltaSeconds))
        return;
    const StarshipWorldConfiguration &c = m_configuration;
    const double follow = deltaSeconds * c.playerInterpolationSpeed;
    m_playerPosition.x += follow * (m_playerTargetX - m_playerPosition.x);
    m_playerPosition.y += follow * (m_playerTargetY - m_playerPosition.y);
    m_playerPosition.z -= deltaSeconds * c.playerSpeed;

    // Far from the origin z loses precision; shifting everything keeps every relative position.
    if (m_playerPosition.z < -c.originRebaseThreshold) {
        m_playerPosition.z += c.originRebaseThreshold;
        for (StarshipWorldHazard &hazard : m_hazards)
            hazard.position.z += c.originRebaseThreshold;
        if (m_supply)
            m_supply->position.z += c.originRebaseThreshold;
    }

    removeHazardsOutOfRange();
    topUpHazards();
    passSupply();
    updateWarnings();
    collide();
}

std::vector<StarshipWorldEvent> StarshipWorldState::takeEvents()
{
    return std::exchange(m_events, {});
}

void StarshipWorldState::clearEvents()
{
    m_events.clear();
}

void StarshipWorldState::replaceHazardsForTesting(std::vector<StarshipWorldHazard> hazards)
{
    for (const StarshipWorldHazard &hazard : m_hazards)
        m_warningStrengths.erase(hazard.id);
    m_hazards = std::move(hazards);
    for (const StarshipWorldHazard &hazard : m_hazards)
        m_warningStrengths.try_emplace(hazard.id, 0.0);
}

void StarshipWorldState::appendEventsForTesting(const std::vector<StarshipWorldEvent> &events)
{
    m_events.insert(m_events.end(), events.begin(), events.end());
}

void StarshipWorldState::topUpHazards()
{
    const StarshipWorldConfiguration &c = m_configuration;
    while (static_cast<std::int64_t>(m_hazards.size()) < c.hazardTargetCount) {
        // The order of the draws is part of what a seed fixes.
        StarshipWorldHazard hazard;
        hazard.scale = m_rng.nextInClosedRange(c.hazardScaleRange.lowerBound, c.hazardScaleRange.upperBound);
        hazard.position.x = m_rng.nextInClosedRange(m_playerTargetX - c.hazardSpawnLateralSpread,
                                                    m_playerTargetX + c.hazardSpawnLateralSpread);
        hazard.position.y = m_rng.nextInClosedRange(-c.hazardSpawnYSpan, c.hazardSpawnYSpan);
        const double ahead =
            m_rng.nextInClosedRange(c.hazardSpawnAheadRange.lowerBound, c.hazardSpawnAheadRange.upperBound);
        hazard.position.z = m_playerPosition.z - ahead;
        hazard.id = m_rng.nextIdentifier();
        m_hazards.push_back(hazard);
        m_events.push_back(StarshipWorldEvent::hazardSpawned(hazard.id, hazard.position, hazard.scale));
    }
}

void StarshipWorldState::removeHazardsOutOfRange()
{
    const double behind = m_playerPosition.z + m_configuration.hazardCleanupBehind;
    const double tooFarAhead = m_playerPosition.z - m_configuration.hazardCleanupFarBehind;
    removeInOrder(m_hazards, [&](const StarshipWorldHazard &hazard) {
        if (!(hazard.position.z > behind || hazard.position.z < tooFarAhead))
            return false;
        m_events.push_back(StarshipWorldEvent::hazardRemoved(hazard.id, hazard.position));
        m_warningStrengths.erase(hazard.id);
        return true;
    });
}

void StarshipWorldState::passSupply()
{
    if (!m_supply || m_supply->position.z < m_playerPosition.z)
        return;
    const double lateral = lateralDistance(m_supply->position, m_playerPosition);
    m_events.push_back(StarshipWorldEvent::supplyPassed(m_supply->id, m_supply->position, lateral,
                                                        lateral <= m_configuration.supplyCollectRadius));
    m_supply.reset();
}

void StarshipWorldState::updateWarnings()
{
    const StarshipWorldConfiguration &c = m_configuration;
    const double lookAhead = c.playerSpeed * c.warningLeadTime;
    for (const StarshipWorldHazard &hazard : m_hazards) {
        const bool isWarning = StarshipHazardThreatEvaluator::isCollisionImminent(
            vector(m_playerPosition), vector(hazard.position), c.playerRadius, radiusOf(hazard), c.playerSpeed,
            c.warningLeadTime, c.warningMargin);
        const double ahead = m_playerPosition.z - hazard.position.z;
        const double strength = isWarning ? std::clamp(1 - ahead / lookAhead, 0.0, 1.0) : 0.0;
        const auto stored = m_warningStrengths.find(hazard.id);
        if (stored != m_warningStrengths.end() && stored->second == strength)
            continue;
        const bool wasWarned = stored != m_warningStrengths.end() && stored->second > 0;
        m_warningStrengths.insert_or_assign(hazard.id, strength);
        if (isWarning != wasWarned)
            m_events.push_back(StarshipWorldEvent::warningChanged(hazard.id, isWarning, strength));
    }
}

void StarshipWorldState::collide()
{
    const double playerRadius = m_configuration.playerRadius;
    removeInOrder(m_hazards, [&](const StarshipWorldHazard &hazard) {
        const double reach = radiusOf(hazard) + playerRadius;
        const double dx = hazard.position.x - m_playerPosition.x;
        const double dy = hazard.position.y - m_playerPosition.y;
        const double dz = hazard.position.z - m_playerPosition.z;
        if (!(reach * reach >= dx * dx + dy * dy + dz * dz))
            return false;
        m_events.push_back(StarshipWorldEvent::hazardCollision(hazard.id, hazard.position));
        m_warningStrengths.erase(hazard.id);
        return true;
    });
}

double StarshipWorldState::radiusOf(const StarshipWorldHazard &hazard) const
{
    return hazard.scale * m_configuration.hazardBaseRadius;
}
