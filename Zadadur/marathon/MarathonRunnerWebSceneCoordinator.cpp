/*
 * Runs the web page that draws the marathon, from making it to taking it down. makeWebView builds
 * page, bridge and poller and posts the preparation; once the page is ready, the model's current
 * token opens a page session, and only then does the coordinator become the publisher's sink, so
 * that submissions flow through SceneSink to the bridge. Each later token repeats the detach,
 * reset and attach steps. Waiting callbacks share a cancel flag with the coordinator and check it,
 * along with the torn-down state, before they act. Failures meet in reportRendererFailure, which
 * passes one on to the model.
 */
#include "marathon/MarathonRunnerWebSceneCoordinator.h"

#include "gamehost/GameWebPageViews.h"
#include "gamehost/GameWebResourceLoader.h"
#include "gamehost/GameWebViewConfiguration.h"
#include "threading/MainThread.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMarathonCoordinator, "zadadur.marathon.WebSceneCoordinator", QtInfoMsg)

namespace {
const QString syncRateArgument = QStringLiteral("-MarathonWebSyncRate");

// The program's bridge as the coordinator drives it.
class WebSceneBridgeAdapter final : public MarathonSceneBridging
{
public:
    // Takes over the bridge, which lives exactly as long as the adapter.
    explicit WebSceneBridgeAdapter(std::unique_ptr<MarathonWebSceneBridge> bridge) : m_bridge(std::move(bridge)) {}

    void setCallbacks(Callbacks callbacks) override
    {
        m_bridge->onStateChange = std::move(callbacks.onStateChange);
        m_bridge->onInteraction = std::move(callbacks.onInteraction);
        // The bridge reports a third, optional JSON argument that the coordinator has no use for;
        // this wrapper drops it. The check matters because calling an empty std::function throws.
        m_bridge->onPageError = [onPageError = std::move(callbacks.onPageError)](
                                    const QString &stage, const QString &message, const std::optional<QJsonObject> &) {
            if (onPageError)
                onPageError(stage, message);
        };
    }
    void prepare(double timeoutSeconds, Completion completion) override
    {
        m_bridge->prepare(timeoutSeconds, std::move(completion));
    }
    void reset(const QString &sessionId, Completion completion) override
    {
        m_bridge->reset(sessionId, std::move(completion));
    }
    void sync(const MarathonRunSnapshot &snapshot, const MarathonRenderLifecycleState &lifecycle,
              std::optional<std::int64_t> actionId) override
    {
        m_bridge->sync(snapshot, lifecycle, actionId);
    }
    void diagnostics(DiagnosticsCompletion completion) override { m_bridge->diagnostics(std::move(completion)); }
    State state() const override { return m_bridge->state(); }
    void tearDown() override
    {
        // Cut before the bridge goes down, so that no page event reaches the model during the
        // tear-down. The other two callbacks stay connected.
        m_bridge->onInteraction = nullptr;
        m_bridge->tearDown();
    }

private:
    std::unique_ptr<MarathonWebSceneBridge> m_bridge;
};
} // namespace

// Hands the publisher's submissions to its coordinator.
class MarathonRunnerWebSceneCoordinator::SceneSink final : public MarathonScenePublisher::Sink
{
public:
    // The plain reference holds because the coordinator owns its sink and takes it out of the
    // publisher in tearDown.
    explicit SceneSink(MarathonRunnerWebSceneCoordinator &owner) : m_owner(owner) {}
    void scenePublisher(MarathonScenePublisher &publisher, const MarathonScenePublisher::Submission &submission) override
    {
        m_owner.scenePublisher(publisher, submission);
    }

private:
    MarathonRunnerWebSceneCoordinator &m_owner;
};

