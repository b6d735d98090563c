#pragma once
// The engine of the raise-your-wrist restart that a game's view model owns. The owner enables it with a
// camera (configure); the restart overlay starts it while the restart is shown in an active window and
// stops it otherwise. While running, a camera input of its own delivers frames, each frame's wrists
// become cursors on the restart surface, and the dwell advances against the restart button's rectangle
// (updateTarget); a full dwell disables the controller and calls onRestart once, so the owner has to
// configure it again to arm the next restart. A watchdog clears cursors and frame of a stalled camera.
//
// Stale callbacks are dropped by generation: every start and stop raises it, and input callbacks carry
// the value of their start. Destroying the controller stops a running input.
//
// Main thread only. Times come from the injected clock (the media clock by default).
#include "camera/CameraAuthorization.h"
#include "camera/CaptureDevice.h"
#include "gamehost/GameRestartCameraInput.h"
#include "gamehost/GameWristDwell.h"
#include "monitoring/CameraPreviewSource.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class CaptureSession;

class GameWristRestartController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A game's view model owns its restart controller.")
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY isEnabledChanged)
    // The dwell, as the overlay draws it.
    Q_PROPERTY(double progress READ progress NOTIFY dwellChanged)
    // "left" / "right" → unit point, only for wrists that have a cursor.
    Q_PROPERTY(QVariantMap cursors READ cursorsMap NOTIFY dwellChanged)
    Q_PROPERTY(QRectF target READ target NOTIFY targetChanged)
    Q_PROPERTY(bool hasCaptureSession READ hasCaptureSession NOTIFY captureSessionChanged)
    // Shows the running input's camera; holds nothing while no session is published.
    Q_PROPERTY(CameraPreviewSource *previewSource READ previewSource CONSTANT)
    // The last frame (a Vision2DDebugFrame) for the camera card's skeleton; undefined when absent.
    Q_PROPERTY(QVariant latestFrame READ latestFrameVariant NOTIFY latestFrameChanged)
    Q_PROPERTY(bool hasLatestFrame READ hasLatestFrame NOTIFY latestFrameChanged)
    Q_PROPERTY(bool hasCameraError READ hasCameraError NOTIFY cameraErrorChanged)
    Q_PROPERTY(QString cameraError READ cameraErrorText NOTIFY cameraErrorChanged)

public:
    using DetectionMode = Vision2DDebugProcessingChain::DetectionMode;
    using InputFactory = std::function<std::shared_ptr<GameRestartCameraInput>()>;
    using Authorization = std::function<CameraAuthorizationStatus()>;
    using Clock = std::function<double()>;

    static constexpr int watchdogIntervalMilliseconds = 50;
    static constexpr double staleFrameSeconds = 0.25;

    // Without a factory each start makes a VisionWristRestartInput in the given mode; without an
    // authorization the system's camera status is asked; without a clock the media clock is read.
    GameWristRestartController(DetectionMode detectionMode, bool reversesCursorHorizontally,
                               InputFactory inputFactory = {}, Authorization authorization = {}, Clock clock = {},
                               QObject *parent = nullptr);
    ~GameWristRestartController() override;

    // Stops, then stores the camera (none: the default camera) and publishes the flag.
    void configure(bool isEnabled, const CaptureDevicePointer &camera);
    // Starts an input when enabled, idle and authorized; otherwise nothing happens at all.
    void start(std::function<void()> onRestart);
    // The overlay's form: onRestart is a function of the page's QML.
    Q_INVOKABLE void start(const QJSValue &onRestart);
    // Stops everything and clears all published state. Safe in any state.
    Q_INVOKABLE void stop();
    // Stops, publishes isEnabled false and drops the camera.
    Q_INVOKABLE void disable();
    // The restart button in surface points and the surface's size; a change restarts the dwell.
    Q_INVOKABLE void updateTarget(const QRectF &target, const QSizeF &surfaceSize);
    // The watchdog's step: a camera silent for more than 0.25 s loses its cursors, progress and frame.
    void watchdogTick();

    bool isEnabled() const { return m_isEnabled; }
    const GameWristDwell &dwell() const { return m_dwell; }
    QRectF target() const { return m_target; }
    QSizeF surface() const { return m_surface; }
    std::shared_ptr<CaptureSession> captureSession() const { return m_captureSession; }
    const std::optional<Vision2DDebugFrame> &latestFrame() const { return m_latestFrame; }
    const std::optional<QString> &cameraError() const { return m_cameraError; }
    bool isRunning() const { return m_isRunning; }
    CaptureDevicePointer camera() const { return m_camera; }
    int64_t generation() const { return m_generation; }
    bool reversesCursorHorizontally() const { return m_reversesCursorHorizontally; }

    double progress() const { return m_dwell.progress; }
    QVariantMap cursorsMap() const;
    bool hasCaptureSession() const { return bool(m_captureSession); }
    CameraPreviewSource *previewSource() const { return m_previewSource; }
    QVariant latestFrameVariant() const;
    bool hasLatestFrame() const { return m_latestFrame.has_value(); }
    bool hasCameraError() const { return m_cameraError.has_value(); }
    QString cameraErrorText() const { return m_cameraError.value_or(QString()); }

    // Mirrors cursors left-right when asked to at construction.
    GameWristDwell::Cursors orientedCursors(GameWristDwell::Cursors cursors) const;

signals:
    void isEnabledChanged();
    void dwellChanged();
    void targetChanged();
    void captureSessionChanged();
    void latestFrameChanged();
    void cameraErrorChanged();

private:
    void handleFrame(const std::optional<Vision2DDebugFrame> &frame, double time);
    void handleInputError(const QString &message);
    void publishEnabled(bool enabled);
    void publishDwell(const GameWristDwell &dwell);
    void publishCaptureSession(std::shared_ptr<CaptureSession> session);
    void publishLatestFrame(std::optional<Vision2DDebugFrame> frame);
    void publishCameraError(std::optional<QString> message);

    bool m_isEnabled = false;
    GameWristDwell m_dwell;
    QRectF m_target;
    std::shared_ptr<CaptureSession> m_captureSession;
    std::optional<Vision2DDebugFrame> m_latestFrame;
    std::optional<QString> m_cameraError;
    QSizeF m_surface{0, 0};
    bool m_isRunning = false;
    CaptureDevicePointer m_camera;
    std::shared_ptr<GameRestartCameraInput> m_input;
    QTimer *m_watchdog = nullptr;
    std::function<void()> m_onRestart;
    int64_t m_generation = 0;
    std::optional<double> m_lastFrameTime;
    InputFactory m_inputFactory;
    Authorization m_authorization;
    Clock m_clock;
    const bool m_reversesCursorHorizontally;
    CameraPreviewSource *m_previewSource = nullptr;
};
