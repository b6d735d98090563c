// Building a 3D frame from one 3D body observation.
#include "pose/SkiVision3DFrame.h"

#include "camera/VideoFrame.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
using J = SkiVision3DJoint;

// Only the fourth column of the result matters to the tests, since that is where a transform keeps
// its position. setColumn writes it directly, so the 30-degree rotation does not turn (x, y, z),
// as a translate() call after rotate() would.
QMatrix4x4 translation(float x, float y, float z)
{
    QMatrix4x4 m;
    m.rotate(30, 0, 1, 0); // the rotation part plays no role
    m.setColumn(3, QVector4D(x, y, z, 1));
    return m;
}

BodyPose3DObservation fullBody()
{
    BodyPose3DObservation observation;
    observation.confidence = 0.7f;
    observation.bodyHeight = 1.62;
    observation.heightIsMeasured = true;
    observation.cameraOriginMatrix.translate(0.1f, 0.2f, -2.5f);
    int i = 0;
    for (J joint : J::allCases()) {
        // k counts the joints in allCases() order, so no two joints share a position and a mix-up
        // between joints shows. The two matrices and the image point use different multiples of k,
        // which also tells the three maps apart. The matrix values are exact in float, so the
        // tests can compare them with EXPECT_EQ.
        const float k = float(i++);
        observation.joints[joint.bodyJoint()] = {translation(k, 2 * k, -k), translation(k, 0.5f * k, 3.0f),
                                                 QPointF(0.5, 0.05 * k)};
    }
    return observation;
}

TEST(SkiVision3DFrame, CopiesEveryJointIntoItsThreeMaps)
{
    // cv::Mat takes rows before columns, so 480 by 640 here becomes the QSizeF(640, 480) expected
    // below. The pixels are left unset; the test looks at the size alone.
    const VideoFrame image{cv::Mat(480, 640, CV_8UC4), 3.5};
    const SkiVision3DFrame frame = makeSkiVision3DFrame(fullBody(), image, true, 3.5);
    EXPECT_DOUBLE_EQ(frame.timestamp, 3.5);
    EXPECT_FLOAT_EQ(frame.observationConfidence, 0.7f);
    EXPECT_DOUBLE_EQ(frame.bodyHeight, 1.62);
    EXPECT_EQ(frame.heightEstimation, SkiVision3DHeightEstimation::measured);
    EXPECT_EQ(frame.imageSize, QSizeF(640, 480));
    EXPECT_TRUE(frame.isMirrored);
    EXPECT_EQ(frame.cameraOriginMatrix, fullBody().cameraOriginMatrix);
    ASSERT_EQ(frame.joints3D.size(), 17u);
    ASSERT_EQ(frame.cameraRelativeJoints3D.size(), 17u);
    ASSERT_EQ(frame.projectedJoints.size(), 17u);
    // rightWrist is the seventeenth joint: k = 16.
    EXPECT_EQ(frame.joints3D.at(J::rightWrist), Vector3d(16, 32, -16));
    EXPECT_EQ(frame.cameraRelativeJoints3D.at(J::rightWrist), Vector3d(16, 8, 3));
    EXPECT_EQ(frame.projectedJoints.at(J::rightWrist), QPointF(0.5, 0.8));
    ASSERT_TRUE(frame.projectedCenterOfMass);
    // Every joint has image x 0.5, so a weighted mean of the joints has x 0.5 too, whatever the
    // weights are.
    EXPECT_NEAR(frame.projectedCenterOfMass->x(), 0.5, 1e-12);
}

TEST(SkiVision3DFrame, UnusableBodyHeightFallsBackToTheDefault)
{
    // Zero, negative, NaN and infinite heights all have to end as 1.8, so testing for a positive
    // value is not enough: infinity passes that test.
    for (double height : {0.0, -1.7, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        BodyPose3DObservation observation = fullBody();
        observation.bodyHeight = height;
        observation.heightIsMeasured = false;
        const SkiVision3DFrame frame = makeSkiVision3DFrame(observation, VideoFrame{}, false, 0);
        EXPECT_DOUBLE_EQ(frame.bodyHeight, 1.8) << height;
        EXPECT_EQ(frame.heightEstimation, SkiVision3DHeightEstimation::reference);
        EXPECT_EQ(frame.imageSize, QSizeF(0, 0));
    }
}

TEST(SkiVision3DFrame, MissingJointHasNoCenterOfMassOnlyWhenTheMassModelNeedsIt)
{
    BodyPose3DObservation withoutKnee = fullBody();
    withoutKnee.joints.erase(BodyJoint3D::leftKnee);
    const SkiVision3DFrame a = makeSkiVision3DFrame(withoutKnee, VideoFrame{}, false, 0);
    // The frame is still built from the other 16 joints; a missing joint is left out of the map,
    // not filled with a placeholder.
    EXPECT_EQ(a.projectedJoints.size(), 16u);
    EXPECT_FALSE(a.projectedJoints.count(J::leftKnee));
    EXPECT_FALSE(a.projectedCenterOfMass);

    // The top of the head carries no weight of its own in the mass model, so the centre of mass
    // survives its absence.
    BodyPose3DObservation withoutTopHead = fullBody();
    withoutTopHead.joints.erase(BodyJoint3D::topHead);
    EXPECT_TRUE(makeSkiVision3DFrame(withoutTopHead, VideoFrame{}, false, 0).projectedCenterOfMass);
}
} // namespace
