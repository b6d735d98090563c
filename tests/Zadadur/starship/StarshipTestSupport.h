#pragma once
// Small helpers the Starship value tests share: readable ids and readable failure output.
#include "common/EngineUuid.h"

#include <QString>

#include <cstdint>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// An id whose last bytes are n, so tests can tell ids apart and predict their text.
inline EngineUuid testUuid(std::uint64_t n)
{
    EngineUuid id;
    for (std::size_t k = 0; k < 8; ++k)
        id.bytes[15 - k] = static_cast<std::uint8_t>(n >> (8 * k));
    return id;
}
