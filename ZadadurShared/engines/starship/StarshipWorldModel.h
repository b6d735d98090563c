#pragma once
// The vocabulary of the Starship world: points, hazards, the supply on offer, the events the world
// emits and its configuration. Axes: x lateral (left negative), y up, z along the flight; the ship
// flies toward decreasing z, so ahead is smaller z. World units and seconds. Plain values.
#include "starship/StarshipSupply.h"

#include <cstdint>
#include <optional>

struct StarshipWorldPoint
{
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const StarshipWorldPoint &) const = default;
};

struct StarshipWorldHazard
{
    EngineUuid id;
    StarshipWorldPoint position;
    double scale = 1; // radius = scale × the configuration's hazardBaseRadius

    bool operator==(const StarshipWorldHazard &) const = default;
};

struct StarshipWorldSupply
{
    EngineUuid id; // that of the run engine's supply target
    StarshipSupplyKind kind = StarshipSupplyKind::fuel;
    StarshipWorldPoint position;

    bool operator==(const StarshipWorldSupply &) const = default;
};

// Something the host turns into engine calls, sounds or scene changes. Equal when the case and its
// payload are equal: payload fields a case does not carry keep their defaults.
class StarshipWorldEvent
{
public:
    enum class Type : std::uint8_t {
        hazardSpawned,
        hazardRemoved,
        supplySpawned,
        supplyPassed,
        hazardCollision,
        warningChanged
    };

    static StarshipWorldEvent hazardSpawned(const EngineUuid &id, const StarshipWorldPoint &position, double scale);
    // Left behind or drifted too far ahead; not sent for a hazard that collided.
    static StarshipWorldEvent hazardRemoved(const EngineUuid &id, const StarshipWorldPoint &position);
    static StarshipWorldEvent supplySpawned(const EngineUuid &id, const StarshipWorldPoint &position,
                                            StarshipSupplyKind kind);
    // The supply reached the ship's z; lateralDistance is measured in the x–y plane.
    static StarshipWorldEvent supplyPassed(const EngineUuid &id, const StarshipWorldPoint &position,
                                           double lateralDistance, bool withinCollectRadius);
    static StarshipWorldEvent hazardCollision(const EngineUuid &id, const StarshipWorldPoint &position);
    // The hazard started (isWarning) or stopped threatening the ship; strength 0 to 1 grows as it nears.
    static StarshipWorldEvent warningChanged(const EngineUuid &id, bool isWarning, double strength);

    Type type() const { return m_type; }
    const EngineUuid &id() const { return m_id; }
    // The payloads of the cases that carry them; nothing for the other cases.
    std::optional<StarshipWorldPoint> position() const { return carried(m_type != Type::warningChanged, m_position); }
    std::optional<double> scale() const { return carried(m_type == Type::hazardSpawned, m_scale); }
    std::optional<StarshipSupplyKind> kind() const { return carried(m_type == Type::supplySpawned, m_kind); }
    std::optional<double> lateralDistance() const { return carried(m_type == Type::supplyPassed, m_lateralDistance); }
    std::optional<bool> withinCollectRadius() const
    {
        return carried(m_type == Type::supplyPassed, m_withinCollectRadius);
    }
    std::optional<bool> isWarning() const { return carried(m_type == Type::warningChanged, m_isWarning); }
    std::optional<double> strength() const { return carried(m_type == Type::warningChanged, m_strength); }

    bool operator==(const StarshipWorldEvent &) const = default;

private:
    StarshipWorldEvent(Type type, const EngineUuid &id, const StarshipWorldPoint &position = {})
        : m_type(type), m_id(id), m_position(position)
    {
    }
    template <typename Value>
    static std::optional<Value> carried(bool isCarried, const Value &value)
    {
        return isCarried ? std::optional(value) : std::nullopt;
    }

    Type m_type;
    EngineUuid m_id;
    StarshipWorldPoint m_position{};
    double m_scale = 0;
    StarshipSupplyKind m_kind = StarshipSupplyKind::fuel;
    double m_lateralDistance = 0;
    bool m_withinCollectRadius = false;
    bool m_isWarning = false;
    double m_strength = 0;
};

struct StarshipClosedRange
{
    double lowerBound = 0;
    double upperBound = 0;

    bool operator==(const StarshipClosedRange &) const = default;
};

// World tuning. The defaults are the game's.
struct StarshipWorldConfiguration
{
    double laneWidth = 4.0; // offset of a supply from the ship's target
    double minX = -25.0; // bounds of the target and of supplies
    double maxX = 25.0;
    double minY = -25.0;
    double maxY = 25.0;
    double playerSpeed = 5.0; // forward, units per second
    double playerInterpolationSpeed = 5.0; // rate at which x and y follow the target, per second
    double playerRadius = 1.0;
    double hazardBaseRadius = 2.0; // at scale 1
    StarshipClosedRange hazardScaleRange{0.5, 1.5};
    std::int64_t hazardTargetCount = 30; // hazards kept in the field
    StarshipClosedRange hazardSpawnAheadRange{45.0, 110.0};
    double hazardSpawnLateralSpread = 20.0; // spawn x within this of the target x
    double hazardSpawnYSpan = 20.0; // spawn y within -span...span
    double hazardCleanupBehind = 24.0; // removed this far behind the ship
    double hazardCleanupFarBehind = 160.0; // removed this far ahead of the ship
    double supplySpawnDistance = 18.0; // ahead of the ship
    double supplyCollectRadius = 2.35; // a supply passing this close (x–y) counts as collected
    double warningLeadTime = 4.0; // seconds of look-ahead
    double warningMargin = 0.75; // extra clearance for warnings
    double originRebaseThreshold = 100000.0; // z is shifted back once the ship is this far out

    bool operator==(const StarshipWorldConfiguration &) const = default;

    // The configuration a world runs with: a field that is not a finite number takes its default
    // (both bounds of a pair or range, when either is not), reversed bounds are swapped, a negative
    // lateral spread or y span becomes 0, and a draw range whose width overflows takes its default.
    StarshipWorldConfiguration checked() const;
};
