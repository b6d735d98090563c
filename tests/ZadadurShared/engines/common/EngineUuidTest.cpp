// Identifiers without Qt: their text and the random version-4 source.
#include "common/EngineUuid.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(EngineUuid, TextIsUpperCase8_4_4_4_12)
{
    EXPECT_EQ(EngineUuid{}.text(), "00000000-0000-0000-0000-000000000000");
    EngineUuid id;
    for (std::size_t i = 0; i < id.bytes.size(); ++i)
        id.bytes[i] = static_cast<std::uint8_t>(0x10 * (i % 16) + (15 - i));
    EXPECT_EQ(id.text(), "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");
}

TEST(EngineUuid, OrderedByBytes)
{
    EngineUuid low, high;
    low.bytes[15] = 0xFF;
    high.bytes[0] = 0x01;
    EXPECT_LT(low, high); // the first byte decides, whatever follows
    EngineUuid sameAsLow;
    sameAsLow.bytes[15] = 0xFF;
    EXPECT_EQ(low, sameAsLow);
    EXPECT_FALSE(low < sameAsLow || sameAsLow < low);
    EXPECT_LT(EngineUuid{}, low); // equal up to the last byte: the last byte decides
    EXPECT_NE(low, EngineUuid{});
}

TEST(EngineUuid, RandomIdsAreVersionFourAndDistinct)
{
    std::set<EngineUuid> seen;
    for (int i = 0; i < 100; ++i) {
        const EngineUuid id = randomEngineUuid();
        EXPECT_EQ(id.text()[14], '4') << id.text();
        EXPECT_NE(std::string("89AB").find(id.text()[19]), std::string::npos) << id.text();
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 100u);
}

} // namespace
