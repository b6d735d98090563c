#pragma once
// Property setters that announce only a real change: `if (assignIfChanged(m_value, value)) emit …;`.
#include <utility>

// Stores value in field; true when it differed from what field held.
template <typename T, typename U>
bool assignIfChanged(T &field, U &&value)
{
    if (field == value)
        return false;
    field = std::forward<U>(value);
    return true;
}
