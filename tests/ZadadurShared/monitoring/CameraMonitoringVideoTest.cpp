// The camera monitoring service end to end: a short video made from a real portrait is played as a
// camera by the capture source, and the real face detector looks at its frames.
#include "camera/FileCaptureDevice.h"
#include "monitoring/CervicalMonitoringService.h"
#include "monitoring/CervicalPostureInference.h"
#include "monitoring/PostureThresholds.h"
#include "vision/FaceDetector.h"

#include "fakes/CameraTestSupport.h"
#include "TestData.h"
#include "TestNumbers.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>

namespace {

// Writes `seconds` of the picture, letterboxed into width × height, as Motion-JPEG at `frameRate`.
QString writeStillVideo(const QString &path, const cv::Mat &picture, int width, int height, double frameRate, double seconds)
{
    const double scale = std::min(static_cast<double>(width) / picture.cols, static_cast<double>(height) / picture.rows);
    cv::Mat scaled;
    cv::resize(picture, scaled, {}, scale, scale, cv::INTER_AREA);
    cv::Mat frame(height, width, CV_8UC3, cv::Scalar(40, 40, 40));
    scaled.copyTo(frame(cv::Rect((width - scaled.cols) / 2, (height - scaled.rows) / 2, scaled.cols, scaled.rows)));

    cv::VideoWriter writer(path.toStdString(), cv::CAP_FFMPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), frameRate,
                           cv::Size(width, height));
    if (!writer.isOpened())
        return {};
    const int frames = static_cast<int>(std::lround(frameRate * seconds));
    for (int i = 0; i < frames; ++i)
        writer.write(frame);
    writer.release();
    return path;
}

// The portrait, half as large again, in a 1280 × 720 frame with her face's centre at `face`.
cv::Mat portraitInFrame(const cv::Mat &portrait, cv::Point2d face)
{
    const cv::Point2d portraitFace(225, 128); // in the 512-pixel portrait
    constexpr double kScale = 1.5;
    cv::Mat frame(720, 1280, CV_8UC3, cv::Scalar(40, 40, 40));
    const cv::Matx23d toFrame(kScale, 0, face.x - kScale * portraitFace.x, 0, kScale, face.y - kScale * portraitFace.y);
    cv::warpAffine(portrait, frame, cv::Mat(toFrame), frame.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    cv::Mat bgra;
    cv::cvtColor(frame, bgra, cv::COLOR_BGR2BGRA);
    return bgra;
}

// The real face detector, keeping what it answered for the test to read.
class RecordingFaceDetector : public FaceRectanglesDetecting
{
public:
    explicit RecordingFaceDetector(std::vector<FaceObservation> *answered) : m_answered(answered) {}
    std::vector<FaceObservation> detectFaces(const VisionImage &image) override
    {
        return *m_answered = m_detector.detectFaces(image);
    }

private:
    std::vector<FaceObservation> *m_answered;
    FaceDetector m_detector;
};

class VideoObservations : public CervicalMonitoringServiceDelegate
{
public:
    void cervicalMonitoringService(CervicalMonitoringServicing &, const CervicalMonitoringObservation &observation) override
    {
        states.push_back(observation.state());
        timestamps.push_back(observation.timestamp());
    }
    void cervicalMonitoringService(CervicalMonitoringServicing &, const CervicalMonitoringError &error) override
    {
        errors.push_back(error.localizedDescription());
    }

    std::vector<CervicalPostureState> states;
    std::vector<QDateTime> timestamps;
    QStringList errors;
};

class CameraMonitoringVideo : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!TestData::exists("astronaut.png"))
            GTEST_FAIL() << TestData::missingMessage("astronaut.png").toStdString();
        portrait = cv::imread(TestData::path("astronaut.png").toStdString(), cv::IMREAD_COLOR);
        ASSERT_FALSE(portrait.empty());
    }

    // Plays the video as the camera for `observationsWanted` observations (or 30 s); returns the
    // seconds from start() until the last one arrived.
    double monitor(const QString &video, size_t observationsWanted)
    {
        const auto capture = VideoCapture::create(30, false);
        capture->setPreferredCameraDevice(std::make_shared<FileCaptureDevice>(video));
        CervicalMonitoringService service(capture, CervicalMonitoringService::healthMonitoringCameraYawFrameRate);
        service.setDelegate(&observations);
        QElapsedTimer clock;
        clock.start();
        service.start();
        const bool enough = CameraTest::waitFor([&] { return observations.states.size() >= observationsWanted; }, 30000);
        const double elapsed = clock.nsecsElapsed() * 1e-9;
        service.stop();
        EXPECT_TRUE(enough) << "only " << observations.states.size() << " observations in 30 s";
        return elapsed;
    }

    // What the detector itself says of the video's first picture, classified as the service must (the
    // picture is not mirrored, so the yaw keeps its sign).
    static std::optional<CervicalPostureState> detectorReading(const QString &video, FaceObservation *chosen)
    {
        cv::VideoCapture file(video.toStdString(), cv::CAP_FFMPEG);
        cv::Mat bgr, bgra;
        if (!file.read(bgr))
            return std::nullopt;
        cv::cvtColor(bgr, bgra, cv::COLOR_BGR2BGRA);
        FaceDetector detector;
        const std::vector<FaceObservation> faces = detector.detectFaces({bgra, 1});
        if (faces.size() != 1 || !faces[0].pitch || !faces[0].yaw)
            return std::nullopt;
        *chosen = faces[0];
        return CervicalPostureInference::classifyCameraHeadPose(*faces[0].pitch, *faces[0].yaw);
    }

    cv::Mat portrait;
    QTemporaryDir dir;
    VideoObservations observations;
};

