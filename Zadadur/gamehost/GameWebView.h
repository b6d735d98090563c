#pragma once
// The host of one page of the GameWeb folder, locked down for one job: it shows that page through the
// read-only game scheme on a profile of its own that keeps nothing on disk, opens no window, downloads
// nothing, follows no link out of the folder, grants no camera, microphone or other feature, shows no
// context menu and does not zoom.
//
// Qt 6.4's web view is reachable only from QML, so the work is split: this object owns the
// configuration, the resource loader, the profile with the scheme handler, the channel and its one
// endpoint, the injected scripts, every policy decision, the trust rule and the host calls;
// gamehost/GameWebSurface.qml (a WebEngineView) binds them, forwards the view's signals here and runs
// the scripts asked for by scriptRequested (runJavaScript exists only there). After tearDown() the
// policies stay in force (they are the surface's handlers), but no failure, process end or call reply
// is reported any more, until a page is loaded again.
//
// The surface holds what its web view uses (profile, channel) through a GameWebSurfaceLink: a host
// that goes while its surface still stands (the surface's own deletion is often deferred, the host's
// release may come first) hands them to the link, so they end after the view that uses them and the
// surface's bindings never see them go. From then on the surface refuses every navigation and reports
// to no one.
//
// Main thread only.
#include "gamehost/GameWebPageHosting.h"
#include "gamehost/GameWebReadability.h"

#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <QtWebChannel/qqmlwebchannel.h>
#include <QtWebEngineQuick/qquickwebengineprofile.h>
#include <memory>

class GameWebChannelEndpoint;
class GameWebSchemeHandler;
class GameWebSurfaceLink;

class GameWebView : public QObject, public GameWebPageHosting
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page's screen makes its GameWebView")
    Q_PROPERTY(QQuickWebEngineProfile *profile READ profile CONSTANT)
    Q_PROPERTY(QQmlWebChannel *webChannel READ webChannel CONSTANT)
    Q_PROPERTY(QVariantList userScripts READ userScripts CONSTANT)
    Q_PROPERTY(bool playbackRequiresUserGesture READ playbackRequiresUserGesture CONSTANT)
    Q_PROPERTY(QUrl requestedUrl READ requestedUrl NOTIFY loadRequested)

public:
    static constexpr int loadTimeoutMilliseconds = 60'000;
    // Why calls and pages end when the page's render process does.
    static inline const QString renderProcessTerminatedMessage = QStringLiteral("Web render process terminated");

    GameWebView(std::shared_ptr<const GameWebResourceLoader> resourceLoader,
                GameWebViewConfiguration configuration = GameWebViewConfiguration::marathon(),
                QObject *parent = nullptr);
    ~GameWebView() override;

    // Called when the page's render process ends, and when a load fails (with the error text).
    std::function<void()> onWebContentTerminated;
    std::function<void(const QString &error)> onNavigationFailure;

    const GameWebViewConfiguration &configuration() const override { return m_configuration; }
    QQuickWebEngineProfile *profile() const { return m_profile; }
    QQmlWebChannel *webChannel() const { return m_channel; }
    // The injected scripts as WebEngineScript dictionaries, for userScripts.collection.
    QVariantList userScripts() const { return m_userScripts; }
    bool playbackRequiresUserGesture() const;
    QUrl requestedUrl() const { return m_requestedUrl; }
    double readabilityMultiplier() const { return m_readability.multiplier(); }

    // Checks that the page file exists, logs logText and loads the page's URL; on an error nothing
    // is logged or loaded.
    std::optional<GameWebLoadError> loadBundledPage(const GameWebViewConfiguration &page, const QString &logText);
    std::optional<GameWebLoadError> loadMarathonPage();
    std::optional<GameWebLoadError> loadStarshipPage();
    std::optional<GameWebLoadError> loadSkiPage();
    std::optional<GameWebLoadError> loadVision3DDebugPage();
    std::optional<GameWebLoadError> loadVision2DDebugPage();
    std::optional<GameWebLoadError> loadPage() override;

    // Hosts call it with their display point multiplier on every update of their view.
    Q_INVOKABLE void setReadabilityMultiplier(double multiplier);
    // Hosts whose page lays out texts of its own call it with their view's reading direction.
    Q_INVOKABLE void setRightToLeft(bool rightToLeft);
    bool isRightToLeft() const { return m_readability.isRightToLeft(); }

    void setMessageHandler(const QString &handlerName, MessageHandler handler) override;
    void removeMessageHandler(const QString &handlerName) override;
    bool isTrustedScriptMessage(const GameWebScriptMessage &message) const override;
    void callPageFunction(const QString &functionBody, const QJsonValue &argument, CallCompletion completion) override;
    void tearDown() override;
    // From the scheduler's counters of the render process's main thread and of this thread (Linux).
    std::optional<double> heldBackSeconds() const override;

    // The surface's side: decisions and reports.
    Q_INVOKABLE bool acceptsNavigation(const QUrl &url);
    Q_INVOKABLE void blockNewWindow(const QUrl &url);
    Q_INVOKABLE void blockDownload(const QUrl &url);
    Q_INVOKABLE void denyFeature(const QUrl &securityOrigin, int feature, bool isMediaCapture);
    Q_INVOKABLE void reportPageUrl(const QUrl &url);
    Q_INVOKABLE void reportLoadSucceeded();
    Q_INVOKABLE void reportLoadStopped();
    Q_INVOKABLE void reportLoadFailed(const QString &errorString);
    Q_INVOKABLE void reportRenderProcessTerminated(int exitCode);
    Q_INVOKABLE void reportRenderProcessPid(qint64 pid);
    Q_INVOKABLE void reportConsoleMessage(const QString &message, int lineNumber, const QString &sourceId);
    // resultText: what runJavaScript gave for a call's script ("" when it gave no text).
    Q_INVOKABLE void finishScript(qint64 callId, const QString &resultText);

