#pragma once
// Where the game and diagnostics pages live ("GameWeb" in the resources folder) and how a request of
// the game scheme maps to one of their files. Only files inside the folder are ever named; the folder
// is read, never written. Immutable after construction, so any thread may use it.
#include <QString>
#include <QUrl>
#include <optional>

struct GameWebLoadError
{
    enum class Kind { missingRequiredFile, rootNotFound, invalidResourcePath };
    Kind kind = Kind::invalidResourcePath;
    // The relative path of a missing file; empty for the other kinds.
    QString relativePath;

    static GameWebLoadError missingRequiredFile(const QString &path) { return {Kind::missingRequiredFile, path}; }
    static GameWebLoadError rootNotFound() { return {Kind::rootNotFound, {}}; }
    static GameWebLoadError invalidResourcePath() { return {Kind::invalidResourcePath, {}}; }
    // Developer text for logs and failures (not shown to users).
    QString description() const;
    bool operator==(const GameWebLoadError &) const = default;
};

// A file path or the reason there is none.
struct GameWebResolvedFile
{
    QString filePath;
    std::optional<GameWebLoadError> error;
    bool ok() const { return !error.has_value(); }
};

class GameWebResourceLoader
{
public:
    static constexpr const char *rootFolderName = "GameWeb";

    // rootPath: the pages' folder, or nothing when the program has none.
    explicit GameWebResourceLoader(std::optional<QString> rootPath);
    // The "GameWeb" folder of the program's resources, or no root when it is absent.
    static GameWebResourceLoader fromResources();

    const std::optional<QString> &rootPath() const { return m_rootPath; }

    // A page file that must exist (relativePath as the page configuration names it).
    GameWebResolvedFile requiredFilePath(const QString &relativePath) const;
    // Whether an absolute path lies inside the folder (the folder itself included), after removing
    // "." and ".." components. Symbolic links are not followed: the folder is ours and read-only.
    bool contains(const QString &absolutePath) const;
    // The file behind a request URL of the game scheme.
    GameWebResolvedFile filePath(const QUrl &requestUrl) const;

    GameWebResolvedFile marathonPageFilePath() const;
    GameWebResolvedFile starshipPageFilePath() const;
    GameWebResolvedFile skiPageFilePath() const;
    GameWebResolvedFile vision3DDebugPageFilePath() const;
    GameWebResolvedFile vision2DDebugPageFilePath() const;

    // Strict percent decoding: a '%' not followed by two hex digits, or bytes that are not UTF-8,
    // give nothing (QUrl::fromPercentEncoding would substitute and hide the fault).
    static std::optional<QString> decodePercentEncoded(const QByteArray &encoded);

private:
    std::optional<QString> m_rootPath;
};
