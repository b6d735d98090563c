#pragma once
// A real camera, found and opened through Qt Multimedia. Every picture is converted to BGRA on the way
// out and stamped with the media clock on arrival. The camera objects of Qt live on one process-wide
// camera thread with its own event loop; starting and stopping wait for that thread, so they never run
// on the caller's event loop.
//
// The active format is the largest picture of at most 1280×720 (else the smallest the camera has); its
// frame-rate ranges are those of every pixel format the camera offers at that size. When a frame
// duration was asked for (CaptureDevice::setActiveVideoMinFrameDuration), the format whose range holds
// it is opened and pictures arriving faster than that duration are let go.
#include "camera/CaptureDevice.h"

#include <QCameraDevice>

class QtCaptureDevice : public CaptureDevice
{
public:
    // Every camera Qt Multimedia reports, in its order; empty without cameras.
    static std::vector<CaptureDevicePointer> discover();

    explicit QtCaptureDevice(const QCameraDevice &camera);

    QString uniqueID() const override { return m_uniqueID; }
    QString localizedName() const override { return m_camera.description(); }
    CaptureDeviceType deviceType() const override { return m_type; }
    CaptureDevicePosition position() const override;
    std::vector<CaptureFrameRateRange> activeFormatFrameRateRanges() const override;
    std::unique_ptr<CaptureSource> makeSource(QString *error) override;

    // The stable identifier of a device node: the name of the link in byIdFolder that leads to it, else
    // of the one in byPathFolder, else the node path itself.
    static QString stableIdentifier(const QString &devicePath, const QString &byIdFolder = QStringLiteral("/dev/v4l/by-id"),
                                    const QString &byPathFolder = QStringLiteral("/dev/v4l/by-path"));
    // Whether a device node belongs to a USB device, by its entry in the video4linux class folder.
    static bool isUsbDevice(const QString &devicePath,
                            const QString &classFolder = QStringLiteral("/sys/class/video4linux"));
    // The picture size of the active format among the sizes of a camera's formats (see above); invalid
    // without sizes.
    static QSize activeResolution(const QList<QSize> &sizes);

private:
    QCameraFormat formatFor(MediaTime minFrameDuration) const;

    QCameraDevice m_camera;
    QString m_uniqueID;
    CaptureDeviceType m_type;
    QList<QCameraFormat> m_activeFormats;
};
