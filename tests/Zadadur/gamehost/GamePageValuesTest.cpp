// The one reader of the values pages send, as every page bridge uses it.
#include "gamehost/GamePageValues.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

#include <limits>

namespace {

// Qt reads every whole number of the 64-bit range as an integer, whether the text wrote it so or it
// came out of rounding a longer one: the text -9223372036854775809 reads as -2^63. So the smallest
// integer is refused with whatever lies below the range.
TEST(GamePageValues, IntegersAreWholeNumbersOfTheSigned64BitRangeOnly)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    constexpr qint64 smallest = std::numeric_limits<qint64>::min();
    const double twoTo63 = 9223372036854775808.0;
    const struct {
        const char *name;
        QJsonValue value;
        std::optional<qint64> integer;
    } cases[] = {
        {"1", 1, 1},
        {"1.0", 1.0, 1},
        {"1.5", 1.5, std::nullopt},
        {"1.9", 1.9, std::nullopt},
        {"-0.5", -0.5, std::nullopt},
        {"true", true, std::nullopt},
        {"text", "1", std::nullopt},
        {"null", QJsonValue(QJsonValue::Null), std::nullopt},
        {"missing", QJsonValue(QJsonValue::Undefined), std::nullopt},
        {"largest", largest, largest},
        {"smallest", smallest, std::nullopt},
        {"one above the smallest", smallest + 1, smallest + 1},
        {"2^63 as a double", twoTo63, std::nullopt},
        {"-2^63 as a double", -twoTo63, std::nullopt},
        {"-2^63 - 2^11 as a double", -twoTo63 - 2048, std::nullopt},
        {"infinity", std::numeric_limits<double>::infinity(), std::nullopt},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GamePageValues::integer(c.value), c.integer) << c.name;

    // As a message's text reads.
    const QJsonObject parsed = QJsonDocument::fromJson(R"({"max": 9223372036854775807, "aboveMin": -9223372036854775807,
        "min": -9223372036854775808, "under": -9223372036854775809, "farUnder": -9223372036854776832,
        "over": 9223372036854775808, "half": 1.5, "exponent": 1e3, "version": 1.9})")
                                   .object();
    EXPECT_EQ(GamePageValues::integer(parsed, QLatin1String("max")), largest);
    EXPECT_EQ(GamePageValues::integer(parsed, QLatin1String("aboveMin")), smallest + 1);
    for (const char *outOfReach : {"min", "under", "farUnder", "over"})
        EXPECT_EQ(GamePageValues::integer(parsed, QLatin1String(outOfReach)), std::nullopt) << outOfReach;
    EXPECT_EQ(GamePageValues::integer(parsed, QLatin1String("half")), std::nullopt);
    EXPECT_EQ(GamePageValues::integer(parsed, QLatin1String("exponent")), 1000);
    EXPECT_EQ(GamePageValues::integer(parsed, QLatin1String("version")), std::nullopt);
}

TEST(GamePageValues, OtherKindsReadOnlyTheirOwnType)
{
    EXPECT_EQ(GamePageValues::number(QJsonValue(2.5)), 2.5);
    EXPECT_EQ(GamePageValues::number(QJsonValue(true)), std::nullopt);
    EXPECT_EQ(GamePageValues::number(QJsonValue("2.5")), std::nullopt);
    EXPECT_EQ(GamePageValues::string(QJsonValue("a")), QString("a"));
    EXPECT_EQ(GamePageValues::string(QJsonValue(1)), std::nullopt);
    EXPECT_EQ(GamePageValues::boolean(QJsonValue(false)), false);
    EXPECT_EQ(GamePageValues::boolean(QJsonValue(0)), std::nullopt);
}

} // namespace
