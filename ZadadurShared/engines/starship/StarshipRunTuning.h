#pragma once
// The fixed numbers of a Starship supply run. Fuel in units (percent of a full tank), times in seconds,
// distances in world units. Constants only; usable from any thread.
#include <cstdint>

namespace StarshipRunTuning {
inline constexpr std::int64_t initialFuel = 90;
inline constexpr double fuelDrainPerSecond = 0.6; // 90 fuel lasts 150 s without collections
inline constexpr double playerSpeed = 5.0;
inline constexpr double supplySpawnDistance = 18.0; // ahead of the ship
inline constexpr std::int64_t supplyMissFuelPenalty = 22;
inline constexpr std::int64_t supplyBatchSize = 14;
inline constexpr double firstSupplyApproachSeconds = supplySpawnDistance / playerSpeed; // 3.6
} // namespace StarshipRunTuning
