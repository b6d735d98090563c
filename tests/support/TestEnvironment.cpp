#include "TestEnvironment.h"

#include "system/StandardSettings.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace TestEnvironment {
namespace {
QTemporaryDir *temporaryRoot()
{
    static QTemporaryDir *dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/zadadur-test-XXXXXX"));
    return dir;
}
} // namespace

void isolate()
{
    const QString base = temporaryRoot()->path();
    for (const char *name : {"config", "data", "cache", "home"})
        QDir(base).mkpath(QString::fromLatin1(name));
    qputenv("XDG_CONFIG_HOME", (base + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (base + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (base + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("HOME", (base + QStringLiteral("/home")).toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, base + QStringLiteral("/config"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, base + QStringLiteral("/config"));
    standardSettingsChanged();
}

QString root()
{
    return temporaryRoot()->path();
}

void clearSettings()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zadadur"),
                       QStringLiteral("Zadadur"));
    settings.clear();
    settings.sync();
    standardSettingsChanged();
}
} // namespace TestEnvironment
