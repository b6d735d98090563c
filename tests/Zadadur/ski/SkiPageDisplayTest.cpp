// The real ski page through the bridge in the web engine: ready, a run driven by commands until it
// crashes, the crash button found by the probe and clicked, diagnostics, a lost WebGL context failing
// the bridge, a picture of the slope, and the score tiles on the reading side of a right-to-left screen.
#include "QmlTestHarness.h"
#include "gamehost/GameWebView.h"
#include "ski/SkiWebSceneBridge.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using State = SkiWebSceneBridge::State;

// Fixture that shows the real page in a window and drives it through the bridge. openReady must
// come first in a test: it builds the host, the harness with its surface and the bridge, then
// waits until the page is ready. The callbacks collect what the page sends, and the tests wait on
// those lists.
class SkiPageDisplayTest : public ::testing::Test
{
protected:
    // The order matters: the bridge is shut down while its host still exists, then the window with
    // the surface goes, and the host last, because the surface was handed a plain pointer to it.
    void TearDown() override
    {
        // The bridge is null when openReady stopped before creating it.
        if (m_bridge)
            m_bridge->tearDown();
        m_bridge.reset();
        m_harness.reset();
        m_host.reset();
    }

    // The direction is given before the load: the page gets it once loaded.
    void openReady(QSize size = {960, 540}, bool rightToLeft = false)
    {
        m_host = std::make_shared<GameWebView>(std::make_shared<GameWebResourceLoader>(QStringLiteral(GAME_WEB_ROOT)),
                                               GameWebViewConfiguration::ski());
        m_host->setRightToLeft(rightToLeft);
        m_harness = std::make_unique<QmlTestHarness>();
        // The surface receives the host as a raw pointer that keeps nothing alive, so m_host has
        // to outlast the harness.
        m_surface = qobject_cast<QQuickItem *>(
            m_harness->load("gamehost/GameWebSurface.qml", {{"host", QVariant::fromValue(m_host.get())}}, size));
        ASSERT_NE(m_surface, nullptr);
        m_bridge = std::make_unique<SkiWebSceneBridge>(m_host);
        m_bridge->onGameState = [this](const SkiWebGameState &state) { m_reports << state; };
        m_bridge->onRestartRequested = [this](const QString &id) { m_restarts << id; };
        m_bridge->onPageError = [this](const QString &stage, const QString &message) { m_pageErrors << stage + "|" + message; };
        bool prepared = false;
        std::optional<SkiWebSceneBridge::CallError> error;
        m_bridge->prepare(30, [&](std::optional<SkiWebSceneBridge::CallError> e) {
            prepared = true;
            error = e;
        });
        // The wait is longer than the 30 given to prepare, so a page that never gets ready ends
        // with the bridge's own error, and the failure text below can be printed, instead of a
        // bare timeout here.
        ASSERT_TRUE(m_harness->waitFor([&] { return prepared; }, 40000));
        ASSERT_FALSE(error.has_value()) << m_bridge->currentFailure().value_or("").toStdString();
        ASSERT_EQ(m_bridge->state(), State::ready());
    }

    // Empty until the first report. The wait conditions call it again on each pass, since reports
    // arrive while the event loop runs.
    std::optional<SkiWebGameState> lastReport() const
    {
        return m_reports.isEmpty() ? std::nullopt : std::optional(m_reports.last());
    }

    // Turns the asynchronous call into a plain one by waiting for its callback. On failure the
    // test is already marked as failed and the caller gets default values, so reading the result
    // does not crash.
    SkiWebSceneBridge::Diagnostics diagnostics()
    {
        std::optional<SkiWebSceneBridge::Diagnostics> result;
        bool done = false;
        m_bridge->diagnostics([&](std::optional<SkiWebSceneBridge::Diagnostics> d, std::optional<SkiWebSceneBridge::CallError>) {
            result = d;
            done = true;
        });
        EXPECT_TRUE(m_harness->waitFor([&] { return done; }, 10000));
        EXPECT_TRUE(result.has_value());
        return result.value_or(SkiWebSceneBridge::Diagnostics{});
    }

    // Members are destroyed in reverse order, so even without TearDown the bridge would go before
    // the harness and the harness before the host.
    std::shared_ptr<GameWebView> m_host;
    std::unique_ptr<QmlTestHarness> m_harness;
    // Comes from what m_harness loaded, so it must not be used once the harness is reset.
    QQuickItem *m_surface = nullptr;
    std::unique_ptr<SkiWebSceneBridge> m_bridge;
    QList<SkiWebGameState> m_reports;
    QStringList m_restarts;
    QStringList m_pageErrors;
};

// Counts the pixels for which a test holds (every second row and column).
int pixelsWhere(const QImage &image, const std::function<bool(const QColor &)> &test)
{
    int count = 0;
    // Steps of two visit a quarter of the pixels: 480 by 270, or 129600, for a picture of 960 by
    // 540. Limits compared with the count have to allow for that.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (test(image.pixelColor(x, y)))
                ++count;
        }
    }
    return count;
}

