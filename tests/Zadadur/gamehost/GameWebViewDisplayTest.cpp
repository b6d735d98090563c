// The game page view in the real engine, on the small pages in pages/ (copied beside the test with
// three.js): loading and posting, host calls, the console relay, the trust rule, the policies, module
// scripts, XMLHttpRequest and WebGL 2, and the render process's end.
#include "PostedEvents.h"
#include "QmlTestHarness.h"
#include "SignalByName.h"
#include "gamehost/GameWebView.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <csignal>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

const GameWebViewConfiguration &testPage(const char *relativePath)
{
    static std::map<std::string, GameWebViewConfiguration> pages;
    auto [entry, added] = pages.try_emplace(relativePath, QStringLiteral("gameHostTest"), QString::fromUtf8(relativePath), 1);
    return entry->second;
}

class GameWebViewDisplayTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // A camera and a microphone that exist, so that a page's request reaches the permission
        // decision instead of failing for want of a device. Read when the engine starts, at the first view.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --use-fake-device-for-media-stream");
    }

    void TearDown() override
    {
        // The surface goes before its host, which owns the profile.
        m_harness.reset();
        m_host.reset();
    }

    void open(const GameWebViewConfiguration &configuration)
    {
        m_host = std::make_unique<GameWebView>(
            std::make_shared<GameWebResourceLoader>(QStringLiteral(GAME_WEB_TEST_ROOT)), configuration);
        m_host->setMessageHandler(configuration.handlerName(), [this](const GameWebScriptMessage &message) {
            m_messages << message;
        });
        m_host->onWebContentTerminated = [this] { ++m_terminations; };
        m_host->onNavigationFailure = [this](const QString &error) { m_failures << error; };
        m_harness = std::make_unique<QmlTestHarness>();
        m_surface = m_harness->load("gamehost/GameWebSurface.qml",
                                    {{"host", QVariant::fromValue(m_host.get())}}, {320, 240});
        ASSERT_NE(m_surface, nullptr);
    }

    // The first message whose "type" is the given one, waiting up to 30 s for it.
    std::optional<GameWebScriptMessage> waitForMessage(const QString &type, const QString &page = {})
    {
        std::optional<GameWebScriptMessage> found;
        m_harness->waitFor([&] {
            for (const GameWebScriptMessage &message : std::as_const(m_messages)) {
                const QJsonObject body = message.body.toObject();
                if (body.value("type").toString() == type && (page.isEmpty() || body.value("page").toString() == page)) {
                    found = message;
                    return true;
                }
            }
            return false;
        }, 30000);
        return found;
    }

    bool hasMessage(const QString &type) const
    {
        return std::any_of(m_messages.begin(), m_messages.end(), [&](const GameWebScriptMessage &message) {
            return message.body.toObject().value("type").toString() == type;
        });
    }

    struct CallOutcome
    {
        GameWebCallResult result;
        int completions = 0;
    };

    // Runs one host call and waits for its end; completions counts how often it ended.
    std::shared_ptr<CallOutcome> call(const QString &body, const QJsonValue &argument = {})
    {
        auto outcome = std::make_shared<CallOutcome>();
        m_host->callPageFunction(body, argument, [outcome](const GameWebCallResult &result) {
            outcome->result = result;
            ++outcome->completions;
        });
        EXPECT_TRUE(m_harness->waitFor([&] { return outcome->completions > 0; }, 30000)) << body.toStdString();
        return outcome;
    }

    QJsonValue evaluate(const QString &body)
    {
        const auto outcome = call(body);
        EXPECT_TRUE(outcome->result.ok) << outcome->result.error.toStdString();
        return outcome->result.value;
    }

    std::unique_ptr<GameWebView> m_host;
    std::unique_ptr<QmlTestHarness> m_harness;
    QObject *m_surface = nullptr;
    QList<GameWebScriptMessage> m_messages;
    QStringList m_failures;
    int m_terminations = 0;
};

