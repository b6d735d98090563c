#pragma once
// Unpredictable bits from the kernel's random source, for what must differ between runs (random ids,
// the seed of a world made without one). Reproducible randomness comes from seeds instead. Any thread.
#include <cstdint>

std::uint64_t systemRandom64();
