/*
 * Splits the tracker's work over two serial queues: session changes run on the capture queue,
 * frames and analysis settings on the vision queue. Public calls queue a block that holds the
 * analyser weakly and return at once, except session(), which waits for its answer. A frame enters
 * through captureOutput(), passes the analysis, and its results leave through report() for the
 * main thread. A session is stored only when its build has fully succeeded, so a stored session
 * means a configured one.
 */
#include "headtracking/HeadPoseAnalyzer.h"

#include "camera/VideoFrame.h"
#include "camera/CameraDeviceInfo.h"
#include "localization/Localized.h"
#include "pose/LazyDetector.h"
#include "threading/MainThread.h"
#include "system/MediaClock.h"
#include "threading/SerialQueue.h"


HeadPoseAnalyzer::Environment HeadPoseAnalyzer::Environment::standard()
{
    Environment environment;
    environment.makeFaceDetector = LazyFaceDetector::standard;
    environment.makeBodyDetector = LazyBodyDetector::standard;
    environment.mediaTime = currentMediaTime;
    // The devices are listed anew at each call, so a session built later can pick a camera that
    // was connected in the meantime.
    environment.chooseCamera = []() -> CaptureDevicePointer {
        const std::optional<CameraDeviceInfo> camera = resolvePreferredOrBestCamera(getAllVideoDevices());
        return camera ? camera->device : nullptr;
    };
    return environment;
}

// Takes a pointer to the member instead of the function itself, so the callback is looked up on
// the main thread at delivery. The values are copied into the block because it runs after the
// analysis has moved on.
template<typename Callback, typename... Values>
void HeadPoseAnalyzer::report(Callback HeadPoseAnalyzer::*callback, Values... values)
{
    postToMainThread([weakSelf = weak_from_this(), callback, values...] {
        const std::shared_ptr<HeadPoseAnalyzer> self = weakSelf.lock();
        if (self && (self.get()->*callback))
            (self.get()->*callback)(values...);
    });
}

std::shared_ptr<HeadPoseAnalyzer> HeadPoseAnalyzer::create(float smoothingFactor, Environment environment)
{
    // The object must be owned by a shared_ptr for weak_from_this() to work; otherwise each queued
    // block would find no analyser and do nothing.
    return std::make_shared<HeadPoseAnalyzer>(smoothingFactor, std::move(environment));
}

// The analysis is built from m_environment, which therefore has to stay declared before
// m_analysis. A missing factory gives a null detector, which the analysis copes with, and a
// missing clock is replaced by currentMediaTime.
HeadPoseAnalyzer::HeadPoseAnalyzer(float smoothingFactor, Environment environment)
    : m_captureQueue(std::make_shared<SerialQueue>(QStringLiteral("HeadPoseTracker.CaptureQueue")))
    , m_visionQueue(std::make_shared<SerialQueue>(QStringLiteral("HeadPoseTracker.VisionQueue")))
    , m_environment(std::move(environment))
    , m_analysis(std::make_unique<HeadPoseAnalysis>(
          smoothingFactor, m_environment.makeFaceDetector ? m_environment.makeFaceDetector() : nullptr,
          m_environment.makeBodyDetector ? m_environment.makeBodyDetector() : nullptr,
          m_environment.mediaTime ? m_environment.mediaTime : std::function<double()>(currentMediaTime)))
{
    // The analysis reports on the analysis queue; the tracker hears of it on the main thread.
    m_analysis->callbacks.onDidUpdatePose = [this](const HeadPoseTrackerPose &pose) {
        // The raw this is enough here, because the analysis holding these callbacks is owned by
        // this object and called only by it.
        report(&HeadPoseAnalyzer::onDidUpdatePose, pose);
    };
    m_analysis->callbacks.onDidLoseFace = [this] { report(&HeadPoseAnalyzer::onDidLoseFace); };
    m_analysis->callbacks.onDidCalibrate = [this] { report(&HeadPoseAnalyzer::onDidCalibrate); };
    m_analysis->callbacks.onDidFailWithError = [this](const QString &message) {
        report(&HeadPoseAnalyzer::onDidFailWithError, message);
    };
    m_analysis->callbacks.onDidUpdateBodyFrame = [this](const std::optional<Vision2DDebugFrame> &frame, int generation) {
        report(&HeadPoseAnalyzer::onDidUpdateBodyFrame, frame, generation);
    };
}

// m_analysis, which a frame in progress uses, is destroyed as a member only after this body has
// run.
HeadPoseAnalyzer::~HeadPoseAnalyzer()
{
    // The session goes first: stopping it waits for a frame still being analysed.
    m_captureSession.reset();
    m_videoOutput.reset();
}


void HeadPoseAnalyzer::start()
{
    // Building and starting share one block, so no other session operation comes between them.
    // After a failed build there is no session and the start step does nothing.
    m_captureQueue->async([weakSelf = weak_from_this()] {
        if (const std::shared_ptr<HeadPoseAnalyzer> self = weakSelf.lock()) {
            self->configureSessionIfNeeded();
            self->startSessionIfNeeded();
        }
    });
}

void HeadPoseAnalyzer::stop(std::function<void()> onStopped)
{
    m_captureQueue->async([weakSelf = weak_from_this(), onStopped = std::move(onStopped)] {
        const std::shared_ptr<HeadPoseAnalyzer> self = weakSelf.lock();
        if (self && self->m_captureSession && self->m_captureSession->isRunning())
            self->m_captureSession->stopRunning();
        // Queued after stopRunning() has returned, and also when there was nothing to stop, so a
        // caller waiting for it is not left hanging.
        if (onStopped)
            postToMainThread(onStopped);
    });
}

