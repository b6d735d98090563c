// Our runner page from the program's own GameWeb folder in the real engine, through the page bridge:
// twenty seconds of syncs from a real run on each course, the rescue after a failed run, a lost WebGL
// context, and a picture with the road, its rails, the runner and a hurdle.
#include "QmlTestHarness.h"
#include "MarathonTestSupport.h"
#include "gamehost/GameWebView.h"
#include "marathon/MarathonWebSceneBridge.h"

#include <QElapsedTimer>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
using Bridge = MarathonWebSceneBridge;
using Error = Bridge::Error;

constexpr int pageWidth = 480;
constexpr int pageHeight = 320;

class MarathonRunnerPageDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_host = std::make_shared<GameWebView>(std::make_shared<GameWebResourceLoader>(QStringLiteral(GAME_WEB_ROOT)),
                                               GameWebViewConfiguration::marathon());
        m_harness = std::make_unique<QmlTestHarness>();
        ASSERT_NE(m_harness->load("gamehost/GameWebSurface.qml", {{"host", QVariant::fromValue(m_host.get())}},
                                  {pageWidth, pageHeight}),
                  nullptr);
        m_bridge = std::make_unique<Bridge>(m_host, std::nullopt, m_recorder);
        m_bridge->onRenderedSequence = [this](const Bridge::RenderedSequenceInfo &info) { m_acknowledged.push_back(info); };
        m_bridge->onInteraction = [this](const QString &event) { m_interactions << event; };
        m_bridge->onPageError = [this](const QString &stage, const QString &message, const std::optional<QJsonObject> &) {
            m_failures << stage + ": " + message;
        };
        m_bridge->onStateChange = [this](const Bridge::State &state) {
            if (state.kind == Bridge::State::Kind::failed)
                m_failures << state.message;
        };
        // The page has 30 s to load WebGL 2, three.js and its modules.
        std::optional<std::optional<Error>> prepared;
        m_bridge->prepare(30, [&](const std::optional<Error> &error) { prepared = error; });
        ASSERT_TRUE(m_harness->waitFor([&] { return prepared.has_value(); }, 40000));
        ASSERT_EQ(*prepared, std::nullopt) << (*prepared)->description().toStdString();
    }

    void TearDown() override
    {
        if (m_bridge)
            m_bridge->tearDown();
        m_bridge.reset();
        // The surface goes before its host, which owns the profile.
        m_harness.reset();
        m_host.reset();
    }

    void openSession(const QString &sessionId)
    {
        std::optional<std::optional<Error>> reset;
        m_bridge->reset(sessionId, [&](const std::optional<Error> &error) { reset = error; });
        ASSERT_TRUE(m_harness->waitFor([&] { return reset.has_value(); }, 10000));
        ASSERT_EQ(*reset, std::nullopt);
    }

    // Sends a snapshot with the next action id and waits until the page has drawn and acknowledged it.
    void showAndWait(const MarathonRunSnapshot &snapshot, const MarathonRenderLifecycleState &lifecycle)
    {
        m_bridge->sync(snapshot, lifecycle, ++m_lastActionId);
        ASSERT_TRUE(m_harness->waitFor([&] {
            return !m_acknowledged.empty() && m_acknowledged.back().actionId == m_lastActionId;
        }, 10000));
    }

    // Until the page's own clock has run this long past the call: whatever a timer the page set before
    // for at most that long posted has arrived (timers fire in order, messages come in order).
    void waitOnThePagesClock(int milliseconds)
    {
        std::optional<GameWebCallResult> passed;
        m_host->callPageFunction(QStringLiteral("return new Promise((resolve) => setTimeout(resolve, argument));"),
                                 QJsonValue(milliseconds), [&](const GameWebCallResult &result) { passed = result; });
        ASSERT_TRUE(m_harness->waitFor([&] { return passed.has_value(); }, milliseconds + 30000));
        ASSERT_TRUE(passed->ok) << passed->error.toStdString();
    }

    std::optional<Bridge::Diagnostics> diagnostics()
    {
        std::optional<Bridge::DiagnosticsResult> result;
        m_bridge->diagnostics([&](const Bridge::DiagnosticsResult &r) { result = r; });
        EXPECT_TRUE(m_harness->waitFor([&] { return result.has_value(); }, 10000));
        if (!result || !result->diagnostics) {
            ADD_FAILURE() << (result ? result->errorDescription.toStdString() : "no answer");
            return std::nullopt;
        }
        return result->diagnostics;
    }

    MarathonPerformanceRecorder m_recorder{true, 600, 0, [] { return 1.0; }};
    std::shared_ptr<GameWebView> m_host;
    std::unique_ptr<QmlTestHarness> m_harness;
    std::unique_ptr<Bridge> m_bridge;
    std::vector<Bridge::RenderedSequenceInfo> m_acknowledged;
    QStringList m_interactions;
    QStringList m_failures;
    std::int64_t m_lastActionId = 0;
};

