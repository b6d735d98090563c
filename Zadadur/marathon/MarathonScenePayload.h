#pragma once
// The body of every runner page sync: the course, the player, the visible track with its rail
// clearances and the obstacles, the engine phase as text, the renderer phase the page draws and whether
// the run is running. Built by the page bridge from a run snapshot and the screen's lifecycle state;
// numbers go out as the engine holds them. Plain values, equal field by field.
#include "MarathonRenderLifecycleState.h"

#include "gamehost/GamePayloadJson.h"
#include "marathon/MarathonRunModel.h"

#include <QByteArray>
#include <QJsonObject>
#include <QLatin1String>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Thrown by jsonObject(): the message names the field whose number is not finite.
using MarathonPayloadEncodingError = GamePayloadEncodingError;

struct MarathonScenePayload
{
    static constexpr std::int64_t currentProtocolVersion = 2;
    static constexpr QLatin1String shenzhenCourse{"shenzhen"};

    struct Player
    {
        double x = 0;
        double y = 0;
        double z = 0;
        double heading = 0; // radians
        bool jumping = false;
        bool crouching = false;
        bool falling = false;
        // The shenzhen course only.
        std::optional<double> distance{}; // metres
        std::optional<double> speed{};
        std::optional<bool> inspection{};

        bool operator==(const Player &) const = default;
    };

    struct Segment
    {
        std::int64_t id = 0;
        QString type{}; // "straight", "turnLeft", "turnRight" or "bridge"
        double x = 0;
        double y = 0;
        double z = 0;
        double heading = 0;
        double length = 0;
        double width = 0;
        double railStart = 0;
        double railEnd = 0;

        bool operator==(const Segment &) const = default;
    };

    struct Obstacle
    {
        std::int64_t id = 0;
        QString type{}; // "lowHurdle" or "overheadBar"
        double x = 0;
        double y = 0;
        double z = 0;
        double heading = 0;
        bool active = true;
        std::optional<double> width{}; // the size's x; always set when built from a snapshot

        bool operator==(const Obstacle &) const = default;
    };

    // Rails come from the engine's rule with the neighbours inside the visible list only.
    MarathonScenePayload(const MarathonRunSnapshot &snapshot, const MarathonRenderLifecycleState &lifecycle,
                         const QString &sessionId, std::int64_t sequence, std::optional<std::int64_t> actionId);

    // The first rule that holds: no session "Inactive"; game over (engine or screen) "GameOver"; user
    // pause "UserPaused"; "WaitingForAirPods"; "WaitingForCamera"; tracking loss "TrackingLost";
    // "OffTrackFalling"; running and tracked "Running"; else "Suspended".
    static QLatin1String rendererPhase(MarathonRunPhase phase, const MarathonRenderLifecycleState &lifecycle);
    // "Running", "PausedForTrackingLoss", "OffTrackFalling" or "GameOver".
    static QLatin1String phaseName(MarathonRunPhase phase);
    // Session active, tracking, not paused, ready and the engine running (game over is not asked).
    static bool isRunning(MarathonRunPhase phase, const MarathonRenderLifecycleState &lifecycle);

    // The object the page's sync function receives. Throws MarathonPayloadEncodingError when a number
    // is not finite; absent fields have no key.
    QJsonObject jsonObject() const;
    // The same as compact UTF-8 JSON with the keys in declaration order, which is what the bridge
    // sends (it costs a fraction of building the object); throws like jsonObject().
    QByteArray jsonText() const;
    // jsonText(), or empty when it cannot be encoded.
    QByteArray jsonString() const;

    bool operator==(const MarathonScenePayload &) const = default;

    std::optional<QString> course{}; // "shenzhen" on that course only
    std::optional<bool> completed{}; // the shenzhen course only
    std::int64_t protocolVersion = currentProtocolVersion;
    QString sessionId;
    std::int64_t sequence = 0;
    std::optional<std::int64_t> actionId{};
    bool running = false;
    QString phase;
    QString rendererPhaseName; // sent as "rendererPhase"
    Player player{};
    std::vector<Segment> segments{};
    std::vector<Obstacle> obstacles{};
};
