/*
 * Carries camera frames across three threads: enqueueFrame() parks the newest one on the video
 * queue, processPendingFrame() throttles and analyses it on the processing queue, and deliver()
 * reports on the main thread. The mutex guards the waiting frame, the throttle, the smoothing and
 * a generation number. Each start and stop moves that number on, which is how a frame from an
 * earlier run is recognised and dropped, even after its analysis.
 */
#include "monitoring/CervicalMonitoringService.h"

#include "localization/Localized.h"
#include "system/MediaClock.h"
#include "threading/MainThread.h"
#include "threading/SerialQueue.h"
#include "system/ThermalState.h"

#include <QDateTime>
#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

QString CervicalMonitoringService::localizedDescription(ServiceError error)
{
    // The number is the enum's integer value, so sampleBufferConversionFailed shows as 0.
    return localizedFormat(u"操作无法完成。（%@错误%d。）"_s, "ZadadurShared.CervicalMonitoringService.ServiceError",
                           static_cast<int>(error));
}

CervicalMonitoringService::CervicalMonitoringService(std::shared_ptr<VideoCapture> videoCapture,
                                                     double cameraYawFrameRate, QObject *parent)
    : CervicalMonitoringService(std::move(videoCapture), cameraYawFrameRate, Environment{}, parent)
{
}

// The interval is computed from the member rate, not the argument, so the rate must stay declared
// before it. Clamping keeps the divisor at 1 or more: 15 frames per second give about 0.067 s, and
// a request of 0 becomes 1 and gives 1 s.
CervicalMonitoringService::CervicalMonitoringService(std::shared_ptr<VideoCapture> videoCapture,
                                                     double cameraYawFrameRate, Environment environment,
                                                     QObject *parent)
    : QObject(parent)
    , m_videoCapture(std::move(videoCapture))
    , m_cameraYawFrameRate(CameraYawFrameRate::clamped(cameraYawFrameRate))
    , m_cameraYawFrameInterval(1.0 / m_cameraYawFrameRate)
    , m_thermalState(environment.thermalState ? std::move(environment.thermalState)
                                              : std::shared_ptr<ThermalStateProviding>(KernelThermalState::shared()))
    , m_mediaClock(environment.mediaClock ? std::move(environment.mediaClock) : std::function<double()>(currentMediaTime))
    , m_inference(std::move(environment.makeFaceDetector))
    , m_processingQueue(std::make_unique<SerialQueue>(processingQueueLabel))
{
    Q_ASSERT(m_videoCapture);
}

CervicalMonitoringService::~CervicalMonitoringService()
{
    // Comes first: once cancelled, no delivery can call enqueueFrame() and put work on the queue
    // that is being closed.
    m_frameSubscription.cancel();
    {
        std::lock_guard lock(m_mutex);
        ++m_generation;
        m_pendingFrame.reset();
    }
    // Drops the queued analyses and waits for one in progress; it finds the generation moved on and
    // reports nothing.
    m_processingQueue->close(SerialQueue::Pending::discard);
}

void CervicalMonitoringService::start()
{
    m_isStarted = true;
    // Before the delegate assignment, so that the rebuild it schedules opens the camera at this rate.
    updateCaptureFrameRate(m_thermalState->thermalState());
    m_videoCapture->setDelegate(this);
    {
        // A frame still waiting from an earlier run now carries an old generation. The fresh
        // throttle lets the first new frame through at once.
        std::lock_guard lock(m_mutex);
        ++m_generation;
        m_throttle.reset();
        m_yawSmoother.reset();
    }
    m_videoCapture->setEnabled(true);
}

void CervicalMonitoringService::stop()
{
    m_isStarted = false;
    // Must stay outside the lock: cancelling waits for a delivery in progress, and that delivery
    // takes the same mutex in enqueueFrame(), so holding it here would deadlock.
    m_frameSubscription.cancel();
    {
        std::lock_guard lock(m_mutex);
        ++m_generation;
        // An analysis already scheduled still runs, finds no frame and only clears
        // m_processingScheduled, so the flag needs no reset here.
        m_pendingFrame.reset();
        m_yawSmoother.reset();
    }
    m_videoCapture->setEnabled(false);
}

void CervicalMonitoringService::setOnCameraHeadYaw(Callback callback)
{
    // Only going from no consumer to one, or back, changes the rate; replacing one callback by
    // another asks nothing of the capture.
    const bool hadConsumer = m_hasCameraYawConsumer.exchange(static_cast<bool>(callback));
    m_onCameraHeadYaw = std::move(callback);
    if (m_isStarted && hadConsumer != m_hasCameraYawConsumer)
        updateCaptureFrameRate(m_thermalState->thermalState());
}

void CervicalMonitoringService::updateCaptureFrameRate(ThermalState thermalState)
{
    // Remembered so that processPendingFrame() can tell when the thermal state calls for another
    // rate.
    m_captureFrameRate = cervicalCaptureFrameRate(thermalState, m_hasCameraYawConsumer, m_cameraYawFrameInterval);
    m_videoCapture->setModelFrameRate(m_captureFrameRate);
}