TEST_F(SkiPageDisplayTest, ARunDrivenThroughTheBridgeCrashesAndItsButtonAsksForARestart)
{
    openReady();
    // A seed whose course lets a skier holding left reach the fence three times.
    m_bridge->reset("ski-display", 1);
    m_bridge->start();
    // The action is not released anywhere in this test, which is what keeps the skier going into
    // the fence; the diagnostics further down still list it.
    m_bridge->setHeld(SkiWebSceneBridge::HeldAction::steerLeft, true);
    m_bridge->setSteering(-0.1);
    m_bridge->triggerJump();
    ASSERT_TRUE(m_harness->waitFor([&] { return lastReport() && lastReport()->distance > 3; }, 20000));
    EXPECT_EQ(m_bridge->state(), State::ready());
    // The reset took sequence 0; start, held action, steering and jump took 1 to 4.
    EXPECT_EQ(m_bridge->lastSentSequence(), 4);
    EXPECT_EQ(lastReport()->sessionId, "ski-display");

    // The slope with its fences and course ahead, the skier in the middle.
    const QImage picture = m_harness->grab();
    picture.save(QStringLiteral(SCREENSHOT_DIR "/ski-page.png"));
    // Snow is bright in all three channels.
    const int snow = pixelsWhere(picture, [](const QColor &c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; });
    // The suit is strong red with little green and blue, such as 200, 50, 50.
    const int suit = pixelsWhere(picture, [](const QColor &c) { return c.red() > 140 && c.green() < 90 && c.blue() < 90; });
    // The fence is a brownish tone with red over green over blue. A pixel of 180, 110, 60 passes:
    // red is 120 above blue and 70 above green. The suit's 200, 50, 50 does not, as its green is
    // not above its blue.
    const int fence = pixelsWhere(picture, [](const QColor &c) {
        return c.red() > 120 && c.red() - c.blue() > 70 && c.green() > c.blue() && c.red() - c.green() > 40;
    });
    // For 960 by 540 this asks for more than 12960 hits, a tenth of the pixels sampled.
    EXPECT_GT(snow, picture.width() * picture.height() / 40) << "no snow";
    EXPECT_GT(suit, 10) << "no skier";
    EXPECT_GT(fence, 10) << "no fence";

    ASSERT_TRUE(m_harness->waitFor([&] { return lastReport() && lastReport()->phase == "Crashed"; }, 60000))
        << (lastReport() ? lastReport()->phase.toStdString() : "no report");
    EXPECT_EQ(lastReport()->crashReason, "fence");
    // The list keeps the earlier reports, so a rescue that came before the final crash can still
    // be found in it.
    const bool sawRescue = std::any_of(m_reports.begin(), m_reports.end(), [](const SkiWebGameState &s) { return s.phase == "Rescuing"; });
    EXPECT_TRUE(sawRescue);

    std::optional<QRectF> rect;
    bool probed = false;
    ASSERT_TRUE(m_harness->waitFor([&] {
        // Keeps a single probe under way while the condition is polled. An answer without a
        // rectangle clears the flag, so the next pass asks again until the button can be measured.
        if (!probed) {
            probed = true;
            m_bridge->crashActionButtonRect([&](std::optional<QRectF> r, std::optional<SkiWebSceneBridge::CallError>) {
                rect = r;
                if (!rect)
                    probed = false;
            });
        }
        return rect.has_value();
    }, 10000));
    // The rectangle is given in fractions of the page, so a button wholly on screen lies between 0
    // and 1.
    EXPECT_GT(rect->x(), 0);
    EXPECT_GT(rect->y(), 0);
    EXPECT_LT(rect->right(), 1);
    EXPECT_LT(rect->bottom(), 1);

    // Scales the fractions to the surface: a centre of 0.5, 0.6 on 960 by 540 becomes the point
    // 480, 324.
    const QPointF centre(rect->center().x() * m_surface->width(), rect->center().y() * m_surface->height());
    QTest::mouseClick(m_harness->window(), Qt::LeftButton, {}, m_surface->mapToScene(centre).toPoint());
    ASSERT_TRUE(m_harness->waitFor([&] { return !m_restarts.isEmpty(); }, 10000));
    // The request carries the identifier of the session that crashed, and the click must produce
    // it just once.
    EXPECT_EQ(m_restarts, QStringList{"ski-display"});

    const SkiWebSceneBridge::Diagnostics d = diagnostics();
    EXPECT_EQ(d.sessionId, "ski-display");
    // Still 4: clicking the button inside the page sends no command through the bridge.
    EXPECT_EQ(d.lastSequence, 4);
    EXPECT_EQ(d.phase, "Crashed");
    EXPECT_EQ(d.heldActions, QStringList{"steerLeft"});
    EXPECT_DOUBLE_EQ(d.steeringInput, -0.1);
    EXPECT_FALSE(d.webGLContextLost);
    EXPECT_GT(d.frameCount, 10);
    EXPECT_GT(d.averageFrameIntervalMs, 0);
    EXPECT_GT(d.sceneNodeCount, 10);
    // An upper limit on the scene's size, so nodes piling up during a run would show here.
    EXPECT_LE(d.sceneNodeCount, 1500);
    EXPECT_EQ(d.canvasWidth, 960);
    EXPECT_EQ(d.canvasHeight, 540);
    EXPECT_TRUE(m_pageErrors.isEmpty()) << m_pageErrors.join(", ").toStdString();

    // A new session starts over in Ready; the page accepts a jump in any phase.
    m_reports.clear();
    // The second session takes another identifier, so the wait below cannot be satisfied by a late
    // report of the first.
    m_bridge->reset("ski-display-2", 2);
    m_bridge->triggerJump();
    ASSERT_TRUE(m_harness->waitFor([&] { return lastReport() && lastReport()->sessionId == "ski-display-2"; }, 10000));
    EXPECT_EQ(lastReport()->phase, "Ready");
    // Both conditions are needed: the queue is already empty while the last command still waits
    // for its reply.
    EXPECT_TRUE(m_harness->waitFor([&] {
        return !m_bridge->isCommandInFlight() && m_bridge->queuedCommandCount() == 0;
    })) << "the jump was answered";
    // A refused jump would have failed the bridge, so being ready after the reply means the page
    // accepted it.
    EXPECT_EQ(m_bridge->state(), State::ready());
}

