#include "starship/StarshipRunEngine.h"

#include "starship/StarshipRunTuning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {
using Direction = EngineHeadDirection;
using Kind = StarshipSupplyKind;

// Position e of the queue takes entry e mod 6 of each cycle.
constexpr std::array<Direction, 6> directionCycle{Direction::left, Direction::right, Direction::up,
                                                  Direction::left, Direction::up,    Direction::right};
constexpr std::array<Kind, 6> kindCycle{Kind::fuel,   Kind::lifeSupport, Kind::energy,
                                        Kind::fuel,   Kind::energy,      Kind::lifeSupport};
constexpr double requiredHoldDuration = 0.5;
constexpr std::int64_t fullTank = 100;
constexpr std::int64_t fullStability = 100;

bool isSteering(Direction direction)
{
    return direction == Direction::left || direction == Direction::right || direction == Direction::up;
}
} // namespace

std::vector<StarshipSupplyTarget> StarshipRunEngine::generateSupplies(std::int64_t count, std::int64_t startingAt,
                                                                      const IdSource &idSource)
{
    std::vector<StarshipSupplyTarget> supplies;
    if (count < 1 || startingAt < 0)
        return supplies;
    supplies.reserve(static_cast<std::size_t>(count));
    for (std::int64_t e = startingAt; e < startingAt + count; ++e) {
        StarshipSupplyTarget supply;
        supply.direction = directionCycle[static_cast<std::size_t>(e % 6)];
        supply.kind = kindCycle[static_cast<std::size_t>(e % 6)];
        supply.id = idSource();
        supply.sector = e / 3 + 1;
        supply.requiredHoldDuration = requiredHoldDuration;
        switch (supply.kind) {
        case Kind::fuel:
            supply.fuelBonus = e < 4 ? 26 : 22;
            supply.scoreValue = 110 + 5 * e;
            break;
        case Kind::lifeSupport:
            supply.fuelBonus = 18;
            supply.scoreValue = 135 + 5 * e;
            break;
        case Kind::energy:
            supply.fuelBonus = 14;
            supply.scoreValue = 150 + 5 * e;
            break;
        }
        supplies.push_back(supply);
    }
    return supplies;
}

StarshipRunEngine::StarshipRunEngine(std::vector<StarshipSupplyTarget> supplies, std::int64_t initialFuel,
                                     double fuelDrainPerSecond, IdSource idSource)
    : m_idSource(std::move(idSource))
{
    start(std::move(supplies), initialFuel, fuelDrainPerSecond);
}

void StarshipRunEngine::reset(std::vector<StarshipSupplyTarget> supplies, std::int64_t initialFuel,
                              double fuelDrainPerSecond)
{
    StarshipRunEngine fresh;
    fresh.m_idSource = std::move(m_idSource);
    fresh.start(std::move(supplies), initialFuel, fuelDrainPerSecond);
    *this = std::move(fresh);
}

void StarshipRunEngine::start(std::vector<StarshipSupplyTarget> supplies, std::int64_t initialFuel,
                              double fuelDrainPerSecond)
{
    m_supplies = std::move(supplies);
    const bool isEmpty = m_supplies.empty();
    const bool hasFuel = initialFuel >= 1;
    m_phase = isEmpty ? Phase::finished : hasFuel ? Phase::running : Phase::gameOver;
    m_fuel = hasFuel ? std::min(initialFuel, fullTank) : 0;
    m_fuelDrainPerSecond = fuelDrainPerSecond >= 0 ? fuelDrainPerSecond : 0;
    if (!isEmpty && !hasFuel)
        m_gameOverReason = GameOverReason::fuelDepleted;
}

void StarshipRunEngine::tick(double deltaSeconds)
{
    if (m_phase != Phase::running || !(deltaSeconds > 0) || !std::isfinite(deltaSeconds)
        || !(m_fuelDrainPerSecond > 0))
        return;
    m_fuelDrainRemainder += m_fuelDrainPerSecond * deltaSeconds;
    const double whole = std::trunc(m_fuelDrainRemainder);
    if (whole == 0)
        return;
    // Capped at the fuel left before converting: a huge step (or rate) drains the tank, never more,
    // and never converts a value outside the integer range.
    const std::int64_t drained = whole < static_cast<double>(m_fuel) ? static_cast<std::int64_t>(whole) : m_fuel;
    m_fuelDrainRemainder = std::isfinite(m_fuelDrainRemainder) ? m_fuelDrainRemainder - whole : 0;
    m_fuel -= drained;
    if (m_fuel == 0)
        endRun(GameOverReason::fuelDepleted);
}