std::optional<double> marathonWebSyncRateArgument(const QStringList &arguments)
{
    // Only the first occurrence counts, and as the last argument it has no value to read, which
    // means no limit. "-MarathonWebSyncRate" followed by "60" gives 60; followed by "45" or " 60"
    // it gives none.
    const qsizetype index = arguments.indexOf(syncRateArgument);
    if (index < 0 || index + 1 >= arguments.size())
        return std::nullopt;
    const QString &text = arguments.at(index + 1);
    bool ok = false;
    const double value = text.toDouble(&ok);
    // The whole text must be the number: toDouble would let surrounding blanks pass.
    if (!ok || text.trimmed() != text || (value != 30 && value != 60))
        return std::nullopt;
    return value;
}

MarathonRunnerWebSceneCoordinator::Dependencies MarathonRunnerWebSceneCoordinator::Dependencies::standard()
{
    Dependencies d;
    d.makePage = [] {
        return std::make_shared<GameWebView>(
            std::make_shared<const GameWebResourceLoader>(GameWebResourceLoader::fromResources()),
            GameWebViewConfiguration::marathon());
    };
    d.makeBridge = [](std::shared_ptr<GameWebPageHosting> page,
                      std::optional<double> maxSyncRateHz) -> std::unique_ptr<MarathonSceneBridging> {
        return std::make_unique<WebSceneBridgeAdapter>(
            std::make_unique<MarathonWebSceneBridge>(std::move(page), maxSyncRateHz));
    };
    d.arguments = QCoreApplication::arguments();
    return d;
}

MarathonRunnerWebSceneCoordinator::MarathonRunnerWebSceneCoordinator(QObject *parent)
    : MarathonRunnerWebSceneCoordinator(nullptr, Dependencies::standard(), parent)
{
}

