#include "gamehost/GameWebResourceLoader.h"

#include "gamehost/GameWebSchemeHandler.h"
#include "gamehost/GameWebViewConfiguration.h"
#include "system/ResourceLocator.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

QString GameWebLoadError::description() const
{
    switch (kind) {
    case Kind::missingRequiredFile:
        return QStringLiteral("missing required file: %1").arg(relativePath);
    case Kind::rootNotFound:
        return QStringLiteral("the GameWeb folder was not found");
    case Kind::invalidResourcePath:
        return QStringLiteral("invalid resource path");
    }
    return {};
}

GameWebResourceLoader::GameWebResourceLoader(std::optional<QString> rootPath)
    : m_rootPath(std::move(rootPath))
{
}

GameWebResourceLoader GameWebResourceLoader::fromResources()
{
    const QString path = ResourceLocator::resourcePath(QString::fromLatin1(rootFolderName));
    if (!QFileInfo(path).isDir())
        return GameWebResourceLoader(std::nullopt);
    return GameWebResourceLoader(path);
}

GameWebResolvedFile GameWebResourceLoader::requiredFilePath(const QString &relativePath) const
{
    if (!m_rootPath)
        return {{}, GameWebLoadError::rootNotFound()};
    const QString path = *m_rootPath + QLatin1Char('/') + relativePath;
    if (!QFileInfo::exists(path))
        return {{}, GameWebLoadError::missingRequiredFile(relativePath)};
    return {path, std::nullopt};
}

bool GameWebResourceLoader::contains(const QString &absolutePath) const
{
    if (!m_rootPath)
        return false;
    const QString root = QDir::cleanPath(*m_rootPath);
    const QString candidate = QDir::cleanPath(absolutePath);
    return candidate == root || candidate.startsWith(root + QLatin1Char('/'));
}

namespace {
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<QString> GameWebResourceLoader::decodePercentEncoded(const QByteArray &encoded)
{
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded.at(i) != '%') {
            bytes.append(encoded.at(i));
            continue;
        }
        if (i + 2 >= encoded.size())
            return std::nullopt;
        const int high = hexValue(encoded.at(i + 1));
        const int low = hexValue(encoded.at(i + 2));
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.append(char(high * 16 + low));
        i += 2;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

GameWebResolvedFile GameWebResourceLoader::filePath(const QUrl &requestUrl) const
{
    const auto invalid = GameWebResolvedFile{{}, GameWebLoadError::invalidResourcePath()};
    if (requestUrl.scheme() != QLatin1String(GameWebSchemeHandler::scheme)
        || requestUrl.host() != QLatin1String(GameWebSchemeHandler::host))
        return invalid;
    if (!m_rootPath || !requestUrl.isValid())
        return invalid;
    const std::optional<QString> decoded = decodePercentEncoded(requestUrl.path(QUrl::FullyEncoded).toLatin1());
    // A NUL would end the path early at the file system and name another file.
    if (!decoded || decoded->contains(QChar(0)))
        return invalid;
    qsizetype start = 0;
    while (start < decoded->size() && decoded->at(start) == QLatin1Char('/'))
        ++start;
    const QString remainder = decoded->mid(start);
    if (remainder.isEmpty())
        return invalid;
    const QString path = QDir::cleanPath(*m_rootPath + QLatin1Char('/') + remainder);
    // Containment first: a path that climbs out is never looked up on disk.
    if (!contains(path) || !QFileInfo::exists(path))
        return {{}, GameWebLoadError::missingRequiredFile(remainder)};
    return {path, std::nullopt};
}

GameWebResolvedFile GameWebResourceLoader::marathonPageFilePath() const
{
    return requiredFilePath(GameWebViewConfiguration::marathon().pageRelativePath());
}

GameWebResolvedFile GameWebResourceLoader::starshipPageFilePath() const
{
    return requiredFilePath(GameWebViewConfiguration::starship().pageRelativePath());
}

GameWebResolvedFile GameWebResourceLoader::skiPageFilePath() const
{
    return requiredFilePath(GameWebViewConfiguration::ski().pageRelativePath());
}

GameWebResolvedFile GameWebResourceLoader::vision3DDebugPageFilePath() const
{
    return requiredFilePath(GameWebViewConfiguration::vision3DDebug().pageRelativePath());
}

GameWebResolvedFile GameWebResourceLoader::vision2DDebugPageFilePath() const
{
    return requiredFilePath(GameWebViewConfiguration::vision2DDebug().pageRelativePath());
}
