// The pure layout rules of the shell: the display point multiplier, the training grid's columns and card
// width, and the card's side-by-side test, checked against the documented tables.
#include "shell/AppDisplayMode.h"
#include "shell/FeatureCardStyle.h"
#include "shell/FeatureGridStyle.h"

#include <QSettings>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One container size with the multiplier expected in each mode. In every row large is 1.5 times
// automatic and television is twice it, for example 1.8, 2.7 and 3.6.
struct MultiplierCase {
    const char *name;
    double width;
    double height;
    double automatic;
    double large;
    double television;
};

class PointMultiplier : public testing::TestWithParam<MultiplierCase> {};

TEST_P(PointMultiplier, FollowsTheContainerSizeAndTheModeFactor)
{
    const MultiplierCase &c = GetParam();
    // Exact products of decimal inputs; a tolerance of 1e-12 covers their binary rounding.
    EXPECT_NEAR(AppDisplayMode(AppDisplayMode::automatic).pointMultiplier(c.width, c.height), c.automatic, 1e-12);
    EXPECT_NEAR(AppDisplayMode(AppDisplayMode::large).pointMultiplier(c.width, c.height), c.large, 1e-12);
    EXPECT_NEAR(AppDisplayMode(AppDisplayMode::television).pointMultiplier(c.width, c.height), c.television, 1e-12);
}

