#pragma once
// The rules of one Starship supply run: an endless queue of supply targets, each claimed by holding the
// head toward it; fuel drains with time, a claimed supply adds fuel, score and stability, a missed one
// costs fuel and the combo, and a hazard hit ends the run. The host passes every head direction with
// its timestamp, every time step and every world event (collect, miss, hazard) and reads the fields
// after each call; nothing here reads a clock, and the only randomness is the supply ids, which come
// from the id source given at construction.
// Times in seconds on the host's clock; fuel and stability in percent (0-100). A plain value: a copy is
// an independent run (sharing the id source's state only if the source shares it). Not thread-safe;
// the owner calls it from one thread.
#include "starship/StarshipSupply.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

class StarshipRunEngine
{
public:
    // Nothing enters calibrating or launching; they stay for hosts that show those stages.
    enum class Phase : std::uint8_t { calibrating, launching, running, pausedForTrackingLoss, finished, gameOver };
    enum class GameOverReason : std::uint8_t { fuelDepleted, hazardCollision };
    // Where new supply ids come from: version-4 random ids unless the owner passes its own.
    using IdSource = std::function<EngineUuid()>;

    // Supply targets for queue positions startingAt to startingAt + count - 1, in the fixed cycles of
    // direction and kind; empty when count is below 1 or startingAt is negative.
    static std::vector<StarshipSupplyTarget> generateSupplies(std::int64_t count, std::int64_t startingAt,
                                                              const IdSource &idSource = randomEngineUuid);

    // running with supplies and at least 1 fuel; gameOver (fuelDepleted) with supplies and less; finished
    // without supplies. Fuel is limited to 0-100, a drain below 0 (or not a number) gives 0.
    StarshipRunEngine(std::vector<StarshipSupplyTarget> supplies, std::int64_t initialFuel, double fuelDrainPerSecond,
                      IdSource idSource = randomEngineUuid);
    // Everything as a new engine with these arguments would have it; the id source is kept.
    void reset(std::vector<StarshipSupplyTarget> supplies, std::int64_t initialFuel, double fuelDrainPerSecond);

    // Drains fuel while running. A step that is not a finite positive number does nothing.
    void tick(double deltaSeconds);
    // One classified head direction. left, right and up steer; forward, down and unknown are neutral.
    // A steering direction held for the supply's hold time (from its first reading to a later one)
    // commits, right or wrong; after each resolved supply a neutral reading is needed first.
    void handle(EngineHeadDirection direction, double timestamp);
    // Claims the current supply when the committed direction is its own; whether it was collected.
    bool collectCurrentSupply();
    // The current supply passed unclaimed; the penalty (at least 0) comes off the fuel.
    void missCurrentSupply(std::int64_t fuelPenalty);
    // Ends the run unless it is over already or this hazard was charged before.
    void hitHazard(const EngineUuid &hazardID);
    void handleTrackingLost();
    // Returns from a tracking pause to the phase before it (gameOver stays over; a run with a supply to
    // play runs). Outside a pause it only forgets the remembered phase, so a run that ended while
    // paused, or ended without a pause, stays ended.
    void handleTrackingRestored();

    Phase phase() const { return m_phase; }
    const std::vector<StarshipSupplyTarget> &supplies() const { return m_supplies; }
    std::int64_t currentSupplyIndex() const { return m_currentSupplyIndex; }
    std::int64_t fuel() const { return m_fuel; }
    double fuelDrainPerSecond() const { return m_fuelDrainPerSecond; }
    std::int64_t score() const { return m_score; }
    std::int64_t combo() const { return m_combo; }
    std::int64_t stability() const { return m_stability; }
    std::int64_t collectedSupplies() const { return m_collectedSupplies; }
    std::int64_t missedSupplies() const { return m_missedSupplies; }
    std::int64_t resolvedSupplies() const { return m_resolvedSupplies; }
    const std::set<EngineUuid> &consumedHazardIDs() const { return m_consumedHazardIDs; }
    bool isCurrentSupplyArmed() const { return m_isCurrentSupplyArmed; }
    std::optional<EngineHeadDirection> committedDirection() const { return m_committedDirection; }
    std::optional<GameOverReason> gameOverReason() const { return m_gameOverReason; }
    std::int64_t lastScoreDelta() const { return m_lastScoreDelta; }
    std::optional<EngineHeadDirection> pendingDirection() const { return m_pendingDirection; }
    std::optional<double> pendingDirectionStart() const { return m_pendingDirectionStart; }
    std::optional<Phase> phaseBeforeTrackingLoss() const { return m_phaseBeforeTrackingLoss; }
    double fuelDrainRemainder() const { return m_fuelDrainRemainder; }
    bool requiresNeutralBeforeInput() const { return m_requiresNeutralBeforeInput; }

    // The supply being played, when the index lies inside the queue.
    const StarshipSupplyTarget *currentSupply() const;
    // Resolved supplies over queued ones; 1 for an empty queue.
    double progress() const;

private:
    // Every field at its value before a start; only reset() builds one.
    StarshipRunEngine() = default;
    // The start state of a new engine, applied to one without supplies.
    void start(std::vector<StarshipSupplyTarget> supplies, std::int64_t initialFuel, double fuelDrainPerSecond);
    void extendQueueIfNeeded();
    void clearInput();
    void advanceToNextSupply();
    void endRun(GameOverReason reason);

    IdSource m_idSource;
    Phase m_phase = Phase::finished;
    std::vector<StarshipSupplyTarget> m_supplies;
    std::int64_t m_currentSupplyIndex = 0;
    std::int64_t m_fuel = 0;
    double m_fuelDrainPerSecond = 0;
    std::int64_t m_score = 0;
    std::int64_t m_combo = 0;
    std::int64_t m_stability = 100;
    std::int64_t m_collectedSupplies = 0;
    std::int64_t m_missedSupplies = 0;
    std::int64_t m_resolvedSupplies = 0;
    std::set<EngineUuid> m_consumedHazardIDs;
    bool m_isCurrentSupplyArmed = false;
    std::optional<EngineHeadDirection> m_committedDirection;
    std::optional<GameOverReason> m_gameOverReason;
    std::int64_t m_lastScoreDelta = 0;
    std::optional<EngineHeadDirection> m_pendingDirection;
    std::optional<double> m_pendingDirectionStart;
    std::optional<Phase> m_phaseBeforeTrackingLoss;
    double m_fuelDrainRemainder = 0;
    bool m_requiresNeutralBeforeInput = false;
};
