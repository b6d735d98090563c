/*
 * Opens a new QSettings object for each caller and counts changes in one process-wide atomic,
 * which can be raised and compared from any thread.
 */
#include "system/StandardSettings.h"

#include <atomic>

namespace {
std::atomic<quint64> revision {0};
}

std::unique_ptr<QSettings> openStandardSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Zadadur"), QStringLiteral("Zadadur"));
}

void standardSettingsChanged()
{
    ++revision;
}

quint64 standardSettingsRevision()
{
    return revision.load();
}
