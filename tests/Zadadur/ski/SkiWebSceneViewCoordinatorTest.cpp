// The ski page view's coordinator over a scripted page host and a Ski model on fakes: the bridge reaches
// the model only once the page is ready, what each failure tells the model (the first text staying),
// which restart requests restart, and a tear-down that runs once and silences everything after it.
#include "FakeSkiPageHost.h"
#include "PostedEvents.h"
#include "SkiModelRig.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "ski/SkiWebSceneViewCoordinator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points at a list on the running case's stack while a capture is on; at null the handler drops
// its messages.
QStringList *capturedLog = nullptr;

// Qt takes a plain function as its message handler, so the list is reached through the pointer
// above. The category goes in front of the text, which lets a case check who logged a line as well
// as what it says.
void captureMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (capturedLog)
        *capturedLog << QString::fromUtf8(context.category) + ": " + message;
}

// The fixture owns a pages folder holding an empty ski.html, a poll timer fired by hand and a
// model, which make() joins to a coordinator and a scripted host. The coordinator keeps a raw
// pointer to the model, so a case that replaces the model has to have let the old coordinator go
// first.
class SkiWebSceneViewCoordinatorTest : public ::testing::Test, public SkiModelRig
{
public: // the cases' steps reach in
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::english);
        ASSERT_TRUE(QDir(pages.path()).mkpath("SkiGame"));
        QFile page(pages.filePath("SkiGame/ski.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        model = std::make_unique<SkiGameViewModel>(dependencies());
    }

    void TearDown() override
    {
        // The coordinator goes before the model it points to. What either of them posted is then
        // drained while the timer and the host still exist.
        coordinator.reset();
        model.reset();
        drainPosted(5);
    }

    // A coordinator over the scripted host; the host loads only what the folder has, as the real one.
    SkiWebSceneViewCoordinator &make(std::optional<QString> root = std::nullopt, bool withFolder = true)
    {
        // Without a folder the loader gets no root at all, which is a different case from a root
        // that lacks the page.
        SkiWebSceneViewCoordinator::Dependencies d;
        d.resourceLoader = std::make_shared<const GameWebResourceLoader>(withFolder ? root.value_or(pages.path())
                                                                                   : std::optional<QString>());
        d.makePage = [this](std::shared_ptr<const GameWebResourceLoader> loader)
            -> std::shared_ptr<GameWebPageHosting> {
            // Kept in the fixture so that a case can post as the page and read what was sent to
            // it. A later make() puts a new host here once a page is made.
            host = std::make_shared<FakeSkiPageHost>();
            const GameWebResolvedFile file = loader->skiPageFilePath();
            if (!file.ok())
                host->loadError = file.error;
            return host;
        };
        // The clock reads the fixture's time on each call, so adding to now moves the bridge's
        // deadline without any waiting.
        d.bridgeTiming = {[this] { return now; }, &pollTimer};
        coordinator = std::make_unique<SkiWebSceneViewCoordinator>(model.get(), std::move(d));
        return *coordinator;
    }

    // Only posts the message. The cases follow it with poll() before they look at the bridge.
    void postReady()
    {
        host->post({{"type", "ready"}, {"protocolVersion", 1}, {"game", "ski"}, {"renderer", "webgl"},
                    {"resourceStatus", "ready"}});
    }

    void poll()
    {
        // The timeout signal is private to QTimer and cannot be emitted from here, so it is
        // invoked by name. The drain then runs what the poll posted.
        QMetaObject::invokeMethod(&pollTimer, "timeout");
        drainPosted(5);
    }

    QString failure() const { return model->webRendererFailureText(); }

    QTemporaryDir pages;
    QTimer pollTimer;
    std::shared_ptr<FakeSkiPageHost> host;
    std::unique_ptr<SkiGameViewModel> model;
    std::unique_ptr<SkiWebSceneViewCoordinator> coordinator;
};

