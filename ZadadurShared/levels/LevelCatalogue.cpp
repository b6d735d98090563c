/*
 * Converts catalogue files to level records and back, and turns the expected failures of loading
 * into values. A load goes from file name to path to bytes to records: the lookup and the
 * empty-list check produce errors of their own, while exceptions from reading and decoding are
 * caught and translated in loadLevelCatalogue(). The decode and encode functions can be used
 * alone, and then their exceptions reach the caller. Sorting is a separate step that loading does
 * not perform.
 */
#include "levels/LevelCatalogue.h"

#include "levels/BundledResources.h"
#include "levels/RecordFile.h"
#include "localization/Localized.h"
#include "system/ResourceLocator.h"

#include <QHash>
#include <QJsonObject>

#include <algorithm>
#include <fcntl.h>

namespace {
// Null counts as absent for the optional keys.
std::optional<QString> optionalString(const JsonRecordReader &reader, const QJsonValue &object, const QString &key)
{
    // Looked up in the raw object, because the reader treats a missing or null key as an error.
    // The object must be the one the reader was built from.
    const QJsonValue value = object.toObject().value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    // A value that is present still goes through the reader, so a number here fails with the key
    // and path instead of passing as absent.
    return reader.string(key);
}
} // namespace

void FollowAlongLevel::encode(JsonRecordWriter &writer) const
{
    writer.beginObject();
    // The order of these statements is the key order in the file, and the writer throws if it is
    // not ascending. A new field has to go in at its alphabetical place, not at the end.
    if (device)
        writer.key(QStringLiteral("device")).value(*device);
    writer.key(QStringLiteral("landmarks")).value(landmarks);
    writer.key(QStringLiteral("number")).value(number);
    if (orientation)
        writer.key(QStringLiteral("orientation")).value(*orientation);
    writer.key(QStringLiteral("poseFile")).value(poseFile);
    if (title)
        writer.key(QStringLiteral("title")).value(*title);
    writer.key(QStringLiteral("videoFile")).value(videoFile);
    writer.endObject();
}

FollowAlongLevel FollowAlongLevel::decode(CustomLevelGame game, const QJsonValue &value, const QString &path)
{
    const JsonRecordReader reader(value, path);
    FollowAlongLevel level;
    level.number = reader.integer(QStringLiteral("number"));
    // For Dance the key is not even looked at, so a title of the wrong type cannot fail the file.
    if (game != CustomLevelGame::dance)
        level.title = optionalString(reader, value, QStringLiteral("title"));
    level.device = optionalString(reader, value, QStringLiteral("device"));
    level.orientation = optionalString(reader, value, QStringLiteral("orientation"));
    level.videoFile = reader.string(QStringLiteral("videoFile"));
    level.poseFile = reader.string(QStringLiteral("poseFile"));
    level.landmarks = reader.strings(QStringLiteral("landmarks"));
    return level;
}

size_t qHash(const FollowAlongLevel &level, size_t seed)
{
    // Covers the same fields as operator==, so equal levels get equal hashes. Each step feeds the
    // previous seed in, which makes the order of the landmarks count, just as it does in the
    // comparison.
    QtPrivate::QHashCombine combine;
    seed = combine(seed, level.number);
    for (const std::optional<QString> &text : {level.title, level.device, level.orientation}) {
        // Hashing the presence separately keeps an absent text apart from an empty one, which
        // value_or() alone would make equal although operator== tells them apart.
        seed = combine(seed, text.has_value());
        seed = combine(seed, text.value_or(QString()));
    }
    seed = combine(seed, level.videoFile);
    seed = combine(seed, level.poseFile);
    for (const QString &landmark : level.landmarks)
        seed = combine(seed, landmark);
    return seed;
}

