#pragma once
// A video file played as a camera: it loops the file at the file's own frame rate and delivers its
// pictures like a real camera (BGRA, stamped with the media clock when each one is "captured"). It lets
// tests run the capture road without a webcam and lets anyone demo the application without one.
//
// The environment variable ZADADUR_CAMERA_FILE names the file; discovery then lists this camera after
// the real ones. Its identifier is "file:" followed by the file's absolute path; it is a built-in camera
// with an unspecified position, and its one frame-rate range goes from 1 frame per second up to the
// file's rate (30 when the file does not say). Asked for a lower rate (a minimum frame duration), it
// hands out a picture every that duration, the one the file shows at that moment; the pictures in
// between are read past, never converted.
//
// Pacing: in real time (the default, what a camera does) pictures go out at the file's rate whatever
// their consumers manage, so a busy machine sees fewer of them. Stepping (for tests; the environment
// variable ZADADUR_CAMERA_FILE_PACING=stepping asks for it through discovery) hands out every picture of
// the file once, in order, stamped with the file's own times (counted from the start of streaming), and
// the next one only when a consumer has taken and processed the last: a picture no consumer takes (none
// subscribed yet) is offered again shortly after, and an asked lower frame rate is not applied. A loaded
// two-core machine then sees the very frames an idle one does.
//
// Like a V4L2 device, the file streams to one session at a time: a source started while another source
// of the same file streams prints "[Camera] Capture from '<name>' failed: Camera is in use." (the
// reason Qt's V4L2 camera gives for a busy device) and produces no frames. Opening it (makeSource) always
// succeeds, as opening a busy device node does; the file is free again once the streaming source stops.
#include "camera/CaptureDevice.h"

class FileCaptureDevice : public CaptureDevice
{
public:
    static constexpr const char *environmentVariable = "ZADADUR_CAMERA_FILE";
    static constexpr const char *pacingEnvironmentVariable = "ZADADUR_CAMERA_FILE_PACING";

    enum class Pacing { realTime, stepping };
    // The name of the thread that reads the file and hands out its pictures (at most 15 bytes).
    static constexpr const char *threadName = "File Camera";
    static constexpr double minimumFrameRate = 1;

    // The camera named by the environment, paced as the environment says ("stepping", else real time);
    // nullptr when the variable is unset or names no file.
    static CaptureDevicePointer fromEnvironment();

    explicit FileCaptureDevice(const QString &filePath, Pacing pacing = Pacing::realTime);

    QString filePath() const { return m_filePath; }
    double fileFrameRate() const { return m_frameRate; }
    Pacing pacing() const { return m_pacing; }

    QString uniqueID() const override;
    QString localizedName() const override;
    CaptureDeviceType deviceType() const override { return CaptureDeviceType::builtInWideAngleCamera; }
    CaptureDevicePosition position() const override { return CaptureDevicePosition::unspecified; }
    std::vector<CaptureFrameRateRange> activeFormatFrameRateRanges() const override;
    std::unique_ptr<CaptureSource> makeSource(QString *error) override;

private:
    QString m_filePath;
    double m_frameRate = 30;
    Pacing m_pacing;
};