// The finite, positive rows fit the smaller of width / 1280 and height / 800, held between 1.5 and
// 2.0. Qhd gives min(2.0, 1.8) = 1.8, and JustBelowTheCap gives 1.99375 from both sides. Zero,
// negative, infinite and NaN sizes must fall back to 1.5 instead of being clamped: InfiniteWidth
// would otherwise reach 2.0 through its height of 2000. The lambda turns each name into part of
// the test name, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, PointMultiplier,
    testing::Values(MultiplierCase{"MainWindowMinimum", 1120, 700, 1.5, 2.25, 3.0},
                    MultiplierCase{"FullHd", 1920, 1080, 1.5, 2.25, 3.0},
                    MultiplierCase{"Qhd", 2560, 1440, 1.8, 2.7, 3.6},
                    MultiplierCase{"AboveTheCap", 3200, 1800, 2.0, 3.0, 4.0},
                    MultiplierCase{"ExactlyTheReference", 1600, 1280, 1.5, 2.25, 3.0},
                    MultiplierCase{"JustBelowTheCap", 2552, 1595, 1.99375, 2.990625, 3.9875},
                    MultiplierCase{"AtTheCapRatio", 2560, 1600, 2.0, 3.0, 4.0},
                    MultiplierCase{"LargestAtTheFloor", 1920, 1200, 1.5, 2.25, 3.0},
                    MultiplierCase{"ZeroWidth", 0, 900, 1.5, 2.25, 3.0},
                    MultiplierCase{"NegativeHeight", 1200, -1, 1.5, 2.25, 3.0},
                    MultiplierCase{"InfiniteHeight", 2000, kInf, 1.5, 2.25, 3.0},
                    MultiplierCase{"InfiniteWidth", kInf, 2000, 1.5, 2.25, 3.0},
                    MultiplierCase{"NaNWidth", kNaN, 2000, 1.5, 2.25, 3.0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DisplayScaled, RoundsToAWholePointHalvesAwayFromZero)
{
    EXPECT_EQ(displayScaled(20, 1.5), 30);
    // 17 × 1.5 is 25.5 and goes up to 26, so truncation would fail here; 28 × 1.8 is 50.4 and goes
    // down to 50.
    EXPECT_EQ(displayScaled(17, 1.5), 26);
    EXPECT_EQ(displayScaled(14, 1.875), 26);
    EXPECT_EQ(displayScaled(28, 1.8), 50);
    EXPECT_EQ(displayScaled(14, 1.0), 14);
    EXPECT_EQ(displayScaled(72, 1.8), 130);
}

TEST(DisplayGrowth, IsOneUpToLargeAtOneTimesAndGrowsWithTheMultiplierFromThere)
{
    // Growth fits multiplier / 1.5 with a lower limit of 1, so 1.8 gives 1.2 and 1.0 stays at 1.
    // Zero, negative, NaN and infinite multipliers must also give 1, so a bad size never shrinks
    // or blows up the layout.
    const struct {
        double multiplier;
        double growth;
    } cases[] = {{1.0, 1.0}, {1.5, 1.0}, {1.8, 1.2}, {2.25, 1.5}, {3.0, 2.0}, {4.0, 4.0 / 1.5},
                 {0.0, 1.0}, {-2.0, 1.0}, {kNaN, 1.0}, {kInf, 1.0}};
    for (const auto &c : cases)
        EXPECT_NEAR(displayGrowth(c.multiplier), c.growth, 1e-12) << "multiplier " << c.multiplier;
}

TEST(AppDisplayModeValue, RawValuesAreExactAndUnknownStoredValuesReadAsAutomatic)
{
    // The loop below indexes three entries, so a different size must stop the test here.
    ASSERT_EQ(AppDisplayMode::allCases().size(), 3u);
    // The order has to match allCases, because modes, raw values and titles are paired by index.
    const QStringList raw{"automatic", "large", "television"};
    const QStringList titles{"大号 · 1×", "特大 · 1.5×", "最大 · 2×"};
    for (size_t i = 0; i < 3; ++i) {
        const AppDisplayMode mode = AppDisplayMode::allCases()[i];
        EXPECT_EQ(mode.rawValue(), raw[int(i)]);
        EXPECT_EQ(mode.pickerTitle(), titles[int(i)]);
        EXPECT_EQ(AppDisplayMode::fromRawValue(raw[int(i)]), mode);
    }
    // Matching is exact: a different capital or an empty string gives no mode, and it is stored
    // that turns this into automatic.
    EXPECT_FALSE(AppDisplayMode::fromRawValue("Large"));
    EXPECT_FALSE(AppDisplayMode::fromRawValue(""));

    QSettings defaults(QSettings::IniFormat, QSettings::UserScope, "ZadadurTest", "displayMode");
    // The settings file outlives the run and the last step leaves television in it, so the key is
    // cleared before the missing-value case is checked.
    defaults.remove(AppDisplayMode::storageKey);
    EXPECT_EQ(AppDisplayMode::stored(defaults), AppDisplayMode::automatic);
    for (const char *unknown : {"Television", "huge", " large"}) {
        defaults.setValue(AppDisplayMode::storageKey, unknown);
        EXPECT_EQ(AppDisplayMode::stored(defaults), AppDisplayMode::automatic) << unknown;
    }
    defaults.setValue(AppDisplayMode::storageKey, "television");
    EXPECT_EQ(AppDisplayMode::stored(defaults), AppDisplayMode::television);
}

// The expected card width is what remains of the container after the outer padding and the gaps
// between columns.
struct GridCase {
    const char *name;
    double width;
    double multiplier;
    int columns;
    double cardWidth;
};

class TrainingGrid : public testing::TestWithParam<GridCase> {};

TEST_P(TrainingGrid, ChoosesColumnsAndCardWidthFromTheWidthAndMultiplier)
{
    const GridCase &c = GetParam();
    EXPECT_EQ(FeatureGridStyle::columnCount(c.width, c.multiplier), c.columns);
    const FeatureGridStyle style = FeatureGridStyle::forSection(AppSection::training, c.width, c.multiplier);
    EXPECT_EQ(style.kind(), FeatureGridStyle::fixed);
    EXPECT_EQ(style.columns(), c.columns);
    EXPECT_EQ(style.spacing(), 24);
    EXPECT_EQ(style.cardStyle(), FeatureCardStyle::prominent);
    // The tolerance allows for table values rounded to one or two decimals, such as 573.3 for
    // 573.333.
    EXPECT_NEAR(style.cardWidth(c.width), c.cardWidth, 0.05);
}

// The rows fit 32 points of outer padding, 24 between columns and a minimum card of 360 ×
// multiplier. At width 1200 and 1.5, two cards need 2 × 540 + 24 = 1104 of the 1168 available, and
// each becomes (1168 − 24) / 2 = 572. At 3.0 the minimum is 1080, so 1800 holds one card. Width
// 2800 has room for four but stops at three, and widths below the padding still give one column of
// width 1.
INSTANTIATE_TEST_SUITE_P(Table, TrainingGrid,
                         testing::Values(GridCase{"OneColumn", 1000, 1.5, 1, 968},
                                         GridCase{"TwoColumns", 1200, 1.5, 2, 572},
                                         GridCase{"ThreeColumns", 1800, 1.5, 3, 573.3},
                                         GridCase{"FourFitButThreeAtMost", 2800, 1.5, 3, 906.67},
                                         GridCase{"WideCardsAtTripleSize", 1800, 3.0, 1, 1768},
                                         GridCase{"NarrowerThanThePadding", 20, 1.5, 1, 1},
                                         GridCase{"ZeroWidth", 0, 1.5, 1, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

// An infinite width takes the upper limit of three columns, while NaN and negative widths take the
// lower limit of one. A plain TEST does not use the fixture class of the same name and needs no
// parameter.
TEST(TrainingGrid, UnboundedWidthsStillGiveOneToThreeColumns)
{
    EXPECT_EQ(FeatureGridStyle::columnCount(kInf, 1.5), 3);
    EXPECT_EQ(FeatureGridStyle::columnCount(kNaN, 1.5), 1);
    EXPECT_EQ(FeatureGridStyle::columnCount(-500, 1.5), 1);
}

TEST(TrainingGrid, MinimumCardWidthIsTheSmallerOfTheRoomAndThreeHundredSixtyPointsScaled)
{
    // The room at 1800 is 1768, so the scaled 360 × 3 = 1080 is the smaller value. At width 20 no
    // room is left and the minimum is held at 1.
    EXPECT_EQ(FeatureGridStyle::forSection(AppSection::training, 1800, 3.0).minimum(), 1080);
    EXPECT_EQ(FeatureGridStyle::forSection(AppSection::training, 20, 1.5).minimum(), 1);
    EXPECT_EQ(FeatureGridStyle::forSection(AppSection::training, 1200, 1.5).minimum(), 540);
}

TEST(OtherSectionsGrid, IsAdaptiveWithStandardCards)
{
    const FeatureGridStyle style = FeatureGridStyle::forSection(AppSection::settings, 1200, 1.5);
    EXPECT_EQ(style, FeatureGridStyle::makeAdaptive(320, 16));
    // The spacing and minimum are the same as in the adaptive style, so equality must also take
    // the kind into account.
    EXPECT_NE(style, FeatureGridStyle::makeFixed(1, 16, 320));
    EXPECT_EQ(style.itemCount(), 1);
    // The single item spans the full room, 1200 − 32 = 1168.
    EXPECT_EQ(style.cardWidth(1200), 1168);
    EXPECT_EQ(style.cardStyle(), FeatureCardStyle::standard);
}

struct CardCase {
    const char *name;
    FeatureCardStyle::Value style;
    double multiplier;
    double threshold;
};

class CardLayout : public testing::TestWithParam<CardCase> {};

TEST_P(CardLayout, IsSideBySideFromTheThresholdOn)
{
    const CardCase &c = GetParam();
    const FeatureCardStyle style(c.style);
    EXPECT_NEAR(style.sideBySideThreshold(c.multiplier), c.threshold, 1e-9);
    // The threshold itself counts as side by side. This exact comparison relies on multipliers
    // that binary floating point holds exactly, such as 1.5; a row with 1.8 could miss by a
    // rounding error.
    EXPECT_TRUE(style.isSideBySide(c.threshold, c.multiplier));
    EXPECT_TRUE(style.isSideBySide(c.threshold + 1, c.multiplier));
    EXPECT_FALSE(style.isSideBySide(c.threshold - 0.5, c.multiplier));
}

// The thresholds grow linearly with the multiplier: standard rows fit 290 × multiplier + 80 and
// prominent rows 306 × multiplier + 112. At 1.5 that is 435 + 80 = 515 and 459 + 112 = 571.
INSTANTIATE_TEST_SUITE_P(Table, CardLayout,
                         testing::Values(CardCase{"StandardAtOne", FeatureCardStyle::standard, 1.0, 370},
                                         CardCase{"StandardAtOneAndAHalf", FeatureCardStyle::standard, 1.5, 515},
                                         CardCase{"ProminentAtOneAndAHalf", FeatureCardStyle::prominent, 1.5, 571},
                                         CardCase{"StandardAtTwo", FeatureCardStyle::standard, 2.0, 660},
                                         CardCase{"ProminentAtTwo", FeatureCardStyle::prominent, 2.0, 724},
                                         CardCase{"StandardAtThree", FeatureCardStyle::standard, 3.0, 950},
                                         CardCase{"ProminentAtThree", FeatureCardStyle::prominent, 3.0, 1030}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CardLayout, ProminentCardInTheTwoColumnGridIsSideBySide)
{
    const FeatureCardStyle prominent(FeatureCardStyle::prominent);
    // 572 is the card width of the two-column grid at container width 1200, only one point above
    // the threshold of 571. A change to grid padding, spacing or card metrics can therefore flip
    // this layout.
    EXPECT_TRUE(prominent.isSideBySide(572, 1.5));
    EXPECT_FALSE(prominent.isSideBySide(570, 1.5));
    // The icon size is rounded to a whole point, 72 × 1.8 = 129.6 to 130, whereas the padding in
    // metrics is read without a multiplier.
    EXPECT_EQ(prominent.scaledIconSize(1.8), 130);
    EXPECT_EQ(prominent.metrics().iconPadding, 12);
}

TEST(CardStyle, NamesRoundTrip)
{
    EXPECT_EQ(FeatureCardStyle::fromName("prominent"), FeatureCardStyle::prominent);
    EXPECT_EQ(FeatureCardStyle::fromName("standard"), FeatureCardStyle::standard);
    // Names are case-sensitive, and an unknown one gives no style instead of a default.
    EXPECT_FALSE(FeatureCardStyle::fromName("Prominent"));
    EXPECT_EQ(FeatureCardStyle(FeatureCardStyle::prominent).name(), "prominent");
}

} // namespace
