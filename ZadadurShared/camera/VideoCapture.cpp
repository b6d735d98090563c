/*
 * Runs a camera session from a changed setting to delivered frames. Changes queue rebuild() on the
 * serial session queue, which stops the session, takes a snapshot of the settings, configures
 * input and output, creates a fresh FrameSubject, starts the session and posts the new publisher
 * to the main thread. Frames return through captureOutput() on the video queue, which forwards
 * them to the current subject. One mutex guards the settings and another the subject, and no
 * method here takes one while holding the other.
 */
#include "camera/VideoCapture.h"

#include "camera/FrameRateSelection.h"
#include "camera/VideoDataOutputPixelFormat.h"
#include "system/DiagnosticLine.h"
#include "threading/MainThread.h"
#include "threading/SerialQueue.h"

VideoCaptureDelegate::~VideoCaptureDelegate() = default;

std::shared_ptr<VideoCapture> VideoCapture::create(double modelFrameRate, bool startsEnabled)
{
    return std::make_shared<VideoCapture>(modelFrameRate, startsEnabled);
}

VideoCapture::VideoCapture(double modelFrameRate, bool startsEnabled)
    : m_isEnabled(startsEnabled)
    , m_modelFrameRate(modelFrameRate)
    , m_captureSession(std::make_shared<CaptureSession>())
    , m_videoCaptureQueue(std::make_shared<SerialQueue>(QStringLiteral("Video Capture Queue")))
    , m_sessionQueue(std::make_shared<SerialQueue>(QStringLiteral("Capture Session Queue")))
{
}

VideoCapture::~VideoCapture() = default;

VideoCaptureDelegate *VideoCapture::delegate() const
{
    return m_delegate.get();
}

// The value is not compared with the old one, so assigning the same delegate again also gets it a
// new publisher. While the source is disabled, the queued rebuild() returns before configuring
// anything.
void VideoCapture::setDelegate(VideoCaptureDelegate *delegate)
{
    m_delegate = delegate;
    scheduleReconfiguration();
}

double VideoCapture::modelFrameRate() const
{
    std::lock_guard lock(m_settingsMutex);
    return m_modelFrameRate;
}

void VideoCapture::setModelFrameRate(double modelFrameRate)
{
    bool rebuilds = false;
    {
        std::lock_guard lock(m_settingsMutex);
        if (m_modelFrameRate == modelFrameRate)
            return;
        m_modelFrameRate = modelFrameRate;
        // Read under the same lock as the write, so the decision matches the stored rate; the
        // scheduling itself happens after the lock is released.
        rebuilds = m_isEnabled;
    }
    if (rebuilds)
        scheduleReconfiguration();
}

bool VideoCapture::isEnabled() const
{
    std::lock_guard lock(m_settingsMutex);
    return m_isEnabled;
}

void VideoCapture::setEnabled(bool enabled)
{
    {
        std::lock_guard lock(m_settingsMutex);
        if (m_isEnabled == enabled)
            return;
        m_isEnabled = enabled;
    }
    if (enabled)
        scheduleReconfiguration();
    else
        stopSession();
}

CaptureDevicePointer VideoCapture::preferredCameraDevice() const
{
    std::lock_guard lock(m_settingsMutex);
    return m_preferredCameraDevice;
}

// Cameras are compared by identifier, with no camera as an empty optional: none to none does
// nothing, none to a camera rebuilds. Another object with the same identifier is not stored, so
// the earlier pointer stays.
void VideoCapture::setPreferredCameraDevice(const CaptureDevicePointer &device)
{
    {
        std::lock_guard lock(m_settingsMutex);
        const std::optional<QString> current =
            m_preferredCameraDevice ? std::optional(m_preferredCameraDevice->uniqueID()) : std::nullopt;
        const std::optional<QString> next = device ? std::optional(device->uniqueID()) : std::nullopt;
        if (current == next)
            return;
        m_preferredCameraDevice = device;
    }
    scheduleReconfiguration();
}

bool VideoCapture::usesFrontCamera() const
{
    const CaptureDevicePointer preferred = preferredCameraDevice();
    const CaptureDevicePosition position = preferred ? preferred->position() : cameraPosition();
    return position == CaptureDevicePosition::front;
}

ImagePropertyOrientation VideoCapture::visionImageOrientation() const
{
    return ImagePropertyOrientation::up;
}

bool VideoCapture::visionInputIsMirrored() const
{
    return false;
}

std::unique_ptr<VideoPreviewLayer> VideoCapture::makePreviewLayer(VideoGravity videoGravity) const
{
    return std::make_unique<VideoPreviewLayer>(m_captureSession, videoGravity);
}

// Uses weak_from_this().lock() because shared_from_this() would throw for an object that no shared
// pointer owns.
void VideoCapture::stopSession()
{
    const std::shared_ptr<VideoCapture> self = weak_from_this().lock();
    if (!self) {
        qWarning("VideoCapture: not owned by a std::shared_ptr; the session is never stopped");
        return;
    }
    // The running state is checked inside the step, not when it is queued, so it reflects the
    // rebuilds and stops queued earlier.
    m_sessionQueue->async([self] {
        if (self->m_captureSession->isRunning())
            self->m_captureSession->stopRunning();
    });
}

