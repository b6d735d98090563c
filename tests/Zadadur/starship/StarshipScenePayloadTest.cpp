#include "starship/StarshipScenePayload.h"
#include "StarshipTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
using Payload = StarshipScenePayload;
using CameraMode = Payload::CameraMode;
using VisualEvent = Payload::VisualEvent;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// A world with no hazards and no events unless a test adds them; the ship at the origin.
StarshipWorldState emptyWorld()
{
    StarshipWorldState world(7);
    world.replaceHazardsForTesting({});
    world.clearEvents();
    return world;
}

Payload payloadOf(const StarshipWorldState &world, std::vector<VisualEvent> events = {},
                  const QString &fallbackSupplyID = QStringLiteral("none"))
{
    return Payload(world, StarshipRenderLifecycleState::runningSession(), CameraMode::thirdPerson,
                   QStringLiteral("starship-1-A"), 4, std::move(events), true, fallbackSupplyID);
}

QStringList keysOf(const QJsonObject &object)
{
    return object.keys(); // sorted
}

TEST(StarshipScenePayloadTest, ContractConstants)
{
    EXPECT_EQ(Payload::currentProtocolVersion, 1);
    EXPECT_EQ(Payload::sceneSeed, 0x4B4F5256u);
    EXPECT_EQ(rawValue(CameraMode::free), "free");
    EXPECT_EQ(fromRawValue<CameraMode>("cockpit"), CameraMode::cockpit);
    EXPECT_EQ(fromRawValue<CameraMode>("Free"), std::nullopt);
}

TEST(StarshipScenePayloadTest, EncodesEveryKeyWithItsTypeAndEmptyListsStay)
{
    const StarshipWorldState world = emptyWorld();
    const Payload payload(world, StarshipRenderLifecycleState::inactiveSession(), CameraMode::free,
                          QStringLiteral("starship-2-B"), 17, {}, true, QStringLiteral("none"));
    const QJsonObject json = payload.jsonObject();

    EXPECT_EQ(keysOf(json), (QStringList{"cameraMode", "hazards", "measureLatency", "protocolVersion",
                                         "rendererPhase", "sequence", "sessionId", "ship", "supply",
                                         "visualEvents", "worldSpeed"}));
    EXPECT_EQ(json["protocolVersion"].toInteger(-1), 1);
    EXPECT_EQ(json["sequence"].toInteger(-1), 17);
    EXPECT_EQ(json["sessionId"].toString(), "starship-2-B");
    EXPECT_EQ(json["rendererPhase"].toString(), "Inactive");
    EXPECT_EQ(json["cameraMode"].toString(), "free");
    EXPECT_EQ(json["worldSpeed"].toDouble(), 5.0);
    EXPECT_TRUE(json["measureLatency"].isBool());
    EXPECT_TRUE(json["measureLatency"].toBool());
    ASSERT_TRUE(json["hazards"].isArray());
    EXPECT_TRUE(json["hazards"].toArray().isEmpty());
    ASSERT_TRUE(json["visualEvents"].isArray());
    EXPECT_TRUE(json["visualEvents"].toArray().isEmpty());

    const QJsonObject ship = json["ship"].toObject();
    EXPECT_EQ(keysOf(ship), (QStringList{"maneuvering", "targetX", "targetY", "x", "y", "z"}));
    EXPECT_TRUE(ship["maneuvering"].isBool());
    for (const char *key : {"targetX", "targetY", "x", "y", "z"})
        EXPECT_TRUE(ship[QLatin1String(key)].isDouble()) << key;
}

