#include "StarshipScriptedHost.h"

#include "StarshipTestSupport.h"

#include "starship/StarshipRunTuning.h"

#include <cstdio>
#include <limits>
#include <sstream>

namespace {
std::string point(const StarshipWorldPoint &p)
{
    return "(" + exactNumber(p.x) + "," + exactNumber(p.y) + "," + exactNumber(p.z) + ")";
}

const char *typeName(StarshipWorldEvent::Type type)
{
    using Type = StarshipWorldEvent::Type;
    switch (type) {
    case Type::hazardSpawned: return "hazardSpawned";
    case Type::hazardRemoved: return "hazardRemoved";
    case Type::supplySpawned: return "supplySpawned";
    case Type::supplyPassed: return "supplyPassed";
    case Type::hazardCollision: return "hazardCollision";
    case Type::warningChanged: return "warningChanged";
    }
    return "?";
}
} // namespace

std::string describeWorldEvent(const StarshipWorldEvent &event)
{
    std::string line = std::string(typeName(event.type())) + " id=" + event.id().text();
    if (const auto position = event.position())
        line += " position=" + point(*position);
    if (const auto scale = event.scale())
        line += " scale=" + exactNumber(*scale);
    if (const auto kind = event.kind())
        line += " kind=" + std::string(rawValue(*kind));
    if (const auto lateral = event.lateralDistance())
        line += " lateral=" + exactNumber(*lateral) + " within=" + std::to_string(*event.withinCollectRadius());
    if (const auto isWarning = event.isWarning())
        line += " warning=" + std::to_string(*isWarning) + " strength=" + exactNumber(*event.strength());
    return line;
}

StarshipScriptedHost::StarshipScriptedHost(std::uint64_t seed)
    : m_engine(StarshipRunEngine::generateSupplies(StarshipRunTuning::supplyBatchSize, 0, counterIds()),
               StarshipRunTuning::initialFuel, StarshipRunTuning::fuelDrainPerSecond,
               counterIds(StarshipRunTuning::supplyBatchSize + 1))
    , m_world(seed)
{
    m_world.clearEvents(); // the initial field is the seed's; the trace starts with play
}

void StarshipScriptedHost::frame(double deltaSeconds, bool alsoNonFiniteSteps)
{
    ++m_frame;
    using Phase = StarshipRunEngine::Phase;
    const StarshipSupplyTarget *supply = m_engine.phase() == Phase::running ? m_engine.currentSupply() : nullptr;
    if (supply && !m_world.supply()) {
        m_world.presentSupply(supply->id, supply->kind, supply->direction);
        const StarshipWorldPoint at = m_world.supply()->position;
        m_world.setPlayerTarget(at.x, at.y);
    }
    if (supply) {
        const bool held = !m_engine.requiresNeutralBeforeInput() && !m_engine.committedDirection();
        m_engine.handle(held ? supply->direction : EngineHeadDirection::forward, m_time);
        if (held && m_engine.committedDirection())
            recordEngine("commit " + directionName(*m_engine.committedDirection()));
    }

    if (alsoNonFiniteSteps) {
        for (double step : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()}) {
            m_world.tick(step);
            m_engine.tick(step);
        }
    }
    const std::int64_t fuel = m_engine.fuel();
    m_world.tick(deltaSeconds);
    m_engine.tick(deltaSeconds);
    m_time += deltaSeconds;
    if (m_engine.fuel() != fuel)
        recordEngine("drain");

    for (const StarshipWorldEvent &event : m_world.takeEvents()) {
        record(describeWorldEvent(event));
        if (event.type() == StarshipWorldEvent::Type::hazardCollision) {
            m_engine.hitHazard(event.id());
            recordEngine("hitHazard");
        } else if (event.type() == StarshipWorldEvent::Type::supplyPassed) {
            const StarshipSupplyTarget *current = m_engine.currentSupply();
            if (!current || current->id != event.id())
                continue;
            if (*event.withinCollectRadius() && m_engine.collectCurrentSupply()) {
                recordEngine("collect");
            } else {
                m_engine.missCurrentSupply(StarshipRunTuning::supplyMissFuelPenalty);
                recordEngine("miss");
            }
        }
    }
}

void StarshipScriptedHost::record(const std::string &line)
{
    m_trace.push_back("frame=" + std::to_string(m_frame) + " " + line);
}

void StarshipScriptedHost::recordEngine(const std::string &call)
{
    const StarshipRunEngine &e = m_engine;
    std::ostringstream line;
    line << call << ": phase=" << phaseName(e.phase()) << " index=" << e.currentSupplyIndex() << " fuel=" << e.fuel()
         << " score=" << e.score() << " delta=" << e.lastScoreDelta() << " combo=" << e.combo()
         << " stability=" << e.stability() << " collected=" << e.collectedSupplies()
         << " missed=" << e.missedSupplies();
    if (const auto reason = e.gameOverReason())
        line << " reason=" << reasonName(*reason);
    record(line.str());
}