signals:
    void loadRequested();
    // callId 0: evaluate and ignore the result; otherwise hand the result to finishScript().
    void scriptRequested(qint64 callId, const QString &script);
    void stopRequested();

private:
    friend class GameWebSurfaceLink;

    void receive(const QString &handlerName, const QString &jsonText);
    void completeCall(qint64 callId, const GameWebCallResult &result);
    void failPendingCalls(const QString &error);
    void evaluate(const QString &script);
    void reportNavigationFailure(const QString &errorString);
    QVariantList makeUserScripts() const;

    std::shared_ptr<const GameWebResourceLoader> m_resourceLoader;
    GameWebViewConfiguration m_configuration;
    // Names the category by m_configuration's text, which stays as it is.
    QLoggingCategory m_log;
    GameWebSchemeHandler *m_schemeHandler = nullptr;
    QQuickWebEngineProfile *m_profile = nullptr;
    GameWebChannelEndpoint *m_endpoint = nullptr;
    QQmlWebChannel *m_channel = nullptr;
    QVariantList m_userScripts;
    GameWebReadability m_readability;
    QUrl m_requestedUrl;
    QUrl m_pageUrl;
    QTimer m_loadTimer;
    QHash<QString, MessageHandler> m_handlers;
    QHash<qint64, CallCompletion> m_pendingCalls;
    qint64 m_lastCallId = 0;
    qint64 m_renderProcessPid = 0;
    mutable std::optional<QStringList> m_engineThreadStats;
    bool m_tornDown = false;
    QPointer<GameWebSurfaceLink> m_surfaceLink;
};

// The surface's hold on its host: it gives the surface the host's profile, channel and playback rule
// and keeps the profile and channel once the host has gone, until the surface itself goes (they are
// then its children). It takes the first host it is given; setting null only lets go of the host.
class GameWebSurfaceLink : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameWebView *host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(QQuickWebEngineProfile *profile READ profile NOTIFY partsChanged)
    Q_PROPERTY(QQmlWebChannel *webChannel READ webChannel NOTIFY partsChanged)
    Q_PROPERTY(bool playbackRequiresUserGesture READ playbackRequiresUserGesture NOTIFY partsChanged)

public:
    explicit GameWebSurfaceLink(QObject *parent = nullptr);

    GameWebView *host() const { return m_host; }
    void setHost(GameWebView *host);
    QQuickWebEngineProfile *profile() const { return m_profile; }
    QQmlWebChannel *webChannel() const { return m_channel; }
    bool playbackRequiresUserGesture() const { return m_playbackRequiresUserGesture; }

signals:
    void hostChanged();
    void partsChanged();

private:
    friend class GameWebView;
    // Called by the host as it goes: its profile and channel become this link's.
    void keepParts();

    QPointer<GameWebView> m_host;
    QPointer<QQuickWebEngineProfile> m_profile;
    QPointer<QQmlWebChannel> m_channel;
    bool m_playbackRequiresUserGesture = true;
};
