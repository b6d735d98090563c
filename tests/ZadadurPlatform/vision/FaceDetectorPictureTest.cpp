#include <gtest/gtest.h>

#include <optional>

#include "PictureSupport.h"
#include "vision/FaceDetector.h"

using namespace PictureSupport;

namespace {

// Messi's head from messi5.jpg, enlarged: he looks down at the ball, turned to his own left (the
// picture's right).
cv::Mat messiHead()
{
    const cv::Mat picture = bgraPicture("messi5.jpg");
    if (picture.empty())
        return {};
    cv::Mat head;
    cv::resize(picture(cv::Rect(170, 30, 140, 140)), head, {420, 420}, 0, 0, cv::INTER_CUBIC);
    return head;
}

// The astronaut's head on the left half of a 600 x 300 picture.
cv::Mat astronautHeadAlone()
{
    const cv::Mat astronaut = bgraPicture("astronaut.png");
    if (astronaut.empty())
        return {};
    cv::Mat alone(300, 600, CV_8UC4, cv::Scalar(128, 128, 128, 255));
    astronaut(cv::Rect(130, 0, 300, 300)).copyTo(alone(cv::Rect(0, 0, 300, 300)));
    return alone;
}

// The same with Messi's face on the right half; both large enough for the detector.
cv::Mat withMessisHead(const cv::Mat &alone)
{
    const cv::Mat messi = bgraPicture("messi5.jpg");
    if (alone.empty() || messi.empty())
        return {};
    cv::Mat together = alone.clone();
    cv::Mat messiFace;
    cv::resize(messi(cv::Rect(190, 50, 100, 100)), messiFace, {300, 300}, 0, 0, cv::INTER_CUBIC);
    messiFace.copyTo(together(cv::Rect(300, 0, 300, 300)));
    return together;
}

// A 1280 x 720 webcam frame with the astronaut's face `faceWidth` of the frame's width across, its centre
// at `faceCentre` (pixels), over the whole portrait blurred beyond recognition.
cv::Mat astronautAtDeskDistance(double faceWidth, cv::Point2d faceCentre)
{
    const cv::Mat astronaut = bgraPicture("astronaut.png");
    if (astronaut.empty())
        return {};
    // Her face in the 512-pixel portrait, as the landmarks bound it.
    const cv::Point2d portraitFace(225, 128);
    constexpr double kPortraitFaceWidth = 92;
    cv::Mat frame;
    cv::resize(astronaut, frame, {1280, 720});
    cv::GaussianBlur(frame, frame, {0, 0}, 40);
    const double scale = faceWidth * 1280 / kPortraitFaceWidth;
    const cv::Matx23d portraitToFrame(scale, 0, faceCentre.x - scale * portraitFace.x,
                                      0, scale, faceCentre.y - scale * portraitFace.y);
    cv::warpAffine(astronaut, frame, cv::Mat(portraitToFrame), frame.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    return frame;
}

} // namespace

// From 0.6 m (her face 30 % of the frame's width) to 2 m (6 %) from a 70-degree webcam: found, with
// landmarks and angles, then followed in the next frame; the angles hardly depend on the distance.
TEST(FaceDetectorPicture, AFaceAtEveryDeskDistance)
{
    const cv::Point2d centre(620, 330);
    std::optional<FaceObservation> nearest;
    for (const double faceWidth : {0.30, 0.20, 0.13, 0.08, 0.06}) {
        const cv::Mat frame = astronautAtDeskDistance(faceWidth, centre);
        ASSERT_FALSE(frame.empty());
        FaceDetector detector;
        for (const char *pass : {"found", "followed"}) {
            const std::vector<FaceObservation> faces = detector.detectFaces({frame, 1});
            ASSERT_EQ(faces.size(), 1u) << faceWidth << " " << pass;
            const FaceObservation &face = faces[0];
            EXPECT_NEAR(face.boundingBox.width(), faceWidth, 0.3 * faceWidth) << faceWidth << " " << pass;
            EXPECT_NEAR(face.boundingBox.center().x(), centre.x / 1280, 0.5 * faceWidth) << faceWidth << " " << pass;
            EXPECT_NEAR(face.boundingBox.center().y(), 1 - centre.y / 720, 0.5 * faceWidth) << faceWidth << " " << pass;
            ASSERT_TRUE(face.yaw && face.pitch && face.roll) << faceWidth << " " << pass;
            if (!nearest)
                nearest = face;
            EXPECT_NEAR(*face.yaw, *nearest->yaw, 6 * kDegree) << faceWidth << " " << pass;
            EXPECT_NEAR(*face.pitch, *nearest->pitch, 6 * kDegree) << faceWidth << " " << pass;
            EXPECT_NEAR(*face.roll, *nearest->roll, 6 * kDegree) << faceWidth << " " << pass;
        }
    }
}

TEST(FaceDetectorPicture, AstronautLooksIntoTheCamera)
{
    const cv::Mat picture = bgraPicture("astronaut.png");
    ASSERT_FALSE(picture.empty());
    FaceDetector detector;
    const std::vector<FaceObservation> faces = detector.detectFaces({picture, 1});
    ASSERT_EQ(faces.size(), 1u);
    const FaceObservation &face = faces[0];
    EXPECT_GT(face.confidence, 0.5f);
    // Her face is in the upper middle of the picture (y up).
    EXPECT_NEAR(face.boundingBox.center().x(), 0.44, 0.05);
    EXPECT_NEAR(face.boundingBox.center().y(), 0.75, 0.05);
    EXPECT_NEAR(face.boundingBox.width(), 0.18, 0.05);
    ASSERT_TRUE(face.yaw && face.pitch && face.roll);
    EXPECT_LT(std::abs(*face.yaw), 15 * kDegree);
    EXPECT_LT(std::abs(*face.pitch), 15 * kDegree);
    EXPECT_LT(std::abs(*face.roll), 15 * kDegree);
}

TEST(FaceDetectorPicture, SignsFollowWhatThePersonDoesAndMirroringFlipsYaw)
{
    const cv::Mat head = messiHead();
    ASSERT_FALSE(head.empty());
    FaceDetector detector;
    const std::vector<FaceObservation> faces = detector.detectFaces({head, 1});
    ASSERT_EQ(faces.size(), 1u);
    ASSERT_TRUE(faces[0].yaw && faces[0].pitch && faces[0].roll);
    EXPECT_GT(*faces[0].pitch, 10 * kDegree); // head bent down
    EXPECT_GT(*faces[0].yaw, 10 * kDegree);   // turned to his own left

    detector.resetTracking();
    const std::vector<FaceObservation> mirroredFaces = detector.detectFaces({mirrored(head), 1});
    ASSERT_EQ(mirroredFaces.size(), 1u);
    ASSERT_TRUE(mirroredFaces[0].yaw && mirroredFaces[0].pitch && mirroredFaces[0].roll);
    EXPECT_LT(*mirroredFaces[0].yaw, -10 * kDegree);
    EXPECT_NEAR(*mirroredFaces[0].yaw, -*faces[0].yaw, 5 * kDegree);
    EXPECT_NEAR(*mirroredFaces[0].pitch, *faces[0].pitch, 5 * kDegree);
    EXPECT_NEAR(*mirroredFaces[0].roll, -*faces[0].roll, 5 * kDegree);
}

TEST(FaceDetectorPicture, OrientationIsAppliedBeforeDetection)
{
    const cv::Mat upright = messiHead();
    ASSERT_FALSE(upright.empty());
    FaceDetector detector;
    const std::vector<FaceObservation> reference = detector.detectFaces({upright, 1});
    ASSERT_EQ(reference.size(), 1u);
    cv::Mat turnedLeft, upsideDown, flipped;
    cv::rotate(upright, turnedLeft, cv::ROTATE_90_COUNTERCLOCKWISE); // needs a clockwise turn: 6
    cv::rotate(upright, upsideDown, cv::ROTATE_180);
    cv::flip(upright, flipped, 1);
    const std::pair<cv::Mat, int> stored[] = {{turnedLeft, 6}, {upsideDown, 3}, {flipped, 2}};
    for (const auto &[pixels, orientation] : stored) {
        detector.resetTracking();
        const std::vector<FaceObservation> faces = detector.detectFaces({pixels, orientation});
        ASSERT_EQ(faces.size(), 1u) << orientation;
        EXPECT_NEAR(faces[0].boundingBox.x(), reference[0].boundingBox.x(), 0.02) << orientation;
        EXPECT_NEAR(faces[0].boundingBox.y(), reference[0].boundingBox.y(), 0.02) << orientation;
        ASSERT_TRUE(faces[0].yaw && faces[0].pitch);
        EXPECT_NEAR(*faces[0].yaw, *reference[0].yaw, 3 * kDegree) << orientation;
        EXPECT_NEAR(*faces[0].pitch, *reference[0].pitch, 3 * kDegree) << orientation;
    }
}

TEST(FaceDetectorPicture, FollowsAFaceAndFindsNewOnesOnTheNextDetection)
{
    const cv::Mat alone = astronautHeadAlone();
    const cv::Mat together = withMessisHead(alone);
    ASSERT_FALSE(alone.empty() || together.empty());
    FaceDetector::Settings settings;
    settings.detectionInterval = 3;
    FaceDetector detector(settings);
    const std::vector<FaceObservation> first = detector.detectFaces({alone, 1});
    ASSERT_EQ(first.size(), 1u);
    // Followed: the same face, the same angles.
    const std::vector<FaceObservation> followed = detector.detectFaces({alone, 1});
    ASSERT_EQ(followed.size(), 1u);
    EXPECT_NEAR(followed[0].boundingBox.center().x(), first[0].boundingBox.center().x(), 0.02);
    EXPECT_NEAR(followed[0].boundingBox.center().y(), first[0].boundingBox.center().y(), 0.02);
    EXPECT_NEAR(*followed[0].yaw, *first[0].yaw, 3 * kDegree);
    EXPECT_NEAR(*followed[0].pitch, *first[0].pitch, 3 * kDegree);
    // Messi comes in: found at the next detection, two frames later at most.
    size_t seen = 0;
    for (int frame = 0; frame < 3; ++frame)
        seen = detector.detectFaces({together, 1}).size();
    EXPECT_EQ(seen, 2u);
    // Both leave, then the astronaut comes back.
    const cv::Mat empty(300, 600, CV_8UC4, cv::Scalar(128, 128, 128, 255));
    EXPECT_TRUE(detector.detectFaces({empty, 1}).empty());
    EXPECT_EQ(detector.detectFaces({alone, 1}).size(), 1u);
}

TEST(FaceDetectorPicture, FacesWithoutAnglesAreReportedInEveryPicture)
{
    const cv::Mat together = withMessisHead(astronautHeadAlone());
    ASSERT_FALSE(together.empty());
    FaceDetector::Settings settings;
    settings.maximumFacesWithAngles = 1;
    FaceDetector detector(settings);
    for (int frame = 0; frame < 4; ++frame) {
        const std::vector<FaceObservation> faces = detector.detectFaces({together, 1});
        ASSERT_EQ(faces.size(), 2u) << frame;
        EXPECT_EQ(std::count_if(faces.begin(), faces.end(), [](const FaceObservation &f) { return f.yaw.has_value(); }), 1)
            << frame;
    }
}

TEST(FaceDetectorPicture, NoFaceInAnEmptyPicture)
{
    FaceDetector detector;
    for (const cv::Scalar &colour : {cv::Scalar(0, 0, 0, 255), cv::Scalar(128, 128, 128, 255)})
        EXPECT_TRUE(detector.detectFaces({cv::Mat(480, 640, CV_8UC4, colour), 1}).empty());
    // Pictures of odd shapes are looked at like any other.
    for (const cv::Size size : {cv::Size(1, 1), cv::Size(3000, 2), cv::Size(2, 3000)})
        EXPECT_TRUE(detector.detectFaces({cv::Mat(size, CV_8UC4, cv::Scalar(50, 60, 70, 255)), 6}).empty());
}

TEST(FaceDetectorPicture, BadPicturesAreErrors)
{
    FaceDetector detector;
    EXPECT_THROW(detector.detectFaces({cv::Mat(), 1}), VisionRequestError);
    EXPECT_THROW(detector.detectFaces({cv::Mat(10, 10, CV_8UC4), 0}), VisionRequestError);
}
