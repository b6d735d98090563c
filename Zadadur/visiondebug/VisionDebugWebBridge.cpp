/*
 * Drives a web page through idle, loading, ready and failed, and feeds it frames with at most one
 * frame call outstanding. attach() installs the handlers and loads the page; handlePageMessage()
 * then moves the state on, and a confirmed "ready" sends the stored display options followed by
 * any waiting frame. Each frame completion triggers the next flush. Callbacks hold a weak pointer
 * to the bridge, and call completions also compare the epoch they were made in.
 */
#include "visiondebug/VisionDebugWebBridge.h"

#include "gamehost/GamePageValues.h"
#include "localization/Localized.h"

#include <QPointer>

#include <utility>

// The page pointer must not be null, as it is dereferenced here. The configuration is copied
// rather than moved because the same argument list also reads it.
VisionDebugWebBridge::VisionDebugWebBridge(Configuration configuration, QObject *parent)
    : VisionDebugWebBridge(
          configuration,
          std::make_unique<GameWebView>(std::make_shared<GameWebResourceLoader>(GameWebResourceLoader::fromResources()),
                                        *configuration.page),
          parent)
{
}

VisionDebugWebBridge::VisionDebugWebBridge(Configuration configuration, std::unique_ptr<GameWebPageHosting> host,
                                           QObject *parent)
    : QObject(parent)
    , m_configuration(std::move(configuration))
    , m_host(std::move(host))
    , m_displayOptions(m_configuration.initialDisplayOptions)
{
}

VisionDebugWebBridge::~VisionDebugWebBridge()
{
    // The host may outlive nothing of ours: no handler or callback may reach a destroyed bridge.
    tearDown();
}

GameWebView *VisionDebugWebBridge::hostView() const
{
    return dynamic_cast<GameWebView *>(m_host.get());
}

// Goes ahead from idle or failed, so it also serves as the retry after a failure and revives a
// bridge that was torn down. A waiting frame is kept and goes out once the page is ready.
void VisionDebugWebBridge::attach()
{
    if (m_state.kind == State::Kind::loading || m_state.kind == State::Kind::ready)
        return;
    m_isTornDown = false;
    // Set before loadPage(), because handleReady() accepts a "ready" only in the loading state.
    m_state = State::loading();
    ++m_epoch;
    m_isFrameInFlight = false;

    const QString handlerName = m_host->configuration().handlerName();
    // Takes away the handler an earlier attach() may have left, as a failure does not remove it.
    m_host->removeMessageHandler(handlerName);
    const QPointer<VisionDebugWebBridge> weakSelf(this);
    m_host->setMessageHandler(handlerName, [weakSelf](const GameWebScriptMessage &message) {
        if (weakSelf)
            weakSelf->handlePageMessage(message);
    });
    if (auto *view = hostView()) {
        view->onNavigationFailure = [weakSelf](const QString &error) {
            if (weakSelf)
                weakSelf->handleNavigationFailure(error);
        };
        view->onWebContentTerminated = [weakSelf] {
            if (weakSelf)
                weakSelf->handleWebContentTerminated();
        };
    }
    if (const std::optional<GameWebLoadError> error = m_host->loadPage())
        fail(localizedFormat(m_configuration.missingResourceFormat, error->description()));
}

void VisionDebugWebBridge::setDisplayOptions(const QJsonObject &options)
{
    m_displayOptions = options;
    callWhileReady(m_configuration.setDisplayScript, options, m_configuration.displayFailedFormat);
}

void VisionDebugWebBridge::callWhileReady(const QString &script, const QJsonValue &argument,
                                          const QString &failureFormat)
{
    // Outside ready the call is dropped, not queued. Display options survive this because they are
    // stored first and sent again by handleReady().
    if (m_state.kind != State::Kind::ready || m_isTornDown)
        return;
    const QPointer<VisionDebugWebBridge> weakSelf(this);
    m_host->callPageFunction(script, argument,
                             [weakSelf, epoch = m_epoch, failureFormat](const GameWebCallResult &result) {
                                 if (!weakSelf || weakSelf->m_isTornDown || weakSelf->m_epoch != epoch || result.ok)
                                     return;
                                 weakSelf->report(localizedFormat(failureFormat, result.error));
                             });
}

