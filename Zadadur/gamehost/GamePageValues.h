#pragma once
// Strict readers of the values a page sends (messages and call replies). A value of another type
// reads as absent, so a page cannot pass "2" or true where a number belongs:
//   integer  a JSON number (never a Boolean) that is finite, whole and within the 64-bit signed range,
//            its smallest value excluded (Qt reads a number below the range as that value);
//   number   a JSON number, as a double;
//   string   a JSON string;   boolean  JSON true or false.
// A missing key reads as absent. Pure functions; any thread.
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <optional>

namespace GamePageValues {

std::optional<std::int64_t> integer(const QJsonValue &value);
std::optional<double> number(const QJsonValue &value);
std::optional<QString> string(const QJsonValue &value);
std::optional<bool> boolean(const QJsonValue &value);

inline std::optional<std::int64_t> integer(const QJsonObject &object, QLatin1String key)
{
    return integer(object.value(key));
}
inline std::optional<double> number(const QJsonObject &object, QLatin1String key)
{
    return number(object.value(key));
}
inline std::optional<QString> string(const QJsonObject &object, QLatin1String key)
{
    return string(object.value(key));
}
inline std::optional<bool> boolean(const QJsonObject &object, QLatin1String key)
{
    return boolean(object.value(key));
}

} // namespace GamePageValues
