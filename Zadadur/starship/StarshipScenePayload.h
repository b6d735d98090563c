#pragma once
// The one message a Starship sync carries to the page: the ship, the supply on offer, the hazards, a
// few scene settings and the visual events the page has not yet taken over, with the page protocol's
// contract constants. Built from a world snapshot on the main thread by the page bridge; x and y are
// world coordinates, every z is measured from the ship (ahead is negative), so the world's own z and
// its rebasing never reach the page. Plain values, equal field by field.
#include "StarshipRenderLifecycleState.h"

#include "common/EngineRawValue.h"
#include "gamehost/GamePayloadJson.h"
#include "starship/StarshipWorldState.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

// A payload the page cannot be given: the message names the field holding a number that is not finite.
using StarshipPayloadEncodingError = GamePayloadEncodingError;

struct StarshipScenePayload
{
    static constexpr std::int64_t currentProtocolVersion = 1;
    // "KORV" packed big-endian, sent with every page reset.
    static constexpr std::uint32_t sceneSeed = (std::uint32_t('K') << 24) | (std::uint32_t('O') << 16)
        | (std::uint32_t('R') << 8) | std::uint32_t('V');
    static constexpr double worldSpeedValue = 5.0;
    // The page's threshold for "still steering"; smaller gaps are rounding.
    static constexpr double maneuveringTolerance = 0.001;

    static constexpr QLatin1String supplyCollectedEvent{"supplyCollected"};
    static constexpr QLatin1String supplyMissedEvent{"supplyMissed"};
    static constexpr QLatin1String hazardCollisionEvent{"hazardCollision"};
    static constexpr QLatin1String gameOverEvent{"gameOver"};

    // Raw values "thirdPerson", "cockpit", "free" (rawValue(), fromRawValue<CameraMode>()).
    enum class CameraMode : std::uint8_t { thirdPerson, cockpit, free };

    struct Ship
    {
        double x = 0;
        double y = 0;
        double z = 0; // always 0: the payload's z origin
        double targetX = 0;
        double targetY = 0;
        bool maneuvering = false; // more than maneuveringTolerance from the target on either axis

        bool operator==(const Ship &) const = default;
    };

    struct Supply
    {
        QString id{}; // upper-case UUID text, or the fallback id when there is no supply
        QString kind{}; // supply kind raw value; "fuel" when there is none
        double x = 0;
        double y = 0;
        double z = 0;
        bool visible = false;

        // The world's supply, or a hidden one named fallbackID at the origin.
        static Supply fromWorld(const StarshipWorldState &worldState, const QString &fallbackID);
        bool operator==(const Supply &) const = default;
    };

    struct Hazard
    {
        QString id{};
        double x = 0;
        double y = 0;
        double z = 0;
        double radius = 0; // base radius × scale
        double danger = 0; // warning strength limited to 0...1; 0 without a warning or for NaN
        bool visible = true;

        static Hazard fromWorld(const StarshipWorldHazard &hazard, const StarshipWorldState &worldState);
        // A warning strength as danger: min(w, 1) when w >= 0, else (negative, NaN, none) 0.
        static double dangerOf(std::optional<double> warningStrength);
        bool operator==(const Hazard &) const = default;
    };

    // A one-shot effect, kept and resent until the page names its id. kind only for the supply
    // events, scoreDelta only for "supplyCollected"; absent ones are left out of the JSON.
    struct VisualEvent
    {
        std::int64_t id = 0;
        QString type{};
        double x = 0;
        double y = 0;
        double z = 0;
        std::optional<QString> kind{};
        std::optional<std::int64_t> scoreDelta{};

        bool operator==(const VisualEvent &) const = default;
    };

    // Reads the world and changes nothing. fallbackSupplyID names the hidden supply while none is on
    // offer (the bridge passes the last one it sent, or "none").
    StarshipScenePayload(const StarshipWorldState &worldState, const StarshipRenderLifecycleState &lifecycle,
                         CameraMode cameraMode, const QString &sessionId, std::int64_t sequence,
                         std::vector<VisualEvent> visualEvents, bool measureLatency, const QString &fallbackSupplyID);

    // The object the page's sync function receives. Throws StarshipPayloadEncodingError when a number
    // is not finite.
    QJsonObject jsonObject() const;
    // The same as compact UTF-8 JSON text; empty when it cannot be encoded.
    QByteArray jsonString() const;

    bool operator==(const StarshipScenePayload &) const = default;

    std::int64_t protocolVersion = currentProtocolVersion;
    QString sessionId;
    std::int64_t sequence = 0;
    QString rendererPhase;
    CameraMode cameraMode = CameraMode::thirdPerson;
    double worldSpeed = worldSpeedValue;
    bool measureLatency = true;
    Ship ship;
    Supply supply;
    std::vector<Hazard> hazards; // in the world's order
    std::vector<VisualEvent> visualEvents; // oldest first
};

template <>
struct EngineRawValues<StarshipScenePayload::CameraMode>
{
    static constexpr std::array<std::string_view, 3> values{"thirdPerson", "cockpit", "free"};
};
