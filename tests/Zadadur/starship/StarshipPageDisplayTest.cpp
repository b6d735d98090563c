// Our Starship page in the real engine, through the game page view and the bridge: it gets ready, opens
// a session, draws ten seconds of syncs at 60 Hz from a seeded world with visual events, reports
// healthy diagnostics, shows the supply in its colour, and seeds its stars the same way on every page.
#include "QmlTestHarness.h"
#include "gamehost/GameWebView.h"
#include "starship/StarshipWebSceneBridge.h"

#include <QElapsedTimer>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {
using Bridge = StarshipWebSceneBridge;
using State = Bridge::State;

// The energy supply's colour on the page.
constexpr QRgb energyColor = qRgb(0x4d, 0xa6, 0xff);

// Holds one live page at a time: the view that serves it, the window that shows it and the bridge
// that talks to it. The bridge answers through callbacks, so each helper starts a request, lets
// the event loop run until the answer lands in a local optional, then checks it. A page must be
// opened before a session, and a session before syncs. Failures reported in between gather in one
// list that outlives a page, so a test that opens two pages can check both at its end.
class StarshipPageDisplayTest : public ::testing::Test
{
protected:
    void TearDown() override { closePage(); }

    // A page view of the program's own GameWeb folder, its bridge ready.
    void openPage()
    {
        m_host = std::make_unique<GameWebView>(
            std::make_shared<GameWebResourceLoader>(QStringLiteral(GAME_WEB_ROOT)), GameWebViewConfiguration::starship());
        m_harness = std::make_unique<QmlTestHarness>();
        ASSERT_NE(m_harness->load("gamehost/GameWebSurface.qml", {{"host", QVariant::fromValue(m_host.get())}}, {480, 320}),
                  nullptr);
        m_bridge = std::make_unique<Bridge>(*m_host);
        // Set before the page is prepared, so a failure while it loads is recorded too.
        m_bridge->onStateChange = [this](const State &state) {
            if (state.kind == State::Kind::failed)
                m_failures << state.failureMessage;
        };
        m_bridge->onPageError = [this](const QString &stage, const QString &message, const std::optional<QJsonObject> &) {
            m_failures << stage + ": " + message;
        };
        // The outer optional tells that the callback has come, the inner one whether it brought an
        // error. An engaged outer with an empty inner is success.
        std::optional<std::optional<Bridge::Error>> prepared;
        m_bridge->prepare(30, [&](const std::optional<Bridge::Error> &error) { prepared = error; });
        ASSERT_TRUE(m_harness->waitFor([&] { return prepared.has_value(); }, 40000));
        ASSERT_EQ(*prepared, std::nullopt) << (*prepared)->description().toStdString();
    }

    // Goes in reverse order of opening, since the bridge and the window's surface both refer to
    // the host. It copes with a page that opened only halfway and with a second call, so a test
    // may close a page itself before TearDown does.
    void closePage()
    {
        if (m_bridge)
            m_bridge->tearDown();
        m_bridge.reset();
        m_harness.reset();
        m_host.reset();
    }

    void openSession(const QString &session)
    {
        std::optional<Bridge::ResetResult> result;
        m_bridge->reset(session, [&](const Bridge::ResetResult &r) { result = r; });
        ASSERT_TRUE(m_harness->waitFor([&] { return result.has_value(); }, 10000));
        ASSERT_EQ(result->outcome, Bridge::ResetResult::Outcome::accepted);
    }

    // Returns a value, so the fatal ASSERT macros cannot be used here. A missing answer is
    // recorded as a failure and empty diagnostics are returned.
    Bridge::Diagnostics diagnostics()
    {
        std::optional<Bridge::DiagnosticsResult> result;
        m_bridge->diagnostics([&](const Bridge::DiagnosticsResult &r) { result = r; });
        EXPECT_TRUE(m_harness->waitFor([&] { return result.has_value(); }, 10000));
        if (!result || !result->diagnostics) {
            ADD_FAILURE() << (result && result->error ? result->error->description().toStdString() : "no answer");
            return {};
        }
        return *result->diagnostics;
    }