// Relies on the session queue running its steps in order: after stopSession(), an action passed
// here is posted to the main thread only when that stop has finished. The lambda is mutable so
// that the action can be moved out of its capture.
void VideoCapture::performAfterPendingSessionOperations(std::function<void()> action)
{
    // Captures nothing of the source: the step must run even if the source is gone by then.
    m_sessionQueue->async([action = std::move(action)]() mutable { postToMainThread(std::move(action)); });
}

double VideoCapture::rotationAngle(CameraOrientation orientation)
{
    switch (orientation) {
    case CameraOrientation::portrait:
        return 90;
    case CameraOrientation::portraitUpsideDown:
        return 270;
    case CameraOrientation::landscapeLeft:
        return 180;
    case CameraOrientation::landscapeRight:
        return 0;
    }
    // Reached only for a value outside the enumeration; it gives the same angle as portrait.
    return 90;
}

// The subject is copied under the lock and used after it is released. The copy keeps it alive if a
// rebuild replaces it meanwhile, and a slow subscriber does not hold up that rebuild.
void VideoCapture::captureOutput(VideoDataOutput &output, const VideoFrame &frame, CaptureConnection &)
{
    std::shared_ptr<FrameSubject> subject;
    {
        std::lock_guard lock(m_publisherMutex);
        subject = m_framePublisher;
    }
    // Without subscribers the frame is declined at the output instead of being sent to nobody. If
    // the last subscriber leaves between the check and send(), the subject simply drops the frame.
    if (subject && subject->hasSubscribers())
        subject->send(frame);
    else
        output.declineCurrentFrame();
}

// Requests are not merged: two quick changes queue two rebuilds, and the first may already see
// both new settings. The weak pointer is locked when the step runs, which keeps the source alive
// for the length of that rebuild.
void VideoCapture::scheduleReconfiguration()
{
    std::weak_ptr<VideoCapture> weakSelf = weak_from_this();
    if (weakSelf.expired()) {
        qWarning("VideoCapture: not owned by a std::shared_ptr; the session is never configured");
        return;
    }
    m_sessionQueue->async([weakSelf] {
        if (const std::shared_ptr<VideoCapture> self = weakSelf.lock())
            self->rebuild();
    });
}

void VideoCapture::rebuild()
{
    // Comes before the enabled check, so a rebuild of a disabled source still leaves the session
    // stopped.
    if (m_captureSession->isRunning())
        m_captureSession->stopRunning();

    bool enabled = false;
    double frameRate = 0;
    CaptureDevicePointer preferred;
    {
        // Copies the settings together so that the rebuild works with one consistent set, and the
        // lock is not held during the device work that follows.
        std::lock_guard lock(m_settingsMutex);
        enabled = m_isEnabled;
        frameRate = m_modelFrameRate;
        preferred = m_preferredCameraDevice;
    }
    if (!enabled)
        return;

    // On failure the session stays stopped, the previous subject stays in place and the delegate
    // is not called.
    if (!configureCaptureSession(preferred, frameRate)) {
        printDiagnosticLine(QStringLiteral("[VideoCapture] configureCaptureSession failed — no frames will be produced (device: %1)")
                                .arg(preferred ? preferred->localizedName() : QStringLiteral("none")));
        return;
    }

    FramePublisher publisher;
    {
        std::lock_guard lock(m_publisherMutex);
        // The subject is not null here, because a successful configureCaptureSession() has just
        // created it.
        publisher = m_framePublisher->eraseToAnyPublisher();
    }
    m_captureSession->startRunning();

    // The delegate is looked up when this runs on the main thread, so one assigned in the meantime
    // gets the call. The session is already running by then; frames that arrive before anyone
    // subscribes are declined in captureOutput().
    postToMainThread([weakSelf = weak_from_this(), publisher] {
        const std::shared_ptr<VideoCapture> self = weakSelf.lock();
        if (!self)
            return;
        if (VideoCaptureDelegate *delegate = self->delegate())
            delegate->videoCapture(*self, publisher);
    });
}

