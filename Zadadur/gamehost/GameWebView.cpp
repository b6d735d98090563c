/*
 * Runs one bundled page on behalf of a QML surface: the surface reacts to the signals emitted here
 * and reports back through the invokable methods. A load checks the page, stores its URL, starts
 * the timeout and signals the surface; success, a stop or a failure ends the timeout. Page
 * messages arrive as JSON text through the channel endpoint and go either to a registered handler
 * or to the host call they answer. Each host call waits in a table under its number until one
 * result takes it out. Tearing down silences failures and calls until the next accepted load.
 */
#include "gamehost/GameWebView.h"

#include "gamehost/GameWebChannelEndpoint.h"
#include "gamehost/GameWebPageScripts.h"
#include "gamehost/GameWebRequestInterceptor.h"
#include "gamehost/GameWebSchemeHandler.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QWebEngineScript>

// Used by the free functions of this file, which have no view at hand; the members log through
// m_log, under the category of their configuration.
Q_LOGGING_CATEGORY(lcGameHost, "zadadur.gamehost.GameWebView")

namespace {

// Gives a URL in the form the log lines use: percent-encoded, so that spaces and non-ASCII
// characters show as they were sent, with a placeholder for an empty URL.
QString urlText(const QUrl &url)
{
    return url.isEmpty() ? QStringLiteral("<no url>") : url.toString(QUrl::FullyEncoded);
}

// Reads the client half of the web channel from Qt's own resources. When it cannot be opened the
// result is an empty string and the view is still built; the critical log line is then the only
// sign.
QString qwebChannelSource()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCCritical(lcGameHost, "qwebchannel.js is missing from the web channel library");
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The enum values go in as plain ints because the dictionary crosses to QML as variants. The main
// world is shared with the page's own scripts, so each side sees what the other defines; with
// subframes off, the script is injected into the top document only.
QVariantMap scriptEntry(const QString &name, const QString &source, QWebEngineScript::InjectionPoint point)
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("sourceCode"), source},
            {QStringLiteral("injectionPoint"), int(point)},
            {QStringLiteral("worldId"), int(QWebEngineScript::MainWorld)},
            {QStringLiteral("runsOnSubFrames"), false}};
}

// One JSON value of any kind (QJsonDocument reads arrays and objects only).
std::optional<QJsonValue> parseJsonValue(const QString &text)
{
    QJsonParseError error;
    // The brackets turn any single value into an array of one: "5" becomes "[5]" and gives 5.
    // Empty text becomes "[]" with size 0, and "1,2" becomes an array of two, so the size check
    // rejects both.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray("[") + text.toUtf8() + "]", &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return document.array().at(0);
}

} // namespace

// m_log keeps a pointer to the category text, not a copy, so m_configuration has to be declared,
// and thus initialised, before it and must not be assigned later. The injected scripts are also
// built once, from this configuration; loading another page afterwards does not change them.
GameWebView::GameWebView(std::shared_ptr<const GameWebResourceLoader> resourceLoader,
                         GameWebViewConfiguration configuration, QObject *parent)
    : QObject(parent)
    , m_resourceLoader(std::move(resourceLoader))
    , m_configuration(std::move(configuration))
    , m_log(m_configuration.logCategory().constData())
{
    // Without a storage name the profile is off the record: cookies, storage and caches live in memory.
    // What the profile and the channel use are their children, so that they can go to a surface link whole.
    m_profile = new QQuickWebEngineProfile(this);
    m_schemeHandler = new GameWebSchemeHandler(m_resourceLoader, m_profile);
    m_profile->installUrlSchemeHandler(GameWebSchemeHandler::scheme, m_schemeHandler);
    m_profile->setUrlRequestInterceptor(new GameWebRequestInterceptor(m_configuration.logCategory(), m_profile));
    m_channel = new QQmlWebChannel(this);
    // A page may still post after this host has gone and its surface holds the channel.
    m_endpoint = new GameWebChannelEndpoint(
        [self = QPointer<GameWebView>(this)](const QString &handlerName, const QString &jsonText) {
            if (self)
                self->receive(handlerName, jsonText);
        },
        m_channel);
    m_channel->registerObject(QString::fromLatin1(GameWebPageScripts::channelObjectName), m_endpoint);
    m_userScripts = makeUserScripts();
    m_loadTimer.setSingleShot(true);
    m_loadTimer.setInterval(loadTimeoutMilliseconds);
    // The stop goes out before the failure is reported. In the other order, a failure handler that
    // starts a new load at once would have that load stopped.
    connect(&m_loadTimer, &QTimer::timeout, this, [this] {
        emit stopRequested();
        reportNavigationFailure(QStringLiteral("The request timed out."));
    });
}