TEST_F(SkiPageDisplayTest, TheScoreTilesStartOnTheReadingSide)
{
    // Where the tiles stand, in points of the page.
    const auto tiles = [this] {
        // Stays empty until the callback has run, which is how the wait below knows that the page
        // has answered.
        std::optional<QJsonObject> found;
        // Measures the gaps left and right of the score display, and whether the distance tile
        // stands left of the score tile. On a page 960 wide, a display that ends at 944 gives an
        // "after" of 16.
        m_host->callPageFunction(
            "var page = document.documentElement.getBoundingClientRect();"
            "var hud = document.getElementById('hud').getBoundingClientRect();"
            "var distance = document.getElementById('hud-distance').getBoundingClientRect();"
            "var score = document.getElementById('hud-score').getBoundingClientRect();"
            "return { before: hud.left, after: page.width - hud.right, distanceFirst: distance.left < score.left };",
            {}, [&](const GameWebCallResult &result) { found = result.value.toObject(); });
        EXPECT_TRUE(m_harness->waitFor([&] { return found.has_value(); }, 10000));
        return found.value_or(QJsonObject{});
    };
    // Right to left is passed in here, before the page loads, to cover the direction a screen
    // starts with.
    openReady({960, 540}, true);
    m_bridge->reset("ski-right-to-left", 1);
    m_bridge->start();
    ASSERT_TRUE(m_harness->waitFor([&] { return lastReport() && lastReport()->distance > 3; }, 20000));
    const QJsonObject rightToLeft = tiles();
    EXPECT_EQ(rightToLeft.value("after"), QJsonValue(16));
    // A missing key reads as undefined, which is not equal to false, so a failed measurement
    // cannot pass for the right answer.
    EXPECT_EQ(rightToLeft.value("distanceFirst"), QJsonValue(false));
    m_harness->grab().save(QStringLiteral(SCREENSHOT_DIR "/ski-page-right-to-left.png"));

    // A screen switched to left to right takes its page along.
    m_host->setRightToLeft(false);
    // Measured without a wait in between, so the change of direction has to reach the page ahead
    // of this call.
    const QJsonObject leftToRight = tiles();
    EXPECT_EQ(leftToRight.value("before"), QJsonValue(16));
    EXPECT_EQ(leftToRight.value("distanceFirst"), QJsonValue(true));
    EXPECT_TRUE(m_pageErrors.isEmpty()) << m_pageErrors.join(", ").toStdString();
}

TEST_F(SkiPageDisplayTest, ALostWebGLContextFailsTheBridge)
{
    openReady();
    bool done = false;
    // Asking the canvas again for the same kind of context returns the one the page draws with.
    // The standard WEBGL_lose_context extension then makes the browser report it as lost.
    m_host->callPageFunction("var gl = document.querySelector('#scene canvas').getContext('webgl2');"
                             "gl.getExtension('WEBGL_lose_context').loseContext(); return true;",
                             {}, [&](const GameWebCallResult &) { done = true; });
    // The loss is reported by an event after the script call, so the test waits for the state and
    // not for the call's result.
    ASSERT_TRUE(m_harness->waitFor([&] { return m_bridge->state().kind == State::Kind::failed; }, 10000));
    // The failure text is put together from the stage and the message; the page error callback
    // gets the same two parts separately.
    EXPECT_EQ(m_bridge->state(), State::failed("page error [webgl]: WebGL context lost"));
    EXPECT_EQ(m_pageErrors, QStringList{"webgl|WebGL context lost"});
}

} // namespace
