/*
 * Keeps imported levels as folders on disk and takes each one through staging, finalizing, listing
 * and removal. A level's place is computed from its game and id through gameFolder, which uses the
 * override root or the default one and creates missing folders on the way. stageImport makes the
 * level folder and copies the video; finalizeImport adds pose.json and then meta.json, and because
 * listCustomLevels skips a folder without a readable meta.json, that last write publishes the
 * level. finalizeImport and cancelImport act on a pending import only after ownLevelFolder has
 * matched it. The root override is process-wide and guarded by a mutex.
 */
#include "levels/CustomLevelStore.h"

#include "levels/RecordFile.h"
#include "threading/MainThread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace fs = std::filesystem;

Q_LOGGING_CATEGORY(customLevelsLog, "zadadur.customlevels", QtInfoMsg)

namespace {
// Uses QFile's own file name encoding, so std::filesystem and Qt name the same file with the same
// bytes.
fs::path toPath(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

// Relies on native() being a byte string, as it is on POSIX systems.
QString fromPath(const fs::path &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// Follows links, unlike ensureOwnFolder, and creates several levels at once. It serves the folders
// above the store, which may be reached through a link.
fs::path ensureFolder(const fs::path &folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw fs::filesystem_error("cannot create folder", folder, error);
    // create_directories reports success for an existing file of that name.
    if (!fs::is_directory(folder, error))
        throw fs::filesystem_error("not a folder", folder, std::make_error_code(std::errc::not_a_directory));
    return folder;
}

// A folder of the store itself (the root, a game's, a level's): created when missing (its parent must
// exist), and refused when it is a link, wherever that points: every write and removal below it would
// land there.
fs::path ensureOwnFolder(const fs::path &folder)
{
    std::error_code error;
    // symlink_status describes the link itself, so a link with no target shows up as a link here
    // and not as a missing folder.
    fs::file_status status = fs::symlink_status(folder, error);
    if (status.type() == fs::file_type::not_found) {
        fs::create_directory(folder, error);
        if (error)
            throw fs::filesystem_error("cannot create folder", folder, error);
        // Read again because create_directory also reports no error when someone else made the
        // directory in between; whatever stands there now must pass the checks below.
        status = fs::symlink_status(folder, error);
    }
    if (fs::is_symlink(status)) {
        throw fs::filesystem_error("a symbolic link, which the custom level store does not follow", folder,
            std::make_error_code(std::errc::too_many_symbolic_link_levels));
    }
    if (!fs::is_directory(status))
        throw fs::filesystem_error("not a folder", folder, std::make_error_code(std::errc::not_a_directory));
    return folder;
}

std::mutex rootOverrideMutex;
std::optional<QString> rootOverride;

// Creates the game's folder as a side effect and throws filesystem_error when it cannot be used.
// With the override "/tmp/x/" and dance the result is "/tmp/x/dance".
fs::path gameFolder(CustomLevelGame game)
{
    // One copy is taken for the whole call, so a change by another thread cannot mix two roots.
    const std::optional<QString> root = CustomLevelStore::customLevelsRootOverride();
    if (!root)
        return toPath(CustomLevelPaths::directory(game));
    // Cleaned: a trailing slash would make the check of the root follow a link.
    const fs::path rootFolder = toPath(QDir::cleanPath(*root));
    // A relative root of one component, such as "levels", has an empty parent and nothing to
    // create above it.
    if (rootFolder.has_parent_path())
        ensureFolder(rootFolder.parent_path());
    // The root comes first because ensureOwnFolder creates a single level only.
    return ensureOwnFolder(ensureOwnFolder(rootFolder) / toPath(rawValue(game)));
}

const char *storeErrorKindName(CustomLevelStoreError::Kind kind)
{
    switch (kind) {
    case CustomLevelStoreError::Kind::videoCopyFailed: return "videoCopyFailed";
    case CustomLevelStoreError::Kind::metadataWriteFailed: return "metadataWriteFailed";
    case CustomLevelStoreError::Kind::poseWriteFailed: return "poseWriteFailed";
    case CustomLevelStoreError::Kind::invalidExtension: return "invalidExtension";
    case CustomLevelStoreError::Kind::levelNotFound: return "levelNotFound";
    }
    return "unknown";
}

// Writes through a temporary file in the same folder that then replaces the target.
void writeAtomically(const fs::path &target, const QByteArray &data)
{
    // QSaveFile would write to wherever a link in the target's place points.
    std::error_code error;
    // A link, a folder, a device or a status that cannot be read is refused; only a free place or
    // a regular file goes on.
    const fs::file_type type = fs::symlink_status(target, error).type();
    if (type != fs::file_type::not_found && type != fs::file_type::regular)
        throw std::runtime_error(target.native() + ": not a regular file, so not written through");
    QSaveFile file(fromPath(target));
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(file.errorString().toStdString());
    if (file.write(data) != data.size())
        throw std::runtime_error(file.errorString().toStdString());
    // Until commit succeeds the target keeps its old contents. Leaving earlier by an exception
    // destroys the QSaveFile, which discards the temporary file.
    if (!file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

// The level folder that belongs to the pending import's game and id, when the import names exactly that
// folder and it is a real folder (not a link elsewhere); none otherwise. This is what keeps a record
// made or altered outside the store from aiming a write or a removal at another place.
std::optional<fs::path> ownLevelFolder(const PendingImport &pendingImport, QString *why)
{
    fs::path expected;
    try {
        expected = gameFolder(pendingImport.game) / toPath(canonicalText(pendingImport.id));
    } catch (const fs::filesystem_error &error) {
        *why = QString::fromLocal8Bit(error.what());
        return std::nullopt;
    }
    // Compares paths as text: a trailing slash or "." is folded away and still matches, but
    // another route to the same folder through a link does not.
    if (!pendingImport.directory.isLocalFile()
        || toPath(QDir::cleanPath(QFileInfo(pendingImport.directory.toLocalFile()).absoluteFilePath()))
            != expected.lexically_normal()) {
        *why = QStringLiteral("the pending import does not name its own level folder");
        return std::nullopt;
    }
    // An invalid extension would otherwise reach meta.json, and listCustomLevels would then leave
    // the finished level out.
    if (!CustomLevel::isValidVideoExtension(pendingImport.videoExtension)) {
        *why = QStringLiteral("the pending import has an invalid video extension");
        return std::nullopt;
    }
    return expected;
}
} // namespace

// The base class is initialized first and reads underlyingError before the last initializer moves
// it away. what() is the kind's name, followed by a colon and the reason when there is one.
CustomLevelStoreError::CustomLevelStoreError(Kind kind, QString underlyingError)
    : std::runtime_error(std::string(storeErrorKindName(kind))
        + (underlyingError.isEmpty() ? std::string() : ": " + underlyingError.toStdString()))
    , m_kind(kind)
    , m_underlyingError(std::move(underlyingError))
{
}

// ---- Paths ----

namespace CustomLevelPaths {
QString applicationSupportRoot()
{
    const QString root = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (root.isEmpty()) {
        throw fs::filesystem_error(
            "no data folder for this user", fs::path(), std::make_error_code(std::errc::no_such_file_or_directory));
    }
    // ensureFolder and not ensureOwnFolder, because the user's data folder may lack several
    // parents or lie behind a link.
    return fromPath(ensureFolder(toPath(root)));
}

QString customLevelsRoot()
{
    return fromPath(ensureOwnFolder(toPath(applicationSupportRoot()) / "CustomLevels"));
}

QString directory(CustomLevelGame game)
{
    return fromPath(ensureOwnFolder(toPath(customLevelsRoot()) / toPath(rawValue(game))));
}

// Asking for the path creates the folder, so an unknown id leaves an empty level folder behind,
// which listCustomLevels skips. The nested calls create root, game and level in that order.
QString directory(CustomLevelGame game, const QUuid &id)
{
    return fromPath(ensureOwnFolder(toPath(directory(game)) / toPath(canonicalText(id))));
}
} // namespace CustomLevelPaths

// ---- Store ----

CustomLevelStore::CustomLevelStore(std::function<QDateTime()> now, qint64 poseByteLimit)
    : m_now(std::move(now))
    , m_poseByteLimit(poseByteLimit)
{
    // Calling an empty std::function throws, which would otherwise happen in finalizeImport after
    // pose.json is already written.
    if (!m_now)
        m_now = [] { return QDateTime::currentDateTimeUtc(); };
}

CustomLevelStore &CustomLevelStore::shared()
{
    // Built at first use, and C++ makes that initialization thread-safe. No method changes the
    // members after construction, so threads can share the one store.
    static CustomLevelStore store;
    return store;
}

void CustomLevelStore::setCustomLevelsRootOverride(std::optional<QString> root)
{
    std::lock_guard lock(rootOverrideMutex);
    rootOverride = std::move(root);
}

std::optional<QString> CustomLevelStore::customLevelsRootOverride()
{
    std::lock_guard lock(rootOverrideMutex);
    // The copy is made while the lock is still held.
    return rootOverride;
}

std::vector<CustomLevel> CustomLevelStore::listCustomLevels(CustomLevelGame game) const
{
    fs::path folder;
    try {
        // Also creates the game's folder, so listing a game that has no levels leaves an empty
        // folder and returns an empty list.
        folder = gameFolder(game);
    } catch (const fs::filesystem_error &) {
        return {};
    }
    // Everything below is opened relative to folders already opened without following links.
    const RecordFile::Descriptor gameDescriptor = RecordFile::openFolder(AT_FDCWD, fromPath(folder));
    if (!gameDescriptor.isOpen())
        return {};
    const QDir dir(fromPath(folder));
    // QDir::System brings in broken links and special files too; openFolder sorts them out below.
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    std::vector<CustomLevel> levels;
    for (const QString &entry : entries) {
        // The listing supplies names only. Each is opened afresh relative to gameDescriptor, so an
        // entry that has vanished or become a link since then is skipped.
        const RecordFile::Descriptor levelDescriptor = RecordFile::openFolder(gameDescriptor.get(), entry);
        if (!levelDescriptor.isOpen())
            continue; // a file, or a link
        CustomLevel level;
        try {
            level = CustomLevel::fromJson(
                RecordFile::read(levelDescriptor.get(), QStringLiteral("meta.json"), RecordFile::metaLimit));
        } catch (const std::runtime_error &error) { // RecordFile::Error (also: not finalized yet), JsonDecodingError
            qCDebug(customLevelsLog) << "skipping" << entry << "-" << error.what();
            continue;
        }
        // decode does not test the extension. Without this check a level could be listed for which
        // videoURL and poseURL give nothing.
        if (!CustomLevel::isValidVideoExtension(level.videoExtension))
            continue;
        // The store finds a level by its game and id; a folder whose meta says otherwise (a copy of
        // another level, a hand-edited file) would make deleting it remove a different folder.
        if (canonicalText(level.id) != entry || level.game != game) {
            // Also reached by a folder named with the lower-case spelling of its own id, since the
            // comparison is case-sensitive.
            qCDebug(customLevelsLog) << "skipping" << entry << "- its meta.json names another level";
            continue;
        }
        levels.push_back(std::move(level));
    }
    // meta.json holds whole seconds, so two levels finished within the same second tie. The id
    // text then fixes their order, whatever order the folder listing had.
    std::sort(levels.begin(), levels.end(), [](const CustomLevel &a, const CustomLevel &b) {
        if (a.createdAt != b.createdAt)
            return a.createdAt > b.createdAt;
        return canonicalText(a.id) < canonicalText(b.id);
    });
    return levels;
}

namespace {
// A file in the level's folder; none for an invalid extension or an unavailable game folder.
std::optional<QUrl> levelFileURL(const CustomLevel &level, const QString &fileName)
{
    // The extension becomes part of the video's file name, so one containing a slash must not get
    // that far. poseURL goes through the same test although its file name is fixed.
    if (!CustomLevel::isValidVideoExtension(level.videoExtension))
        return std::nullopt;
    try {
        const fs::path path = gameFolder(level.game) / toPath(canonicalText(level.id)) / toPath(fileName);
        return QUrl::fromLocalFile(fromPath(path));
    } catch (const fs::filesystem_error &) {
        return std::nullopt;
    }
}
} // namespace

std::optional<QUrl> CustomLevelStore::videoURL(const CustomLevel &level) const
{
    return levelFileURL(level, QStringLiteral("video.") + level.videoExtension);
}

std::optional<QUrl> CustomLevelStore::poseURL(const CustomLevel &level) const
{
    return levelFileURL(level, QStringLiteral("pose.json"));
}

PendingImport CustomLevelStore::stageImport(const QUrl &sourceVideoURL, CustomLevelGame game,
    const std::optional<QString> &title, const std::vector<QString> &inheritedLandmarks) const
{
    const QString sourcePath = sourceVideoURL.toLocalFile();
    const QFileInfo source(sourcePath);
    // Lower-cased because isValidVideoExtension refuses capitals: "clip.MOV" is stored as
    // "video.mov".
    QString extension = source.suffix().toLower();
    if (extension.isEmpty())
        extension = QStringLiteral("mov");
    // Thrown before any folder exists, so there is nothing to clean up.
    if (!CustomLevel::isValidVideoExtension(extension))
        throw CustomLevelStoreError(CustomLevelStoreError::Kind::invalidExtension);

    const QUuid id = QUuid::createUuid();
    // The new random id gives each import a folder of its own, even when the same video is
    // imported twice. A filesystem_error from here reaches the caller unchanged.
    const fs::path levelFolder = ensureOwnFolder(gameFolder(game) / toPath(canonicalText(id)));

    const fs::path video = levelFolder / toPath(QStringLiteral("video.") + extension);
    std::error_code error;
    // toLocalFile returns an empty string for a URL that is not a local file. Treating that as a
    // missing source sends it through the same clean-up and error as a failed copy.
    if (sourcePath.isEmpty())
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    else
        fs::copy_file(toPath(sourcePath), video, error);
    if (error) {
        std::error_code ignored;
        // The clean-up has its own error variable, so the reason for the failed copy survives for
        // the message.
        fs::remove_all(levelFolder, ignored);
        throw CustomLevelStoreError(CustomLevelStoreError::Kind::videoCopyFailed,
            QString::fromStdString(error.message()) + QStringLiteral(": ") + sourcePath);
    }

    PendingImport pending;
    pending.id = id;
    pending.game = game;
    pending.directory = QUrl::fromLocalFile(fromPath(levelFolder));
    pending.videoURL = QUrl::fromLocalFile(fromPath(video));
    // completeBaseName cuts at the last dot only: "my.trip.MOV" gives "my.trip". A title that is
    // passed but empty is kept empty.
    pending.proposedTitle = title ? *title : source.completeBaseName();
    pending.videoExtension = extension;
    pending.inheritedLandmarks = inheritedLandmarks;
    return pending;
}

void CustomLevelStore::stageImportAsync(const QUrl &sourceVideoURL, CustomLevelGame game,
    const std::optional<QString> &title, const std::vector<QString> &inheritedLandmarks, QObject *context,
    std::function<void(StageImportResult)> completion) const
{
    const QPointer<QObject> receiver(context);
    // The worker owns a separate store with the same clock, so the one this was called on may be
    // destroyed while the copy runs. The pose limit can stay at its default because stageImport
    // does not read it.
    CustomLevelStore store(m_now);
    QThreadPool::globalInstance()->start([=, completion = std::move(completion)]() mutable {
        StageImportResult result;
        try {
            result.pendingImport = store.stageImport(sourceVideoURL, game, title, inheritedLandmarks);
        } catch (...) {
            // An exception that left the pool's task would not reach the caller, so it travels in
            // the result and can be rethrown on the main thread.
            result.error = std::current_exception();
        }
        // The QPointer becomes null when context is destroyed, so a null pointer is handed on and
        // not a dangling one.
        postToMainThread(receiver.data(),
                         [completion = std::move(completion), result = std::move(result)]() { completion(result); });
    });
}

CustomLevel CustomLevelStore::finalizeImport(
    const PendingImport &pendingImport, const VideoPoseData &poseData, const QString &orientation) const
{
    QString refusal;
    const std::optional<fs::path> folder = ownLevelFolder(pendingImport, &refusal);
    if (!folder)
        throw CustomLevelStoreError(CustomLevelStoreError::Kind::poseWriteFailed, refusal);
    std::error_code error;
    // ownLevelFolder compares paths only, so whether a real folder stands there is tested here. A
    // link fails as well, because symlink_status does not follow it.
    if (fs::symlink_status(*folder, error).type() != fs::file_type::directory) {
        throw CustomLevelStoreError(CustomLevelStoreError::Kind::poseWriteFailed,
            QStringLiteral("the level folder is missing: ") + fromPath(*folder));
    }

    try {
        // The whole document is built in memory first, so its size is known before a file is
        // touched. With a limit of 100, 100 bytes are written and 101 are refused.
        const QByteArray json = poseData.toJson();
        // A file the games would refuse to read is never written.
        if (json.size() > m_poseByteLimit) {
            throw CustomLevelStoreError(CustomLevelStoreError::Kind::poseWriteFailed,
                QStringLiteral("pose.json would take %1 bytes, more than the %2 a level may have")
                    .arg(json.size())
                    .arg(m_poseByteLimit));
        }
        writeAtomically(*folder / "pose.json", json);
    } catch (const CustomLevelStoreError &) {
        // Without this clause the size refusal above would be caught as a std::exception and
        // wrapped again, doubling the "poseWriteFailed: " in its text.
        throw;
    } catch (const std::exception &failure) {
        throw CustomLevelStoreError(CustomLevelStoreError::Kind::poseWriteFailed, QString::fromUtf8(failure.what()));
    }

    CustomLevel level;
    level.id = pendingImport.id;
    level.game = pendingImport.game;
    level.title = pendingImport.proposedTitle;
    // The time is that of finalizing, not of staging, so the list is ordered by when imports were
    // finished. The returned level keeps any fraction of a second, which meta.json does not.
    level.createdAt = m_now();
    level.videoExtension = pendingImport.videoExtension;
    level.orientation = orientation;
    level.device = QStringLiteral("mac");
    level.landmarks = pendingImport.inheritedLandmarks;

    try {
        // Calling again with the same pending import replaces both files and takes a new
        // createdAt.
        writeAtomically(*folder / "meta.json", level.toJson());
    } catch (const std::exception &failure) {
        throw CustomLevelStoreError(
            CustomLevelStoreError::Kind::metadataWriteFailed, QString::fromUtf8(failure.what()));
    }
    return level;
}

// Does not look for meta.json, so calling it after finalizeImport removes the finished level too.
void CustomLevelStore::cancelImport(const PendingImport &pendingImport) const
{
    QString refusal;
    const std::optional<fs::path> folder = ownLevelFolder(pendingImport, &refusal);
    if (!folder) {
        qCWarning(customLevelsLog) << "not cancelling import" << canonicalText(pendingImport.id) << "-" << refusal;
        return;
    }
    // remove_all takes a link away without following it.
    std::error_code ignored;
    // A folder that is already gone is no error to remove_all, so a second cancel changes nothing.
    // Other failures are dropped, and files may then remain.
    fs::remove_all(*folder, ignored);
}

void CustomLevelStore::deleteLevel(const CustomLevel &level) const
{
    fs::path folder;
    try {
        // Only the game and id decide what is removed; the level's other fields may be out of
        // date.
        folder = gameFolder(level.game) / toPath(canonicalText(level.id));
    } catch (const fs::filesystem_error &error) {
        throw CustomLevelStoreError(CustomLevelStoreError::Kind::levelNotFound, QString::fromLocal8Bit(error.what()));
    }
    std::error_code error;
    // remove_all reports success for a missing folder, so its absence has to be detected
    // beforehand.
    if (fs::symlink_status(folder, error).type() == fs::file_type::not_found)
        throw CustomLevelStoreError(CustomLevelStoreError::Kind::levelNotFound);
    fs::remove_all(folder, error);
    // Some files may already be gone at this point. If meta.json is among them, the level is no
    // longer listed although its folder remains.
    if (error)
        throw fs::filesystem_error("cannot remove the level folder", folder, error);
}
