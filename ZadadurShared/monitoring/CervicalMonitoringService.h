#pragma once
// The camera-based posture monitoring service. It is the delegate of one VideoCapture, subscribes to
// each frame publisher the capture hands it, lets frames through at a bounded rate (see
// CervicalFrameThrottle: one every 0.3 s while nothing consumes the yaw, slower when the machine is
// warm or hot, up to `cameraYawFrameRate` while an onCameraHeadYaw consumer is attached), analyses them
// with CervicalPostureInference and reports each analysed frame on the main thread: first the smoothed
// camera head yaw (radians, nullopt without a face) through onCameraHeadYaw, then an observation
// (noHeadDetected for a frame without a face) to its delegate.
//
// The capture runs at the analysis rate: start() asks the capture for one frame per shortest time between
// two analysed frames (cervicalCaptureFrameRate: the yaw rate while a consumer is attached, the thermal
// state's plain rate otherwise), and a consumer attached or detached while running, or another thermal
// state seen while analysing, asks again. So the frames the throttle would drop are never converted or
// delivered; the throttle stays as the bound, allowing the delivery jitter of a camera paced to that
// rate (cervicalAnalysisJitterAllowance).
//
// Threads: create, use and destroy on the main thread. Frames arrive on the capture's video queue and
// move to the service's own serial queue, "org.zadadur.cervical.processing", where they are throttled
// and analysed. At most one frame waits for that queue; a newer one takes its place, so a slow machine
// lowers the analysis rate instead of piling frames up. stop() drops frames that have not been
// analysed yet; reports already queued on the main thread still arrive. The destructor waits for an
// analysis in progress. The delegate is held weakly.
#include "camera/VideoCapture.h"
#include "monitoring/CameraHeadYawSample.h"
#include "monitoring/CameraYawSmoother.h"
#include "monitoring/CervicalFrameThrottle.h"
#include "monitoring/CervicalMonitoringServicing.h"
#include "monitoring/CervicalPostureInference.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class SerialQueue;
class ThermalStateProviding;

class CervicalMonitoringService final : public QObject,
                                        public CervicalMonitoringServicing,
                                        public CameraHeadYawProviding,
                                        public VideoCaptureDelegate
{
    Q_OBJECT

public:
    // Frames per second: games ask for 15, the health monitoring screens for 5.
    static constexpr double defaultCameraYawFrameRate = 15;
    static constexpr double healthMonitoringCameraYawFrameRate = 5;
    static constexpr double yawSmoothingFactor = CameraYawSmoother::defaultSmoothingFactor;
    static inline const QString processingQueueLabel = QStringLiteral("org.zadadur.cervical.processing");

    enum class ServiceError { sampleBufferConversionFailed };
    // The generic description users see: the error has no text of its own.
    static QString localizedDescription(ServiceError error);

    // What the service runs on; an empty member takes the machine's own.
    struct Environment
    {
        CervicalPostureInference::FaceDetectorFactory makeFaceDetector; // the platform's face detector
        std::shared_ptr<ThermalStateProviding> thermalState;              // the kernel's thermal zones
        std::function<double()> mediaClock;                               // the monotonic media clock
    };

    // A rate that is not finite becomes 15; the rate is then clamped to 1…60 frames per second.
    CervicalMonitoringService(std::shared_ptr<VideoCapture> videoCapture, double cameraYawFrameRate,
                              QObject *parent = nullptr);
    CervicalMonitoringService(std::shared_ptr<VideoCapture> videoCapture, double cameraYawFrameRate,
                              Environment environment, QObject *parent = nullptr);
    ~CervicalMonitoringService() override;

    CervicalMonitoringService(const CervicalMonitoringService &) = delete;
    CervicalMonitoringService &operator=(const CervicalMonitoringService &) = delete;

    CervicalMonitoringServiceDelegate *delegate() const override { return m_delegate.get(); }
    void setDelegate(CervicalMonitoringServiceDelegate *delegate) override { m_delegate = delegate; }

    // Becomes the capture's delegate (the capture rebuilds and hands over a new publisher), starts the
    // throttle and the smoothing afresh and enables the capture.
    void start() override;
    // Ends the subscription, drops the smoothing and disables the capture; stays its delegate.
    void stop() override;

    Callback onCameraHeadYaw() const override { return m_onCameraHeadYaw; }
    void setOnCameraHeadYaw(Callback callback) override;

    // Main thread: subscribes to the new publisher in place of the previous one.
    void videoCapture(VideoCapture &capture, const FramePublisher &didCreate) override;

    const std::shared_ptr<VideoCapture> &videoCapture() const { return m_videoCapture; }
    double cameraYawFrameRate() const { return m_cameraYawFrameRate; }
    double cameraYawFrameInterval() const { return m_cameraYawFrameInterval; }
    // The frame rate last asked of the capture; 0 before the first start().
    double captureFrameRate() const { return m_captureFrameRate; }

    // Returns once every frame handed to the processing queue so far has been handled; its reports may
    // still wait in the main thread's queue. For orderly checks in tests; main thread only.
    void waitForPendingWork();

private:
    struct PendingFrame
    {
        VideoFrame frame;
        quint64 generation = 0;
    };

    // Video queue.
    void enqueueFrame(const VideoFrame &frame);
    // Processing queue.
    void processPendingFrame();
    // Main thread.
    void updateCaptureFrameRate(ThermalState thermalState);
    void deliver(const std::optional<CameraHeadYawSample> &yawSample, const CervicalMonitoringObservation &observation);
    void deliverError(ServiceError error);

    WeakCervicalMonitoringServiceDelegate m_delegate;
    Callback m_onCameraHeadYaw;
    const std::shared_ptr<VideoCapture> m_videoCapture;
    const double m_cameraYawFrameRate;
    const double m_cameraYawFrameInterval;
    const std::shared_ptr<ThermalStateProviding> m_thermalState;
    const std::function<double()> m_mediaClock;
    FrameSubscription m_frameSubscription; // main thread

    // Processing queue only.
    CervicalPostureInference m_inference;

    std::atomic<bool> m_hasCameraYawConsumer = false;
    // Written on the main thread, read on the processing queue.
    std::atomic<double> m_captureFrameRate = 0;
    bool m_isStarted = false; // main thread

    // Shared by the main thread, the video queue and the processing queue.
    std::mutex m_mutex;
    std::optional<PendingFrame> m_pendingFrame;
    bool m_processingScheduled = false;
    quint64 m_generation = 0; // moves on at every start() and stop()
    CervicalFrameThrottle m_throttle;
    CameraYawSmoother m_yawSmoother{yawSmoothingFactor};

    std::unique_ptr<SerialQueue> m_processingQueue;
};
