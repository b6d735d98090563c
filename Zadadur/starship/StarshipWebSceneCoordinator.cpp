/*
 * Drives one Starship page for a game model. attachHost() builds the bridge and the diagnostics
 * poller on a page host and prepares the page; finishPreparation() starts the poller and opens a
 * page session for the model's token, and once the page accepts it a sink on the scene publisher
 * feeds submissions to the bridge. The first sync acknowledged after that releases the model's
 * renderer wait. A failure of the page, the bridge or the poller ends in failPage(), which records
 * it on the model and stops the game session. Late completions are recognised by task numbers, and
 * tearDown() is final.
 */
#include "StarshipWebSceneCoordinator.h"

#include "gamehost/GameWebPageViews.h"
#include "gamehost/GameWebResourceLoader.h"
#include "gamehost/GameWebViewConfiguration.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcStarshipCoordinator, "org.zadadur.starship.WebSceneCoordinator", QtInfoMsg)
} // namespace

// Hands each submission to the bridge; the publisher holds it weakly, the coordinator strongly.
class StarshipWebSceneCoordinator::SceneSink final : public StarshipScenePublisher::Sink
{
public:
    explicit SceneSink(StarshipWebSceneCoordinator &owner) : m_owner(&owner) {}
    void scenePublisher(StarshipScenePublisher &, const StarshipScenePublisher::Submission &submission) override
    {
        // The owner has a bridge only between attachHost() and tearDown(). The bridge itself drops
        // what arrives while it is not ready or has no session.
        if (m_owner && m_owner->m_bridge)
            m_owner->m_bridge->sync(submission.worldState, submission.lifecycle, submission.cameraMode,
                                    submission.visualEvents);
    }

private:
    QPointer<StarshipWebSceneCoordinator> m_owner;
};

StarshipWebSceneCoordinator::StarshipWebSceneCoordinator(QObject *parent) : QObject(parent) {}

StarshipWebSceneCoordinator::StarshipWebSceneCoordinator(StarshipWebSceneModel &model, Environment environment,
                                                         QObject *parent)
    : QObject(parent), m_model(&model), m_environment(std::move(environment))
{
}

StarshipWebSceneCoordinator::~StarshipWebSceneCoordinator()
{
    tearDown();
}

void StarshipWebSceneCoordinator::setGameModel(HeadControlledGameViewModel *model)
{
    if (!GameWebPageViews::takeModelBeforeBridge(m_gameModel, model, m_bridge != nullptr))
        return;
    m_model = model;
    emit modelChanged();
}

StarshipPerformanceRecorder &StarshipWebSceneCoordinator::recorder() const
{
    return m_environment.recorder ? *m_environment.recorder : StarshipPerformanceRecorder::shared();
}

QStringList StarshipWebSceneCoordinator::arguments() const
{
    return m_environment.arguments ? *m_environment.arguments : QCoreApplication::arguments();
}

GameWebView *StarshipWebSceneCoordinator::makeWebView()
{
    // A repeated call returns the view already made. Without a model, or after tear-down, none is
    // created.
    if (m_webView || m_isTornDown || !m_model)
        return m_webView;
    m_ownedWebView = std::make_unique<GameWebView>(
        std::make_shared<GameWebResourceLoader>(GameWebResourceLoader::fromResources()),
        GameWebViewConfiguration::starship());
    m_webView = GameWebPageViews::watch(m_ownedWebView.get(), this, webContentTerminatedMessage,
                                        [this](const QString &failure) { failPage(failure); });
    // The bridge is set up before the signal goes out, so a listener to webViewChanged finds it in
    // place.
    attachHost(*m_webView);
    emit webViewChanged();
    return m_webView;
}

