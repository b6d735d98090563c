// The preview of a capture session in a video sink.
#include "fakes/CameraTestSupport.h"
#include "fakes/TestVideo.h"
#include "camera/VideoPreviewLayer.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PreviewTest : public testing::Test
{
protected:
    // A running session on a scripted camera.
    void start(CaptureDevicePosition position)
    {
        camera = std::make_shared<CameraTest::FakeCaptureDevice>(QStringLiteral("cam"), QStringLiteral("Cam"),
                                                                 CaptureDeviceType::builtInWideAngleCamera, position);
        QString error;
        session->addInput(CaptureDeviceInput::make(camera, &error));
        session->startRunning();
    }

    std::shared_ptr<CaptureSession> session = std::make_shared<CaptureSession>();
    std::shared_ptr<CameraTest::FakeCaptureDevice> camera;
};

TEST_F(PreviewTest, ShowsTheSessionsPicturesInTheSink)
{
    start(CaptureDevicePosition::unspecified);
    VideoPreviewLayer layer(session, VideoGravity::resizeAspect);
    EXPECT_FALSE(layer.isMirrored());
    QVideoSink sink;
    layer.setVideoSink(&sink);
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
    QSignalSpy shown(&layer, &VideoPreviewLayer::frameShown);
    ASSERT_TRUE(CameraTest::waitFor([&] { return shown.count() >= 1; }));
    EXPECT_TRUE(layer.lastShownFrame().mirrored());
    layer.setMirrored(false);
    const int before = shown.count();
    ASSERT_TRUE(CameraTest::waitFor([&] { return shown.count() > before; }));
    EXPECT_FALSE(layer.lastShownFrame().mirrored());
    session->stopRunning();
}

TEST_F(PreviewTest, StatesItsGravityAsAnAspectRatioMode)
{
    EXPECT_EQ(VideoPreviewLayer(session, VideoGravity::resize).aspectRatioMode(), Qt::IgnoreAspectRatio);
    EXPECT_EQ(VideoPreviewLayer(session, VideoGravity::resizeAspect).aspectRatioMode(), Qt::KeepAspectRatio);
    EXPECT_EQ(VideoPreviewLayer(session, VideoGravity::resizeAspectFill).aspectRatioMode(), Qt::KeepAspectRatioByExpanding);
}

TEST_F(PreviewTest, AGonePreviewIsNoLongerFed)
{
    start(CaptureDevicePosition::unspecified);
    {
        VideoPreviewLayer layer(session, VideoGravity::resize);
        CameraTest::spin(30);
    }
    CameraTest::spin(50); // pictures keep coming; nothing may reach the destroyed layer
    session->stopRunning();
}

} // namespace
