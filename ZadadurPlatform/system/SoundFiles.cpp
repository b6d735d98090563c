/*
 * Looks on disk for the files of a sound, afresh on each call. findAll() does the work: it strips
 * the extension, turns away names that could leave the folders, and collects the paths that exist;
 * both forms of find() take its first entry.
 */
#include "system/SoundFiles.h"

#include "system/ResourceLocator.h"

#include <QDir>
#include <QFileInfo>

namespace SoundFiles {

QStringList formats()
{
    return {QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("MP3")};
}

// Strips one extension at most, in any letter case: "eat.mp3.wav" gives "eat.mp3". A bare ".wav"
// stays whole, so the result is empty only for an empty name.
QString baseName(const QString &name)
{
    for (const QString &format : formats()) {
        const QString suffix = QLatin1Char('.') + format;
        if (name.endsWith(suffix, Qt::CaseInsensitive) && name.size() > suffix.size())
            return name.chopped(suffix.size());
    }
    return name;
}

std::optional<QString> find(const QString &name)
{
    return find(name, ResourceLocator::resourcesDirectory());
}

std::optional<QString> find(const QString &name, const QString &resourcesDirectory)
{
    const QStringList files = findAll(name, resourcesDirectory);
    if (files.isEmpty())
        return std::nullopt;
    return files.first();
}

QStringList findAll(const QString &name, const QString &resourcesDirectory)
{
    const QString base = baseName(name);
    if (base.isEmpty() || base.contains(u'/') || base.contains(u'\\') || base.contains(QStringLiteral("..")))
        return {};
    QStringList files;
    const QDir root(resourcesDirectory);
    // The folder outranks the format: "sounds/eat.MP3" comes before "eat.wav" in the root.
    for (const QString &folder : {root.filePath(QStringLiteral("sounds")), root.path()}) {
        for (const QString &format : formats()) {
            const QString path = QDir(folder).filePath(base + QLatin1Char('.') + format);
            if (QFileInfo(path).isFile())
                files << path;
        }
    }
    return files;
}

} // namespace SoundFiles