TEST_F(SkiWebSceneViewCoordinatorTest, TheModelGetsTheBridgeOnlyOnceThePageIsReadyAndLosesItAtTearDown)
{
    model->chooseControlSource("camera");
    make().makeWebView();
    EXPECT_EQ(host->loads, 0) << "the wait starts on a later turn";
    drainPosted(5);
    ASSERT_EQ(host->loads, 1);
    // A poll without a ready message must change nothing: the model still has no bridge and the
    // coordinator is still preparing.
    poll();
    EXPECT_EQ(model->sceneBridge(), nullptr);
    EXPECT_TRUE(coordinator->isPreparing());

    postReady();
    poll();
    EXPECT_EQ(model->sceneBridge(), coordinator->bridge());
    EXPECT_FALSE(coordinator->isPreparing());
    ASSERT_FALSE(host->commands().isEmpty());
    EXPECT_EQ(host->commands().first().value("type").toString(), "reset");
    EXPECT_EQ(host->commands().first().value("sessionId").toString(), model->sessionId().value_or(""));

    coordinator->tearDown();
    EXPECT_EQ(model->sceneBridge(), nullptr);
    EXPECT_EQ(host->tearDowns, 1);
    EXPECT_EQ(coordinator->makeWebView(), nullptr);
    EXPECT_EQ(coordinator->page(), nullptr) << "a torn-down coordinator makes no second page";
}

// However the view goes while the page still loads: nothing reported, no bridge handed over, one tear-down.
TEST_F(SkiWebSceneViewCoordinatorTest, DismantledWhileLoadingReportsNothingAndTearsDownOnce)
{
    // waitStarted says whether the queue is drained before the end, so that the load has begun;
    // destroyFirst replaces the explicit tear-down by the destructor.
    struct Case
    {
        const char *name;
        bool waitStarted;
        bool destroyFirst;
    };
    for (const Case &c : {Case{"torn down, then destroyed", true, false}, Case{"destroyed at once", true, true},
                          Case{"torn down before the wait began", false, false}}) {
        SCOPED_TRACE(c.name);
        model = std::make_unique<SkiGameViewModel>(dependencies());
        model->chooseControlSource("camera");
        make().makeWebView();
        if (c.waitStarted)
            drainPosted(5);
        const std::shared_ptr<FakeSkiPageHost> page = host;
        if (c.destroyFirst) {
            coordinator.reset();
        } else {
            // The second call must find nothing left to do: the page counts one tear-down below,
            // and the destructor later adds none.
            coordinator->tearDown();
            coordinator->tearDown();
        }
        // A ready message together with a clock far past the 30 s limit would give a surviving
        // wait something to do either way: hand over the bridge or report a timeout.
        postReady();
        now += 60;
        poll();
        page->post({{"type", "error"}, {"protocolVersion", 1}, {"stage", "webgl"}, {"message", "late"}});
        // Empty in the case that destroyed the coordinator; the torn-down ones still exist and
        // must swallow late reports.
        if (coordinator) {
            coordinator->reportWebContentTerminated();
            coordinator->reportNavigationFailure("late");
            coordinator.reset();
        }
        drainPosted(5);
        // The load is queued by makeWebView(), so a tear-down before the first drain leaves the
        // count at 0.
        EXPECT_EQ(page->loads, c.waitStarted ? 1 : 0);
        EXPECT_EQ(page->tearDowns, 1);
        EXPECT_EQ(model->sceneBridge(), nullptr);
        EXPECT_FALSE(model->hasWebRendererFailure()) << failure().toStdString();
        EXPECT_TRUE(page->commands().isEmpty());
    }
}