void HeadPoseAnalyzer::resetCalibration()
{
    // Goes through the vision queue so that the baseline is cleared between two frames, not in the
    // middle of one.
    m_visionQueue->async([weakSelf = weak_from_this()] {
        if (const std::shared_ptr<HeadPoseAnalyzer> self = weakSelf.lock())
            self->m_analysis->resetCalibration();
    });
}

void HeadPoseAnalyzer::setPreferredCameraDevice(const CaptureDevicePointer &device)
{
    m_captureQueue->async([weakSelf = weak_from_this(), device] {
        const std::shared_ptr<HeadPoseAnalyzer> self = weakSelf.lock();
        if (!self)
            return;
        self->m_preferredCameraDevice = device;
        if (self->m_captureSession) {
            if (self->m_captureSession->isRunning())
                self->m_captureSession->stopRunning();
            // configureSessionIfNeeded() returns at once while a session is stored, so without
            // this the old camera would stay in use.
            self->discardSession();
        }
        self->configureSessionIfNeeded();
        self->startSessionIfNeeded();
    });
}

void HeadPoseAnalyzer::setBodyPreview(bool enabled, int generation)
{
    m_visionQueue->async([weakSelf = weak_from_this(), enabled, generation] {
        if (const std::shared_ptr<HeadPoseAnalyzer> self = weakSelf.lock())
            self->m_analysis->setBodyPreview(enabled, generation);
    });
}

std::shared_ptr<CaptureSession> HeadPoseAnalyzer::session() const
{
    std::shared_ptr<CaptureSession> session;
    // Waits for the session operations queued earlier, so the result includes a start() or camera
    // change requested just before. Capturing by reference works because the block has finished
    // before the local goes away.
    m_captureQueue->sync([&] { session = m_captureSession; });
    return session;
}

void HeadPoseAnalyzer::captureOutput(VideoDataOutput &, const VideoFrame &frame, CaptureConnection &connection)
{
    // Mirroring and rotation are read from the connection for each frame, so the analysis follows
    // what is really in effect, not what the configuration asked for.
    m_analysis->analyze(frame, {connection.isVideoMirrored(), connection.videoRotationAngle()});
}

void HeadPoseAnalyzer::startSessionIfNeeded()
{
    if (m_captureSession && !m_captureSession->isRunning())
        m_captureSession->startRunning();
}

void HeadPoseAnalyzer::discardSession()
{
    m_captureSession.reset();
    m_videoOutput.reset();
}

void HeadPoseAnalyzer::configureSessionIfNeeded()
{
    if (m_captureSession)
        return;
    auto session = std::make_shared<CaptureSession>();
    session->beginConfiguration();
    // Give up on this build: the next start() tries again and reports again.
    auto fail = [&](const QString &message) {
        // Closes the configuration opened above. The session is only a local at this point and is
        // released on return, leaving m_captureSession empty.
        session->commitConfiguration();
        report(&HeadPoseAnalyzer::onDidFailWithError, message);
    };

    CaptureDevicePointer camera = m_preferredCameraDevice;
    if (!camera && m_environment.chooseCamera)
        camera = m_environment.chooseCamera();
    if (!camera)
        return fail(localized(QStringLiteral("无法访问摄像头")));
    const bool external = camera->deviceType() == CaptureDeviceType::externalCamera;

    // A session that refuses the input or the output would run without frames and wait for a face
    // forever: that counts as a failed input.
    QString reason;
    const std::shared_ptr<CaptureDeviceInput> input = CaptureDeviceInput::make(camera, &reason);
    if (!input || !session->canAddInput(input))
        return fail(localized(QStringLiteral("摄像头输入创建失败")));
    session->addInput(input);

    const std::shared_ptr<VideoDataOutput> output = VideoDataOutput::make();
    // Analysis can take longer than the gap between frames; dropping the late ones keeps poses
    // current instead of letting a backlog grow.
    output->setAlwaysDiscardsLateVideoFrames(true);
    output->setVideoPixelFormat(VideoDataOutput::pixelFormat32BGRA);
    // Naming the vision queue here is what brings captureOutput() onto it, next to the other users
    // of the analysis state. The weak pointer avoids a cycle, as the analyser owns the output.
    output->setSampleBufferDelegate(weak_from_this(), m_visionQueue);
    if (!session->canAddOutput(output))
        return fail(localized(QStringLiteral("摄像头输入创建失败")));
    session->addOutput(output);

    if (const std::shared_ptr<CaptureConnection> connection = output->connection()) {
        // External cameras keep their own orientation; the quarter turn is meant for built-in ones
        // that support it.
        if (!external && connection->isVideoRotationAngleSupported(90))
            connection->setVideoRotationAngle(90);
        if (connection->isVideoMirroringSupported())
            connection->setVideoMirrored(true);
    }
    session->commitConfiguration();
    // Stored only after the commit, so session() cannot hand out a half-configured one.
    // onDidConfigure is reported once per build, not on a restart of an existing session.
    m_captureSession = session;
    m_videoOutput = output;
    report(&HeadPoseAnalyzer::onDidConfigure, session);
}
