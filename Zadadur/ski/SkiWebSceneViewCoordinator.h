#pragma once
// The machinery behind one ski page on the Ski screen (ski/SkiWebSceneView.qml): the page's host, its
// bridge and the wait for the page to be ready. Once the page is ready the model gets the bridge (it
// holds it weakly) and synchronizes its session; the page's state reports, restart requests and
// failures go to the model. A renderer retry gives the screen a new page view, so each coordinator
// serves one page: tearDown() ends it for good, and runs once whether the view's destruction or the
// destructor calls it first. A wait cut short by the tear-down reports nothing.
//
// In QML the coordinator is made with the program's pages and web view; tests pass a scripted host.
// Main thread only.
#include "gamehost/GameWebPageHosting.h"
#include "gamehost/GameWebResourceLoader.h"
#include "gamehost/GameWebView.h"
#include "ski/SkiGameViewModel.h"
#include "ski/SkiWebSceneBridge.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class SkiWebSceneViewCoordinator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SkiGameViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // The real web view once made; null before, after the tear-down and for a scripted host.
    Q_PROPERTY(GameWebView *webView READ webView NOTIFY webViewChanged)

public:
    static constexpr double prepareTimeoutSeconds = 30;
    // What the model is told when the page's render process ends.
    static inline const QString renderProcessTerminated = GameWebView::renderProcessTerminatedMessage;

    struct Dependencies
    {
        // The pages' folder; its root is empty when the program has no "GameWeb" folder.
        std::shared_ptr<const GameWebResourceLoader> resourceLoader;
        // The host of the ski page over that folder; the coordinator wires a GameWebView's failures.
        std::function<std::shared_ptr<GameWebPageHosting>(std::shared_ptr<const GameWebResourceLoader>)> makePage;
        SkiWebSceneBridgeTiming bridgeTiming;

        static Dependencies standard();
    };

    explicit SkiWebSceneViewCoordinator(QObject *parent = nullptr);
    SkiWebSceneViewCoordinator(SkiGameViewModel *viewModel, Dependencies dependencies, QObject *parent = nullptr);
    ~SkiWebSceneViewCoordinator() override;

    SkiGameViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(SkiGameViewModel *viewModel);
    GameWebView *webView() const;
    GameWebPageHosting *page() const { return m_page.get(); }
    SkiWebSceneBridge *bridge() const { return m_bridge.get(); }
    bool isTornDown() const { return m_isTornDown; }
    bool isPreparing() const { return m_isPreparing; }

    // Makes the host and the bridge and starts the wait for the page on a later turn; once only, and
    // never after the tear-down. Returns the real web view for the surface (null for a scripted host).
    Q_INVOKABLE GameWebView *makeWebView();
    // The display point multiplier, on every change (the web view clamps it and acts on a change only).
    Q_INVOKABLE void setReadabilityMultiplier(double multiplier);
    // The screen's reading direction, on every change: the page lays out its score tiles by it.
    Q_INVOKABLE void setRightToLeft(bool rightToLeft);
    Q_INVOKABLE void tearDown();

    // The host's reports (a GameWebView's are wired to these).
    void reportWebContentTerminated();
    void reportNavigationFailure(const QString &errorDescription);

    // What a failed wait reports, by what ended it.
    static QString prepareFailureText(const SkiWebSceneBridge::CallError &error);

signals:
    void viewModelChanged();
    void webViewChanged();

private:
    void startPrepare();
    void reportFailure(const QString &text);

    QPointer<SkiGameViewModel> m_viewModel;
    Dependencies m_dependencies;
    std::shared_ptr<GameWebPageHosting> m_page;
    std::unique_ptr<SkiWebSceneBridge> m_bridge;
    bool m_isPreparing = false;
    bool m_isTornDown = false;
};
