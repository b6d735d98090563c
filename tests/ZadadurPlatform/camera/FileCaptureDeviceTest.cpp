// The video file played as a camera.
#include "fakes/CameraTestSupport.h"
#include "fakes/TestVideo.h"
#include "camera/CaptureSession.h"
#include "camera/FileCaptureDevice.h"
#include "camera/QtCaptureDevice.h"
#include "threading/SerialQueue.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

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
    // Like a camera that can be asked for any lower rate, down to one picture a second.
    EXPECT_EQ(camera->activeFormatFrameRateRanges().front(), makeFrameRateRange(1, 24));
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
        // One of the file's pictures (JPEG keeps grey levels within a few steps), the first one first. In
        // real time a reader that falls behind on a busy machine skips pictures, so which one follows
        // which is the stepping test's to check.
        const auto isFrame = [&](int index) { return std::abs(int(pixel[0]) - TestVideo::brightnessOf(index)) <= 4; };
        if (i == 0)
            EXPECT_TRUE(isFrame(0)) << "first picture " << int(pixel[0]);
        else
            EXPECT_TRUE(isFrame(0) || isFrame(1) || isFrame(2)) << "frame " << i << ": " << int(pixel[0]);
        EXPECT_EQ(pixel[3], 255);
        if (i > 0) {
            EXPECT_GT(samples[i]->presentationTime(), samples[i - 1]->presentationTime());
        }
    }
    // Paced at 50 per second, never read as fast as possible (generous bound).
    const double span = samples[8]->presentationTime() - samples[0]->presentationTime();
    EXPECT_GT(span, 8 * 0.02 * 0.5);
}

// Collects what a source hands out.
struct SampleLog
{
    std::mutex mutex;
    std::vector<std::shared_ptr<CapturedSample>> samples;

    CapturedSampleHandler handler()
    {
        return [this](const std::shared_ptr<CapturedSample> &sample) {
            std::lock_guard lock(mutex);
            samples.push_back(sample);
        };
    }
    size_t count()
    {
        std::lock_guard lock(mutex);
        return samples.size();
    }
};

TEST_F(FileCameraTest, AskedForALowerRateHandsOutThePictureOnShowAtThatRate)
{
    // 50 pictures a second, asked for 10: every fifth picture, frames 0, 5, 10, … of the 3-frame loop.
    const QString path = TestVideo::write(dir.filePath(QStringLiteral("slow.avi")), 32, 24, 50, 3);
    FileCaptureDevice camera(path);
    camera.setActiveVideoMinFrameDuration(frameDurationForRate(10));
    QString error;
    std::unique_ptr<CaptureSource> source = camera.makeSource(&error);
    ASSERT_TRUE(source) << error.toStdString();
    SampleLog log;
    source->start(log.handler());
    ASSERT_TRUE(CameraTest::waitFor([&] { return log.count() >= 5; }));
    source->stop();

    std::lock_guard lock(log.mutex);
    for (size_t i = 0; i < 5; ++i) {
        const cv::Vec4b pixel = log.samples[i]->frame().bgra.at<cv::Vec4b>(12, 16);
        EXPECT_NEAR(pixel[0], TestVideo::brightnessOf(static_cast<int>((5 * i) % 3)), 4) << "picture " << i;
    }
    // A tenth of a second apart, not a fiftieth. The pacer keeps to its schedule, so one late picture
    // shortens the next gap on a busy machine: the five span about 0.4 s, never the 0.08 s of 50 a second.
    EXPECT_GT(log.samples[4]->presentationTime() - log.samples[0]->presentationTime(), 0.3);
}

TEST_F(FileCameraTest, StreamsToOneSourceAtATimeAndASecondStartFailsAsABusyDevice)
{
    const QString path = TestVideo::write(dir.filePath(QStringLiteral("busy.avi")), 32, 24, 50, 3);
    // Two device objects for the same file, as two discoveries give.
    FileCaptureDevice first(path);
    FileCaptureDevice second(path);
    QString error;
    std::unique_ptr<CaptureSource> streaming = first.makeSource(&error);
    std::unique_ptr<CaptureSource> late = second.makeSource(&error);
    ASSERT_TRUE(streaming && late) << "opening is allowed, as for a busy device node";

    SampleLog streamed;
    SampleLog refused;
    streaming->start(streamed.handler());
    testing::internal::CaptureStdout();
    late->start(refused.handler());
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "[Camera] Capture from 'File Camera (busy.avi)' failed: Camera is in use.\n");
    EXPECT_TRUE(CameraTest::waitFor([&] { return streamed.count() >= 3; })) << "the first one goes on";
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(refused.count(), 0u);
    // Stopping the refused source frees nothing that is not its own: still busy.
    late->stop();
    testing::internal::CaptureStdout();
    late->start(refused.handler());
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[Camera] Capture from 'File Camera (busy.avi)' failed: Camera is in use.\n");
    late->stop();
    const size_t before = streamed.count();
    EXPECT_TRUE(CameraTest::waitFor([&] { return streamed.count() > before; }));
    EXPECT_EQ(refused.count(), 0u);

    // Once the first one stops, the file is free again.
    streaming->stop();
    testing::internal::CaptureStdout();
    late->start(refused.handler());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(CameraTest::waitFor([&] { return refused.count() >= 3; }));
    // And a source that goes away stops and frees it, too.
    late.reset();
    streaming->start(streamed.handler());
    const size_t restarted = streamed.count();
    EXPECT_TRUE(CameraTest::waitFor([&] { return streamed.count() >= restarted + 3; }));
    streaming->stop();
}

