/*
 * Resolves a level's file name to a local URL by probing the disk through findPreRecordedResource,
 * once with the name as given and, if that finds nothing, once more with a lower-cased extension.
 */
#include "levels/BundledResources.h"

#include "system/ResourceLocator.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kDataFolder = QStringLiteral("PreRecordedData");

// The extension as a path carries it: after the last dot of the last component.
qsizetype extensionDot(const QString &name)
{
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name does not count: "a.b/clip" has its dot at 1 and its slash at 3, which
    // gives -1.
    return dot > slash ? dot : -1;
}
} // namespace

std::optional<QString> findPreRecordedResource(const QString &resourcesDirectory, const QString &name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return std::nullopt;
    for (const QString &folder : {QDir::cleanPath(resourcesDirectory),
             QDir::cleanPath(resourcesDirectory + QLatin1Char('/') + kDataFolder)}) {
        const QString candidate = QDir::cleanPath(folder + QLatin1Char('/') + name);
        // cleanPath has already folded "..", so "../x" below "/r" becomes "/x" and is skipped. The
        // slash in the prefix keeps "/r2/x" from passing as inside "/r".
        if (!candidate.startsWith(folder + QLatin1Char('/')))
            continue;
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return std::nullopt;
}

std::optional<QUrl> bundleResourceURL(const QString &resourcesDirectory, const QString &name)
{
    if (const std::optional<QString> path = findPreRecordedResource(resourcesDirectory, name))
        return QUrl::fromLocalFile(*path);
    const qsizetype dot = extensionDot(name);
    if (dot < 0)
        return std::nullopt;
    const QString extension = name.mid(dot + 1);
    const QString lower = extension.toLower();
    // For "clip." or "clip.mov" a second probe would only repeat the first.
    if (extension.isEmpty() || extension == lower)
        return std::nullopt;
    if (const std::optional<QString> path = findPreRecordedResource(resourcesDirectory, name.left(dot + 1) + lower))
        return QUrl::fromLocalFile(*path);
    return std::nullopt;
}

std::optional<QUrl> bundleResourceURL(const QString &name)
{
    return bundleResourceURL(ResourceLocator::resourcesDirectory(), name);
}
