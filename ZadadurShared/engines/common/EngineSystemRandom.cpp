#include "common/EngineSystemRandom.h"

#include <random>

std::uint64_t systemRandom64()
{
    // Named so that libstdc++ does not pick the processor's generator over the kernel's.
    thread_local std::random_device source("/dev/urandom");
    const std::uint64_t high = source();
    return (high << 32) | source();
}
