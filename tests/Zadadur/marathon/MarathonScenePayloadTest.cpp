/*
 * Checks how a run snapshot and a lifecycle state become the JSON message for the page's renderer.
 * The cases start from testSnapshot() and playingLifecycle(), change what they are about and build
 * a payload. They then read its fields, its static phase functions or its encoded forms.
 * jsonObject() and the text from jsonString() must hold the same content, but only the text keeps
 * the order of the fields. Numbers are checked during encoding, not when the payload is built.
 */
#include "marathon/MarathonScenePayload.h"
#include "MarathonTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
using Payload = MarathonScenePayload;
using Lifecycle = MarathonRenderLifecycleState;
using LifecycleReadiness = Lifecycle::ControlReadiness;
using LifecycleStage = Lifecycle::SetupStage;
using LifecycleSource = Lifecycle::ControlSource;
using Type = MarathonSegmentType;

// Uses a fixed session id and sequence number, which the key test reads back. Without an action id
// the "actionId" key is left out.
QJsonObject jsonOf(const MarathonRunSnapshot &snapshot, std::optional<std::int64_t> actionId = std::nullopt)
{
    return Payload(snapshot, playingLifecycle(), QStringLiteral("run-1-A"), 4, actionId).jsonObject();
}

// Compares whole key lists, so an extra key fails as well as a lacking one. The shenzhen course
// adds "course" and "completed" at the top and three more keys to the player.
TEST(MarathonScenePayloadTest, KeysPresentPerCourse)
{
    const struct
    {
        MarathonCourse course;
        QStringList topKeys;
        QStringList playerKeys;
    } cases[] = {
        {MarathonCourse::classic,
         {"protocolVersion", "sessionId", "sequence", "running", "phase", "rendererPhase", "player", "segments",
          "obstacles"},
         {"x", "y", "z", "heading", "jumping", "crouching", "falling"}},
        {MarathonCourse::shenzhen,
         {"course", "completed", "protocolVersion", "sessionId", "sequence", "running", "phase", "rendererPhase",
          "player", "segments", "obstacles"},
         {"x", "y", "z", "heading", "jumping", "crouching", "falling", "distance", "speed", "inspection"}},
    };
    for (const auto &c : cases) {
        // Every Boolean false: still present.
        const MarathonRunSnapshot snapshot = testSnapshot({}, c.course);
        const QJsonObject json = jsonOf(snapshot);
        QStringList top = c.topKeys;
        // QJsonObject returns its keys sorted, so the expected lists are sorted too; their order
        // in the table has no effect.
        top.sort();
        QStringList player = c.playerKeys;
        player.sort();
        EXPECT_EQ(json.keys(), top) << int(c.course);
        EXPECT_EQ(json["player"].toObject().keys(), player) << int(c.course);
        EXPECT_EQ(json["segments"], QJsonArray()) << "present even when empty";
        EXPECT_EQ(json["obstacles"], QJsonArray());
        EXPECT_EQ(json["protocolVersion"], 2);
        EXPECT_EQ(json["sessionId"], "run-1-A");
        EXPECT_EQ(json["sequence"], 4);
    }
    const QJsonObject shenzhen = jsonOf(testSnapshot({}, MarathonCourse::shenzhen));
    EXPECT_EQ(shenzhen["course"], "shenzhen");
    EXPECT_EQ(shenzhen["completed"], false);
    EXPECT_EQ(shenzhen["player"]["inspection"], false);
    EXPECT_EQ(shenzhen["player"]["distance"], 12.5);
    EXPECT_EQ(shenzhen["player"]["speed"], 6);

    EXPECT_EQ(jsonOf(testSnapshot(), 7)["actionId"], 7);
}

TEST(MarathonScenePayloadTest, SegmentsAndObstaclesCarryTheirFields)
{
    MarathonRunSnapshot snapshot = testSnapshot({Type::bridge});
    // The values differ from one another so that a swapped field shows. Of the size only the first
    // number is sent, as "width": 3.5 appears, while 0.4, 0.6 and the segment id do not.
    snapshot.visibleObstacles.push_back({.id = 3,
                                         .type = MarathonObstacleType::overheadBar,
                                         .segmentID = 0,
                                         .position = {1, 2, -5},
                                         .headingRadians = M_PI_2,
                                         .size = {3.5, 0.4, 0.6},
                                         .isActive = false});
    const QJsonObject json = jsonOf(snapshot);
    const QJsonObject segment = json["segments"][0].toObject();
    // A lone bridge has no visible neighbours, so both of its rail ends get the plain inset of
    // 0.45.
    EXPECT_EQ(segment, (QJsonObject{{"id", 0}, {"type", "bridge"}, {"x", 0}, {"y", 0}, {"z", 0}, {"heading", 0},
                                    {"length", 10}, {"width", 4}, {"railStart", 0.45}, {"railEnd", 0.45}}));
    EXPECT_EQ(json["obstacles"][0].toObject(),
              (QJsonObject{{"id", 3}, {"type", "overheadBar"}, {"x", 1}, {"y", 2}, {"z", -5}, {"heading", M_PI_2},
                           {"active", false}, {"width", 3.5}}));
}

