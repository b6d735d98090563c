#pragma once
// The head pose tracker's worker: builds and runs a camera session of its own, analyses every frame on
// its analysis queue (HeadPoseAnalysis: face angles in degrees, calibration, smoothing, face loss, the
// rate-limited body preview) and hands each result to the tracker on the main thread through its
// callbacks.
//
// Queues: "HeadPoseTracker.CaptureQueue" runs every session operation and owns the session, its output
// and the chosen camera; "HeadPoseTracker.VisionQueue" receives the frames and owns all analysis state.
// The callbacks are set once by the tracker right after creation and always run on the main thread,
// asynchronously, with the analyser held weakly (a callback whose analyser is gone is skipped).
//
// Failure texts (onDidFailWithError, shown as they stand): "无法访问摄像头" (no camera to choose),
// "摄像头输入创建失败" (the camera cannot be opened, or the session refuses its input or output; the
// session is then discarded, so the next start() tries again), "人脸检测失败" and "检测错误: …" (the
// face detector failed on a frame).
//
// Owned through a std::shared_ptr (create()): the session's output holds it weakly.
#include "camera/CaptureSession.h"
#include "headtracking/HeadPoseAnalysis.h"

#include <functional>
#include <memory>
#include <optional>

class SerialQueue;

class HeadPoseAnalyzer : public std::enable_shared_from_this<HeadPoseAnalyzer>, public VideoDataOutputSampleBufferDelegate
{
public:
    // What the analyser works with; the defaults are the real ones.
    struct Environment
    {
        // Called once, at creation; the standard ones make the real detectors on first use, on the
        // analysis queue (LazyDetector.h).
        std::function<std::shared_ptr<FaceRectanglesDetecting>()> makeFaceDetector;
        std::function<std::shared_ptr<BodyPoseDetecting>()> makeBodyDetector;
        // Host media time, seconds.
        std::function<double()> mediaTime;
        // The camera to use without a preferred one (the remembered camera, else an external one, else
        // the front one, else the first); none when the machine has none.
        std::function<CaptureDevicePointer()> chooseCamera;

        static Environment standard();
    };

    static std::shared_ptr<HeadPoseAnalyzer> create(float smoothingFactor, Environment environment = Environment::standard());
    HeadPoseAnalyzer(float smoothingFactor, Environment environment);
    ~HeadPoseAnalyzer() override;

    std::function<void(const HeadPoseTrackerPose &)> onDidUpdatePose;
    std::function<void()> onDidLoseFace;
    std::function<void(const QString &)> onDidFailWithError;
    std::function<void()> onDidCalibrate;
    std::function<void(const std::shared_ptr<CaptureSession> &)> onDidConfigure;
    std::function<void(const std::optional<Vision2DDebugFrame> &, int generation)> onDidUpdateBodyFrame;

    // Builds the session when there is none, then starts it when it is not running.
    void start();
    // Stops a running session; it stays built. onStopped then runs on the main thread (also when the
    // analyser is gone by then), so a camera user that follows can open the camera.
    void stop(std::function<void()> onStopped = {});
    void resetCalibration();
    // Rebuilds and starts the session with this camera (none: the automatic choice), tracking or not.
    void setPreferredCameraDevice(const CaptureDevicePointer &device);
    // The next frame may produce a body frame at once.
    void setBodyPreview(bool enabled, int generation);
    // The current session, read on the capture queue; none before the first successful build.
    std::shared_ptr<CaptureSession> session() const;

    void captureOutput(VideoDataOutput &output, const VideoFrame &frame, CaptureConnection &connection) override;

private:
    void configureSessionIfNeeded();
    void startSessionIfNeeded();
    void discardSession();
    // Calls the callback on the main thread, if the analyser and the callback are still there then.
    template<typename Callback, typename... Values>
    void report(Callback HeadPoseAnalyzer::*callback, Values... values);

    std::shared_ptr<SerialQueue> m_captureQueue;
    std::shared_ptr<SerialQueue> m_visionQueue;
    Environment m_environment;

    // Capture queue.
    std::shared_ptr<CaptureSession> m_captureSession;
    std::shared_ptr<VideoDataOutput> m_videoOutput;
    CaptureDevicePointer m_preferredCameraDevice;

    // Analysis queue.
    std::unique_ptr<HeadPoseAnalysis> m_analysis;
};
