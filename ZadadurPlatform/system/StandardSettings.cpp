#include "system/StandardSettings.h"

std::unique_ptr<QSettings> openStandardSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Zadadur"), QStringLiteral("Zadadur"));
}
