// Frame-rate choice and negotiation with a camera, with their console lines.
#include "fakes/CameraTestSupport.h"
#include "camera/FrameRateSelection.h"

#include <gtest/gtest.h>

#include <limits>

using CameraTest::FakeCaptureDevice;

namespace {

// Checks how a frame rate is chosen from a camera's ranges and how the choice reaches the device.
// The table tests call selectFrameRate with plain ranges, which range() keeps short to write. The
// FrameRateNegotiation tests run configureFrameRate on a FakeCaptureDevice that counts locks and
// unlocks and stores the frame durations, and they compare the printed text exactly.
CaptureFrameRateRange range(double low, double high)
{
    return makeFrameRateRange(low, high);
}

// One row of the selection table. The single duration is expected as both the shortest and the
// longest, since a selection holds the camera at one rate.
struct SelectionCase
{
    const char *label;
    std::vector<CaptureFrameRateRange> ranges;
    double requested;
    CaptureFrameRateRange chosen;
    double applied;
    MediaTime duration;
};

void PrintTo(const SelectionCase &c, std::ostream *out)
{
    *out << c.label;
}

class FrameRateChoice : public testing::TestWithParam<SelectionCase>
{
};

TEST_P(FrameRateChoice, PicksTheRangeRateAndDuration)
{
    const SelectionCase &c = GetParam();
    const auto selection = selectFrameRate(c.ranges, c.requested);
    // An assertion, not an expectation, because the lines below dereference the optional.
    ASSERT_TRUE(selection.has_value());
    EXPECT_EQ(selection->range, c.chosen);
    EXPECT_EQ(selection->requestedFrameRate, c.requested);
    EXPECT_DOUBLE_EQ(selection->appliedFrameRate, c.applied);
    // Exact value and timescale, not just the same number of seconds.
    EXPECT_EQ(selection->minFrameDuration.value, c.duration.value);
    EXPECT_EQ(selection->minFrameDuration.timescale, c.duration.timescale);
    EXPECT_EQ(selection->maxFrameDuration.value, c.duration.value);
    EXPECT_EQ(selection->maxFrameDuration.timescale, c.duration.timescale);
}

// A rate at either end of its range takes the range's own duration, such as 1/30 or 1/5. A rate
// inside it is written with the value 1'000'000 and the timescale rate times 1'000'000: 24 gives
// 24'000'000 and 29.97 gives 29'970'000. A request outside the ranges is first moved to the
// nearest end, so 2 against 10 to 30 becomes 10.
INSTANTIATE_TEST_SUITE_P(
    Table, FrameRateChoice,
    testing::Values(
        // Both contain 30: the narrower wins, and 30 is its maximum, so its shortest duration applies.
        SelectionCase{"NarrowerContainingRange", {range(1, 60), range(1, 30)}, 30, range(1, 30), 30, {1, 30}},
        // Neither contains 30: distances 15 and 30.
        SelectionCase{"NearestRange", {range(60, 60), range(15, 15)}, 30, range(15, 15), 15, {1, 15}},
        // Equal distances and widths: the lower maximum.
        SelectionCase{"LowerMaximumOnATie", {range(35, 40), range(20, 25)}, 30, range(20, 25), 25, {1, 25}},
        SelectionCase{"RateInsideARange", {range(1, 30)}, 24, range(1, 30), 24, {1'000'000, 24'000'000}},
        SelectionCase{"RateAtTheMinimum", {range(5, 30)}, 5, range(5, 30), 5, {1, 5}},
        SelectionCase{"RequestBelowEveryRange", {range(10, 30)}, 2, range(10, 30), 10, {1, 10}},
        SelectionCase{"FractionalRateRounded", {range(1, 60)}, 29.97, range(1, 60), 29.97, {1'000'000, 29'970'000}},
        // All contain 20 with equal widths: the lower maximum.
        SelectionCase{"LowerMaximumAmongEqualWidths", {range(10, 30), range(10, 30), range(5, 25)}, 20, range(5, 25), 20,
                      {1'000'000, 20'000'000}}),
    [](const testing::TestParamInfo<SelectionCase> &info) { return info.param.label; });

TEST(FrameRateChoice, GivesNoSelectionForNoRateOrNoRanges)
{
    EXPECT_FALSE(selectFrameRate({range(1, 30)}, 0));
    EXPECT_FALSE(selectFrameRate({range(1, 30)}, -5));
    // Comparisons with NaN are false, so a plain test for "zero or less" would let it through.
    EXPECT_FALSE(selectFrameRate({range(1, 30)}, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(selectFrameRate({}, 30));
}

TEST(FrameRateChoice, RatesBeyondA32BitTimescaleGiveNoSelectionInsteadOfAWrongDuration)
{
    // 2500 lies inside the range and would need the timescale 2'500'000'000, above the 32-bit
    // limit of 2'147'483'647. 2147 gives 2'147'000'000 and just fits.
    EXPECT_FALSE(selectFrameRate({range(1, 5000)}, 2500));
    const auto highest = selectFrameRate({range(1, 5000)}, 2147);
    ASSERT_TRUE(highest);
    EXPECT_EQ(highest->minFrameDuration.timescale, 2'147'000'000);
    // At the range's own maximum the range's duration applies whatever the rate.
    EXPECT_TRUE(selectFrameRate({range(1, 5000)}, 5000));
}

// Whole numbers still get ".0", and 100000 is written out without an exponent. The console lines
// checked below show rates in this form.
TEST(DecimalText, WritesTheShortestRoundTripTextWithAFraction)
{
    EXPECT_EQ(shortestDecimalText(30), QStringLiteral("30.0"));
    EXPECT_EQ(shortestDecimalText(15), QStringLiteral("15.0"));
    EXPECT_EQ(shortestDecimalText(29.97), QStringLiteral("29.97"));
    EXPECT_EQ(shortestDecimalText(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(shortestDecimalText(1.0 / 3.0), QStringLiteral("0.3333333333333333"));
    EXPECT_EQ(shortestDecimalText(0), QStringLiteral("0.0"));
    EXPECT_EQ(shortestDecimalText(100000), QStringLiteral("100000.0"));
    EXPECT_EQ(shortestDecimalText(-2.5), QStringLiteral("-2.5"));
}

class FrameRateNegotiation : public testing::Test
{
protected:
    std::shared_ptr<FakeCaptureDevice> device =
        std::make_shared<FakeCaptureDevice>(QStringLiteral("id"), QStringLiteral("Desk Cam"));

    // Runs the negotiation and returns what it printed.
    std::string negotiate(double rate, bool expected)
    {
        // Capturing is global to the process and has to end before the result is checked, so that
        // a failure report isn't swallowed with the captured text.
        testing::internal::CaptureStdout();
        const bool result = configureFrameRate(*device, rate);
        std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, expected);
        return printed;
    }
};

TEST_F(FrameRateNegotiation, AppliesTheDurationSilentlyWhenTheRateFits)
{
    // Both ranges contain 30; the narrower one has it as its maximum, so the duration is 1/30 and
    // no line is printed.
    device->ranges = {range(1, 30), range(1, 60)};
    EXPECT_EQ(negotiate(30, true), "");
    EXPECT_EQ(device->activeVideoMinFrameDuration(), (MediaTime{1, 30}));
    EXPECT_EQ(device->activeVideoMaxFrameDuration(), (MediaTime{1, 30}));
    EXPECT_EQ(device->locks, 1);
    EXPECT_EQ(device->unlocks, 1);
}

TEST_F(FrameRateNegotiation, PrintsTheClampedRate)
{
    device->ranges = {range(15, 15), range(60, 60)};
    // 15 is 15 away from the request and 60 is 30 away, so the camera goes down to 15 and the line
    // names that range.
    EXPECT_EQ(negotiate(30, true), "[Camera] Requested 30.0fps, clamped to 15.0fps for 'Desk Cam' (range: 15.0-15.0)\n");
    EXPECT_EQ(device->activeVideoMinFrameDuration(), (MediaTime{1, 15}));
}

TEST_F(FrameRateNegotiation, FailsWithoutASelection)
{
    device->ranges = {};
    EXPECT_EQ(negotiate(30, false), "[Camera] No supported frame rate ranges for 'Desk Cam'\n");
    // A usable range with a rate of 0 ends in the same message as no ranges at all, because both
    // give no selection.
    device->ranges = {range(1, 30)};
    EXPECT_EQ(negotiate(0, false), "[Camera] No supported frame rate ranges for 'Desk Cam'\n");
    // Whether or not the device was locked on the way, no lock may be left open after a failure.
    EXPECT_EQ(device->locks, device->unlocks);
    EXPECT_FALSE(device->activeVideoMinFrameDuration().isValid());
}

TEST_F(FrameRateNegotiation, FailsWhenTheDeviceCannotBeLocked)
{
    device->lockError = QStringLiteral("device busy");
    EXPECT_EQ(negotiate(30, false), "[Camera] Could not lock 'Desk Cam' for configuration: device busy\n");
    // The lock was never obtained, so releasing it would be an unmatched unlock.
    EXPECT_EQ(device->unlocks, 0);
}

} // namespace
