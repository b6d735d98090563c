// Euler angles of a head attitude: the extraction inverts the construction, so recordings and tests can
// be written in angles.
#include "motion/HeadphoneMotionManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Angles
{
    double pitch, roll, yaw;
};

class HeadphoneAttitudeAngles : public testing::TestWithParam<Angles>
{ };

TEST_P(HeadphoneAttitudeAngles, SurviveARoundTrip)
{
    const Angles a = GetParam();
    const HeadphoneAttitude attitude = HeadphoneAttitude::fromEulerAngles(a.pitch, a.roll, a.yaw);
    constexpr double tolerance = 1e-12;
    EXPECT_NEAR(attitude.pitch(), a.pitch, tolerance);
    EXPECT_NEAR(attitude.roll(), a.roll, tolerance);
    EXPECT_NEAR(attitude.yaw(), a.yaw, tolerance);
    const HeadphoneQuaternion q = attitude.quaternion;
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Table, HeadphoneAttitudeAngles,
                         testing::Values(Angles {0, 0, 0}, Angles {0.1, 0.3, 0.2}, Angles {-0.4, 0, 0},
                                         Angles {0, -1.2, 0}, Angles {0, 0, 3.0}, Angles {1.2, -2.5, -3.0}));

TEST(HeadphoneAttitude, PitchIsAboutXRollAboutYYawAboutZ)
{
    const double s = std::sin(0.25), c = std::cos(0.25);
    EXPECT_NEAR((HeadphoneAttitude {{s, 0, 0, c}}).pitch(), 0.5, 1e-12);
    EXPECT_NEAR((HeadphoneAttitude {{0, s, 0, c}}).roll(), 0.5, 1e-12);
    EXPECT_NEAR((HeadphoneAttitude {{0, 0, s, c}}).yaw(), 0.5, 1e-12);
    // A quaternion that is not of unit length gives the angles of its direction.
    EXPECT_NEAR((HeadphoneAttitude {{2 * s, 0, 0, 2 * c}}).pitch(), 0.5, 1e-12);
}

} // namespace