TEST_F(GameWebViewDisplayTest, APageLoadsThroughTheSchemeAndItsPostsAreTrusted)
{
    open(testPage("HostTest/host.html"));
    ASSERT_EQ(m_host->loadPage(), std::nullopt);
    const auto ready = waitForMessage("ready");
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->handlerName, "gameHostTest");
    EXPECT_EQ(ready->frameUrl, QUrl("zadadur-game://bundle/HostTest/host.html"));
    EXPECT_TRUE(m_host->isTrustedScriptMessage(*ready));
    // The same message through another host is not.
    GameWebScriptMessage elsewhere = *ready;
    elsewhere.host = nullptr;
    EXPECT_FALSE(m_host->isTrustedScriptMessage(elsewhere));

    // The readability multiplier and the direction reach the page.
    m_host->setReadabilityMultiplier(2.25);
    EXPECT_EQ(evaluate("return getComputedStyle(document.documentElement).getPropertyValue('--zadadur-ui-size').trim();"),
              QJsonValue("2.25"));
    EXPECT_EQ(evaluate("return document.documentElement.dir;"), QJsonValue("ltr"));
    m_host->setRightToLeft(true);
    EXPECT_EQ(evaluate("return document.documentElement.dir;"), QJsonValue("rtl"));
    EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join(", ").toStdString();
}

TEST_F(GameWebViewDisplayTest, CallsComeBackAsValuePromiseAndThrowEachOnce)
{
    open(testPage("HostTest/host.html"));
    ASSERT_EQ(m_host->loadPage(), std::nullopt);
    ASSERT_TRUE(waitForMessage("ready"));

    const auto value = call("return window.testPage.doubled(argument);", QJsonObject{{"n", 21}, {"flag", true}});
    ASSERT_TRUE(value->result.ok) << value->result.error.toStdString();
    EXPECT_EQ(value->result.value.toObject().value("doubled"), QJsonValue(42));
    EXPECT_TRUE(value->result.value.toObject().value("flag").isBool());

    const auto promised = call("return window.testPage.later(argument);", QJsonObject{{"n", 1}});
    ASSERT_TRUE(promised->result.ok) << promised->result.error.toStdString();
    EXPECT_EQ(promised->result.value, QJsonValue(2));

    const auto thrown = call("return window.testPage.broken();");
    EXPECT_FALSE(thrown->result.ok);
    EXPECT_EQ(thrown->result.error, "Error: broken now");

    const auto rejected = call("return window.testPage.rejected();");
    EXPECT_FALSE(rejected->result.ok);
    EXPECT_EQ(rejected->result.error, "Error: refused later");

    const auto notRun = call("return (;");
    EXPECT_FALSE(notRun->result.ok);

    // Answers come back in order: once a later call has ended, a second answer to any of these has come.
    call("return true;");
    for (const auto &outcome : {value, promised, thrown, rejected, notRun})
        EXPECT_EQ(outcome->completions, 1);
}

TEST_F(GameWebViewDisplayTest, TheRelayForwardsConsoleOutputAndFailedResources)
{
    open(testPage("HostTest/relay.html"));
    ASSERT_EQ(m_host->loadPage(), std::nullopt);
    const auto error = waitForMessage("error");
    ASSERT_TRUE(error);
    const QJsonObject failure = error->body.toObject();
    EXPECT_EQ(failure.value("stage").toString(), "resource-load");
    EXPECT_EQ(failure.value("resource").toString(), "zadadur-game://bundle/HostTest/missing-script.js");
    EXPECT_EQ(failure.value("message").toString(), "Failed to load zadadur-game://bundle/HostTest/missing-script.js");
    EXPECT_EQ(failure.value("protocolVersion"), QJsonValue(1));

    QList<QJsonObject> console;
    for (const GameWebScriptMessage &message : std::as_const(m_messages))
        if (message.body.toObject().value("type") == QJsonValue("consoleLog"))
            console << message.body.toObject();
    ASSERT_EQ(console.size(), 2);
    EXPECT_EQ(console.at(0).value("level").toString(), "warn");
    EXPECT_EQ(console.at(0).value("text").toString(), "values {\"a\":1} 2 null");
    EXPECT_EQ(console.at(1).value("level").toString(), "log");
    EXPECT_EQ(console.at(1).value("text").toString(), "circular [unserializable]");
}

TEST_F(GameWebViewDisplayTest, AnIframeCannotPostAndAnotherFoldersPageIsNotTrusted)
{
    open(testPage("HostTest/frames.html"));
    ASSERT_EQ(m_host->loadPage(), std::nullopt);
    const auto report = waitForMessage("frameReport");
    ASSERT_TRUE(report);
    const QJsonObject seen = report->body.toObject().value("report").toObject();
    EXPECT_FALSE(seen.value("posted").toBool());
    EXPECT_FALSE(seen.value("hasWebkit").toBool());
    EXPECT_FALSE(seen.value("hasQt").toBool());
    EXPECT_FALSE(hasMessage("fromFrame"));

    // A page of another folder, reached by a link inside the bundle, is shown but not trusted.
    m_messages.clear();
    evaluate("location.href = '../Other/other.html'; return true;");
    const auto other = waitForMessage("ready", "other");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->frameUrl, QUrl("zadadur-game://bundle/Other/other.html"));
    EXPECT_FALSE(m_host->isTrustedScriptMessage(*other));
}

