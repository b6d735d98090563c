/*
 * Checks hand detection on one photograph against the wrists the body detector finds there,
 * against the mirrored photograph and against pictures without hands. The side decision and the
 * tracking region are tested first on made-up numbers, without a picture. A detector carries
 * tracking from call to call, so the order of calls matters and a reset separates unrelated
 * pictures.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PictureSupport.h"
#include "vision/BodyPoseDetector.h"
#include "vision/HandPoseDetector.h"

using namespace PictureSupport;

TEST(HandPoseDetector, ChiralityFromTheHandednessScore)
{
    EXPECT_EQ(HandPoseDetector::chiralityFromHandedness(0.9f), HandChirality::left);
    EXPECT_EQ(HandPoseDetector::chiralityFromHandedness(0.1f), HandChirality::right);
    // NaN compares false with any threshold, so it needs an outcome of its own instead of falling
    // to one side.
    EXPECT_EQ(HandPoseDetector::chiralityFromHandedness(NAN), HandChirality::unknown);
}

TEST(HandPoseDetector, TrackingRegionStandsAlongTheHand)
{
    // A hand pointing to the picture's right: wrist at (100, 100), knuckles 40 px to the right.
    std::vector<cv::Point2d> hand(21);
    // Point 0 is the wrist; the rest form five rows of four, level with it on average. Point 1
    // lands at (140, 84) and point 20 at (170, 116).
    for (int i = 0; i < 21; ++i)
        hand[i] = {100.0 + (i == 0 ? 0 : 40 + 10 * ((i - 1) % 4)), 100.0 + (i == 0 ? 0 : 8 * ((i - 1) / 4) - 16)};
    const RotatedRegion region = HandPoseDetector::trackingRegion(hand);
    EXPECT_NEAR(region.rotation, M_PI / 2, 1e-9);
    EXPECT_DOUBLE_EQ(region.width, region.height);
    // Its centre lies between the wrist and the fingers, a little towards the fingers.
    EXPECT_GT(region.centerX, 110);
    EXPECT_LT(region.centerX, 160);
    EXPECT_NEAR(region.centerY, 100, 20);
}

// messi5.jpg: both hands are open, his left at the picture's right, his right at its upper left.
TEST(HandPoseDetectorPicture, MessisHandsAtHisWristsWithTheirSides)
{
    const cv::Mat picture = bgraPicture("messi5.jpg");
    ASSERT_FALSE(picture.empty());
    BodyPoseDetector bodies;
    const std::vector<BodyPoseObservation> body = bodies.detectBodies({picture, 1});
    ASSERT_EQ(body.size(), 1u);
    HandPoseDetector detector;
    const std::vector<HandPoseObservation> hands = detector.detectHands({picture, 1});
    ASSERT_EQ(hands.size(), 2u);
    EXPECT_GE(hands[0].confidence, hands[1].confidence);
    for (const HandPoseObservation &hand : hands) {
        EXPECT_GT(hand.confidence, 0.5f);
        ASSERT_TRUE(hand.wrist);
        EXPECT_FLOAT_EQ(hand.wrist->confidence, hand.confidence);
        ASSERT_NE(hand.chirality, HandChirality::unknown);
        // The reported side picks the body wrist, so a hand with the wrong side is measured
        // against the far wrist and fails.
        const BodyJoint2D wrist = hand.chirality == HandChirality::left ? BodyJoint2D::leftWrist : BodyJoint2D::rightWrist;
        EXPECT_LT(distance(hand.wrist->location, body[0].points.at(wrist).location), 0.06);
    }
    EXPECT_NE(hands[0].chirality, hands[1].chirality);

    // Asked for one hand: only the most confident.
    detector.resetTracking();
    const std::vector<HandPoseObservation> one = detector.detectHands({picture, 1}, 1);
    ASSERT_EQ(one.size(), 1u);
    // A limit of zero gives an empty list, not an error.
    EXPECT_TRUE(detector.detectHands({picture, 1}, 0).empty());
}

TEST(HandPoseDetectorPicture, AMirroredPictureShowsTheOtherHand)
{
    const cv::Mat picture = bgraPicture("messi5.jpg");
    ASSERT_FALSE(picture.empty());
    HandPoseDetector detector;
    const std::vector<HandPoseObservation> hands = detector.detectHands({picture, 1});
    detector.resetTracking();
    const std::vector<HandPoseObservation> mirroredHands = detector.detectHands({mirrored(picture), 1});
    ASSERT_FALSE(mirroredHands.empty());
    int matched = 0;
    for (const HandPoseObservation &m : mirroredHands) {
        for (const HandPoseObservation &h : hands) {
            // Locations are fractions of the picture, so mirroring turns x into 1 - x: a wrist at
            // 0.3 is expected at 0.7, at the same height.
            if (distance(m.wrist->location, QPointF(1 - h.wrist->location.x(), h.wrist->location.y())) < 0.03) {
                EXPECT_NE(m.chirality, h.chirality);
                ++matched;
            }
        }
    }
    // One matching pair is enough, but without this check a run with no pairs would pass untested.
    EXPECT_GE(matched, 1);
}

TEST(HandPoseDetectorPicture, NoHandInAnEmptyPictureAndTrackingLetsGo)
{
    const cv::Mat picture = bgraPicture("messi5.jpg");
    ASSERT_FALSE(picture.empty());
    HandPoseDetector detector;
    EXPECT_EQ(detector.detectHands({picture, 1}).size(), 2u);
    EXPECT_EQ(detector.detectHands({picture, 1}).size(), 2u); // tracked, not found twice
    const cv::Mat empty(picture.rows, picture.cols, CV_8UC4, cv::Scalar(30, 60, 90, 255));
    EXPECT_TRUE(detector.detectHands({empty, 1}).empty());
    // No reset here: after one picture without hands, the next call must find both again.
    EXPECT_EQ(detector.detectHands({picture, 1}).size(), 2u);
    // Orientation 5 swaps the sides, so the 3000 x 2 picture is looked at as 2 x 3000.
    for (const cv::Size size : {cv::Size(1, 1), cv::Size(3000, 2), cv::Size(2, 3000)})
        EXPECT_TRUE(detector.detectHands({cv::Mat(size, CV_8UC4, cv::Scalar(50, 60, 70, 255)), 5}).empty());
}
