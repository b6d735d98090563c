#pragma once
// A 128-bit identifier without Qt: the 16 bytes in the order they are printed. Its text is the
// upper-case 8-4-4-4-12 form the page protocols carry (QUuid prints lower case). A plain value; the
// random source below may be called from any thread.
#include <array>
#include <compare>
#include <cstdint>
#include <string>

struct EngineUuid
{
    std::array<std::uint8_t, 16> bytes{};

    // "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", upper-case hexadecimal.
    std::string text() const;

    // Byte order, so ids can key ordered maps and sets.
    auto operator<=>(const EngineUuid &) const = default;
};

// A random version-4 identifier (RFC 4122 version and variant bits set) from the kernel's random source.
EngineUuid randomEngineUuid();
