#pragma once
// A host that plays a Starship supply run the way the game does, perfectly: it presents the current
// supply, steers the ship's target onto it, holds the supply's direction until it commits and then
// reads neutral, ticks the world and the engine, and turns the world's events into engine calls (a
// passed supply within the collect radius is collected, any other is missed with the tuned penalty;
// a hazard collision is a hazard hit). Every event and engine call goes into a trace, one line each.
// Serves the golden traces.
#include "starship/StarshipRunEngine.h"
#include "starship/StarshipWorldState.h"

#include <cstdint>
#include <string>
#include <vector>

class StarshipScriptedHost
{
public:
    // Supplies get counter ids; the world takes the seed and the default configuration.
    explicit StarshipScriptedHost(std::uint64_t seed);

    // One frame of the given step. With alsoNonFiniteSteps both sides are first ticked with NaN and
    // ±infinity, which must change nothing.
    void frame(double deltaSeconds, bool alsoNonFiniteSteps = false);

    const StarshipRunEngine &engine() const { return m_engine; }
    const StarshipWorldState &world() const { return m_world; }
    const std::vector<std::string> &trace() const { return m_trace; }

private:
    void record(const std::string &line);
    void recordEngine(const std::string &call);

    StarshipRunEngine m_engine;
    StarshipWorldState m_world;
    double m_time = 0;
    std::int64_t m_frame = 0;
    std::vector<std::string> m_trace;
};

// One event as a trace line: type, id and payload, floats as %.17g.
std::string describeWorldEvent(const StarshipWorldEvent &event);