void StarshipRunEngine::handle(EngineHeadDirection direction, double timestamp)
{
    if (m_phase != Phase::running)
        return;
    extendQueueIfNeeded();
    const StarshipSupplyTarget *supply = currentSupply();
    if (!supply) {
        m_phase = Phase::finished;
        return;
    }
    if (m_requiresNeutralBeforeInput) {
        if (!isSteering(direction))
            m_requiresNeutralBeforeInput = false;
        clearInput();
        return;
    }
    if (m_committedDirection)
        return; // a commitment holds until the supply is resolved
    if (!isSteering(direction)) {
        clearInput();
        return;
    }
    if (m_pendingDirection != direction) {
        m_pendingDirection = direction;
        m_pendingDirectionStart = timestamp;
        return;
    }
    if (timestamp - *m_pendingDirectionStart >= supply->requiredHoldDuration) {
        m_committedDirection = direction;
        m_isCurrentSupplyArmed = direction == supply->direction;
        m_pendingDirection.reset();
        m_pendingDirectionStart.reset();
    }
}

bool StarshipRunEngine::collectCurrentSupply()
{
    const StarshipSupplyTarget *supply = m_phase == Phase::running ? currentSupply() : nullptr;
    if (!supply || !m_isCurrentSupplyArmed || m_committedDirection != supply->direction)
        return false;
    ++m_collectedSupplies;
    ++m_resolvedSupplies;
    const std::int64_t previousCombo = m_combo;
    m_combo = previousCombo + 1;
    m_lastScoreDelta = 20 * previousCombo + supply->scoreValue;
    m_score += m_lastScoreDelta;
    // The bonus is limited before adding, so no bonus can overflow the sum.
    m_fuel = std::min(m_fuel + std::clamp(supply->fuelBonus, std::int64_t(0), fullTank), fullTank);
    m_stability = std::min(m_stability + 2, fullStability);
    advanceToNextSupply();
    return true;
}

void StarshipRunEngine::missCurrentSupply(std::int64_t fuelPenalty)
{
    if (m_phase != Phase::running || !currentSupply())
        return;
    ++m_missedSupplies;
    ++m_resolvedSupplies;
    m_fuel = std::max(m_fuel - std::clamp(fuelPenalty, std::int64_t(0), fullTank), std::int64_t(0));
    m_combo = 0;
    m_lastScoreDelta = 0;
    m_stability = std::max(m_stability - 10, std::int64_t(0));
    clearInput();
    if (m_fuel == 0)
        endRun(GameOverReason::fuelDepleted); // the index stays on the missed supply
    else
        advanceToNextSupply();
}

void StarshipRunEngine::hitHazard(const EngineUuid &hazardID)
{
    if (m_phase == Phase::gameOver || m_consumedHazardIDs.contains(hazardID))
        return;
    m_consumedHazardIDs.insert(hazardID);
    m_fuel = 0;
    m_lastScoreDelta = 0;
    m_combo = 0;
    m_stability = 0;
    endRun(GameOverReason::hazardCollision);
}

void StarshipRunEngine::handleTrackingLost()
{
    if (m_phase != Phase::pausedForTrackingLoss)
        m_phaseBeforeTrackingLoss = m_phase;
    m_phase = Phase::pausedForTrackingLoss;
    clearInput();
}

void StarshipRunEngine::handleTrackingRestored()
{
    const std::optional<Phase> remembered = m_phaseBeforeTrackingLoss;
    m_phaseBeforeTrackingLoss.reset();
    if (m_phase != Phase::pausedForTrackingLoss)
        return;
    extendQueueIfNeeded();
    if (remembered == Phase::gameOver)
        m_phase = Phase::gameOver;
    else
        m_phase = currentSupply() ? Phase::running : Phase::finished;
}

const StarshipSupplyTarget *StarshipRunEngine::currentSupply() const
{
    if (m_currentSupplyIndex < 0 || m_currentSupplyIndex >= static_cast<std::int64_t>(m_supplies.size()))
        return nullptr;
    return &m_supplies[static_cast<std::size_t>(m_currentSupplyIndex)];
}

double StarshipRunEngine::progress() const
{
    if (m_supplies.empty())
        return 1;
    return static_cast<double>(m_resolvedSupplies) / static_cast<double>(m_supplies.size());
}

void StarshipRunEngine::extendQueueIfNeeded()
{
    const auto queued = static_cast<std::int64_t>(m_supplies.size());
    if (queued == 0 || m_currentSupplyIndex < queued)
        return;
    const std::vector<StarshipSupplyTarget> batch =
        generateSupplies(StarshipRunTuning::supplyBatchSize, queued, m_idSource);
    m_supplies.insert(m_supplies.end(), batch.begin(), batch.end());
}

void StarshipRunEngine::clearInput()
{
    m_pendingDirection.reset();
    m_pendingDirectionStart.reset();
    m_isCurrentSupplyArmed = false;
    m_committedDirection.reset();
}

void StarshipRunEngine::advanceToNextSupply()
{
    ++m_currentSupplyIndex;
    extendQueueIfNeeded();
    clearInput();
    const bool hasNext = currentSupply() != nullptr;
    m_phase = hasNext ? Phase::running : Phase::finished;
    m_requiresNeutralBeforeInput = hasNext;
}

void StarshipRunEngine::endRun(GameOverReason reason)
{
    m_phase = Phase::gameOver;
    m_gameOverReason = reason;
    clearInput();
}
