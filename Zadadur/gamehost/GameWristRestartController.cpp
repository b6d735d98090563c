/*
 * Runs one camera input at a time and turns its frames into dwell progress, publishing each piece
 * of state by storing it and then emitting its signal. start() creates the input and a watchdog
 * timer; frames then reach handleFrame() and errors handleInputError(). stop() is the shared way
 * out: configure() and disable() both begin with it, and a full dwell ends in disable() before the
 * owner's callback runs.
 */
#include "gamehost/GameWristRestartController.h"

#include "monitoring/CameraPreviewSource.h"
#include "system/MediaClock.h"

GameWristRestartController::GameWristRestartController(DetectionMode detectionMode, bool reversesCursorHorizontally,
                                                       InputFactory inputFactory, Authorization authorization,
                                                       Clock clock, QObject *parent)
    : QObject(parent)
    , m_inputFactory(std::move(inputFactory))
    , m_authorization(std::move(authorization))
    , m_clock(std::move(clock))
    , m_reversesCursorHorizontally(reversesCursorHorizontally)
    , m_previewSource(new CameraPreviewSource(this))
{
    // The defaults are filled in here so that later code can call all three functions without
    // checking them.
    if (!m_inputFactory) {
        m_inputFactory = [detectionMode]() -> std::shared_ptr<GameRestartCameraInput> {
            return std::make_shared<VisionWristRestartInput>(detectionMode);
        };
    }
    if (!m_authorization)
        m_authorization = [] { return CameraAuthorization::status(); };
    if (!m_clock)
        m_clock = currentMediaTime;
}

GameWristRestartController::~GameWristRestartController()
{
    // A released controller must not leave its camera on.
    if (m_input) {
        // The QPointer in the callbacks is still set while this destructor runs, so they are
        // removed before stop() can cause another call.
        m_input->onFrame = nullptr;
        m_input->onError = nullptr;
        m_input->stop();
    }
}

void GameWristRestartController::configure(bool isEnabled, const CaptureDevicePointer &camera)
{
    stop();
    // The flag is false while the camera is exchanged, so a listener that calls start() on this
    // signal cannot open the old camera.
    publishEnabled(false);
    m_camera = camera;
    publishEnabled(isEnabled);
}

void GameWristRestartController::start(std::function<void()> onRestart)
{
    // Authorization is asked last, only for an enabled and idle controller.
    if (!m_isEnabled || m_isRunning || m_authorization() != CameraAuthorizationStatus::authorized)
        return;
    m_onRestart = std::move(onRestart);
    m_isRunning = true;
    // Running flag and generation are set before the input starts, so its first frame is already
    // accepted. If this start is 3 and a stop makes it 4, a late frame that carries 3 is dropped.
    const int64_t generation = ++m_generation;

    m_input = m_inputFactory();
    const QPointer<GameWristRestartController> self(this);
    m_input->onFrame = [self, generation](const std::optional<Vision2DDebugFrame> &frame) {
        if (self && self->m_generation == generation)
            self->handleFrame(frame, self->m_clock());
    };
    m_input->onError = [self, generation](const QString &message) {
        if (self && self->m_generation == generation)
            self->handleInputError(message);
    };
    m_input->start(m_camera);
    publishCaptureSession(m_input->captureSession());

    m_watchdog = new QTimer(this);
    m_watchdog->setInterval(watchdogIntervalMilliseconds);
    connect(m_watchdog, &QTimer::timeout, this, &GameWristRestartController::watchdogTick);
    m_watchdog->start();
}

void GameWristRestartController::start(const QJSValue &onRestart)
{
    // A value that is not a function is accepted; a full dwell then only disables the controller.
    start([onRestart]() mutable {
        if (onRestart.isCallable())
            onRestart.call();
    });
}

void GameWristRestartController::stop()
{
    ++m_generation;
    m_isRunning = false;
    if (m_watchdog) {
        m_watchdog->stop();
        // Deleted later, because a listener may call stop() from within this timer's own timeout.
        m_watchdog->deleteLater();
        m_watchdog = nullptr;
    }
    // m_input is emptied before the input is stopped, so a nested stop() finds nothing to stop,
    // while the local pointer keeps the input alive.
    if (const std::shared_ptr<GameRestartCameraInput> input = std::exchange(m_input, nullptr)) {
        input->onFrame = nullptr;
        input->onError = nullptr;
        input->stop();
    }
    publishCaptureSession(nullptr);
    publishLatestFrame(std::nullopt);
    m_lastFrameTime.reset();
    publishCameraError(std::nullopt);
    m_onRestart = nullptr;
    // A fresh value rather than reset(), which would keep the trigger flag and block the dwell of
    // the next start.
    publishDwell(GameWristDwell());
}

