// How often the camera service analyses frames (rate clamping, the thermal table, the throttle on a
// scripted clock), the smoothing of the yaw on the circle, and the machine's thermal state read from
// thermal-zone folders made by the test.
#include "monitoring/CameraYawSmoother.h"
#include "monitoring/CervicalFrameThrottle.h"
#include "system/ThermalState.h"
#include "TestNumbers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CameraYawFrameRate, NotFiniteBecomes15ThenClampedTo1To60)
{
    const std::vector<std::pair<double, double>> cases = {
        {0, 1}, {-5, 1}, {0.5, 1}, {1, 1}, {5, 5}, {15, 15}, {59.5, 59.5}, {60, 60}, {120, 60},
        {kNaN, 15}, {kInfinity, 15}, {-kInfinity, 15},
    };
    for (const auto &[requested, expected] : cases)
        EXPECT_EQ(CameraYawFrameRate::clamped(requested), expected) << "requested " << requested;
}

TEST(CervicalMinimumAnalysisInterval, FollowsTheThermalTable)
{
    struct Row
    {
        ThermalState state;
        double withConsumer;
        double withoutConsumer;
    };
    // Rate 15 (interval 1/15 s): the floors of the warm and hot rows show.
    const double interval15 = 1.0 / 15;
    for (const Row &row : {Row{ThermalState::nominal, interval15, 0.3}, Row{ThermalState::fair, 0.1, 0.35},
                           Row{ThermalState::serious, 0.2, 0.5}, Row{ThermalState::critical, 0.2, 0.5}}) {
        EXPECT_DOUBLE_EQ(cervicalMinimumAnalysisInterval(row.state, true, interval15), row.withConsumer)
            << static_cast<int>(row.state);
        EXPECT_DOUBLE_EQ(cervicalMinimumAnalysisInterval(row.state, false, interval15), row.withoutConsumer)
            << static_cast<int>(row.state);
    }
    // Rate 1 (interval 1 s) is slower than every floor; without a consumer the rate never counts.
    for (ThermalState state : {ThermalState::nominal, ThermalState::fair, ThermalState::serious, ThermalState::critical})
        EXPECT_DOUBLE_EQ(cervicalMinimumAnalysisInterval(state, true, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(cervicalMinimumAnalysisInterval(ThermalState::nominal, false, 1.0), 0.3);
    // Any other value counts as nominal.
    EXPECT_DOUBLE_EQ(cervicalMinimumAnalysisInterval(static_cast<ThermalState>(7), false, interval15), 0.3);
    EXPECT_DOUBLE_EQ(cervicalMinimumAnalysisInterval(static_cast<ThermalState>(7), true, interval15), interval15);
}

// Frames every `spacing` seconds from `start` for `duration`: the times the throttle lets through.
std::vector<double> passedFrames(CervicalFrameThrottle &throttle, double start, double spacing, double duration,
                                 double minimumInterval)
{
    std::vector<double> passed;
    const int count = static_cast<int>(std::llround(duration / spacing));
    for (int i = 0; i < count; ++i) {
        const double now = start + i * spacing;
        if (throttle.letThrough(now, minimumInterval))
            passed.push_back(now);
    }
    return passed;
}

TEST(CervicalFrameThrottle, FramesATenthApartPassEveryThirdWhenNothingConsumesTheYaw)
{
    CervicalFrameThrottle throttle;
    // Frames 0.1 s apart, nudged by 100 ns so that rounding never lands one just short of the bound.
    const std::vector<double> passed = passedFrames(throttle, 1000.0, 0.1000001, 2.0, 0.3);
    ASSERT_EQ(passed.size(), 7u); // frames 0, 3, 6, … 18 of 20
    for (size_t i = 1; i < passed.size(); ++i)
        EXPECT_NEAR(passed[i] - passed[i - 1], 0.3, 1e-5);
}

TEST(CervicalFrameThrottle, TheFirstFramePassesAtAnyTimeAndTheBoundItselfPasses)
{
    CervicalFrameThrottle throttle;
    EXPECT_TRUE(throttle.letThrough(0.0, 0.3)); // even at time 0
    EXPECT_EQ(throttle.lastProcessedTime(), 0.0);
    EXPECT_FALSE(throttle.letThrough(0.29, 0.3));
    EXPECT_EQ(throttle.lastProcessedTime(), 0.0); // a dropped frame moves nothing
    EXPECT_TRUE(throttle.letThrough(0.5, 0.5));   // exactly the interval: passes
    EXPECT_FALSE(throttle.letThrough(0.6, 0.3));
    throttle.reset();
    EXPECT_FALSE(throttle.lastProcessedTime());
    EXPECT_TRUE(throttle.letThrough(0.6, 0.3));
}

TEST(CervicalFrameThrottle, WithAConsumerAt15AndASeriousStateAnalysesAtMostEveryFifthOfASecond)
{
    CervicalFrameThrottle throttle;
    const double interval = cervicalMinimumAnalysisInterval(ThermalState::serious, true, 1.0 / 15);
    const std::vector<double> passed = passedFrames(throttle, 50.0, 1.0 / 30, 3.0, interval);
    ASSERT_GE(passed.size(), 12u); // of 90 frames at 30 fps, every sixth or seventh
    for (size_t i = 1; i < passed.size(); ++i)
        EXPECT_GE(passed[i] - passed[i - 1], 0.2);
}

TEST(CameraYawSmoother, FirstYawIsTakenThenEachPullsAFixedShareAlongTheShorterArc)
{
    CameraYawSmoother smoother;
    EXPECT_EQ(smoother.smoothingFactor(), 0.28);
    EXPECT_EQ(smoother.add(0.5), 0.5);
    EXPECT_DOUBLE_EQ(smoother.add(1.5), 0.5 + 0.28 * 1.0);
    EXPECT_DOUBLE_EQ(smoother.add(0.78), 0.78); // already there: stays
}

TEST(CameraYawSmoother, CrossesPlusMinusPiTheShortWay)
{
    CameraYawSmoother smoother;
    smoother.add(3.1);
    // From 3.1 towards −3.1 the shorter way is +0.0832 rad (through π), not −6.2 rad.
    const double shortArc = 2 * M_PI - 6.2;
    EXPECT_NEAR(smoother.add(-3.1), 3.1 + 0.28 * shortArc, 1e-12);
    EXPECT_NEAR(*smoother.smoothedYawRadians(), 3.123, 1e-3);

    // And from the other side.
    CameraYawSmoother other;
    other.add(-3.1);
    EXPECT_NEAR(other.add(3.1), -3.1 - 0.28 * shortArc, 1e-12);
}

TEST(CameraYawSmoother, ResetStartsAfresh)
{
    CameraYawSmoother smoother;
    smoother.add(0.4);
    smoother.add(0.2);
    smoother.reset();
    EXPECT_FALSE(smoother.smoothedYawRadians());
    EXPECT_EQ(smoother.add(-0.7), -0.7);
}

// --- thermal state ----------------------------------------------------------------------------------

ThermalZoneReading zone(double temperature, std::vector<ThermalZoneReading::Trip> trips = {})
{
    return ThermalZoneReading{temperature, std::move(trips)};
}

TEST(ThermalStateOfZone, SetsTheTemperatureAgainstTheZonesTrips)
{
    // A typical laptop zone: fans from 50 °C (full speed at 70), throttling at 95, shutdown at 105.
    const std::vector<ThermalZoneReading::Trip> trips = {
        {"critical", 105}, {"passive", 95}, {"active", 70}, {"active", 50}};
    const std::vector<std::pair<double, ThermalState>> cases = {
        {40, ThermalState::nominal}, {69.9, ThermalState::nominal}, {70, ThermalState::fair},
        {85, ThermalState::fair},    {94.9, ThermalState::fair},    {95, ThermalState::serious},
        {99.9, ThermalState::serious}, {100, ThermalState::critical}, {120, ThermalState::critical},
    };
    for (const auto &[temperature, expected] : cases)
        EXPECT_EQ(thermalStateOfZone(zone(temperature, trips)), expected) << temperature << " °C";

    // A "hot" trip is the last warning before the critical one.
    EXPECT_EQ(thermalStateOfZone(zone(90, {{"hot", 90}, {"critical", 110}})), ThermalState::critical);
}

TEST(ThermalStateOfZone, ZonesWithoutTripsOrWithPlaceholderTripsUseTheAssumedProcessorLimit)
{
    // No trips: critical assumed at 105 °C.
    const std::vector<std::pair<double, ThermalState>> cases = {
        {84.9, ThermalState::nominal}, {85, ThermalState::fair}, {95, ThermalState::serious}, {100, ThermalState::critical},
    };
    for (const auto &[temperature, expected] : cases)
        EXPECT_EQ(thermalStateOfZone(zone(temperature)), expected) << temperature << " °C";

    // Trips at 0 °C or absurdly high are placeholders, not limits.
    EXPECT_EQ(thermalStateOfZone(zone(45, {{"passive", 0}, {"critical", 0}})), ThermalState::nominal);
    EXPECT_EQ(thermalStateOfZone(zone(45, {{"critical", 1000}})), ThermalState::nominal);
    EXPECT_EQ(thermalStateOfZone(zone(kNaN)), ThermalState::nominal);
}

TEST(ThermalStateOfZones, TheHottestZoneDecidesAndNoZoneIsNominal)
{
    EXPECT_EQ(thermalStateOfZones({}), ThermalState::nominal);
    EXPECT_EQ(thermalStateOfZones({zone(40), zone(96, {{"passive", 95}}), zone(86)}), ThermalState::serious);
}

class ThermalZoneFolders : public testing::Test
{
protected:
    void write(const QString &relativePath, const QByteArray &content)
    {
        const QString path = root.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir root;
};

TEST_F(ThermalZoneFolders, ReadsMillidegreesAndTripsAndSkipsUnreadableZones)
{
    write("thermal_zone0/temp", "45000\n");
    write("thermal_zone0/trip_point_0_type", "critical\n");
    write("thermal_zone0/trip_point_0_temp", "105000\n");
    write("thermal_zone0/trip_point_1_type", "passive\n");
    write("thermal_zone0/trip_point_1_temp", "95000\n");
    write("thermal_zone1/temp", "not a number\n"); // a sensor that answers with an error
    write("thermal_zone2/type", "acpitz\n");        // no temperature at all
    write("cooling_device0/cur_state", "0\n");

    const std::vector<ThermalZoneReading> zones = KernelThermalState::readZones(root.path());
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0].temperature, 45.0);
    ASSERT_EQ(zones[0].trips.size(), 2u);
    EXPECT_EQ(zones[0].trips[0].type, "critical");
    EXPECT_EQ(zones[0].trips[0].temperature, 105.0);
    EXPECT_EQ(zones[0].trips[1].type, "passive");
    EXPECT_EQ(zones[0].trips[1].temperature, 95.0);
}

TEST_F(ThermalZoneFolders, AnswersFromOneReadingPerRefreshIntervalAndNominalWithoutZones)
{
    double now = 100;
    KernelThermalState state(root.path(), [&] { return now; }, 2.0);
    EXPECT_EQ(state.thermalState(), ThermalState::nominal); // no zones yet

    write("thermal_zone0/temp", "96000");
    write("thermal_zone0/trip_point_0_type", "passive");
    write("thermal_zone0/trip_point_0_temp", "95000");
    now = 101.9;
    EXPECT_EQ(state.thermalState(), ThermalState::nominal); // still the first reading
    now = 102.0;
    EXPECT_EQ(state.thermalState(), ThermalState::serious);

    EXPECT_EQ(KernelThermalState(root.filePath("missing")).thermalState(), ThermalState::nominal);
}

} // namespace
