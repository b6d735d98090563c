/*
 * Flattens a run snapshot and the screen's lifecycle state into plain fields and writes those
 * fields out as JSON. The constructor does the reading: it copies track, obstacles and player, and
 * asks the static phase functions to reduce engine phase and lifecycle to two texts and a flag.
 * Both outputs, the QJsonObject and the text, then go through the one writePayload template with a
 * different writer, so a key added or moved there changes both.
 */
#include "MarathonScenePayload.h"

#include "common/EngineRawValue.h"
#include "marathon/MarathonRunTuning.h"

namespace {
using ControlReadiness = MarathonRenderLifecycleState::ControlReadiness;

// The case index of a type's raw value, −1 for another text.
template <typename Type>
int typeIndex(const QString &text)
{
    // The position in this list is the number handed back, and the array writers receive it
    // through the lambdas in writePayload. Each text is built from pointer and length, so a raw
    // value needs no terminating zero.
    const auto &values = EngineRawValues<Type>::values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (text == QLatin1String(values[i].data(), qsizetype(values[i].size())))
            return int(i);
    }
    return -1;
}

// The one list of fields, in the page's order, for both writers.
template <typename Out>
void writePlayer(Out &out, const MarathonScenePayload::Player &player)
{
    writePosition(out, player);
    out.number("heading", player.heading);
    out.boolean("jumping", player.jumping);
    out.boolean("crouching", player.crouching);
    out.boolean("falling", player.falling);
    // The constructor fills these three together, so on another course none of their keys is
    // written.
    if (player.distance)
        out.number("distance", *player.distance);
    if (player.speed)
        out.number("speed", *player.speed);
    if (player.inspection)
        out.boolean("inspection", *player.inspection);
}

template <typename Out>
void writeSegment(Out &out, const MarathonScenePayload::Segment &segment)
{
    out.integer("id", segment.id);
    out.text("type", segment.type);
    writePosition(out, segment);
    out.number("heading", segment.heading);
    out.number("length", segment.length);
    out.number("width", segment.width);
    out.number("railStart", segment.railStart);
    out.number("railEnd", segment.railEnd);
}

template <typename Out>
void writeObstacle(Out &out, const MarathonScenePayload::Obstacle &obstacle)
{
    out.integer("id", obstacle.id);
    out.text("type", obstacle.type);
    writePosition(out, obstacle);
    out.number("heading", obstacle.heading);
    out.boolean("active", obstacle.active);
    if (obstacle.width)
        out.number("width", *obstacle.width);
}

template <typename Out>
void writePayload(Out &out, const MarathonScenePayload &payload)
{
    if (payload.course)
        out.text("course", *payload.course);
    if (payload.completed)
        out.boolean("completed", *payload.completed);
    out.integer("protocolVersion", payload.protocolVersion);
    out.text("sessionId", payload.sessionId);
    out.integer("sequence", payload.sequence);
    if (payload.actionId)
        out.integer("actionId", *payload.actionId);
    out.boolean("running", payload.running);
    out.text("phase", payload.phase);
    out.text("rendererPhase", payload.rendererPhaseName);
    // The nested writer has the same type as the outer one, which lets writePlayer serve both
    // outputs.
    out.object("player", [&](Out &inner) { writePlayer(inner, payload.player); });
    // Items of one type (and, for obstacles, with or without a width) write the same keys and texts.
    out.array("segments", payload.segments,
              [](const MarathonScenePayload::Segment &segment) { return typeIndex<MarathonSegmentType>(segment.type); },
              writeSegment<Out>);
    out.array("obstacles", payload.obstacles,
              [](const MarathonScenePayload::Obstacle &obstacle) {
                  const int type = typeIndex<MarathonObstacleType>(obstacle.type);
                  // Packs type and width into one number without overlap: type index 0 gives 0 or
                  // 1, type index 1 gives 2 or 3. The width has to count because writeObstacle
                  // leaves out its key when it is empty, which changes the keys of the item. An
                  // unlisted type gives −1 with or without a width.
                  return type < 0 ? -1 : 2 * type + (obstacle.width ? 1 : 0);
              },
              writeObstacle<Out>);
}
} // namespace

