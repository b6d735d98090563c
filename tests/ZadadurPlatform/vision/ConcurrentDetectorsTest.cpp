/*
 * Measures one face yaw and one nose position with detectors used alone, then has four threads
 * build and run their own detectors over the same two pictures. The threads share the pictures and
 * write results only to the slot of their own index; the comparisons wait until the threads are
 * joined.
 */
#include <gtest/gtest.h>

#include <thread>

#include "PictureSupport.h"
#include "vision/BodyPoseDetector.h"
#include "vision/FaceDetector.h"
#include "vision/HandPoseDetector.h"

using namespace PictureSupport;

// Chains build their detectors on their own threads at the same time and run them side by side; each
// gets what a detector alone gets.
TEST(ConcurrentDetectors, ChainsBuildAndRunTheirOwnDetectorsAtOnce)
{
    const cv::Mat astronaut = bgraPicture("astronaut.png");
    const cv::Mat messi = bgraPicture("messi5.jpg");
    ASSERT_FALSE(astronaut.empty() || messi.empty());
    const double aloneYaw = *FaceDetector().detectFaces({astronaut, 1}).at(0).yaw;
    const QPointF aloneNose = BodyPoseDetector().detectBodies({messi, 1}).at(0).points.at(BodyJoint2D::nose).location;

    constexpr int kChains = 4;
    std::vector<double> yaws(kChains, 0);
    std::vector<QPointF> noses(kChains);
    std::vector<size_t> hands(kChains, 0);
    std::vector<std::thread> chains;
    for (int i = 0; i < kChains; ++i) {
        // The index is copied because the loop changes it while threads run; the pictures and
        // vectors are captured by reference and outlive the joins.
        chains.emplace_back([&, i] {
            FaceDetector faces;
            BodyPoseDetector bodies;
            HandPoseDetector handDetector;
            for (int frame = 0; frame < 3; ++frame) {
                // A missing yaw becomes 99, far outside any angle in radians, so it fails the
                // comparison.
                yaws[i] = faces.detectFaces({astronaut, 1}).at(0).yaw.value_or(99);
                noses[i] = bodies.detectBodies({messi, 1}).at(0).points.at(BodyJoint2D::nose).location;
                hands[i] = handDetector.detectHands({messi, 1}).size();
            }
        });
    }
    for (std::thread &chain : chains)
        chain.join();
    for (int i = 0; i < kChains; ++i) {
        EXPECT_NEAR(yaws[i], aloneYaw, 2 * kDegree) << i;
        EXPECT_LT(distance(noses[i], aloneNose), 0.03) << i;
        EXPECT_EQ(hands[i], 2u) << i;
    }
}
