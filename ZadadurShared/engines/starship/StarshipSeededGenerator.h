#pragma once
// The Starship world's only source of randomness: SplitMix64 from a 64-bit seed, with the bounded
// integer, the closed-range double and the identifier drawn from it in fixed ways. Everything is
// integer arithmetic (the double is one multiply and add), so a seed gives the same values with every
// compiler and standard library; std distributions would not. A plain value; copies draw alike.
#include "common/EngineUuid.h"

#include <cstdint>

struct StarshipSeededGenerator
{
    std::uint64_t state = 0;

    StarshipSeededGenerator() = default;
    explicit StarshipSeededGenerator(std::uint64_t seed) : state(seed) {}

    // One SplitMix64 step.
    std::uint64_t next();
    // Uniform in 0...bound-1 (bound above 0) by Lemire's multiply-and-reject: no modulo bias, and
    // usually one draw.
    std::uint64_t nextBelow(std::uint64_t bound);
    // Uniform on the 2^53 + 1 evenly spaced values from lower to upper, both included. The width
    // upper - lower must be finite.
    double nextInClosedRange(double lower, double upper);
    // 16 draws, byte k taken from draw k at bit 8 × (k mod 8); no version or variant bits.
    EngineUuid nextIdentifier();

    bool operator==(const StarshipSeededGenerator &) const = default;
};