TEST_F(SkiWebSceneViewCoordinatorTest, EachFailureReachesTheModelAsOneTextAndTheFirstStays)
{
    struct Case
    {
        const char *name;
        // Gets the fixture as an argument because the table's lambdas capture nothing; this is why
        // the fixture's members are public.
        std::function<void(SkiWebSceneViewCoordinatorTest &)> fail;
        QString expected;
    };
    const QList<Case> cases{
        {"no ready within 30 s",
         [](SkiWebSceneViewCoordinatorTest &t) {
             t.now += 30.5;
             t.poll();
         },
         "timed out waiting for ready message"},
        {"render process ended", [](SkiWebSceneViewCoordinatorTest &t) { t.coordinator->reportWebContentTerminated(); },
         "Web render process terminated"},
        {"navigation failed",
         [](SkiWebSceneViewCoordinatorTest &t) { t.coordinator->reportNavigationFailure("net::ERR_FAILED"); },
         "navigation failed: net::ERR_FAILED"},
        {"page error",
         [](SkiWebSceneViewCoordinatorTest &t) {
             t.host->post({{"type", "error"}, {"protocolVersion", 1}, {"stage", "webgl"}, {"message", "context lost"}});
             t.poll();
         },
         "page error [webgl]: context lost"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model = std::make_unique<SkiGameViewModel>(dependencies());
        make().makeWebView();
        drainPosted(5);
        QStringList log;
        // Set before the handler goes in and cleared after the old handler is back, so the handler
        // never writes to a list that is gone.
        capturedLog = &log;
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        c.fail(*this);
        // Whatever follows, the prepare's own failure included, leaves the first text.
        now += 31;
        // By now the clock is at least 31 s on, past the ready limit, so the wait gets its chance
        // to add a timeout text of its own.
        poll();
        coordinator->reportWebContentTerminated();
        qInstallMessageHandler(previous);
        capturedLog = nullptr;
        EXPECT_EQ(failure(), c.expected);
        // The later poll and the second termination report must not log another stop, hence a
        // count of exactly one.
        EXPECT_EQ(model->sceneBridge(), nullptr);
        // The screen shows a line of the tables; the reason itself is the log's, once.
        EXPECT_EQ(log.count("org.zadadur.ski.SkiWebSceneView: " + c.expected + "; stopping the ski page"), 1)
            << log.join('\n').toStdString();
        // A page error is logged twice over: once by itself as it arrives, and once with the stop.
        if (QString(c.name) == "page error") {
            EXPECT_TRUE(log.contains("org.zadadur.ski.SkiWebSceneView: page error [webgl]: context lost"))
                << log.join('\n').toStdString();
        }
        // Let go here because the next round replaces the model this coordinator points to.
        coordinator.reset();
    }
}

TEST_F(SkiWebSceneViewCoordinatorTest, WithoutAPagesFolderThePageLoadMessageIsShown)
{
    // The load is still tried once; it is the host that answers with the loader's error.
    make(std::nullopt, false).makeWebView();
    drainPosted(5);
    poll();
    EXPECT_EQ(host->loads, 1);
    EXPECT_EQ(failure(), "page load failed: " + GameWebLoadError::rootNotFound().description());
    EXPECT_EQ(SkiWebSceneViewCoordinator::prepareFailureText(GameWebLoadError::rootNotFound()),
              GameWebLoadError::rootNotFound().description());
    // The static text carries no prefix, and a bridge timeout is worded shorter here than the
    // message the model gets when no ready arrives.
    EXPECT_EQ(SkiWebSceneViewCoordinator::prepareFailureText(SkiWebSceneBridge::BridgeError::timeout()), "timed out");
}

TEST_F(SkiWebSceneViewCoordinatorTest, OnlyARestartRequestOfTheCurrentSessionAfterTheCrashRestarts)
{
    model->chooseControlSource("camera");
    make().makeWebView();
    drainPosted(5);
    postReady();
    poll();
    const QString first = model->sessionId().value_or("");
    // Posts as the page and drains the queue; the poll timer is not needed for a restart request.
    const auto request = [this](const QString &id) {
        host->post({{"type", "restartRequested"}, {"protocolVersion", 1}, {"sessionId", id}});
        drainPosted(5);
    };

    request(first);
    EXPECT_EQ(model->sessionId(), first) << "the run is not over";

    // The crash is handed straight to the model, so the case does not depend on the page reporting
    // it.
    SkiWebGameState crashed;
    crashed.sessionId = first;
    crashed.phase = "Crashed";
    crashed.crashReason = "tree";
    model->handlePageState(crashed);
    drainPosted(5);
    ASSERT_TRUE(model->isGameOver());
    request("ski-other");
    EXPECT_EQ(model->sessionId(), first) << "another session";
    EXPECT_TRUE(model->isGameOver());

    // The same id was refused while the run was on. With the run over it is accepted, and the new
    // session gets an id of its own.
    request(first);
    EXPECT_FALSE(model->isGameOver());
    EXPECT_NE(model->sessionId(), first);
}

} // namespace
