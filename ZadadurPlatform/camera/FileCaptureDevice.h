#pragma once
// A video file played as a camera: it loops the file at the file's own frame rate and delivers its
// pictures like a real camera (BGRA, stamped with the media clock when each one is "captured"). It lets
// tests run the capture road without a webcam and lets anyone demo the application without one.
//
// The environment variable ZADADUR_CAMERA_FILE names the file; discovery then lists this camera after
// the real ones. Its identifier is "file:" followed by the file's absolute path; it is a built-in camera
// with an unspecified position, and its one frame-rate range is the file's rate (30 when the file does
// not say).
#include "camera/CaptureDevice.h"

class FileCaptureDevice : public CaptureDevice
{
public:
    static constexpr const char *environmentVariable = "ZADADUR_CAMERA_FILE";
    // The name of the thread that reads the file and hands out its pictures (at most 15 bytes).
    static constexpr const char *threadName = "File Camera";

    // The camera named by the environment; nullptr when the variable is unset or names no file.
    static CaptureDevicePointer fromEnvironment();

    explicit FileCaptureDevice(const QString &filePath);

    QString filePath() const { return m_filePath; }
    double fileFrameRate() const { return m_frameRate; }

    QString uniqueID() const override;
    QString localizedName() const override;
    CaptureDeviceType deviceType() const override { return CaptureDeviceType::builtInWideAngleCamera; }
    CaptureDevicePosition position() const override { return CaptureDevicePosition::unspecified; }
    std::vector<CaptureFrameRateRange> activeFormatFrameRateRanges() const override;
    std::unique_ptr<CaptureSource> makeSource(QString *error) override;

private:
    QString m_filePath;
    double m_frameRate = 30;
};