// Only the newest update waits: if B and then C arrive while A is in flight, B is overwritten and
// C follows A. A clear takes the same slot, so it cannot overtake or be overtaken by a frame.
void VisionDebugWebBridge::sendFrame(const std::optional<QJsonObject> &payload)
{
    if (payload)
        m_pendingFrame = PendingFrame(*payload);
    else
        m_pendingFrame = PendingFrame(Clear{});
    flushPendingFrame();
}

void VisionDebugWebBridge::flushPendingFrame()
{
    if (m_state.kind != State::Kind::ready || m_isTornDown || m_isFrameInFlight || !m_pendingFrame)
        return;
    // The slot is emptied before the call, so whatever is in it at completion is a newer update.
    const PendingFrame update = *std::exchange(m_pendingFrame, std::nullopt);
    m_isFrameInFlight = true;

    const QPointer<VisionDebugWebBridge> weakSelf(this);
    auto completion = [weakSelf, epoch = m_epoch](const GameWebCallResult &result) {
        // A call of an earlier epoch may have been cut off; its flag was cleared by attach().
        if (!weakSelf || weakSelf->m_epoch != epoch)
            return;
        if (!result.ok)
            weakSelf->report(localizedFormat(weakSelf->m_configuration.frameFailedFormat, result.error));
        // Cleared after a failed call too; the state stays ready and the next frame is still
        // tried.
        weakSelf->m_isFrameInFlight = false;
        weakSelf->flushPendingFrame();
    };
    if (const auto *payload = std::get_if<QJsonObject>(&update))
        m_host->callPageFunction(m_configuration.updateFrameScript, *payload, std::move(completion));
    else
        m_host->callPageFunction(m_configuration.clearFrameScript, QJsonValue(), std::move(completion));
}

void VisionDebugWebBridge::tearDown()
{
    // Makes a second call harmless, such as the destructor's after an explicit tearDown().
    if (m_isTornDown)
        return;
    m_isTornDown = true;
    m_pendingFrame.reset();
    m_isFrameInFlight = false;
    m_host->removeMessageHandler(m_host->configuration().handlerName());
    m_host->tearDown();
    m_state = State::idle();
}

void VisionDebugWebBridge::handlePageMessage(const GameWebScriptMessage &message)
{
    if (!m_host->isTrustedScriptMessage(message) || !message.body.isObject())
        return;
    const QJsonObject body = message.body.toObject();
    if (GamePageValues::integer(body, QLatin1String("protocolVersion")) != m_host->configuration().protocolVersion())
        return;
    const std::optional<QString> type = GamePageValues::string(body, QLatin1String("type"));
    if (type == QLatin1String("ready")) {
        handleReady(body);
    } else if (type == QLatin1String("error")) {
        fail(localizedFormat(m_configuration.pageErrorFormat,
                             GamePageValues::string(body, QLatin1String("stage")).value_or(QStringLiteral("unknown")),
                             GamePageValues::string(body, QLatin1String("message"))
                                 .value_or(localized(QStringLiteral("未知错误")))));
    }
}

// A "ready" counts once per load: one that arrives in any state but loading, or with a differing
// page, renderer or resource status, puts the bridge into failed.
void VisionDebugWebBridge::handleReady(const QJsonObject &body)
{
    const auto is = [&body](const char *key, const QString &expected) {
        return GamePageValues::string(body, QLatin1String(key)) == expected;
    };
    if (m_state.kind != State::Kind::loading || !is("page", m_configuration.pageName)
        || !is("renderer", m_configuration.renderer) || !is("resourceStatus", QStringLiteral("ready"))) {
        fail(localized(m_configuration.unconfirmedText));
        return;
    }
    // Must precede the two calls below, which send nothing unless the state is ready. The options
    // go first so that the first frame is drawn with them.
    m_state = State::ready();
    setDisplayOptions(m_displayOptions);
    flushPendingFrame();
}

void VisionDebugWebBridge::handleNavigationFailure(const QString &error)
{
    fail(localizedFormat(m_configuration.loadFailedFormat, error));
}

void VisionDebugWebBridge::handleWebContentTerminated()
{
    fail(localized(m_configuration.terminatedText));
}

void VisionDebugWebBridge::fail(const QString &text)
{
    m_state = State::failed(text);
    report(text);
}

void VisionDebugWebBridge::report(const QString &text)
{
    if (onError)
        onError(text);
}
