#pragma once
// Steps the Marathon engine tests advance and turn by.
#include <numbers>

// One frame at 60 Hz, in seconds.
inline constexpr double frame = 1.0 / 60;
// A quarter turn, in radians.
inline constexpr double quarter = std::numbers::pi / 2;
inline constexpr double tolerance = 1e-9;
