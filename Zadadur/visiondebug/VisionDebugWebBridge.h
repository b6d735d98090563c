#pragma once
// The native side of a skeleton diagnostics page (the 2D and the 3D one differ only in what
// Configuration holds): loads the page on demand, accepts it after a valid "ready", sends frame payloads
// one call at a time (the newest update replacing any still waiting), passes on the display options and
// further commands, and reports every failure as a text through onError. It never waits or times out:
// it stays loading until the page posts "ready" or "error".
//
// Page messages count only with a numeric "protocolVersion" whose integer part is the page
// configuration's; native calls carry none.
//
// Calls cut off by the render process's death may never complete, so every attach() starts a new epoch:
// it clears isFrameInFlight and completions of calls made before it are ignored.
//
// Main thread only. The bridge owns its page host (the real GameWebView, or a test's fake).
#include "gamehost/GameWebPageHosting.h"
#include "gamehost/GameWebView.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class VisionDebugWebBridge : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // The view the screen embeds (GameWebSurface's host); null with a test's host.
    Q_PROPERTY(GameWebView *hostView READ hostView CONSTANT)

public:
    // What makes one page's bridge. Texts are lookup keys; the formats take their detail as "%@".
    struct Configuration
    {
        const GameWebViewConfiguration *page = nullptr;
        // The page's own "ready" values.
        QString pageName;
        QString renderer;
        // The page calls, each the body of a function of one parameter, "argument".
        QString setDisplayScript;
        QString updateFrameScript;
        QString clearFrameScript;
        // The display options before any are set; sent on every accepted "ready".
        QJsonObject initialDisplayOptions;
        QString missingResourceFormat; // the page file cannot be loaded
        QString loadFailedFormat;      // navigation failure
        QString terminatedText;        // the render process ended
        QString unconfirmedText;       // a "ready" that does not confirm the page
        QString pageErrorFormat;       // "%@" stage, "%@" message
        QString displayFailedFormat;
        QString frameFailedFormat;
    };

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

    // Over a GameWebView of the program's GameWeb folder with the configuration's page.
    VisionDebugWebBridge(Configuration configuration, QObject *parent);
    // Over any host (tests); the host should carry the configuration's page.
    VisionDebugWebBridge(Configuration configuration, std::unique_ptr<GameWebPageHosting> host, QObject *parent);
    ~VisionDebugWebBridge() override;

    const Configuration &bridgeConfiguration() const { return m_configuration; }
    GameWebView *hostView() const;
    GameWebPageHosting &host() const { return *m_host; }

    const State &state() const { return m_state; }
    bool isFrameInFlight() const { return m_isFrameInFlight; }
    bool hasPendingFrame() const { return m_pendingFrame.has_value(); }
    const QJsonObject &displayOptions() const { return m_displayOptions; }
    bool isTornDown() const { return m_isTornDown; }

    // Receives every failure text.
    std::function<void(const QString &text)> onError;

    // Registers for the page's messages and loads it; nothing while loading or ready.
    Q_INVOKABLE void attach();
    // Stores the options whatever the state; sends them while ready.
    void setDisplayOptions(const QJsonObject &options);
    // Replaces whatever waits with this payload, or with a clear when there is none, and sends it when allowed.
    void sendFrame(const std::optional<QJsonObject> &payload);
    Q_INVOKABLE void clearFrame() { sendFrame(std::nullopt); }
    void flushPendingFrame();
    Q_INVOKABLE void tearDown();

    // The script-message entry point.
    void handlePageMessage(const GameWebScriptMessage &message);
    // What the host view's callbacks run (installed by attach() on a GameWebView).
    void handleNavigationFailure(const QString &error);
    void handleWebContentTerminated();

protected:
    // A call outside the frame queue, sent only while ready; a failure reports the format with the error.
    void callWhileReady(const QString &script, const QJsonValue &argument, const QString &failureFormat);

private:
    struct Clear
    {
    };
    using PendingFrame = std::variant<QJsonObject, Clear>;

    void fail(const QString &text);
    void report(const QString &text);
    void handleReady(const QJsonObject &body);

    const Configuration m_configuration;
    std::unique_ptr<GameWebPageHosting> m_host;
    State m_state;
    std::optional<PendingFrame> m_pendingFrame;
    bool m_isFrameInFlight = false;
    QJsonObject m_displayOptions;
    bool m_isTornDown = false;
    // Raised by every attach(): completions of calls of an earlier epoch are ignored.
    quint64 m_epoch = 0;
};
