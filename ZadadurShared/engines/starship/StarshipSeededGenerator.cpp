#include "starship/StarshipSeededGenerator.h"

std::uint64_t StarshipSeededGenerator::next()
{
    state += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint64_t StarshipSeededGenerator::nextBelow(std::uint64_t bound)
{
    unsigned __int128 product = static_cast<unsigned __int128>(next()) * bound;
    auto low = static_cast<std::uint64_t>(product);
    if (low < bound) {
        const std::uint64_t threshold = (std::uint64_t(0) - bound) % bound; // (2^64 - bound) mod bound
        while (low < threshold) {
            product = static_cast<unsigned __int128>(next()) * bound;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

double StarshipSeededGenerator::nextInClosedRange(double lower, double upper)
{
    constexpr std::uint64_t steps = std::uint64_t(1) << 53;
    const std::uint64_t r = nextBelow(steps + 1);
    if (r == steps)
        return upper;
    return lower + (upper - lower) * (static_cast<double>(r) * 0x1p-53);
}

EngineUuid StarshipSeededGenerator::nextIdentifier()
{
    EngineUuid id;
    for (std::size_t k = 0; k < id.bytes.size(); ++k)
        id.bytes[k] = static_cast<std::uint8_t>(next() >> (8 * (k % 8)));
    return id;
}
