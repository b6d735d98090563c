#pragma once
// The levels the user makes from imported videos, kept on disk: the folders are the truth, the store
// holds no state. Layout below the user's data folder (QStandardPaths::AppDataLocation):
//   CustomLevels/<game raw value>/<level id, upper-case UUID>/{video.<ext>, pose.json, meta.json}
// One import is: stageImport (copies the video into a new level folder), the offline analysis of
// PendingImport::videoURL, then finalizeImport (writes "pose.json", then "meta.json") or cancelImport.
// A level is listed only once its "meta.json" exists. Files are written atomically.
// Links are never followed inside the store: a root or game folder that is a link is refused (nothing is
// written or removed through it), a level folder or record file that is one is not read nor written
// through, and only regular files of a bounded size are read.
//
// Every operation runs synchronously on the calling thread (stageImportAsync excepted) and may be called
// from any thread. Only a level's own folder, recomputed from its game and id, is ever written or
// removed; a pending import whose folder is not that one is refused.
#include "levels/CustomLevel.h"
#include "levels/RecordFile.h"
#include "levels/VideoPoseData.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

// One staged import that is not finalized yet.
struct PendingImport
{
    QUuid id;
    CustomLevelGame game = CustomLevelGame::dance;
    QUrl directory; // the level folder
    QUrl videoURL; // the copied video inside it
    QString proposedTitle;
    QString videoExtension; // lower case
    std::vector<QString> inheritedLandmarks;

    friend bool operator==(const PendingImport &, const PendingImport &) = default;
};

// Carries no user text: the screens word the cases. underlyingError() describes the platform failure
// behind a case, where there was one.
class CustomLevelStoreError : public std::runtime_error
{
public:
    enum class Kind { videoCopyFailed, metadataWriteFailed, poseWriteFailed, invalidExtension, levelNotFound };

    explicit CustomLevelStoreError(Kind kind, QString underlyingError = {});

    Kind kind() const { return m_kind; }
    const QString &underlyingError() const { return m_underlyingError; }

private:
    Kind m_kind;
    QString m_underlyingError;
};

// The folders of the layout, as absolute paths. Each is created with its parents when missing; a
// failure, or a folder of the layout from "CustomLevels" down that is a symbolic link, throws
// std::filesystem::filesystem_error. These ignore the store's root override.
namespace CustomLevelPaths {
QString applicationSupportRoot();
QString customLevelsRoot();
QString directory(CustomLevelGame game);
QString directory(CustomLevelGame game, const QUuid &id);
} // namespace CustomLevelPaths

class CustomLevelStore
{
public:
    // now: the clock for createdAt; the system clock when empty (tests pass their own). poseByteLimit:
    // the largest "pose.json" written, the limit of its readers (tests pass a smaller one).
    explicit CustomLevelStore(std::function<QDateTime()> now = {}, qint64 poseByteLimit = RecordFile::poseLimit);

    qint64 poseByteLimit() const { return m_poseByteLimit; }

    static CustomLevelStore &shared();

    // Process-wide replacement for the custom-levels root; when set, game folders are <root>/<game> and
    // the data folder is never touched; the root itself must not be a link. Empty to go back to the default.
    static void setCustomLevelsRootOverride(std::optional<QString> root);
    static std::optional<QString> customLevelsRootOverride();

    // Finished levels of the game, newest first (ties by id text, ascending). Never fails: a folder
    // without a readable, valid "meta.json" (a regular file of at most RecordFile::metaLimit bytes), or
    // whose "meta.json" names another id or game than its place, is left out, and so is a link.
    std::vector<CustomLevel> listCustomLevels(CustomLevelGame game) const;

    // Where the level's files are (not checked for existence); none for an invalid extension or a game
    // folder that cannot be resolved.
    std::optional<QUrl> videoURL(const CustomLevel &level) const;
    std::optional<QUrl> poseURL(const CustomLevel &level) const;

    // Copies the video into a new level folder. title: none = the file's name without its extension.
    // Throws CustomLevelStoreError (invalidExtension, videoCopyFailed) or std::filesystem::filesystem_error.
    PendingImport stageImport(const QUrl &sourceVideoURL, CustomLevelGame game, const std::optional<QString> &title,
        const std::vector<QString> &inheritedLandmarks) const;

    struct StageImportResult
    {
        std::optional<PendingImport> pendingImport;
        std::exception_ptr error; // set when pendingImport is not
    };
    // stageImport on a worker thread; completion is called once on the main thread (context: an object of
    // the main thread), unless context is gone by then. The copy cannot be stopped; it always runs to its end.
    void stageImportAsync(const QUrl &sourceVideoURL, CustomLevelGame game, const std::optional<QString> &title,
        const std::vector<QString> &inheritedLandmarks, QObject *context,
        std::function<void(StageImportResult)> completion) const;

    // Writes "pose.json", then "meta.json". Throws CustomLevelStoreError poseWriteFailed (also for a pending
    // import that is not this store's own, and for a "pose.json" larger than poseByteLimit()) or metadataWriteFailed (then "pose.json" stays; cancel the import).
    CustomLevel finalizeImport(
        const PendingImport &pendingImport, const VideoPoseData &poseData, const QString &orientation) const;

    // Removes the import's level folder. Never fails; a pending import that does not name its own level
    // folder removes nothing.
    void cancelImport(const PendingImport &pendingImport) const;

    // Removes the level's folder. Throws CustomLevelStoreError levelNotFound (also, with the reason, when
    // the game folder cannot be used or is a link), or the platform's error.
    void deleteLevel(const CustomLevel &level) const;

private:
    std::function<QDateTime()> m_now;
    qint64 m_poseByteLimit;
};