MarathonRenderLifecycleState gameOverLifecycle()
{
    MarathonRenderLifecycleState lifecycle = playingLifecycle();
    lifecycle.isGameOver = true;
    return lifecycle;
}

TEST_F(MarathonRunnerPageDisplayTest, TwentySecondsOfARealRunOnEachCourseAreDrawnAndAcknowledgedInOrder)
{
    struct Case
    {
        MarathonCourse course;
        const char *session;
    };
    for (const Case &run : {Case{MarathonCourse::classic, "run-1-CLASSIC"}, Case{MarathonCourse::shenzhen, "run-2-CITY"}}) {
        SCOPED_TRACE(run.session);
        m_acknowledged.clear();
        openSession(QString::fromLatin1(run.session));
        const std::int64_t sentBefore = m_bridge->sentCount();
        MarathonRunEngine engine(7, run.course);
        QElapsedTimer clock;
        clock.start();
        for (int step = 0; step < 600; ++step) {
            // 30 Hz: each step waits for its moment, letting the page's answers in meanwhile.
            while (clock.elapsed() < step * 1000 / 30)
                m_harness->settle(1);
            // The city run's second half is a scene inspection at full speed.
            if (run.course == MarathonCourse::shenzhen)
                engine.setRunningSpeed(step < 300 ? 8 : 120, step >= 300);
            steerLikeAPlayer(engine);
            engine.tick(1.0 / 30);
            if (engine.snapshot().phase == MarathonRunPhase::gameOver)
                engine.reset();
            m_bridge->sync(engine.snapshot(), playingLifecycle(), ++m_lastActionId);
        }
        ASSERT_TRUE(m_harness->waitFor([&] {
            return !m_acknowledged.empty() && m_acknowledged.back().sequence == m_bridge->lastSentSequence();
        }, 20000)) << "last acknowledged " << (m_acknowledged.empty() ? -1 : m_acknowledged.back().sequence);
        EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join("; ").toStdString();
        EXPECT_EQ(m_bridge->state().kind, Bridge::State::Kind::ready);
        // Every sync sent carried an action: each is acknowledged once, in the order sent.
        EXPECT_EQ(std::int64_t(m_acknowledged.size()), m_bridge->sentCount() - sentBefore);
        for (std::size_t i = 1; i < m_acknowledged.size(); ++i) {
            EXPECT_GT(m_acknowledged[i].sequence, m_acknowledged[i - 1].sequence);
            EXPECT_GT(m_acknowledged[i].actionId, m_acknowledged[i - 1].actionId);
            EXPECT_GE(m_acknowledged[i].frameCount, m_acknowledged[i - 1].frameCount);
        }
        if (run.course == MarathonCourse::shenzhen) {
            EXPECT_GT(engine.snapshot().distanceMeters, 1000) << "the inspection ran";
        }

        const auto page = diagnostics();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->sessionId, QString::fromLatin1(run.session));
        EXPECT_EQ(page->sequence, m_bridge->lastSentSequence());
        EXPECT_EQ(page->rendererPhase, "Running");
        EXPECT_EQ(page->running, true);
        EXPECT_GT(page->frameCount, 0);
        EXPECT_EQ(page->webGLContextLost, false);
        ASSERT_TRUE(page->frameIntervalMillis);
        EXPECT_GT(*page->frameIntervalMillis, 0);
        EXPECT_TRUE(page->longFrameCount);
        EXPECT_TRUE(page->lastSyncAtMs);
        EXPECT_GT(page->segmentCount.value_or(0), 0);
        EXPECT_EQ(page->renderer, "webgl");
        EXPECT_EQ(page->width, pageWidth);
        EXPECT_EQ(page->height, pageHeight);
    }
}
TEST_F(MarathonRunnerPageDisplayTest, AFailedRunEndsItsRescueWithinFourSecondsAndAFinishedOneHasNone)
{
    openSession(QStringLiteral("run-3-FAIL"));
    // Nobody steers: the run ends against an obstacle or off a corner.
    MarathonRunEngine engine(3);
    showAndWait(engine.snapshot(), playingLifecycle());
    for (int step = 0; step < 30 * 120 && engine.snapshot().phase != MarathonRunPhase::gameOver; ++step)
        engine.tick(1.0 / 30);
    ASSERT_EQ(engine.snapshot().phase, MarathonRunPhase::gameOver);
    showAndWait(engine.snapshot(), gameOverLifecycle());
    waitOnThePagesClock(4000);
    EXPECT_EQ(m_interactions.count(QStringLiteral("rescueEnd")), 1) << m_interactions.join(", ").toStdString();

    // A finished city run shows the arch and confetti: no rescue.
    m_interactions.clear();
    openSession(QStringLiteral("run-4-DONE"));
    MarathonRunSnapshot finished = testSnapshot({MarathonSegmentType::straight}, MarathonCourse::shenzhen);
    finished.phase = MarathonRunPhase::gameOver;
    finished.completed = true;
    finished.distanceMeters = 42195;
    showAndWait(finished, gameOverLifecycle());
    waitOnThePagesClock(4000);
    EXPECT_FALSE(m_interactions.contains(QStringLiteral("rescueEnd")));
    EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join("; ").toStdString();
}