TEST_F(GameWebViewDisplayTest, OutsideLinksAndNewWindowsAreBlockedAndThePageStays)
{
    open(testPage("HostTest/host.html"));
    ASSERT_EQ(m_host->loadPage(), std::nullopt);
    ASSERT_TRUE(waitForMessage("ready"));

    const auto navigations = spyOnSignal(m_surface, "navigationRequested");
    ASSERT_TRUE(navigations);
    evaluate("document.getElementById('outside').click(); return true;");
    EXPECT_EQ(evaluate("return window.open('https://outside.invalid/popup') === null;"), QJsonValue(true));
    // The view has decided on the link (its handler runs before the spy's).
    ASSERT_TRUE(m_harness->waitFor([&] { return !navigations->isEmpty(); }));
    drainPosted(3);
    EXPECT_EQ(evaluate("return location.href;"), QJsonValue("zadadur-game://bundle/HostTest/host.html"));
    EXPECT_EQ(m_surface->property("url").toUrl(), QUrl("zadadur-game://bundle/HostTest/host.html"));
    // A blocked navigation is a stopped load, not a failure.
    EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join(", ").toStdString();
}

TEST_F(GameWebViewDisplayTest, ZoomStaysAtOne)
{
    open(testPage("HostTest/host.html"));
    ASSERT_EQ(m_host->loadPage(), std::nullopt);
    ASSERT_TRUE(waitForMessage("ready"));
    m_surface->setProperty("zoomFactor", 2.0);
    EXPECT_TRUE(m_harness->waitFor([&] { return m_surface->property("zoomFactor").toDouble() == 1.0; }, 20000));
}

TEST_F(GameWebViewDisplayTest, AfterTearDownThePoliciesStayAndNothingIsReported)
{
    open(testPage("HostTest/host.html"));
    ASSERT_EQ(m_host->loadPage(), std::nullopt);
    ASSERT_TRUE(waitForMessage("ready"));
    m_host->tearDown();

    const auto navigations = spyOnSignal(m_surface, "navigationRequested");
    const auto terminations = spyOnSignal(m_surface, "renderProcessTerminated");
    ASSERT_TRUE(navigations && terminations);
    m_surface->setProperty("url", QUrl("https://outside.invalid/"));
    ASSERT_TRUE(m_harness->waitFor([&] { return !navigations->isEmpty(); }));
    drainPosted(3);
    EXPECT_EQ(m_surface->property("url").toUrl(), QUrl("zadadur-game://bundle/HostTest/host.html"));

    const qint64 pid = m_surface->property("renderProcessPid").toLongLong();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    ASSERT_TRUE(m_harness->waitFor([&] { return !terminations->isEmpty(); }, 30000));
    drainPosted(3);
    EXPECT_EQ(m_terminations, 0);
    EXPECT_TRUE(m_failures.isEmpty());
}

// A loader deletes its surface on a later turn, so the host may go first: the surface keeps the profile
// and channel its page uses until it goes itself, and a page that still posts reaches no one.
TEST_F(GameWebViewDisplayTest, AHostThatGoesBeforeItsSurfaceLeavesThePageItsPartsAndNoWarning)
{
    open(testPage("HostTest/host.html"));
    ASSERT_EQ(m_host->loadPage(), std::nullopt);
    ASSERT_TRUE(waitForMessage("ready"));
    const QPointer<QObject> profile = m_surface->property("profile").value<QObject *>();
    const QPointer<QObject> channel = m_surface->property("webChannel").value<QObject *>();
    ASSERT_EQ(profile, m_host->profile());
    ASSERT_EQ(channel, m_host->webChannel());

    m_host.reset();
    EXPECT_FALSE(profile.isNull());
    EXPECT_FALSE(channel.isNull());
    EXPECT_EQ(m_surface->property("profile").value<QObject *>(), profile.data());
    QMetaObject::invokeMethod(m_surface, "runJavaScript",
                              Q_ARG(QString, "window.webkit.messageHandlers.gameHostTest.postMessage({ type: 'late' });"
                                             "document.title = 'posted';"));
    EXPECT_TRUE(m_harness->waitFor([&] { return m_surface->property("title").toString() == "posted"; }, 30000));

    // The harness fails on any QML warning of the surface's end; the parts end with it.
    m_harness.reset();
    EXPECT_TRUE(profile.isNull());
    EXPECT_TRUE(channel.isNull());
}