    std::unique_ptr<GameWebView> m_host;
    std::unique_ptr<QmlTestHarness> m_harness;
    std::unique_ptr<Bridge> m_bridge;
    QStringList m_failures;
};

// Pixels within a small distance of a colour, and pixels that are not near black.
struct PictureCounts
{
    int nearColor = 0;
    int lit = 0;
};

// The conversion to RGB32 is what lets each scan line be read as an array of QRgb. A pixel is near
// the colour when every channel is within 24: for a green of 166, from 142 to 190. It is lit when
// its channels add up to more than 60, so (20, 20, 20) still counts as dark.
PictureCounts countPixels(const QImage &image, QRgb color)
{
    PictureCounts counts;
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = line[x];
            if (std::abs(qRed(p) - qRed(color)) <= 24 && std::abs(qGreen(p) - qGreen(color)) <= 24
                && std::abs(qBlue(p) - qBlue(color)) <= 24)
                ++counts.nearColor;
            if (qRed(p) + qGreen(p) + qBlue(p) > 60)
                ++counts.lit;
        }
    }
    return counts;
}

TEST_F(StarshipPageDisplayTest, ThePageDrawsTenSecondsOfSyncsAndReportsHealthyDiagnostics)
{
    openPage();
    openSession(QStringLiteral("starship-1-TEST"));

    QList<std::int64_t> rendered;
    m_bridge->onRenderedSequence = [&](const Bridge::RenderedSequenceInfo &info) { rendered << info.sequence; };

    StarshipWorldState world(2024);
    const StarshipRenderLifecycleState running = StarshipRenderLifecycleState::runningSession();
    const char *eventTypes[] = {"supplyCollected", "supplyMissed", "hazardCollision", "gameOver"};
    std::int64_t nextEventID = 1;
    std::uint64_t supplyNumber = 0;
    QElapsedTimer clock;
    clock.start();
    // A step's moment is counted from the start, not from the step before, so delays do not add
    // up: step 599 is due at 9983 ms. A late step runs at once, without the wait.
    for (int step = 0; step < 600; ++step) {
        // 60 Hz: each step waits for its moment, letting the page's answers in meanwhile.
        while (clock.elapsed() < step * 1000 / 60)
            m_harness->settle(1);
        // Steps 0, 120, 240, 360 and 480 present a supply, with last ID bytes 1 to 5, so each one
        // is new to the page.
        if (step % 120 == 0) {
            EngineUuid id;
            id.bytes[15] = static_cast<std::uint8_t>(++supplyNumber);
            world.presentSupply(id, StarshipSupplyKind::energy, EngineHeadDirection::forward);
        }
        world.setPlayerTarget(6 * std::sin(step / 90.0), 3 * std::cos(step / 70.0));
        world.tick(1.0 / 60);
        // The world's own events are dropped at each step; the visual events sent are the ones
        // made below.
        world.clearEvents();
        std::vector<Bridge::VisualEvent> events;
        // Fires at steps 10, 35 and so on to 585, which makes 24 events. The type follows the ID:
        // 1 is supplyCollected, 4 is gameOver, 5 is supplyCollected again, so each type is sent
        // six times and the last is gameOver.
        if (step % 25 == 10) {
            const char *type = eventTypes[(nextEventID - 1) % 4];
            Bridge::VisualEvent event{.id = nextEventID++, .type = type, .x = world.playerPosition().x,
                                      .y = world.playerPosition().y, .z = -2};
            if (QLatin1String(type) == QLatin1String("supplyCollected")) {
                event.kind = "energy";
                event.scoreDelta = 20;
            }
            events.push_back(event);
        }
        // Steps 0 to 399 use third person, 400 to 499 free and 500 to 599 the cockpit, which the
        // diagnostics must name afterwards.
        const auto camera = step < 400 ? Bridge::CameraMode::thirdPerson
                                       : step < 500 ? Bridge::CameraMode::free : Bridge::CameraMode::cockpit;
        m_bridge->sync(world, running, camera, events);
    }
    // Rendering trails sending, so the checks wait for the page to report the last sync as drawn.
    ASSERT_TRUE(m_harness->waitFor([&] {
        return !rendered.isEmpty() && rendered.back() == m_bridge->lastSentSequence();
    }, 20000)) << "last rendered " << (rendered.isEmpty() ? -1 : rendered.back());
    EXPECT_TRUE(m_harness->waitFor([&] { return m_bridge->visualEventOutboxIDs().empty(); }, 20000));
    EXPECT_EQ(m_bridge->lastSentSequence(), 599);
    // Gaps and repeats pass, as the page may not draw each sync; only a step backwards fails.
    EXPECT_TRUE(std::is_sorted(rendered.begin(), rendered.end()));
    EXPECT_EQ(m_bridge->state(), State{State::Kind::ready});
    EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join("; ").toStdString();

    const Bridge::Diagnostics first = diagnostics();
    // The page keeps drawing.
    Bridge::Diagnostics second = first;
    // Each try asks the page anew, and the last answer stays in second for the checks that follow.
    EXPECT_TRUE(m_harness->waitFor([&] {
        second = diagnostics();
        return second.frameCount > first.frameCount;
    })) << "frames stayed at " << first.frameCount;
    EXPECT_EQ(second.contextLost, false);
    EXPECT_EQ(second.sessionId, "starship-1-TEST");
    EXPECT_EQ(second.sequence, 599);
    EXPECT_EQ(second.sceneSeed, std::int64_t(StarshipScenePayload::sceneSeed));
    EXPECT_EQ(second.rendererPhase, "Running");
    ASSERT_TRUE(second.camera);
    EXPECT_EQ(second.camera->mode, "cockpit");
    ASSERT_TRUE(second.canvas);
    EXPECT_EQ(second.canvas->width, 480);
    ASSERT_TRUE(second.decorationHash);

    // The scene stands still with the supply in view; the picture is not blank and shows its colour.
    StarshipWorldState still(7);
    // This ID differs from the five used in the run. The world is never ticked, so nothing in it
    // moves.
    EngineUuid id;
    id.bytes[15] = 0xEE;
    still.presentSupply(id, StarshipSupplyKind::energy, EngineHeadDirection::forward);
    // Sequences go up by one with each sync, so the number to wait for is known before sending.
    const std::int64_t last = m_bridge->lastSentSequence() + 1;
    m_bridge->sync(still, StarshipRenderLifecycleState::inactiveSession(), Bridge::CameraMode::thirdPerson, {});
    ASSERT_TRUE(m_harness->waitFor([&] { return !rendered.isEmpty() && rendered.back() == last; }, 10000));
    // The last events' effects (the end flash among them) play out first.
    ASSERT_TRUE(m_harness->waitFor([&] {
        // An answer without entity counts keeps the wait going.
        const auto entities = diagnostics().activeEntities;
        return entities && entities->effects == 0;
    }, 10000));
    // The hazard count is taken from the world itself, so the check does not depend on how many
    // the seed lays out.
    EXPECT_EQ(diagnostics().activeEntities, (Bridge::Diagnostics::ActiveEntities{1, 1, std::int64_t(still.hazards().size()), 0}));
    // The still scene reaches the window on a later frame.
    QImage picture;
    PictureCounts counts;
    // The result of the wait is not used: the last picture is saved either way, then judged by the
    // same limits. At 480 by 320, more than 768 pixels must be lit.
    m_harness->waitFor([&] {
        picture = m_harness->grab();
        counts = countPixels(picture, energyColor);
        return counts.lit > picture.width() * picture.height() / 200 && counts.nearColor > 20;
    });
    picture.save(QStringLiteral(SCREENSHOT_DIR "/starship-page.png"));
    EXPECT_GT(counts.lit, picture.width() * picture.height() / 200) << "a blank picture";
    EXPECT_GT(counts.nearColor, 20) << "no supply in its colour";

    // Another page view seeds the same stars.
    const std::int64_t hash = *second.decorationHash;
    // The second page gets another session name and no sync, so an equal hash shows that the stars
    // depend on neither.
    closePage();
    openPage();
    openSession(QStringLiteral("starship-2-TEST"));
    EXPECT_EQ(diagnostics().decorationHash, hash);
    EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join("; ").toStdString();
}
} // namespace
