/*
 * Maps the ski page's crash reasons to the lookup keys of the status line, translates them on
 * request, and opens the camera privacy settings.
 */
#include "ski/SkiOverlayTexts.h"

#include "localization/Localized.h"
#include "system/PrivacySettingsPane.h"

QString skiCrashMessageKey(const std::optional<QString> &crashReason)
{
    const QString reason = crashReason.value_or(QString());
    if (reason == QLatin1String("tree"))
        return QStringLiteral("Hit a tree");
    if (reason == QLatin1String("rock"))
        return QStringLiteral("Hit a rock");
    // Both parts of the gate share one text.
    if (reason == QLatin1String("archBeam") || reason == QLatin1String("archPost"))
        return QStringLiteral("Hit the gate");
    if (reason == QLatin1String("trunk"))
        return QStringLiteral("Hit a fallen log");
    if (reason == QLatin1String("fence"))
        return QStringLiteral("Left the course");
    // A missing reason ends here too, as does a name the page may add later.
    return QStringLiteral("Run over");
}

QString skiCrashMessage(const std::optional<QString> &crashReason)
{
    return localized(skiCrashMessageKey(crashReason));
}

void openCameraPrivacySettings()
{
    PrivacySettingsPane::open(PrivacySettingsPane::cameraAnchor);
}
