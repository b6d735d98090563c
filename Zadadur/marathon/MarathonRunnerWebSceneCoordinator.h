#pragma once
// The machinery behind one runner page view (marathon/MarathonRunnerWebSceneView.qml): it makes the
// page's host, the page bridge and the diagnostics poller, loads the page and waits for it, opens a page
// session for each session token of the runner model, and while a session is open is the sink of the
// model's scene publisher, so scene submissions reach the bridge. Every page, host and poller failure
// becomes one renderer failure of the model (the model keeps the first). A renderer retry gives the
// screen a new page view, so each coordinator serves one page; tearDown() ends it for good, once, and
// the view's destruction calls it.
//
// The waits are callbacks with cancel flags: a tear-down cancels both, a new token cancels the last
// reset, and a cancelled wait reports nothing. A reset can come back as a success after the page has
// failed (the bridge drops the work of a failed generation that way), so after any reset the coordinator
// attaches and starts polling only while the bridge is ready.
//
// In QML the coordinator is made with the program's page and bridge; tests pass fakes. Logs under
// "zadadur.marathon.WebSceneCoordinator". Main thread only.
#include "MarathonRunnerGameViewModel.h"
#include "MarathonScenePublisher.h"
#include "MarathonWebDiagnosticsPoller.h"
#include "MarathonWebSceneBridge.h"

#include "gamehost/GameWebPageHosting.h"
#include "gamehost/GameWebView.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

// What the coordinator drives of a page bridge: MarathonWebSceneBridge in the program, fakes in tests.
class MarathonSceneBridging : public MarathonDiagnosticsSource
{
public:
    using State = MarathonWebSceneBridge::State;
    using Error = MarathonWebSceneBridge::Error;
    using Completion = MarathonWebSceneBridge::Completion;

    struct Callbacks
    {
        std::function<void(const State &)> onStateChange;
        std::function<void(const QString &stage, const QString &message)> onPageError;
        std::function<void(const QString &event)> onInteraction;
    };

    virtual void setCallbacks(Callbacks callbacks) = 0;
    virtual void prepare(double timeoutSeconds, Completion completion) = 0;
    virtual void reset(const QString &sessionId, Completion completion) = 0;
    virtual void sync(const MarathonRunSnapshot &snapshot, const MarathonRenderLifecycleState &lifecycle,
                      std::optional<std::int64_t> actionId) = 0;
    virtual State state() const = 0;
    virtual void tearDown() = 0;
};

// The highest page sync rate from the process arguments: the number after the first
// "-MarathonWebSyncRate" when it is exactly 30 or 60, else none (no limit).
std::optional<double> marathonWebSyncRateArgument(const QStringList &arguments);

class MarathonRunnerWebSceneCoordinator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Set once, before makeWebView().
    Q_PROPERTY(MarathonRunnerGameViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // The real web view once made; null before, after the tear-down and for a fake page.
    Q_PROPERTY(GameWebView *webView READ webView NOTIFY webViewChanged)

public:
    static constexpr double prepareTimeoutSeconds = 30;
    static constexpr double pollIntervalSeconds = 1;
    static inline const QString contextLostMessage = QStringLiteral("WebGL context lost");

    struct Dependencies
    {
        // The runner page's host over the program's GameWeb folder (no root without one: the load fails).
        std::function<std::shared_ptr<GameWebPageHosting>()> makePage;
        std::function<std::unique_ptr<MarathonSceneBridging>(std::shared_ptr<GameWebPageHosting> page,
                                                             std::optional<double> maxSyncRateHz)>
            makeBridge;
        QStringList arguments; // the process's
        double pollIntervalSeconds = MarathonRunnerWebSceneCoordinator::pollIntervalSeconds;
        MarathonPerformanceRecorder *recorder = nullptr; // none: the shared one

        static Dependencies standard();
    };

    explicit MarathonRunnerWebSceneCoordinator(QObject *parent = nullptr);
    MarathonRunnerWebSceneCoordinator(MarathonRunnerGameViewModel *viewModel, Dependencies dependencies,
                                      QObject *parent = nullptr);
    ~MarathonRunnerWebSceneCoordinator() override;

    MarathonRunnerGameViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(MarathonRunnerGameViewModel *viewModel);
    GameWebView *webView() const;

    // Makes the host, the bridge and the poller and starts the wait for the page on a later turn; once
    // only, never after the tear-down. Returns the real web view for the surface (null for a fake page).
    Q_INVOKABLE GameWebView *makeWebView();
    // The model's session token, on every change.
    Q_INVOKABLE void updateSession(qint64 token);
    // The display point multiplier, on every change (the web view clamps it and acts on a change only).
    Q_INVOKABLE void setReadabilityMultiplier(double multiplier);
    Q_INVOKABLE void tearDown();

    void reportRendererFailure(const QString &message);
    // A submission of the model's publisher: to the bridge while there is one.
    void scenePublisher(MarathonScenePublisher &publisher, const MarathonScenePublisher::Submission &submission);
    // What the publisher holds as its sink while the coordinator listens.
    MarathonScenePublisher::Sink *sceneSink() const;

    // State, for tests.
    MarathonSceneBridging *bridge() const { return m_bridge.get(); }
    MarathonWebDiagnosticsPoller *poller() const { return m_poller.get(); }
    qint64 lastSessionToken() const { return m_lastSessionToken; }
    const QHash<qint64, QString> &sessionIDs() const { return m_sessionIDs; }
    bool isTornDown() const { return m_isTornDown; }

signals:
    void viewModelChanged();
    void webViewChanged();

private:
    class SceneSink;
    using CancelFlag = std::shared_ptr<bool>;

    void startPreparation(const CancelFlag &task);
    void finishPreparation(const CancelFlag &task, const std::optional<MarathonSceneBridging::Error> &error);
    void resetSession(qint64 token, MarathonSceneBridging::Completion completion);
    bool isBridgeReady() const;
    void attachToPublisher(bool resendLast);
    void detachFromPublisher();
    static void cancel(CancelFlag &task);

    QPointer<MarathonRunnerGameViewModel> m_viewModel;
    Dependencies m_dependencies;
    std::shared_ptr<GameWebPageHosting> m_page;
    std::unique_ptr<MarathonSceneBridging> m_bridge;
    std::unique_ptr<MarathonWebDiagnosticsPoller> m_poller;
    std::unique_ptr<SceneSink> m_sink;
    CancelFlag m_prepareTask;
    CancelFlag m_resetTask;
    qint64 m_lastSessionToken = -1;
    QHash<qint64, QString> m_sessionIDs;
    bool m_isTornDown = false;
};