// Each beginConfiguration() must be matched by a commitConfiguration(), so the failure path
// commits as well.
bool VideoCapture::configureCaptureSession(const CaptureDevicePointer &preferred, double frameRate)
{
    m_captureSession->beginConfiguration();
    // May be null when there is no camera or it cannot be set up; configureCaptureConnection()
    // rejects that, so those cases share the failure path below.
    const std::shared_ptr<CaptureDeviceInput> input =
        preferred ? makeCaptureInput(preferred, frameRate) : makeCaptureInput(cameraPosition(), frameRate);
    const std::shared_ptr<VideoDataOutput> output = makeVideoDataOutput(VideoDataOutput::pixelFormat32BGRA);
    const bool frontCamera = (preferred ? preferred->position() : cameraPosition()) == CaptureDevicePosition::front;

    if (!configureCaptureConnection(input, output, frontCamera)) {
        printDiagnosticLine(QStringLiteral("[VideoCapture] configureCaptureConnection failed (input: %1, device: %2)")
                                .arg(input ? QStringLiteral("true") : QStringLiteral("false"),
                                     preferred ? preferred->localizedName() : QStringLiteral("position-based")));
        m_captureSession->commitConfiguration();
        return false;
    }
    m_captureSession->commitConfiguration();
    {
        // Done only after the connection succeeded, so a failed attempt does not replace the
        // subject. The lock is needed because captureOutput() may be reading the pointer on the
        // video queue.
        std::lock_guard lock(m_publisherMutex);
        m_framePublisher = FrameSubject::make(); // the previous publisher receives nothing from now on
    }
    // Aliasing the owner's control block: the output holds the source weakly.
    const std::shared_ptr<VideoDataOutputSampleBufferDelegate> sampleDelegate(
        shared_from_this(), static_cast<VideoDataOutputSampleBufferDelegate *>(this));
    // The delegate is set while the session is still stopped, since rebuild() starts it only after
    // this method returns. Frames are then delivered on the video queue, apart from the session
    // work.
    output->setSampleBufferDelegate(sampleDelegate, m_videoCaptureQueue);
    return true;
}

bool VideoCapture::configureCaptureConnection(const std::shared_ptr<CaptureDeviceInput> &input,
                                              const std::shared_ptr<VideoDataOutput> &output, bool frontCamera)
{
    // Checked before anything is removed, so a missing input leaves the session's present inputs
    // and outputs attached.
    if (!input || !output)
        return false;
    // The old inputs and outputs go first, so the checks below judge the new ones against an
    // emptied session. A failure after this point does not bring the old ones back.
    for (const auto &old : m_captureSession->inputs())
        m_captureSession->removeInput(old);
    for (const auto &old : m_captureSession->outputs())
        m_captureSession->removeOutput(old);
    if (!m_captureSession->canAddInput(input)) {
        printDiagnosticLine(QStringLiteral("The camera input isn't compatible with the capture session."));
        return false;
    }
    if (!m_captureSession->canAddOutput(output)) {
        printDiagnosticLine(QStringLiteral("The video output isn't compatible with the capture session."));
        return false;
    }
    m_captureSession->addInput(input);
    m_captureSession->addOutput(output);

    // Asked for only once input and output have both been added to the session. If it is missing,
    // the new pair stays attached until a later rebuild removes it.
    const std::shared_ptr<CaptureConnection> connection = output->connection();
    if (!connection) {
        printDiagnosticLine(QStringLiteral("[VideoCapture] video data output has no video connection"));
        return false;
    }
    const double angle = rotationAngle(m_cameraOrientation);
    // Rotation and mirroring are optional: a connection that supports neither is left as it is and
    // the setup still succeeds.
    if (connection->isVideoRotationAngleSupported(angle))
        connection->setVideoRotationAngle(angle);
    if (connection->isVideoMirroringSupported())
        connection->setVideoMirrored(frontCamera);
    output->setAlwaysDiscardsLateVideoFrames(true);
    return true;
}

std::shared_ptr<CaptureDeviceInput> VideoCapture::makeCaptureInput(const CaptureDevicePointer &device, double frameRate)
{
    if (!configureFrameRate(*device, frameRate)) {
        // An external camera may go on at its own rate when no rate can be set, whereas another
        // camera is given up. The reason has already been printed by configureFrameRate(); this
        // line tells which way it went.
        if (device->deviceType() == CaptureDeviceType::externalCamera) {
            printDiagnosticLine(QStringLiteral("[Camera] Frame rate configuration failed for external camera '%1' — proceeding with device defaults")
                                    .arg(device->localizedName()));
        } else {
            printDiagnosticLine(QStringLiteral("[Camera] Frame rate configuration failed for '%1'").arg(device->localizedName()));
            return nullptr;
        }
    }
    QString error;
    std::shared_ptr<CaptureDeviceInput> input = CaptureDeviceInput::make(device, &error);
    if (!input) {
        printDiagnosticLine(QStringLiteral("[Camera] Unable to create an input from the camera '%1': %2")
                                .arg(device->localizedName(), error));
    }
    return input;
}

// Used when no camera is preferred. It looks only for a built-in wide-angle camera, so a failed
// frame-rate setup always ends in null here. A missing camera prints nothing itself; the caller
// reports it as "input: false".
std::shared_ptr<CaptureDeviceInput> VideoCapture::makeCaptureInput(CaptureDevicePosition position, double frameRate)
{
    const CaptureDevicePointer device = CaptureDevice::defaultDevice(CaptureDeviceType::builtInWideAngleCamera, position);
    if (!device)
        return nullptr;
    if (!configureFrameRate(*device, frameRate))
        return nullptr;
    QString error;
    std::shared_ptr<CaptureDeviceInput> input = CaptureDeviceInput::make(device, &error);
    if (!input)
        printDiagnosticLine(QStringLiteral("Unable to create an input from the camera: %1").arg(error));
    return input;
}
