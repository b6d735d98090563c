#include "common/EngineUuid.h"

#include "common/EngineSystemRandom.h"

std::string EngineUuid::text() const
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            result.push_back('-');
        result.push_back(digits[bytes[i] >> 4]);
        result.push_back(digits[bytes[i] & 0xF]);
    }
    return result;
}

EngineUuid randomEngineUuid()
{
    EngineUuid id;
    for (std::size_t half = 0; half < 2; ++half) {
        const std::uint64_t word = systemRandom64();
        for (std::size_t k = 0; k < 8; ++k)
            id.bytes[8 * half + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    id.bytes[6] = static_cast<std::uint8_t>((id.bytes[6] & 0x0F) | 0x40);
    id.bytes[8] = static_cast<std::uint8_t>((id.bytes[8] & 0x3F) | 0x80);
    return id;
}