void StarshipWebSceneCoordinator::attachHost(GameWebPageHosting &host)
{
    if (m_bridge || m_isTornDown || !m_model)
        return;
    // The window is owned only if it was begun here; that flag later decides whether tearDown()
    // writes the report.
    if (recorder().isEnabled()) {
        recorder().beginWindow();
        m_ownsPerformanceWindow = true;
    }
    m_bridge = std::make_unique<StarshipWebSceneBridge>(host, StarshipWebSceneBridge::defaultResetWatchdogInterval,
                                                        StarshipWebSceneBridge::defaultSyncWatchdogInterval,
                                                        m_environment.mediaClock, m_environment.recorder);
    setWatchdogsSuspended(m_model->areHostWatchdogsSuspended());

    // Qt clears a QPointer when its object is destroyed, so a callback that arrives late finds
    // null instead of a dangling coordinator.
    QPointer<StarshipWebSceneCoordinator> self(this);
    m_bridge->onStateChange = [self](const StarshipWebSceneBridge::State &state) {
        if (self && state.kind == StarshipWebSceneBridge::State::Kind::failed)
            self->failPage(state.failureMessage);
    };
    // Only logged here: a page error also moves the bridge to failed, and that reaches failPage()
    // through onStateChange.
    m_bridge->onPageError = [](const QString &stage, const QString &message, const std::optional<QJsonObject> &) {
        qCCritical(lcStarshipCoordinator, "page error %s: %s", qUtf8Printable(stage), qUtf8Printable(message));
    };
    m_bridge->onSyncAcknowledged = [self](std::int64_t sequence) {
        if (self)
            self->openRenderGate(sequence);
    };

    m_poller = std::make_unique<StarshipWebDiagnosticsPoller>(*m_bridge, m_environment.pollIntervalSeconds,
                                                              m_environment.mediaClock, m_environment.recorder);
    // The suspension applied above ran before the poller existed, so the poller is told
    // separately.
    if (m_model->areHostWatchdogsSuspended())
        m_poller->suspend();
    m_poller->onContextLost = [self] {
        if (self)
            self->failPage(contextLostMessage);
    };
    m_poller->onPoll = [self](const StarshipWebDiagnosticsPoller::PollResult &result) {
        if (self)
            self->handlePoll(result);
    };

    // The wait starts before the page loads and ends in openRenderGate().
    m_model->beginRendererWait();
    startPreparation();
}

void StarshipWebSceneCoordinator::startPreparation()
{
    // Each preparation gets a new number and its completion acts only while that number is
    // current. If preparation 1 is running and tearDown() raises the counter to 2, the answer to 1
    // is dropped.
    const std::uint64_t task = ++m_prepareTask;
    m_isPreparing = true;
    QPointer<StarshipWebSceneCoordinator> self(this);
    m_bridge->prepare(readyTimeoutSeconds, [self, task](const std::optional<StarshipWebSceneBridge::Error> &error) {
        if (!self || self->m_prepareTask != task)
            return;
        self->finishPreparation(error);
    });
}

void StarshipWebSceneCoordinator::finishPreparation(const std::optional<StarshipWebSceneBridge::Error> &error)
{
    m_isPreparing = false;
    // A page that failed while it was being prepared stays failed: no poller, no sink.
    if (m_isTornDown || m_isFailed)
        return;
    if (error) {
        if (error->kind != StarshipWebSceneBridge::Error::Kind::cancelled)
            failPage(QStringLiteral("prepare failed: ") + error->description());
        return;
    }
    // The page is up: watch it from now on, whatever becomes of the first session.
    startPollerUnlessHeld();
    const int token = m_model->sceneSessionToken();
    // Tokens from 1 up stand for a session. With a lower one the sink is attached without replay
    // and the bridge drops its submissions, until update() brings a real token and opens the first
    // session.
    if (token >= 1) {
        resetSession(token, ResetOrigin::preparation, m_prepareTask);
        return;
    }
    attachSink(false);
}