TEST_F(MarathonRunnerPageDisplayTest, ALostWebGLContextIsReported)
{
    openSession(QStringLiteral("run-5-LOST"));
    MarathonRunEngine engine(5);
    showAndWait(engine.snapshot(), playingLifecycle());
    ASSERT_EQ(diagnostics().value_or(Bridge::Diagnostics{}).webGLContextLost, false);

    std::optional<GameWebCallResult> lost;
    m_host->callPageFunction(QStringLiteral("const gl = document.getElementById('scene').getContext('webgl2');\n"
                                            "gl.getExtension('WEBGL_lose_context').loseContext();\n"
                                            "return true;"),
                             QJsonValue(), [&](const GameWebCallResult &result) { lost = result; });
    ASSERT_TRUE(m_harness->waitFor([&] { return lost.has_value(); }, 10000));
    ASSERT_TRUE(lost->ok) << lost->error.toStdString();
    EXPECT_TRUE(m_harness->waitFor([&] {
        return diagnostics().value_or(Bridge::Diagnostics{}).webGLContextLost == true;
    }, 10000));
    // Syncs still go through and are acknowledged while the context is gone.
    engine.tick(0.5);
    showAndWait(engine.snapshot(), playingLifecycle());
    EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join("; ").toStdString();
}

// Pixels of the picture's lower two thirds (the track) by what they look like.
struct TrackPixels
{
    int road = 0; // dark, neutral grey
    int rail = 0; // light, neutral grey
    int runner = 0; // the runner's orange shirt
    int hurdle = 0; // the hurdle's yellow bar
};

TrackPixels countTrackPixels(const QImage &image)
{
    TrackPixels counts;
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    for (int y = picture.height() / 3; y < picture.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            const int spread = std::max({r, g, b}) - std::min({r, g, b});
            if (spread < 24 && r >= 30 && r < 130)
                ++counts.road;
            else if (spread < 30 && r >= 140)
                ++counts.rail;
            else if (r > 170 && g > 60 && g < 150 && b < 80)
                ++counts.runner;
            else if (r > 150 && g > 120 && b < 90 && r - g < 60)
                ++counts.hurdle;
        }
    }
    return counts;
}

TEST_F(MarathonRunnerPageDisplayTest, ThePictureShowsTheRoadItsRailsTheRunnerAndAHurdle)
{
    openSession(QStringLiteral("run-6-LOOK"));
    // A real run, stopped where a hurdle lies a few metres ahead on a straight.
    MarathonRunEngine engine(11);
    bool hurdleAhead = false;
    for (int step = 0; step < 30 * 300 && !hurdleAhead; ++step) {
        const auto ahead = obstacleAhead(engine.snapshot());
        hurdleAhead = ahead && ahead->first == MarathonObstacleType::lowHurdle && ahead->second < 9 && ahead->second > 5;
        if (hurdleAhead)
            break;
        steerLikeAPlayer(engine);
        engine.tick(1.0 / 30);
        if (engine.snapshot().phase == MarathonRunPhase::gameOver)
            engine.reset(std::uint64_t(step));
    }
    ASSERT_TRUE(hurdleAhead);
    showAndWait(engine.snapshot(), playingLifecycle());
    // Until the eased runner has settled on the synced position: all of it in the picture.
    QImage picture;
    TrackPixels counts;
    int area = 0;
    m_harness->waitFor([&] {
        picture = m_harness->grab();
        counts = countTrackPixels(picture);
        area = picture.width() * picture.height();
        return counts.road > area / 20 && counts.rail > area / 400 && counts.runner > area / 2000
               && counts.hurdle > area / 2000;
    });
    picture.save(QStringLiteral(SCREENSHOT_DIR "/marathon-runner-page.png"));
    EXPECT_GT(counts.road, area / 20) << "no road";
    EXPECT_GT(counts.rail, area / 400) << "no rails";
    EXPECT_GT(counts.runner, area / 2000) << "no runner";
    EXPECT_GT(counts.hurdle, area / 2000) << "no hurdle";
    EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join("; ").toStdString();
}
} // namespace