QString levelCatalogueName(CustomLevelGame game)
{
    switch (game) {
    case CustomLevelGame::dance: return QStringLiteral("DanceLevelConfig");
    case CustomLevelGame::kungFu: return QStringLiteral("KungFuLevelConfig");
    case CustomLevelGame::workout: return QStringLiteral("WorkoutLevelConfig");
    }
    // Reached only by a value outside the enumerators; the file name would then be just ".json".
    return {};
}

QString levelCatalogueFileName(CustomLevelGame game)
{
    return levelCatalogueName(game) + QStringLiteral(".json");
}

std::vector<FollowAlongLevel> decodeLevelCatalogue(CustomLevelGame game, const QByteArray &json)
{
    const QJsonValue document = JsonRecordReader::parseDocument(json);
    const JsonRecordReader reader(document, {});
    std::vector<FollowAlongLevel> levels;
    // The reader's own path is empty, so records are named "levels[0]", "levels[1]" and so on. The
    // first bad record throws, and no partial list is returned.
    reader.forEach(QStringLiteral("levels"), [&](const QJsonValue &item, const QString &path) {
        levels.push_back(FollowAlongLevel::decode(game, item, path));
    });
    return levels;
}

QByteArray encodeLevelCatalogue(const std::vector<FollowAlongLevel> &levels)
{
    JsonRecordWriter writer;
    writer.beginObject();
    writer.key(QStringLiteral("levels")).beginArray();
    // With no levels the loop writes nothing and the array comes out as []. decodeLevelCatalogue()
    // accepts that, whereas loadLevelCatalogue() reports noLevels.
    for (const FollowAlongLevel &level : levels)
        level.encode(writer);
    writer.endArray();
    writer.endObject();
    return writer.takeDocument();
}

LevelCatalogueResult loadLevelCatalogue(CustomLevelGame game, const QString &resourcesDirectory)
{
    const QString fileName = levelCatalogueFileName(game);
    const std::optional<QString> path = findPreRecordedResource(resourcesDirectory, fileName);
    if (!path) {
        return LevelCatalogueError{levelCatalogueName(game), LevelCatalogueError::catalogueNotFound,
            localizedFormat(QStringLiteral("未找到 %@"), fileName)};
    }
    std::vector<FollowAlongLevel> levels;
    // Only the two expected exception types are turned into values; anything else, such as a
    // failed allocation, passes through to the caller.
    try {
        // A catalogue is a few kilobytes; the metadata limit leaves ample room.
        levels = decodeLevelCatalogue(game, RecordFile::read(AT_FDCWD, *path, RecordFile::metaLimit));
    } catch (const RecordFile::Error &error) {
        return LevelCatalogueError{QStringLiteral("RecordFile"), 1, QString::fromUtf8(error.what())};
    } catch (const JsonDecodingError &error) {
        // The enumerators start at 0, hence the 1 added: keyNotFound gives 1 and dataCorrupted 4.
        // Reordering Kind would change these codes.
        return LevelCatalogueError{QStringLiteral("JSONDecoding"), int(error.kind()) + 1, QString::fromUtf8(error.what())};
    }
    if (levels.empty()) {
        return LevelCatalogueError{levelCatalogueName(game), LevelCatalogueError::noLevels,
            localizedFormat(QStringLiteral("%@ 中的 levels 为空"), fileName)};
    }
    return levels;
}

LevelCatalogueResult loadDanceLevels()
{
    return loadLevelCatalogue(CustomLevelGame::dance, ResourceLocator::resourcesDirectory());
}

LevelCatalogueResult loadKungFuLevels()
{
    return loadLevelCatalogue(CustomLevelGame::kungFu, ResourceLocator::resourcesDirectory());
}

LevelCatalogueResult loadWorkoutLevels()
{
    return loadLevelCatalogue(CustomLevelGame::workout, ResourceLocator::resourcesDirectory());
}

void sortLevelsByNumber(std::vector<FollowAlongLevel> &levels)
{
    std::stable_sort(levels.begin(), levels.end(),
        [](const FollowAlongLevel &a, const FollowAlongLevel &b) { return a.number < b.number; });
}