TEST_F(GameWebViewDisplayTest, CameraAndMicrophoneAreDenied)
{
    open(testPage("HostTest/host.html"));
    ASSERT_EQ(m_host->loadPage(), std::nullopt);
    ASSERT_TRUE(waitForMessage("ready"));
    const auto outcome = call("return navigator.mediaDevices.getUserMedia({ video: true, audio: true })"
                              ".then(function () { return 'granted'; }, function (error) { return error.name; });");
    ASSERT_TRUE(outcome->result.ok) << outcome->result.error.toStdString();
    EXPECT_EQ(outcome->result.value, QJsonValue("NotAllowedError"));
    const auto located = call("return new Promise(function (resolve) {"
                              " navigator.geolocation.getCurrentPosition(function () { resolve('granted'); },"
                              " function (error) { resolve(error.code + ' ' + error.message); }); });");
    EXPECT_EQ(located->result.value, QJsonValue("1 Permission denied"));
}

TEST_F(GameWebViewDisplayTest, ModuleImportsAndXmlHttpRequestLoadFromTheScheme)
{
    open(testPage("HostTest/loading.html"));
    ASSERT_EQ(m_host->loadPage(), std::nullopt);
    const auto loaded = waitForMessage("loaded");
    ASSERT_TRUE(loaded);
    const QJsonObject body = loaded->body.toObject();
    EXPECT_EQ(body.value("answer"), QJsonValue(42));
    EXPECT_EQ(body.value("status"), QJsonValue(200));
    EXPECT_EQ(body.value("data").toObject().value("items"), QJsonValue(QJsonArray{1, 2, 3}));
}

// A link out of the bundle and a FIFO in a page's folder are refused without holding the main thread,
// and nothing but the bundle is reached: a request to a server on this machine never arrives.
TEST_F(GameWebViewDisplayTest, OnlyRegularFilesOfTheBundleAreServedAndNothingElseIsReached)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    QFile secret(outside.filePath("secret.json"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("{\"secret\": true}");
    secret.close();
    const QDir pages(QStringLiteral(GAME_WEB_TEST_ROOT "/HostTest"));
    const QString link = pages.filePath("outside-link.json");
    const QString fifo = pages.filePath("pipe.json");
    QFile::remove(link);
    QFile::remove(fifo);
    ASSERT_TRUE(QFile::link(secret.fileName(), link));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const auto removeThem = qScopeGuard([&] {
        QFile::remove(link);
        QFile::remove(fifo);
    });
    // A listening socket on this machine: a request that reached it would wait in its queue.
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    const auto closeServer = qScopeGuard([server] { ::close(server); });
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(server, 4), 0);
    ASSERT_EQ(::getsockname(server, reinterpret_cast<sockaddr *>(&address), &length), 0);

    open(testPage("HostTest/host.html"));
    ASSERT_EQ(m_host->loadPage(), std::nullopt);
    ASSERT_TRUE(waitForMessage("ready"));
    const QJsonValue statuses = evaluate(QStringLiteral(
        "function get(url) { return new Promise(function (resolve) {"
        " var request = new XMLHttpRequest(); request.open('GET', url);"
        " request.onload = function () { resolve(request.status); };"
        " request.onerror = function () { resolve('error'); }; request.send(); }); }"
        "return Promise.all([get('outside-link.json'), get('pipe.json'), get('data.json'),"
        " get('http://127.0.0.1:%1/x')]);").arg(ntohs(address.sin_port)));
    EXPECT_EQ(statuses, QJsonValue(QJsonArray{"error", "error", 200, "error"}));
    EXPECT_LT(::accept(server, nullptr, nullptr), 0);
    EXPECT_EQ(errno, EAGAIN);
}

