#include "app/InstallationCheck.h"

#include "localization/AppLanguage.h"
#include "localization/Localized.h"
#include "system/ResourceLocator.h"
#include "vision/VisionModels.h"

#include <QFileInfo>

namespace InstallationCheck {

QStringList problems()
{
    QStringList found;
    if (!QFileInfo(ResourceLocator::resourcesDirectory()).isDir())
        return {QStringLiteral("no resources folder at %1").arg(ResourceLocator::resourcesDirectory())};
    try {
        VisionModels::verifyAll();
    } catch (const std::exception &error) {
        found << QString::fromUtf8(error.what());
    }
    // A key every English table has: the lookup reaches the compiled tables, not just the fallback.
    const QString key = QStringLiteral("跟随系统");
    if (LanguageBundle::forLanguage(AppLanguage::english).localizedString(key) == key)
        found << QStringLiteral("the English string tables are missing");
    for (const QString &page : {QStringLiteral("GameWeb/Starship/starship.html"), QStringLiteral("icons/symbols.json")}) {
        if (!QFileInfo::exists(ResourceLocator::resourcePath(page)))
            found << QStringLiteral("%1 is missing").arg(page);
    }
    return found;
}

} // namespace InstallationCheck
