#pragma once
// The native side of the 2D skeleton diagnostics page ("Vision2DDebug/vision2d-debug.html", handler
// "vision2DDebugHost", protocol version 1): loads the page on demand, accepts it after a valid "ready",
// sends skeleton frames one call at a time (the newest update replacing any still waiting), passes on
// the label option and reports every failure as a text through onError. It never waits or times out:
// it stays loading until the page posts "ready" or "error".
//
// makeVision2DFramePayload() turns one frame, and optionally the ski classifier's read-out, into the JSON
// object the page draws: joints exactly as the chain delivered them (normalized, origin lower left,
// neither turned nor mirrored; "isMirrored" tells the page to mirror), non-finite values left out.
//
// Calls cut off by the render process's death may never complete, so every attach() starts a new epoch:
// it clears isFrameInFlight and completions of calls made before it are ignored.
//
// Main thread only. The bridge owns its page host (the real GameWebView, or a test's fake).
#include "gamehost/GameWebPageHosting.h"
#include "gamehost/GameWebView.h"
#include "pose/Vision2DDebugFrame.h"
#include "ski/SkiBody2DActionClassifier.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

QJsonObject makeVision2DFramePayload(const Vision2DDebugFrame &frame,
                                     const std::optional<SkiBody2DControlDiagnostics> &diagnostics = std::nullopt);

class Vision2DDebugWebBridge : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The 2D diagnostics model makes its bridge")
    // The view the screen embeds (GameWebSurface's host); null with a test's host.
    Q_PROPERTY(GameWebView *hostView READ hostView CONSTANT)

public:
    struct State
    {
        enum class Kind { idle, loading, ready, failed };
        Kind kind = Kind::idle;
        QString failure; // the text shown to the user, for failed

        static State idle() { return {}; }
        static State loading() { return {Kind::loading, {}}; }
        static State ready() { return {Kind::ready, {}}; }
        static State failed(QString text) { return {Kind::failed, std::move(text)}; }
        bool operator==(const State &) const = default;
    };

    // The page calls, each the body of a function of one parameter, "argument".
    static inline const QString setDisplayScript = QStringLiteral("return window.vision2DDebug.setDisplay(argument);");
    static inline const QString updateFrameScript = QStringLiteral("return window.vision2DDebug.updateFrame(argument);");
    static inline const QString clearFrameScript = QStringLiteral("return window.vision2DDebug.clearFrame();");

    // Over a GameWebView of the program's GameWeb folder with the 2D diagnostics configuration.
    explicit Vision2DDebugWebBridge(QObject *parent = nullptr);
    // Over any host (tests); the host should carry the 2D diagnostics configuration.
    explicit Vision2DDebugWebBridge(std::unique_ptr<GameWebPageHosting> host, QObject *parent = nullptr);
    ~Vision2DDebugWebBridge() override;

    GameWebView *hostView() const;
    GameWebPageHosting &host() const { return *m_host; }

    const State &state() const { return m_state; }
    bool isFrameInFlight() const { return m_isFrameInFlight; }
    bool hasPendingFrame() const { return m_pendingFrame.has_value(); }
    bool showLabels() const { return m_showLabels; }
    bool isTornDown() const { return m_isTornDown; }

    // Receives every failure text.
    std::function<void(const QString &text)> onError;

    // Registers for the page's messages and loads it; nothing while loading or ready.
    Q_INVOKABLE void attach();
    Q_INVOKABLE void setDisplay(bool showLabels);
    // Replaces whatever waits with this payload, or with a clear when there is none, and sends it when allowed.
    void updateFrame(const std::optional<QJsonObject> &payload);
    void flushPendingFrame();
    Q_INVOKABLE void tearDown();

    // The script-message entry point.
    void handlePageMessage(const GameWebScriptMessage &message);
    // What the host view's callbacks run (installed by attach() on a GameWebView).
    void handleNavigationFailure(const QString &error);
    void handleWebContentTerminated();

private:
    struct Clear
    {
    };
    using PendingFrame = std::variant<QJsonObject, Clear>;

    void fail(const QString &text);
    void report(const QString &text);
    void handleReady(const QJsonObject &body);

    std::unique_ptr<GameWebPageHosting> m_host;
    State m_state;
    std::optional<PendingFrame> m_pendingFrame;
    bool m_isFrameInFlight = false;
    bool m_showLabels = true;
    bool m_isTornDown = false;
    // Raised by every attach(): completions of calls of an earlier epoch are ignored.
    quint64 m_epoch = 0;
};
