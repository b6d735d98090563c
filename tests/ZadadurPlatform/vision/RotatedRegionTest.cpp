#include <gtest/gtest.h>

#include <cmath>

#include "vision/OrientedImage.h"
#include "vision/RotatedRegion.h"

TEST(RotatedRegion, RotationAlignsTheVectorWithTheTarget)
{
    struct Case
    {
        cv::Point2d from, to;
        double target, expected;
    };
    const Case cases[] = {
        {{0, 0}, {1, 0}, 0, 0},                // eyes level: no turn
        {{0, 0}, {1, -1}, 0, -M_PI / 4},        // right eye higher on screen: turn counterclockwise
        {{0, 0}, {0, -1}, M_PI / 2, 0},         // hips below the shoulders: upright
        {{0, 0}, {1, 0}, M_PI / 2, M_PI / 2},   // body lying with the head to the right
        {{5, 5}, {5, 9}, M_PI / 2, -M_PI},      // upside down (normalized into [-pi, pi))
    };
    for (const Case &c : cases)
        EXPECT_NEAR(regionRotation(c.from, c.to, c.target), c.expected, 1e-12);
}

TEST(RotatedRegion, AlignedRegionIsASquareAroundTheCentre)
{
    const RotatedRegion region = alignedRegion({100, 200}, {100, 150}, M_PI / 2);
    EXPECT_DOUBLE_EQ(region.centerX, 100);
    EXPECT_DOUBLE_EQ(region.centerY, 200);
    EXPECT_DOUBLE_EQ(region.width, 100);
    EXPECT_DOUBLE_EQ(region.height, 100);
    EXPECT_NEAR(region.rotation, 0, 1e-12);
}

TEST(RotatedRegion, TransformShiftsAlongItsOwnAxesThenSquaresAndScales)
{
    // Turned a quarter clockwise: its own y axis points to the screen's left.
    const RotatedRegion region{50, 50, 20, 10, M_PI / 2};
    const RotatedRegion moved = transformRegion(region, 2.0, 2.0, 0.0, -0.5, true);
    EXPECT_NEAR(moved.centerX, 55, 1e-9);
    EXPECT_NEAR(moved.centerY, 50, 1e-9);
    EXPECT_DOUBLE_EQ(moved.width, 40);
    EXPECT_DOUBLE_EQ(moved.height, 40);
    const RotatedRegion notSquared = transformRegion(region, 1.5, 1.0, 0, 0, false);
    EXPECT_DOUBLE_EQ(notSquared.width, 30);
    EXPECT_DOUBLE_EQ(notSquared.height, 10);
}

TEST(RotatedRegion, RegionToPictureMapsCornersAndCentre)
{
    const RotatedRegion region{100, 80, 40, 20, M_PI / 2};
    const cv::Matx23d map = regionToPicture(region, 4, 2);
    const cv::Point2d centre = applyAffine(map, {2, 1});
    EXPECT_NEAR(centre.x, 100, 1e-9);
    EXPECT_NEAR(centre.y, 80, 1e-9);
    // The input's top-left corner: half a width back along the turned x axis (now screen down, so up),
    // half a height back along the turned y axis (now screen left, so right).
    const cv::Point2d corner = applyAffine(map, {0, 0});
    EXPECT_NEAR(corner.x, 110, 1e-9);
    EXPECT_NEAR(corner.y, 60, 1e-9);
}

TEST(RotatedRegion, BoundingRegionHoldsThePointsInItsOwnAxes)
{
    const std::vector<cv::Point2d> points = {{0, 0}, {10, 10}, {5, 15}, {-5, 5}};
    const RotatedRegion upright = boundingRegion(points, 0);
    EXPECT_NEAR(upright.centerX, 2.5, 1e-9);
    EXPECT_NEAR(upright.centerY, 7.5, 1e-9);
    EXPECT_NEAR(upright.width, 15, 1e-9);
    EXPECT_NEAR(upright.height, 15, 1e-9);
    // A square turned by 45 degrees fits these four corners exactly.
    const RotatedRegion turned = boundingRegion(points, M_PI / 4);
    EXPECT_NEAR(turned.centerX, 2.5, 1e-9);
    EXPECT_NEAR(turned.centerY, 7.5, 1e-9);
    EXPECT_NEAR(turned.width, std::hypot(10, 10), 1e-9);
    EXPECT_NEAR(turned.height, std::hypot(5, 5), 1e-9);
}

TEST(RotatedRegion, LetterboxKeepsTheAspectRatioAndCentres)
{
    const cv::Matx23d map = letterboxToPicture(640, 480, 128, 128);
    // Scale 5: the picture's 480 rows take 96 tensor rows, with 16 rows of black above and below.
    const cv::Point2d topLeft = applyAffine(map, {0, 16});
    EXPECT_NEAR(topLeft.x, 0, 1e-9);
    EXPECT_NEAR(topLeft.y, 0, 1e-9);
    const cv::Point2d bottomRight = applyAffine(map, {128, 112});
    EXPECT_NEAR(bottomRight.x, 640, 1e-9);
    EXPECT_NEAR(bottomRight.y, 480, 1e-9);
}

TEST(RotatedRegion, BoundsOfATurnedSquare)
{
    const cv::Rect2d bounds = regionBounds({0, 0, 2, 2, M_PI / 4});
    EXPECT_NEAR(bounds.x, -std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(bounds.width, 2 * std::sqrt(2.0), 1e-9);
}
