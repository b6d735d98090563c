// The preview of a capture session in a video sink.
#include "fakes/CameraTestSupport.h"
#include "fakes/TestVideo.h"
#include "camera/VideoPreviewLayer.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// GoogleTest builds a new fixture for each test, so no session or camera is carried over. A test
// that needs pictures calls start() first; the others can use the idle session.
class PreviewTest : public testing::Test
{
protected:
    // A running session on a scripted camera.
    void start(CaptureDevicePosition position)
    {
        // The position is what the mirroring tests vary: unspecified gives a plain preview, front
        // a mirrored one.
        camera = std::make_shared<CameraTest::FakeCaptureDevice>(QStringLiteral("cam"), QStringLiteral("Cam"),
                                                                 CaptureDeviceType::builtInWideAngleCamera, position);
        QString error;
        session->addInput(CaptureDeviceInput::make(camera, &error));
        session->startRunning();
    }

    std::shared_ptr<CaptureSession> session = std::make_shared<CaptureSession>();
    // Null until start() has run.
    std::shared_ptr<CameraTest::FakeCaptureDevice> camera;
};

TEST_F(PreviewTest, ShowsTheSessionsPicturesInTheSink)
{
    start(CaptureDevicePosition::unspecified);
    VideoPreviewLayer layer(session, VideoGravity::resizeAspect);
    EXPECT_FALSE(layer.isMirrored());
    QVideoSink sink;
    layer.setVideoSink(&sink);
    // The spy listens to the sink itself, so it counts pictures that arrived there, not what the
    // layer reports.
    QSignalSpy shown(&sink, &QVideoSink::videoFrameChanged);
    ASSERT_TRUE(CameraTest::waitFor([&] { return shown.count() >= 3; }));
    const QVideoFrame frame = sink.videoFrame();
    EXPECT_EQ(frame.size(), QSize(8, 6));
    EXPECT_EQ(frame.pixelFormat(), QVideoFrameFormat::Format_BGRA8888);
    EXPECT_FALSE(frame.mirrored());
    session->stopRunning();
}

TEST_F(PreviewTest, MirrorsWhatItShowsOfACameraFacingTheUser)
{
    start(CaptureDevicePosition::front);
    VideoPreviewLayer layer(session, VideoGravity::resizeAspectFill);
    EXPECT_TRUE(layer.isMirrored());
    // No sink is set in this test: the layer must still emit frameShown and keep its last frame.
    QSignalSpy shown(&layer, &VideoPreviewLayer::frameShown);
    ASSERT_TRUE(CameraTest::waitFor([&] { return shown.count() >= 1; }));
    EXPECT_TRUE(layer.lastShownFrame().mirrored());
    layer.setMirrored(false);
    // The last frame may still be one shown before the change, so the test waits for a newer one:
    // with 1 shown so far, it goes on at 2.
    const int before = shown.count();
    ASSERT_TRUE(CameraTest::waitFor([&] { return shown.count() > before; }));
    EXPECT_FALSE(layer.lastShownFrame().mirrored());
    session->stopRunning();
}

TEST_F(PreviewTest, StatesItsGravityAsAnAspectRatioMode)
{
    // The mode depends on the gravity alone, so no camera is started and each layer lives for one
    // statement.
    EXPECT_EQ(VideoPreviewLayer(session, VideoGravity::resize).aspectRatioMode(), Qt::IgnoreAspectRatio);
    EXPECT_EQ(VideoPreviewLayer(session, VideoGravity::resizeAspect).aspectRatioMode(), Qt::KeepAspectRatio);
    EXPECT_EQ(VideoPreviewLayer(session, VideoGravity::resizeAspectFill).aspectRatioMode(), Qt::KeepAspectRatioByExpanding);
}

// Counts the session's pictures on the device's thread.
struct CountingObserver : CaptureSampleObserver
{
    // Atomic because the count goes up on the device's thread while the test reads it on its own.
    void sessionDidCapture(const std::shared_ptr<CapturedSample> &) override { ++count; }
    std::atomic<int> count = 0;
};

TEST_F(PreviewTest, AGonePreviewIsNoLongerFed)
{
    start(CaptureDevicePosition::unspecified);
    // Counts apart from the preview, which later proves that the session is still capturing after
    // the layer is gone.
    const auto captured = std::make_shared<CountingObserver>();
    session->addSampleObserver(captured);
    QVideoSink sink;
    QSignalSpy shown(&sink, &QVideoSink::videoFrameChanged);
    {
        // The inner block ends the layer's life while the session runs. The sink and its spy are
        // declared outside, so they outlive it and can show a late picture.
        VideoPreviewLayer layer(session, VideoGravity::resize);
        layer.setVideoSink(&sink);
        ASSERT_TRUE(CameraTest::waitFor([&] { return shown.count() >= 1; }));
        // A picture captured while the interface thread is busy waits there for the layer, which goes first.
        const int before = captured->count;
        // Sleeping, unlike waiting in an event loop, delivers no queued events, so a picture
        // queued for this thread stays pending until the layer is destroyed. The 15 seconds keep a
        // stalled camera from hanging the test.
        QDeadlineTimer deadline(15000);
        while (captured->count <= before && !deadline.hasExpired())
            QThread::msleep(2);
        ASSERT_GT(captured->count, before);
    }
    // Read after the layer is destroyed, as the baseline that must not change.
    const int shownByTheLayer = shown.count();
    const int capturedByThen = captured->count;
    // Three more captures show that the camera still delivers, so an unchanged count at the sink
    // cannot come from a stopped session.
    ASSERT_TRUE(CameraTest::waitFor([&] { return captured->count >= capturedByThen + 3; }));
    EXPECT_EQ(shown.count(), shownByTheLayer);
    session->stopRunning();
}

} // namespace
