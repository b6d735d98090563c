#pragma once
// A time or duration as a rational number of seconds, value / timescale (the media framework's time
// type). Frame durations are kept this way so that 1/30 s stays exact. A timescale of 0 or less marks an
// invalid time. Two times are equal when they stand for the same number of seconds (1/30 == 2/60).
#include <cstdint>

struct MediaTime
{
    int64_t value = 0;
    int32_t timescale = 0;

    static constexpr MediaTime invalid() { return {}; }

    constexpr bool isValid() const { return timescale > 0; }
    constexpr double seconds() const
    {
        return isValid() ? static_cast<double>(value) / static_cast<double>(timescale) : 0.0;
    }

    friend constexpr bool operator==(const MediaTime &a, const MediaTime &b)
    {
        if (!a.isValid() || !b.isValid())
            return a.isValid() == b.isValid();
        return static_cast<__int128>(a.value) * b.timescale == static_cast<__int128>(b.value) * a.timescale;
    }
};
