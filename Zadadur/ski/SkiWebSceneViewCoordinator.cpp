/*
 * Builds one ski page with its bridge, starts the wait for the page on a later main-thread turn,
 * and then gives the view model the bridge and has it synchronize its session. From then on, state
 * reports and restart requests travel from the bridge's callbacks to the view model, while
 * failures of the host, the bridge and the wait meet in reportFailure. The torn-down flag is set
 * once and not cleared, so makeWebView makes no second page after tearDown.
 */
#include "ski/SkiWebSceneViewCoordinator.h"

#include "gamehost/GameWebPageViews.h"
#include "threading/MainThread.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSkiWebSceneView, "org.zadadur.ski.SkiWebSceneView", QtInfoMsg)

SkiWebSceneViewCoordinator::Dependencies SkiWebSceneViewCoordinator::Dependencies::standard()
{
    Dependencies d;
    d.resourceLoader = std::make_shared<const GameWebResourceLoader>(GameWebResourceLoader::fromResources());
    d.makePage = [](std::shared_ptr<const GameWebResourceLoader> loader) -> std::shared_ptr<GameWebPageHosting> {
        return std::make_shared<GameWebView>(std::move(loader), GameWebViewConfiguration::ski());
    };
    return d;
}

SkiWebSceneViewCoordinator::SkiWebSceneViewCoordinator(QObject *parent)
    : SkiWebSceneViewCoordinator(nullptr, Dependencies::standard(), parent)
{
}

SkiWebSceneViewCoordinator::SkiWebSceneViewCoordinator(SkiGameViewModel *viewModel, Dependencies dependencies,
                                                       QObject *parent)
    : QObject(parent)
    , m_viewModel(viewModel)
    , m_dependencies(std::move(dependencies))
{
}

SkiWebSceneViewCoordinator::~SkiWebSceneViewCoordinator()
{
    tearDown();
}

void SkiWebSceneViewCoordinator::setViewModel(SkiGameViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    m_viewModel = viewModel;
    emit viewModelChanged();
}

GameWebView *SkiWebSceneViewCoordinator::webView() const
{
    // The cast gives null for a scripted host and while there is no page yet.
    return m_isTornDown ? nullptr : dynamic_cast<GameWebView *>(m_page.get());
}

GameWebView *SkiWebSceneViewCoordinator::makeWebView()
{
    if (m_isTornDown || m_page)
        return webView();
    m_page = m_dependencies.makePage(m_dependencies.resourceLoader);
    // The bridge's callbacks test this pointer before they touch the coordinator, and those that
    // feed the model also check the torn-down flag and the model itself.
    const QPointer<SkiWebSceneViewCoordinator> weakSelf(this);
    GameWebPageViews::watch(m_page.get(), this, renderProcessTerminated,
                            [this](const QString &failure) { reportFailure(failure); });

    m_bridge = std::make_unique<SkiWebSceneBridge>(m_page, m_dependencies.bridgeTiming);
    m_bridge->onStateChange = [weakSelf](const SkiWebSceneBridge::State &state) {
        if (weakSelf && state.kind == SkiWebSceneBridge::State::Kind::failed)
            weakSelf->reportFailure(state.message);
    };
    m_bridge->onGameState = [weakSelf](const SkiWebGameState &state) {
        if (weakSelf && !weakSelf->m_isTornDown && weakSelf->m_viewModel)
            weakSelf->m_viewModel->handlePageState(state);
    };
    m_bridge->onRestartRequested = [weakSelf](const QString &sessionId) {
        if (weakSelf && !weakSelf->m_isTornDown && weakSelf->m_viewModel)
            weakSelf->m_viewModel->handlePageRestartRequest(sessionId);
    };
    // The failure itself follows as the bridge's state.
    m_bridge->onPageError = [weakSelf](const QString &stage, const QString &message) {
        if (weakSelf)
            qCCritical(lcSkiWebSceneView, "page error [%s]: %s", qUtf8Printable(stage), qUtf8Printable(message));
    };

    m_isPreparing = true;
    // The load waits for a later turn, so the caller has its view before a failed prepare can be
    // reported.
    postToMainThread(this, [this] { startPrepare(); });
    emit webViewChanged();
    return webView();
}

void SkiWebSceneViewCoordinator::startPrepare()
{
    // A tear-down can come between the post and this turn; the bridge is then already gone.
    if (m_isTornDown || !m_bridge)
        return;
    m_bridge->prepare(prepareTimeoutSeconds, [this](std::optional<SkiWebSceneBridge::CallError> error) {
        // The bridge drops the completion at its tear-down: a cancelled wait never gets here.
        m_isPreparing = false;
        if (m_isTornDown)
            return;
        if (error) {
            reportFailure(QStringLiteral("prepare failed: ") + prepareFailureText(*error));
            return;
        }
        // The bridge is set first, so the model already has it when it synchronizes the session.
        if (m_viewModel) {
            m_viewModel->setSceneBridge(m_bridge.get());
            m_viewModel->synchronizePageSession();
        }
    });
}

void SkiWebSceneViewCoordinator::setReadabilityMultiplier(double multiplier)
{
    if (GameWebView *view = webView())
        view->setReadabilityMultiplier(multiplier);
}

void SkiWebSceneViewCoordinator::setRightToLeft(bool rightToLeft)
{
    if (GameWebView *view = webView())
        view->setRightToLeft(rightToLeft);
}

void SkiWebSceneViewCoordinator::tearDown()
{
    if (m_isTornDown)
        return;
    // Set before anything is dismantled, so a failure raised during the tear-down is dropped by
    // reportFailure.
    m_isTornDown = true;
    m_isPreparing = false;
    // The model is detached only if it still holds this bridge; after a retry it may already have
    // the next page's bridge, which must stay.
    if (m_viewModel && m_bridge && m_viewModel->sceneBridge() == m_bridge.get())
        m_viewModel->setSceneBridge(nullptr);
    if (m_bridge)
        m_bridge->tearDown();
    // The bridge shares ownership of the page, so its share goes before the page is handed over
    // for release.
    m_bridge.reset();
    GameWebPageViews::releaseLater(m_page);
    emit webViewChanged();
}

void SkiWebSceneViewCoordinator::reportWebContentTerminated()
{
    reportFailure(renderProcessTerminated);
}

void SkiWebSceneViewCoordinator::reportNavigationFailure(const QString &errorDescription)
{
    reportFailure(QStringLiteral("navigation failed: ") + errorDescription);
}

void SkiWebSceneViewCoordinator::reportFailure(const QString &text)
{
    // One failed prepare can arrive twice, as the bridge's failed state and as the completion's
    // error. Once the model has a failure reason, later ones are dropped without a log line.
    if (m_isTornDown || !m_viewModel || m_viewModel->webRendererFailureReason())
        return;
    // The reason is for whoever reads the log; the screen says what the user can do.
    qCCritical(lcSkiWebSceneView, "%s; stopping the ski page", qUtf8Printable(text));
    m_viewModel->handleRendererFailure(text);
}

QString SkiWebSceneViewCoordinator::prepareFailureText(const SkiWebSceneBridge::CallError &error)
{
    if (const auto *bridgeError = std::get_if<SkiWebSceneBridge::BridgeError>(&error))
        return bridgeError->description();
    if (const auto *loadError = std::get_if<GameWebLoadError>(&error))
        return loadError->description();
    // The two tests above leave only the text alternative, so this get finds its type.
    return std::get<QString>(error);
}
