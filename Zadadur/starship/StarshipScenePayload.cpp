#include "StarshipScenePayload.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace {
// EngineUuid::text() written straight into the QString: every payload names every hazard.
QString uuidText(const EngineUuid &id)
{
    constexpr char16_t digits[] = u"0123456789ABCDEF";
    QString text(36, Qt::Uninitialized);
    QChar *out = text.data();
    for (std::size_t i = 0; i < id.bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            *out++ = u'-';
        *out++ = digits[id.bytes[i] >> 4];
        *out++ = digits[id.bytes[i] & 0xF];
    }
    return text;
}

using JsonWriter = GamePayloadObjectWriter;

QJsonObject shipObject(const StarshipScenePayload::Ship &ship)
{
    JsonWriter out("ship");
    writePosition(out, ship);
    out.number("targetX", ship.targetX);
    out.number("targetY", ship.targetY);
    out.boolean("maneuvering", ship.maneuvering);
    return out.take();
}

QJsonObject supplyObject(const StarshipScenePayload::Supply &supply)
{
    JsonWriter out("supply");
    out.text("id", supply.id);
    out.text("kind", supply.kind);
    writePosition(out, supply);
    out.boolean("visible", supply.visible);
    return out.take();
}

void writeHazard(JsonWriter &out, const StarshipScenePayload::Hazard &hazard)
{
    out.text("id", hazard.id);
    writePosition(out, hazard);
    out.number("radius", hazard.radius);
    out.number("danger", hazard.danger);
    out.boolean("visible", hazard.visible);
}

void writeVisualEvent(JsonWriter &out, const StarshipScenePayload::VisualEvent &event)
{
    out.integer("id", event.id);
    out.text("type", event.type);
    writePosition(out, event);
    if (event.kind)
        out.text("kind", *event.kind);
    if (event.scoreDelta)
        out.integer("scoreDelta", *event.scoreDelta);
}
} // namespace

StarshipScenePayload::Supply StarshipScenePayload::Supply::fromWorld(const StarshipWorldState &worldState,
                                                                     const QString &fallbackID)
{
    const std::optional<StarshipWorldSupply> &supply = worldState.supply();
    if (!supply)
        return {.id = fallbackID, .kind = payloadRawText(rawValue(StarshipSupplyKind::fuel))};
    return {.id = uuidText(supply->id),
            .kind = payloadRawText(rawValue(supply->kind)),
            .x = supply->position.x,
            .y = supply->position.y,
            .z = worldState.renderZ(supply->position.z),
            .visible = true};
}

StarshipScenePayload::Hazard StarshipScenePayload::Hazard::fromWorld(const StarshipWorldHazard &hazard,
                                                                     const StarshipWorldState &worldState)
{
    const auto &warnings = worldState.warningStrengths();
    const auto warning = warnings.find(hazard.id);
    return {.id = uuidText(hazard.id),
            .x = hazard.position.x,
            .y = hazard.position.y,
            .z = worldState.renderZ(hazard.position.z),
            .radius = worldState.configuration().hazardBaseRadius * hazard.scale,
            .danger = dangerOf(warning == warnings.end() ? std::nullopt : std::optional(warning->second)),
            .visible = true};
}

double StarshipScenePayload::Hazard::dangerOf(std::optional<double> warningStrength)
{
    if (!warningStrength || !(*warningStrength >= 0))
        return 0;
    return std::min(*warningStrength, 1.0);
}

StarshipScenePayload::StarshipScenePayload(const StarshipWorldState &worldState,
                                           const StarshipRenderLifecycleState &lifecycle, CameraMode cameraMode,
                                           const QString &sessionId, std::int64_t sequence,
                                           std::vector<VisualEvent> visualEvents, bool measureLatency,
                                           const QString &fallbackSupplyID)
    : sessionId(sessionId),
      sequence(sequence),
      rendererPhase(lifecycle.rendererPhase()),
      cameraMode(cameraMode),
      measureLatency(measureLatency),
      supply(Supply::fromWorld(worldState, fallbackSupplyID)),
      visualEvents(std::move(visualEvents))
{
    const StarshipWorldPoint &player = worldState.playerPosition();
    ship = {.x = player.x,
            .y = player.y,
            .z = 0,
            .targetX = worldState.playerTargetX(),
            .targetY = worldState.playerTargetY()};
    // A NaN gap compares false, so it does not count as steering.
    ship.maneuvering = std::abs(ship.targetX - ship.x) > maneuveringTolerance
        || std::abs(ship.targetY - ship.y) > maneuveringTolerance;
    hazards.reserve(worldState.hazards().size());
    for (const StarshipWorldHazard &hazard : worldState.hazards())
        hazards.push_back(Hazard::fromWorld(hazard, worldState));
}

QJsonObject StarshipScenePayload::jsonObject() const
{
    JsonWriter out;
    out.integer("protocolVersion", protocolVersion);
    out.text("sessionId", sessionId);
    out.integer("sequence", sequence);
    out.text("rendererPhase", rendererPhase);
    out.text("cameraMode", payloadRawText(rawValue(cameraMode)));
    out.number("worldSpeed", worldSpeed);
    out.boolean("measureLatency", measureLatency);
    out.value("ship", shipObject(ship));
    out.value("supply", supplyObject(supply));
    out.array("hazards", hazards, [](const Hazard &) { return 0; }, writeHazard);
    out.array("visualEvents", visualEvents, [](const VisualEvent &) { return -1; }, writeVisualEvent);
    return out.take();
}

QByteArray StarshipScenePayload::jsonString() const
{
    try {
        return QJsonDocument(jsonObject()).toJson(QJsonDocument::Compact);
    } catch (const GamePayloadEncodingError &) {
        return {};
    }
}
