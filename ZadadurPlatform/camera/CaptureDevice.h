#pragma once
// One camera of the machine (the capture framework's device object): its stable identifier, the name the
// system gives it, its kind and position, the frame-rate ranges of its active format and the frame
// duration asked of it. Devices are shared objects (std::shared_ptr): a session keeps the device it
// captures from alive.
//
// Kinds on Linux: a USB camera is an external camera; any other camera (one wired inside the machine,
// and the file-backed camera named by ZADADUR_CAMERA_FILE) counts as a built-in wide-angle camera.
// Linux drivers seldom report where a camera faces, so most positions are unspecified.
//
// Identifiers: the /dev/videoN path of a camera changes when it is plugged in again, so a camera is
// identified by its /dev/v4l/by-id name (USB vendor, product and serial), else its by-path name, else
// whatever the media layer calls it.
//
// Threading: discovery and the read-only members are safe from any thread. lockForConfiguration() and
// the frame-duration setters belong to the one thread configuring the device (a capture session queue);
// the lock is held for as long as that configuration lasts.
#include "camera/MediaTime.h"
#include "camera/VideoFrame.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

enum class CaptureDeviceType { builtInWideAngleCamera, externalCamera };

enum class CaptureDevicePosition { unspecified = 0, back = 1, front = 2 };

// One frame-rate range of a format, in frames per second; minFrameDuration belongs to maxFrameRate
// and maxFrameDuration to minFrameRate. Equal when all four fields are equal.
struct CaptureFrameRateRange
{
    double minFrameRate = 0;
    double maxFrameRate = 0;
    MediaTime minFrameDuration;
    MediaTime maxFrameDuration;

    friend bool operator==(const CaptureFrameRateRange &, const CaptureFrameRateRange &) = default;
};

// The range from minFrameRate to maxFrameRate with its durations as exact as the rates allow.
CaptureFrameRateRange makeFrameRateRange(double minFrameRate, double maxFrameRate);
// 1 / rate as a media time: whole rates exactly (1/30), others to a microsecond.
MediaTime frameDurationForRate(double frameRate);

// How a source that paces itself by its consumers (a file camera stepping through its frames) learns
// what became of one picture: the data outputs keep the receipt while the picture waits for them and
// until their delegate has had it, mark it taken when a consumer took the picture, and let it go; `done`
// runs (with whether any took it) when the last one has. Thread-safe.
class CapturedSampleReceipt
{
public:
    explicit CapturedSampleReceipt(std::function<void(bool taken)> done)
        : m_done(std::move(done))
    {
    }
    ~CapturedSampleReceipt()
    {
        if (m_done)
            m_done(m_taken.load());
    }
    void markTaken() { m_taken = true; }

private:
    std::function<void(bool taken)> m_done;
    std::atomic<bool> m_taken {false};
};

// One picture as a device produced it. The BGRA image is made on first use and kept, so that the data
// output and a preview that both show the frame convert it only once. Thread-safe.
class CapturedSample
{
public:
    // receipt: for a source paced by its consumers; the sample itself holds it only weakly, so a
    // preview that keeps the last picture does not keep the receipt.
    CapturedSample(double presentationTime, std::function<cv::Mat()> makeBGRA,
                   const std::shared_ptr<CapturedSampleReceipt> &receipt = nullptr);

    double presentationTime() const { return m_presentationTime; }
    // Empty frame when the picture could not be converted.
    VideoFrame frame() const;
    // None once the source has its answer, or for a source that does not wait for one.
    std::shared_ptr<CapturedSampleReceipt> receipt() const { return m_receipt.lock(); }

private:
    double m_presentationTime;
    std::weak_ptr<CapturedSampleReceipt> m_receipt;
    mutable std::once_flag m_converted;
    mutable std::function<cv::Mat()> m_makeBGRA;
    mutable VideoFrame m_frame;
};

using CapturedSampleHandler = std::function<void(const std::shared_ptr<CapturedSample> &)>;

// How a source reports that its camera does not stream (refused at start or failed later): one line
// "[Camera] Capture from '<camera name>' failed: <reason>".
void printCaptureFailure(const QString &cameraName, const QString &reason);
// The reason when another session streams from the camera already: the words of Qt's V4L2 camera for a
// busy device.
QString cameraInUseReason();

// What produces a device's frames once an input opened it. start() and stop() run on the session's
// thread; frames reach the handler on a thread of the source's own.
class CaptureSource
{
public:
    virtual ~CaptureSource() = default;
    // Frames flow to the handler until stop(). Failures while running are printed, never thrown: the
    // source then simply produces no frames. A camera streams to one source at a time: starting a source
    // while another one of the same camera streams is such a failure (see cameraInUseReason()).
    virtual void start(CapturedSampleHandler handler) = 0;
    // Synchronous: once it returns, the handler is not called again.
    virtual void stop() = 0;
};

class CaptureDevice : public std::enable_shared_from_this<CaptureDevice>
{
public:
    virtual ~CaptureDevice() = default;

    virtual QString uniqueID() const = 0;
    virtual QString localizedName() const = 0;
    virtual CaptureDeviceType deviceType() const = 0;
    virtual CaptureDevicePosition position() const = 0;
    // The ranges of the active format, in the device's order.
    virtual std::vector<CaptureFrameRateRange> activeFormatFrameRateRanges() const = 0;

    // Exclusive configuration access. False with a reason when the device cannot be configured now.
    virtual bool lockForConfiguration(QString *error);
    virtual void unlockForConfiguration();

    // The frame durations the device is asked to keep; invalid (the format's own rate) until set.
    MediaTime activeVideoMinFrameDuration() const;
    MediaTime activeVideoMaxFrameDuration() const;
    void setActiveVideoMinFrameDuration(MediaTime duration);
    void setActiveVideoMaxFrameDuration(MediaTime duration);

    // Opens the device for capture; nullptr and a reason when it cannot be opened.
    virtual std::unique_ptr<CaptureSource> makeSource(QString *error) = 0;

    // Discovery: every camera of the given kinds (at the given position, if one is given) in the media
    // layer's order, then the file-backed camera when one is configured.
    static std::vector<std::shared_ptr<CaptureDevice>>
    discoverDevices(const std::vector<CaptureDeviceType> &types,
                    std::optional<CaptureDevicePosition> position = std::nullopt);
    // The default camera of a kind at a position. Linux seldom knows where a camera faces, so when no
    // camera of the kind reports that position, the first one with an unspecified position stands in.
    static std::shared_ptr<CaptureDevice> defaultDevice(CaptureDeviceType type, CaptureDevicePosition position);

private:
    std::mutex m_configurationMutex;
    mutable std::mutex m_durationMutex;
    MediaTime m_minFrameDuration;
    MediaTime m_maxFrameDuration;
};

using CaptureDevicePointer = std::shared_ptr<CaptureDevice>;