// Has to happen here, while the profile and channel are still children of this object: the QObject
// destructor, which runs later, deletes whatever children are left. With no link, or one already
// destroyed, both simply end with the host.
GameWebView::~GameWebView()
{
    if (m_surfaceLink)
        m_surfaceLink->keepParts();
}

// The channel and console scripts run at document creation, before any script of the page, so the
// page can rely on them from its first line. The style script waits until the document has been
// built, and is left out when the configuration asks for no style.
QVariantList GameWebView::makeUserScripts() const
{
    QVariantList scripts;
    scripts << scriptEntry(QStringLiteral("zadadurChannel"),
                           GameWebPageScripts::channelScript(m_configuration, qwebChannelSource()),
                           QWebEngineScript::DocumentCreation);
    scripts << scriptEntry(QStringLiteral("zadadurConsoleRelay"), GameWebPageScripts::consoleRelayScript(m_configuration),
                           QWebEngineScript::DocumentCreation);
    if (const auto style = GameWebPageScripts::pageStyleScript(m_configuration))
        scripts << scriptEntry(QStringLiteral("zadadurPageStyle"), *style, QWebEngineScript::DocumentReady);
    return scripts;
}

// The comparison ignores the log category, so a configuration equal to the marathon one in every
// other field also plays without a gesture.
bool GameWebView::playbackRequiresUserGesture() const
{
    // The marathon page starts its sounds and music on its own.
    return !(m_configuration == GameWebViewConfiguration::marathon());
}

// Both checks come before any change of state: after an error the earlier URL, a running timeout
// and the torn-down flag are as they were. The page given here decides only what is loaded;
// message trust still follows the configuration from the constructor, so a page from another
// folder is shown but its messages are not trusted.
std::optional<GameWebLoadError> GameWebView::loadBundledPage(const GameWebViewConfiguration &page,
                                                              const QString &logText)
{
    if (!page.isValid())
        return GameWebLoadError::invalidResourcePath();
    const GameWebResolvedFile file = m_resourceLoader->requiredFilePath(page.pageRelativePath());
    if (!file.ok())
        return file.error;
    qCInfo(m_log, "%s", qUtf8Printable(logText));
    // A bridge that tore the page down may show it again: the new page's failures and replies count.
    m_tornDown = false;
    // Set before the signal, because loadRequested is also the change notification of requestedUrl
    // and its listeners read the new value straight away.
    m_requestedUrl = page.pageUrl();
    // Starting a running timer restarts it, so a second load gets the full 60 seconds rather than
    // what was left of the first.
    m_loadTimer.start();
    emit loadRequested();
    return std::nullopt;
}

std::optional<GameWebLoadError> GameWebView::loadMarathonPage()
{
    return loadBundledPage(GameWebViewConfiguration::marathon(),
                           QStringLiteral("Loading bundled marathon page through the read-only custom scheme"));
}

std::optional<GameWebLoadError> GameWebView::loadStarshipPage()
{
    return loadBundledPage(GameWebViewConfiguration::starship(),
                           QStringLiteral("Loading bundled starship page through the read-only custom scheme"));
}

std::optional<GameWebLoadError> GameWebView::loadSkiPage()
{
    return loadBundledPage(GameWebViewConfiguration::ski(),
                           QStringLiteral("Loading bundled ski page through the read-only custom scheme"));
}

std::optional<GameWebLoadError> GameWebView::loadVision3DDebugPage()
{
    return loadBundledPage(GameWebViewConfiguration::vision3DDebug(),
                           QStringLiteral("Loading bundled 3D Vision diagnostics through the read-only custom scheme"));
}

std::optional<GameWebLoadError> GameWebView::loadVision2DDebugPage()
{
    return loadBundledPage(GameWebViewConfiguration::vision2DDebug(),
                           QStringLiteral("Loading bundled 2D Vision diagnostics through the read-only custom scheme"));
}

