#pragma once
// Shared by the Starship engine tests: counter ids in place of random ones, and one line that shows
// every field of a run engine, for "changes nothing" checks and traces.
#include "starship/StarshipRunEngine.h"

#include <cstdint>
#include <memory>
#include <string>

// The id whose last 8 bytes hold the value, big-endian.
inline EngineUuid counterId(std::uint64_t value)
{
    EngineUuid id;
    for (std::size_t k = 0; k < 8; ++k)
        id.bytes[15 - k] = static_cast<std::uint8_t>(value >> (8 * k));
    return id;
}

// 00000000-0000-0000-0000-000000000001, ...002, ... The count is shared by copies of the source.
inline StarshipRunEngine::IdSource counterIds(std::uint64_t first = 1)
{
    auto next = std::make_shared<std::uint64_t>(first);
    return [next] { return counterId((*next)++); };
}

// A double with enough digits to read the same value back.
std::string exactNumber(double value);
std::string phaseName(StarshipRunEngine::Phase phase);
std::string reasonName(StarshipRunEngine::GameOverReason reason);
std::string directionName(EngineHeadDirection direction);

// The counters and state of an engine as key=value, floats as %.17g (the supply queue by its size).
std::string describeRunEngine(const StarshipRunEngine &engine);
