#pragma once
// The capture session of the camera layer: one device input, any number of video data outputs and
// preview feeds, started and stopped as a whole. The counterpart of the platform capture session the
// framework's capture source is written against.
//
// - CaptureDeviceInput opens a device (it fails with a reason when the device cannot be opened).
// - VideoDataOutput hands each picture, as a 32-bit BGRA VideoFrame, to its sample-buffer delegate on
//   the delegate's serial queue. When the delegate is still busy, the newest picture replaces the one
//   waiting (late pictures are let go, never queued up), so a slow consumer lowers the frame rate
//   instead of adding latency.
// - CaptureConnection joins an output to the input. Pictures are delivered upright and unmirrored as the
//   camera produces them: no rotation other than 0 degrees, and no mirroring, is supported.
//
// Threading: configure, start and stop from one thread at a time (the owner's session queue); start and
// stop are synchronous. Once stopRunning() returns, no output calls its delegate again until the next
// start. Pictures travel on the device's own thread and on each output's queue.
#include "camera/CaptureDevice.h"
#include "camera/VideoFrame.h"

#include <QString>

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class SerialQueue;
class VideoDataOutput;
class CaptureSession;

class CaptureDeviceInput
{
public:
    // nullptr, and the reason in `error`, when the device cannot be opened.
    static std::shared_ptr<CaptureDeviceInput> make(const CaptureDevicePointer &device, QString *error);

    CaptureDevicePointer device() const { return m_device; }

private:
    friend class CaptureSession;
    CaptureDeviceInput(CaptureDevicePointer device, std::unique_ptr<CaptureSource> source);

    CaptureDevicePointer m_device;
    std::unique_ptr<CaptureSource> m_source;
    const CaptureSession *m_session = nullptr;
};

class CaptureConnection
{
public:
    bool isVideoRotationAngleSupported(double degrees) const { return degrees == 0; }
    double videoRotationAngle() const { return m_rotationAngle; }
    // Ignored unless supported.
    void setVideoRotationAngle(double degrees);

    bool isVideoMirroringSupported() const { return false; }
    bool isVideoMirrored() const { return m_mirrored; }
    // Ignored unless supported.
    void setVideoMirrored(bool mirrored);

private:
    double m_rotationAngle = 0;
    bool m_mirrored = false;
};

class VideoDataOutputSampleBufferDelegate
{
public:
    virtual ~VideoDataOutputSampleBufferDelegate() = default;
    // On the delegate queue; `frame` is BGRA with its presentation time in media-clock seconds. A delegate
    // that passes frames on and finds no one to take this one says so with output.declineCurrentFrame().
    virtual void captureOutput(VideoDataOutput &output, const VideoFrame &frame, CaptureConnection &connection) = 0;
};

class VideoDataOutput : public std::enable_shared_from_this<VideoDataOutput>
{
public:
    // Four-character code 'BGRA': 32-bit blue, green, red, alpha.
    static constexpr uint32_t pixelFormat32BGRA = 0x42475241;

    static std::shared_ptr<VideoDataOutput> make();

    // The pixel formats the output can deliver, whatever the camera: BGRA only.
    std::vector<uint32_t> availableVideoPixelFormatTypes() const { return {pixelFormat32BGRA}; }
    uint32_t videoPixelFormat() const;
    // Only an available format is taken; false otherwise.
    bool setVideoPixelFormat(uint32_t format);

    bool alwaysDiscardsLateVideoFrames() const;
    void setAlwaysDiscardsLateVideoFrames(bool discards);

    // The delegate is held weakly; frames arrive on `queue`.
    void setSampleBufferDelegate(std::weak_ptr<VideoDataOutputSampleBufferDelegate> delegate,
                                 std::shared_ptr<SerialQueue> queue);

    // The video connection, once the output is in a session that has an input; nullptr otherwise.
    std::shared_ptr<CaptureConnection> connection() const;

    // Only from the delegate's captureOutput: no consumer took the frame, so a source paced by its
    // consumers offers the picture again rather than moving on.
    void declineCurrentFrame() { m_currentFrameDeclined = true; }

private:
    friend class CaptureSession;
    VideoDataOutput() = default;

    void receive(const std::shared_ptr<CapturedSample> &sample);
    void drain();
    // Drops the waiting pictures and waits for a delivery in progress to end.
    void flush();
    void setConnection(std::shared_ptr<CaptureConnection> connection);

    mutable std::mutex m_mutex;
    uint32_t m_pixelFormat = pixelFormat32BGRA;
    bool m_discardsLate = true;
    std::weak_ptr<VideoDataOutputSampleBufferDelegate> m_delegate;
    std::shared_ptr<SerialQueue> m_queue;
    std::shared_ptr<CaptureConnection> m_connection;
    struct Pending
    {
        std::shared_ptr<CapturedSample> sample;
        std::shared_ptr<CapturedSampleReceipt> receipt;
    };
    std::deque<Pending> m_pending;
    bool m_drainScheduled = false;
    bool m_currentFrameDeclined = false; // the delegate queue's only
    const CaptureSession *m_session = nullptr;
};

// Anything besides the data outputs that shows a session's pictures (a preview). Called on the
// device's thread; must return quickly.
class CaptureSampleObserver
{
public:
    virtual ~CaptureSampleObserver() = default;
    virtual void sessionDidCapture(const std::shared_ptr<CapturedSample> &sample) = 0;
};

class CaptureSession
{
public:
    CaptureSession();
    // Stops the session.
    ~CaptureSession();

    CaptureSession(const CaptureSession &) = delete;
    CaptureSession &operator=(const CaptureSession &) = delete;

    // Changes apply at once; the pair only marks a configuration step.
    void beginConfiguration();
    void commitConfiguration();

    std::vector<std::shared_ptr<CaptureDeviceInput>> inputs() const;
    std::vector<std::shared_ptr<VideoDataOutput>> outputs() const;

    // One device input per session; an input or output belongs to one session at a time.
    bool canAddInput(const std::shared_ptr<CaptureDeviceInput> &input) const;
    bool canAddOutput(const std::shared_ptr<VideoDataOutput> &output) const;
    void addInput(const std::shared_ptr<CaptureDeviceInput> &input);
    void addOutput(const std::shared_ptr<VideoDataOutput> &output);
    void removeInput(const std::shared_ptr<CaptureDeviceInput> &input);
    void removeOutput(const std::shared_ptr<VideoDataOutput> &output);

    void startRunning();
    void stopRunning();
    bool isRunning() const;

    // The device of the current input, if any; previews read it to know whether to mirror.
    CaptureDevicePointer currentDevice() const;

    // Observers are held weakly.
    void addSampleObserver(const std::weak_ptr<CaptureSampleObserver> &observer);

    struct Router; // shared with the device's thread

private:
    void updateConnections();

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<CaptureDeviceInput>> m_inputs;
    std::vector<std::shared_ptr<VideoDataOutput>> m_outputs;
    std::shared_ptr<Router> m_router;
    bool m_running = false;
    int m_configurationDepth = 0;
};