std::optional<GameWebLoadError> GameWebView::loadPage()
{
    return loadBundledPage(m_configuration, QStringLiteral("Loading bundled %1 through the read-only custom scheme")
                                                .arg(m_configuration.pageRelativePath()));
}

// A script is run only when the readability state hands one back. The state is kept here in any
// case, which lets reportLoadSucceeded apply it to a page that loads later.
void GameWebView::setReadabilityMultiplier(double multiplier)
{
    if (const auto script = m_readability.set(multiplier))
        evaluate(*script);
}

void GameWebView::setRightToLeft(bool rightToLeft)
{
    if (const auto script = m_readability.setRightToLeft(rightToLeft))
        evaluate(*script);
}

// Number 0 marks a script whose result nobody waits for; real calls are numbered from 1, so the
// two cannot be confused.
void GameWebView::evaluate(const QString &script)
{
    emit scriptRequested(0, script);
}

// There is one handler for each name: a second registration replaces the first.
void GameWebView::setMessageHandler(const QString &handlerName, MessageHandler handler)
{
    m_handlers.insert(handlerName, std::move(handler));
}

void GameWebView::removeMessageHandler(const QString &handlerName)
{
    m_handlers.remove(handlerName);
}

// The URL is tested against this view's own page folder, which is stricter than acceptsNavigation:
// another page of the bundle may be navigated to, but its messages fail here.
bool GameWebView::isTrustedScriptMessage(const GameWebScriptMessage &message) const
{
    return message.host == this && message.isMainFrame && !message.frameUrl.isEmpty()
        && m_configuration.isTrustedPageUrl(message.frameUrl);
}

// Replies to host calls are picked out before the handler table is consulted, so a handler
// registered under the reply name is never called.
void GameWebView::receive(const QString &handlerName, const QString &jsonText)
{
    const std::optional<QJsonValue> body = parseJsonValue(jsonText);
    if (!body) {
        qCWarning(m_log, "Ignored a page message that is not JSON for %s", qUtf8Printable(handlerName));
        return;
    }
    // The URL is the one last given to reportPageUrl, not anything the message claims about
    // itself. Handlers can pass the whole message to isTrustedScriptMessage.
    const GameWebScriptMessage message{handlerName, *body, m_pageUrl, true, this};
    if (handlerName == QLatin1String(GameWebPageScripts::callReplyHandlerName)) {
        // Only the page itself may answer a call.
        if (!isTrustedScriptMessage(message) || !body->isObject())
            return;
        const QJsonObject reply = body->toObject();
        // A reply without a number becomes -1, which no call ever has, so it completes nothing.
        completeCall(reply.value(QStringLiteral("callId")).toInteger(-1),
                     {reply.value(QStringLiteral("ok")).toBool(), reply.value(QStringLiteral("value")),
                      reply.value(QStringLiteral("error")).toString()});
        return;
    }
    const auto handler = m_handlers.constFind(handlerName);
    if (handler == m_handlers.constEnd() || !*handler) {
        qCDebug(m_log, "No handler for a page message to %s", qUtf8Printable(handlerName));
        return;
    }
    // A copy: the handler may replace or remove itself.
    const MessageHandler call = *handler;
    call(message);
}

// A call ends in one of three ways: its script returns a finished envelope, it returns a pending
// one and the page later posts a reply, or the render process ends. After tearDown the call is
// dropped and its completion is not called.
void GameWebView::callPageFunction(const QString &functionBody, const QJsonValue &argument, CallCompletion completion)
{
    if (m_tornDown)
        return;
    const qint64 callId = ++m_lastCallId;
    // Stored before the signal, since a directly connected receiver may deliver the result before
    // emit returns.
    m_pendingCalls.insert(callId, std::move(completion));
    emit scriptRequested(callId, GameWebPageScripts::callScript(callId, functionBody, argument));
}

