#pragma once
// Enumerations with text raw values. An enumeration opts in by specialising EngineRawValues with its
// raw values in case order; then rawValue(), fromRawValue<Enum>() (exact, case-sensitive match; no
// value for any other text) and allCases<Enum>() work for it. Constant data only; usable from any thread.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

template <typename Enum>
struct EngineRawValues;

template <typename Enum>
concept EngineRawValued = requires { EngineRawValues<Enum>::values.size(); };

template <EngineRawValued Enum>
constexpr std::string_view rawValue(Enum value)
{
    return EngineRawValues<Enum>::values[static_cast<std::size_t>(value)];
}

template <EngineRawValued Enum>
constexpr std::optional<Enum> fromRawValue(std::string_view text)
{
    const auto &values = EngineRawValues<Enum>::values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == text)
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

template <EngineRawValued Enum>
constexpr auto allCases()
{
    std::array<Enum, EngineRawValues<Enum>::values.size()> cases{};
    for (std::size_t i = 0; i < cases.size(); ++i)
        cases[i] = static_cast<Enum>(i);
    return cases;
}
