#pragma once
// The read-only game scheme: "zadadur-game://bundle/<folder>/<file>" answers with a whole regular file of
// the GameWeb folder, or fails. Installed on each page view's own profile; the web engine calls it on the
// main thread, the file is read on a worker thread and the answer given back on the main thread, unless
// the engine dropped the request meanwhile.
//
// Qt 6.4 cannot add response headers (that arrived in 6.6): responseHeaders() keeps the table the
// answers are meant to carry, and the scheme's CorsEnabled flag and the off-the-record profile stand
// in for "Access-Control-Allow-Origin" and "Cache-Control" until then.
#include "gamehost/GameWebResourceLoader.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QWebEngineUrlSchemeHandler>
#include <memory>
#include <optional>

class GameWebSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    static constexpr const char *scheme = "zadadur-game";
    static constexpr const char *host = "bundle";

    // Must run before the application object exists (main and the display tests' entry point).
    static void registerUrlScheme();

    explicit GameWebSchemeHandler(std::shared_ptr<const GameWebResourceLoader> resourceLoader,
                                  QObject *parent = nullptr);

    // By the lower-cased extension; "application/octet-stream" for anything not in the table.
    static QByteArray mimeType(const QString &pathExtension);
    // "utf-8" for the text extensions, nothing for the others.
    static std::optional<QByteArray> charset(const QString &pathExtension);
    // The MIME type, with "; charset=utf-8" for the text extensions.
    static QByteArray contentType(const QString &pathExtension);
    static QList<QPair<QByteArray, QByteArray>> responseHeaders(const QString &pathExtension, qint64 byteCount);

    // Pages' files are scripts, models, pictures and sounds of a few megabytes at most.
    static constexpr qint64 maxFileBytes = qint64(64) << 20;
    // The content of a regular file inside the folder at rootPath, reached through no link that leads out
    // of it, at most maxFileBytes; nothing for anything else (a FIFO or a device is not waited for).
    // Any thread.
    static std::optional<QByteArray> readBundleFile(const QString &rootPath, const QString &filePath);

    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    std::shared_ptr<const GameWebResourceLoader> m_resourceLoader;
};
