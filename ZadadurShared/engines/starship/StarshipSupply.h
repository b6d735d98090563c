#pragma once
// What a Starship supply run hands out: the supply kinds with their colours and the supply targets the
// run engine queues. Plain values and constant data; usable from any thread.
#include "common/EngineHeadDirection.h"
#include "common/EngineRawValue.h"
#include "common/EngineUuid.h"

#include <array>
#include <cstdint>
#include <string_view>

enum class StarshipSupplyKind : std::uint8_t { fuel, lifeSupport, energy };

template <>
struct EngineRawValues<StarshipSupplyKind>
{
    static constexpr std::array<std::string_view, 3> values{"fuel", "lifeSupport", "energy"};
};

// Components from 0 to 1.
struct StarshipRGBColor
{
    double red = 0;
    double green = 0;
    double blue = 0;

    bool operator==(const StarshipRGBColor &) const = default;
};

namespace StarshipSupplyPalette {
struct Colors
{
    StarshipRGBColor core;
    StarshipRGBColor glow;
    StarshipRGBColor score;

    bool operator==(const Colors &) const = default;
};

Colors colors(StarshipSupplyKind kind);
// The red of a hazard warning: red at least 0.72, green at most 0.62, blue at most 0.65. No supply
// colour is one, so a supply never reads as a warning.
bool isWarningRed(const StarshipRGBColor &color);
} // namespace StarshipSupplyPalette

// One supply to claim by holding the head toward `direction` for `requiredHoldDuration` seconds.
struct StarshipSupplyTarget
{
    EngineUuid id; // shared with the world's supply object
    EngineHeadDirection direction = EngineHeadDirection::left;
    StarshipSupplyKind kind = StarshipSupplyKind::fuel;
    std::int64_t sector = 1; // 1, 1, 1, 2, 2, 2, 3, ...
    double requiredHoldDuration = 0.5;
    std::int64_t fuelBonus = 0;
    std::int64_t scoreValue = 0;

    bool operator==(const StarshipSupplyTarget &) const = default;
};