TEST(MarathonScenePayloadTest, RailsFollowTheVisibleNeighbours)
{
    const double inset = 0.45;
    const double opening = 3.4;
    const struct
    {
        std::vector<Type> track;
        std::vector<std::pair<double, double>> rails;
    } cases[] = {
        {{Type::straight}, {{inset, inset}}},
        {{Type::turnLeft, Type::straight}, {{0, 0}, {opening, inset}}},
        {{Type::straight, Type::turnRight}, {{inset, opening}, {0, 0}}},
        {{Type::turnRight, Type::bridge, Type::turnLeft}, {{0, 0}, {opening, opening}, {0, 0}}},
        {{Type::straight, Type::bridge, Type::straight}, {{inset, inset}, {inset, inset}, {inset, inset}}},
    };
    for (const auto &c : cases) {
        const Payload payload(testSnapshot(c.track), playingLifecycle(), QStringLiteral("s"), 0, std::nullopt);
        ASSERT_EQ(payload.segments.size(), c.rails.size());
        for (std::size_t i = 0; i < c.rails.size(); ++i) {
            EXPECT_EQ(payload.segments[i].railStart, c.rails[i].first) << "case of " << c.track.size() << ", " << i;
            EXPECT_EQ(payload.segments[i].railEnd, c.rails[i].second) << "case of " << c.track.size() << ", " << i;
        }
    }
}

// Several conditions can hold at once, and the cases fix which one names the phase: an inactive
// session wins over game over, game over over a user pause, and waiting for a control source over
// lost tracking.
TEST(MarathonScenePayloadTest, RendererPhaseAndRunning)
{
    using Phase = MarathonRunPhase;
    const Lifecycle playing = playingLifecycle();
    // Changes a copy of the playing state, so each case differs from normal play only in what its
    // lambda sets.
    const auto with = [&](auto change) {
        Lifecycle state = playing;
        change(state);
        return state;
    };
    const struct
    {
        const char *name;
        Phase phase;
        Lifecycle lifecycle;
        const char *rendererPhase;
        bool running;
    } cases[] = {
        {"inactive before game over", Phase::gameOver, with([](Lifecycle &s) { s.isSessionActive = false; }),
         "Inactive", false},
        {"engine game over", Phase::gameOver, playing, "GameOver", false},
        {"game over before pause", Phase::gameOver, with([](Lifecycle &s) { s.isUserPaused = true; }), "GameOver", false},
        {"screen game over still running", Phase::running, with([](Lifecycle &s) { s.isGameOver = true; }), "GameOver",
         true},
        {"user paused", Phase::running, with([](Lifecycle &s) { s.isUserPaused = true; }), "UserPaused", false},
        {"airpods before camera", Phase::pausedForTrackingLoss,
         with([](Lifecycle &s) { s.controlReadiness = LifecycleReadiness::waitingForAirPods; }), "WaitingForAirPods", false},
        {"camera before tracking loss", Phase::pausedForTrackingLoss,
         with([](Lifecycle &s) { s.controlReadiness = LifecycleReadiness::waitingForCamera; }), "WaitingForCamera", false},
        {"tracking lost", Phase::pausedForTrackingLoss, playing, "TrackingLost", false},
        {"falling", Phase::offTrackFalling, playing, "OffTrackFalling", false},
        {"running", Phase::running, playing, "Running", true},
        {"not tracked", Phase::running, with([](Lifecycle &s) { s.isTracking = false; }), "Suspended", false},
        {"setup stage and source are not read", Phase::running, with([](Lifecycle &s) {
             s.setupStage = LifecycleStage::calibratingAirPods;
             s.selectedControlSource = LifecycleSource::airPods;
         }),
         "Running", true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Payload::rendererPhase(c.phase, c.lifecycle), QLatin1String(c.rendererPhase)) << c.name;
        EXPECT_EQ(Payload::isRunning(c.phase, c.lifecycle), c.running) << c.name;
        // Repeats the check through the JSON, so the encoded values are held to the same table as
        // the static functions.
        MarathonRunSnapshot snapshot = testSnapshot();
        snapshot.phase = c.phase;
        const QJsonObject json = Payload(snapshot, c.lifecycle, "s", 0, std::nullopt).jsonObject();
        EXPECT_EQ(json["rendererPhase"], c.rendererPhase) << c.name;
        EXPECT_EQ(json["running"], c.running) << c.name;
    }
    // phaseName() looks at the engine's phase alone. Lost tracking is "PausedForTrackingLoss" here
    // but "TrackingLost" as a renderer phase.
    EXPECT_EQ(Payload::phaseName(Phase::running), QLatin1String("Running"));
    EXPECT_EQ(Payload::phaseName(Phase::pausedForTrackingLoss), QLatin1String("PausedForTrackingLoss"));
    EXPECT_EQ(Payload::phaseName(Phase::offTrackFalling), QLatin1String("OffTrackFalling"));
    EXPECT_EQ(Payload::phaseName(Phase::gameOver), QLatin1String("GameOver"));
}