void GameWebView::finishScript(qint64 callId, const QString &resultText)
{
    const std::optional<QJsonValue> envelope = parseJsonValue(resultText);
    if (!envelope || !envelope->isObject()) {
        // The script did not run (no page, a syntax error in the call) or gave something else.
        completeCall(callId, {false, {}, QStringLiteral("the page did not run the call")});
        return;
    }
    // An envelope of {"pending":true} leaves the call in the table for a later reply through
    // receive(). One of {"ok":true,"value":7} completes it now with 7.
    const QJsonObject reply = envelope->toObject();
    if (reply.value(QStringLiteral("pending")).toBool())
        return;
    completeCall(callId, {reply.value(QStringLiteral("ok")).toBool(), reply.value(QStringLiteral("value")),
                          reply.value(QStringLiteral("error")).toString()});
}

void GameWebView::completeCall(qint64 callId, const GameWebCallResult &result)
{
    // Taking the entry out first means a completion runs at most once: a second reply, or an
    // unknown number, yields an empty function and is ignored. The completion may also start new
    // calls freely.
    const CallCompletion completion = m_pendingCalls.take(callId);
    if (completion)
        completion(result);
}

void GameWebView::failPendingCalls(const QString &error)
{
    // The table is emptied before any completion runs, so calls started by a completion land in
    // the fresh table and neither disturb this loop nor fail with the old ones.
    const auto pending = std::exchange(m_pendingCalls, {});
    for (const CallCompletion &completion : pending) {
        if (completion)
            completion({false, {}, error});
    }
}

// Waiting completions are discarded without being called, so callers must not count on an answer
// after this. Both callbacks are cleared too, and a later load does not restore them: a host that
// shows the page again has to set them again.
void GameWebView::tearDown()
{
    // Set before the stop request, so that a failure the surface reports in response is already
    // ignored.
    m_tornDown = true;
    onWebContentTerminated = nullptr;
    onNavigationFailure = nullptr;
    m_pendingCalls.clear();
    m_loadTimer.stop();
    emit stopRequested();
}

// Only the scheme and host are compared, so every page folder of the bundle passes.
bool GameWebView::acceptsNavigation(const QUrl &url)
{
    if (url.scheme() == QLatin1String(GameWebSchemeHandler::scheme)
        && url.host() == QLatin1String(GameWebSchemeHandler::host))
        return true;
    qCCritical(m_log, "Blocked non-bundle navigation: %s", qUtf8Printable(urlText(url)));
    return false;
}

void GameWebView::blockNewWindow(const QUrl &url)
{
    qCCritical(m_log, "Blocked popup window: %s", qUtf8Printable(urlText(url)));
}

void GameWebView::blockDownload(const QUrl &url)
{
    qCCritical(m_log, "Blocked non-bundle response (download): %s", qUtf8Printable(urlText(url)));
}

void GameWebView::denyFeature(const QUrl &securityOrigin, int feature, bool isMediaCapture)
{
    if (isMediaCapture)
        qCCritical(m_log, "Denied WebContent media capture request");
    else
        qCCritical(m_log, "Denied WebContent feature request %d from %s", feature,
                   qUtf8Printable(urlText(securityOrigin)));
}

// Keeps the address that receive() stamps on messages, and so decides whether they are trusted; it
// has to follow the page as it navigates.
void GameWebView::reportPageUrl(const QUrl &url)
{
    m_pageUrl = url;
}

void GameWebView::reportLoadSucceeded()
{
    m_loadTimer.stop();
    // A reloaded page starts without the variable and the direction: give it the current ones again.
    evaluate(m_readability.applyScript());
}

void GameWebView::reportLoadStopped()
{
    // A blocked navigation ends here too: not a failure.
    m_loadTimer.stop();
}

void GameWebView::reportLoadFailed(const QString &errorString)
{
    m_loadTimer.stop();
    reportNavigationFailure(errorString);
}

// The common end of timeouts and failed loads. Calls still waiting for the page are left in the
// table.
void GameWebView::reportNavigationFailure(const QString &errorString)
{
    if (m_tornDown)
        return;
    qCCritical(m_log, "Navigation failed: %s", qUtf8Printable(errorString));
    if (onNavigationFailure)
        onNavigationFailure(errorString);
}

void GameWebView::reportConsoleMessage(const QString &message, int lineNumber, const QString &sourceId)
{
    // Page text is an argument, never the format.
    qCDebug(m_log, "page console: %s (%s:%d)", qUtf8Printable(message), qUtf8Printable(sourceId), lineNumber);
}

