#pragma once
// One level of a follow-along game (Dance, Kung Fu, Work out) as the game screen needs it, built either
// from a record of the game's catalogue or from a level the user imported; plus what the level pickers
// derive from their lists. Plain values; main thread (the store lookups read the file system).
#include "levels/CustomLevel.h"
#include "levels/LevelCatalogue.h"

#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>
#include <variant>
#include <vector>

class CustomLevelStore;

struct PlayableLevel
{
    struct Bundled
    {
        qint64 number = 0;
        friend bool operator==(const Bundled &, const Bundled &) = default;
    };
    struct Custom
    {
        QUuid id;
        friend bool operator==(const Custom &, const Custom &) = default;
    };
    using Source = std::variant<Bundled, Custom>;

    Source source;
    QUrl videoURL;
    QUrl poseURL;
    std::vector<QString> landmarks; // joint names to score, as the level lists them
    QString orientation;
    QString displayLabel;

    // "bundled:12", or "custom:" and the upper-case identifier.
    QString id() const;
    bool isCustom() const { return std::holds_alternative<Custom>(source); }

    friend bool operator==(const PlayableLevel &, const PlayableLevel &) = default;
};

size_t qHash(const PlayableLevel &level, size_t seed = 0);

// A catalogue record as a level: none when its video or pose file is not in the resources folder. The
// label is the number for Dance; the title when present (even empty), else the number, for the others.
std::optional<PlayableLevel> playableLevel(
    CustomLevelGame game, const FollowAlongLevel &record, const QString &resourcesDirectory);

// The scoring joints of a picker without built-in levels.
const std::vector<QString> &defaultScoringLandmarks();

// What a custom level without landmarks scores and what a new import stores: the landmarks of the first
// of the sorted built-in levels (even none); the default joints when there is no built-in level.
std::vector<QString> inheritedLandmarks(const std::vector<FollowAlongLevel> &sortedLevels);

// An imported level as a level: none when the store cannot name its video or pose location. Whether
// the files exist is not checked here.
std::optional<PlayableLevel> playableLevel(const CustomLevel &level, const CustomLevelStore &store,
    const std::vector<QString> &inheritedLandmarks);