void GameWristRestartController::disable()
{
    stop();
    publishEnabled(false);
    m_camera.reset();
}

void GameWristRestartController::updateTarget(const QRectF &target, const QSizeF &surfaceSize)
{
    // A repeated call with the same geometry must not restart a dwell in progress.
    if (target == m_target && surfaceSize == m_surface)
        return;
    m_target = target;
    emit targetChanged();
    m_surface = surfaceSize;
    GameWristDwell dwell = m_dwell;
    dwell.reset();
    publishDwell(dwell);
}

void GameWristRestartController::watchdogTick()
{
    if (!m_isRunning)
        return;
    const double now = m_clock();
    GameWristDwell candidate = m_dwell;
    // After a last frame at 20.00, a tick at 20.20 changes nothing and one at 20.30 clears the
    // dwell.
    if (m_dwell.lastFrameTime && now - *m_dwell.lastFrameTime > staleFrameSeconds)
        candidate.reset();
    // Without cursors progress is already 0, so comparing the cursors is enough and idle ticks
    // emit nothing.
    if (candidate.cursors != m_dwell.cursors)
        publishDwell(candidate);
    // Measured separately, because a reset dwell has no last frame time while the published frame
    // may still be there.
    if (m_lastFrameTime && now - *m_lastFrameTime > staleFrameSeconds && m_latestFrame)
        publishLatestFrame(std::nullopt);
}

GameWristDwell::Cursors GameWristRestartController::orientedCursors(GameWristDwell::Cursors cursors) const
{
    if (m_reversesCursorHorizontally) {
        // A cursor at x 0.2 moves to 0.8.
        for (auto &[wrist, point] : cursors)
            point.setX(1 - point.x());
    }
    return cursors;
}

void GameWristRestartController::handleFrame(const std::optional<Vision2DDebugFrame> &frame, double time)
{
    if (!m_isRunning)
        return;
    // An empty frame counts as a sign of life for the watchdog too, though it has no cursors and
    // so ends both wrists' dwells.
    m_lastFrameTime = time;
    publishLatestFrame(frame);
    publishCameraError(std::nullopt);
    GameWristDwell dwell = m_dwell;
    dwell.update(orientedCursors(GameWristDwell::cursorsFrom(frame)), m_target, m_surface, time);
    publishDwell(dwell);
    // Reads the published dwell, not the local copy: if a listener of dwellChanged stopped the
    // controller, the flag is cleared and no restart follows.
    if (m_dwell.didTrigger) {
        // Copied first, because disable() clears m_onRestart. Disabling comes before the call so
        // that the callback may configure the controller again without having that undone.
        const std::function<void()> onRestart = m_onRestart;
        disable();
        if (onRestart)
            onRestart();
    }
}

void GameWristRestartController::handleInputError(const QString &message)
{
    // The input keeps running after an error; the next frame clears the message and begins a new
    // dwell.
    GameWristDwell dwell = m_dwell;
    dwell.reset();
    publishDwell(dwell);
    publishLatestFrame(std::nullopt);
    publishCameraError(message);
}

QVariantMap GameWristRestartController::cursorsMap() const
{
    QVariantMap result;
    for (const auto &[wrist, point] : m_dwell.cursors)
        result.insert(GameWristDwell::rawValue(wrist), point);
    return result;
}

QVariant GameWristRestartController::latestFrameVariant() const
{
    return m_latestFrame ? QVariant::fromValue(*m_latestFrame) : QVariant();
}

void GameWristRestartController::publishEnabled(bool enabled)
{
    // Emits even when the value is unchanged, as the other publish methods do.
    m_isEnabled = enabled;
    emit isEnabledChanged();
}

void GameWristRestartController::publishDwell(const GameWristDwell &dwell)
{
    m_dwell = dwell;
    emit dwellChanged();
}

void GameWristRestartController::publishCaptureSession(std::shared_ptr<CaptureSession> session)
{
    m_captureSession = std::move(session);
    // The preview source is updated before the signal, so listeners find both on the same session.
    m_previewSource->setSession(m_captureSession);
    emit captureSessionChanged();
}

void GameWristRestartController::publishLatestFrame(std::optional<Vision2DDebugFrame> frame)
{
    m_latestFrame = std::move(frame);
    emit latestFrameChanged();
}

void GameWristRestartController::publishCameraError(std::optional<QString> message)
{
    m_cameraError = std::move(message);
    emit cameraErrorChanged();
}
