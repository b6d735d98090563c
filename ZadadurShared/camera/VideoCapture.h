#pragma once
// The framework's one reusable camera source. It owns a capture session, rebuilds it on its own serial
// session queue whenever its configuration changes, and publishes every captured frame (BGRA, with its
// presentation time in media-clock seconds) through a frame publisher. After each successful rebuild it
// hands the new publisher to its delegate on the main thread; only the publisher handed out last
// receives frames.
//
// Rebuild triggers: every assignment of the delegate (the same one and none included), isEnabled going
// from false to true, a preferred camera with another identifier, and another model frame rate while
// enabled. Disabling stops the session.
//
// Frame rate: the camera is asked for the model frame rate (see FrameRateSelection), so a consumer that
// needs fewer pictures than the camera can give sets the rate it uses, and the pictures it would let go
// are never converted or delivered.
// Failures are never thrown: the source prints "[VideoCapture]"/"[Camera]" lines and produces no frames.
//
// Orientation and mirroring: the camera layer delivers frames upright and unmirrored, just as the camera
// sees the scene, and its connections support neither rotation nor mirroring. So visionImageOrientation
// is always `up` and visionInputIsMirrored is always false; whether the camera faces the user is told by
// usesFrontCamera(), for consumers that mirror what they show (a preview mirrors itself).
//
// Ownership and threads: always owned by a std::shared_ptr (use create()). The owner, on the main
// thread, sets the delegate, isEnabled and the preferred camera and calls stopSession() and
// performAfterPendingSessionOperations(). Rebuilds and stops run on "Capture Session Queue" in the
// order they were queued, and read the settings current when they run (guarded by a lock); frames
// arrive on "Video Capture Queue"; the delegate is called on the main thread. The delegate is held
// weakly. A pending stopSession() keeps the source alive until it has run; a pending rebuild does not.
// "The main thread" is the thread of the application object, which must exist for anything to be
// handed over there.
#include "camera/CaptureSession.h"
#include "camera/VideoPreviewLayer.h"
#include "camera/FramePublisher.h"
#include "threading/WeakDelegate.h"

#include <functional>
#include <memory>
#include <mutex>

class SerialQueue;
class VideoCapture;

// CGImagePropertyOrientation (EXIF orientation) values.
enum class ImagePropertyOrientation : int {
    up = 1, upMirrored = 2, down = 3, downMirrored = 4,
    leftMirrored = 5, right = 6, rightMirrored = 7, left = 8,
};

// Held weakly by the capture (see WeakDelegate): a destroyed delegate is no longer called.
class VideoCaptureDelegate : public WeaklyReferenced
{
public:
    virtual ~VideoCaptureDelegate();

    // On the main thread, after each successful rebuild of an enabled capture. Frames of `publisher`
    // arrive on the capture's video queue.
    virtual void videoCapture(VideoCapture &capture, const FramePublisher &didCreate) = 0;
};

class VideoCapture : public std::enable_shared_from_this<VideoCapture>, private VideoDataOutputSampleBufferDelegate
{
public:
    static std::shared_ptr<VideoCapture> create(double modelFrameRate = 30, bool startsEnabled = true);

    // Schedules nothing: the session stays unconfigured and stopped until a trigger. Own it through a
    // std::shared_ptr (create()); rebuilds of a source that no shared pointer owns never run.
    VideoCapture(double modelFrameRate = 30, bool startsEnabled = true);
    ~VideoCapture() override;

    VideoCapture(const VideoCapture &) = delete;
    VideoCapture &operator=(const VideoCapture &) = delete;

    // Frames per second asked of the camera.
    double modelFrameRate() const;
    // Main thread. Another rate schedules a rebuild while the capture is enabled (a disabled capture
    // takes it at its next start); the same rate does nothing.
    virtual void setModelFrameRate(double modelFrameRate);

    // Main thread. Every assignment schedules a rebuild.
    VideoCaptureDelegate *delegate() const;
    virtual void setDelegate(VideoCaptureDelegate *delegate);

    bool isEnabled() const;
    // false → true schedules a rebuild; true → false calls stopSession(); the same value does nothing.
    virtual void setEnabled(bool enabled);

    // Where the default camera (used without a preferred camera) faces: front. Nothing changes it.
    CaptureDevicePosition cameraPosition() const { return CaptureDevicePosition::front; }

    CaptureDevicePointer preferredCameraDevice() const;
    // Nothing happens when the new camera's identifier equals the current one's (none counting as no
    // identifier); otherwise it is stored and a rebuild scheduled. None returns to the default camera.
    virtual void setPreferredCameraDevice(const CaptureDevicePointer &device);

    // The one session, for previews and running checks.
    std::shared_ptr<CaptureSession> captureSession() const { return m_captureSession; }

    // Whether the camera in use faces the user: the preferred camera's position when one is set, else
    // cameraPosition().
    bool usesFrontCamera() const;
    // Always `up`: frames arrive upright (see above).
    virtual ImagePropertyOrientation visionImageOrientation() const;
    // Always false: frames arrive unmirrored (see above).
    virtual bool visionInputIsMirrored() const;

    // A preview of the session for QML (see VideoPreviewLayer).
    virtual std::unique_ptr<VideoPreviewLayer> makePreviewLayer(VideoGravity videoGravity) const;

    // Queues a stop of the session; the step keeps the source alive until it has run.
    virtual void stopSession();
    // Runs `action` on the main thread once every rebuild and stop queued before this call has run.
    virtual void performAfterPendingSessionOperations(std::function<void()> action);

private:
    // The picture rotation of the connection and the image orientation a vision request would need for
    // an unrotated buffer of a front / other camera. The source always uses portrait.
    enum class CameraOrientation { portrait, portraitUpsideDown, landscapeLeft, landscapeRight };
    static double rotationAngle(CameraOrientation orientation);

    void captureOutput(VideoDataOutput &output, const VideoFrame &frame, CaptureConnection &connection) override;

    void scheduleReconfiguration();
    void rebuild();
    bool configureCaptureSession(const CaptureDevicePointer &preferred, double frameRate);
    bool configureCaptureConnection(const std::shared_ptr<CaptureDeviceInput> &input,
                                    const std::shared_ptr<VideoDataOutput> &output, bool frontCamera);
    std::shared_ptr<CaptureDeviceInput> makeCaptureInput(const CaptureDevicePointer &device, double frameRate);
    std::shared_ptr<CaptureDeviceInput> makeCaptureInput(CaptureDevicePosition position, double frameRate);

    const CameraOrientation m_cameraOrientation = CameraOrientation::portrait;

    // Main thread only.
    WeakDelegate<VideoCaptureDelegate> m_delegate;

    // Written on the main thread, read by rebuilds on the session queue.
    mutable std::mutex m_settingsMutex;
    bool m_isEnabled;
    double m_modelFrameRate;
    CaptureDevicePointer m_preferredCameraDevice;

    // Replaced on the session queue, read on the video queue.
    mutable std::mutex m_publisherMutex;
    std::shared_ptr<FrameSubject> m_framePublisher;

    std::shared_ptr<CaptureSession> m_captureSession;
    std::shared_ptr<SerialQueue> m_videoCaptureQueue;
    std::shared_ptr<SerialQueue> m_sessionQueue;
};
