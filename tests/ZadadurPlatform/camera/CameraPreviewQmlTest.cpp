// A capture session's preview shown by a QML VideoOutput.
#include "fakes/CameraTestSupport.h"
#include "QmlTestHarness.h"
#include "fakes/TestVideo.h"
#include "camera/FileCaptureDevice.h"
#include "camera/VideoPreviewLayer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(CameraPreviewQml, AVideoOutputShowsTheFileCamera)
{
    QTemporaryDir dir;
    const QString path = TestVideo::write(dir.filePath(QStringLiteral("preview.avi")), 64, 48, 30, 3);
    ASSERT_FALSE(path.isEmpty());
    auto camera = std::make_shared<FileCaptureDevice>(path);
    QString error;
    auto session = std::make_shared<CaptureSession>();
    session->addInput(CaptureDeviceInput::make(camera, &error));
    VideoPreviewLayer layer(session, VideoGravity::resizeAspectFill);

    QmlTestHarness harness;
    QObject *root = harness.loadInline(R"(
        import QtQuick
        import QtMultimedia
        Item {
            required property QtObject preview
            VideoOutput {
                objectName: "output"
                anchors.fill: parent
                fillMode: preview.aspectRatioMode === Qt.KeepAspectRatioByExpanding ? VideoOutput.PreserveAspectCrop
                                                                                   : VideoOutput.PreserveAspectFit
                Component.onCompleted: preview.videoSink = videoSink
            }
        })",
                                       {{QStringLiteral("preview"), QVariant::fromValue<QObject *>(&layer)}}, {128, 96});
    ASSERT_TRUE(root);
    ASSERT_TRUE(layer.videoSink());
    session->startRunning();
    // The software renderer of the test run draws no video, so the check is that the output took the
    // preview's pictures (its source size), not their look.
    EXPECT_TRUE(harness.waitFor([&] { return harness.property(QStringLiteral("output"), "sourceRect").toRectF().width() == 64; }));
    EXPECT_EQ(harness.property(QStringLiteral("output"), "fillMode").toInt(), 2); // PreserveAspectCrop
    session->stopRunning();
}

} // namespace