void StarshipWebSceneCoordinator::update(int sessionToken, bool watchdogsSuspended)
{
    setWatchdogsSuspended(watchdogsSuspended);
    // The owner may call this repeatedly with the same token; only a change opens a new page
    // session.
    if (sessionToken < 1 || m_isTornDown || sessionToken == m_lastSessionToken)
        return;
    // Recorded even while the page is still loading. If update(3) comes during the load, no reset
    // starts here, but the preparation later opens the session for the model's token, and
    // finishReset() accepts it only because 3 was noted here.
    m_lastSessionToken = sessionToken;
    if (!m_bridge || m_bridge->state().kind != StarshipWebSceneBridge::State::Kind::ready)
        return;
    // Detached first, so no scene of the new session is sent into the old one; finishReset()
    // attaches the sink again once the page has accepted.
    detachSink();
    resetSession(sessionToken, ResetOrigin::update, ++m_resetTask);
}

void StarshipWebSceneCoordinator::resetSession(int token, ResetOrigin origin, std::uint64_t task)
{
    if (!m_bridge)
        return;
    const QString sessionID = GameWebPageViews::sessionId(m_sessionIDs, token, QStringLiteral("starship"));
    QPointer<StarshipWebSceneCoordinator> self(this);
    m_bridge->reset(sessionID, [self, token, sessionID, origin, task](const StarshipWebSceneBridge::ResetResult &result) {
        if (!self)
            return;
        // The two origins count separately, so an update() does not invalidate a preparation's
        // reset by number. The bridge reports that one as superseded, or the token check in
        // finishReset() stops it.
        const std::uint64_t current = origin == ResetOrigin::preparation ? self->m_prepareTask : self->m_resetTask;
        if (current != task)
            return;
        self->finishReset(token, sessionID, origin, result);
    });
}

void StarshipWebSceneCoordinator::finishReset(int token, const QString &sessionID, ResetOrigin origin,
                                              const StarshipWebSceneBridge::ResetResult &result)
{
    using Outcome = StarshipWebSceneBridge::ResetResult::Outcome;
    if (m_isTornDown || result.outcome == Outcome::superseded)
        return;
    if (result.outcome == Outcome::failed) {
        // Without an error the bridge failed on its own and has said so already.
        if (result.error && result.error->kind != StarshipWebSceneBridge::Error::Kind::cancelled)
            failPage((origin == ResetOrigin::preparation ? QStringLiteral("prepare failed: ")
                                                         : QStringLiteral("session reset failed: "))
                     + result.error->description());
        return;
    }
    // An accepted session may be out of date by now. If token 4 was noted while the reset for 3
    // was being answered, 4 differs from 3 and the sink stays detached; the same holds after a
    // failure or when the bridge shows another session.
    if (m_lastSessionToken != token || m_isFailed || !m_bridge
        || m_bridge->state().kind != StarshipWebSceneBridge::State::Kind::ready || m_bridge->sessionId() != sessionID)
        return;
    // Armed before the sink is attached, because the replayed submission leads to the sync whose
    // acknowledgement opens the gate.
    m_isGateArmed = true;
    attachSink(true);
}

void StarshipWebSceneCoordinator::attachSink(bool replayLatest)
{
    if (!m_sink)
        m_sink = std::make_shared<SceneSink>(*this);
    m_model->scenePublisher().attach(m_sink, replayLatest);
}

void StarshipWebSceneCoordinator::detachSink()
{
    // The page view of a retry may be built before the old one goes: leave its sink alone.
    if (m_model && m_model->scenePublisher().sink() == m_sink)
        m_model->scenePublisher().setSink(nullptr);
}

void StarshipWebSceneCoordinator::startPollerUnlessHeld()
{
    // If the watchdogs are suspended now, setWatchdogsSuspended(false) starts the poller later.
    if (m_poller && !m_isFailed && !m_model->areHostWatchdogsSuspended())
        m_poller->start();
}