TEST(MarathonScenePayloadTest, NonFiniteNumbersAreRefusedByName)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct
    {
        const char *field;
        // A plain function pointer is enough, since none of the lambdas captures anything.
        void (*spoil)(MarathonRunSnapshot &, double);
        double value;
    } cases[] = {
        {"player.x", [](MarathonRunSnapshot &s, double v) { s.player.position.x = v; }, nan},
        {"player.distance", [](MarathonRunSnapshot &s, double v) { s.distanceMeters = v; }, infinity},
        {"segments[1].length", [](MarathonRunSnapshot &s, double v) { s.visibleSegments[1].length = v; }, -infinity},
        {"obstacles[0].width",
         [](MarathonRunSnapshot &s, double v) { s.visibleObstacles.push_back({.size = {v, 1, 1}}); }, nan},
    };
    for (const auto &c : cases) {
        // The shenzhen course is needed because only its player carries "distance", and two
        // segments are needed for segments[1] to exist.
        MarathonRunSnapshot snapshot = testSnapshot({Type::straight, Type::straight}, MarathonCourse::shenzhen);
        c.spoil(snapshot, c.value);
        // Building a payload from a bad number succeeds; the refusal comes with encoding.
        const Payload payload(snapshot, playingLifecycle(), "s", 0, std::nullopt);
        // Caught by hand, because the message has to name the exact field, index included.
        try {
            (void)payload.jsonObject();
            ADD_FAILURE() << c.field << " was encoded";
        } catch (const MarathonPayloadEncodingError &error) {
            EXPECT_EQ(error.message(), QLatin1String(c.field) + " is not a finite number");
        }
        EXPECT_THROW((void)payload.jsonText(), MarathonPayloadEncodingError) << c.field;
        // jsonString() does not throw as jsonText() does: its caller sees a failure as an empty
        // string.
        EXPECT_TRUE(payload.jsonString().isEmpty()) << c.field;
    }
}

TEST(MarathonScenePayloadTest, JsonStringKeepsTheDeclarationOrder)
{
    MarathonRunSnapshot snapshot = testSnapshot({Type::straight}, MarathonCourse::shenzhen);
    snapshot.visibleObstacles.push_back({.id = 1, .size = {2, 1, 1}});
    // Quotes and a line break in the session id must come out escaped, so that the text stays on
    // one line and parses back to the same id.
    const Payload payload(snapshot, playingLifecycle(), QStringLiteral("run-\"1\"\n"), 9, 3);
    const QByteArray text = payload.jsonString();
    EXPECT_FALSE(text.contains('\n'));
    // The same object as jsonObject() …
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(text, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    // QJsonObject ignores the order of keys, so this equality covers content only; the loop below
    // checks the order.
    EXPECT_EQ(parsed.object(), payload.jsonObject());
    // … with its keys in the order of the fields.
    const QStringList order{"\"course\"", "\"completed\"", "\"protocolVersion\"", "\"sessionId\"", "\"sequence\"",
                            "\"actionId\"", "\"running\"", "\"phase\"", "\"rendererPhase\"", "\"player\"",
                            "\"segments\"", "\"obstacles\""};
    // Starting at -1 lets a key at position 0 or later pass. A key that is not found also gives
    // -1, which is never greater than `last`, so it fails the same check.
    qsizetype last = -1;
    for (const QString &key : order) {
        const qsizetype at = text.indexOf(key.toUtf8());
        EXPECT_GT(at, last) << key.toStdString();
        last = at;
    }
    EXPECT_TRUE(text.startsWith("{\"course\":\"shenzhen\",\"completed\":false,\"protocolVersion\":2,"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\"player\":{\"x\":1,\"y\":0.25,\"z\":-3,\"heading\":0,")) << text.toStdString();
}
} // namespace