// The two phase texts and the running flag are computed once, here. Changing a member afterwards
// does not update them.
MarathonScenePayload::MarathonScenePayload(const MarathonRunSnapshot &snapshot,
                                           const MarathonRenderLifecycleState &lifecycle, const QString &sessionId,
                                           std::int64_t sequence, std::optional<std::int64_t> actionId)
    : sessionId(sessionId),
      sequence(sequence),
      actionId(actionId),
      running(isRunning(snapshot.phase, lifecycle)),
      phase(phaseName(snapshot.phase)),
      rendererPhaseName(rendererPhase(snapshot.phase, lifecycle))
{
    const std::vector<MarathonTrackSegment> &visible = snapshot.visibleSegments;
    segments.reserve(visible.size());
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const MarathonTrackSegment &segment = visible[i];
        // The first segment has no previous neighbour and the last has no next one. With three
        // visible segments the neighbours are none and 1, 0 and 2, then 1 and none; a single
        // segment gets null on both sides.
        const MarathonRunRailClearance rails = MarathonRunRailTuning::clearance(
            segment, i > 0 ? &visible[i - 1] : nullptr, i + 1 < visible.size() ? &visible[i + 1] : nullptr);
        segments.push_back({.id = segment.id,
                            .type = payloadRawText(rawValue(segment.type)),
                            .x = segment.startPosition.x,
                            .y = segment.startPosition.y,
                            .z = segment.startPosition.z,
                            .heading = segment.headingRadians,
                            .length = segment.length,
                            .width = segment.width,
                            .railStart = rails.start,
                            .railEnd = rails.end});
    }
    obstacles.reserve(snapshot.visibleObstacles.size());
    // Inactive obstacles are not filtered out: they are sent with active set to false.
    for (const MarathonObstacle &obstacle : snapshot.visibleObstacles) {
        obstacles.push_back({.id = obstacle.id,
                             .type = payloadRawText(rawValue(obstacle.type)),
                             .x = obstacle.position.x,
                             .y = obstacle.position.y,
                             .z = obstacle.position.z,
                             .heading = obstacle.headingRadians,
                             .active = obstacle.isActive,
                             .width = obstacle.size.x});
    }
    const MarathonPlayerState &state = snapshot.player;
    player = {.x = state.position.x,
              .y = state.position.y,
              .z = state.position.z,
              .heading = state.directionRadians,
              .jumping = state.isJumping,
              .crouching = state.isCrouching,
              .falling = state.isFalling};
    // A run on this course that is not completed still sends completed as false, which the page
    // can tell from the missing key on another course.
    if (snapshot.course == MarathonCourse::shenzhen) {
        course = QString(shenzhenCourse);
        completed = snapshot.completed;
        player.distance = snapshot.distanceMeters;
        player.speed = snapshot.speed;
        player.inspection = snapshot.isSceneInspection;
    }
}

QLatin1String MarathonScenePayload::rendererPhase(MarathonRunPhase phase, const MarathonRenderLifecycleState &lifecycle)
{
    if (!lifecycle.isSessionActive)
        return QLatin1String("Inactive");
    // Either side is enough, so the page shows the end of the run even when just one of the two
    // has noted it.
    if (phase == MarathonRunPhase::gameOver || lifecycle.isGameOver)
        return QLatin1String("GameOver");
    if (lifecycle.isUserPaused)
        return QLatin1String("UserPaused");
    if (lifecycle.controlReadiness == ControlReadiness::waitingForAirPods)
        return QLatin1String("WaitingForAirPods");
    if (lifecycle.controlReadiness == ControlReadiness::waitingForCamera)
        return QLatin1String("WaitingForCamera");
    if (phase == MarathonRunPhase::pausedForTrackingLoss)
        return QLatin1String("TrackingLost");
    if (phase == MarathonRunPhase::offTrackFalling)
        return QLatin1String("OffTrackFalling");
    if (phase == MarathonRunPhase::running && lifecycle.isTracking)
        return QLatin1String("Running");
    // Reached, for instance, when the engine phase is running but the lifecycle is not tracking.
    return QLatin1String("Suspended");
}

QLatin1String MarathonScenePayload::phaseName(MarathonRunPhase phase)
{
    // There is no default case, so a compiler that checks enum coverage can point to a phase added
    // later. A value outside the enum falls through to the return at the end.
    switch (phase) {
    case MarathonRunPhase::running: return QLatin1String("Running");
    case MarathonRunPhase::pausedForTrackingLoss: return QLatin1String("PausedForTrackingLoss");
    case MarathonRunPhase::offTrackFalling: return QLatin1String("OffTrackFalling");
    case MarathonRunPhase::gameOver: return QLatin1String("GameOver");
    }
    return QLatin1String("GameOver");
}

bool MarathonScenePayload::isRunning(MarathonRunPhase phase, const MarathonRenderLifecycleState &lifecycle)
{
    // Stricter than the phase text: with the engine running and the user paused, the payload
    // carries phase "Running", rendererPhase "UserPaused" and running false.
    return lifecycle.isSessionActive && lifecycle.isTracking && !lifecycle.isUserPaused
        && lifecycle.controlReadiness == ControlReadiness::ready && phase == MarathonRunPhase::running;
}

QJsonObject MarathonScenePayload::jsonObject() const
{
    GamePayloadObjectWriter out;
    writePayload(out, *this);
    return out.take();
}

QByteArray MarathonScenePayload::jsonText() const
{
    // The writer is local, so when a number cannot be encoded the half-written text goes away with
    // it and the caller sees just the exception.
    GamePayloadTextWriter out;
    writePayload(out, *this);
    return out.take();
}

QByteArray MarathonScenePayload::jsonString() const
{
    try {
        // An empty result cannot be mistaken for a payload, because a written object has at least
        // its braces. Exceptions of another type still reach the caller.
        return jsonText();
    } catch (const MarathonPayloadEncodingError &) {
        return {};
    }
}