void StarshipWebSceneCoordinator::openRenderGate(std::int64_t acknowledgedSequence)
{
    // Runs for every acknowledged sync, but acts only on the first after each accepted session,
    // since the gate is disarmed below.
    if (m_isTornDown || !m_isGateArmed)
        return;
    m_isGateArmed = false;
    qCInfo(lcStarshipCoordinator, "renderer gate opened after frozen sync %lld",
           static_cast<long long>(acknowledgedSequence));
    // The flag is lowered before the scene is published and the run resumed, so both already see a
    // renderer that is no longer awaited.
    if (m_model->isRendererWaiting()) {
        m_model->setRendererWaiting(false);
        m_model->publishScene();
        m_model->resumeRunIfReady();
    }
}

void StarshipWebSceneCoordinator::handleWebContentTerminated()
{
    failPage(webContentTerminatedMessage);
}

void StarshipWebSceneCoordinator::handleNavigationFailure(const QString &description)
{
    failPage(QStringLiteral("navigation failed: ") + description);
}

void StarshipWebSceneCoordinator::failPage(const QString &message)
{
    // The first failure wins. When the bridge's change to failed is followed by a reset ending
    // with an error, the model keeps the first message and its session is stopped once.
    if (m_isTornDown || !m_model || m_model->webRendererFailureReason())
        return;
    qCCritical(lcStarshipCoordinator, "%s; stopping the Three.js session", qUtf8Printable(message));
    // Needed besides the bridge's state, which may still read ready, for instance after a lost
    // graphics context. It keeps finishReset() from attaching the sink and startPollerUnlessHeld()
    // from polling.
    m_isFailed = true;
    // Otherwise a late acknowledgement could end the renderer wait that is set again below.
    m_isGateArmed = false;
    if (m_poller)
        m_poller->stop();
    detachSink();
    if (!m_model->webRendererFailureReason()) {
        m_model->setWebRendererFailureReason(message);
        m_model->setRendererWaiting(true);
        m_model->stopSession();
    }
}

void StarshipWebSceneCoordinator::setWatchdogsSuspended(bool suspended)
{
    if (m_isTornDown || m_lastWatchdogsSuspended == suspended)
        return;
    m_lastWatchdogsSuspended = suspended;
    // The poller is suspended before the bridge and resumed after it, so the two steps mirror each
    // other.
    if (suspended) {
        if (m_poller)
            m_poller->suspend();
        if (m_bridge)
            m_bridge->suspendWatchdogs();
        return;
    }
    if (m_bridge)
        m_bridge->resumeWatchdogs();
    if (m_poller)
        m_poller->resume();
    // A failed page stays unwatched, even when its bridge still reads ready.
    if (m_bridge && m_bridge->state().kind == StarshipWebSceneBridge::State::Kind::ready && m_poller && !m_isFailed)
        m_poller->start();
}

void StarshipWebSceneCoordinator::setReadabilityMultiplier(double multiplier)
{
    // A value that comes before makeWebView() is not kept; it has to be set again once the view
    // exists.
    if (m_webView && !m_isTornDown)
        m_webView->setReadabilityMultiplier(multiplier);
}

void StarshipWebSceneCoordinator::handlePoll(const StarshipWebDiagnosticsPoller::PollResult &result)
{
    if (m_isTornDown)
        return;
    m_model->setWebCameraPose(result.cameraPose);
    sampleBlackFrameIfDue(result.polledAt);
}

void StarshipWebSceneCoordinator::sampleBlackFrameIfDue(double at)
{
    if (!recorder().isEnabled() || !m_bridge || m_isTornDown)
        return;
    if (m_lastBlackFrameSampleAt && at - *m_lastBlackFrameSampleAt < blackFrameSampleIntervalSeconds)
        return;
    // The time of the request counts, not that of the image, so a slow or missing snapshot does
    // not cause a request on every poll. The first poll samples at once.
    m_lastBlackFrameSampleAt = at;
    emit snapshotRequested();
}