void CervicalMonitoringService::videoCapture(VideoCapture &, const FramePublisher &didCreate)
{
    m_frameSubscription.cancel();
    // The subscription is cancelled (which waits for a delivery in progress) before this service goes.
    m_frameSubscription = didCreate.sink([this](const VideoFrame &frame) { enqueueFrame(frame); });
}

void CervicalMonitoringService::waitForPendingWork()
{
    // The queue is serial, so this empty task runs only after the tasks queued before it.
    m_processingQueue->sync([] {});
}

void CervicalMonitoringService::enqueueFrame(const VideoFrame &frame)
{
    bool schedule = false;
    {
        std::lock_guard lock(m_mutex);
        // Overwrites a frame that still waits. If three frames arrive before the task runs, one
        // task is queued and it analyses the third.
        m_pendingFrame = PendingFrame{frame, m_generation};
        schedule = !m_processingScheduled;
        m_processingScheduled = true;
    }
    if (schedule)
        m_processingQueue->async([this] { processPendingFrame(); });
}

void CervicalMonitoringService::processPendingFrame()
{
    // Read outside the lock: a fresh reading of the thermal zones may take a moment.
    const ThermalState thermalState = m_thermalState->thermalState();
    PendingFrame pending;
    {
        std::lock_guard lock(m_mutex);
        // Cleared under the same lock that takes the frame, so a frame arriving from now on
        // schedules its own task instead of being left waiting.
        m_processingScheduled = false;
        if (!m_pendingFrame)
            return;
        pending = std::move(*m_pendingFrame);
        // Moving the value out leaves the optional engaged; without the reset the next task would
        // take the emptied frame for a new one.
        m_pendingFrame.reset();
        if (pending.generation != m_generation)
            return;
        const bool hasConsumer = m_hasCameraYawConsumer;
        const double minimumInterval = cervicalMinimumAnalysisInterval(thermalState, hasConsumer, m_cameraYawFrameInterval);
        // Comparing doubles exactly works here because both sides come from the same function;
        // equal inputs give equal rates.
        if (cervicalCaptureFrameRate(thermalState, hasConsumer, m_cameraYawFrameInterval) != m_captureFrameRate) {
            // Another thermal state: the capture follows (stale requests find the service stopped).
            postToMainThread(this, [this, thermalState] {
                if (m_isStarted)
                    updateCaptureFrameRate(thermalState);
            });
        }
        // At an interval of 0.3 s the allowance is capped at 0.02 s, so a frame passes 0.28 s
        // after the last one; at 1/15 s it is about 0.007 s and a frame passes after 0.06 s. A
        // dropped frame produces no report.
        if (!m_throttle.letThrough(m_mediaClock(), minimumInterval - cervicalAnalysisJitterAllowance(minimumInterval)))
            return;
    }

    // Checked after the throttle, so errors are reported no more often than frames are analysed.
    if (!pending.frame.isValid()) {
        postToMainThread(this, [this] { deliverError(ServiceError::sampleBufferConversionFailed); });
        return;
    }

    // Runs without the lock, so neither the video queue nor stop() has to wait for the analysis.
    const std::optional<CervicalPostureInference::Result> result =
        m_inference.infer(pending.frame.bgra, m_videoCapture->visionImageOrientation(),
                          m_videoCapture->visionInputIsMirrored());
    // One moment for both reports, taken after the analysis, so the yaw sample and the observation
    // of a frame can be matched.
    const QDateTime now = QDateTime::currentDateTime();

    std::optional<CameraHeadYawSample> yawSample;
    {
        std::lock_guard lock(m_mutex);
        if (pending.generation != m_generation)
            return; // stopped while the frame was analysed
        // A yaw that is not finite would stick in the smoothing; it counts like no yaw.
        if (result && result->yawRadians && std::isfinite(*result->yawRadians))
            yawSample = CameraHeadYawSample(m_yawSmoother.add(*result->yawRadians), now);
        else
            m_yawSmoother.reset(); // the next face starts the smoothing afresh
    }
    const CervicalMonitoringObservation observation(result ? result->state : CervicalPostureState::noHeadDetected, now);
    postToMainThread(this, [this, yawSample, observation] { deliver(yawSample, observation); });
}

void CervicalMonitoringService::deliver(const std::optional<CameraHeadYawSample> &yawSample,
                                        const CervicalMonitoringObservation &observation)
{
    // The callback may destroy this service, so it is checked before any member is touched again.
    // The callback itself is a copy, which lets it call setOnCameraHeadYaw() while it runs.
    const QPointer<CervicalMonitoringService> alive(this);
    if (const Callback callback = m_onCameraHeadYaw) {
        callback(yawSample);
        if (!alive)
            return;
    }
    if (CervicalMonitoringServiceDelegate *receiver = m_delegate.get())
        receiver->cervicalMonitoringService(*this, observation);
}

void CervicalMonitoringService::deliverError(ServiceError error)
{
    if (CervicalMonitoringServiceDelegate *receiver = m_delegate.get())
        receiver->cervicalMonitoringService(*this, CervicalMonitoringError(localizedDescription(error)));
}