// The supply when none is on offer; the bridge passes the last visible id it sent, "none" before one.
TEST(StarshipScenePayloadTest, HiddenSupplyCarriesTheFallbackIdAsFuelAtTheOrigin)
{
    StarshipWorldState world = emptyWorld();
    const QJsonObject before = payloadOf(world).jsonObject()["supply"].toObject();
    EXPECT_EQ(before, (QJsonObject{{"id", "none"}, {"kind", "fuel"}, {"x", 0.0}, {"y", 0.0}, {"z", 0.0},
                                   {"visible", false}}));

    world.presentSupply(testUuid(0xAB), StarshipSupplyKind::energy, EngineHeadDirection::left);
    const Payload shown = payloadOf(world);
    ASSERT_TRUE(shown.supply.visible);
    EXPECT_EQ(shown.supply.id, "00000000-0000-0000-0000-0000000000AB");
    EXPECT_EQ(shown.supply.kind, "energy");
    EXPECT_EQ(shown.supply.x, world.supply()->position.x);
    EXPECT_EQ(shown.supply.y, world.supply()->position.y);
    EXPECT_DOUBLE_EQ(shown.supply.z, -world.configuration().supplySpawnDistance);

    world.clearSupply();
    for (int sync = 0; sync < 2; ++sync) {
        const Payload gone = payloadOf(world, {}, shown.supply.id);
        EXPECT_EQ(gone.supply, (Payload::Supply{.id = shown.supply.id, .kind = "fuel", .visible = false}));
    }
}

TEST(StarshipScenePayloadTest, ManeuveringOnlyBeyondATenthOfAThousandthOnEitherAxis)
{
    const struct
    {
        double targetX, targetY;
        bool maneuvering;
    } cases[] = {
        {0, 0, false}, {0.001, 0, false}, {0, -0.001, false}, {0.001, 0.001, false},
        {0.0011, 0, true}, {0, -0.0011, true}, {3, 2, true},
    };
    for (const auto &c : cases) {
        StarshipWorldState world = emptyWorld();
        world.setPlayerTarget(c.targetX, c.targetY);
        const Payload payload = payloadOf(world);
        EXPECT_EQ(payload.ship.maneuvering, c.maneuvering) << c.targetX << ", " << c.targetY;
        EXPECT_EQ(payload.ship.targetX, c.targetX);
        EXPECT_EQ(payload.ship.targetY, c.targetY);
        EXPECT_EQ(payload.ship.z, 0);
    }
}