void StarshipWebSceneCoordinator::acceptSnapshot(const QImage &image)
{
    if (m_isTornDown)
        return;
    const std::optional<bool> blank = isBlankFrame(image);
    // No verdict, as for a null image, records nothing rather than a black or a good frame.
    if (!blank)
        return;
    recorder().recordBlackFrameSample(*blank, recorder().now());
}

std::optional<bool> StarshipWebSceneCoordinator::isBlankFrame(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    // This format has the same byte order on every platform, so the channels can be read by index.
    // Being premultiplied, it makes transparent areas count as dark: white at alpha 4 is stored as
    // 4, 4, 4.
    QImage thumbnail(thumbnailWidth, thumbnailHeight, QImage::Format_RGBA8888_Premultiplied);
    if (thumbnail.isNull())
        return std::nullopt;
    // A new QImage holds uninitialised memory, which would show through translucent parts of the
    // drawn image.
    thumbnail.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&thumbnail);
        if (!painter.isActive())
            return std::nullopt;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, thumbnailWidth, thumbnailHeight), image);
    }
    int bright = 0;
    for (int y = 0; y < thumbnailHeight; ++y) {
        const uchar *row = thumbnail.constScanLine(y);
        for (int x = 0; x < thumbnailWidth; ++x) {
            const uchar *pixel = row + 4 * x; // red, green, blue, alpha
            // The strongest channel decides: 4, 4, 4 is dark, while 0, 0, 5 is bright. A frame
            // with exactly blankFrameBrightPixelLimit bright pixels is not blank.
            if (std::max({pixel[0], pixel[1], pixel[2]}) >= 5)
                ++bright;
        }
    }
    return bright < blankFrameBrightPixelLimit;
}

void StarshipWebSceneCoordinator::tearDown()
{
    if (m_isTornDown)
        return;
    // Set first, so a callback set off by the steps below returns early, and the destructor's call
    // does nothing after an explicit one.
    m_isTornDown = true;
    // Raised before cancelPrepare(), whose completion with cancelled then no longer matches its
    // task and is ignored.
    ++m_prepareTask;
    ++m_resetTask;
    if (m_bridge && m_isPreparing)
        m_bridge->cancelPrepare();
    m_isPreparing = false;
    detachSink();
    m_sink.reset();
    // The bridge refers to the page host, so it has to end before the view that is that host is
    // given up below.
    GameWebPageViews::endPollerAndBridge(m_poller, m_bridge);
    // The view's surface may still refer to the page host until it goes itself.
    if (m_ownedWebView)
        m_ownedWebView.release()->deleteLater();
    writePerformanceReportIfOwned();
}

void StarshipWebSceneCoordinator::writePerformanceReportIfOwned()
{
    if (!m_ownsPerformanceWindow)
        return;
    // Cleared before the work, so one window gives at most one attempt at a report, even if
    // encoding or writing fails.
    m_ownsPerformanceWindow = false;
    StarshipPerformanceRecorder &shared = recorder();
    shared.endWindow();
    const QString path = StarshipPerformanceRecorder::reportPath(arguments());
    const std::optional<QByteArray> data = shared.summaryJSONData();
    if (!data) {
        qCCritical(lcStarshipCoordinator, "failed to encode Starship performance report");
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // write leaves an earlier report intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*data) != data->size() || !file.commit()) {
        qCCritical(lcStarshipCoordinator, "failed to write Starship performance report: %s",
                   qUtf8Printable(file.errorString()));
        return;
    }
    if (const auto gate = shared.runtimeGateReport())
        qCInfo(lcStarshipCoordinator, "performance gate passed=%s, unavailable=%s", gate->passed() ? "true" : "false",
               qUtf8Printable(gate->unavailableMetrics.join(QLatin1Char(','))));
    qCInfo(lcStarshipCoordinator, "performance report written to %s", qUtf8Printable(path));
}