// Through the capture session, as the framework uses it: the second session runs but gets no pictures,
// just as with a V4L2 camera that another program streams from.
class FrameCounter : public VideoDataOutputSampleBufferDelegate
{
public:
    void captureOutput(VideoDataOutput &, const VideoFrame &, CaptureConnection &) override { ++frames; }
    std::atomic<int> frames = 0;
};

TEST_F(FileCameraTest, ASecondSessionOnTheSameFileGetsNoPicturesUntilTheFirstStops)
{
    const QString path = TestVideo::write(dir.filePath(QStringLiteral("sessions.avi")), 32, 24, 50, 3);
    const auto camera = std::make_shared<FileCaptureDevice>(path);
    const auto queue = std::make_shared<SerialQueue>(QStringLiteral("test delivery"));
    struct Running
    {
        CaptureSession session;
        std::shared_ptr<FrameCounter> counter = std::make_shared<FrameCounter>();
    };
    auto open = [&](Running &running) {
        QString error;
        const auto input = CaptureDeviceInput::make(camera, &error);
        ASSERT_TRUE(input) << error.toStdString();
        const auto output = VideoDataOutput::make();
        output->setSampleBufferDelegate(running.counter, queue);
        running.session.addInput(input);
        running.session.addOutput(output);
    };
    Running first;
    Running second;
    open(first);
    open(second);
    first.session.startRunning();
    ASSERT_TRUE(CameraTest::waitFor([&] { return first.counter->frames >= 2; }));

    testing::internal::CaptureStdout();
    second.session.startRunning();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[Camera] Capture from 'File Camera (sessions.avi)' failed: Camera is in use.\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(second.counter->frames, 0);

    // The hand-over in the right order: the first session lets go, then the second one starts.
    first.session.stopRunning();
    second.session.stopRunning();
    testing::internal::CaptureStdout();
    second.session.startRunning();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(CameraTest::waitFor([&] { return second.counter->frames >= 2; }));
    second.session.stopRunning();
}

// Stepping: a consumer much slower than the file still gets every picture once, in order, with the
// file's own times; pictures that no consumer takes are offered again rather than skipped.
class SlowConsumer : public VideoDataOutputSampleBufferDelegate
{
public:
    void captureOutput(VideoDataOutput &output, const VideoFrame &frame, CaptureConnection &) override
    {
        if (declining > 0) {
            --declining;
            output.declineCurrentFrame();
            return;
        }
        // Ten times the file's frame period: a real-time camera would skip nine pictures in ten.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::lock_guard lock(mutex);
        frames.push_back({int(frame.bgra.at<cv::Vec4b>(12, 16)[0]), frame.presentationTime});
    }
    std::size_t count()
    {
        std::lock_guard lock(mutex);
        return frames.size();
    }

    std::atomic<int> declining = 0;
    std::mutex mutex;
    std::vector<std::pair<int, double>> frames; // grey level, time
};

TEST_F(FileCameraTest, SteppingHandsOutEveryPictureOnceWhenTheLastOneIsProcessed)
{
    const QString path = TestVideo::write(dir.filePath(QStringLiteral("steps.avi")), 32, 24, 50, 3);
    {
        CameraFileEnvironment environment(path);
        qputenv(FileCaptureDevice::pacingEnvironmentVariable, "stepping");
        const auto fromEnvironment = std::dynamic_pointer_cast<FileCaptureDevice>(FileCaptureDevice::fromEnvironment());
        qunsetenv(FileCaptureDevice::pacingEnvironmentVariable);
        ASSERT_TRUE(fromEnvironment);
        EXPECT_EQ(fromEnvironment->pacing(), FileCaptureDevice::Pacing::stepping);
        const auto realTime = std::dynamic_pointer_cast<FileCaptureDevice>(FileCaptureDevice::fromEnvironment());
        EXPECT_EQ(realTime->pacing(), FileCaptureDevice::Pacing::realTime);
    }
    const auto camera = std::make_shared<FileCaptureDevice>(path, FileCaptureDevice::Pacing::stepping);
    const auto queue = std::make_shared<SerialQueue>(QStringLiteral("test delivery"));
    const auto consumer = std::make_shared<SlowConsumer>();
    consumer->declining = 4;
    QString error;
    const auto input = CaptureDeviceInput::make(camera, &error);
    ASSERT_TRUE(input) << error.toStdString();
    const auto output = VideoDataOutput::make();
    output->setSampleBufferDelegate(consumer, queue);
    CaptureSession session;
    session.addInput(input);
    session.addOutput(output);
    session.startRunning();
    ASSERT_TRUE(CameraTest::waitFor([&] { return consumer->count() >= 7; }, 20000));
    session.stopRunning();

    const std::lock_guard lock(consumer->mutex);
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i);
        // The declined first picture is the first one taken; then 1, 2, 0, 1 … as the file loops.
        EXPECT_NEAR(consumer->frames[i].first, TestVideo::brightnessOf(int(i % 3)), 4);
        if (i > 0)
            EXPECT_NEAR(consumer->frames[i].second - consumer->frames[i - 1].second, 0.02, 1e-9);
    }
}

} // namespace