TEST(StarshipScenePayloadTest, HazardsInWorldOrderMeasuredFromTheShip)
{
    StarshipWorldState world = emptyWorld();
    for (int second = 0; second < 20; ++second)
        world.tick(1.0);
    const double shipZ = world.playerPosition().z;
    ASSERT_LT(shipZ, -50);
    world.replaceHazardsForTesting({
        {testUuid(1), {1.5, -2, shipZ - 10}, 1.5},
        {testUuid(2), {0, 0, shipZ + 4}, 1.0},
    });
    const QJsonArray hazards = payloadOf(world).jsonObject()["hazards"].toArray();
    ASSERT_EQ(hazards.size(), 2);
    const QJsonObject ahead = hazards[0].toObject();
    EXPECT_EQ(keysOf(ahead), (QStringList{"danger", "id", "radius", "visible", "x", "y", "z"}));
    EXPECT_EQ(ahead["id"].toString(), "00000000-0000-0000-0000-000000000001");
    EXPECT_EQ(ahead["x"].toDouble(), 1.5);
    EXPECT_EQ(ahead["y"].toDouble(), -2);
    EXPECT_DOUBLE_EQ(ahead["z"].toDouble(), -10);
    EXPECT_EQ(ahead["radius"].toDouble(), 3.0); // base radius 2 × scale 1.5
    EXPECT_EQ(ahead["danger"].toDouble(-1), 0);
    EXPECT_TRUE(ahead["visible"].toBool());
    const QJsonObject behind = hazards[1].toObject();
    EXPECT_EQ(behind["id"].toString(), "00000000-0000-0000-0000-000000000002");
    EXPECT_EQ(behind["x"].toDouble(), 0);
    EXPECT_EQ(behind["y"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(behind["z"].toDouble(), 4); // behind the ship
    EXPECT_EQ(behind["radius"].toDouble(), 2.0);
}

TEST(StarshipScenePayloadTest, DangerIsTheWarningLimitedToZeroToOne)
{
    const struct
    {
        std::optional<double> warning;
        double danger;
    } cases[] = {
        {std::nullopt, 0}, {1.7, 1}, {-0.2, 0}, {0.35, 0.35}, {0, 0}, {1, 1}, {nan, 0}, {infinity, 1}, {-infinity, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Payload::Hazard::dangerOf(c.warning), c.danger) << (c.warning ? *c.warning : -99);
}

TEST(StarshipScenePayloadTest, VisualEventsLeaveOutAbsentKindAndScore)
{
    const std::vector<VisualEvent> events{
        {.id = 1, .type = "supplyCollected", .x = 4, .y = 1, .z = -0.5, .kind = "lifeSupport", .scoreDelta = 120},
        {.id = 2, .type = "supplyMissed", .x = -4, .y = 0, .z = -0.25, .kind = "fuel"},
        {.id = 3, .type = QString(Payload::gameOverEvent), .x = 0.5, .y = -1, .z = 0},
    };
    const Payload payload = payloadOf(emptyWorld(), events);
    EXPECT_EQ(payload.visualEvents, events);
    const QJsonArray json = payload.jsonObject()["visualEvents"].toArray();
    ASSERT_EQ(json.size(), 3);
    EXPECT_EQ(json[0].toObject(), (QJsonObject{{"id", 1}, {"type", "supplyCollected"}, {"x", 4.0}, {"y", 1.0},
                                               {"z", -0.5}, {"kind", "lifeSupport"}, {"scoreDelta", 120}}));
    EXPECT_EQ(keysOf(json[1].toObject()), (QStringList{"id", "kind", "type", "x", "y", "z"}));
    EXPECT_EQ(json[2].toObject(), (QJsonObject{{"id", 3}, {"type", "gameOver"}, {"x", 0.5}, {"y", -1.0}, {"z", 0.0}}));
}

// Qt would write these as null; the payload is refused instead, naming the field.
TEST(StarshipScenePayloadTest, NumbersThatAreNotFiniteAreRefusedByName)
{
    const struct
    {
        const char *field;
        std::vector<StarshipWorldHazard> hazards;
        std::vector<VisualEvent> events;
    } cases[] = {
        {"hazards[0].x", {{testUuid(1), {nan, 0, -10}, 1}}, {}},
        {"hazards[1].z", {{testUuid(1), {0, 0, -10}, 1}, {testUuid(2), {0, 0, -infinity}, 1}}, {}},
        {"hazards[0].radius", {{testUuid(1), {0, 0, -10}, infinity}}, {}},
        {"visualEvents[0].y", {}, {{.id = 1, .type = "hazardCollision", .x = 0, .y = nan, .z = 0}}},
        {"visualEvents[1].z", {}, {{.id = 1, .type = "gameOver"}, {.id = 2, .type = "gameOver", .z = -infinity}}},
    };
    for (const auto &c : cases) {
        StarshipWorldState world = emptyWorld();
        world.replaceHazardsForTesting(c.hazards);
        const Payload payload = payloadOf(world, c.events);
        try {
            (void)payload.jsonObject();
            ADD_FAILURE() << c.field << " was encoded";
        } catch (const StarshipPayloadEncodingError &error) {
            EXPECT_EQ(error.message(), QLatin1String(c.field) + " is not a finite number");
        }
        EXPECT_TRUE(payload.jsonString().isEmpty()) << c.field;
    }
}

TEST(StarshipScenePayloadTest, JsonStringIsTheCompactObject)
{
    StarshipWorldState world = emptyWorld();
    world.replaceHazardsForTesting({{testUuid(9), {1, 2, -30}, 0.5}});
    const Payload payload = payloadOf(world, {{.id = 5, .type = "hazardCollision", .x = 1, .y = 2, .z = -30}});
    const QByteArray text = payload.jsonString();
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_EQ(QJsonDocument(QJsonDocument::fromJson(text).object()).toJson(QJsonDocument::Compact), text);
    EXPECT_EQ(QJsonDocument::fromJson(text).object().keys(), payload.jsonObject().keys());
}
} // namespace
