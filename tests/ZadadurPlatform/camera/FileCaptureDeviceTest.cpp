// The video file played as a camera.
#include "fakes/CameraTestSupport.h"
#include "fakes/TestVideo.h"
#include "camera/FileCaptureDevice.h"
#include "camera/QtCaptureDevice.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using CameraTest::CameraFileEnvironment;

namespace {

class FileCameraTest : public testing::Test
{
protected:
    QTemporaryDir dir;
};

TEST_F(FileCameraTest, AppearsOnlyWhenTheEnvironmentNamesAFile)
{
    {
        CameraFileEnvironment none{QString()};
        EXPECT_FALSE(FileCaptureDevice::fromEnvironment());
    }
    {
        CameraFileEnvironment missing(dir.filePath(QStringLiteral("missing.avi")));
        testing::internal::CaptureStdout();
        EXPECT_FALSE(FileCaptureDevice::fromEnvironment());
        EXPECT_FALSE(FileCaptureDevice::fromEnvironment());
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed, "[Camera] ZADADUR_CAMERA_FILE names no video file: " +
                               dir.filePath(QStringLiteral("missing.avi")).toStdString() + "\n")
            << "said once";
    }
    const QString path = TestVideo::write(dir.filePath(QStringLiteral("walk.avi")), 32, 24, 24, 3);
    ASSERT_FALSE(path.isEmpty());
    CameraFileEnvironment environment(path);
    const CaptureDevicePointer camera = FileCaptureDevice::fromEnvironment();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->uniqueID(), QStringLiteral("file:") + QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(camera->localizedName(), QStringLiteral("File Camera (walk.avi)"));
    EXPECT_EQ(camera->deviceType(), CaptureDeviceType::builtInWideAngleCamera);
    EXPECT_EQ(camera->position(), CaptureDevicePosition::unspecified);
    ASSERT_EQ(camera->activeFormatFrameRateRanges().size(), 1u);
    EXPECT_EQ(camera->activeFormatFrameRateRanges().front(), makeFrameRateRange(24, 24));
    EXPECT_EQ(camera->activeFormatFrameRateRanges().front().minFrameDuration.timescale, 24);

    const auto found = CaptureDevice::discoverDevices({CaptureDeviceType::builtInWideAngleCamera});
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.back()->uniqueID(), camera->uniqueID()) << "listed after the real cameras";
    const auto facingUser = CaptureDevice::discoverDevices({CaptureDeviceType::builtInWideAngleCamera}, CaptureDevicePosition::front);
    EXPECT_TRUE(std::none_of(facingUser.begin(), facingUser.end(),
                             [&](const CaptureDevicePointer &d) { return d->uniqueID() == camera->uniqueID(); }));
    // With no camera reporting a position, the file camera stands in as the default one.
    const CaptureDevicePointer fallback = CaptureDevice::defaultDevice(CaptureDeviceType::builtInWideAngleCamera, CaptureDevicePosition::front);
    ASSERT_TRUE(fallback);
    if (QtCaptureDevice::discover().empty()) {
        EXPECT_EQ(fallback->uniqueID(), camera->uniqueID());
    }
    EXPECT_FALSE(CaptureDevice::defaultDevice(CaptureDeviceType::externalCamera, CaptureDevicePosition::front) &&
                 CaptureDevice::defaultDevice(CaptureDeviceType::externalCamera, CaptureDevicePosition::front)->uniqueID() == camera->uniqueID());
}

TEST_F(FileCameraTest, AFileThatIsNoVideoCannotBeOpened)
{
    const QString path = dir.filePath(QStringLiteral("notes.avi"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a video at all");
    file.close();
    FileCaptureDevice camera(path);
    EXPECT_EQ(camera.fileFrameRate(), 30) << "an unknown rate counts as 30";
    QString error;
    EXPECT_FALSE(camera.makeSource(&error));
    EXPECT_EQ(error, QStringLiteral("cannot open the video file ") + QFileInfo(path).absoluteFilePath());
}

TEST_F(FileCameraTest, PlaysTheFileInALoopAtItsOwnRate)
{
    const QString path = TestVideo::write(dir.filePath(QStringLiteral("loop.avi")), 32, 24, 50, 3);
    FileCaptureDevice camera(path);
    QString error;
    std::unique_ptr<CaptureSource> source = camera.makeSource(&error);
    ASSERT_TRUE(source) << error.toStdString();

    std::mutex mutex;
    std::vector<std::shared_ptr<CapturedSample>> samples;
    source->start([&](const std::shared_ptr<CapturedSample> &sample) {
        std::lock_guard lock(mutex);
        samples.push_back(sample);
    });
    ASSERT_TRUE(CameraTest::waitFor([&] {
        std::lock_guard lock(mutex);
        return samples.size() >= 9;
    }));
    source->stop();
    const size_t stoppedAt = samples.size();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(samples.size(), stoppedAt) << "nothing after stop()";

    for (size_t i = 0; i < 9; ++i) {
        const VideoFrame frame = samples[i]->frame();
        ASSERT_TRUE(frame.isValid());
        EXPECT_EQ(frame.bgra.size(), cv::Size(32, 24));
        EXPECT_EQ(frame.presentationTime, samples[i]->presentationTime());
        const cv::Vec4b pixel = frame.bgra.at<cv::Vec4b>(12, 16);
        // Frames 0, 1, 2, 0, 1, 2 … (JPEG keeps grey levels within a few steps).
        EXPECT_NEAR(pixel[0], TestVideo::brightnessOf(static_cast<int>(i % 3)), 4) << "frame " << i;
        EXPECT_EQ(pixel[3], 255);
        if (i > 0) {
            EXPECT_GT(samples[i]->presentationTime(), samples[i - 1]->presentationTime());
        }
    }
    // Paced at 50 per second, never read as fast as possible (generous bound).
    const double span = samples[8]->presentationTime() - samples[0]->presentationTime();
    EXPECT_GT(span, 8 * 0.02 * 0.5);
}

} // namespace