MarathonRunnerWebSceneCoordinator::MarathonRunnerWebSceneCoordinator(MarathonRunnerGameViewModel *viewModel,
                                                                     Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_viewModel(viewModel)
    , m_dependencies(std::move(dependencies))
    , m_sink(std::make_unique<SceneSink>(*this))
{
}

MarathonRunnerWebSceneCoordinator::~MarathonRunnerWebSceneCoordinator()
{
    tearDown();
}

void MarathonRunnerWebSceneCoordinator::setViewModel(MarathonRunnerGameViewModel *viewModel)
{
    // The helper is told whether a bridge exists, and the change is announced only when it reports
    // that the model was taken.
    if (GameWebPageViews::takeModelBeforeBridge(m_viewModel, viewModel, m_bridge != nullptr))
        emit viewModelChanged();
}

GameWebView *MarathonRunnerWebSceneCoordinator::webView() const
{
    // The cast gives null for a page that is not a GameWebView, such as a test's fake, though the
    // coordinator works with that page all the same.
    return m_isTornDown ? nullptr : dynamic_cast<GameWebView *>(m_page.get());
}

GameWebView *MarathonRunnerWebSceneCoordinator::makeWebView()
{
    // A second call returns the existing view and builds nothing. Without a model nothing is made
    // either, and a later call can still succeed.
    if (m_isTornDown || m_page || !m_viewModel)
        return webView();
    m_page = m_dependencies.makePage();
    // The callbacks below can be called after the coordinator is gone; the QPointer then reads
    // null and they do nothing.
    const QPointer<MarathonRunnerWebSceneCoordinator> self(this);
    GameWebPageViews::watch(m_page.get(), this, GameWebView::renderProcessTerminatedMessage,
                            [this](const QString &failure) { reportRendererFailure(failure); });

    m_bridge = m_dependencies.makeBridge(m_page, marathonWebSyncRateArgument(m_dependencies.arguments));
    m_bridge->setCallbacks({
        .onStateChange =
            [self](const MarathonSceneBridging::State &state) {
                // Only the failed state is acted on here. Readiness is learned from the completion
                // of prepare.
                if (self && state.kind == MarathonSceneBridging::State::Kind::failed)
                    self->reportRendererFailure(state.message);
            },
        // The bridge decides whether an error fails the page; that arrives as its state.
        .onPageError =
            [](const QString &stage, const QString &message) {
                qCCritical(lcMarathonCoordinator, "page error %s: %s", qUtf8Printable(stage), qUtf8Printable(message));
            },
        .onInteraction =
            [self](const QString &event) {
                if (self && !self->m_isTornDown && self->m_viewModel)
                    self->m_viewModel->handlePageInteraction(event);
            },
    });

    // The poller works on this bridge by reference, so the bridge must be made first and both are
    // ended together in tearDown.
    m_poller = std::make_unique<MarathonWebDiagnosticsPoller>(
        *m_bridge, m_dependencies.pollIntervalSeconds,
        m_dependencies.recorder ? *m_dependencies.recorder : MarathonPerformanceRecorder::shared());
    m_poller->onContextLost = [self] {
        if (self)
            self->reportRendererFailure(contextLostMessage);
    };

    // The posted call keeps its own copy of the flag, so a cancel is still visible to it after the
    // coordinator has let go of its pointer.
    m_prepareTask = std::make_shared<bool>(false);
    // On a later turn, so that the page's surface exists before the page loads.
    postToMainThread(this, [this, task = m_prepareTask] { startPreparation(task); });
    emit webViewChanged();
    return webView();
}

void MarathonRunnerWebSceneCoordinator::startPreparation(const CancelFlag &task)
{
    // A tear-down can fall between posting and running this step, so everything is checked again.
    if (*task || m_isTornDown || !m_bridge)
        return;
    const QPointer<MarathonRunnerWebSceneCoordinator> self(this);
    m_bridge->prepare(prepareTimeoutSeconds, [self, task](const std::optional<MarathonSceneBridging::Error> &error) {
        if (self)
            self->finishPreparation(task, error);
    });
}

void MarathonRunnerWebSceneCoordinator::finishPreparation(const CancelFlag &task,
                                                          const std::optional<MarathonSceneBridging::Error> &error)
{
    if (error) {
        // After a cancel the error is only the echo of a wait that nobody needs any more, so it is
        // not reported.
        if (!*task)
            reportRendererFailure(QStringLiteral("prepare failed: ") + error->description());
        return;
    }
    if (*task || m_isTornDown || !m_viewModel)
        return;
    // Read now rather than when the view was made, so a run started while the page was loading is
    // the one that gets opened.
    const qint64 token = m_viewModel->sceneSessionToken();
    m_lastSessionToken = token;
    // No run has started yet, so there is no session to reset: the sink is attached without
    // resending the last submission, and polling begins at once.
    if (token <= 0) {
        attachToPublisher(false);
        m_poller->start();
        return;
    }
    const QPointer<MarathonRunnerWebSceneCoordinator> self(this);
    resetSession(token, [self, task](const std::optional<MarathonSceneBridging::Error> &resetError) {
        if (!self)
            return;
        if (resetError) {
            if (!*task)
                self->reportRendererFailure(QStringLiteral("prepare failed: ") + resetError->description());
            return;
        }
        if (*task || self->m_isTornDown || !self->isBridgeReady())
            return;
        // The last submission is sent again, because the freshly reset page has nothing to draw
        // and a resting model might not publish soon.
        self->attachToPublisher(true);
        self->m_poller->start();
    });
}

void MarathonRunnerWebSceneCoordinator::updateSession(qint64 token)
{
    // Zero and below mean no session, and a repeated token is no new run, so neither resets the
    // page.
    if (token <= 0 || m_isTornDown || token == m_lastSessionToken)
        return;
    m_lastSessionToken = token;
    // While the page prepares, the preparation reads the newest token itself once the page is ready.
    if (!isBridgeReady())
        return;
    // Detached before the reset, so that submissions of the new run cannot reach the page while it
    // still shows the old session.
    detachFromPublisher();
    cancel(m_resetTask);
    // Each reset gets its own flag. If token 4 arrives while the reset for 3 is pending, the
    // completion for 3 finds its flag set and returns, and only the one for 4 attaches.
    const CancelFlag task = m_resetTask = std::make_shared<bool>(false);
    const QPointer<MarathonRunnerWebSceneCoordinator> self(this);
    resetSession(token, [self, task, token](const std::optional<MarathonSceneBridging::Error> &error) {
        if (!self)
            return;
        if (error) {
            if (!*task)
                self->reportRendererFailure(QStringLiteral("session reset failed: ") + error->description());
            return;
        }
        if (*task || self->m_isTornDown || self->m_lastSessionToken != token || !self->isBridgeReady())
            return;
        self->attachToPublisher(true);
    });
}

void MarathonRunnerWebSceneCoordinator::resetSession(qint64 token, MarathonSceneBridging::Completion completion)
{
    // Without a bridge the reset counts as done, which attaches nothing, since the callers go on
    // to check isBridgeReady and that is false here.
    if (!m_bridge) {
        completion(std::nullopt);
        return;
    }
    m_bridge->reset(GameWebPageViews::sessionId(m_sessionIDs, token, QStringLiteral("run")), std::move(completion));
}

bool MarathonRunnerWebSceneCoordinator::isBridgeReady() const
{
    return m_bridge && m_bridge->state().kind == MarathonSceneBridging::State::Kind::ready;
}

void MarathonRunnerWebSceneCoordinator::reportRendererFailure(const QString &message)
{
    // Several sources can report the same breakdown, for example a lost context and a failed
    // state. The first one stored in the model silences the rest until a retry clears it.
    if (m_isTornDown || !m_viewModel || m_viewModel->webRendererFailureReason())
        return;
    qCCritical(lcMarathonCoordinator, "%s; stopping the Three.js session", qUtf8Printable(message));
    if (m_poller)
        m_poller->stop();
    // Polling and submissions end before the model hears of the failure, so nothing it publishes
    // while stopping goes to the broken page.
    detachFromPublisher();
    m_viewModel->handleWebRendererFailure(message);
}

void MarathonRunnerWebSceneCoordinator::scenePublisher(MarathonScenePublisher &,
                                                       const MarathonScenePublisher::Submission &submission)
{
    if (m_bridge)
        m_bridge->sync(submission.snapshot, submission.lifecycle, submission.actionId);
}

MarathonScenePublisher::Sink *MarathonRunnerWebSceneCoordinator::sceneSink() const
{
    return m_sink.get();
}

void MarathonRunnerWebSceneCoordinator::attachToPublisher(bool resendLast)
{
    if (m_viewModel)
        m_viewModel->scenePublisher().attach(m_sink.get(), resendLast);
}

void MarathonRunnerWebSceneCoordinator::detachFromPublisher()
{
    // The page view of a retry may attach before this one goes: leave its sink alone.
    if (m_viewModel && m_viewModel->scenePublisher().sink() == m_sink.get())
        m_viewModel->scenePublisher().setSink(nullptr);
}

void MarathonRunnerWebSceneCoordinator::cancel(CancelFlag &task)
{
    // Sets the value that the waiting callbacks share, then drops only this pointer. An empty
    // flag, when no wait was ever started, is accepted.
    if (task)
        *task = true;
    task.reset();
}

void MarathonRunnerWebSceneCoordinator::setReadabilityMultiplier(double multiplier)
{
    if (GameWebView *view = webView())
        view->setReadabilityMultiplier(multiplier);
}

void MarathonRunnerWebSceneCoordinator::tearDown()
{
    // The destructor calls this again after an explicit tear-down, and the second call must do
    // nothing.
    if (m_isTornDown)
        return;
    // Raised first, so callbacks that run during the steps below see a finished coordinator, and
    // webView() already gives null when the signal at the end makes QML read it.
    m_isTornDown = true;
    cancel(m_prepareTask);
    cancel(m_resetTask);
    // Done while the sink still exists, so that the publisher is not left with a pointer to a
    // destroyed object.
    detachFromPublisher();
    GameWebPageViews::endPollerAndBridge(m_poller, m_bridge);
    GameWebPageViews::releaseLater(m_page);
    emit webViewChanged();
}
