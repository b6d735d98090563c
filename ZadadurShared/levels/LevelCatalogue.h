#pragma once
// The built-in levels of the follow-along games (Dance, Kung Fu, Work out): one catalogue file per game
// in the resources folder, {"levels": [ {record}, ... ]}, UTF-8 JSON. Plain values; any thread.
//
// A record: "number" (integer), "videoFile", "poseFile" (file names with extension, looked up with
// bundleResourceURL) and "landmarks" (joint names) are required; "title" (Kung Fu and Work out only; the
// Dance catalogue ignores it), "device" (kept, not used) and "orientation" are optional, null counting
// as absent. A missing required key or a value of another type fails the whole file with
// JsonDecodingError naming the key; other keys are ignored.
#include "levels/CustomLevel.h"
#include "levels/JsonRecordCoding.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

struct FollowAlongLevel
{
    qint64 number = 0;
    std::optional<QString> title; // never set in a Dance record
    std::optional<QString> device;
    std::optional<QString> orientation;
    QString videoFile;
    QString poseFile;
    std::vector<QString> landmarks;

    // Writes the keys in ascending order, optional keys left out when absent.
    void encode(JsonRecordWriter &writer) const;
    static FollowAlongLevel decode(CustomLevelGame game, const QJsonValue &value, const QString &path = {});

    friend bool operator==(const FollowAlongLevel &, const FollowAlongLevel &) = default;
};

size_t qHash(const FollowAlongLevel &level, size_t seed = 0);

using DanceLevel = FollowAlongLevel;
using KungFuLevel = FollowAlongLevel;
using WorkoutLevel = FollowAlongLevel;

// The catalogue file's stem: "DanceLevelConfig", "KungFuLevelConfig", "WorkoutLevelConfig"; also the
// domain of the loader's own errors.
QString levelCatalogueName(CustomLevelGame game);
// The stem with ".json".
QString levelCatalogueFileName(CustomLevelGame game);

// The records of a whole catalogue document, in file order. Throws JsonDecodingError.
std::vector<FollowAlongLevel> decodeLevelCatalogue(CustomLevelGame game, const QByteArray &json);
QByteArray encodeLevelCatalogue(const std::vector<FollowAlongLevel> &levels);

// A loader's failure as a value. domain and code: the catalogue's stem with 1 (no catalogue) or 2 (no
// levels); "RecordFile" 1 when the file cannot be read; "JSONDecoding" with the JsonDecodingError kind
// (1 key not found, 2 value not found, 3 type mismatch, 4 data corrupted). text: what the picker shows.
struct LevelCatalogueError
{
    enum Code { catalogueNotFound = 1, noLevels = 2 };

    QString domain;
    int code = 0;
    QString text;

    friend bool operator==(const LevelCatalogueError &, const LevelCatalogueError &) = default;
};

using LevelCatalogueResult = std::variant<std::vector<FollowAlongLevel>, LevelCatalogueError>;

// Finds (resources folder, then "PreRecordedData"), reads and decodes the game's catalogue; the records
// come in file order, not sorted.
LevelCatalogueResult loadLevelCatalogue(CustomLevelGame game, const QString &resourcesDirectory);
// The same in ResourceLocator::resourcesDirectory().
LevelCatalogueResult loadDanceLevels();
LevelCatalogueResult loadKungFuLevels();
LevelCatalogueResult loadWorkoutLevels();

// Stable: by number, ascending; equal numbers keep their file order.
void sortLevelsByNumber(std::vector<FollowAlongLevel> &levels);
