#pragma once
// Values that tests of numeric input and angles share.
#include <limits>
#include <numbers>

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
inline constexpr double kPi = std::numbers::pi;
// One degree in radians.
inline constexpr double kDegree = std::numbers::pi / 180;
