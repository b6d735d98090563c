#pragma once
// The host's monotonic media clock: seconds since an arbitrary moment (boot), never going backwards and
// not moved by changes of the wall clock. Capture presentation times, latency samples and throttles are
// all stated on it, so any two of them can be subtracted. Safe from any thread.
#include <ctime>

inline double currentMediaTime()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
