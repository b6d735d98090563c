#pragma once
// A 3-vector of doubles for the 3D pose code: joint positions in metres and directions in the same
// space. A plain value; no frame of its own (the user of each vector says which space it lives in).
#include <cmath>

struct Vector3d
{
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vector3d() = default;
    constexpr Vector3d(double x, double y, double z) : x(x), y(y), z(z) {}

    constexpr Vector3d operator+(const Vector3d &o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3d operator-(const Vector3d &o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    Vector3d &operator+=(const Vector3d &o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3d &) const = default;

    constexpr double dot(const Vector3d &o) const { return x * o.x + y * o.y + z * o.z; }
    double length() const { return std::sqrt(dot(*this)); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

inline constexpr Vector3d operator*(double s, const Vector3d &v)
{
    return v * s;
}