TEST_F(CameraMonitoringVideo, AFrontalPortraitLooksAheadAtMostOnceEveryThreeTenthsOfASecond)
{
    const QString video = writeStillVideo(dir.filePath("portrait.avi"), portrait, 640, 480, 15, 1.0);
    ASSERT_FALSE(video.isEmpty());
    FaceObservation face;
    const std::optional<CervicalPostureState> expected = detectorReading(video, &face);
    ASSERT_TRUE(expected) << "the detector finds no face with angles in the portrait";
    // She faces the camera: no turn to either side, not looking up. The face detector reads her head as
    // bent down by about 8° (near the bound between the two mild "down" classes), so the class is taken
    // from the detector's own reading rather than fixed here.
    EXPECT_LT(std::abs(*face.yaw), PostureThresholds::horizontalYaw);
    EXPECT_GT(*face.pitch, PostureThresholds::lookingUpPitch);
    EXPECT_LT(*face.pitch, PostureThresholds::severeDownPitch);

    const double elapsed = monitor(video, 6);
    ASSERT_GE(observations.states.size(), 6u);
    for (const CervicalPostureState &state : observations.states)
        EXPECT_EQ(state, *expected) << state.ordinal() << " instead of " << expected->ordinal();
    // Frames arrive every 1/15 s; the throttle lets one through every 0.3 s at most (more slowly when the
    // machine is warm), so within the time it ran there can be no more than this many.
    const size_t bound = static_cast<size_t>(std::floor(elapsed / 0.3)) + 1;
    EXPECT_LE(observations.states.size(), bound) << "in " << elapsed << " s";
    EXPECT_TRUE(observations.errors.isEmpty());
}

// She looks into the lens: wherever her face sits, from the frame's centre to its corners (up to about
// 20° off the camera's axis), the angles read within 2° of each other and the posture is the same.
TEST_F(CameraMonitoringVideo, AFrontalPortraitReadsTheSameWhereverItSitsInTheFrame)
{
    const cv::Point2d positions[] = {{640, 360}, {200, 130}, {640, 130}, {1080, 130}, {200, 360},
                                     {1080, 360}, {200, 590}, {640, 590}, {1080, 590}};
    std::optional<FaceObservation> centred;
    std::optional<CervicalPostureState> centredState;
    for (const cv::Point2d &position : positions) {
        const std::string at = "face at " + std::to_string(position.x) + ", " + std::to_string(position.y);
        std::vector<FaceObservation> faces;
        CervicalPostureInference inference([&] { return std::make_unique<RecordingFaceDetector>(&faces); });
        const std::optional<CervicalPostureInference::Result> result
            = inference.infer(portraitInFrame(portrait, position), ImagePropertyOrientation::up, false);
        ASSERT_TRUE(result) << at;
        ASSERT_EQ(faces.size(), 1u) << at;
        const FaceObservation &face = faces[0];
        ASSERT_TRUE(face.yaw && face.pitch && face.roll) << at;
        if (!centred) {
            centred = face;
            centredState = result->state;
            continue;
        }
        EXPECT_NEAR(*face.yaw, *centred->yaw, 2 * kDegree) << at;
        EXPECT_NEAR(*face.pitch, *centred->pitch, 2 * kDegree) << at;
        EXPECT_NEAR(*face.roll, *centred->roll, 2 * kDegree) << at;
        EXPECT_EQ(result->state, *centredState) << at << ": " << result->state.ordinal() << " instead of "
                                                << centredState->ordinal();
    }
    // The fit reads her head as bent down by about 8°, a mild bend that never alerts.
    EXPECT_FALSE(centredState->isAlerting()) << centredState->ordinal();
}

TEST_F(CameraMonitoringVideo, AVideoWithoutAPersonGivesNoHeadDetected)
{
    // The model shuttle and the backdrop right of the portrait: nobody in the picture.
    const cv::Mat shuttle = portrait(cv::Rect(340, 0, 172, 290)).clone();
    const QString video = writeStillVideo(dir.filePath("shuttle.avi"), shuttle, 640, 480, 15, 1.0);
    ASSERT_FALSE(video.isEmpty());
    monitor(video, 3);

    ASSERT_GE(observations.states.size(), 3u);
    for (const CervicalPostureState &state : observations.states)
        EXPECT_EQ(state, CervicalPostureState::noHeadDetected) << state.ordinal();
    EXPECT_TRUE(observations.errors.isEmpty());
}

} // namespace
