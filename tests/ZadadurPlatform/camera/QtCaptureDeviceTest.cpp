// Real cameras: stable identifiers, the USB test, the active format and clean discovery.
#include "camera/QtCaptureDevice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

#include <gtest/gtest.h>

namespace {

// Makes an empty file, or empties one that is there. QFile does not create folders, so the parent
// folder must exist first. A failed ASSERT_TRUE returns only from this helper: the calling test is
// marked as failed but runs on.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(QtCaptureDevice, PrefersTheByIdNameThenTheByPathNameThenTheNode)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("dev/v4l/by-id"));
    QDir(root.path()).mkpath(QStringLiteral("dev/v4l/by-path"));
    const QString node = root.filePath(QStringLiteral("dev/video7"));
    touch(node);
    // A second node, so that the other camera's link below leads to a real file and can be told
    // apart only by its target.
    touch(root.filePath(QStringLiteral("dev/video8")));
    const QString byId = root.filePath(QStringLiteral("dev/v4l/by-id"));
    const QString byPath = root.filePath(QStringLiteral("dev/v4l/by-path"));
    // The links are relative: from dev/v4l/by-id, "../../video8" climbs to dev and reaches
    // dev/video8. The identifier has to be found by following each link to its node, because the
    // folder also holds a link to another camera.
    ASSERT_TRUE(QFile::link(QStringLiteral("../../video8"), byId + QStringLiteral("/usb-Other_Cam-video-index0")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../../video7"), byId + QStringLiteral("/usb-046d_HD_Webcam_C920_8F1A-video-index0")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../../video7"), byPath + QStringLiteral("/pci-0000:00:14.0-usb-0:2:1.0-video-index0")));

    EXPECT_EQ(QtCaptureDevice::stableIdentifier(node, byId, byPath), QStringLiteral("usb-046d_HD_Webcam_C920_8F1A-video-index0"));
    // The other camera's link stays in the by-id folder, so the fall to the by-path name must come
    // from finding no link to video7, not from finding the folder empty.
    QFile::remove(byId + QStringLiteral("/usb-046d_HD_Webcam_C920_8F1A-video-index0"));
    EXPECT_EQ(QtCaptureDevice::stableIdentifier(node, byId, byPath), QStringLiteral("pci-0000:00:14.0-usb-0:2:1.0-video-index0"));
    QFile::remove(byPath + QStringLiteral("/pci-0000:00:14.0-usb-0:2:1.0-video-index0"));
    // With no link left to video7 in either folder, the node's own path is the identifier.
    EXPECT_EQ(QtCaptureDevice::stableIdentifier(node, byId, byPath), node);
    // A node that does not exist comes back unchanged as well; it must not pick up the name of the
    // link that remains.
    EXPECT_EQ(QtCaptureDevice::stableIdentifier(QStringLiteral("/nonexistent/video3"), byId, byPath),
              QStringLiteral("/nonexistent/video3"));
}

// Builds a small sysfs tree in which each video node's "device" link shows where the hardware
// sits: video0 leads below usb1, video1 to a platform device. The class folder is passed in, so
// the machine's own /sys plays no part.
TEST(QtCaptureDevice, CountsUsbCamerasAsExternal)
{
    QTemporaryDir root;
    QDir dir(root.path());
    dir.mkpath(QStringLiteral("dev"));
    dir.mkpath(QStringLiteral("sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0"));
    dir.mkpath(QStringLiteral("sys/devices/platform/soc/camera0"));
    dir.mkpath(QStringLiteral("sys/class/video4linux/video0"));
    dir.mkpath(QStringLiteral("sys/class/video4linux/video1"));
    touch(root.filePath(QStringLiteral("dev/video0")));
    touch(root.filePath(QStringLiteral("dev/video1")));
    touch(root.filePath(QStringLiteral("dev/video2")));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0")),
                            root.filePath(QStringLiteral("sys/class/video4linux/video0/device"))));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("sys/devices/platform/soc/camera0")),
                            root.filePath(QStringLiteral("sys/class/video4linux/video1/device"))));
    const QString classFolder = root.filePath(QStringLiteral("sys/class/video4linux"));

    EXPECT_TRUE(QtCaptureDevice::isUsbDevice(root.filePath(QStringLiteral("dev/video0")), classFolder));
    EXPECT_FALSE(QtCaptureDevice::isUsbDevice(root.filePath(QStringLiteral("dev/video1")), classFolder));
    // The node file exists but has no entry in the class folder, which counts as not USB. The next
    // check has neither node nor entry.
    EXPECT_FALSE(QtCaptureDevice::isUsbDevice(root.filePath(QStringLiteral("dev/video2")), classFolder));
    EXPECT_FALSE(QtCaptureDevice::isUsbDevice(QStringLiteral("/nonexistent/video9"), classFolder));
}

TEST(QtCaptureDevice, ActiveFormatIsTheLargestPictureUpTo720p)
{
    // 1920×1080 is larger but exceeds 720p, so 1280×720 wins, wherever it stands in the list.
    EXPECT_EQ(QtCaptureDevice::activeResolution({{640, 480}, {1920, 1080}, {1280, 720}, {320, 240}}), QSize(1280, 720));
    EXPECT_EQ(QtCaptureDevice::activeResolution({{640, 480}, {800, 600}, {160, 120}}), QSize(800, 600));
    // Nothing here fits within 720p, so the smaller of the two is taken rather than no format.
    EXPECT_EQ(QtCaptureDevice::activeResolution({{3840, 2160}, {1920, 1080}}), QSize(1920, 1080));
    // Without formats the result is a default QSize, which Qt treats as invalid, not as a 0 × 0
    // picture.
    EXPECT_EQ(QtCaptureDevice::activeResolution({}), QSize());
}

TEST(QtCaptureDevice, DiscoveryFindsWhatTheMachineHasWithoutFailing)
{
    // On a machine without cameras (continuous integration) the list is simply empty.
    for (const CaptureDevicePointer &camera : QtCaptureDevice::discover()) {
        EXPECT_FALSE(camera->uniqueID().isEmpty());
        EXPECT_FALSE(camera->localizedName().isEmpty());
    }
}

} // namespace

namespace {

TEST(QtCaptureDevice, ACameraThatCannotStartPrintsOneLineAndStopsCleanly)
{
    // No such camera: Qt refuses it at start; the source reports it and delivers nothing.
    QtCaptureDevice missing{QCameraDevice()};
    QString error;
    std::unique_ptr<CaptureSource> source = missing.makeSource(&error);
    // Making the source succeeds even without a camera; the failure shows only after start().
    ASSERT_TRUE(source) << error.toStdString();
    // Atomic, so that the callback may count on another thread than the one that reads it.
    std::atomic<int> frames = 0;
    // Capturing begins before start() and ends after both stops, so whatever any of them prints is
    // in the compared text.
    testing::internal::CaptureStdout();
    source->start([&](const std::shared_ptr<CapturedSample> &) { ++frames; });
    QThread::msleep(100);
    source->stop();
    // A second stop must be harmless. The exact comparison below would also fail if it printed the
    // line again.
    source->stop();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(printed, "[Camera] Capture from '' failed: No camera detected\n");
}

} // namespace
