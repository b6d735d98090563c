#include "GamePageValues.h"

#include <QVariant>

#include <cmath>
#include <limits>

namespace GamePageValues {

std::optional<std::int64_t> integer(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    // Qt keeps a whole number written in the text as a 64-bit integer: exact, 9223372036854775807
    // included, where a double is not. It keeps a number rounded into the range so too, and only the
    // smallest can be reached from outside (-9223372036854775809 reads as -2^63): that one is refused.
    constexpr std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
    const QVariant stored = value.toVariant();
    if (stored.typeId() == QMetaType::LongLong) {
        const qlonglong integer = stored.toLongLong();
        return integer == smallest ? std::nullopt : std::optional<std::int64_t>(integer);
    }
    const double number = value.toDouble();
    // ±2^63 are out of reach: 2^63 lies outside, -2^63 may stand for a number below.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(number) || std::trunc(number) != number || number <= -limit || number >= limit)
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

std::optional<double> number(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

std::optional<QString> string(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> boolean(const QJsonValue &value)
{
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

} // namespace GamePageValues
