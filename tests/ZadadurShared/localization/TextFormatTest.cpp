#include "localization/TextFormat.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *format;
    QList<FormatArgument> arguments;
    const char *expected;
};

TEST(TextFormat, FormatsTypedArguments)
{
    const QLocale c = QLocale::c();
    const Case cases[] = {
        {"纯文本", {}, "纯文本"},
        {"%d 秒", {42}, "42 秒"},
        {"%lld/%ld/%i/%u", {1, 2, 3, 4}, "1/2/3/4"},
        {"%d", {-7}, "-7"},
        {"%02d:%02d", {3, 7}, "03:07"},
        {"%5d|%-5d|", {42, 42}, "   42|42   |"},
        {"%+d %+d", {5, -5}, "+5 -5"},
        {"%.1f", {2.25}, "2.2"},
        {"%.0f%%", {99.6}, "100%"},
        {"%f", {1.5}, "1.500000"},
        {"%05.1f", {-2.5}, "-02.5"},
        {"%@ 和 %@", {"甲", "乙"}, "甲 和 乙"},
        {"%2$@%1$@", {"a", "b"}, "ba"},
        {"%1$@ %1$@", {"x"}, "x x"},
        {"%x %X", {255, 255}, "ff FF"},
        {"%%d", {}, "%d"},
        // The arguments don't match the placeholders: nothing is read that was not passed.
        {"%d 和 %d", {1}, "1 和 "},
        {"%d", {2.9}, "2"},
        {"%d", {1e300}, "0"}, // outside the 64-bit range: no undefined conversion
        {"%d", {-1e19}, "0"},
        {"%.1f", {3}, "3.0"},
        {"%@", {12}, "12"},
        {"%d", {"17"}, "17"},
        // A malformed placeholder shows the text as written.
        {"%q 错", {1}, "%q 错"},
        {"尾 %", {1}, "尾 %"},
    };
    for (const Case &t : cases)
        EXPECT_EQ(formatText(QString::fromUtf8(t.format), t.arguments, c), QString::fromUtf8(t.expected)) << t.format;
}

TEST(TextFormat, UsesTheLocalesDecimalSeparatorWithoutGrouping)
{
    EXPECT_EQ(formatText("%.1f", {2.5}, QLocale("de")), "2,5");
    EXPECT_EQ(formatText("%.2f", {12345.678}, QLocale("de")), "12345,68");
    EXPECT_EQ(formatText("%d", {1234567}, QLocale("de")), "1234567");
    EXPECT_EQ(formatText("%.1f", {2.5}, QLocale("fr")), "2,5");
}

TEST(TextFormat, PlaceholderSignatures)
{
    using K = PlaceholderKind;
    struct SigCase {
        const char *format;
        std::optional<QList<K>> expected;
    };
    const SigCase cases[] = {
        {"无", QList<K>{}},
        {"%d %@ %.1f", QList<K>{K::integer, K::text, K::number}},
        {"%lld%%", QList<K>{K::integer}},
        {"%2$@ %1$d", QList<K>{K::integer, K::text}},
        {"%1$d %1$@", std::nullopt},  // one argument, two kinds
        {"%2$d", std::nullopt},       // argument 1 never named
        {"%k", std::nullopt},
        {"%", std::nullopt},
    };
    for (const SigCase &t : cases)
        EXPECT_EQ(placeholderSignature(QString::fromUtf8(t.format)), t.expected) << t.format;

    EXPECT_TRUE(placeholdersMatch("%d 个 %@", "%d of %@"));
    EXPECT_TRUE(placeholdersMatch("%1$@ %2$d", "%2$d for %1$@"));
    EXPECT_FALSE(placeholdersMatch("%d 个 %@", "%@ of %d"));
    EXPECT_FALSE(placeholdersMatch("%d", "%d %d"));
    EXPECT_FALSE(placeholdersMatch("%d", "none"));
    EXPECT_FALSE(placeholdersMatch("%d", "%z"));
}

} // namespace
