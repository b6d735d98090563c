#pragma once
// The spatial side of a Starship supply run: the ship flying forward through a field of hazards, the
// one supply on offer, collision warnings, and the events the host turns into run-engine calls
// (StarshipRunEngine), sounds and scene updates. Everything random comes from the 64-bit seed, so a
// seed and the same calls give the same world; nothing reads a clock.
// Axes and units as in StarshipWorldModel.h. The ship's x and y follow the target by a linear step of
// dt × playerInterpolationSpeed of the gap, which overshoots once that factor passes 1 and no longer
// settles from 2 on (0.4 s with the defaults): hosts clamp the steps they pass. A step that is not a
// finite number changes nothing. A plain value: a copy is an independent world, and two worlds are
// equal when every field is (events and warning strengths included). Not thread-safe; the owner calls
// it from one thread.
#include "starship/StarshipSeededGenerator.h"
#include "starship/StarshipWorldModel.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class StarshipWorldState
{
public:
    // A new world holds the full hazard field, and a hazardSpawned event for each hazard. The
    // configuration is checked first (StarshipWorldConfiguration::checked()) and fixed from then on.
    explicit StarshipWorldState(std::uint64_t seed, const StarshipWorldConfiguration &configuration = {});
    // The same with a seed from the kernel's random source.
    explicit StarshipWorldState(const StarshipWorldConfiguration &configuration = {});

    // A new world in place, with this seed (or a random one), keeping the configuration.
    void reset(std::optional<std::uint64_t> seed = std::nullopt);
    // Where the ship's x and y head, limited to the configured bounds. The ship itself does not move
    // until the next tick. A coordinate that is not a number keeps that axis's target.
    void setPlayerTarget(double x, double y);
    // Puts this supply laneWidth from the target toward the direction (at the target for forward and
    // unknown), supplySpawnDistance ahead of the ship, replacing any supply on offer.
    void presentSupply(const EngineUuid &id, StarshipSupplyKind kind, EngineHeadDirection direction);
    // Removes the supply on offer without an event.
    void clearSupply();
    // Moves the ship, shifts z back past the rebase threshold, removes and refills hazards, passes the
    // supply, updates warnings and collides, appending the events in that order.
    void tick(double deltaSeconds);
    // A world z relative to the ship, unchanged by the rebase.
    double renderZ(double worldZ) const { return worldZ - m_playerPosition.z; }
    // The events not yet taken, in emission order; the list is then empty.
    std::vector<StarshipWorldEvent> takeEvents();
    void clearEvents();
    // Replaces the hazard field without events or draws; each new hazard starts at warning strength 0.
    void replaceHazardsForTesting(std::vector<StarshipWorldHazard> hazards);
    // Appends events as if the world had emitted them, for hosts' tests of event orders.
    void appendEventsForTesting(const std::vector<StarshipWorldEvent> &events);

    const StarshipWorldPoint &playerPosition() const { return m_playerPosition; }
    double playerTargetX() const { return m_playerTargetX; }
    double playerTargetY() const { return m_playerTargetY; }
    const std::vector<StarshipWorldHazard> &hazards() const { return m_hazards; } // in spawn order
    const std::optional<StarshipWorldSupply> &supply() const { return m_supply; }
    const std::map<EngineUuid, double> &warningStrengths() const { return m_warningStrengths; }
    const std::vector<StarshipWorldEvent> &events() const { return m_events; }
    const StarshipWorldConfiguration &configuration() const { return m_configuration; }

    bool operator==(const StarshipWorldState &) const = default;

private:
    void start(std::uint64_t seed);
    void topUpHazards();
    void removeHazardsOutOfRange();
    void passSupply();
    void updateWarnings();
    void collide();
    double radiusOf(const StarshipWorldHazard &hazard) const;

    StarshipWorldPoint m_playerPosition;
    double m_playerTargetX = 0;
    double m_playerTargetY = 0;
    std::vector<StarshipWorldHazard> m_hazards;
    std::optional<StarshipWorldSupply> m_supply;
    std::map<EngineUuid, double> m_warningStrengths;
    std::vector<StarshipWorldEvent> m_events;
    StarshipWorldConfiguration m_configuration;
    StarshipSeededGenerator m_rng;
    bool m_hasSpawnedInitialHazards = false;
};