void GameWebView::reportRenderProcessPid(qint64 pid)
{
    m_renderProcessPid = pid;
}

namespace {
// The second figure of a thread's schedstat: nanoseconds spent runnable but waiting for a processor.
std::optional<double> waitedSeconds(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A /proc file says it is empty: read it to its end rather than by its size.
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    // For "5000000 2500000000 42" the second field gives 2.5 seconds. With fewer than two fields,
    // or one that is not a number, ok stays false and there is no reading.
    bool ok = false;
    const qulonglong nanoseconds = fields.size() >= 2 ? fields.at(1).toULongLong(&ok) : 0;
    return ok ? std::optional(double(nanoseconds) / 1e9) : std::nullopt;
}

// The web engine's threads in this process that every page frame passes through: its GPU thread (the
// engine runs the GPU in-process) and its display compositor.
QStringList engineThreadStatPaths()
{
    QStringList paths;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const QByteArray name = comm.readLine().trimmed();
        // Linux cuts thread names to 15 characters, which is why both names stop in mid-word.
        if (name.startsWith("Chrome_InProcGp") || name.startsWith("VizCompositorTh"))
            paths.append(tasks.filePath(task + QStringLiteral("/schedstat")));
    }
    return paths;
}
} // namespace

// Adds up waiting time since each thread began, so callers compare two readings rather than use
// one alone. It reads the calling thread's own counter, so readings are comparable only when taken
// from the same thread. Without a reported process id, or if the page or host counter cannot be
// read, there is no result.
std::optional<double> GameWebView::heldBackSeconds() const
{
    if (m_renderProcessPid <= 0)
        return std::nullopt;
    const std::optional<double> page = waitedSeconds(QStringLiteral("/proc/%1/schedstat").arg(m_renderProcessPid));
    const std::optional<double> host = waitedSeconds(QStringLiteral("/proc/thread-self/schedstat"));
    if (!page || !host)
        return std::nullopt;
    double engine = 0;
    // Listing every thread of the process is costly beside reading a few counters, so the paths
    // are kept between readings until one fails.
    if (!m_engineThreadStats)
        m_engineThreadStats = engineThreadStatPaths();
    for (const QString &path : std::as_const(*m_engineThreadStats)) {
        const std::optional<double> waited = waitedSeconds(path);
        if (!waited) {
            // A thread that ended: look again next time (a reading that falls only counts as nothing).
            m_engineThreadStats.reset();
            // The loop runs over the list just destroyed, so it must end here. The sum so far is
            // still returned.
            break;
        }
        engine += *waited;
    }
    return *page + *host + engine;
}

void GameWebView::reportRenderProcessTerminated(int exitCode)
{
    if (m_tornDown)
        return;
    qCCritical(m_log, "%s (exit code %d)", qUtf8Printable(renderProcessTerminatedMessage), exitCode);
    // Calls are failed before the host is told, so their completions have run by the time the
    // callback reloads or tears down.
    failPendingCalls(renderProcessTerminatedMessage);
    if (onWebContentTerminated)
        onWebContentTerminated();
}

GameWebSurfaceLink::GameWebSurfaceLink(QObject *parent) : QObject(parent) {}

// A later host replaces m_host but not the profile, channel or playback rule, which stay those of
// the first. partsChanged is emitted while host() still gives the old value; hostChanged follows.
void GameWebSurfaceLink::setHost(GameWebView *host)
{
    if (host == m_host)
        return;
    // The web view keeps the profile it started with: only the first host gives the parts.
    if (host && !m_profile) {
        m_profile = host->profile();
        m_channel = host->webChannel();
        m_playbackRequiresUserGesture = host->playbackRequiresUserGesture();
        // A host hands its parts to one link only; the first one keeps that role while it lives.
        if (!host->m_surfaceLink)
            host->m_surfaceLink = this;
        emit partsChanged();
    }
    m_host = host;
    emit hostChanged();
}

// Reparenting removes both objects from the host's children, so the host's end no longer deletes
// them. The pointers clear themselves if either object has already gone.
void GameWebSurfaceLink::keepParts()
{
    if (m_profile)
        m_profile->setParent(this);
    if (m_channel)
        m_channel->setParent(this);
}