TEST_F(GameWebViewDisplayTest, ThreeJsDrawsWithWebGL2)
{
    open(testPage("HostTest/three.html"));
    ASSERT_EQ(m_host->loadPage(), std::nullopt);
    const auto drawn = waitForMessage("drawn");
    ASSERT_TRUE(drawn);
    const QJsonObject body = drawn->body.toObject();
    ASSERT_FALSE(body.contains("error")) << body.value("error").toString().toStdString();
    EXPECT_TRUE(body.value("webgl2").toBool()) << body.value("version").toString().toStdString();
    // The red box fills the middle of the picture.
    EXPECT_EQ(body.value("pixel"), QJsonValue(QJsonArray{255, 0, 0, 255}));

    // A loaded page can say how long the machine held it back, a sum that only grows.
    ASSERT_TRUE(m_harness->waitFor([&] { return m_host->heldBackSeconds().has_value(); }, 30000));
    const std::optional<double> heldBack = m_host->heldBackSeconds();
    ASSERT_TRUE(heldBack);
    EXPECT_GE(*heldBack, 0.0);
    EXPECT_EQ(evaluate("return true;"), QJsonValue(true));
    const std::optional<double> later = m_host->heldBackSeconds();
    ASSERT_TRUE(later);
    EXPECT_GE(*later, *heldBack);
}

TEST_F(GameWebViewDisplayTest, TheSkiPageGetsTheStyleWithItsReadyOverlayHidden)
{
    open(GameWebViewConfiguration::ski());
    ASSERT_EQ(m_host->loadSkiPage(), std::nullopt);
    ASSERT_TRUE(waitForMessage("ready"));
    EXPECT_EQ(evaluate("return getComputedStyle(document.getElementById('overlay-ready')).display;"), QJsonValue("none"));
    EXPECT_EQ(evaluate("return getComputedStyle(document.getElementById('loading')).fontSize;"), QJsonValue("24px"));
    m_host->setReadabilityMultiplier(1.5);
    EXPECT_EQ(evaluate("return getComputedStyle(document.getElementById('loading')).fontSize;"), QJsonValue("36px"));

}

TEST_F(GameWebViewDisplayTest, TheRenderProcessEndIsReportedOnceAndEndsPendingCalls)
{
    open(testPage("HostTest/host.html"));
    ASSERT_EQ(m_host->loadPage(), std::nullopt);
    ASSERT_TRUE(waitForMessage("ready"));
    const qint64 pid = m_surface->property("renderProcessPid").toLongLong();
    ASSERT_GT(pid, 0);

    GameWebCallResult result;
    int completions = 0;
    m_host->callPageFunction("return new Promise(function () {});", {}, [&](const GameWebCallResult &r) {
        result = r;
        ++completions;
    });
    // Calls run in order: once a later one has ended, the page holds the first one unanswered.
    EXPECT_EQ(evaluate("return true;"), QJsonValue(true));
    ASSERT_EQ(completions, 0);
    const auto terminations = spyOnSignal(m_surface, "renderProcessTerminated");
    ASSERT_TRUE(terminations);
    ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    ASSERT_TRUE(m_harness->waitFor([&] { return m_terminations > 0 && !terminations->isEmpty(); }, 30000));
    drainPosted(3);
    EXPECT_EQ(m_terminations, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Web render process terminated");
}

TEST_F(GameWebViewDisplayTest, AMissingPageIsAnErrorAndLoadsNothing)
{
    open(testPage("HostTest/missing.html"));
    EXPECT_EQ(m_host->loadPage(), GameWebLoadError::missingRequiredFile("HostTest/missing.html"));
    EXPECT_TRUE(m_host->requestedUrl().isEmpty());
    drainPosted(3);
    EXPECT_TRUE(m_surface->property("url").toUrl().isEmpty());
    EXPECT_FALSE(m_surface->property("loading").toBool());
}

TEST_F(GameWebViewDisplayTest, OnlyTheMarathonPagePlaysSoundWithoutAGesture)
{
    open(GameWebViewConfiguration::marathon());
    const auto *settings = m_surface->property("settings").value<QObject *>();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->property("playbackRequiresUserGesture").toBool());
    EXPECT_FALSE(settings->property("javascriptCanOpenWindows").toBool());
    m_harness.reset();

    open(GameWebViewConfiguration::starship());
    EXPECT_TRUE(m_surface->property("settings").value<QObject *>()->property("playbackRequiresUserGesture").toBool());
    EXPECT_TRUE(m_surface->property("profile").value<QObject *>()->property("offTheRecord").toBool());
}

} // namespace
