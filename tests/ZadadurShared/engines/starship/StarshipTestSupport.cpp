#include "StarshipTestSupport.h"

#include <cstdio>
#include <sstream>

std::string exactNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

namespace {
template <typename Value, typename Name>
std::string optionalName(const std::optional<Value> &value, Name name)
{
    return value ? name(*value) : "none";
}
} // namespace

std::string phaseName(StarshipRunEngine::Phase phase)
{
    using Phase = StarshipRunEngine::Phase;
    switch (phase) {
    case Phase::calibrating: return "calibrating";
    case Phase::launching: return "launching";
    case Phase::running: return "running";
    case Phase::pausedForTrackingLoss: return "pausedForTrackingLoss";
    case Phase::finished: return "finished";
    case Phase::gameOver: return "gameOver";
    }
    return "?";
}

std::string reasonName(StarshipRunEngine::GameOverReason reason)
{
    return reason == StarshipRunEngine::GameOverReason::fuelDepleted ? "fuelDepleted" : "hazardCollision";
}

std::string directionName(EngineHeadDirection direction)
{
    constexpr const char *names[] = {"forward", "left", "right", "up", "down", "unknown"};
    return names[static_cast<std::size_t>(direction)];
}

std::string describeRunEngine(const StarshipRunEngine &e)
{
    std::ostringstream out;
    out << "phase=" << phaseName(e.phase()) << " supplies=" << e.supplies().size()
        << " index=" << e.currentSupplyIndex() << " fuel=" << e.fuel()
        << " drain=" << exactNumber(e.fuelDrainPerSecond()) << " score=" << e.score() << " combo=" << e.combo()
        << " stability=" << e.stability() << " collected=" << e.collectedSupplies()
        << " missed=" << e.missedSupplies() << " resolved=" << e.resolvedSupplies()
        << " hazards=" << e.consumedHazardIDs().size() << " armed=" << e.isCurrentSupplyArmed()
        << " committed=" << optionalName(e.committedDirection(), directionName)
        << " reason=" << optionalName(e.gameOverReason(), reasonName) << " delta=" << e.lastScoreDelta()
        << " pending=" << optionalName(e.pendingDirection(), directionName)
        << " pendingStart=" << optionalName(e.pendingDirectionStart(), exactNumber)
        << " before=" << optionalName(e.phaseBeforeTrackingLoss(), phaseName)
        << " remainder=" << exactNumber(e.fuelDrainRemainder()) << " neutral=" << e.requiresNeutralBeforeInput();
    return out.str();
}
