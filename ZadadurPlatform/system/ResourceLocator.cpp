/*
 * Works out the resources folder afresh on each call from the environment and the program's own
 * location, and resolves relative paths against it.
 */
#include "system/ResourceLocator.h"

#include <QDir>
#include <QFileInfo>

namespace ResourceLocator {

namespace {
QString programDirectory()
{
    // /proc/self/exe works before QCoreApplication exists, unlike applicationDirPath().
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    // The link leads to the real executable, so starting the program through a symbolic link still
    // finds its own folder.
    return QFileInfo(exe.symLinkTarget()).absolutePath();
}
} // namespace

QString resourcesDirectory()
{
    const QByteArray overridden = qgetenv("ZADADUR_RESOURCES_DIR");
    // Taken without checking that the folder exists; an empty variable counts as unset.
    if (!overridden.isEmpty())
        return QDir(QString::fromLocal8Bit(overridden)).absolutePath();
    // Built: next to the program. Installed (bin/zadadur): the prefix's share/zadadur.
    const QDir program(programDirectory());
    const QString beside = program.absoluteFilePath(QStringLiteral("resources"));
    if (QFileInfo(beside).isDir())
        return beside;
    // A program in /usr/bin gives /usr/share/zadadur.
    const QString installed = QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../share/zadadur")));
    // With neither folder present the build-tree path is returned, so callers get a path that does
    // not exist rather than an empty one.
    return QFileInfo(installed).isDir() ? installed : beside;
}

QString resourcePath(const QString &relativePath)
{
    return QDir(resourcesDirectory()).absoluteFilePath(relativePath);
}

} // namespace ResourceLocator
