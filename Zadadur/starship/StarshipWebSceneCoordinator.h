#pragma once
// Runs the life of one Starship page for one appearance of the scene view: builds the page host, the
// bridge and the diagnostics poller, loads the page and waits for it, opens a page session for each
// scene session the model asks for, feeds the model's scene submissions to the bridge, holds the run
// until the page acknowledges the first sync of a fresh session (the render gate), freezes watchdogs and
// polling while the host is suspended, turns every page failure into the model's renderer failure,
// samples the page picture for black frames while performance measurement is on, and tears down once,
// writing the performance report when it opened the measurement window.
//
// A page keeps going only while it is sound: after a reset the coordinator goes on only when the bridge
// is ready with the session it asked for and no failure was seen, and polling starts as soon as the page
// is ready (not only after the first reset, which a quick new session would cancel), so a lost WebGL
// context is always seen and a failed page is never revived.
//
// Logs: category "org.zadadur.starship.WebSceneCoordinator". Main thread only; the model must outlive
// the coordinator.
#include "HeadControlledGameViewModel.h"
#include "StarshipPerformanceRecorder.h"
#include "StarshipWebDiagnosticsPoller.h"
#include "StarshipWebSceneBridge.h"
#include "StarshipWebSceneModel.h"

#include "gamehost/GameWebView.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class StarshipWebSceneCoordinator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Set once, before makeWebView().
    Q_PROPERTY(HeadControlledGameViewModel *model READ gameModel WRITE setGameModel NOTIFY modelChanged)
    // The page view the scene view shows; null until makeWebView() and with a test's host.
    Q_PROPERTY(GameWebView *webView READ webView NOTIFY webViewChanged)

public:
    static constexpr double readyTimeoutSeconds = 30;
    static constexpr double pollIntervalSeconds = 1;
    static constexpr double blackFrameSampleIntervalSeconds = 10;
    static constexpr int thumbnailWidth = 64;
    static constexpr int thumbnailHeight = 40;
    // Fewer bright pixels than this (5 % of the thumbnail) make a blank frame.
    static constexpr int blankFrameBrightPixelLimit = 128;

    static inline const QString webContentTerminatedMessage = QStringLiteral("Web engine render process terminated");
    static inline const QString contextLostMessage = QStringLiteral("WebGL context lost");

    struct Environment
    {
        // Both default to the bridge's: the media clock and the shared recorder.
        StarshipWebSceneBridge::Clock mediaClock{};
        StarshipPerformanceRecorder *recorder = nullptr;
        // Nothing for the application's own arguments.
        std::optional<QStringList> arguments{};
        double pollIntervalSeconds = StarshipWebSceneCoordinator::pollIntervalSeconds;
    };

    // For QML: the model is set afterwards.
    explicit StarshipWebSceneCoordinator(QObject *parent = nullptr);
    StarshipWebSceneCoordinator(StarshipWebSceneModel &model, Environment environment, QObject *parent = nullptr);
    ~StarshipWebSceneCoordinator() override;

    HeadControlledGameViewModel *gameModel() const { return m_gameModel; }
    void setGameModel(HeadControlledGameViewModel *model);
    GameWebView *webView() const { return m_webView; }

    // Builds the real page view over the program's GameWeb folder and starts its page.
    Q_INVOKABLE GameWebView *makeWebView();
    // Starts the page on a given host (makeWebView() passes its own; tests a scripted one).
    void attachHost(GameWebPageHosting &host);

    // The view's update: the model's current session and suspension.
    Q_INVOKABLE void update(int sessionToken, bool watchdogsSuspended);
    Q_INVOKABLE void setReadabilityMultiplier(double multiplier);
    void setWatchdogsSuspended(bool suspended);
    Q_INVOKABLE void tearDown();

    // The page host's reports.
    void handleWebContentTerminated();
    void handleNavigationFailure(const QString &description);

    void failPage(const QString &message);
    void openRenderGate(std::int64_t acknowledgedSequence);
    void handlePoll(const StarshipWebDiagnosticsPoller::PollResult &result);
    // Asks for a snapshot (snapshotRequested) when measurement is on and the last one is 10 s old.
    void sampleBlackFrameIfDue(double at);
    // The snapshot asked for; a null image is no answer.
    Q_INVOKABLE void acceptSnapshot(const QImage &image);
    // The picture scaled to 64 × 40: blank when fewer than 128 pixels have a colour of 5 or more.
    static std::optional<bool> isBlankFrame(const QImage &image);
    void writePerformanceReportIfOwned();

    // State, for the view and tests.
    StarshipWebSceneBridge *bridge() const { return m_bridge.get(); }
    StarshipWebDiagnosticsPoller *poller() const { return m_poller.get(); }
    int lastSessionToken() const { return m_lastSessionToken; }
    std::optional<bool> lastWatchdogsSuspended() const { return m_lastWatchdogsSuspended; }
    const QHash<int, QString> &sessionIDs() const { return m_sessionIDs; }
    // Between the page's load and the end of its preparation (the bridge ready, or failed).
    bool isPreparing() const { return m_isPreparing; }
    bool isGateArmed() const { return m_isGateArmed; }
    bool isTornDown() const { return m_isTornDown; }
    bool isFailed() const { return m_isFailed; }
    bool ownsPerformanceWindow() const { return m_ownsPerformanceWindow; }
    std::optional<double> lastBlackFrameSampleAt() const { return m_lastBlackFrameSampleAt; }
    // What the model's publisher holds as its sink while the coordinator listens.
    std::shared_ptr<StarshipScenePublisher::Sink> sceneSink() const { return m_sink; }

signals:
    void modelChanged();
    void webViewChanged();
    // The view answers with acceptSnapshot().
    void snapshotRequested();

private:
    class SceneSink;
    enum class ResetOrigin { preparation, update };

    void startPreparation();
    void finishPreparation(const std::optional<StarshipWebSceneBridge::Error> &error);
    void resetSession(int token, ResetOrigin origin, std::uint64_t task);
    void finishReset(int token, const QString &sessionID, ResetOrigin origin,
                     const StarshipWebSceneBridge::ResetResult &result);
    void attachSink(bool replayLatest);
    void detachSink();
    void startPollerUnlessHeld();
    StarshipPerformanceRecorder &recorder() const;
    QStringList arguments() const;

    StarshipWebSceneModel *m_model = nullptr;
    QPointer<HeadControlledGameViewModel> m_gameModel;
    Environment m_environment;
    QPointer<GameWebView> m_webView;
    std::unique_ptr<GameWebView> m_ownedWebView;
    std::unique_ptr<StarshipWebSceneBridge> m_bridge;
    std::unique_ptr<StarshipWebDiagnosticsPoller> m_poller;
    std::shared_ptr<StarshipScenePublisher::Sink> m_sink;
    // A running preparation or reset is the one whose number is current; cancelling moves it on.
    std::uint64_t m_prepareTask = 0;
    std::uint64_t m_resetTask = 0;
    bool m_isPreparing = false;
    int m_lastSessionToken = -1;
    std::optional<bool> m_lastWatchdogsSuspended;
    QHash<int, QString> m_sessionIDs;
    bool m_isGateArmed = false;
    bool m_isTornDown = false;
    bool m_isFailed = false;
    bool m_ownsPerformanceWindow = false;
    std::optional<double> m_lastBlackFrameSampleAt;
};
