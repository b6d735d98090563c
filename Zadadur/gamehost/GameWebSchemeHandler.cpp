#include "gamehost/GameWebSchemeHandler.h"

#include "levels/RecordFile.h"
#include "threading/MainThread.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <fcntl.h>

void GameWebSchemeHandler::registerUrlScheme()
{
    if (!QWebEngineUrlScheme::schemeByName(scheme).name().isEmpty())
        return;
    QWebEngineUrlScheme gameScheme(scheme);
    gameScheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    gameScheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    // Secure: pages get WebGL, module scripts and the other secure-context features. CORS-enabled:
    // module scripts and XMLHttpRequest may load from it.
    gameScheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(gameScheme);
}

GameWebSchemeHandler::GameWebSchemeHandler(std::shared_ptr<const GameWebResourceLoader> resourceLoader,
                                           QObject *parent)
    : QWebEngineUrlSchemeHandler(parent)
    , m_resourceLoader(std::move(resourceLoader))
{
}

namespace {

struct ExtensionType
{
    const char *extension;
    const char *mimeType;
    bool isText;
};

// Anything else, "htm" and no extension included, is served as bytes.
constexpr ExtensionType extensionTypes[] = {
    {"html", "text/html", true},        {"js", "text/javascript", true}, {"mjs", "text/javascript", true},
    {"css", "text/css", true},          {"json", "application/json", true}, {"obj", "text/plain", true},
    {"mtl", "text/plain", true},        {"txt", "text/plain", true},     {"png", "image/png", false},
    {"jpg", "image/jpeg", false},       {"jpeg", "image/jpeg", false},   {"webp", "image/webp", false},
    {"mp3", "audio/mpeg", false},
};

const ExtensionType *findExtensionType(const QString &pathExtension)
{
    const QString extension = pathExtension.toLower();
    for (const ExtensionType &type : extensionTypes) {
        if (extension == QLatin1String(type.extension))
            return &type;
    }
    return nullptr;
}

} // namespace

QByteArray GameWebSchemeHandler::mimeType(const QString &pathExtension)
{
    const ExtensionType *type = findExtensionType(pathExtension);
    return type ? QByteArray(type->mimeType) : QByteArray("application/octet-stream");
}

std::optional<QByteArray> GameWebSchemeHandler::charset(const QString &pathExtension)
{
    const ExtensionType *type = findExtensionType(pathExtension);
    if (type && type->isText)
        return QByteArray("utf-8");
    return std::nullopt;
}

QByteArray GameWebSchemeHandler::contentType(const QString &pathExtension)
{
    QByteArray type = mimeType(pathExtension);
    if (const auto set = charset(pathExtension))
        type += "; charset=" + *set;
    return type;
}

QList<QPair<QByteArray, QByteArray>> GameWebSchemeHandler::responseHeaders(const QString &pathExtension,
                                                                          qint64 byteCount)
{
    return {{"Access-Control-Allow-Origin", "*"},
            {"Cache-Control", "no-store"},
            {"Content-Length", QByteArray::number(byteCount)},
            {"Content-Type", contentType(pathExtension)}};
}

std::optional<QByteArray> GameWebSchemeHandler::readBundleFile(const QString &rootPath, const QString &filePath)
{
    // Links inside the bundle lead on; one that leads out of it, or to nothing, is refused.
    const QString root = QFileInfo(rootPath).canonicalFilePath();
    const QString target = QFileInfo(filePath).canonicalFilePath();
    if (root.isEmpty() || target.isEmpty() || !target.startsWith(root + QLatin1Char('/')))
        return std::nullopt;
    try {
        // A regular file only, opened without waiting: a FIFO or a device is never read.
        return RecordFile::read(AT_FDCWD, target, maxFileBytes);
    } catch (const RecordFile::Error &) {
        return std::nullopt;
    }
}

void GameWebSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    const GameWebResolvedFile resolved = m_resourceLoader->filePath(job->requestUrl());
    if (!resolved.ok()) {
        job->fail(resolved.error->kind == GameWebLoadError::Kind::invalidResourcePath
                      ? QWebEngineUrlRequestJob::UrlInvalid
                      : QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // Read off the main thread; the engine may drop the job meanwhile (the pointer then turns null).
    QThreadPool::globalInstance()->start([job = QPointer<QWebEngineUrlRequestJob>(job),
                                          root = *m_resourceLoader->rootPath(), path = resolved.filePath]() mutable {
        std::optional<QByteArray> content = readBundleFile(root, path);
        postToMainThread([job = std::move(job), path, content = std::move(content)] {
            if (!job)
                return;
            if (!content) {
                job->fail(QWebEngineUrlRequestJob::RequestFailed);
                return;
            }
            auto *body = new QBuffer(job);
            body->setData(*content);
            body->open(QIODevice::ReadOnly);
            job->reply(contentType(QFileInfo(path).suffix()), body);
        });
    });
}
